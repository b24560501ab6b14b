// SPDX-License-Identifier: MIT
// Reading an image into sigflip's own search core (the C++ core compiled to
// WebAssembly): its state, the signature's offset, and what the DLDI header
// there says. Runs as a Worker, so that the page stays responsive; a page
// opened from a local folder, where Chromium starts no Worker, loads it as a
// plain script and calls scanImage itself.
'use strict';

// The core comes in two builds: with wasm SIMD, and without it for engines
// that have none (Safari before 16.4). This module, the smallest that uses a
// SIMD instruction, validates only where the engine has SIMD.
const SIMD_PROBE = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 5, 1, 96, 0, 1, 123, 3, 2, 1, 0,
  10, 10, 1, 8, 0, 65, 0, 253, 15, 253, 98, 11]);

function coreScript() {
  if (typeof WebAssembly !== 'object' || WebAssembly === null ||
      typeof WebAssembly.validate !== 'function') {
    return null;
  }
  try {
    return WebAssembly.validate(SIMD_PROBE) ? 'sigflip-core.js' : 'sigflip-core-scalar.js';
  } catch (error) {
    return 'sigflip-core-scalar.js';
  }
}

// A reader that cannot start is the browser's limit, not the file's: its
// errors are named CoreError, with 'no-webassembly' or 'failed'.
function coreError(reason) {
  const error = new Error(reason);
  error.name = 'CoreError';
  return error;
}

const inWorker = typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope;

function loadScript(name) {
  if (inWorker) {
    importScripts(name);
    return Promise.resolve();
  }
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = name;
    script.onload = resolve;
    script.onerror = reject;
    document.head.append(script);
  });
}

let sigflipCore = null;

function loadCore() {
  if (sigflipCore === null) {
    sigflipCore = (async () => {
      const script = coreScript();
      if (script === null) throw coreError('no-webassembly');
      try {
        if (typeof createSigflipCore !== 'function') await loadScript(script);
        // Its failure is reported once, by the page, in its own words.
        return await createSigflipCore({print() {}, printErr() {}});
      } catch (error) {
        throw coreError('failed');
      }
    })();
    sigflipCore.catch(() => {});
  }
  return sigflipCore;
}

// Reading, not searching, is the cost in a browser, and each engine has its
// fastest way (measured; see bench/README.md). Where a File's stream has a
// BYOB reader: 8 MiB windows, four on their way at once, each read into one
// of a fixed set of buffers that serve the whole file, so memory stays flat.
// Where it has none (WebKit), its default reader is 3.5x slower than
// slice().arrayBuffer(), which reads 16 MiB windows 5-14% faster than 8 MiB
// ones. Either way the core searches 8 MiB of its memory at a time.
const byobReads = (() => {
  try {
    new Blob([]).stream().getReader({mode: 'byob'}).releaseLock();
    return true;
  } catch (error) {
    return false;
  }
})();
const SCAN_WINDOW = (byobReads ? 8 : 16) * 1024 * 1024;
const HEAP_WINDOW = 8 * 1024 * 1024;
const READS_AHEAD = 4;
// Room in the module's memory for the largest banner (and the header).
const BANNER_ROOM = 0x2400;
// The most enabled signatures that "Disable all" writes in one image, as
// sigflip-set: an image with another image inside it holds two.
const KEEP_MAX = 64;

const spareBuffers = [];
const takeBuffer = () => (byobReads ? spareBuffers.pop() || new ArrayBuffer(SCAN_WINDOW) : null);
function giveBack(buffer) {
  if (byobReads && buffer && buffer.byteLength === SCAN_WINDOW && spareBuffers.length < READS_AHEAD) {
    spareBuffers.push(buffer);
  }
}

// A stream's reader that only its pending read refers to can be collected,
// and the read then never ends: every reader in use is held here.
const readersInUse = new Set();

// Reads bytes [start, end) of the file; resolves to a buffer (with BYOB,
// `buffer`'s memory, handed back by each read) and how many bytes it holds.
async function readWindow(file, start, end, buffer) {
  const want = end - start;
  if (!byobReads) {
    const bytes = await file.slice(start, end).arrayBuffer();
    return {buffer: bytes, length: bytes.byteLength};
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
// bytes after the signature are not a DLDI header}; either way with `nds`:
// what the image says of itself (identityReader), or null when its start is
// no DS header. progress(bytesRead) is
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

// The bytes after the signature that are kept: the header the row shows,
// and the whole 0x80 bytes a driver is put in by (patch.js).
const headerWanted = (core) => Math.max(core._sigflip_header_length(), core._sigflip_area_header_length());

function cString(heap, at, max) {
  let text = '';
  for (let i = 0; i < max && heap[at + i] !== 0; i++) text += String.fromCharCode(heap[at + i]);
  return text;
}

// With `all`, the scan keeps every enabled offset in `store`, a room of
// KEEP_MAX offsets in the module's memory.
function keepAll(core, scan, all) {
  if (!all) return 0;
  const store = core._malloc(8 * KEEP_MAX);
  if (store) core._sigflip_scan_keep_all(scan, store, KEEP_MAX);
  return store;
}

function withEveryEnabled(core, scan, found, all) {
  if (all && found.state === 'enabled') {
    // Past the room, the lowest KEEP_MAX are known, and that there are more.
    const count = core._sigflip_scan_kept_count(scan);
    found.enabled = Array.from({length: Math.min(count, KEEP_MAX)}, (_, i) => core._sigflip_scan_kept(scan, i));
    if (count > KEEP_MAX) found.more = KEEP_MAX;
  }
  return found;
}

// What the image says of itself: its header (title, game code, maker,
// unit, checksum) and its banner (titles, icon), read by the core from the
// bytes at the image's start and at the banner's place. The bytes are taken
// as they pass, in any pieces: from a File's two small slices, or from an
// image's stream inside a zip. `room` is a buffer of the module's memory
// large enough for the largest banner.
const LANGUAGE_CODES = ['ja', 'en', 'fr', 'de', 'it', 'es', 'zh', 'ko'];
const PART_NAMES = ['base', 'zh', 'ko', 'animated'];
const PART_STATES = [null, 'ok', 'bad-crc', 'cut-short'];
const PLACES = ['at', 'none', 'past-end', 'in-header'];
const utf8 = new TextDecoder();

function cText(heap, at) {
  let end = at;
  while (heap[end] !== 0) end++;
  return utf8.decode(heap.slice(at, end));
}

function identityReader(core, room, size) {
  const headerLength = core._sigflip_nds_header_length();
  const header = new Uint8Array(Math.min(headerLength, size));
  let headerHeld = 0;
  let banner = null;      // the banner's bytes, once its place is known
  let bannerAt = -1;
  let result;             // undefined until the header is read
  const copy = (target, targetAt, chunk, chunkAt) => {
    // The part of `chunk` (at file offset chunkAt) inside target's range.
    const from = Math.max(targetAt, chunkAt);
    const to = Math.min(targetAt + target.length, chunkAt + chunk.length);
    if (from >= to) return 0;
    target.set(chunk.subarray(from - chunkAt, to - chunkAt), from - targetAt);
    return to - from;
  };
  const readHeader = () => {
    core.HEAPU8.set(header, room);
    const h = core._sigflip_nds_header_read(room, header.length);
    if (!h) {
      result = null;
      return;
    }
    const place = PLACES[core._sigflip_banner_locate(h, size)];
    result = {
      headerTitle: cText(core.HEAPU8, core._sigflip_nds_title(h)),
      gameCode: cText(core.HEAPU8, core._sigflip_nds_game_code(h)),
      makerCode: cText(core.HEAPU8, core._sigflip_nds_maker_code(h)),
      unit: cText(core.HEAPU8, core._sigflip_nds_unit(h)),
      headerCrcOk: core._sigflip_nds_crc_ok(h) === 1,
      place, banner: null, titles: {}, icon: null,
    };
    if (place === 'at') {
      bannerAt = core._sigflip_banner_offset();
      banner = new Uint8Array(core._sigflip_banner_length());
      // A banner may start inside the bytes read for the header.
      copy(banner, bannerAt, header, 0);
    }
  };
  const readBanner = () => {
    core.HEAPU8.set(banner, room);
    const b = core._sigflip_banner_read(room, banner.length);
    if (!b) return;
    const parts = {};
    for (let i = 0; i < PART_NAMES.length; i++) {
      const state = PART_STATES[core._sigflip_banner_part(b, i)];
      if (state) parts[PART_NAMES[i]] = state;
    }
    result.banner = {version: core._sigflip_banner_version(b), known: core._sigflip_banner_known(b) === 1, parts};
    LANGUAGE_CODES.forEach((code, i) => {
      const title = cText(core.HEAPU8, core._sigflip_banner_title(b, i));
      if (title !== '') result.titles[code] = title;
    });
    const icon = (frame) => {
      const at = core._sigflip_banner_icon(room, banner.length, b, frame);
      return at ? core.HEAPU8.slice(at, at + 4096) : null;
    };
    const still = icon(-1);
    // Each token of the animated icon's sequence: its frame, flipped as the
    // token says, and how long it stays, in 60 Hz ticks.
    const frames = [];
    const count = core._sigflip_banner_sequence_length(b);
    for (let i = 0; i < count; i++) {
      frames.push({rgba: icon(i), ticks: core._sigflip_banner_token(b, i) & 0xff});
    }
    if (still || frames.length > 0) result.icon = {still, frames};
  };
  return {
    headerLength: header.length,
    // Takes `chunk`, the file's bytes from offset `at` on; a byte taken
    // twice is the same byte.
    take(chunk, at) {
      if (result === null) return;
      if (result === undefined) {
        headerHeld += copy(header, 0, chunk, at);
        if (headerHeld >= header.length) readHeader();
      }
      if (banner) copy(banner, bannerAt, chunk, at);
    },
    // The banner's bytes in the file, once the header has said where.
    bannerRange: () => (banner ? {start: bannerAt, end: bannerAt + banner.length} : null),
    // What the image says of itself (null: no DS header), once every byte
    // wanted has passed; the banner is read then.
    finish() {
      if (result === undefined) return null;
      if (result && banner) readBanner();
      return result;
    },
  };
}

// The header and banner of a File: two small slices.
async function identityOfFile(core, room, file) {
  const reader = identityReader(core, room, file.size);
  const read = async (start, end) => new Uint8Array(await file.slice(start, end).arrayBuffer());
  if (reader.headerLength === 0) return null;
  reader.take(await read(0, reader.headerLength), 0);
  const range = reader.bannerRange();
  if (range) reader.take(await read(range.start, range.end), range.start);
  return reader.finish();
}

async function scanOne(file, progress, all) {
  if (file.zip) return scanEntry(file, progress, all);
  if (file.size === 0) return {state: 'neither', empty: true};
  const core = await loadCore();
  const scan = core._sigflip_scan_new();
  const heap = core._malloc(HEAP_WINDOW);
  const room = core._malloc(BANNER_ROOM);
  const store = scan ? keepAll(core, scan, all) : 0;
  const reads = [];
  try {
    if (!scan || !heap || !room || (all && !store)) throw new Error('not enough memory to read the image');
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
      let complete = false;
      for (let part = 0; part < length && !complete; part += HEAP_WINDOW) {
        const piece = bytes.subarray(part, Math.min(part + HEAP_WINDOW, length));
        core.HEAPU8.set(piece, heap);
        complete = core._sigflip_scan_feed(scan, heap, piece.length) === 1;
      }
      giveBack(buffer);
      requestMore();
      at += length;
      progress(at);
      if (complete) break;
    }
    const offset = core._sigflip_toggle_offset(scan);
    const nds = await identityOfFile(core, room, file);
    if (offset < 0) return {state: 'neither', nds};
    // The header after the signature, read by the core's own reader.
    const wanted = headerWanted(core);
    const after = new Uint8Array(await file.slice(offset, offset + wanted).arrayBuffer());
    return {...withEveryEnabled(core, scan, whatWasFound(core, scan, heap, after), all), nds};
  } finally {
    // Windows still being read when the scan ended are not needed; their
    // buffers come back for the next image.
    for (const read of reads) read.done.then((r) => giveBack(r.buffer), () => {});
    if (heap) core._free(heap);
    if (room) core._free(room);
    if (store) core._free(store);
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
    area: Array.from(after),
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
async function scanEntry(source, progress, all) {
  // The Worker takes the zip reader in with the first image inside a zip.
  if (typeof sigflipZip === 'undefined') await loadScript('zip.js');
  if (source.size === 0) {
    await drain(sigflipZip.stream(source.zip, source.entry));
    return {state: 'neither', empty: true};
  }
  const core = await loadCore();
  const scan = core._sigflip_scan_new();
  const heap = core._malloc(HEAP_WINDOW);
  const room = core._malloc(BANNER_ROOM);
  const store = scan ? keepAll(core, scan, all) : 0;
  // Read straight, not through the stream around it: fewer turns a chunk.
  // The CRC-32 summed here by the core, where another thread inflates.
  const sum = coreSum(core);
  const reader = sigflipZip.checked(source.zip, source.entry, sum || undefined);
  const held = {reader};
  readersInUse.add(held);
  try {
    if (!scan || !heap || !room || (all && !store)) throw new Error('not enough memory to read the image');
    const identity = identityReader(core, room, source.size);
    let streamed = 0;
    const wanted = headerWanted(core);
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
      identity.take(value, streamed);
      streamed += value.length;
      for (let at = 0; at < value.length;) {
        const take = Math.min(value.length - at, HEAP_WINDOW - fill);
        core.HEAPU8.set(value.subarray(at, at + take), heap + fill);
        fill += take;
        at += take;
        if (fill === HEAP_WINDOW) feed();
      }
    }
    feed();
    const nds = identity.finish();
    if (offset < 0) return {state: 'neither', nds};
    return {...withEveryEnabled(core, scan, whatWasFound(core, scan, heap, after), all), nds};
  } finally {
    readersInUse.delete(held);
    reader.cancel();
    if (heap) core._free(heap);
    if (room) core._free(room);
    if (store) core._free(store);
    if (scan) core._sigflip_scan_free(scan);
    if (sum) sum.free();
  }
}

// The core's CRC-32, as sigflipZip.crc32 sums: (crc, bytes) => crc, through
// a room of the module's memory that `bytes` pass in pieces of its size.
// Null when there is no memory for the room; free() gives it back.
const SUM_ROOM = 1024 * 1024;
function coreSum(core) {
  const room = core._malloc(SUM_ROOM);
  if (!room) return null;
  const sum = (crc, bytes) => {
    for (let at = 0; at < bytes.length; at += SUM_ROOM) {
      const piece = bytes.subarray(at, at + SUM_ROOM);
      core.HEAPU8.set(piece, room);
      crc = core._sigflip_crc32(crc, room, piece.length) >>> 0;
    }
    return crc;
  };
  sum.free = () => core._free(room);
  return sum;
}

// The CRC-32 of a Blob (a copy for "Save all copies as one zip"), read a
// window at a time as an image is, and summed by the core.
async function sumBlob(blob) {
  const core = await loadCore();
  const sum = coreSum(core);
  if (!sum) throw new Error('not enough memory to read the image');
  try {
    let crc = 0;
    for (let start = 0; start < blob.size; start += SCAN_WINDOW) {
      const end = Math.min(start + SCAN_WINDOW, blob.size);
      const {buffer, length} = await readWindow(blob, start, end, takeBuffer());
      if (length !== end - start) {
        giveBack(buffer);
        throw new Error('the file changed while it was read');
      }
      crc = sum(crc, new Uint8Array(buffer, 0, length));
      giveBack(buffer);
    }
    return crc;
  } finally {
    sum.free();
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

if (inWorker && self.name === 'sigflip-crc') {
  // zip.js's Worker that sums the CRC-32 of a zip's image beside its
  // reading: summed by the core, or by zip.js where the core cannot start.
  importScripts('zip.js');
  sigflipZip.serveCrc(loadCore().then((core) => coreSum(core) || sigflipZip.crc32, () => sigflipZip.crc32));
} else if (inWorker && self.name === 'sigflip-inflate') {
  // zip-inflate.js's Worker that inflates a zip's image beside its reading.
  importScripts('zip.js');
  sigflipInflate.serveInflate();
} else if (inWorker) {
  // The page learns at once whether the reader can start.
  loadCore().then(() => self.postMessage({ready: true}),
    (error) => self.postMessage({core: error.message}));
  self.onmessage = async (event) => {
    const {id, file, all, sum} = event.data;
    try {
      const result = sum ? await sumBlob(sum) : await scanImage(file, (read) => self.postMessage({id, read}),
        () => self.postMessage({id, started: true}), all);
      self.postMessage({id, result});
    } catch (error) {
      self.postMessage({id, error: String(error && error.message ? error.message : error),
        name: error && error.name, zip: error && error.zip});
    }
  };
}
