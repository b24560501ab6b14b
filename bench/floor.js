// SPDX-License-Identifier: MIT
// The bare read floor of a picked file in this engine: the whole file read
// one way (one BYOB stream; several BYOB windows at once; slice().arrayBuffer()
// windows, one or several at once), each window copied into a fixed 8 MiB buffer as the page copies
// into the core's memory. floorRead(file, way) resolves to milliseconds, or
// null where the engine lacks the way. Loaded on the page and as a Worker
// (postMessage({file, way}) answers {ms}).
'use strict';

const FLOOR_MIB = 1024 * 1024;

async function floorRead(file, way) {
  const [kind, count, mib] = way.split(' ');
  const windowSize = Number(mib) * FLOOR_MIB;
  const inFlight = Number(count);
  const heap = new Uint8Array(8 * FLOOR_MIB);
  const copy = (bytes) => {
    for (let at = 0; at < bytes.length; at += heap.length) {
      heap.set(bytes.subarray(at, Math.min(at + heap.length, bytes.length)));
    }
  };
  const start = performance.now();
  if (kind === 'byob' && inFlight > 1) {
    // `inFlight` windows at once, each its own slice's BYOB stream, read into
    // one of a fixed set of buffers.
    try {
      new Blob([]).stream().getReader({mode: 'byob'}).releaseLock();
    } catch (error) {
      return null;
    }
    const spare = [];
    const readWindow = async (from, to, buffer) => {
      const reader = file.slice(from, to).stream().getReader({mode: 'byob'});
      let length = 0;
      while (length < to - from) {
        const read = await reader.read(new Uint8Array(buffer, length, to - from - length));
        if (read.value) buffer = read.value.buffer;
        if (read.done) break;
        length += read.value.byteLength;
      }
      return {buffer, length};
    };
    let next = 0;
    const reads = [];
    const more = () => {
      while (reads.length < inFlight && next < file.size) {
        const from = next;
        next = Math.min(from + windowSize, file.size);
        reads.push(readWindow(from, next, spare.pop() || new ArrayBuffer(windowSize)));
      }
    };
    more();
    while (reads.length > 0) {
      const {buffer, length} = await reads.shift();
      copy(new Uint8Array(buffer, 0, length));
      spare.push(buffer);
      more();
    }
  } else if (kind === 'byob') {
    // One stream over the whole file, one buffer handed back by each read.
    let reader;
    try {
      reader = file.stream().getReader({mode: 'byob'});
    } catch (error) {
      return null;
    }
    let buffer = new ArrayBuffer(windowSize);
    for (let done = false; !done;) {
      let length = 0;
      while (length < windowSize) {
        const read = await reader.read(new Uint8Array(buffer, length, windowSize - length));
        if (read.value) buffer = read.value.buffer;
        if (read.done) {
          done = true;
          break;
        }
        length += read.value.byteLength;
      }
      copy(new Uint8Array(buffer, 0, length));
    }
  } else {
    // `inFlight` windows of slice().arrayBuffer() on their way at once.
    let next = 0;
    const reads = [];
    const more = () => {
      while (reads.length < inFlight && next < file.size) {
        const from = next;
        next = Math.min(from + windowSize, file.size);
        reads.push(file.slice(from, next).arrayBuffer());
      }
    };
    more();
    while (reads.length > 0) {
      const bytes = new Uint8Array(await reads.shift());
      more();
      copy(bytes);
    }
  }
  return performance.now() - start;
}

if (typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope) {
  self.onmessage = async (event) => {
    self.postMessage({ms: await floorRead(event.data.file, event.data.way)});
  };
}
