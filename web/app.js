// SPDX-License-Identifier: MIT
// The sigflip page: pick or drop images, see the state of each, toggle them
// in place where the browser can write to the user's file, or download a
// toggled copy. Nothing leaves the page: every byte is read here.
'use strict';

(() => {
  const list = document.getElementById('files');
  const input = document.getElementById('images');
  const toggleAll = document.getElementById('toggle-all');
  const openButton = document.getElementById('open');
  const wayNote = document.getElementById('way');
  const drop = document.getElementById('drop');

  // Writing in place needs the File System Access API: a handle from the
  // open picker or from a dropped file, and a writable stream on it.
  const writable = typeof FileSystemFileHandle !== 'undefined' &&
      'createWritable' in FileSystemFileHandle.prototype;
  const canPick = writable && typeof window.showOpenFilePicker === 'function';
  const canDrop = writable && typeof DataTransferItem !== 'undefined' &&
      'getAsFileSystemHandle' in DataTransferItem.prototype;
  if (canPick) openButton.hidden = false;
  const inPlace = [canPick ? 'opened with "Open for writing"' : '', canDrop ? 'dropped here' : '']
    .filter(Boolean).join(' or ');
  wayNote.textContent = inPlace
    ? `Images ${inPlace} are toggled in place: four bytes of the file itself change. ` +
      'Images picked with "Choose images" are toggled as a download of a toggled copy ' +
      'under the same name, and the picked file is not changed.'
    : 'This browser cannot write to your files: a toggle downloads a toggled copy ' +
      'under the same name, and the picked file is not changed.';

  // Reading happens in a Worker; a page opened from a local folder has none,
  // and reads on the page itself, a window at a time.
  let worker = null;
  const waiting = new Map();
  let nextId = 1;
  if (location.protocol !== 'file:' && typeof Worker !== 'undefined') {
    try {
      worker = new Worker('worker.js');
      worker.onmessage = (event) => {
        const job = waiting.get(event.data.id);
        if (!job) return;
        if ('read' in event.data) {
          job.progress(event.data.read);
          return;
        }
        waiting.delete(event.data.id);
        if ('error' in event.data) job.reject(new Error(event.data.error));
        else job.resolve(event.data.result);
      };
      worker.onerror = (event) => {
        event.preventDefault();
        worker = null;
        for (const job of waiting.values()) {
          scanImage(job.file, job.progress).then(job.resolve, job.reject);
        }
        waiting.clear();
      };
    } catch (error) {
      worker = null;
    }
  }

  function scan(file, progress) {
    if (worker === null) return scanImage(file, progress);
    return new Promise((resolve, reject) => {
      const id = nextId++;
      waiting.set(id, {file, progress, resolve, reject});
      worker.postMessage({id, file});
    });
  }

  const hex = (bytes) =>
    bytes.map((b) => b.toString(16).toUpperCase().padStart(2, '0')).join(' ');

  function describeSize(size) {
    const mib = size / (1024 * 1024);
    return size.toLocaleString('en-US') + ' bytes' +
      (size >= 1024 * 1024 ? ' (' + mib.toFixed(1) + ' MiB)' : '');
  }

  function element(tag, className, text) {
    const node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function show(entry) {
    const {li, found} = entry;
    li.dataset.state = entry.state;
    if (found && found.state !== 'neither') li.dataset.offset = String(found.offset);
    else delete li.dataset.offset;
    entry.progress.hidden = entry.state !== 'reading';
    let status = 'reading…';
    if (entry.state === 'enabled') status = 'enabled: DLDI signature at offset ' + found.offset;
    if (entry.state === 'disabled') status = 'disabled: marker at offset ' + found.offset;
    if (entry.state === 'neither') status = 'neither form of the signature: nothing to toggle';
    if (entry.state === 'error') status = 'error: ' + entry.error;
    entry.status.textContent = status;
    entry.hex.textContent = found && found.signature ? hex(found.signature) : '';
    const toggles = entry.state === 'enabled' || entry.state === 'disabled';
    entry.button.hidden = !toggles;
    entry.button.disabled = entry.busy;
    entry.button.textContent = !toggles ? '' : entry.state === 'enabled' ? 'Disable' : 'Enable';
    entry.way.textContent = toggles
      ? (entry.handle ? 'writes in place' : 'downloads a toggled copy')
      : '';
    toggleAll.disabled = !entries.some((e) => !e.busy &&
        (e.state === 'enabled' || e.state === 'disabled'));
  }

  function say(entry, text, isError) {
    entry.message.textContent = text;
    entry.message.classList.toggle('error', Boolean(isError));
  }

  const entries = [];

  async function read(entry) {
    entry.state = 'reading';
    entry.found = null;
    entry.progress.max = Math.max(entry.file.size, 1);
    entry.progress.value = 0;
    show(entry);
    try {
      entry.found = await scan(entry.file, (done) => { entry.progress.value = done; });
      entry.state = entry.found.state;
    } catch (error) {
      entry.state = 'error';
      entry.error = error.message || String(error);
    }
    show(entry);
  }

  function add(file, handle) {
    const li = element('li');
    const entry = {file, handle, li, state: 'reading', found: null, busy: false};
    li.append(element('span', 'name', file.name), ' ',
      element('span', 'size', describeSize(file.size)), ' ');
    entry.status = li.appendChild(element('span', 'status'));
    entry.progress = li.appendChild(element('progress'));
    entry.hex = li.appendChild(element('code', 'hex'));
    entry.button = li.appendChild(element('button', 'toggle'));
    entry.button.type = 'button';
    entry.way = li.appendChild(element('span', 'way'));
    entry.message = li.appendChild(element('span', 'message'));
    entry.message.setAttribute('role', 'status');
    entry.button.addEventListener('click', () => toggle(entry));
    list.append(li);
    entries.push(entry);
    return read(entry);
  }

  const same = (a, b) => a.length === b.length && a.every((x, i) => x === b[i]);

  // The bytes found must still be there: the file may have changed since.
  async function check(file, found) {
    const now = new Uint8Array(
      await file.slice(found.offset, found.offset + 11).arrayBuffer());
    if (!same(Array.from(now), found.signature)) {
      throw new Error('the image changed since it was read; nothing was written');
    }
  }

  async function writeInPlace(entry) {
    const {handle, found} = entry;
    if (handle.requestPermission &&
        (await handle.requestPermission({mode: 'readwrite'})) !== 'granted') {
      throw new Error('writing to the image was not allowed; nothing was written');
    }
    await check(await handle.getFile(), found);
    const writable = await handle.createWritable({keepExistingData: true});
    try {
      await writable.write({type: 'write', position: found.offset,
                            data: new Uint8Array(found.replacement)});
      await writable.close();
    } catch (error) {
      // Aborted, the stream leaves the file as it was.
      await writable.abort().catch(() => {});
      throw error;
    }
    entry.file = await handle.getFile();
    const was = entry.state;
    await read(entry);
    say(entry, (was === 'enabled' ? 'Disabled' : 'Enabled') + ' in place.');
  }

  const downloads = [];

  async function download(entry) {
    const {file, found} = entry;
    await check(file, found);
    // Slices of the picked file and the four new bytes: nothing is copied.
    const copy = new Blob([file.slice(0, found.offset),
      new Uint8Array(found.replacement), file.slice(found.offset + 4)],
      {type: 'application/octet-stream'});
    const link = element('a');
    link.href = URL.createObjectURL(copy);
    link.download = file.name;
    downloads.push(link.href);
    document.body.append(link);
    link.click();
    link.remove();
    say(entry, (entry.state === 'enabled' ? 'Disabled' : 'Enabled') +
      ' copy downloaded as ' + file.name + '; the picked file is unchanged.');
  }

  async function toggle(entry) {
    if (entry.busy || (entry.state !== 'enabled' && entry.state !== 'disabled')) return;
    entry.busy = true;
    say(entry, '');
    show(entry);
    try {
      if (entry.handle) await writeInPlace(entry);
      else await download(entry);
    } catch (error) {
      say(entry, 'Not toggled: ' + (error.message || String(error)), true);
    }
    entry.busy = false;
    show(entry);
  }

  toggleAll.addEventListener('click', async () => {
    for (const entry of entries.slice()) await toggle(entry);
  });

  function addFiles(files) {
    return Promise.all(Array.from(files, (file) => add(file, null)));
  }

  async function addHandles(handles) {
    const jobs = [];
    for (const handle of handles) {
      if (handle.kind !== 'file') continue;
      jobs.push(handle.getFile().then((file) => add(file, handle)));
    }
    return Promise.all(jobs);
  }

  input.addEventListener('change', () => {
    addFiles(input.files);
    input.value = '';
  });

  openButton.addEventListener('click', async () => {
    try {
      addHandles(await window.showOpenFilePicker({multiple: true}));
    } catch (error) {
      // Closing the picker is no error.
    }
  });

  drop.addEventListener('dragover', (event) => {
    event.preventDefault();
    drop.classList.add('over');
  });
  drop.addEventListener('dragleave', () => drop.classList.remove('over'));
  drop.addEventListener('drop', (event) => {
    event.preventDefault();
    drop.classList.remove('over');
    // Handles must be asked for while the event lasts, before any await.
    const items = Array.from(event.dataTransfer.items || [])
      .filter((item) => item.kind === 'file');
    if (canDrop && items.length > 0) {
      const handles = items.map((item) => item.getAsFileSystemHandle());
      Promise.all(handles).then((found) => addHandles(found.filter(Boolean)));
    } else {
      addFiles(event.dataTransfer.files);
    }
  });

  window.addEventListener('pagehide', () => downloads.forEach((url) => URL.revokeObjectURL(url)));

  // For scripts that drive the page: the same paths as the picker and the
  // file input.
  window.sigflip = {addFiles, addHandles};
})();
