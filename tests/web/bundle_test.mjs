// SPDX-License-Identifier: MIT
// The zip that "Save all copies as one zip" writes (web/bundle.js), under
// node: the exact bytes of a small zip, the names copies get in it, the
// ZIP64 fields for sizes, offsets and counts that do not fit (on made-up
// sizes: the records need no data), and a copy that cannot be read.
// Usage: node bundle_test.mjs SOURCE-FOLDER
import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';

const root = path.resolve(process.argv[2] || '.');
let passed = 0;
let failed = 0;

function check(name, want, got) {
  if (JSON.stringify(want) === JSON.stringify(got)) {
    passed++;
  } else {
    failed++;
    console.log(`FAIL ${name}\n  expected: ${JSON.stringify(want)}\n  actual:   ${JSON.stringify(got)}`);
  }
}

// The page's zip reader (zip-check.js's CRC-32, with the scripts it builds
// on) and bundle.js share one global there.
const context = vm.createContext({TextEncoder, TextDecoder, Blob});
context.self = context;
const {sigflipZip, sigflipBundle} = vm.runInContext(
  ['web/zip.js', 'web/zip-inflate.js', 'web/zip-check.js', 'web/bundle.js']
    .map((f) => fs.readFileSync(path.join(root, f), 'utf8')).join('\n') +
  '\n({sigflipZip, sigflipBundle})', context, {filename: 'bundle.js'});
// A copy's CRC-32 as the page's Worker gives it (there by the core), here
// by zip.js's own sum of the copy's bytes.
async function sumOf(blob) {
  const reader = blob.stream().getReader();
  for (let sum = 0; ;) {
    const {done, value} = await reader.read();
    if (done) return sum;
    sum = sigflipZip.crc32(sum, value);
  }
}

const hex = (bytes) => Buffer.from(bytes).toString('hex');
// Little-endian fields written as hex, for the expected records.
const le = (value, width) => {
  const bytes = Buffer.alloc(width);
  if (width === 8) bytes.writeBigUInt64LE(BigInt(value));
  else bytes.writeUIntLE(value, 0, width);
  return bytes.toString('hex');
};
const GIB = 1024 * 1024 * 1024;
const WHEN = new Date(2024, 4, 17, 13, 45, 31);  // local time, as the zip keeps it
const TIME = le((13 << 11) | (45 << 5) | 15, 2);
const DATE = le(((2024 - 1980) << 9) | (5 << 5) | 17, 2);

// Two copies, one in a folder with a name beyond ASCII, and an empty one:
// every byte of the zip, as each record is laid out.
{
  const a = new Blob([Buffer.from('abc')]);
  const folder = new Blob([new Uint8Array(0)]);
  const {blob, names, numbered} = await sigflipBundle.make(
    [{path: '', name: 'a.nds', blob: a}, {path: 'games/é.nds', name: 'é.nds', blob: folder}], sumOf, WHEN);
  check('small zip: the names, none numbered', [['a.nds', 'games/é.nds'], [false, false]], [names, numbered]);
  const name2 = Buffer.from('games/é.nds').toString('hex');  // 12 bytes in UTF-8
  const want = [
    // a.nds: local header, then its three bytes
    '504b0304', '1400', '0008', '0000', TIME, DATE, 'c2412435', '03000000', '03000000', '0500', '0000',
    Buffer.from('a.nds').toString('hex'), Buffer.from('abc').toString('hex'),
    // games/é.nds at 38: local header, no data
    '504b0304', '1400', '0008', '0000', TIME, DATE, '00000000', '00000000', '00000000', '0c00', '0000', name2,
    // central directory at 80
    '504b0102', '1400', '1400', '0008', '0000', TIME, DATE, 'c2412435', '03000000', '03000000', '0500',
    '0000', '0000', '0000', '0000', '00000000', '00000000', Buffer.from('a.nds').toString('hex'),
    '504b0102', '1400', '1400', '0008', '0000', TIME, DATE, '00000000', '00000000', '00000000', '0c00',
    '0000', '0000', '0000', '0000', '00000000', '26000000', name2,
    // end: this disk, the directory's, 2 entries twice, 109 bytes at 80, no comment
    '504b0506', '0000', '0000', '0200', '0200', '6d000000', '50000000', '0000',
  ].join('');
  check('small zip: every byte', want, hex(new Uint8Array(await blob.arrayBuffer())));
}

// The path each copy gets: its folders, no way out of the folder the zip is
// unpacked into, and a name taken before (in any case) numbered.
check('names', [
  'game.nds', 'game (1).nds', 'GAME (2).nds', 'release/game.nds', 'release/game (1).nds',
  'up.nds', 'a/b.c/readme', 'a/b.c/readme (1)', '.nds', '.nds (1)', 'x.y.nds', 'x.y (1).nds', 'fallback.nds',
  'game (1) (1).nds',
], sigflipBundle.uniqueNames(
  ['game.nds', 'game.nds', 'GAME.nds', 'release/game.nds', '/release//./game.nds',
    '../../up.nds', 'a\\b.c\\readme', 'a/b.c/readme', '.nds', '.nds', 'x.y.nds', 'x.y.nds', '../',
    'game (1).nds'],
  Array(14).fill('fallback.nds')));

{
  const empty = new Blob([]);
  const {names, numbered} = await sigflipBundle.make([{path: '', name: 'a.nds', blob: empty},
    {path: '../a.nds', name: 'a.nds', blob: empty}, {path: '../b.nds', name: 'b.nds', blob: empty}], sumOf, WHEN);
  check('names: only a name taken before counts as numbered, not a path made safe',
    [['a.nds', 'a (1).nds', 'b.nds'], [false, true, false]], [names, numbered]);
}

// ZIP64: an entry of 4 GiB or more has its sizes in the local header's and
// the directory's ZIP64 field; an entry whose header starts at 4 GiB or
// later has its offset there; a directory past 4 GiB gets the ZIP64 end
// records.
{
  const big = 5 * GIB + 7;
  const {parts, size} = sigflipBundle.layout(
    [{name: 'big.nds', size: big, crc: 0x11223344}, {name: 'b.nds', size: 10, crc: 0x55667788}], WHEN);
  check('zip64: the parts, each entry\'s data in its place', ['array', 0, 'array', 1, 'array', 'array', 'array'],
    parts.map((p) => (typeof p === 'number' ? p : 'array')));
  const [local, , local2, , central, central2, end] = parts;
  const name = Buffer.from('big.nds').toString('hex');
  check('zip64: the big entry\'s local header', ['504b0304', '2d00', '0008', '0000', TIME, DATE, '44332211',
    'ffffffff', 'ffffffff', '0700', '1400', name, '0100', '1000', le(big, 8), le(big, 8)].join(''), hex(local));
  check('zip64: the small entry\'s local header stays plain', '1400', hex(local2.subarray(4, 6)));
  check('zip64: the big entry\'s directory record', ['504b0102', '2d00', '2d00', '0008', '0000', TIME, DATE,
    '44332211', 'ffffffff', 'ffffffff', '0700', '1400', '0000', '0000', '0000', '00000000', '00000000', name,
    '0100', '1000', le(big, 8), le(big, 8)].join(''), hex(central));
  const at2 = local.length + big;
  check('zip64: the entry after it, its offset in the ZIP64 field', ['2d00', '2d00', '88776655', '0a000000',
    '0a000000', '0500', '0c00', 'ffffffff', Buffer.from('b.nds').toString('hex'), '0100', '0800', le(at2, 8)]
    .join(''), [central2.subarray(4, 8), central2.subarray(16, 32), central2.subarray(42)].map(hex).join(''));
  const start = at2 + local2.length + 10;
  const length = central.length + central2.length;
  check('zip64: the end records', ['504b0606', le(44, 8), '2d00', '2d00', '00000000', '00000000', le(2, 8),
    le(2, 8), le(length, 8), le(start, 8), '504b0607', '00000000', le(start + length, 8), '01000000',
    '504b0506', '0000', '0000', '0200', '0200', le(length, 4), 'ffffffff', '0000'].join(''), hex(end));
  check('zip64: the zip\'s size', start + length + 76 + 22, size);
}

// The edges: a field of 0xffffffff or a count of 0xffff is already the mark
// that sends a reader to the ZIP64 record, so those take it; one less does not.
{
  const fields = (record, at) => hex(record.subarray(at, at + 8));
  check('edges: a size of 0xfffffffe fits', ['1400', 'feffffff' + 'feffffff'],
    [hex(sigflipBundle.localHeader(new Uint8Array(1), 0xfffffffe, 0, {time: 0, date: 0}).subarray(4, 6)),
      fields(sigflipBundle.localHeader(new Uint8Array(1), 0xfffffffe, 0, {time: 0, date: 0}), 18)]);
  check('edges: a size of 0xffffffff takes ZIP64', ['2d00', 'ffffffffffffffff', 51],
    ((h) => [hex(h.subarray(4, 6)), fields(h, 18), h.length])(
      sigflipBundle.localHeader(new Uint8Array(1), 0xffffffff, 0, {time: 0, date: 0})));
  check('edges: an offset of 0xfffffffe fits, 0xffffffff takes ZIP64', [47, 'feffffff', 59, 'ffffffff'],
    [0xfffffffe, 0xffffffff].flatMap((offset) => ((h) => [h.length, hex(h.subarray(42, 46))])(
      sigflipBundle.centralHeader(new Uint8Array(1), 1, 0, offset, {time: 0, date: 0}))));
  const ends = [[0xfffe, 0, 0], [0xffff, 0, 0], [1, 0xfffffffe, 0xfffffffe - 50], [1, 0xffffffff, 0],
    [1, 0, 0xffffffff]].map(([count, start, length]) => sigflipBundle.endRecords(count, start, length).length);
  check('edges: the end records for 65534 and 65535 entries, and a directory at or of 0xffffffff',
    [22, 98, 22, 98, 98], ends);
  const many = sigflipBundle.endRecords(70000, 123, 456);
  check('edges: 70000 entries in the ZIP64 end record, 0xffff in the end record',
    [le(70000, 8), le(70000, 8), 'ffff', 'ffff', le(456, 4), le(123, 4)],
    [many.subarray(24, 32), many.subarray(32, 40), many.subarray(84, 86), many.subarray(86, 88),
      many.subarray(88, 92), many.subarray(92, 96)].map(hex));
}

// A copy that cannot be read (its file moved or changed) makes no zip, and
// says which one it was.
{
  const gone = {size: 4, stream: () => new ReadableStream({pull(c) { c.error(new Error('file gone')); }})};
  let got;
  try {
    await sigflipBundle.make([{path: '', name: 'a.nds', blob: new Blob(['abcd'])},
      {path: '', name: 'b.nds', blob: gone}], sumOf, WHEN);
    got = 'made a zip';
  } catch (error) {
    got = [error.message, error.index];
  }
  check('a copy that cannot be read: no zip, its index given', ['file gone', 1], got);
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
