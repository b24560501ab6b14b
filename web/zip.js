// SPDX-License-Identifier: MIT
// Opening images inside zips: the archive's kind from its first bytes, the
// zip's central directory (ZIP64 included), its image entries, and a stream
// of an entry's own bytes, inflated with the browser's DecompressionStream
// (or, where it has none, as in Safari before 16.4, with fflate, which the
// build puts beside the page as fflate.js) and checked against the sizes and
// CRC-32 the zip declares. Whoever reads
// the stream reads an image; whatever is wrong with the zip ends the stream
// with a ZipError whose `zip.code` names the problem, for the list to put in
// words. A classic script for the page and the Worker alike.
'use strict';

const sigflipZip = (() => {
  const IMAGE = /\.(nds|dsi|srl)$/i;
  const EOCD = 0x06054b50;
  const ZIP64_LOCATOR = 0x07064b50;
  const ZIP64_EOCD = 0x06064b50;
  const CENTRAL = 0x02014b50;
  const LOCAL = 0x04034b50;
  const EOCD_LENGTH = 22;
  const MAX_COMMENT = 0xffff;
  // A directory is a few dozen bytes an entry: this is far beyond any
  // release's, and keeps a corrupt size from filling memory.
  const MAX_DIRECTORY = 64 * 1024 * 1024;
  // Compressed bytes go into the inflater in pieces this large: deflate
  // expands a piece at most about 1032 times, so one piece can never give
  // more than some 66 MB before the size check sees it.
  const PIECE = 64 * 1024;
  // fflate gives at once all that a piece inflates to, in one buffer that
  // grows by doubling: smaller pieces keep a bomb's one step under some
  // 17 MB (34 MB with the doubling) at about the same speed.
  const LIBRARY_PIECE = 16 * 1024;
  const LIBRARY = 'fflate.js';
  const COPY_WINDOW = 8 * 1024 * 1024;
  const METHODS = {1: 'Shrink', 2: 'Reduce', 3: 'Reduce', 4: 'Reduce', 5: 'Reduce',
    6: 'Implode', 9: 'Deflate64', 10: 'PKWARE DCL Implode', 12: 'bzip2', 14: 'LZMA',
    18: 'IBM TERSE', 19: 'IBM LZ77', 93: 'Zstandard', 94: 'MP3', 95: 'xz', 96: 'JPEG',
    97: 'WavPack', 98: 'PPMd'};

  function zipError(code, detail) {
    const error = new Error(code);
    error.name = 'ZipError';
    error.zip = Object.assign({code}, detail || {});
    return error;
  }

  async function bytesAt(file, start, end) {
    return new Uint8Array(await file.slice(start, end).arrayBuffer());
  }

  const u16 = (b, at) => b[at] | (b[at + 1] << 8);
  const u32 = (b, at) => (b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24)) >>> 0;
  // Sizes past 2^53 bytes cannot be exact here, and no file is that large.
  function u64(b, at) {
    const high = u32(b, at + 4);
    if (high >= 0x200000) throw zipError('corrupt');
    return high * 0x100000000 + u32(b, at);
  }

  // The kind of archive from the file's first bytes: 'zip', '7z', 'rar' or
  // null for anything else.
  function kindOf(b) {
    const starts = (sig) => b.length >= sig.length && sig.every((x, i) => b[i] === x);
    if (starts([0x50, 0x4b, 0x03, 0x04]) || starts([0x50, 0x4b, 0x05, 0x06]) ||
        starts([0x50, 0x4b, 0x07, 0x08])) return 'zip';
    if (starts([0x37, 0x7a, 0xbc, 0xaf, 0x27, 0x1c])) return '7z';
    if (starts([0x52, 0x61, 0x72, 0x21, 0x1a, 0x07])) return 'rar';
    return null;
  }

  const CP437_HIGH =
    'ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀' +
    'αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0';
  const utf8 = new TextDecoder('utf-8', {fatal: true});
  const CONTROLS = /[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;

  // A name as its writer meant it: UTF-8 when the zip says so (its flag, or
  // the Unicode path field that matches the name), or when the bytes are
  // valid UTF-8 anyway, as zips from Linux and macOS often are without the
  // flag; else the DOS code page. Either way ASCII stays ASCII, so an
  // extension always shows.
  function decodeName(raw, flagged, unicodePath) {
    if (flagged) return new TextDecoder('utf-8').decode(raw);
    if (unicodePath) return unicodePath;
    try {
      return utf8.decode(raw);
    } catch (error) {
      let text = '';
      for (const b of raw) text += b < 0x80 ? String.fromCharCode(b) : CP437_HIGH[b - 0x80];
      return text;
    }
  }

  // The Info-ZIP Unicode path field, when the name it stands for is this
  // entry's name as stored.
  function unicodePathOf(extra, raw) {
    for (let at = 0; at + 4 <= extra.length;) {
      const id = u16(extra, at);
      const size = u16(extra, at + 2);
      const data = extra.subarray(at + 4, at + 4 + size);
      if (id === 0x7075 && data.length >= 5 && data[0] === 1 && u32(data, 1) === crc32(0, raw)) {
        try {
          return utf8.decode(data.subarray(5));
        } catch (error) {
          return null;
        }
      }
      at += 4 + size;
    }
    return null;
  }

  // The ZIP64 field fills in each field that the entry marks as too large,
  // in this order.
  function applyZip64(extra, entry, raw) {
    for (let at = 0; at + 4 <= extra.length;) {
      const id = u16(extra, at);
      const size = u16(extra, at + 2);
      if (id === 0x0001) {
        let p = at + 4;
        const end = p + size;
        const take = () => {
          if (p + 8 > end || end > extra.length) throw zipError('corrupt');
          const value = u64(extra, p);
          p += 8;
          return value;
        };
        if (raw.size === 0xffffffff) entry.size = take();
        if (raw.compressed === 0xffffffff) entry.compressed = take();
        if (raw.offset === 0xffffffff) entry.offset = take();
        return;
      }
      at += 4 + size;
    }
    if (raw.size === 0xffffffff || raw.compressed === 0xffffffff || raw.offset === 0xffffffff) {
      throw zipError('corrupt');
    }
  }

  // Where the directory is and how many entries it holds.
  async function findDirectory(file) {
    const tailStart = Math.max(0, file.size - EOCD_LENGTH - MAX_COMMENT - 20);
    const tail = await bytesAt(file, tailStart, file.size);
    let at = -1;
    for (let i = tail.length - EOCD_LENGTH; i >= 0; i--) {
      if (u32(tail, i) === EOCD && i + EOCD_LENGTH + u16(tail, i + 20) <= tail.length) {
        at = i;
        break;
      }
    }
    if (at < 0) throw zipError('cut-off');
    let disk = u16(tail, at + 4);
    let directoryDisk = u16(tail, at + 6);
    let count = u16(tail, at + 10);
    let size = u32(tail, at + 12);
    let offset = u32(tail, at + 16);
    const locator = at - 20;
    if (locator >= 0 && u32(tail, locator) === ZIP64_LOCATOR) {
      const recordAt = u64(tail, locator + 8);
      if (recordAt + 56 > file.size) throw zipError('cut-off');
      const record = await bytesAt(file, recordAt, recordAt + 56);
      if (u32(record, 0) !== ZIP64_EOCD) throw zipError('corrupt');
      disk = u32(record, 16);
      directoryDisk = u32(record, 20);
      count = u64(record, 32);
      size = u64(record, 40);
      offset = u64(record, 48);
    } else if (count === 0xffff || size === 0xffffffff || offset === 0xffffffff) {
      throw zipError('corrupt');
    }
    if (disk !== 0 || directoryDisk !== 0) throw zipError('split');
    if (offset + size > file.size) throw zipError('cut-off');
    if (size > MAX_DIRECTORY || count * 46 > size) throw zipError('corrupt');
    return {offset, size, count};
  }

  // Opens the file as an archive. Resolves to null when it is none (an
  // image, say); throws a ZipError for a 7z or RAR archive and for a zip
  // that cannot be opened; else resolves to the zip's image entries in
  // the order of its directory, each {name: the entry's own name without
  // folders, path: as stored, shown: the path as the list shows it, size,
  // entry: what stream() needs, problem: a code when the page cannot read
  // it}, and leftOut: how many other files it holds.
  async function open(file) {
    if (file.size < 4) return null;
    const kind = kindOf(await bytesAt(file, 0, 8));
    if (kind === null) return null;
    if (kind !== 'zip') throw zipError(kind);
    const directory = await findDirectory(file);
    const bytes = await bytesAt(file, directory.offset, directory.offset + directory.size);
    // The entries that are no image are counted, for the list to say how
    // many it left out.
    const images = Object.assign([], {leftOut: 0});
    let inflater;
    let at = 0;
    for (let n = 0; n < directory.count; n++) {
      if (at + 46 > bytes.length || u32(bytes, at) !== CENTRAL) throw zipError('corrupt');
      const flags = u16(bytes, at + 8);
      const method = u16(bytes, at + 10);
      const raw = {crc: u32(bytes, at + 16), compressed: u32(bytes, at + 20),
        size: u32(bytes, at + 24), offset: u32(bytes, at + 42)};
      const nameLength = u16(bytes, at + 28);
      const extraLength = u16(bytes, at + 30);
      const commentLength = u16(bytes, at + 32);
      const next = at + 46 + nameLength + extraLength + commentLength;
      if (next > bytes.length) throw zipError('corrupt');
      const rawName = bytes.subarray(at + 46, at + 46 + nameLength);
      const extra = bytes.subarray(at + 46 + nameLength, at + 46 + nameLength + extraLength);
      at = next;
      const path = decodeName(rawName, (flags & 0x800) !== 0,
        (flags & 0x800) ? null : unicodePathOf(extra, rawName));
      // Control and direction characters could make a row's words read
      // other than they are: shown as '?', as sigflip shows them on a
      // terminal.
      const name = path.split(/[/\\]/).pop().replace(CONTROLS, '?');
      if (!IMAGE.test(name)) {
        // A folder's own entry is no file left out.
        if (!/[/\\]$/.test(path)) images.leftOut++;
        continue;
      }
      const entry = {method, flags, crc: raw.crc, compressed: raw.compressed, size: raw.size,
        offset: raw.offset};
      applyZip64(extra, entry, raw);
      let problem = null;
      if (flags & 0x41 || method === 99) problem = 'encrypted';
      else if (method !== 0 && method !== 8) problem = 'method';
      else if (method === 0 && entry.compressed !== entry.size) problem = 'corrupt';
      else if (entry.offset + 30 + entry.compressed > file.size) problem = 'cut-off';
      else if (method === 8) {
        if (inflater === undefined) inflater = await inflaterHere();
        // The reader (a Worker, say) inflates this way too.
        entry.inflater = inflater;
        if (!inflater) problem = 'no-inflate';
      }
      // A method without a well-known name is told by its number.
      images.push({name, path, shown: path.replace(CONTROLS, '?').replace(/\\/g, '/'), size: entry.size, entry, problem,
        method: METHODS[method] || null, number: method});
    }
    return images;
  }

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

  // Where the entry's data starts, after its local header.
  async function dataStart(file, entry) {
    if (entry.offset + 30 > file.size) throw zipError('cut-off');
    const local = await bytesAt(file, entry.offset, entry.offset + 30);
    if (u32(local, 0) !== LOCAL) throw zipError('corrupt');
    const start = entry.offset + 30 + u16(local, 26) + u16(local, 28);
    if (start + entry.compressed > file.size) throw zipError('cut-off');
    return start;
  }

  // Streams in use, held here: a stream's reader that only its pending read
  // refers to can be collected, and the read then never ends.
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

  // The entry's bytes inflated on this thread: {read, cancel} as a reader
  // has them. Compressed bytes go into the inflater a piece at a time, as
  // fast as it takes them; what it gives is read as it comes.
  function inflateHere(file, start, entry) {
    const source = bytesOf(file, start, start + entry.compressed);
    const inflate = new DecompressionStream('deflate-raw');
    const writer = inflate.writable.getWriter();
    const out = inflate.readable.getReader();
    const held = {source, inflate, out};
    inUse.add(held);
    (async () => {
      try {
        for (;;) {
          const {value, done} = await source.read();
          if (done) break;
          for (let at = 0; at < value.length; at += PIECE) {
            await writer.ready;
            writer.write(value.subarray(at, at + PIECE)).catch(() => {});
          }
        }
        await writer.close();
      } catch (error) {
        writer.abort(error).catch(() => {});
      }
    })();
    return {
      async read() {
        try {
          const read = await out.read();
          if (read.done) inUse.delete(held);
          return read;
        } catch (error) {
          inUse.delete(held);
          source.cancel();
          // A file that can no longer be read is that, not a corrupt zip.
          throw error && error.name === 'NotReadableError' ? error : zipError('data');
        }
      },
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

  // The CRC-32 of an image is summed in a Worker of its own where one can be
  // started (served, not opened as a file), by the page's core (worker.js
  // starts it as this Worker and hands serveCrc the core's sum): the thread
  // that inflates then only copies each chunk into a window that goes over,
  // which costs a tenth of summing it. At most
  // CRC_BATCHES windows are on their way; each comes back to be filled
  // again.
  const CRC_BATCH = 1024 * 1024;
  const CRC_BATCHES = 4;
  let crcWorker;
  let nextCrcJob = 1;
  const crcJobs = new Map();
  function startCrcWorker() {
    if (crcWorker === undefined) {
      crcWorker = new Promise((resolve) => {
        if (typeof Worker === 'undefined' || typeof location === 'undefined' ||
            location.protocol === 'file:') {
          resolve(null);
          return;
        }
        try {
          const worker = new Worker('worker.js', {name: 'sigflip-crc'});
          worker.onerror = (event) => {
            if (event.preventDefault) event.preventDefault();
            worker.terminate();
            crcWorker = Promise.resolve(null);
            resolve(null);
            for (const job of crcJobs.values()) job({failed: true});
          };
          worker.onmessage = (event) => {
            if (event.data.hello) {
              worker.onmessage = (message) => {
                const job = crcJobs.get(message.data.id);
                if (job) job(message.data);
              };
              resolve(worker);
            }
          };
          worker.postMessage({hello: true});
        } catch (error) {
          resolve(null);
        }
      });
    }
    return crcWorker;
  }

  // Sums the CRC-32 of the chunks added: {add(chunk), result(), cancel()}.
  function crcOf(worker) {
    if (!worker) {
      let sum = 0;
      return {add(chunk) { sum = crc32(sum, chunk); }, result: async () => sum, cancel() {}};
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
      // Copied over a window at a time; only a full window waits.
      async add(chunk) {
        for (let at = 0; at < chunk.length;) {
          const take = Math.min(chunk.length - at, CRC_BATCH - fill);
          window.set(chunk.subarray(at, at + take), fill);
          fill += take;
          at += take;
          if (fill === CRC_BATCH) await send();
        }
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

  // The entry's own bytes, as a stream of Uint8Array chunks. It ends with a
  // ZipError as soon as the bytes pass the declared size (so a zip bomb
  // stops there), when they end short of it, when their CRC-32 is not the
  // zip's, or when the compressed data is corrupt.
  function stream(file, entry) {
    let bytes = null;
    let count = 0;
    let sum = null;
    let held = null;
    const stop = () => {
      inUse.delete(held);
      if (bytes) bytes.cancel();
      if (sum) sum.cancel();
    };
    return new ReadableStream({
      async start() {
        const start = await dataStart(file, entry);
        if (entry.method === 8) {
          const inflater = await inflaterFor(entry);
          if (!inflater) throw zipError('no-inflate');
          bytes = inflater === 'native' ? inflateHere(file, start, entry) : inflateByLibrary(file, start, entry);
        } else {
          bytes = bytesOf(file, start, start + entry.compressed);
        }
        held = {bytes};
        inUse.add(held);
        sum = crcOf(entry.size > CRC_BATCH ? await startCrcWorker() : null);
      },
      async pull(controller) {
        let read;
        try {
          read = await bytes.read();
        } catch (error) {
          stop();
          throw error;
        }
        if (read.done) {
          inUse.delete(held);
          if (count !== entry.size) {
            sum.cancel();
            throw zipError('short', {size: entry.size});
          }
          if ((await sum.result()) !== entry.crc) throw zipError('crc');
          controller.close();
          return;
        }
        const chunk = read.value;
        if (count + chunk.length > entry.size) {
          stop();
          throw zipError('past-size', {size: entry.size});
        }
        count += chunk.length;
        try {
          await sum.add(chunk);
        } catch (error) {
          stop();
          throw error;
        }
        controller.enqueue(chunk);
      },
      cancel() {
        stop();
      },
    }, {highWaterMark: 0});
  }

  // The image as a Blob for its copy. A stored image is a slice of the zip
  // itself (its CRC was checked when it was read); a deflated one is
  // inflated again, checked again, into a file of the page's own storage
  // where the browser has one that can be written as a stream (so no copy
  // of it sits in memory), else into a Blob the browser keeps as it can.
  async function image(file, entry) {
    if (entry.method === 0) {
      const start = await dataStart(file, entry);
      return file.slice(start, start + entry.size);
    }
    let handle = null;
    let folder = null;
    try {
      folder = await unzippedFolder();
      handle = folder ? await folder.getFileHandle(`${Date.now()}-${Math.random().toString(36).slice(2)}`,
        {create: true}) : null;
    } catch (error) {
      handle = null;
    }
    if (!handle || !('createWritable' in handle)) return new Response(stream(file, entry)).blob();
    let writable = null;
    const inflated = stream(file, entry);
    const reader = inflated.getReader();
    const held = {inflated, reader};
    inUse.add(held);
    try {
      writable = await handle.createWritable();
      // Each write is a trip to the browser's own process: the inflated
      // bytes go in windows of 8 MiB, not in the inflater's small chunks.
      const window = new Uint8Array(COPY_WINDOW);
      let fill = 0;
      for (;;) {
        const {value, done} = await reader.read();
        if (done) break;
        for (let at = 0; at < value.length;) {
          const take = Math.min(value.length - at, COPY_WINDOW - fill);
          window.set(value.subarray(at, at + take), fill);
          fill += take;
          at += take;
          if (fill === COPY_WINDOW) {
            await writable.write(window);
            fill = 0;
          }
        }
      }
      if (fill > 0) await writable.write(window.subarray(0, fill));
      await writable.close();
      writable = null;
      const kept = await handle.getFile();
      keptFiles.set(kept, {folder, name: handle.name});
      return kept;
    } catch (error) {
      reader.cancel().catch(() => {});
      if (writable) await writable.abort().catch(() => {});
      await folder.removeEntry(handle.name).catch(() => {});
      throw error;
    } finally {
      inUse.delete(held);
    }
  }

  // Inflated images kept for copies: one folder for each open page, held by
  // a lock while the page lives, so that a later page can clear the folders
  // that closed pages left behind and never another's.
  const keptFiles = new Map();
  let folderPromise = null;
  function unzippedFolder() {
    if (folderPromise === null) folderPromise = (async () => {
      if (typeof navigator === 'undefined' || !navigator.storage || !navigator.storage.getDirectory ||
          !navigator.locks) return null;
      const root = await (await navigator.storage.getDirectory())
        .getDirectoryHandle('sigflip-unzipped', {create: true});
      const name = `${Date.now()}-${Math.random().toString(36).slice(2)}`;
      await new Promise((resolve) => {
        navigator.locks.request(`sigflip-unzipped/${name}`, () => {
          resolve();
          return new Promise(() => {});
        });
      });
      const held = new Set((await navigator.locks.query()).held.map((lock) => lock.name));
      for await (const old of root.keys()) {
        if (old !== name && !held.has(`sigflip-unzipped/${old}`)) {
          await root.removeEntry(old, {recursive: true}).catch(() => {});
        }
      }
      return root.getDirectoryHandle(name, {create: true});
    })().catch(() => null);
    return folderPromise;
  }

  // The image's own bytes are no longer needed: its kept file goes.
  function release(blob) {
    const where = keptFiles.get(blob);
    if (!where) return;
    keptFiles.delete(blob);
    where.folder.removeEntry(where.name).catch(() => {});
  }

  return {open, stream, image, release, crc32, serveCrc};
})();
