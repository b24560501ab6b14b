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

// `file` is a File or an image inside a zip ({zip, entry, size} from
// sigflipZip). Resolves to {state: 'neither', empty} or {state: 'enabled' |
// 'disabled', offset, signature: the 11 bytes found, replacement: the 4 bytes
// a toggle writes, header: {name, ioType, features, stub} or null when the
// bytes after the signature are not a DLDI header}. progress(bytesRead) is
// called after each window; started() when this image's turn comes.
function scanImage(file, progress, started) {
  const run = scanning.then(() => {
    if (started) started();
    return scanOne(file, progress);
  });
  scanning = run.catch(() => {});
  return run;
}

function cString(heap, at, max) {
  let text = '';
  for (let i = 0; i < max && heap[at + i] !== 0; i++) text += String.fromCharCode(heap[at + i]);
  return text;
}

async function scanOne(file, progress) {
  if (file.zip) return scanEntry(file, progress);
  if (file.size === 0) return {state: 'neither', empty: true};
  const core = await loadCore();
  const scan = core._sigflip_scan_new();
  const heap = core._malloc(SCAN_WINDOW);
  const reads = [];
  try {
    if (!scan || !heap) throw new Error('not enough memory to read the image');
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
    // The header after the signature, read by the core's own reader.
    const wanted = core._sigflip_header_length();
    const after = new Uint8Array(await file.slice(offset, offset + wanted).arrayBuffer());
    return whatWasFound(core, scan, heap, after);
  } finally {
    // Windows still being read when the scan ended are not needed; their
    // buffers come back for the next image.
    for (const read of reads) read.done.then((r) => giveBack(r.buffer), () => {});
    if (heap) core._free(heap);
    if (scan) core._sigflip_scan_free(scan);
  }
}

// The scan's answer, with the bytes that follow the signature found.
function whatWasFound(core, scan, heap, after) {
  const signature = core._sigflip_toggle_signature(scan);
  const replacement = core._sigflip_toggle_bytes(scan);
  const found = {
    state: core._sigflip_toggle_disables(scan) ? 'enabled' : 'disabled',
    offset: core._sigflip_toggle_offset(scan),
    signature: Array.from(core.HEAPU8.subarray(signature, signature + 11)),
    replacement: Array.from(core.HEAPU8.subarray(replacement, replacement + 4)),
    header: null,
  };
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
}

// An image inside a zip: its bytes come as a stream, which has to be read to
// its end even once the scan is complete, as only the end says whether they
// are the zip's (sizes, CRC-32). Chunks are gathered into one window of the
// module's memory; the bytes after a signature are kept as they pass, since
// a stream cannot be read again.
async function scanEntry(source, progress) {
  if (source.size === 0) {
    await drain(sigflipZip.stream(source.zip, source.entry));
    return {state: 'neither', empty: true};
  }
  const core = await loadCore();
  const scan = core._sigflip_scan_new();
  const heap = core._malloc(SCAN_WINDOW);
  const stream = sigflipZip.stream(source.zip, source.entry);
  const reader = stream.getReader();
  const held = {stream, reader};
  readersInUse.add(held);
  try {
    if (!scan || !heap) throw new Error('not enough memory to read the image');
    const wanted = core._sigflip_header_length();
    let complete = false;
    let fed = 0;         // bytes handed to the scan
    let fill = 0;        // bytes waiting in the window
    let offset = -1;     // the signature found so far
    let after = null;    // the bytes from it on, as far as they came
    let previous = new Uint8Array(0);  // the last bytes of the window before
    const feed = () => {
      if (fill === 0) return;
      const window = core.HEAPU8.subarray(heap, heap + fill);
      if (!complete) complete = core._sigflip_scan_feed(scan, heap, fill) === 1;
      const now = core._sigflip_toggle_offset(scan);
      if (now >= 0 && now !== offset) {
        // A signature straddling two windows starts in the last few bytes of
        // the one before.
        offset = now;
        const from = offset - (fed - previous.length);
        const joined = new Uint8Array(previous.length + fill);
        joined.set(previous);
        joined.set(window, previous.length);
        after = joined.slice(from, from + wanted);
      } else if (after && after.length < wanted) {
        const more = window.subarray(0, wanted - after.length);
        const longer = new Uint8Array(after.length + more.length);
        longer.set(after);
        longer.set(more, after.length);
        after = longer;
      }
      previous = window.slice(Math.max(0, fill - 16));
      fed += fill;
      fill = 0;
      progress(fed);
    };
    for (;;) {
      const {value, done} = await reader.read();
      if (done) break;
      for (let at = 0; at < value.length;) {
        const take = Math.min(value.length - at, SCAN_WINDOW - fill);
        core.HEAPU8.set(value.subarray(at, at + take), heap + fill);
        fill += take;
        at += take;
        if (fill === SCAN_WINDOW) feed();
      }
    }
    feed();
    if (offset < 0) return {state: 'neither'};
    return whatWasFound(core, scan, heap, after);
  } finally {
    readersInUse.delete(held);
    reader.cancel().catch(() => {});
    if (heap) core._free(heap);
    if (scan) core._sigflip_scan_free(scan);
  }
}

async function drain(stream) {
  const reader = stream.getReader();
  const held = {stream, reader};
  readersInUse.add(held);
  try {
    while (!(await reader.read()).done);
  } finally {
    readersInUse.delete(held);
  }
}

if (typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope) {
  importScripts('sigflip-core.js', 'zip.js');
  loadCore();
  self.onmessage = async (event) => {
    const {id, file} = event.data;
    try {
      const result = await scanImage(file, (read) => self.postMessage({id, read}),
        () => self.postMessage({id, started: true}));
      self.postMessage({id, result});
    } catch (error) {
      self.postMessage({id, error: String(error && error.message ? error.message : error),
        name: error && error.name, zip: error && error.zip});
    }
  };
}
