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
  const inPlace = [canPick ? 'opened with "Open for writing"' : '', canDrop ? 'dropped here' : '']
    .filter(Boolean).join(' or ');
  wayNote.textContent = (inPlace
    ? `Images ${inPlace} are changed in place: four bytes of the file itself. ` +
      'Images picked with "Choose images" get a toggled copy to save under the same name, ' +
      'and the picked file is not changed.'
    : 'This browser cannot write to your files: each toggle offers a toggled copy to save ' +
      'under the same name, and the picked file is not changed.') +
    ' Copies are saved with the link on each image' +
    (canSaveAll ? ', or all at once into a folder you pick.' : '.');

  const UNREADABLE = 'the file could not be read: it was moved, changed or is no longer allowed; pick it again';
  const IN_PLACE_NOTE = 'the browser writes a full copy of the file and swaps it in, so it needs ' +
    'free space as large as the image and takes a few seconds on large ones';
  const QUIET_MS = 500;

  // What is wrong with a zip, or with an image inside one, by the code that
  // zip.js gives it.
  function zipWords(problem) {
    const size = problem.size === undefined ? '' : problem.size.toLocaleString('en-US');
    switch (problem.code) {
      case 'none': return 'a zip with no .nds, .dsi or .srl image in it: nothing to toggle';
      case '7z': return 'a 7z archive: the page opens zips only; extract the image from it first';
      case 'rar': return 'a RAR archive: the page opens zips only; extract the image from it first';
      case 'split': return 'a part of a split zip: the page cannot join its parts; extract the image first';
      case 'cut-off': return 'the zip is cut off: it ends before what its directory says; download it again';
      case 'corrupt': return 'the zip is corrupt: its directory does not hold together; download it again';
      case 'encrypted': return 'the image is encrypted in the zip: the page cannot read it; ' +
        'extract it with its password first';
      case 'method': return `the image is compressed with ${problem.method} in the zip, which the page ` +
        'cannot read (only stored and deflated images); extract it first';
      case 'no-inflate': return 'the image is deflated in the zip, and this browser cannot inflate ' +
        '(it has no DecompressionStream); extract it first, or use a newer browser';
      case 'crc': return 'the image in the zip does not match its CRC-32: the zip is corrupt; ' +
        'download it again';
      case 'short': return `the image in the zip ends before the ${size} bytes the zip declares: ` +
        'the zip is corrupt; download it again';
      case 'past-size': return `the image in the zip inflates past the ${size} bytes the zip ` +
        'declares; reading stopped there (a corrupt zip or a zip bomb)';
      case 'data': return 'the image\'s compressed data in the zip is corrupt; download it again';
      default: return UNREADABLE;
    }
  }
  const NO_SPACE = 'there is not enough free space to unzip the image for its copy';

  // The reader needs WebAssembly; where it cannot start, the page says so
  // once, and takes no images, rather than blame each file.
  const CORE_PROBLEMS = {
    'no-webassembly': 'This browser has no WebAssembly, which this page needs to read images.',
    'failed': 'This browser did not start the page\'s image reader (its WebAssembly was refused or ' +
      'failed to load).',
  };
  const WORKING_BROWSERS = ' Images cannot be picked here. The page works in current Firefox, Chrome, ' +
    'Edge and Safari (14 or later, on iPhone, iPad and Mac), and in sigflip on the command line.';
  const CORE_ROW = 'not read: this browser cannot run the page\'s image reader (see the note above)';
  let coreProblem = null;
  function coreFailed(reason) {
    if (coreProblem !== null) return;
    coreProblem = CORE_PROBLEMS[reason] || CORE_PROBLEMS.failed;
    problemNote.textContent = coreProblem + WORKING_BROWSERS;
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
          scanImage(job.file, job.progress, job.started).then(job.resolve, job.reject);
        }
        waiting.clear();
      };
    } catch (error) {
      worker = null;
    }
  }
  // Started at load, so that its start-up is not in the first image's way.
  if (worker === null) loadCore().catch((error) => coreFailed(error.message));

  function scan(file, progress, started) {
    if (worker === null) return scanImage(file, progress, started);
    return new Promise((resolve, reject) => {
      const id = nextId++;
      waiting.set(id, {file, progress, started, resolve, reject});
      worker.postMessage({id, file});
    });
  }

  const hexBytes = (bytes) =>
    bytes.map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join(' ');
  const where = (offset) => `0x${offset.toString(16)} (${offset.toLocaleString('en-US')})`;
  const other = (state) => (state === 'enabled' ? 'disabled' : 'enabled');
  const verb = (state) => (state === 'enabled' ? 'Enable' : 'Disable');

  function describeSize(size) {
    const mib = size / (1024 * 1024);
    return size.toLocaleString('en-US') + ' bytes' +
      (size >= 1024 * 1024 ? ' (' + mib.toFixed(1) + ' MiB)' : '');
  }

  function describeDriver(header) {
    if (!header) return 'signature found; the header after it is not a DLDI header';
    if (header.stub) return 'no driver patched in (the default stub)';
    const f = header.features;
    const io = (f & 1) && (f & 2) ? 'reads and writes' : (f & 1) ? 'reads only'
      : (f & 2) ? 'writes only' : 'neither reads nor writes';
    const slots = [(f & 0x10) ? 'GBA slot' : '', (f & 0x20) ? 'DS slot' : ''].filter(Boolean);
    return `driver: ${header.name} (${header.ioType}), ${io}` +
      (slots.length ? ', ' + slots.join(' and ') : '');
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
  // and the entry's path and place.
  const keyOf = (file) => (file.zip
    ? `${keyOf(file.zip)}\u0000${file.path}\u0000${file.entry.offset}`
    : `${file.name}\u0000${file.size}\u0000${file.lastModified}`);
  // A row's name: an image inside a zip is "ENTRY in ZIP".
  const rowName = (file) => (file.zip ? `${file.name} in ${file.zip.name}` : file.name);
  const hasSignature = (e) => e.state === 'enabled' || e.state === 'disabled';

  function statusText(entry) {
    const {found} = entry;
    switch (entry.state) {
      case 'reading': return entry.queued ? 'waiting' : 'reading…';
      case 'enabled': return 'enabled: DLDI signature at offset ' + where(found.offset);
      case 'disabled': return 'disabled: marker at offset ' + where(found.offset);
      case 'neither':
        if (found && found.empty) return 'empty file';
        if (found && found.zip) return zipWords(found.zip);
        return 'neither form of the signature: nothing to toggle';
      default: return entry.error;
    }
  }

  function show(entry) {
    const {li, found} = entry;
    li.dataset.state = entry.state;
    if (hasSignature(entry)) li.dataset.offset = String(found.offset);
    else delete li.dataset.offset;
    if (hasSignature(entry) && found.header) {
      li.dataset.driver = found.header.name;
      li.dataset.ioType = found.header.ioType;
    } else {
      delete li.dataset.driver;
      delete li.dataset.ioType;
    }
    entry.status.textContent = statusText(entry);
    entry.driver.textContent = hasSignature(entry) ? describeDriver(found.header) : '';
    entry.hex.textContent = hasSignature(entry) ? hexBytes(found.signature) : '';
    entry.progress.hidden = !(entry.state === 'reading' && !entry.queued);

    // A picked file whose copy in the other state is offered needs no
    // second, identical copy: its link saves it again.
    const copyOffered = entry.copy && entry.copy.state === other(entry.state);
    const toggles = hasSignature(entry) && !(entry.handle === null && copyOffered);
    entry.button.hidden = !toggles;
    entry.button.disabled = entry.busy;
    if (toggles) label(entry.button, verb(other(entry.state)), rowName(entry.file));
    entry.way.textContent = hasSignature(entry)
      ? (entry.handle ? 'writes in place' : entry.file.zip
        ? 'offers a toggled copy of the image inside the zip; the zip is not changed'
        : 'offers a toggled copy') : '';
    entry.note.textContent = hasSignature(entry) && entry.handle ? '(' + IN_PLACE_NOTE + ')' : '';
    // The link is there only while a copy is: a row without one has none.
    if (entry.copy && !entry.save) {
      entry.save = entry.controls.insertBefore(element('a', 'save'), entry.remove);
    } else if (!entry.copy && entry.save) {
      entry.save.remove();
      entry.save = null;
    }
    if (entry.copy) {
      entry.save.href = entry.copy.url;
      // The attribute, not the property: an engine without the property
      // (WPE) would keep it to itself and save under the link's address.
      entry.save.setAttribute('download', entry.copy.name);
      label(entry.save, `Save the ${entry.copy.state} copy`, entry.copy.name);
    }
    entry.remove.disabled = entry.busy;
    refreshActions();
  }

  function refreshActions() {
    const idle = entries.filter((e) => !e.busy);
    disableAll.disabled = !idle.some((e) => needs(e, 'disabled'));
    enableAll.disabled = !idle.some((e) => needs(e, 'enabled'));
    saveAll.disabled = !entries.some((e) => e.copy && !e.busy);
    clearButton.disabled = entries.length === 0 || entries.some((e) => e.busy);
  }

  // Whether setting `state` would change anything for this row: its file is
  // in the other state, and no copy in `state` is offered yet.
  function needs(entry, state) {
    if (entry.state !== other(state) || !entry.found) return false;
    return entry.handle !== null || !(entry.copy && entry.copy.state === state);
  }

  function say(entry, text, isError) {
    entry.message.textContent = text;
    entry.message.classList.toggle('error', Boolean(isError));
  }

  async function read(entry) {
    entry.state = 'reading';
    entry.queued = true;
    entry.found = null;
    entry.progress.max = Math.max(entry.file.size, 1);
    entry.progress.value = 0;
    show(entry);
    const file = entry.file;
    try {
      if (file.problem) {
        throw Object.assign(new Error(file.problem), {name: 'ZipError',
          zip: {code: file.problem, method: file.method, size: file.size}});
      }
      // A zip becomes a row for each image inside it, in this row's place.
      const images = file.zip ? null : await sigflipZip.open(file);
      if (images !== null && images.length > 0) {
        if (entry.file === file) openZip(entry, file, images);
        return;
      }
      const found = images === null ? await scan(file, (done) => { entry.progress.value = done; },
        () => { entry.queued = false; show(entry); }) : {state: 'neither', zip: {code: 'none'}};
      if (entry.file !== file) return;  // picked again meanwhile
      entry.found = found;
      entry.state = found.state;
    } catch (error) {
      if (entry.file !== file) return;
      entry.state = 'error';
      if (error.name === 'CoreError') {
        coreFailed(error.message);
        entry.error = CORE_ROW;
      } else {
        entry.error = error.name === 'ZipError' ? zipWords(error.zip)
          : error.message === 'not enough memory to read the image' ? error.message : UNREADABLE;
      }
    }
    entry.queued = false;
    show(entry);
    if (entries.includes(entry)) {
      const driver = hasSignature(entry) ? '; ' + describeDriver(entry.found.header) : '';
      announce(`${rowName(entry.file)}: ${statusText(entry)}${driver}`);
    }
  }

  // The rows of a zip's images take the place of the zip's own row; an
  // image already listed from the same zip refreshes its row.
  function openZip(row, zip, images) {
    for (const image of images) {
      const source = {zip, entry: image.entry, name: image.name, path: image.path,
        size: image.size, problem: image.problem, method: image.method};
      const key = keyOf(source);
      const known = entries.find((e) => e.file && keyOf(e.file) === key);
      if (known) {
        if (!known.busy) setFile(known, source, null);
      } else {
        setFile(newRow(rowName(source), row), source, null);
      }
    }
    removeEntry(row);
  }

  function dropCopy(entry) {
    if (entry.copy) {
      URL.revokeObjectURL(entry.copy.url);
      sigflipZip.release(entry.copy.image);
    }
    entry.copy = null;
  }

  // A new row at the end of the list, or before the row `before`.
  function newRow(name, before) {
    const li = element('li');
    const entry = {file: null, handle: null, li, state: 'reading', queued: true, found: null,
      busy: false, quietUntil: 0, copy: null, error: ''};
    entry.nameNode = li.appendChild(element('span', 'name', name));
    entry.size = li.appendChild(element('span', 'size'));
    entry.status = li.appendChild(element('span', 'status'));
    entry.progress = li.appendChild(element('progress'));
    entry.progress.setAttribute('aria-label', 'Reading ' + name);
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
    entry.remove = controls.appendChild(element('button', 'remove'));
    entry.remove.type = 'button';
    label(entry.remove, 'Remove', name);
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
    entry.size.textContent = describeSize(file.size);
    entry.progress.setAttribute('aria-label', 'Reading ' + rowName(file));
    label(entry.remove, 'Remove', rowName(file));
    dropCopy(entry);
    say(entry, '');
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
    return setFile(row || newRow(file.name), file, handle);
  }

  function failRow(entry, text) {
    entry.state = 'error';
    entry.queued = false;
    entry.error = text;
    show(entry);
    announce(`${entry.nameNode.textContent}: ${text}`);
  }

  function removeEntry(entry) {
    if (entry.busy) return;
    const at = entries.indexOf(entry);
    if (at < 0) return;
    entries.splice(at, 1);
    dropCopy(entry);
    entry.file = null;  // a read still on its way is not shown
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
  async function writeRow(entry, found, asked) {
    say(entry, 'asking for permission to write…');
    const permission = await asked;
    if (permission === 'blocked') {
      say(entry, `Not written: click ${verb(other(found.state))} on this row to allow writing.`, true);
      return;
    }
    if (permission !== 'granted') {
      say(entry, 'Not written: writing to the image was not allowed; nothing was written.', true);
      return;
    }
    say(entry, 'writing…');
    const target = other(found.state);
    try {
      entry.file = await sigflipSave.writeInPlace(entry.handle, found);
    } catch (error) {
      say(entry, 'Not written: ' + (error.name === 'ChangedError' ? error.message
        : 'the file could not be written (' + (error.message || error.name) +
          '); the browser leaves it as it was'), true);
      return;
    }
    entry.size.textContent = describeSize(entry.file.size);
    await read(entry);
    const now = entry.state;
    say(entry, now === target
      ? `${target === 'enabled' ? 'Enabled' : 'Disabled'} in place at ${where(found.offset)}.`
      : `Written, but the file now reads as ${now}.`, now !== target);
    announce(`${entry.file.name}: ${entry.message.textContent}`);
  }

  // Makes the copy of one picked file; the row's own click offers it at
  // once, a click for several leaves each link for the user's own click.
  async function copyRow(entry, found, single) {
    const target = other(found.state);
    const file = entry.file;
    say(entry, 'making the copy…');
    let blob;
    let image = null;
    try {
      // An image inside a zip is unzipped again for its copy.
      image = file.zip ? await sigflipZip.image(file.zip, file.entry) : file;
      blob = await sigflipSave.makeCopy(image, found);
    } catch (error) {
      if (image) sigflipZip.release(image);
      say(entry, 'No copy made: ' + (error.name === 'ChangedError' ? error.message
        : error.name === 'ZipError' ? zipWords(error.zip)
          : error.name === 'QuotaExceededError' ? NO_SPACE : UNREADABLE), true);
      return;
    }
    dropCopy(entry);
    entry.copy = {state: target, name: file.name, url: URL.createObjectURL(blob), blob,
      image, savedTo: null};
    show(entry);
    const what = file.zip ? `${file.name}, the image inside ${file.zip.name},` : file.name;
    const still = file.zip ? `the zip is not changed and the image in it is still ${found.state}`
      : `the picked file is still ${found.state}`;
    if (single) {
      entry.save.click();
      say(entry, `A ${target} copy of ${what} was offered to the browser as a download; ` +
        `${still}. The link saves it again.`);
    } else {
      say(entry, `A ${target} copy of ${what} is ready: save it with its link` +
        (canSaveAll ? ' or with "Save all copies to a folder"' : '') + `; ${still}.`);
    }
    announce(`${rowName(file)}: ${entry.message.textContent}`);
  }

  // Sets each row to `target`, from the state it showed when clicked.
  // Called within the click: permissions are asked for before any await.
  function act(rows, target, single) {
    const now = performance.now();
    const work = rows.filter((e) => !e.busy && now >= e.quietUntil && needs(e, target));
    const jobs = work.map((entry) => {
      const found = entry.found;
      entry.busy = true;
      say(entry, 'waiting for its turn…');
      show(entry);
      const asked = entry.handle ? sigflipSave.askToWrite(entry.handle) : null;
      return {entry, found, asked};
    });
    return (async () => {
      for (const {entry, found, asked} of jobs) {
        try {
          if (entry.handle) await writeRow(entry, found, asked);
          else await copyRow(entry, found, single);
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
      try {
        const name = await sigflipSave.saveInto(folder, entry.copy.name, entry.copy.blob);
        entry.copy.savedTo = folder.name;
        say(entry, `The ${entry.copy.state} copy was saved to ${folder.name}` +
          (name === entry.copy.name ? '.' : ` as ${name}, since ${entry.copy.name} was there already.`));
      } catch (error) {
        say(entry, `Not saved to ${folder.name}: ${error.message || error.name}.`, true);
      } finally {
        entry.busy = false;
        show(entry);
        announce(`${rowName(entry.file)}: ${entry.message.textContent}`);
      }
    }
  });

  clearButton.addEventListener('click', () => {
    for (const entry of entries.slice()) removeEntry(entry);
    announce('The list is empty.');
  });

  function addFiles(files) {
    if (coreProblem !== null) return Promise.resolve();
    return Promise.all(Array.from(files, (file) => addFile(file, null, null)));
  }

  // Rows come in the order given, each made before its file is opened.
  function addHandles(handles) {
    if (coreProblem !== null) return Promise.resolve();
    return Promise.all(Array.from(handles, (handle) => {
      if (!handle) return Promise.resolve();
      const row = newRow(handle.name);
      if (handle.kind === 'directory') {
        failRow(row, 'folders are not opened: drop the images inside it');
        return Promise.resolve();
      }
      return handle.getFile().then((file) => addFile(file, handle, row),
        () => failRow(row, UNREADABLE));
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
        failRow(newRow(entry.name), 'folders are not opened: drop the images inside it');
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

  // For scripts that drive the page: the same paths as the picker and the
  // file input.
  window.sigflip = {addFiles, addHandles};
})();
