// SPDX-License-Identifier: MIT
// Opening images inside zips: the archive's kind from its first bytes, the
// zip's central directory (ZIP64 included), its image entries, and where an
// entry's data starts. Inflating an entry is zip-inflate.js's, checking its
// bytes as they are read (sizes, CRC-32) zip-check.js's, an image for its
// copy zip-image.js's; each adds its part to sigflipZip, and shares
// zipError() and dataStart() from here. Whatever is wrong with a zip is a
// ZipError whose `zip.code` names the problem, for the list to put in words.
// Classic scripts for the page and the Worker alike.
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

  // Where the entry's data starts, after its local header.
  async function dataStart(file, entry) {
    if (entry.offset + 30 > file.size) throw zipError('cut-off');
    const local = await bytesAt(file, entry.offset, entry.offset + 30);
    if (u32(local, 0) !== LOCAL) throw zipError('corrupt');
    const start = entry.offset + 30 + u16(local, 26) + u16(local, 28);
    if (start + entry.compressed > file.size) throw zipError('cut-off');
    return start;
  }

  // A name's Unicode path field is checked by its CRC-32 (zip-check.js), and
  // opening a zip asks how its deflated entries can be inflated here
  // (zip-inflate.js): both scripts load after this one.
  const crc32 = (crc, b) => sigflipZip.crc32(crc, b);
  const inflaterHere = () => sigflipInflate.inflaterHere();

  return {open, zipError, dataStart};
})();

// The page loads the zip reader's other scripts itself; a Worker takes
// them in with this one.
if (typeof document === 'undefined' && typeof importScripts === 'function') {
  importScripts('zip-inflate.js', 'zip-check.js', 'zip-image.js');
}
