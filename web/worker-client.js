// SPDX-License-Identifier: MIT
// The page's side of the reader (worker.js): the Worker started at load,
// each image, and each copy to be summed for a zip, handed to it as a job,
// and its answers (how far, the read's start, the result or the error)
// passed back to the row that asked; where no Worker can start (a page
// opened as a file) or one stops, the reader runs on the page itself. What a read finds is worker.js's; what the page
// makes of it, and what it says when the reader cannot start, app.js's.
'use strict';

// Started by app.js with what it does once the reader has started or
// failed; gives scan(), which reads one image, and sumCopy(), which sums
// a copy's CRC-32.
function startWorkerClient(page) {
  const {coreFailed, coreStarted} = page;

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

  return {scan, sumCopy};
}
