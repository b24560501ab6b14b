// SPDX-License-Identifier: MIT
// The sigflip page's list: pick or drop images, see the state and driver of
// each, set them all to one state, in place where the browser can write to
// the user's file, or as toggled copies to save. It says exactly what
// happened to which file: a copy is "offered" or "saved", never assumed
// downloaded.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const list = $('files');
  const input = $('images');
  const disableAll = $('disable-all');
  const enableAll = $('enable-all');
  const saveAll = $('save-all');
  const clearButton = $('clear');
  const openButton = $('open');
  const wayNote = $('way');
  const announcer = $('announce');
  const {t, count} = sigflipI18n;
  const problemNote = $('problem');
  const choose = $('choose');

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
  // A button's name as sentences quote it: without the ellipsis that says
  // it opens a dialog.
  const buttonName = (key) => t(key).replace(/\s*…$/u, '');
  // The button that saves every copy at once: into a folder, or as one zip.
  const saveAllLabel = () => buttonName(canSaveAll ? 'saveAll' : 'saveZip');
  function showWay() {
    const names = {open: t('open'), choose: t('choose')};
    const way = canPick && canDrop ? 'wayPickDrop' : canPick ? 'wayPick' : canDrop ? 'wayDrop' : 'wayNone';
    wayNote.textContent = t('twoSentences',
      {first: t(way, names), second: t(canSaveAll ? 'copiesLinkFolder' : 'copiesLinkZip')});
  }

  const QUIET_MS = 500;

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

  // What is wrong with a zip, or with an image inside one, by the code that
  // zip.js gives it.
  const ZIP_WORDS = {'none': 'zipNone', '7z': 'zip7z', 'rar': 'zipRar', 'split': 'zipSplit',
    'cut-off': 'zipCutOff', 'corrupt': 'zipCorrupt', 'encrypted': 'zipEncrypted', 'method': 'zipMethod',
    'no-inflate': 'zipNoInflate', 'crc': 'zipCrc', 'short': 'zipShort', 'past-size': 'zipPastSize',
    'data': 'zipData'};
  function zipWords(problem) {
    const key = ZIP_WORDS[problem.code];
    if (!key) return t('unreadable');
    if (problem.code === 'short' || problem.code === 'past-size') return count(key, problem.size || 0);
    if (problem.code === 'method' && problem.method === null) {
      return t('zipMethodNumber', {number: sigflipI18n.number(problem.number)});
    }
    return t(key, {method: problem.method});
  }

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

  // Reading happens in a Worker; a page opened from a local folder has none,
  // and reads on the page itself, a window at a time.
  let worker = null;
  const waiting = new Map();
  let nextId = 1;
  if (location.protocol !== 'file:' && typeof Worker !== 'undefined') {
    try {
      worker = new Worker('worker.js');
      worker.onmessage = (event) => {
        if ('core' in event.data) return coreFailed(event.data.core);
        if ('ready' in event.data) return coreStarted();
        const job = waiting.get(event.data.id);
        if (!job) return;
        if ('read' in event.data) return job.progress(event.data.read);
        if ('started' in event.data) return job.started();
        waiting.delete(event.data.id);
        if ('error' in event.data) {
          const error = new Error(event.data.error);
          error.name = event.data.name || 'Error';
          if (event.data.zip) error.zip = event.data.zip;
          job.reject(error);
        } else {
          job.resolve(event.data.result);
        }
      };
      worker.onerror = (event) => {
        event.preventDefault();
        worker = null;
        for (const job of waiting.values()) {
          (job.sum ? sumBlob(job.file) : scanImage(job.file, job.progress, job.started, job.all))
            .then(job.resolve, job.reject);
        }
        waiting.clear();
      };
    } catch (error) {
      worker = null;
    }
  }
  // Started at load, so that its start-up is not in the first image's way.
  if (worker === null) loadCore().then(coreStarted, (error) => coreFailed(error.message));

  // With `all`, the whole file is read for every enabled signature.
  function scan(file, progress, started, all) {
    if (worker === null) return scanImage(file, progress, started, all);
    return new Promise((resolve, reject) => {
      const id = nextId++;
      waiting.set(id, {file, progress, started, all, resolve, reject});
      worker.postMessage({id, file, all: Boolean(all)});
    });
  }

  // The CRC-32 of a copy, summed by the core in the Worker, so that the page
  // answers throughout however large the copies are.
  function sumCopy(blob) {
    if (worker === null) return sumBlob(blob);
    return new Promise((resolve, reject) => {
      const id = nextId++;
      waiting.set(id, {file: blob, sum: true, resolve, reject});
      worker.postMessage({id, sum: blob});
    });
  }

  const hexBytes = (bytes) =>
    bytes.map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join(' ');
  // The hex offset as it is everywhere; the decimal as the user writes numbers.
  const where = (offset) => `0x${offset.toString(16)} (${sigflipI18n.number(offset)})`;
  // "0x100 (256)", "0x100 (256) and 0x1000 (4,096)", "a, b and c", as the
  // language lists things.
  const places = (offsets) => sigflipI18n.list(offsets.map(where));
  const other = (state) => (state === 'enabled' ? 'disabled' : 'enabled');
  const verb = (state) => t(state === 'enabled' ? 'enable' : 'disable');
  // A word for each state, from keys that end in the state's name.
  const byState = (prefix, state) => prefix + state[0].toUpperCase() + state.slice(1);

  // From 1 GiB on, sizes are in GiB: "1,073,741,824 bytes (1.0 GiB)".
  function describeSize(size) {
    const bytes = count('bytes', size);
    if (size >= 1024 * 1024 * 1024) {
      return t('sizeGiB', {bytes, gib: sigflipI18n.oneDecimal(size / (1024 * 1024 * 1024))});
    }
    return size >= 1024 * 1024
      ? t('sizeMiB', {bytes, mib: sigflipI18n.oneDecimal(size / (1024 * 1024))}) : bytes;
  }

  // How far a read is: the bar, its percentage beside it, and the same in
  // whole tens for screen readers, which read a bar's value when they come
  // to it, so that a long read is not announced at every window.
  function showPercent(entry) {
    entry.percentNode.textContent = sigflipI18n.percent(entry.percent / 100);
    entry.progress.setAttribute('aria-valuetext', sigflipI18n.percent(Math.floor(entry.percent / 10) / 10));
  }
  function showProgress(entry, done) {
    const whole = Math.floor(Math.min(1, done / entry.progress.max) * 100);
    if (whole !== entry.percent) {
      entry.percent = whole;
      showPercent(entry);
    }
    entry.progress.value = done;
  }
  function startProgress(entry) {
    entry.progress.max = Math.max(entry.file.size, 1);
    entry.percent = -1;
    showProgress(entry, 0);
  }

  function describeDriver(header) {
    if (!header) return t('notHeader');
    if (header.stub) return t('stub');
    const f = header.features;
    const io = t((f & 1) && (f & 2) ? 'readsWrites' : (f & 1) ? 'readsOnly'
      : (f & 2) ? 'writesOnly' : 'noReadsWrites');
    const slots = (f & 0x30) === 0x30 ? 'slotBoth' : (f & 0x10) ? 'slotGba' : (f & 0x20) ? 'slotDs' : '';
    const values = {name: header.name, ioType: header.ioType, io};
    return slots ? t('driverSlots', {...values, slots: t(slots)}) : t('driver', values);
  }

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

  // The banner's title for the page's language: its own slot where the
  // banner has one (Brazilian Portuguese and Russian have none: English),
  // an empty slot English's, then Japanese's. [text, language] or null.
  const TITLE_SLOTS = {'ja': 'ja', 'en': 'en', 'fr': 'fr', 'de': 'de', 'it': 'it', 'es': 'es',
    'zh-CN': 'zh', 'pt-BR': 'en', 'ru': 'en'};
  const SLOT_LANGUAGES = {ja: 'ja', en: 'en', fr: 'fr', de: 'de', it: 'it', es: 'es', zh: 'zh-CN', ko: 'ko'};
  function bannerTitle(nds) {
    if (!nds) return null;
    for (const slot of [TITLE_SLOTS[sigflipI18n.tag()], 'en', 'ja']) {
      if (nds.titles[slot]) return [nds.titles[slot], SLOT_LANGUAGES[slot]];
    }
    return null;
  }
  const UNIT_WORDS = {'DS': 'unitDs', 'DSi-enhanced': 'unitDsiEnhanced', 'DSi-only': 'unitDsiOnly'};
  const PART_WORDS = {base: 'bannerBad', zh: 'bannerChineseBad', ko: 'bannerKoreanBad',
    animated: 'bannerAnimatedBad'};

  // What the image's own header and banner say is missing or damaged, in
  // sentences; the first says why a row has no icon, where it has none.
  function identityProblems(nds) {
    if (!nds) return [t('notNds')];
    const problems = [];
    if (!nds.headerCrcOk) problems.push(t('headerCrcBad'));
    if (nds.place === 'none') problems.push(t('bannerNone'));
    else if (nds.place === 'past-end') problems.push(t('bannerPastEnd'));
    else if (nds.place === 'in-header') problems.push(t('bannerInHeader'));
    else if (!nds.banner) problems.push(t('bannerCutShort'));
    else if (!nds.banner.known) problems.push(t('bannerUnknown', {version: `0x${nds.banner.version.toString(16).padStart(4, '0')}`}));
    else {
      const parts = Object.entries(nds.banner.parts);
      for (const [part, state] of parts) if (state === 'bad-crc') problems.push(t(PART_WORDS[part]));
      if (parts.some(([, state]) => state === 'cut-short')) problems.push(t('bannerCutShort'));
    }
    return problems;
  }

  // The icon at twice its size, each pixel a 2x2 block, so that it stays
  // crisp in every engine whatever it does with scaled canvases; colour 0
  // stays transparent.
  const ICON_SCALE = 2;
  function iconImage(context, rgba) {
    const side = 32 * ICON_SCALE;
    const image = context.createImageData(side, side);
    for (let y = 0; y < side; y++) {
      for (let x = 0; x < side; x++) {
        const from = ((y >> 1) * 32 + (x >> 1)) * 4;
        image.data.set(rgba.subarray(from, from + 4), (y * side + x) * 4);
      }
    }
    return image;
  }
  const stillMotion = () => typeof window.matchMedia === 'function' &&
    window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  // A change of the system's setting starts or stops every animated icon.
  if (typeof window.matchMedia === 'function') {
    const motion = window.matchMedia('(prefers-reduced-motion: reduce)');
    if (motion && typeof motion.addEventListener === 'function') {
      motion.addEventListener('change', () => entries.forEach((entry) => {
        clearTimeout(entry.iconTimer);
        entry.iconShown = null;
        show(entry);
      }));
    }
  }

  // Draws a row's icon, or its placeholder; an animated DSi icon plays its
  // sequence (each frame its ticks at 60 Hz) unless motion is reduced, and
  // then shows its first frame.
  function showIcon(entry) {
    const nds = entry.found ? entry.found.nds : null;
    const icon = nds && nds.icon;
    const key = icon ? icon : null;
    if (entry.iconShown !== key) {
      clearTimeout(entry.iconTimer);
      entry.iconShown = key;
      if (!icon) {
        entry.icon.replaceChildren();
        entry.icon.className = 'icon placeholder';
        entry.icon.removeAttribute('role');
        entry.icon.setAttribute('aria-hidden', 'true');
      } else {
        const canvas = element('canvas');
        canvas.width = canvas.height = 32 * ICON_SCALE;
        const context = canvas.getContext('2d');
        const frames = icon.frames.length > 0 ? icon.frames : [{rgba: icon.still, ticks: 0}];
        const images = frames.map((frame) => iconImage(context, frame.rgba));
        context.putImageData(images[0], 0, 0);
        entry.icon.replaceChildren(canvas);
        entry.icon.className = 'icon';
        entry.icon.setAttribute('role', 'img');
        entry.icon.removeAttribute('aria-hidden');
        entry.icon.dataset.frame = '0';
        if (images.length > 1 && !stillMotion()) {
          let at = 0;
          const next = () => {
            entry.iconTimer = setTimeout(() => {
              if (entry.iconShown !== key) return;
              at = (at + 1) % images.length;
              context.putImageData(images[at], 0, 0);
              entry.icon.dataset.frame = String(at);
              next();
            }, frames[at].ticks * 1000 / 60);
          };
          next();
        }
      }
    }
  }

  // The row's title, icon and the image's own details, in the page's
  // language, from what was read: no image is read again.
  function showIdentity(entry) {
    const read = entry.found && entry.state !== 'error';
    const nds = read ? entry.found.nds : null;
    const title = bannerTitle(nds);
    entry.title.textContent = title ? title[0] : '';
    if (title) entry.title.lang = title[1];
    else entry.title.removeAttribute('lang');
    entry.li.classList.toggle('titled', Boolean(title));
    showIcon(entry);
    const name = entry.file ? rowName(entry.file) : entry.nameNode.textContent;
    if (nds && nds.icon) {
      entry.icon.setAttribute('aria-label', title ? title[0].replace(/\s*\n\s*/g, ' — ') : t('iconOf', {name}));
    } else {
      entry.icon.removeAttribute('aria-label');
    }
    if (nds) {
      entry.li.dataset.gameCode = nds.gameCode;
      entry.li.dataset.unit = nds.unit;
    } else {
      delete entry.li.dataset.gameCode;
      delete entry.li.dataset.unit;
    }
    const details = nds ? [t('ndsDetails', {code: nds.gameCode, unit: t(UNIT_WORDS[nds.unit])})] : [];
    const problems = read && !entry.found.empty && !entry.found.zip ? identityProblems(nds) : [];
    entry.identity.textContent = [...details, ...problems].join(' ');
  }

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

  function refreshActions() {
    const idle = entries.filter((e) => !e.busy);
    disableAll.disabled = !idle.some((e) => needs(e, 'disabled'));
    enableAll.disabled = !idle.some((e) => needs(e, 'enabled'));
    saveAll.disabled = !entries.some((e) => e.copy && !e.busy);
    saveZip.disabled = zipping || !entries.some((e) => e.copy && !e.busy);
    // The zip offered is taken back once a copy in it is no longer on offer
    // (its row removed, or toggled again): it would no longer say what the
    // rows hold, and a copy's storage goes with its row.
    if (zipOffer && !zipOffer.copies.every((copy) => entries.some((e) => e.copy === copy))) dropZip();
    clearButton.disabled = (entries.length === 0 && !folders.any()) || entries.some((e) => e.busy);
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

  // Back to the picked file as it is, with its own buttons: the copy goes,
  // the file was never changed.
  function discardCopy(entry) {
    if (entry.busy || !entry.copy) return;
    dropCopy(entry);
    const file = entry.file;
    say(entry, () => t(file.zip ? 'discardedZip' : 'discarded', {name: file.name, zip: file.zip ? file.zip.name : ''}));
    show(entry);
    announce(t('announce', {name: rowName(file), text: entry.message.textContent}));
    // The button that had the focus is gone: the row's own toggle takes it.
    (entry.button.hidden ? entry.remove : entry.button).focus();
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

  // Writes one in-place row; `asked` is the permission asked for within
  // the click.
  async function writeRow(entry, found, asked, {edits, left}) {
    say(entry, () => t('askingPermission'));
    const permission = await asked;
    if (permission === 'blocked') {
      say(entry, () => t('notWrittenClick', {button: verb(other(found.state))}), true);
      return;
    }
    if (permission !== 'granted') {
      say(entry, () => t('notWrittenDenied'), true);
      return;
    }
    say(entry, () => t('writing'));
    const target = other(found.state);
    try {
      entry.file = await sigflipSave.writeInPlace(entry.handle, found, edits);
    } catch (error) {
      // The browser's own reason, in the browser's words.
      const reason = error.message || error.name;
      say(entry, error.name === 'ChangedError' ? () => t('notWrittenChanged')
        : () => t('notWrittenFailed', {reason}), true);
      return;
    }
    await read(entry);
    const now = entry.state;
    const offsets = edits.map((e) => e.offset);
    // Another enabled signature left as it was: the file reads as enabled
    // there, as expected, and the row says so rather than call it a fault.
    if (left.length > 0 && now === 'enabled' && entry.found.offset === left[0]) {
      say(entry, () => t('disabledOneInPlace', {where: places(offsets), next: where(left[0]),
        disableAll: buttonName('disableAll')}));
    } else {
      const result = now === target ? target + 'InPlace'
        : byState('writtenBut', ['enabled', 'disabled', 'neither'].includes(now) ? now : 'error');
      say(entry, () => t(result, {where: places(offsets)}), now !== target);
    }
    announce(t('announce', {name: rowName(entry.file), text: entry.message.textContent}));
  }

  // Makes the copy of one picked file; the row's own click offers it at
  // once, a click for several leaves each link for the user's own click.
  async function copyRow(entry, found, single, {edits, left}) {
    // What the copy's bytes read as: the lowest enabled signature left, if
    // any, else the state the click asked for.
    const target = left.length > 0 ? 'enabled' : other(found.state);
    const file = entry.file;
    say(entry, () => t('makingCopy'));
    let blob;
    let image = null;
    try {
      // An image inside a zip is unzipped again for its copy.
      image = file.zip ? await sigflipZip.image(file.zip, file.entry) : file;
      blob = await sigflipSave.makeCopy(image, found, edits);
    } catch (error) {
      if (image) sigflipZip.release(image);
      const {zip} = error;
      say(entry, error.name === 'ChangedError' ? () => t('noCopyChanged')
        : error.name === 'ZipError' ? () => t('noCopyBecause', {reason: zipWords(zip)})
          : error.name === 'QuotaExceededError' ? () => t('noCopyBecause', {reason: t('noSpace')})
            : () => t('noCopyUnreadable'), true);
      return;
    }
    dropCopy(entry);
    entry.copy = {state: target, name: file.name, url: URL.createObjectURL(blob), blob,
      image, savedTo: null, left};
    show(entry);
    // An image inside a zip is named with its zip, which is not changed.
    const name = file.name;
    // The save-all button's label is taken when the words are said, in the
    // page's language of the moment.
    const values = {name, zip: file.zip ? file.zip.name : '', get saveAll() { return saveAllLabel(); }};
    const inZip = file.zip ? 'Zip' : '';
    const offsets = edits.map((e) => e.offset);
    if (single) {
      entry.save.click();
      say(entry, left.length > 0 ? () => t('offeredStillEnabled' + inZip, {...values, where: places(offsets),
        next: where(left[0]), disableAll: buttonName('disableAll')})
        : () => t(byState('offered', target) + inZip, values));
    } else if (edits.length > 1) {
      say(entry, () => count('readySeveralFolder' + inZip, edits.length, {...values, places: places(offsets)}));
    } else {
      say(entry, () => t(byState('ready', target) + 'Folder' + inZip, values));
    }
    announce(t('announce', {name: rowName(file), text: entry.message.textContent}));
  }
  // The signatures a click writes in one image, and the enabled ones it
  // leaves. A row's own button toggles, as sigflip does: the signature
  // found. "Disable all" leaves no enabled signature, as sigflip-set does.
  // An image with another inside it holds two, so a click that disables
  // reads the whole file for every one: "Disable all" to write them all, a
  // row's own button to say truly that its result still reads as enabled.
  // Null when the image is no longer as the row showed it (the row then
  // says so).
  async function editsFor(entry, found, target, single) {
    const edit = (offset) => ({offset, signature: found.signature, replacement: found.replacement});
    if (target !== 'disabled') return {edits: [edit(found.offset)], left: []};
    say(entry, () => t('findingAll'));
    // The whole file is read again: its bar shows how far, as the first read's does.
    startProgress(entry);
    entry.finding = true;
    show(entry);
    // A row that writes in place says what it did not write; a copy row
    // writes nothing, so it says what it did not make.
    const words = entry.handle ? {tooMany: 'notWrittenTooMany', unreadable: 'notWrittenUnreadable',
      changed: 'notWrittenChanged'}
      : {tooMany: 'noCopyTooMany', unreadable: 'noCopyUnreadable', changed: 'noCopyChanged'};
    let full;
    try {
      full = await scan(entry.file, (done) => showProgress(entry, done), () => {}, true);
    } catch (error) {
      say(entry, () => t(words.unreadable), true);
      return null;
    } finally {
      entry.finding = false;
      show(entry);
    }
    if (full.state !== 'enabled' || full.offset !== found.offset) {
      say(entry, () => t(words.changed), true);
      return null;
    }
    // More than "Disable all" writes at once: nothing is written, as
    // sigflip-set writes nothing then. A row's own button needs only the next.
    if (full.more && !single) {
      say(entry, () => count(words.tooMany, full.more), true);
      return null;
    }
    // The row shows every enabled signature the whole read found.
    if (entry.found === found && !full.more) found.enabled = full.enabled;
    if (!single) return {edits: full.enabled.map(edit), left: []};
    return {edits: [edit(found.offset)], left: full.enabled.filter((offset) => offset !== found.offset)};
  }

  // Sets each row to `target`, from the state it showed when clicked.
  // Called within the click: permissions are asked for before any await.
  function act(rows, target, single) {
    const now = performance.now();
    const work = rows.filter((e) => !e.busy && now >= e.quietUntil && needs(e, target));
    const jobs = work.map((entry) => {
      const found = entry.found;
      entry.busy = true;
      say(entry, () => t('waitingTurn'));
      show(entry);
      const asked = entry.handle ? sigflipSave.askToWrite(entry.handle) : null;
      return {entry, found, asked};
    });
    return (async () => {
      for (const {entry, found, asked} of jobs) {
        try {
          const plan = await editsFor(entry, found, target, single);
          if (plan === null) continue;
          if (entry.handle) await writeRow(entry, found, asked, plan);
          else await copyRow(entry, found, single, plan);
        } finally {
          finish(entry);
        }
      }
    })();
  }

  disableAll.addEventListener('click', () => act(entries.slice(), 'disabled', false));
  enableAll.addEventListener('click', () => act(entries.slice(), 'enabled', false));

  saveAll.addEventListener('click', async () => {
    let folder;
    try {
      folder = await window.showDirectoryPicker({mode: 'readwrite'});
    } catch (error) {
      return;  // closing the picker is no error
    }
    for (const entry of entries.filter((e) => e.copy && !e.busy)) {
      entry.busy = true;
      show(entry);
      const {state, name} = entry.copy;
      try {
        const saved = await sigflipSave.saveInto(folder, name, entry.copy.blob);
        entry.copy.savedTo = folder.name;
        const words = byState('saved', state) + (saved === name ? '' : 'As');
        say(entry, () => t(words, {folder: folder.name, saved, name, driver: entry.copy.driver}));
      } catch (error) {
        // The browser's own reason, unless it is the page's.
        const reason = error.name === 'TooManyNamesError' ? null : error.message || error.name;
        // The browser's own words may end a sentence; the message ends it once.
        say(entry, () => t('notSaved', {folder: folder.name,
          reason: reason === null ? t('tooManyNames', {name}) : reason.replace(/[.。]+$/, '')}), true);
      } finally {
        entry.busy = false;
        show(entry);
        announce(t('announce', {name: rowName(entry.file), text: entry.message.textContent}));
      }
    }
  });

  // "Save all copies as one zip", where the browser cannot write into a
  // folder: every copy on offer in one zip (bundle.js), offered by one link.
  // Each copy is read once for its CRC-32 meanwhile, in the Worker; its row
  // waits, so that it is not removed under the zip.
  const saveZip = $('save-zip');
  const zipNote = $('zip-note');
  saveZip.hidden = canSaveAll;
  let zipping = false;
  let zipOffer = null;  // {url, file, copies}
  let zipSaid = null;  // the note's words: {text(), error}
  function showZip() {
    zipNote.hidden = zipSaid === null;
    zipNote.classList.toggle('error', Boolean(zipSaid && zipSaid.error));
    zipNote.replaceChildren(zipSaid ? zipSaid.text() : '');
    if (zipOffer) {
      const link = element('a', 'save', t('zipLink'));
      link.id = 'zip-link';
      link.href = zipOffer.url;
      link.setAttribute('download', zipOffer.file);
      zipNote.append(' ', link);
    }
  }
  function dropZip() {
    if (zipOffer) URL.revokeObjectURL(zipOffer.url);
    zipOffer = null;
    zipSaid = null;
    showZip();
  }
  sigflipI18n.onChange(showZip);

  saveZip.addEventListener('click', async () => {
    const rows = entries.filter((e) => e.copy && !e.busy);
    if (zipping || rows.length === 0) return;
    dropZip();
    zipping = true;
    for (const entry of rows) {
      entry.busy = true;
      show(entry);
    }
    zipSaid = {text: () => t('zipMaking')};
    showZip();
    const copies = rows.map((e) => e.copy);
    let made = null;
    let failedRow = null;
    try {
      made = await sigflipBundle.make(rows.map((e) => ({path: e.file.path || '', name: e.copy.name,
        blob: e.copy.blob})), sumCopy, new Date());
    } catch (error) {
      if (error.index === undefined) throw error;
      failedRow = rows[error.index];
    } finally {
      zipping = false;
      for (const entry of rows) {
        entry.busy = false;
        show(entry);
      }
    }
    if (made === null) {
      const {file} = failedRow;
      zipSaid = {error: true, text: () => t('zipNotMade', {name: rowName(file)})};
      showZip();
      announce(zipNote.textContent);
      return;
    }
    const file = t('zipFileName');
    const renamed = rows.map((e, i) => [e.file, made.names[i]]).filter((row, i) => made.numbered[i]);
    zipOffer = {url: URL.createObjectURL(made.blob), file, copies};
    zipSaid = {text: () => {
      const offered = count('zipOffered', rows.length, {file});
      if (renamed.length === 0) return offered;
      const list = sigflipI18n.list(renamed.map(([picked, saved]) => t('zipRenamedOne',
        {name: rowName(picked), saved})));
      return t('twoSentences', {first: offered, second: t('zipRenamed', {list})});
    }};
    showZip();
    zipNote.querySelector('a').click();
    announce(zipSaid.text());
    refreshActions();
  });

  clearButton.addEventListener('click', () => {
    for (const entry of entries.slice()) removeEntry(entry);
    folders.clear();
    announce(t('listEmpty'));
  });

  function addFiles(files) {
    if (coreProblem !== null) return Promise.resolve();
    return Promise.all(Array.from(files, (file) => addFile(file, null, null)));
  }

  // Rows come in the order given, each made before its file is opened; a
  // folder's once it has been read (folder.js).
  function addHandles(handles) {
    if (coreProblem !== null) return Promise.resolve();
    return Promise.all(Array.from(handles, (handle) => {
      if (!handle) return Promise.resolve();
      if (handle.kind === 'directory') return folders.addFolder(handle);
      const row = newRow(handle.name);
      return handle.getFile().then((file) => addFile(file, handle, row),
        () => failRow(row, 'unreadable'));
    }));
  }

  input.addEventListener('change', () => {
    addFiles(input.files);
    input.value = '';
  });

  openButton.addEventListener('click', async () => {
    let handles;
    try {
      handles = await window.showOpenFilePicker({multiple: true});
    } catch (error) {
      return;  // closing the picker is no error
    }
    addHandles(handles);
  });

  // The whole page takes a drop.
  let dragDepth = 0;
  document.addEventListener('dragenter', (event) => {
    event.preventDefault();
    dragDepth++;
    document.body.classList.add('over');
  });
  document.addEventListener('dragover', (event) => event.preventDefault());
  document.addEventListener('dragleave', () => {
    if (--dragDepth <= 0) {
      dragDepth = 0;
      document.body.classList.remove('over');
    }
  });
  document.addEventListener('drop', (event) => {
    event.preventDefault();
    dragDepth = 0;
    document.body.classList.remove('over');
    if (coreProblem !== null) return;
    // Handles and entries must be asked for while the event lasts.
    const items = Array.from(event.dataTransfer.items || []).filter((item) => item.kind === 'file');
    if (canDrop && items.length > 0) {
      const handles = items.map((item) => item.getAsFileSystemHandle());
      Promise.all(handles).then(addHandles);
      return;
    }
    const files = Array.from(event.dataTransfer.files);
    items.forEach((item, i) => {
      const entry = item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
      if (entry && entry.isDirectory) {
        folders.addFolder(entry);
      } else if (files[i]) {
        addFile(files[i], null, null);
      }
    });
    if (items.length === 0) addFiles(files);
  });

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
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  // For scripts that drive the page: the same paths as the picker, the
  // file input and a drop (a folder: a directory handle or entry).
  const addFolder = (folder) => (coreProblem !== null ? Promise.resolve() : folders.addFolder(folder));
  window.sigflip = {addFiles, addHandles, addFolder};
})();
