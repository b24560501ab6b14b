// SPDX-License-Identifier: MIT
// The sigflip page's list and its rows: each picked image's row (its name,
// size, state, driver, buttons and message) kept to what its file was read
// as, rows added, refreshed and removed, a zip's images as rows, and the
// page's own start (its language, the reader's start or failure, the
// offline copy). It says exactly what happened to which file: a copy is
// "offered" or "saved", never assumed downloaded. The rest has scripts of
// its own, loaded before this one: the words (words.js), the bar of a read
// (progress.js), the Worker's client (worker-client.js), the icon and title
// (identity.js), copies offered, discarded and saved (copies.js), in-place
// writes (in-place.js), the toggle (toggle.js), images picked and dropped
// (intake.js), drivers (patch.js) and folders (folder.js); reading is
// worker.js's, zips zip.js's and the scripts beside it, writing save.js's.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const list = $('files');
  const input = $('images');
  const saveAll = $('save-all');
  const clearButton = $('clear');
  const openButton = $('open');
  const wayNote = $('way');
  const announcer = $('announce');
  const {t, count} = sigflipI18n;
  const problemNote = $('problem');
  const choose = $('choose');
  const {buttonName, zipWords, hexBytes, where, places, other, verb, byState, describeSize,
    describeDriver} = sigflipWords;
  const {showPercent, showProgress, startProgress} = sigflipProgress;

  // Writing in place needs the File System Access API: a handle from the
  // open picker or from a dropped file, and a writable stream on it.
  const writable = typeof FileSystemFileHandle !== 'undefined' &&
      'createWritable' in FileSystemFileHandle.prototype;
  const canPick = writable && typeof window.showOpenFilePicker === 'function';
  const canDrop = writable && typeof DataTransferItem !== 'undefined' &&
      'getAsFileSystemHandle' in DataTransferItem.prototype;
  const canSaveAll = typeof window.showDirectoryPicker === 'function';
  openButton.hidden = !canPick;
  saveAll.hidden = !canSaveAll;
  // The button that saves every copy at once: into a folder, or as one zip.
  const saveAllLabel = () => buttonName(canSaveAll ? 'saveAll' : 'saveZip');
  function showWay() {
    const names = {open: t('open'), choose: t('choose')};
    const way = canPick && canDrop ? 'wayPickDrop' : canPick ? 'wayPick' : canDrop ? 'wayDrop' : 'wayNone';
    wayNote.textContent = t('twoSentences',
      {first: t(way, names), second: t(canSaveAll ? 'copiesLinkFolder' : 'copiesLinkZip')});
  }

  const QUIET_MS = 500;

  // Offline use is promised only where the service worker can keep the
  // page: served to a secure context. Plain http to a LAN address is none
  // (no worker, no writing in place); a page opened as a file needs no
  // network but is kept by nothing.
  $('offline').dataset.l10n = location.protocol === 'file:' ? 'offlineFile'
    : !window.isSecureContext ? 'offlineInsecure'
      : 'serviceWorker' in navigator ? 'offlineOnce' : 'offlineNoWorker';

  // The whole page in the chosen language at once, the rows listed
  // included, each from what it holds: no image is read again.
  sigflipI18n.start($('language'));
  showWay();
  sigflipI18n.onChange(() => {
    showWay();
    showProblem();
    announcer.textContent = '';
    entries.forEach(show);
    folders.showAll();
  });

  // The reader needs WebAssembly; where it cannot start, the page says so
  // once, and takes no images, rather than blame each file.
  let coreProblem = null;
  function showProblem() {
    if (coreProblem === null) return;
    problemNote.textContent = t('twoSentences', {first: t(coreProblem), second: t('coreBrowsers')});
  }
  // The page says on its root when its reader has started or failed, for
  // whoever must not leave it in the middle of its start.
  function coreStarted() {
    document.documentElement.dataset.core = 'started';
  }
  function coreFailed(reason) {
    document.documentElement.dataset.core = 'failed';
    if (coreProblem !== null) return;
    coreProblem = reason === 'no-webassembly' ? 'coreNoWasm' : 'coreFailed';
    showProblem();
    problemNote.hidden = false;
    input.disabled = true;
    openButton.disabled = true;
    choose.classList.add('disabled');
    choose.setAttribute('aria-disabled', 'true');
  }

  // Reading happens in a Worker, or on the page (worker-client.js).
  const {scan, sumCopy} = startWorkerClient({coreFailed, coreStarted});

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // A control's visible word, and the file's name for whoever cannot see
  // which row it sits in.
  function label(node, word, name) {
    node.replaceChildren(word, element('span', 'visually-hidden', ' ' + name));
  }

  let announced = Promise.resolve();
  function announce(text) {
    // One polite region; each result in turn, so none replaces another
    // before it could be read out.
    announced = announced.then(() => new Promise((resolve) => {
      announcer.textContent = text;
      setTimeout(resolve, 150);
    }));
  }

  const entries = [];
  // An image inside a zip ({zip, entry, name, path, size}) is the zip's key
  // and the entry's path and place; a file of a dropped folder is keyed by
  // its path in it.
  const keyOf = (file) => (file.zip
    ? `${keyOf(file.zip)}\u0000${file.path}\u0000${file.entry.offset}`
    : `${file.folderPath || file.name}\u0000${file.size}\u0000${file.lastModified}`);
  // A row's name: an image inside a zip is "PATH in ZIP", with the entry's
  // folders, as two builds of one name are told apart by them; a file of a
  // dropped folder is its path in it.
  const rowName = (file) => (file.zip ? t('rowInZip', {name: file.shown, zip: rowName(file.zip)})
    : file.folderPath || file.name);
  const hasSignature = (e) => e.state === 'enabled' || e.state === 'disabled';
  // A cart's driver put into the rows' images and taken out of them (patch.js).
  const patch = sigflipPatch.start({t, count, entries, show, say, read, finish, announce, where, rowName,
    describeDriver, label, element, zipWords, buttonName, saveAllLabel, dropCopy});
  // Dropped folders, and the lines of zips and folders (folder.js).
  const folders = sigflipFolder.start({t, count, element, label, announce, entries, newRow, addFile,
    failRow, removeEntry, keyOf, rowName, writable, changed: () => refreshActions()});
  // A row's icon, title and details (identity.js).
  const {showIdentity} = startIdentity({t, element, rowName, entries, show});
  // A row's copy, and every copy saved at once (copies.js).
  const {copyRow, discardCopy, refreshActions} = startCopies({t, count, entries, say, show, announce, rowName,
    element, dropCopy, needs, folders, canSaveAll, saveAllLabel, sumCopy});
  // Rows written in place (in-place.js), and the toggle that writes or copies them (toggle.js).
  const {writeRow} = startInPlace({t, say, read, announce, rowName});
  const {act} = startToggle({t, count, entries, say, show, scan, finish, needs, writeRow, copyRow});

  function statusText(entry) {
    const {found} = entry;
    switch (entry.state) {
      case 'reading': return t(entry.queued ? 'queued' : 'reading');
      case 'enabled': return found.enabled && found.enabled.length > 1
        ? count('statusEnabledSeveral', found.enabled.length, {places: places(found.enabled)})
        : t('statusEnabled', {where: where(found.offset)});
      case 'disabled': return t('statusDisabled', {where: where(found.offset)});
      case 'neither':
        if (found && found.empty) return t('emptyFile');
        if (found && found.zip) return zipWords(found.zip);
        return t('neither');
      default: return typeof entry.error === 'function' ? entry.error() : t(entry.error);
    }
  }

  function show(entry) {
    const {li, found} = entry;
    li.dataset.state = entry.state;
    if (entry.file) entry.nameNode.textContent = rowName(entry.file);
    if (hasSignature(entry)) li.dataset.offset = String(found.offset);
    else delete li.dataset.offset;
    if (hasSignature(entry) && found.header) {
      li.dataset.driver = found.header.name;
      li.dataset.ioType = found.header.ioType;
    } else {
      delete li.dataset.driver;
      delete li.dataset.ioType;
    }
    entry.size.textContent = entry.file ? describeSize(entry.file.size) : '';
    showIdentity(entry);
    entry.status.textContent = statusText(entry);
    entry.progress.setAttribute('aria-label', t('readingName', {name: entry.nameNode.textContent}));
    entry.driver.textContent = hasSignature(entry) ? describeDriver(found.header) : '';
    entry.hex.textContent = hasSignature(entry) ? hexBytes(found.signature) : '';
    entry.progress.hidden = !((entry.state === 'reading' && !entry.queued) || entry.finding);
    entry.percentNode.hidden = entry.progress.hidden;
    if (entry.percent >= 0) showPercent(entry);

    // A picked file whose copy in the other state is offered needs no
    // second, identical copy: its link saves it again.
    const copyOffered = entry.copy && entry.copy.state === other(entry.state);
    const toggles = hasSignature(entry) && !(entry.handle === null && copyOffered);
    entry.button.hidden = !toggles;
    entry.button.disabled = entry.busy;
    // Named even while hidden, so that it is in the page's language when shown.
    if (hasSignature(entry)) label(entry.button, verb(other(entry.state)), rowName(entry.file));
    entry.way.textContent = hasSignature(entry)
      ? t(entry.handle ? 'writesInPlace' : entry.file.zip ? 'offersZipCopy' : 'offersCopy') : '';
    entry.note.textContent = hasSignature(entry) && entry.handle ? t('inPlaceNote') : '';
    entry.message.textContent = entry.said ? entry.said() : '';
    entry.message.classList.toggle('error', entry.saidError);
    // The link, and the button that discards the copy, are there only while
    // a copy is: a row without one has neither. The link saves under the
    // file's own name, and is named by its row's.
    if (entry.copy && !entry.save) {
      entry.save = entry.controls.insertBefore(element('a', 'save'), entry.remove);
      entry.discard = entry.controls.insertBefore(element('button', 'discard'), entry.remove);
      entry.discard.type = 'button';
      entry.discard.addEventListener('click', () => discardCopy(entry));
    } else if (!entry.copy && entry.save) {
      entry.save.remove();
      entry.save = null;
      entry.discard.remove();
      entry.discard = null;
    }
    if (entry.copy) {
      entry.save.href = entry.copy.url;
      // The attribute, not the property: an engine without the property
      // (WPE) would keep it to itself and save under the link's address.
      entry.save.setAttribute('download', entry.copy.name);
      label(entry.save, t(entry.copy.left && entry.copy.left.length > 0 ? 'saveStillEnabled'
        : byState('save', entry.copy.state)), rowName(entry.file));
      label(entry.discard, t('discard'), rowName(entry.file));
      entry.discard.disabled = entry.busy;
    }
    label(entry.remove, t('remove'), entry.nameNode.textContent);
    entry.remove.disabled = entry.busy;
    patch.showRow(entry);
    refreshActions();
  }

  // Whether setting `state` would change anything for this row: its file is
  // in the other state, and no copy in `state` is offered yet.
  function needs(entry, state) {
    if (entry.state !== other(state) || !entry.found) return false;
    return entry.handle !== null || !(entry.copy && entry.copy.state === state);
  }

  // A row's message is kept as the words to say, not as text, so that a
  // change of language says it again in the new one.
  function say(entry, words, isError) {
    entry.said = words;
    entry.saidError = Boolean(isError);
    entry.message.textContent = words ? words() : '';
    entry.message.classList.toggle('error', entry.saidError);
  }

  async function read(entry) {
    entry.state = 'reading';
    entry.queued = true;
    entry.found = null;
    startProgress(entry);
    show(entry);
    const file = entry.file;
    try {
      if (file.problem) {
        throw Object.assign(new Error(file.problem), {name: 'ZipError',
          zip: {code: file.problem, method: file.method, number: file.number, size: file.size}});
      }
      // A zip becomes a row for each image inside it, in this row's place.
      const images = file.zip ? null : await sigflipZip.open(file);
      if (images !== null && images.length > 0) {
        if (entry.file === file) openZip(entry, file, images);
        return;
      }
      // A ROM inside a zip is read to its end anyway (its CRC-32): its row
      // learns every enabled signature at no cost.
      const found = images === null ? await scan(file, (done) => showProgress(entry, done),
        () => { entry.queued = false; show(entry); }, Boolean(file.zip)) : {state: 'neither', zip: {code: 'none'}};
      if (entry.file !== file) return;  // picked again meanwhile
      entry.found = found;
      entry.state = found.state;
    } catch (error) {
      if (entry.file !== file) return;
      entry.state = 'error';
      if (error.name === 'CoreError') {
        coreFailed(error.message);
        entry.error = 'coreRow';
      } else {
        const {zip} = error;
        entry.error = error.name === 'ZipError' ? () => zipWords(zip)
          : error.message === 'not enough memory to read the image' ? 'noMemory' : 'unreadable';
      }
    }
    entry.queued = false;
    show(entry);
    if (entries.includes(entry)) {
      const status = statusText(entry);
      announce(t('announce', {name: rowName(entry.file), text: hasSignature(entry)
        ? t('statusDriver', {status, driver: describeDriver(entry.found.header)}) : status}));
    }
  }

  // The rows of a zip's images take the place of the zip's own row, and
  // the zip gets a line that says what it held; an image already listed
  // from the same zip refreshes its row.
  function openZip(row, zip, images) {
    for (const image of images) {
      const source = {zip, entry: image.entry, name: image.name, path: image.path, shown: image.shown,
        size: image.size, problem: image.problem, method: image.method, number: image.number};
      const key = keyOf(source);
      const known = entries.find((e) => e.file && keyOf(e.file) === key);
      if (known) {
        if (!known.busy) setFile(known, source, null);
      } else {
        setFile(newRow(rowName(source), row), source, null);
      }
    }
    removeEntry(row);
    folders.zipLine(zip, images);
  }

  function dropCopy(entry) {
    if (entry.copy) {
      URL.revokeObjectURL(entry.copy.url);
      sigflipZip.release(entry.copy.image);
    }
    entry.copy = null;
    patch.drop(entry);
  }

  // A new row at the end of the list, or before the row `before`.
  function newRow(name, before) {
    const li = element('li');
    const entry = {file: null, handle: null, li, state: 'reading', queued: true, found: null,
      busy: false, quietUntil: 0, copy: null, error: '', said: null, saidError: false};
    entry.icon = li.appendChild(element('span', 'icon placeholder'));
    entry.icon.setAttribute('aria-hidden', 'true');
    entry.iconShown = null;
    entry.iconTimer = 0;
    entry.title = li.appendChild(element('span', 'title'));
    entry.nameNode = li.appendChild(element('span', 'name', name));
    entry.size = li.appendChild(element('span', 'size'));
    entry.identity = li.appendChild(element('span', 'identity'));
    entry.status = li.appendChild(element('span', 'status'));
    entry.progress = li.appendChild(element('progress'));
    entry.progress.setAttribute('aria-label', t('readingName', {name}));
    entry.percentNode = li.appendChild(element('span', 'percent'));
    entry.percent = -1;
    entry.driver = li.appendChild(element('span', 'driver'));
    entry.hex = li.appendChild(element('code', 'hex'));
    const way = li.appendChild(element('span', 'way-line'));
    entry.way = way.appendChild(element('span', 'way'));
    way.append(' ');
    entry.note = way.appendChild(element('span', 'way-note size'));
    entry.message = li.appendChild(element('span', 'message'));
    const controls = li.appendChild(element('span', 'controls'));
    entry.controls = controls;
    entry.button = controls.appendChild(element('button', 'toggle'));
    entry.button.type = 'button';
    entry.save = null;
    entry.discard = null;
    entry.remove = controls.appendChild(element('button', 'remove'));
    entry.remove.type = 'button';
    label(entry.remove, t('remove'), name);
    entry.button.addEventListener('click', () => {
      if (hasSignature(entry)) act([entry], other(entry.state), true);
    });
    entry.remove.addEventListener('click', () => removeEntry(entry));
    if (before) {
      list.insertBefore(li, before.li);
      entries.splice(entries.indexOf(before), 0, entry);
    } else {
      list.append(li);
      entries.push(entry);
    }
    return entry;
  }

  function setFile(entry, file, handle) {
    entry.file = file;
    entry.handle = handle;
    entry.nameNode.textContent = rowName(file);
    dropCopy(entry);
    say(entry, null);
    return read(entry);
  }

  // The same file picked again (name, size, last change) refreshes its row.
  function addFile(file, handle, row) {
    const key = keyOf(file);
    const known = entries.find((e) => e !== row && e.file && keyOf(e.file) === key);
    if (known) {
      if (row) removeEntry(row);
      if (known.busy) return Promise.resolve();
      return setFile(known, file, handle || known.handle);
    }
    return setFile(row || newRow(rowName(file)), file, handle);
  }

  function failRow(entry, key) {
    entry.state = 'error';
    entry.queued = false;
    entry.error = key;
    show(entry);
    announce(t('announce', {name: entry.nameNode.textContent, text: t(key)}));
  }

  function removeEntry(entry) {
    if (entry.busy) return;
    const at = entries.indexOf(entry);
    if (at < 0) return;
    entries.splice(at, 1);
    dropCopy(entry);
    entry.file = null;  // a read still on its way is not shown
    clearTimeout(entry.iconTimer);
    entry.iconShown = null;
    entry.li.remove();
    refreshActions();
  }

  function finish(entry) {
    entry.busy = false;
    entry.quietUntil = performance.now() + QUIET_MS;
    show(entry);
  }

  clearButton.addEventListener('click', () => {
    for (const entry of entries.slice()) removeEntry(entry);
    folders.clear();
    announce(t('listEmpty'));
  });

  // Images picked, opened and dropped, and the same for scripts (intake.js).
  startIntake({coreProblem: () => coreProblem, canDrop, addFile, newRow, failRow, folders});

  window.addEventListener('pagehide', () => entries.forEach(dropCopy));

  // Served, the page is kept for offline use and can be installed; opened
  // as a file it cannot be, and a manifest there fails to load.
  if (location.protocol !== 'file:') {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
  }
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    // Refused (a private window, storage blocked): the footer takes back
    // its promise.
    navigator.serviceWorker.register('sw.js').catch(() => {
      $('offline').dataset.l10n = 'offlineNoWorker';
      $('offline').textContent = t('offlineNoWorker');
    });
  }
})();
