// SPDX-License-Identifier: MIT
// A zip entry's bytes as they are stored, and inflated: by the browser's
// own DecompressionStream or, where it has none (Safari before 16.4), by
// fflate, which the build puts beside the page as fflate.js and which loads
// the first time a zip needs it. Each way gives {read, cancel}, as a
// stream's reader has them. Finding the entry is zip.js's; checking what
// comes out (sizes, CRC-32) is zip-check.js's.
'use strict';

const sigflipInflate = (() => {
  const {zipError} = sigflipZip;
  // Compressed bytes go into the inflater in pieces this large: deflate
  // expands a piece at most about 1032 times, so one piece can never give
  // more than some 66 MB before the size check sees it.
  const PIECE = 64 * 1024;
  // fflate gives at once all that a piece inflates to, in one buffer that
  // grows by doubling: smaller pieces keep a bomb's one step under some
  // 17 MB (34 MB with the doubling) at about the same speed.
  const LIBRARY_PIECE = 16 * 1024;
  const LIBRARY = 'fflate.js';

  // Asked at each zip opened, not once, so that a test can take the
  // browser's inflater away after load.
  function inflatesNatively() {
    try {
      new DecompressionStream('deflate-raw');
      return true;
    } catch (error) {
      return false;
    }
  }

  // fflate, loaded the first time a zip needs it: into a Worker by
  // importScripts, onto the page by a script element (which works opened as
  // a file, where a Worker cannot start). Resolves to null when it cannot be
  // loaded.
  let library = null;
  function loadLibrary() {
    const loaded = () => (typeof fflate === 'object' && fflate !== null &&
      typeof fflate.Inflate === 'function' ? fflate : null);
    if (library === null) {
      library = new Promise((resolve) => {
        if (loaded()) {
          resolve(loaded());
        } else if (typeof document === 'undefined') {
          try {
            importScripts(LIBRARY);
          } catch (error) {
            // Said on the row, as a file of the page that did not load.
          }
          resolve(loaded());
        } else {
          const script = document.createElement('script');
          script.src = LIBRARY;
          script.onload = () => resolve(loaded());
          script.onerror = () => resolve(null);
          document.head.append(script);
        }
      });
    }
    return library;
  }

  // How deflated entries are inflated here: 'native' (the browser's own),
  // 'fflate', or null where neither can be had.
  async function inflaterHere() {
    if (inflatesNatively()) return 'native';
    return (await loadLibrary()) ? 'fflate' : null;
  }

  // An entry inflates the way the zip's opener chose, where this thread can;
  // else the way this thread has.
  async function inflaterFor(entry) {
    if (entry.inflater !== 'fflate' && inflatesNatively()) return 'native';
    return (await loadLibrary()) ? 'fflate' : null;
  }

  // Streams and Workers in use, held here: a stream's reader that only its
  // pending read refers to can be collected, and the read then never ends.
  const inUse = new Set();

  // Where a File's stream has no BYOB reader (WebKit), its default reader is
  // 3.5 times slower than slice().arrayBuffer(), and past 4 GiB it fails:
  // there the bytes are read as 16 MiB slices, one ahead. Elsewhere the
  // stream is as fast and reuses its memory.
  const streamsWell = (() => {
    try {
      new Blob([]).stream().getReader({mode: 'byob'}).releaseLock();
      return true;
    } catch (error) {
      return false;
    }
  })();
  const SLICE = 16 * 1024 * 1024;

  // Bytes [start, end) of the file: {read, cancel} as a reader has them.
  function bytesOf(file, start, end) {
    if (streamsWell) {
      const raw = file.slice(start, end).stream();
      const reader = raw.getReader();
      const held = {raw, reader};
      inUse.add(held);
      return {
        read: () => reader.read().then((read) => {
          if (read.done) inUse.delete(held);
          return read;
        }),
        cancel: () => {
          inUse.delete(held);
          reader.cancel().catch(() => {});
        },
      };
    }
    let at = start;
    const next = () => {
      if (at >= end) return null;
      const from = at;
      at = Math.min(at + SLICE, end);
      const wanted = at - from;
      return file.slice(from, at).arrayBuffer().then((buffer) => {
        if (buffer.byteLength !== wanted) throw Object.assign(new Error('short read'), {name: 'NotReadableError'});
        return new Uint8Array(buffer);
      });
    };
    let ahead = next();
    return {
      async read() {
        if (ahead === null) return {done: true, value: undefined};
        const value = await ahead;
        ahead = next();
        return {done: false, value};
      },
      cancel() {
        if (ahead) ahead.catch(() => {});
        ahead = null;
        at = end;
      },
    };
  }

  // Where the stream has a BYOB reader, the compressed bytes are read into
  // two buffers of this size in turn, each read into again once the
  // inflater has taken all of it: a new buffer for each read is memory the
  // thread has to collect, and its collections held the inflating of a 512
  // MiB image back by a sixth (Chromium) to a fifth (Firefox).
  const FEED = 256 * 1024;

  // The compressed bytes [start, end) of the file into the inflater's
  // `writer`, a piece at a time, as fast as it takes them; `source` is told
  // how to stop the reading.
  async function feed(file, start, end, writer, source) {
    // Resolves, once the last piece is given, to {last: its write}: wrapped,
    // as a promise resolved with a promise would wait for that one.
    const write = async (value) => {
      let last = null;
      for (let at = 0; at < value.length; at += PIECE) {
        await writer.ready;
        last = writer.write(value.subarray(at, at + PIECE));
        last.catch(() => {});
      }
      return {last};
    };
    if (!streamsWell) {
      const slices = bytesOf(file, start, end);
      source.cancel = () => slices.cancel();
      let last = null;
      for (;;) {
        const {value, done} = await slices.read();
        if (done) {
          // Closed once the inflater has taken all there is.
          await last;
          return;
        }
        ({last} = await write(value));
      }
    }
    const reader = file.slice(start, end).stream().getReader({mode: 'byob'});
    source.cancel = () => reader.cancel().catch(() => {});
    const free = [new ArrayBuffer(FEED)];
    let next = reader.read(new Uint8Array(new ArrayBuffer(FEED)));
    for (;;) {
      const {value, done} = await next;
      if (done) return;
      const {last} = await write(value);
      // The next read goes on while the inflater takes the last pieces.
      next = reader.read(new Uint8Array(free.pop()));
      await last;
      free.push(value.buffer);
    }
  }

  // The entry's bytes inflated on this thread: {read, cancel} as a reader
  // has them.
  function inflateHere(file, start, entry) {
    const inflate = new DecompressionStream('deflate-raw');
    const writer = inflate.writable.getWriter();
    const out = inflate.readable.getReader();
    const source = {cancel() {}};
    const held = {source, inflate, out};
    inUse.add(held);
    feed(file, start, start + entry.compressed, writer, source).then(() => writer.close(), (error) => {
      source.cancel();
      writer.abort(error).catch(() => {});
    }).catch(() => {});
    const failed = (error) => {
      inUse.delete(held);
      source.cancel();
      // A file that can no longer be read is that, not a corrupt zip.
      throw error && error.name === 'NotReadableError' ? error : zipError('data');
    };
    return {
      // The inflater's own read, passed on: no turn of its own for each chunk.
      read: () => out.read().then((read) => {
        if (read.done) inUse.delete(held);
        return read;
      }, failed),
      cancel() {
        inUse.delete(held);
        source.cancel();
        out.cancel().catch(() => {});
      },
    };
  }

  // Lets the thread go: fflate inflates synchronously, and on the page (a
  // page opened as a file reads on itself) a long run of it would hold the
  // page. A message, not a timer, as timers wait at least 4 ms once nested.
  function breathe() {
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        channel.port1.close();
        resolve();
      };
      channel.port2.postMessage(null);
    });
  }

  // The entry's bytes inflated by fflate: {read, cancel} as inflateHere
  // gives them. Each read pushes pieces of compressed bytes until the
  // inflater gives something, so no more is inflated than is read, and the
  // reader's size check stops a bomb within a piece of it.
  function inflateByLibrary(file, start, entry) {
    const source = bytesOf(file, start, start + entry.compressed);
    const out = [];
    const inflate = new fflate.Inflate((chunk) => {
      if (chunk.length > 0) out.push(chunk);
    });
    const held = {source, inflate};
    inUse.add(held);
    let value = null;
    let at = 0;
    let ended = false;
    return {
      async read() {
        let since = Date.now();
        try {
          while (out.length === 0) {
            if (ended) {
              inUse.delete(held);
              return {done: true, value: undefined};
            }
            if (value === null || at >= value.length) {
              const read = await source.read();
              since = Date.now();
              if (read.done) {
                // Throws here when the data ends inside a block.
                inflate.push(new Uint8Array(0), true);
                ended = true;
                continue;
              }
              value = read.value;
              at = 0;
            }
            inflate.push(value.subarray(at, at + LIBRARY_PIECE), false);
            at += LIBRARY_PIECE;
            if (Date.now() - since > 20) {
              await breathe();
              since = Date.now();
            }
          }
        } catch (error) {
          inUse.delete(held);
          source.cancel();
          ended = true;
          throw error && error.name === 'NotReadableError' ? error : zipError('data');
        }
        return {done: false, value: out.shift()};
      },
      cancel() {
        inUse.delete(held);
        source.cancel();
        ended = true;
        out.length = 0;
      },
    };
  }

  // The browser's inflater on a thread of its own (worker.js started as
  // this Worker, where one can start: served, not opened as a file): the
  // reader's thread then checks, sums and scans each batch while the next
  // is inflated, and the pick takes about as long as inflating alone. An
  // entry's bytes come over in batches of at least AWAY_BATCH bytes, at most
  // AWAY_BATCHES of them on their way or unread, so the memory stays bounded
  // however far ahead the inflater could run. A batch is the inflater's own
  // chunks where they are large (Chromium's 64 KiB), sent as they are, and
  // smaller ones (Firefox's 16 KiB) copied into a buffer of AWAY_BATCH
  // bytes: fewer bytes copied, and fewer buffers sent. Every buffer goes
  // back once read, a batch's room with it, AWAY_BACK batches at a time, so
  // that the inflater is woken less often; the copying buffers are filled
  // again, the inflater's own are left to be collected where they were made.
  // A Worker inflates one entry and goes, and with it all the memory it took.
  const AWAY_BATCH = 1024 * 1024;
  const AWAY_BATCHES = 8;
  const AWAY_BACK = 4;
  const AWAY_AS_IS = 32 * 1024;
  let workersFail = false;
  // Workers that failed before an entry was given them.
  const failedWorkers = new WeakSet();

  // A Worker of the page's own (worker.js, started under `name`), once it
  // has answered: null where none can start (a page opened as a file) or it
  // did not. `failed` is told should it fail after that.
  function startHelper(name, failed) {
    return new Promise((resolve) => {
      if (typeof Worker === 'undefined' || typeof location === 'undefined' ||
          location.protocol === 'file:') {
        resolve(null);
        return;
      }
      try {
        const worker = new Worker('worker.js', {name});
        let answered = false;
        // Held until it answers: a Worker that only its own handlers refer
        // to can be collected (Firefox does), and then it never answers.
        const held = {worker};
        inUse.add(held);
        worker.onerror = (event) => {
          if (event.preventDefault) event.preventDefault();
          inUse.delete(held);
          worker.terminate();
          failedWorkers.add(worker);
          if (answered) failed();
          else resolve(null);
        };
        worker.onmessage = (event) => {
          if (event.data.hello) {
            answered = true;
            inUse.delete(held);
            resolve(worker);
          }
        };
        worker.postMessage({hello: true});
      } catch (error) {
        resolve(null);
      }
    });
  }

  // Once an entry's Worker ends, another is started to wait for the next
  // entry, which then does not wait for a Worker's start (some 25 ms, as
  // long as 20 MiB take to inflate); not at the page's start, where a page
  // left at once would leave its scripts' loads cut off. One that fails
  // while it waits is dropped.
  let spareWorker = null;
  function keepSpare() {
    if (spareWorker || workersFail) return;
    const waiting = startHelper('sigflip-inflate', () => {
      if (spareWorker === waiting) spareWorker = null;
    });
    spareWorker = waiting;
  }

  // A Worker for one entry, the spare where one waits; none once one could
  // not start.
  async function startInflateWorker() {
    const starting = spareWorker || (workersFail ? null : startHelper('sigflip-inflate', () => {}));
    spareWorker = null;
    const worker = await starting;
    if (!worker) workersFail = true;
    return worker;
  }

  // An error as it came over from the inflating Worker, made again here.
  function errorFrom(sent) {
    if (sent.zip) return zipError(sent.zip.code, sent.zip);
    return Object.assign(new Error(sent.message), {name: sent.name});
  }

  // The entry's bytes inflated by `worker`, which ends with them: {read,
  // cancel}, as inflateHere gives them, each read a chunk of a batch, the
  // reader's only until its next read.
  function inflateAway(worker, file, start, entry) {
    // One that failed while it waited (after it was taken for this entry,
    // before it was given it) leaves the entry to this thread.
    if (failedWorkers.has(worker)) {
      keepSpare();
      return inflateHere(file, start, entry);
    }
    const chunks = [];
    const lasts = [];    // each batch's last chunk
    let given = null;    // the chunk the last read gave
    let back = new Set();  // the buffers read, to go back
    let backBatches = 0;
    let ended = false;
    let failure = null;
    let wake = null;
    const held = {worker};
    inUse.add(held);
    const finish = () => {
      if (!inUse.delete(held)) return;
      worker.terminate();
      keepSpare();
    };
    worker.onerror = (event) => {
      if (event.preventDefault) event.preventDefault();
      failure = new Error('the page\'s inflating worker stopped');
      if (wake) wake();
    };
    worker.onmessage = (event) => {
      const message = event.data;
      if (message.error) failure = errorFrom(message.error);
      if (message.batch && message.batch.length > 0) {
        chunks.push(...message.batch);
        lasts.push(message.batch[message.batch.length - 1]);
      }
      if (message.done) ended = true;
      if (wake) wake();
    };
    worker.postMessage({file, start, compressed: entry.compressed, size: entry.size});
    return {
      async read() {
        if (given) {
          back.add(given.buffer);
          if (given === lasts[0]) {
            lasts.shift();
            if (++backBatches === AWAY_BACK && !ended && !failure) {
              const buffers = [...back];
              worker.postMessage({read: backBatches, buffers}, buffers);
              back = new Set();
              backBatches = 0;
            }
          }
          given = null;
        }
        while (chunks.length === 0 && !ended && !failure) await new Promise((resolve) => { wake = resolve; });
        wake = null;
        if (chunks.length > 0) {
          given = chunks.shift();
          return {done: false, value: given};
        }
        finish();
        if (failure) throw failure;
        return {done: true, value: undefined};
      },
      cancel() {
        finish();
        chunks.length = 0;
      },
    };
  }

  // The Worker's side: the entry inflated here and gathered into batches,
  // each sent once the reader has room for it. It stops as soon as the
  // bytes pass the size the zip declares, as the reader would.
  function serveInflate() {
    let room = AWAY_BATCHES;
    const spare = [];
    let wake = null;
    const run = async ({file, start, compressed, size}) => {
      let batch = [];      // the chunks gathered
      let gathered = 0;    // and their bytes
      let copy = null;     // the buffer small chunks are copied into
      let fill = 0;
      let copied = 0;      // where its bytes not yet in the batch begin
      let count = 0;
      const endCopied = () => {
        if (fill > copied) batch.push(copy.subarray(copied, fill));
        copied = fill;
      };
      const send = async (done) => {
        endCopied();
        while (room === 0) await new Promise((resolve) => { wake = resolve; });
        room--;
        self.postMessage({batch, done}, [...new Set(batch.map((chunk) => chunk.buffer))]);
        batch = [];
        gathered = 0;
        copy = null;
        fill = 0;
        copied = 0;
      };
      try {
        const bytes = inflateHere(file, start, {compressed});
        for (;;) {
          const {value, done} = await bytes.read();
          if (done) {
            await send(true);
            return;
          }
          count += value.length;
          if (count > size) {
            bytes.cancel();
            self.postMessage({error: {zip: {code: 'past-size', size}}});
            return;
          }
          // A chunk goes as it is only where it alone fills its buffer: a
          // buffer goes over whole.
          if (value.length >= AWAY_AS_IS && value.byteOffset === 0 && value.byteLength === value.buffer.byteLength) {
            endCopied();
            batch.push(value);
          } else {
            for (let at = 0; at < value.length;) {
              if (!copy || fill === AWAY_BATCH) {
                endCopied();
                copy = new Uint8Array(spare.pop() || new ArrayBuffer(AWAY_BATCH));
                fill = 0;
                copied = 0;
              }
              const take = Math.min(value.length - at, AWAY_BATCH - fill);
              copy.set(take === value.length ? value : value.subarray(at, at + take), fill);
              fill += take;
              at += take;
            }
          }
          gathered += value.length;
          if (gathered >= AWAY_BATCH) await send(false);
        }
      } catch (error) {
        self.postMessage({error: {name: error && error.name, message: String(error && error.message),
          zip: error && error.zip}});
      }
    };
    self.onmessage = (event) => {
      const message = event.data;
      if (message.hello) {
        self.postMessage({hello: true});
      } else if (message.read) {
        room += message.read;
        for (const buffer of message.buffers) {
          if (buffer.byteLength === AWAY_BATCH && spare.length < AWAY_BATCHES) spare.push(buffer);
        }
        if (wake) wake();
      } else {
        run(message);
      }
    };
  }

  return {inflaterHere, inflaterFor, bytesOf, inflateHere, inflateByLibrary, inUse,
    startHelper, startInflateWorker, inflateAway, serveInflate};
})();
