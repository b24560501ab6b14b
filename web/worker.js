// SPDX-License-Identifier: MIT
// Reads an image a window at a time into sigflip's own search core (the C++
// core compiled to WebAssembly) and tells what a toggle would change. Runs
// as a Worker, so that the page stays responsive; a page opened from a local
// folder, where Chromium starts no Worker, loads it as a plain script and
// calls scanImage itself.
'use strict';

// Reading, not searching, is the cost in a browser: large windows, two of
// them on their way at once, which reads about twice as fast as one.
const SCAN_WINDOW = 16 * 1024 * 1024;
const READS_AHEAD = 2;

let sigflipCore = null;

function loadCore() {
  if (sigflipCore === null) sigflipCore = createSigflipCore();
  return sigflipCore;
}

// One image at a time: each scan holds a window of the module's memory.
let scanning = Promise.resolve();

// Resolves to {state: 'neither'} or {state: 'enabled' | 'disabled', offset,
// signature: the 11 bytes found, replacement: the 4 bytes a toggle writes}.
// progress(bytesRead) is called after each window.
function scanImage(file, progress) {
  const run = scanning.then(() => scanOne(file, progress));
  scanning = run.catch(() => {});
  return run;
}

async function scanOne(file, progress) {
  const core = await loadCore();
  const scan = core._sigflip_scan_new();
  const buffer = core._malloc(SCAN_WINDOW);
  const reads = [];
  try {
    if (!scan || !buffer) throw new Error('not enough memory to read the image');
    let requested = 0;
    const requestMore = () => {
      while (reads.length < READS_AHEAD && requested < file.size) {
        const end = Math.min(requested + SCAN_WINDOW, file.size);
        reads.push({size: end - requested, bytes: file.slice(requested, end).arrayBuffer()});
        requested = end;
      }
    };
    requestMore();
    let at = 0;
    while (reads.length > 0) {
      const read = reads.shift();
      const bytes = new Uint8Array(await read.bytes);
      if (bytes.length !== read.size) throw new Error('the file changed while it was read');
      requestMore();
      core.HEAPU8.set(bytes, buffer);
      const complete = core._sigflip_scan_feed(scan, buffer, bytes.length);
      at += bytes.length;
      progress(at);
      if (complete) break;
    }
    const offset = core._sigflip_toggle_offset(scan);
    if (offset < 0) return {state: 'neither'};
    const signature = core._sigflip_toggle_signature(scan);
    const replacement = core._sigflip_toggle_bytes(scan);
    return {
      state: core._sigflip_toggle_disables(scan) ? 'enabled' : 'disabled',
      offset,
      signature: Array.from(core.HEAPU8.subarray(signature, signature + 11)),
      replacement: Array.from(core.HEAPU8.subarray(replacement, replacement + 4)),
    };
  } finally {
    // Windows still being read when the scan ended are not needed.
    for (const read of reads) read.bytes.catch(() => {});
    if (buffer) core._free(buffer);
    if (scan) core._sigflip_scan_free(scan);
  }
}

if (typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope) {
  importScripts('sigflip-core.js');
  self.onmessage = async (event) => {
    const {id, file} = event.data;
    try {
      const result = await scanImage(file, (read) => self.postMessage({id, read}));
      self.postMessage({id, result});
    } catch (error) {
      self.postMessage({id, error: String(error && error.message ? error.message : error)});
    }
  };
}
