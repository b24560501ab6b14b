// SPDX-License-Identifier: MIT
// An entry's own bytes, checked as they are read: checked() gives them as
// a reader's reads, stream() as a stream, which end with a ZipError as soon as they pass the size the zip
// declares (so a zip bomb stops there), end short of it, or have another
// CRC-32 than the zip's; and the CRC-32 itself, summed in a Worker of its
// own where one can start. The bytes come from zip-inflate.js, where they
// are from zip.js.
'use strict';

(() => {
  const {zipError, dataStart} = sigflipZip;
  const {inflaterFor, inflateHere, inflateByLibrary, bytesOf, inUse} = sigflipInflate;
  const {startHelper, startInflateWorker, inflateAway} = sigflipInflate;

  // CRC-32 (the zip's polynomial), sixteen bytes a step: every inflated byte
  // goes through it, and this is the fastest way JavaScript has.
  const CRC = (() => {
    const table = new Int32Array(256 * 16);
    for (let n = 0; n < 256; n++) {
      let c = n;
      for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c;
    }
    for (let n = 0; n < 256; n++) {
      for (let k = 1; k < 16; k++) {
        const before = table[(k - 1) * 256 + n];
        table[k * 256 + n] = (before >>> 8) ^ table[before & 0xff];
      }
    }
    return table;
  })();

  function crc32(crc, b) {
    const t = CRC;
    let c = ~crc;
    let i = 0;
    const n = b.length;
    for (; i + 16 <= n; i += 16) {
      const lo = c ^ (b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (b[i + 3] << 24));
      c = t[3840 + (lo & 0xff)] ^ t[3584 + ((lo >>> 8) & 0xff)] ^ t[3328 + ((lo >>> 16) & 0xff)] ^
        t[3072 + (lo >>> 24)] ^ t[2816 + b[i + 4]] ^ t[2560 + b[i + 5]] ^ t[2304 + b[i + 6]] ^
        t[2048 + b[i + 7]] ^ t[1792 + b[i + 8]] ^ t[1536 + b[i + 9]] ^ t[1280 + b[i + 10]] ^
        t[1024 + b[i + 11]] ^ t[768 + b[i + 12]] ^ t[512 + b[i + 13]] ^ t[256 + b[i + 14]] ^ t[b[i + 15]];
    }
    for (; i < n; i++) c = t[(c ^ b[i]) & 0xff] ^ (c >>> 8);
    return ~c >>> 0;
  }

  // The CRC-32 of an image is summed in a Worker of its own where one can be
  // started (served, not opened as a file), by the page's core (worker.js
  // starts it as this Worker and hands serveCrc the core's sum): the thread
  // that inflates then only copies each chunk into a window that goes over,
  // which costs a tenth of summing it. At most
  // CRC_BATCHES windows are on their way; each comes back to be filled
  // again.
  const CRC_BATCH = 1024 * 1024;
  const CRC_BATCHES = 4;
  // An entry this small inflates on the reader's thread: a Worker's turns
  // would cost more than they save.
  const AWAY_FROM = 1024 * 1024;
  let crcWorker;
  let nextCrcJob = 1;
  const crcJobs = new Map();
  function startCrcWorker() {
    if (crcWorker === undefined) {
      crcWorker = startHelper('sigflip-crc', () => {
        crcWorker = Promise.resolve(null);
        for (const job of crcJobs.values()) job({failed: true});
      }).then((worker) => {
        if (worker) {
          worker.onmessage = (message) => {
            const job = crcJobs.get(message.data.id);
            if (job) job(message.data);
          };
        }
        return worker;
      });
    }
    return crcWorker;
  }

  // Sums the CRC-32 of the chunks added: {add(chunk), result(), cancel()};
  // in `worker`, or else here by `here` (crc32's way), or by crc32.
  function crcOf(worker, here) {
    if (!worker) {
      const step = here || crc32;
      let sum = 0;
      return {add(chunk) { sum = step(sum, chunk); return null; }, result: async () => sum, cancel() {}};
    }
    const id = nextCrcJob++;
    const spare = [];
    let window = new Uint8Array(CRC_BATCH);
    let fill = 0;
    let away = 0;
    let wake = null;
    let done = null;
    let failed = false;
    crcJobs.set(id, (message) => {
      if (message.failed) failed = true;
      if (message.window) {
        spare.push(message.window);
        away--;
      }
      if ('crc' in message) {
        crcJobs.delete(id);
        if (done) done(message.crc);
      }
      if (wake) wake();
    });
    const stopped = () => {
      crcJobs.delete(id);
      return new Error('the page\'s checking worker stopped');
    };
    const send = async () => {
      while (away >= CRC_BATCHES && !failed) await new Promise((resolve) => { wake = resolve; });
      if (failed) throw stopped();
      worker.postMessage({id, window: window.buffer, length: fill}, [window.buffer]);
      away++;
      window = spare.length > 0 ? new Uint8Array(spare.pop()) : new Uint8Array(CRC_BATCH);
      fill = 0;
    };
    return {
      // Copied over a window at a time; only a full window waits, and
      // only then is there a promise to wait for (a turn for each chunk
      // costs more than its copy).
      add(chunk) {
        const take = Math.min(chunk.length, CRC_BATCH - fill);
        window.set(take === chunk.length ? chunk : chunk.subarray(0, take), fill);
        fill += take;
        if (fill < CRC_BATCH) return null;
        return send().then(() => (take < chunk.length ? this.add(chunk.subarray(take)) : null));
      },
      async result() {
        if (fill > 0) await send();
        const sum = new Promise((resolve) => { done = resolve; });
        worker.postMessage({id, end: true});
        while (!failed) {
          const got = await Promise.race([sum, new Promise((resolve) => { wake = () => resolve(null); })]);
          if (got !== null) return got;
        }
        throw stopped();
      },
      cancel() {
        crcJobs.delete(id);
        worker.postMessage({id, cancel: true});
      },
    };
  }

  // The Worker's side: a running sum for each job, each window handed back.
  // `summing` resolves to the sum to use, crc32's way (the core's, once it
  // has started); messages that come before it wait, in order.
  function serveCrc(summing) {
    const sums = new Map();
    let sum = null;
    self.onmessage = async (event) => {
      if (sum === null) sum = await summing;
      const message = event.data;
      if (message.hello) {
        self.postMessage({hello: true});
      } else if (message.cancel) {
        sums.delete(message.id);
      } else if (message.end) {
        self.postMessage({id: message.id, crc: sums.get(message.id) || 0});
        sums.delete(message.id);
      } else {
        sums.set(message.id, sum(sums.get(message.id) || 0, new Uint8Array(message.window, 0, message.length)));
        self.postMessage({id: message.id, window: message.window}, [message.window]);
      }
    };
  }

  // The entry's own bytes, checked: {read, cancel} as a stream's reader
  // has them, each read a Uint8Array chunk. A read throws a ZipError as soon
  // as the bytes pass the declared size (so a zip bomb stops there), when
  // they end short of it, when their CRC-32 is not the zip's, or when the
  // compressed data is corrupt. The reader's own Worker reads it straight,
  // without a stream around it: a stream's turns for each of the inflater's
  // 16-64 KiB chunks cost as much as copying it. `here`, where given, sums
  // the CRC-32 (crc32's way) on this thread, and says the reader keeps no
  // read's bytes past its next read: another thread then inflates where one
  // can start, into buffers used again. A copy keeps its chunks, so it
  // inflates here.
  function checked(file, entry, here) {
    let bytes = null;
    let count = 0;
    let sum = null;
    let held = null;
    let started = null;
    let over = false;
    const stop = () => {
      over = true;
      inUse.delete(held);
      if (bytes) bytes.cancel();
      if (sum) sum.cancel();
    };
    const start = async () => {
      // Where another thread is to inflate, it starts while the entry's
      // place is read.
      const starting = here && entry.method === 8 && entry.size > AWAY_FROM && entry.inflater !== 'fflate'
        ? startInflateWorker() : null;
      let away = null;
      try {
        const at = await dataStart(file, entry);
        if (entry.method === 8) {
          const inflater = await inflaterFor(entry);
          if (!inflater) throw zipError('no-inflate');
          away = inflater === 'native' && starting ? await starting : null;
          bytes = away ? inflateAway(away, file, at, entry) :
            inflater === 'native' ? inflateHere(file, at, entry) : inflateByLibrary(file, at, entry);
        } else {
          bytes = bytesOf(file, at, at + entry.compressed);
        }
      } finally {
        if (starting && !away) starting.then((worker) => worker && worker.terminate());
      }
      held = {bytes};
      inUse.add(held);
      sum = crcOf(away ? null : entry.size > CRC_BATCH ? await startCrcWorker() : null, here);
      if (over) stop();
    };
    return {
      async read() {
        if (started === null) started = start();
        if (bytes === null || sum === null) await started;
        if (over) return {done: true, value: undefined};
        let read;
        try {
          read = await bytes.read();
        } catch (error) {
          stop();
          throw error;
        }
        if (read.done) {
          over = true;
          inUse.delete(held);
          if (count !== entry.size) {
            sum.cancel();
            throw zipError('short', {size: entry.size});
          }
          if ((await sum.result()) !== entry.crc) throw zipError('crc');
          return read;
        }
        const chunk = read.value;
        if (count + chunk.length > entry.size) {
          stop();
          throw zipError('past-size', {size: entry.size});
        }
        count += chunk.length;
        try {
          const wait = sum.add(chunk);
          if (wait) await wait;
        } catch (error) {
          stop();
          throw error;
        }
        return {done: false, value: chunk};
      },
      cancel() {
        if (started) started.then(stop, stop);
        else over = true;
      },
    };
  }

  // The entry's own bytes, checked, as a stream of Uint8Array chunks.
  function stream(file, entry) {
    const bytes = checked(file, entry);
    return new ReadableStream({
      async pull(controller) {
        const {value, done} = await bytes.read();
        if (done) controller.close();
        else controller.enqueue(value);
      },
      cancel() {
        bytes.cancel();
      },
    }, {highWaterMark: 0});
  }

  Object.assign(sigflipZip, {stream, checked, crc32, serveCrc});
})();
