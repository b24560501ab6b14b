// SPDX-License-Identifier: MIT
// Reading an image into sigflip's own search core (the C++ core compiled to
// WebAssembly): its state, the signature's offset, and what the DLDI header
// there says. Runs as a Worker, so that the page stays responsive; a page
// opened from a local folder, where Chromium starts no Worker, loads it as a
// plain script and calls scanImage itself.
'use strict';

// Reading, not searching, is the cost in a browser: 8 MiB windows, four of
// them on their way at once (half again as fast as two of 16 MiB), each read
// into one of a fixed set of buffers that serve the whole file, so memory
// stays flat whatever its size.
const SCAN_WINDOW = 8 * 1024 * 1024;
const READS_AHEAD = 4;
const ZIP_SIGNATURE = [0x50, 0x4b, 0x03, 0x04];
// The most enabled signatures that "Disable all" writes in one image, as
// sigflip-set: an image with another image inside it holds two.
const KEEP_MAX = 64;

let sigflipCore = null;

function loadCore() {
  if (sigflipCore === null) sigflipCore = createSigflipCore();
  return sigflipCore;
}

const spareBuffers = [];
const takeBuffer = () => spareBuffers.pop() || new ArrayBuffer(SCAN_WINDOW);
function giveBack(buffer) {
  if (buffer && buffer.byteLength === SCAN_WINDOW && spareBuffers.length < READS_AHEAD) {
    spareBuffers.push(buffer);
  }
}

// A stream's reader that only its pending read refers to can be collected,
// and the read then never ends: every reader in use is held here.
const readersInUse = new Set();

const byobReads = (() => {
  try {
    new Blob([]).stream().getReader({mode: 'byob'}).releaseLock();
    return true;
  } catch (error) {
    return false;
  }
})();

// Reads bytes [start, end) of the file into `buffer`; resolves to the buffer
// (the same memory, handed back by each read) and how many bytes it holds.
async function readWindow(file, start, end, buffer) {
  const want = end - start;
  if (!byobReads) {
    const bytes = new Uint8Array(await file.slice(start, end).arrayBuffer());
    new Uint8Array(buffer, 0, bytes.length).set(bytes);
    return {buffer, length: bytes.length};
  }
  const stream = file.slice(start, end).stream();
  const reader = stream.getReader({mode: 'byob'});
  const held = {stream, reader};
  readersInUse.add(held);
  let length = 0;
  try {
    while (length < want) {
      const {value, done} = await reader.read(new Uint8Array(buffer, length, want - length));
      if (value) buffer = value.buffer;
      if (done) break;
      length += value.byteLength;
    }
  } finally {
    readersInUse.delete(held);
    reader.releaseLock();
  }
  return {buffer, length};
}

// One image at a time: each scan holds a window of the module's memory.
let scanning = Promise.resolve();

// Resolves to {state: 'neither', empty, zip} or {state: 'enabled' |
// 'disabled', offset, signature: the 11 bytes found, replacement: the 4 bytes
// a toggle writes, header: {name, ioType, features, stub} or null when the
// bytes after the signature are not a DLDI header}. progress(bytesRead) is
// called after each window; started() when this image's turn comes. With
// `all`, the whole file is read and an enabled image's result also has
// `enabled`: the offset of every enabled signature, lowest first.
function scanImage(file, progress, started, all) {
  const run = scanning.then(() => {
    if (started) started();
    return scanOne(file, progress, all);
  });
  scanning = run.catch(() => {});
  return run;
}

function cString(heap, at, max) {
  let text = '';
  for (let i = 0; i < max && heap[at + i] !== 0; i++) text += String.fromCharCode(heap[at + i]);
  return text;
}

async function scanOne(file, progress, all) {
  if (file.size === 0) return {state: 'neither', empty: true};
  const core = await loadCore();
  const scan = core._sigflip_scan_new();
  const heap = core._malloc(SCAN_WINDOW);
  const store = all ? core._malloc(8 * KEEP_MAX) : 0;
  const reads = [];
  try {
    if (!scan || !heap || (all && !store)) throw new Error('not enough memory to read the image');
    if (all) core._sigflip_scan_keep_all(scan, store, KEEP_MAX);
    let requested = 0;
    const requestMore = () => {
      while (reads.length < READS_AHEAD && requested < file.size) {
        const start = requested;
        const end = Math.min(start + SCAN_WINDOW, file.size);
        reads.push({size: end - start, done: readWindow(file, start, end, takeBuffer())});
        requested = end;
      }
    };
    requestMore();
    let at = 0;
    while (reads.length > 0) {
      const read = reads.shift();
      const {buffer, length} = await read.done;
      const bytes = new Uint8Array(buffer, 0, length);
      if (at === 0 && length >= 4 && ZIP_SIGNATURE.every((b, i) => bytes[i] === b)) {
        giveBack(buffer);
        return {state: 'neither', zip: true};
      }
      if (length !== read.size) {
        giveBack(buffer);
        throw new Error('the file changed while it was read');
      }
      core.HEAPU8.set(bytes, heap);
      giveBack(buffer);
      requestMore();
      const complete = core._sigflip_scan_feed(scan, heap, length);
      at += length;
      progress(at);
      if (complete) break;
    }
    const offset = core._sigflip_toggle_offset(scan);
    if (offset < 0) return {state: 'neither'};
    const signature = core._sigflip_toggle_signature(scan);
    const replacement = core._sigflip_toggle_bytes(scan);
    const found = {
      state: core._sigflip_toggle_disables(scan) ? 'enabled' : 'disabled',
      offset,
      signature: Array.from(core.HEAPU8.subarray(signature, signature + 11)),
      replacement: Array.from(core.HEAPU8.subarray(replacement, replacement + 4)),
      header: null,
    };
    if (all && found.state === 'enabled') {
      const count = core._sigflip_scan_kept_count(scan);
      if (count > KEEP_MAX) throw new Error(`more than ${KEEP_MAX} enabled signatures`);
      found.enabled = Array.from({length: count}, (_, i) => core._sigflip_scan_kept(scan, i));
    }
    // The header after the signature, read by the core's own reader.
    const wanted = core._sigflip_header_length();
    const after = new Uint8Array(await file.slice(offset, offset + wanted).arrayBuffer());
    core.HEAPU8.set(after, heap);
    const header = core._sigflip_header_read(heap, after.length);
    if (header) {
      found.header = {
        name: cString(core.HEAPU8, core._sigflip_header_name(header), 48),
        ioType: cString(core.HEAPU8, core._sigflip_header_io_type(header), 4),
        features: core._sigflip_header_features(header) >>> 0,
        stub: core._sigflip_header_stub(header) === 1,
      };
    }
    return found;
  } finally {
    // Windows still being read when the scan ended are not needed; their
    // buffers come back for the next image.
    for (const read of reads) read.done.then((r) => giveBack(r.buffer), () => {});
    if (heap) core._free(heap);
    if (store) core._free(store);
    if (scan) core._sigflip_scan_free(scan);
  }
}

if (typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope) {
  importScripts('sigflip-core.js');
  loadCore();
  self.onmessage = async (event) => {
    const {id, file, all} = event.data;
    try {
      const result = await scanImage(file, (read) => self.postMessage({id, read}),
        () => self.postMessage({id, started: true}), all);
      self.postMessage({id, result});
    } catch (error) {
      self.postMessage({id, error: String(error && error.message ? error.message : error),
        name: error && error.name});
    }
  };
}
