// SPDX-License-Identifier: MIT
// "Save all copies as one zip", for browsers that cannot write into a
// folder: every copy on offer in one zip, each stored as it is (ROMs gain
// little from deflate, and a stored entry is the copy's own bytes). The zip
// is a Blob of parts: each record a small array, each copy its own Blob, so
// an engine that keeps Blobs on disk copies no ROM into memory. Only the
// CRC-32 of each copy is read, once, by the summing it is given (the page's
// core, in its Worker); the records are plain functions of names, sizes,
// CRCs and offsets. This writes zips and reads no image's bytes, so it has
// no fuzz target.
'use strict';

const sigflipBundle = (() => {
  // A 32-bit field at its largest says "see the ZIP64 record"; so does a
  // 16-bit count at its largest.
  const WIDE = 0xffffffff;
  const MANY = 0xffff;
  const UTF8_NAMES = 0x0800;
  const VERSION = 20;
  const VERSION_ZIP64 = 45;

  function put16(bytes, at, value) {
    bytes[at] = value & 0xff;
    bytes[at + 1] = (value >>> 8) & 0xff;
  }
  function put32(bytes, at, value) {
    put16(bytes, at, value & 0xffff);
    put16(bytes, at + 2, (value >>> 16) & 0xffff);
  }
  // Sizes and offsets past 4 GiB are exact in a double up to 2^53.
  function put64(bytes, at, value) {
    put32(bytes, at, value % 0x100000000);
    put32(bytes, at + 4, Math.floor(value / 0x100000000));
  }

  // The path each copy gets in the zip: its folders as given, without an
  // empty, "." or ".." part (the zip unpacks where it is meant to), and a
  // name taken before, in any case (an SD card's file system ignores case),
  // numbered "name (1).nds", "name (2).nds", as a folder's copies are.
  function cleanPath(given, fallback) {
    const parts = String(given).split(/[\\/]/).filter((p) => p !== '' && p !== '.' && p !== '..');
    return parts.length > 0 ? parts.join('/') : fallback;
  }
  function uniqueNames(paths, fallbacks) {
    const taken = new Set();
    // The number each name tried last, so that many copies of one name
    // are not each counted up from the first.
    const next = new Map();
    return paths.map((given, i) => {
      const whole = cleanPath(given, fallbacks[i]);
      const slash = whole.lastIndexOf('/');
      const dot = whole.lastIndexOf('.');
      const cut = dot > slash + 1 ? dot : whole.length;
      const stem = whole.slice(0, cut);
      const extension = whole.slice(cut);
      const key = whole.toLowerCase();
      for (let n = next.get(key) || 0; ; n++) {
        const candidate = n === 0 ? whole : `${stem} (${n})${extension}`;
        if (!taken.has(candidate.toLowerCase())) {
          taken.add(candidate.toLowerCase());
          next.set(key, n + 1);
          return candidate;
        }
      }
    });
  }

  // The local time as a zip keeps it (two-second steps, 1980 to 2107).
  function dosTime(when) {
    const year = Math.min(Math.max(when.getFullYear(), 1980), 2107);
    return {time: (when.getHours() << 11) | (when.getMinutes() << 5) | (when.getSeconds() >> 1),
      date: ((year - 1980) << 9) | ((when.getMonth() + 1) << 5) | when.getDate()};
  }

  const encode = (name) => new TextEncoder().encode(name);

  // The local header before an entry's data: `name` as UTF-8 bytes. An
  // entry of 4 GiB or more gives its sizes in a ZIP64 field.
  function localHeader(name, size, crc, stamp) {
    const wide = size >= WIDE;
    const bytes = new Uint8Array(30 + name.length + (wide ? 20 : 0));
    put32(bytes, 0, 0x04034b50);
    put16(bytes, 4, wide ? VERSION_ZIP64 : VERSION);
    put16(bytes, 6, UTF8_NAMES);
    put16(bytes, 8, 0);  // stored
    put16(bytes, 10, stamp.time);
    put16(bytes, 12, stamp.date);
    put32(bytes, 14, crc);
    put32(bytes, 18, wide ? WIDE : size);
    put32(bytes, 22, wide ? WIDE : size);
    put16(bytes, 26, name.length);
    put16(bytes, 28, wide ? 20 : 0);
    bytes.set(name, 30);
    if (wide) {
      const at = 30 + name.length;
      put16(bytes, at, 0x0001);
      put16(bytes, at + 2, 16);
      put64(bytes, at + 4, size);
      put64(bytes, at + 12, size);
    }
    return bytes;
  }

  // The central directory's record of one entry whose local header is at
  // `offset`; the ZIP64 field holds just the values that do not fit.
  function centralHeader(name, size, crc, offset, stamp) {
    const wide = [];
    if (size >= WIDE) wide.push(size, size);
    if (offset >= WIDE) wide.push(offset);
    const extra = wide.length > 0 ? 4 + 8 * wide.length : 0;
    const version = extra > 0 ? VERSION_ZIP64 : VERSION;
    const bytes = new Uint8Array(46 + name.length + extra);
    put32(bytes, 0, 0x02014b50);
    put16(bytes, 4, version);  // made by MS-DOS's rules: no Unix modes
    put16(bytes, 6, version);
    put16(bytes, 8, UTF8_NAMES);
    put16(bytes, 10, 0);
    put16(bytes, 12, stamp.time);
    put16(bytes, 14, stamp.date);
    put32(bytes, 16, crc);
    put32(bytes, 20, size >= WIDE ? WIDE : size);
    put32(bytes, 24, size >= WIDE ? WIDE : size);
    put16(bytes, 28, name.length);
    put16(bytes, 30, extra);
    // Comment length, disk, internal and external attributes: 0.
    put32(bytes, 42, offset >= WIDE ? WIDE : offset);
    bytes.set(name, 46);
    if (extra > 0) {
      const at = 46 + name.length;
      put16(bytes, at, 0x0001);
      put16(bytes, at + 2, extra - 4);
      wide.forEach((value, i) => put64(bytes, at + 4 + 8 * i, value));
    }
    return bytes;
  }

  // The records after the central directory, which starts at `start` and is
  // `length` bytes long: the ZIP64 end record and its locator first where a
  // count, the directory's size or its place does not fit the end record.
  function endRecords(count, start, length) {
    const wide = count >= MANY || start >= WIDE || length >= WIDE;
    const bytes = new Uint8Array((wide ? 56 + 20 : 0) + 22);
    let at = 0;
    if (wide) {
      put32(bytes, 0, 0x06064b50);
      put64(bytes, 4, 44);  // the rest of this record
      put16(bytes, 12, VERSION_ZIP64);
      put16(bytes, 14, VERSION_ZIP64);
      // This disk and the directory's: 0.
      put64(bytes, 24, count);
      put64(bytes, 32, count);
      put64(bytes, 40, length);
      put64(bytes, 48, start);
      put32(bytes, 56, 0x07064b50);
      put32(bytes, 60, 0);
      put64(bytes, 64, start + length);  // where the ZIP64 end record is
      put32(bytes, 72, 1);
      at = 76;
    }
    put32(bytes, at, 0x06054b50);
    put16(bytes, at + 8, Math.min(count, MANY));
    put16(bytes, at + 10, Math.min(count, MANY));
    put32(bytes, at + 12, Math.min(length, WIDE));
    put32(bytes, at + 16, Math.min(start, WIDE));
    return bytes;
  }

  // The whole zip's layout for entries {name (a string), size, crc}: its
  // parts in order, each an array of bytes or the index of the entry whose
  // data goes there, and the zip's size.
  function layout(entries, when) {
    const stamp = dosTime(when);
    const parts = [];
    const central = [];
    let offset = 0;
    entries.forEach((entry, i) => {
      const name = encode(entry.name);
      const local = localHeader(name, entry.size, entry.crc, stamp);
      central.push(centralHeader(name, entry.size, entry.crc, offset, stamp));
      parts.push(local, i);
      offset += local.length + entry.size;
    });
    const length = central.reduce((sum, record) => sum + record.length, 0);
    const end = endRecords(entries.length, offset, length);
    parts.push(...central, end);
    return {parts, size: offset + length + end.length};
  }

  // The zip of `copies` ({path, name, blob}; `path` may be empty) as a Blob,
  // with the names each got in it and whether each was numbered;
  // `sumOf(blob)` resolves to a copy's CRC-32. A copy that cannot be read rejects with
  // the error, its index in `copies` as `error.index`.
  async function make(copies, sumOf, when) {
    const paths = copies.map((c) => c.path || c.name);
    const names = uniqueNames(paths, copies.map((c) => c.name));
    const numbered = names.map((name, i) => name !== cleanPath(paths[i], copies[i].name));
    const entries = [];
    for (let i = 0; i < copies.length; i++) {
      let crc;
      try {
        crc = await sumOf(copies[i].blob);
      } catch (error) {
        error.index = i;
        throw error;
      }
      entries.push({name: names[i], size: copies[i].blob.size, crc});
    }
    const {parts} = layout(entries, when);
    const blob = new Blob(parts.map((part) => (typeof part === 'number' ? copies[part].blob : part)),
      {type: 'application/zip'});
    return {blob, names, numbered};
  }

  return {uniqueNames, dosTime, localHeader, centralHeader, endRecords, layout, make};
})();
