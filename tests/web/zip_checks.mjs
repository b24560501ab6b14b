// SPDX-License-Identifier: MIT
// Zips on the page: each image inside becomes a row "PATH in ZIP" with the
// same state, offset, driver and words as the image picked by itself, and
// its toggled copy is exactly the unzipped image with four bytes changed,
// saved under the entry's own name; two entries of one name in two folders
// are told apart; each zip has a line with what it held and left out.
// Every zip here is made by this module: a release zip by Python's
// zipfile (stored and deflated entries, folders, a readme), the rest by the
// small writer below, which can also write what a zipper never would
// (ZIP64 fields on small entries, wrong sizes and CRCs, other methods,
// encryption flags, a split zip's disk numbers, a zip past 4 GiB).
import {execFileSync} from 'node:child_process';
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import zlib from 'node:zlib';

const MIB = 1024 * 1024;
const GIB = 1024 * MIB;
const NOT_A_HEADER = 'signature found, but it does not begin a DLDI header';

// One zip from a list of entries: {name: string or raw bytes, data, method
// (0 stored, 8 deflated, or any other number with `compressed` given),
// utf8: the name flag, flags, crc, size: what the directory declares,
// zip64: ZIP64 fields for this entry}. `zip64` on the whole writes the
// ZIP64 end records; `disk` a split zip's disk number.
function makeZip(entries, {zip64 = false, disk = 0} = {}) {
  const parts = [];
  const central = [];
  let at = 0;
  for (const e of entries) {
    const name = Buffer.isBuffer(e.name) ? e.name : Buffer.from(e.name, 'utf8');
    const data = e.data || Buffer.alloc(0);
    const method = e.method ?? 8;
    const compressed = e.compressed || (method === 8 ? zlib.deflateRawSync(data) : data);
    const crc = e.crc ?? zlib.crc32(data);
    const size = e.size ?? data.length;
    const flags = (e.flags || 0) | (e.utf8 ? 0x800 : 0);
    const wide = Boolean(e.zip64);
    const extra = wide ? Buffer.alloc(28) : Buffer.alloc(0);
    if (wide) {
      extra.writeUInt16LE(1, 0);
      extra.writeUInt16LE(24, 2);
      extra.writeBigUInt64LE(BigInt(size), 4);
      extra.writeBigUInt64LE(BigInt(compressed.length), 12);
      extra.writeBigUInt64LE(BigInt(at), 20);
    }
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(wide ? 45 : 20, 4);
    local.writeUInt16LE(flags, 6);
    local.writeUInt16LE(method, 8);
    local.writeUInt32LE(crc, 14);
    local.writeUInt32LE(wide ? 0xffffffff : compressed.length, 18);
    local.writeUInt32LE(wide ? 0xffffffff : size, 22);
    local.writeUInt16LE(name.length, 26);
    const localExtra = wide ? Buffer.from(extra.subarray(0, 20)) : Buffer.alloc(0);
    if (wide) localExtra.writeUInt16LE(16, 2);
    local.writeUInt16LE(localExtra.length, 28);
    const c = Buffer.alloc(46);
    c.writeUInt32LE(0x02014b50, 0);
    c.writeUInt16LE(0x031e, 4);
    c.writeUInt16LE(wide ? 45 : 20, 6);
    c.writeUInt16LE(flags, 8);
    c.writeUInt16LE(method, 10);
    c.writeUInt32LE(crc, 16);
    c.writeUInt32LE(wide ? 0xffffffff : compressed.length, 20);
    c.writeUInt32LE(wide ? 0xffffffff : size, 24);
    c.writeUInt16LE(name.length, 28);
    c.writeUInt16LE(extra.length, 30);
    c.writeUInt32LE(wide ? 0xffffffff : at, 42);
    central.push(c, name, extra);
    parts.push(local, name, localExtra, compressed);
    at += 30 + name.length + localExtra.length + compressed.length;
  }
  const directory = Buffer.concat(central);
  const tail = [];
  if (zip64) {
    const record = Buffer.alloc(56);
    record.writeUInt32LE(0x06064b50, 0);
    record.writeBigUInt64LE(44n, 4);
    record.writeUInt16LE(45, 12);
    record.writeUInt16LE(45, 14);
    record.writeBigUInt64LE(BigInt(entries.length), 24);
    record.writeBigUInt64LE(BigInt(entries.length), 32);
    record.writeBigUInt64LE(BigInt(directory.length), 40);
    record.writeBigUInt64LE(BigInt(at), 48);
    const locator = Buffer.alloc(20);
    locator.writeUInt32LE(0x07064b50, 0);
    locator.writeBigUInt64LE(BigInt(at + directory.length), 8);
    locator.writeUInt32LE(1, 16);
    tail.push(record, locator);
  }
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(disk, 4);
  end.writeUInt16LE(disk, 6);
  end.writeUInt16LE(zip64 ? 0xffff : entries.length, 8);
  end.writeUInt16LE(zip64 ? 0xffff : entries.length, 10);
  end.writeUInt32LE(zip64 ? 0xffffffff : directory.length, 12);
  end.writeUInt32LE(zip64 ? 0xffffffff : at, 16);
  return Buffer.concat([...parts, directory, ...tail, end]);
}

const toggled = (bytes, offset, form) => {
  const copy = Buffer.from(bytes);
  form.copy(copy, offset, 0, 4);
  return copy;
};

export default async function (b, t) {
  const {filler, header, ENABLED, DISABLED, STUB, R4, M3} = t;
  const dir = path.join(t.work, 'zips');
  fs.mkdirSync(dir, {recursive: true});
  const write = (name, bytes) => {
    const file = path.join(dir, name);
    fs.writeFileSync(file, bytes);
    return file;
  };
  // An image: filler with each [offset, form, header] planted.
  const image = (size, plants) => {
    const bytes = filler(size);
    for (const [at, form, h] of plants) {
      form.copy(bytes, at);
      if (h) header(bytes, at, h);
    }
    return bytes;
  };

  // What the page must show for each image, and the copy it must give.
  const game = image(5000, [[512, ENABLED, STUB]]);
  const r4 = image(9000, [[8192, DISABLED, R4]]);
  const tool = image(3000, []);
  // Its second window of 8 MiB starts inside the header, after a disabled
  // signature lower down that the enabled one replaces.
  const edge = image(17 * MIB, [[100, DISABLED], [8 * MIB - 20, ENABLED, M3]]);
  // Random bytes inflate in chunks of odd sizes, which fall across the
  // page's windows anywhere.
  const noise = crypto.randomBytes(3 * MIB);
  ENABLED.copy(noise, 2.5 * MIB + 3);
  header(noise, 2.5 * MIB + 3, R4);
  const want = {
    'release/game.nds in release.zip': {state: 'enabled', offset: 512, driver: STUB.name, bytes: game,
      form: ENABLED, deflated: true, words: ['no driver patched in (the default stub)', '0x200 (512)']},
    'release/extra/Other.NDS in release.zip': {state: 'disabled', offset: 8192, driver: R4.name, bytes: r4,
      form: DISABLED, deflated: false,
      words: ['driver: R4(DS) - Revolution for DS (R4TF), reads and writes, DS slot']},
    'tool.dsi in release.zip': {state: 'neither', offset: null, driver: null, bytes: tool,
      deflated: true, words: ['no DLDI signature, enabled or disabled: nothing to toggle']},
    'edge.srl in release.zip': {state: 'enabled', offset: 8 * MIB - 20, driver: M3.name, bytes: edge,
      form: ENABLED, deflated: true, words: ['driver: M3 Adapter (SD Card) (M3SD), reads only, GBA slot']},
    'noise.nds in release.zip': {state: 'enabled', offset: 2.5 * MIB + 3, driver: R4.name, bytes: noise,
      form: ENABLED, deflated: true, words: ['0x280003 (2,621,443)']},
  };
  const parts = path.join(t.work, 'release');
  fs.mkdirSync(path.join(parts, 'extra'), {recursive: true});
  fs.writeFileSync(path.join(parts, 'game.nds'), game);
  fs.writeFileSync(path.join(parts, 'extra', 'Other.NDS'), r4);
  fs.writeFileSync(path.join(parts, 'tool.dsi'), tool);
  fs.writeFileSync(path.join(parts, 'edge.srl'), edge);
  fs.writeFileSync(path.join(parts, 'noise.nds'), noise);
  fs.writeFileSync(path.join(parts, 'readme.txt'), 'Put game.nds on the card.\n');
  const release = path.join(dir, 'release.zip');
  execFileSync('python3', ['-c', `
import sys, zipfile
base, out = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(out, 'w') as z:
    z.write(base + '/readme.txt', 'release/readme.txt', zipfile.ZIP_DEFLATED)
    z.write(base + '/game.nds', 'release/game.nds', zipfile.ZIP_DEFLATED)
    z.mkdir('release/extra') if hasattr(z, 'mkdir') else None
    z.write(base + '/extra/Other.NDS', 'release/extra/Other.NDS', zipfile.ZIP_STORED)
    z.write(base + '/tool.dsi', 'tool.dsi', zipfile.ZIP_DEFLATED)
    z.write(base + '/edge.srl', 'edge.srl', zipfile.ZIP_DEFLATED)
    z.write(base + '/noise.nds', 'noise.nds', zipfile.ZIP_DEFLATED)
`, parts, release]);
  const before = write('before.nds', image(4000, [[64, DISABLED, STUB]]));
  const after = write('after.nds', image(4000, []));

  // Each row's bytes as the page would save them: the SHA-256 of what its
  // link gives.
  const digests = (only) => b.run(async (names) => Promise.all([...document.querySelectorAll('#files li')]
    .map(async (li) => {
      const link = li.querySelector('a.save');
      if (!link || (names && !names.includes(li.querySelector('.name').textContent))) return null;
      const bytes = await (await fetch(link.href)).arrayBuffer();
      const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
      return [link.getAttribute('download'), [...hash].map((x) => x.toString(16).padStart(2, '0')).join('')];
    })), only || null);
  const sha = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
  const kept = () => b.run(async () => {
    if (!navigator.storage || !navigator.storage.getDirectory) return null;
    let count = 0;
    const walk = async (folder) => {
      for await (const handle of folder.values()) {
        if (handle.kind === 'directory') await walk(handle);
        else count++;
      }
    };
    try {
      await walk(await (await navigator.storage.getDirectory()).getDirectoryHandle('sigflip-unzipped'));
    } catch (error) {
      return 0;
    }
    return count;
  });

  // A zip's line: its name, how many ROMs it held and how many other files
  // it left out (its folder's own entry is none of them).
  const lines = () => b.run(() => [...document.querySelectorAll('#sources li')].map((li) =>
    [li.querySelector('.name').textContent, li.querySelector('.counts').textContent,
      li.querySelector('button.remove').textContent]));
  const releaseLine = [['release.zip', '5 ROMs; 1 other file left out', 'Remove release.zip']];

  // The release zip: its rows, refreshed when picked again, and every copy.
  const readRelease = async (origin, how) => {
    const check = (label, want, got) => t.check(`${label} (${how})`, want, got);
    await b.goto(`${origin}/index.html`);
    await b.pick([before, release, after]);
    const names = ['before.nds', ...Object.keys(want), 'after.nds'];
    await b.settled(names.length);
    let rows = await b.rows();
    check('zip: a row for each image inside, in the zip\'s order, between the files picked with it',
      names, rows.map((r) => r.name));
    check('zip: its line says what it held and left out', releaseLine, await lines());
    for (const row of rows.slice(1, -1)) {
      const w = want[row.name];
      check(`zip: ${row.name}: state, offset, driver`, [w.state, w.offset, w.driver],
        [row.state, row.offset, row.driver]);
      for (const text of w.words) check(`zip: ${row.name}: says "${text}"`, true, row.text.includes(text));
      check(`zip: ${row.name}: the image's own size shown`, true,
        row.text.includes(w.bytes.length.toLocaleString('en-US') + ' bytes'));
      if (w.form) {
        check(`zip: ${row.name}: the way and the button`,
          ['offers a toggled copy of the ROM inside the zip; the zip is not changed',
            `${w.state === 'enabled' ? 'Disable' : 'Enable'} ${row.name}`], [row.way, row.button]);
      } else {
        check(`zip: ${row.name}: nothing to toggle`, null, row.button);
      }
    }

    // Picked again, the zip refreshes its rows.
    await b.pick([release]);
    await b.settled(names.length);
    check('zip: picked again, its rows are refreshed, not added', names, (await b.rows()).map((r) => r.name));
    check('zip: picked again, its line too', releaseLine, await lines());

    // Each toggled copy is the unzipped image with the four bytes changed.
    for (const target of ['disabled', 'enabled']) {
      await b.click(target === 'disabled' ? '#disable-all' : '#enable-all');
      await b.settled(names.length);
    }
    rows = await b.rows();
    const copies = await digests();
    const toggles = Object.entries(want).filter(([, w]) => w.form);
    for (const [name, w] of toggles) {
      const at = names.indexOf(name);
      check(`zip: ${name}: its copy is the unzipped image, toggled`,
        [name.split(' in ')[0].split('/').pop(), sha(toggled(w.bytes, w.offset, w.state === 'enabled' ? DISABLED : ENABLED))],
        copies[at]);
      check(`zip: ${name}: says the copy is of the image inside the zip`, true,
        rows[at].message.includes(`the ROM inside release.zip`) &&
        rows[at].message.includes(`the zip is not changed and the ROM in it is still ${w.state}`));
    }
    check('zip: the plain image beside it still gets its copy', ['before.nds', sha(toggled(
      fs.readFileSync(before), 64, ENABLED))], copies[0]);
    const unzipped = await kept();
    if (unzipped === null) {
      t.skip(`zip: deflated images for copies are kept in the page's own storage (${how})`,
        'this engine has no origin-private file system: they are Blobs');
    } else {
      check('zip: one file in the page\'s own storage for each deflated copy',
        toggles.filter(([, w]) => w.deflated).length, unzipped);
    }
    await b.click('#clear');
    check('zip: clearing the list removes its line', [], await lines());
    if (unzipped !== null) {
      await new Promise((r) => setTimeout(r, 300));
      check('zip: clearing the list removes the unzipped files', 0, await kept());
    }
  };

  // Two builds of one name in two folders of a zip: told apart by their
  // folders in the rows' words and in every control's name, each toggled
  // to its own bytes and saved under the entry's own name. The line's
  // Remove takes its rows and leaves the file picked with it.
  {
    const r4Build = image(6000, [[1024, DISABLED, R4]]);
    const plainBuild = image(7000, [[2048, ENABLED, STUB]]);
    const twoBuilds = write('TwoBuilds-v2.zip', makeZip([
      {name: 'readme.txt', data: Buffer.from('Two builds: pick the one for your card.\n')},
      {name: 'R4/', data: Buffer.alloc(0), method: 0},
      {name: 'R4/TwoBuilds.nds', data: r4Build, method: 0},
      {name: 'generic/TwoBuilds.nds', data: plainBuild, method: 0},
      {name: 'generic/notes.txt', data: Buffer.from('notes'), method: 0},
    ]));
    const pair = ['R4/TwoBuilds.nds in TwoBuilds-v2.zip', 'generic/TwoBuilds.nds in TwoBuilds-v2.zip'];
    const controls = () => b.run(() => [...document.querySelectorAll('#files li')].map((li) =>
      [...li.querySelectorAll('button:not([hidden]), a.save')].map((c) => c.textContent)));
    await b.goto(`${t.origin}/index.html`);
    await b.pick([twoBuilds, after]);
    await b.settled(3);
    const rows = await b.rows();
    t.check('two builds of one name: each row named with its folder in the zip', [...pair, 'after.nds'],
      rows.map((r) => r.name));
    t.check('two builds: each control named with its row', [[`Enable ${pair[0]}`, `Remove ${pair[0]}`],
      [`Disable ${pair[1]}`, `Remove ${pair[1]}`], ['Remove after.nds']], await controls());
    t.check('two builds: the line counts two ROMs and two other files', [['TwoBuilds-v2.zip',
      '2 ROMs; 2 other files left out', 'Remove TwoBuilds-v2.zip']], await lines());
    for (const name of pair) {
      await b.clickRow(name, 'button.toggle');
      await b.settled(3);
    }
    t.check('two builds: each toggled to its own bytes, saved under the entry\'s own name',
      [['TwoBuilds.nds', sha(toggled(r4Build, 1024, ENABLED))], ['TwoBuilds.nds', sha(toggled(plainBuild, 2048, DISABLED))],
        null], await digests());
    t.check('two builds: each copy\'s link and discard named with its row', [[`Save the enabled copy ${pair[0]}`,
      `Discard the copy ${pair[0]}`, `Remove ${pair[0]}`], [`Save the disabled copy ${pair[1]}`,
      `Discard the copy ${pair[1]}`, `Remove ${pair[1]}`], ['Remove after.nds']], await controls());
    await b.click('#sources li button.remove');
    await b.settled(1);
    t.check('two builds: the line\'s Remove takes the line and its rows, and leaves the rest',
      [['after.nds'], []], [(await b.rows()).map((r) => r.name), await lines()]);
    await b.click('#clear');
  }

  // What the page cannot open, each on its own row, the rest still read.
  const good = image(2000, [[300, ENABLED, STUB]]);
  const bomb = Buffer.alloc(64 * MIB);
  const cases = [];
  const add = (file, rowWant) => cases.push({file, ...rowWant});
  const cp437 = Buffer.concat([Buffer.from('Pok'), Buffer.from([0x82]), Buffer.from('mon '),
    Buffer.from([0x94, 0x81]), Buffer.from('.nds')]);
  add(write('names.zip', makeZip([
    {name: '日本語 ゲーム.nds', utf8: true, data: good},
    {name: cp437, data: good},
    {name: 'Ünflagged.nds', data: good},
    {name: 'evil\u202egpj\u0007.nds', utf8: true, data: good, method: 0},
  ])), {rows: [['日本語 ゲーム.nds in names.zip', 'enabled', 300], ['Pokémon öü.nds in names.zip', 'enabled', 300],
    ['Ünflagged.nds in names.zip', 'enabled', 300], ['evil?gpj?.nds in names.zip', 'enabled', 300]]});
  add(write('wide.zip', makeZip([{name: 'dir/wide.nds', data: r4, method: 0, zip64: true},
    {name: 'deep.nds', data: game, zip64: true}], {zip64: true})),
  {rows: [['dir/wide.nds in wide.zip', 'disabled', 8192], ['deep.nds in wide.zip', 'enabled', 512]]});
  add(write('readme only.zip', makeZip([{name: 'readme.txt', data: Buffer.from('hello')},
    {name: 'game.nds/', data: Buffer.alloc(0), method: 0}])),
  {rows: [['readme only.zip', 'neither', 'a zip with no .nds, .dsi or .srl ROM in it: nothing to toggle']]});
  add(write('locked.zip', makeZip([{name: 'secret.nds', data: good, flags: 1},
    {name: 'aes.nds', data: good, method: 99, compressed: Buffer.from('not readable')},
    {name: 'open.nds', data: good}])),
  {rows: [['secret.nds in locked.zip', 'error', 'the ROM in the zip is encrypted: the page cannot ' +
    'read it; extract it with its password first'],
  ['aes.nds in locked.zip', 'error', 'the ROM in the zip is encrypted'],
  ['open.nds in locked.zip', 'enabled', 300]]});
  // A method with no well-known name is told by its number.
  add(write('lzma.zip', makeZip([{name: 'game.nds', data: good, method: 14, compressed: Buffer.from('lzma')},
    {name: 'odd.nds', data: good, method: 7, compressed: Buffer.from('seven')}])),
  {rows: [['game.nds in lzma.zip', 'error', 'the ROM in the zip is compressed with LZMA, a method the page ' +
      'cannot read (it reads only stored and deflated files); extract it first'],
  ['odd.nds in lzma.zip', 'error', 'the ROM in the zip is compressed with method number 7, a method the ' +
      'page cannot read (it reads only stored and deflated files); extract it first']]});
  // Past 1 MiB the CRC-32 is summed in a Worker of its own, where the page
  // is served.
  const large = image(3 * MIB, [[MIB, ENABLED, STUB]]);
  add(write('bad crc.zip', makeZip([{name: 'game.nds', data: good, crc: zlib.crc32(good) ^ 1},
    {name: 'stored.nds', data: good, method: 0, crc: 1234},
    {name: 'large.nds', data: large, crc: zlib.crc32(large) ^ 0x80000000}])),
  {rows: [['game.nds in bad crc.zip', 'error', 'the ROM in the zip does not match its CRC-32, so the zip is ' +
    'corrupt; download it again'], ['stored.nds in bad crc.zip', 'error', 'does not match its CRC-32'],
  ['large.nds in bad crc.zip', 'error', 'does not match its CRC-32']]});
  // Each fault once small and once past 1 MiB, which another thread
  // inflates where the page is served.
  add(write('long.zip', makeZip([{name: 'game.nds', data: good, size: good.length + 1},
    {name: 'large.nds', data: large, size: large.length + 1}])),
  {rows: [['game.nds in long.zip', 'error', 'the ROM in the zip is shorter than the size the zip ' +
    'declares (2,001 bytes), so the zip is corrupt; download it again'],
  ['large.nds in long.zip', 'error', 'shorter than the size the zip declares (3,145,729 bytes)']]});
  add(write('bomb.zip', makeZip([{name: 'bomb.nds', data: bomb, size: 65536, crc: zlib.crc32(bomb.subarray(0, 65536))},
    {name: 'large.nds', data: bomb, size: 2 * MIB, crc: zlib.crc32(bomb.subarray(0, 2 * MIB))}])),
  {rows: [['bomb.nds in bomb.zip', 'error', 'the ROM in the zip inflates past the size the zip ' +
    'declares (65,536 bytes); reading stopped there (a corrupt zip or a zip bomb)'],
  ['large.nds in bomb.zip', 'error', 'inflates past the size the zip declares (2,097,152 bytes)']]});
  const deflatedLarge = zlib.deflateRawSync(large);
  add(write('garbled.zip', makeZip([{name: 'game.nds', data: good,
    compressed: Buffer.from([0xff, 0xff, 0xff, 0xff, 0xff, 0xff])},
  {name: 'large.nds', data: large, compressed: deflatedLarge.subarray(0, deflatedLarge.length >> 1)}])),
  {rows: [['game.nds in garbled.zip', 'error', 'the ROM’s compressed data in the zip is corrupt; ' +
    'download it again'], ['large.nds in garbled.zip', 'error', 'compressed data in the zip is corrupt']]});
  const whole = makeZip([{name: 'game.nds', data: good, method: 0}, {name: 'more.nds', data: r4}]);
  add(write('cut off.zip', whole.subarray(0, whole.length - 40)),
    {rows: [['cut off.zip', 'error', 'the zip is truncated: it ends before the data its central directory points to; ' +
      'download it again']]});
  const broken = Buffer.from(whole);
  broken.writeUInt32LE(0x02014b51, broken.indexOf(Buffer.from([0x50, 0x4b, 0x01, 0x02])));
  add(write('broken.zip', broken), {rows: [['broken.zip', 'error', 'the zip is corrupt: its central directory ' +
    'is inconsistent; download it again']]});
  add(write('part.zip', makeZip([{name: 'game.nds', data: good}], {disk: 1})),
    {rows: [['part.zip', 'error', 'part of a split zip: the page cannot join the parts; extract the ROM first']]});
  add(write('release.7z', Buffer.concat([Buffer.from([0x37, 0x7a, 0xbc, 0xaf, 0x27, 0x1c, 0, 4]), good])),
    {rows: [['release.7z', 'error', 'a 7z archive: the page opens zips only; extract the ROM from it first']]});
  add(write('release.rar', Buffer.concat([Buffer.from('Rar!\x1a\x07\x01\x00', 'latin1'), good])),
    {rows: [['release.rar', 'error', 'a RAR archive: the page opens zips only; extract the ROM from it first']]});
  add(write('old.rar', Buffer.concat([Buffer.from('Rar!\x1a\x07\x00', 'latin1'), good])),
    {rows: [['old.rar', 'error', 'a RAR archive']]});

  // The zips above, the broken among them each said on its own row.
  const readBroken = async (origin, how) => {
    const check = (label, want, got) => t.check(`${label} (${how})`, want, got);
    await b.goto(`${origin}/index.html`);
    await b.pick(cases.map((c) => c.file));
    const expected = cases.flatMap((c) => c.rows);
    await b.settled(expected.length);
    let rows = await b.rows();
    check('bad zips: one row for each image or each file, in order', expected.map((r) => r[0]),
      rows.map((r) => r.name));
    check('bad zips: a line for each zip that held ROMs, whatever is wrong with them',
      [['names.zip', '4 ROMs'], ['wide.zip', '2 ROMs'], ['locked.zip', '3 ROMs'], ['lzma.zip', '2 ROMs'],
        ['bad crc.zip', '3 ROMs'], ['long.zip', '2 ROMs'], ['bomb.zip', '2 ROMs'], ['garbled.zip', '2 ROMs']],
      (await lines()).map(([name, counts]) => [name, counts]));
    for (const [name, state, detail] of expected) {
      const row = rows.find((r) => r.name === name);
      if (!row) continue;
      if (typeof detail === 'number') {
        check(`${name}: state and offset`, [state, detail], [row.state, row.offset]);
      } else if (typeof detail === 'string') {
        check(`${name}: state and words`, [state, true], [row.state, row.text.includes(detail)]);
      } else {
        check(`${name}: state`, state, row.state);
      }
      if (row.state === 'error' || row.state === 'neither') {
        check(`${name}: no copy link and no toggle`, [null, null], [row.save, row.button]);
      }
    }
    // The readable images among them still toggle, and their copies are
    // exact.
    await b.click('#disable-all');
    await b.settled(expected.length);
    const all = await digests();
    rows = await b.rows();
    const goodCopy = ['game.nds', sha(toggled(good, 300, DISABLED))];
    for (const name of ['open.nds in locked.zip', '日本語 ゲーム.nds in names.zip']) {
      const at = rows.findIndex((r) => r.name === name);
      check(`${name}: its copy`, [name.split(' in ')[0], goodCopy[1]], all[at]);
    }
    const wide = rows.findIndex((r) => r.name === 'deep.nds in wide.zip');
    check('ZIP64: its deflated image\'s copy', ['deep.nds', sha(toggled(game, 512, DISABLED))], all[wide]);
    await b.click('#clear');
  };

  // Both ways a deflated image is inflated: the browser's own
  // DecompressionStream, and fflate where it has none (WPE, as Safari
  // before 16.4). In the engines that have one, the fallback runs in a copy
  // of the site whose zip.js first takes it away, so that neither the page
  // nor its Worker has it, as in old Safari.
  const copyOfSite = (label, change) => {
    const copy = path.join(t.work, `site ${label}`);
    fs.cpSync(t.site, copy, {recursive: true});
    change(copy);
    return copy;
  };
  const hideInflater = (copy) => {
    const zipJs = path.join(copy, 'zip.js');
    fs.writeFileSync(zipJs, 'delete self.DecompressionStream;\n' + fs.readFileSync(zipJs, 'utf8'));
  };
  // Which way the page took: fflate is loaded only when it is needed.
  const wayTaken = () => b.run(() => (typeof DecompressionStream === 'function' ? 'native' : '') +
    (typeof fflate === 'object' ? 'fflate' : ''));
  await b.goto(`${t.origin}/index.html`);
  const native = await b.run(() => typeof DecompressionStream === 'function');
  t.check('the browser\'s own inflater exactly where the engine is known to have one', t.engine !== 'wpe', native);
  const runs = [[t.origin, native ? 'native' : 'fflate']];
  const hidden = native ? copyOfSite('without DecompressionStream', hideInflater) : null;
  if (native) runs.push([await t.serve(hidden), 'fflate']);
  for (const [origin, how] of runs) {
    await readRelease(origin, how);
    t.check(`the way the release zip was inflated (${how})`, how, await wayTaken());
    await readBroken(origin, how);
  }

  // The fallback opened as a file (fflate comes in by a script element, as
  // the page reads on itself) and offline (both from the offline cache).
  const releaseRows = Object.entries(want).map(([name, w]) => [name, w.state, w.offset]);

  // Served, a deflated image past 1 MiB is inflated by a Worker of its own
  // and its bytes sent over: one byte wrong there is caught by the CRC-32,
  // on that image's row alone.
  if (native) {
    // A copy of the site whose zip-inflate.js has each [text, change]
    // pair's text replaced by change(text).
    const inflateChanged = (label, changes) => copyOfSite(label, (copy) => {
      const file = path.join(copy, 'zip-inflate.js');
      let source = fs.readFileSync(file, 'utf8');
      for (const [text, change] of changes) {
        if (!source.includes(text)) throw new Error(`zip-inflate.js no longer has ${JSON.stringify(text)}`);
        source = source.replace(text, change(text));
      }
      fs.writeFileSync(file, source);
    });
    const flipped = inflateChanged('with a byte wrong from the inflating worker', [[
      'self.postMessage({batch, done}, [...new Set(batch.map((chunk) => chunk.buffer))]);',
      (sent) => 'if (batch.length > 0) batch[0][batch[0].length >> 1] ^= 1;\n' + sent]]);
    await b.goto(`${await t.serve(flipped)}/index.html`);
    await b.pick([release]);
    await b.settled(releaseRows.length);
    const past1MiB = (name) => name.startsWith('edge.srl') || name.startsWith('noise.nds');
    t.check('a byte wrong from the inflating worker: each image past 1 MiB says so, the rest read as before',
      releaseRows.map(([name, state, offset]) => (past1MiB(name) ? [name, 'error', true] : [name, state, offset])),
      (await b.rows()).map((r) => (past1MiB(r.name) ? [r.name, r.state, r.text.includes('does not match its CRC-32')]
        : [r.name, r.state, r.offset])));
    await b.click('#clear');

    // The zip's bytes are read into the same buffers again and again: none
    // may be read into while the inflater has yet to take its bytes. In
    // this copy the inflater takes each piece a task after it is given.
    const slow = inflateChanged('with an inflater that takes its bytes late', [[
      'last = writer.write(value.subarray(at, at + PIECE));',
      () => `const piece = value.subarray(at, at + PIECE);
        last = new Promise((resolve) => setTimeout(resolve, 0)).then(() => writer.write(piece));`]]);
    await b.goto(`${await t.serve(slow)}/index.html`);
    await b.pick([release]);
    await b.settled(releaseRows.length);
    t.check('an inflater that takes its bytes late: every image read as before', releaseRows,
      (await b.rows()).map((r) => [r.name, r.state, r.offset]));
    await b.click('#clear');

    // Once a zip's image past 1 MiB has been read, an inflating Worker waits
    // for the next; one that fails while it waits is not given an entry
    // (which would then never be read). In this copy the Workers waiting
    // when the page says so fail, and only those: each listens from its
    // start until it is given an entry.
    const failing = inflateChanged('with a waiting inflating worker that fails', [
      ['if (message.hello) {\n        self.postMessage({hello: true});', (hello) => hello + `
        self.told = new BroadcastChannel('sigflip-test');
        self.told.onmessage = (event) => {
          if (event.data === 'fail') throw new Error('failed while it waited');
          if (event.data === 'ask') self.told.postMessage('waiting');
        };`],
      ['} else {\n        run(message);', (run) => run + '\nself.told.close();']]);
    await b.goto(`${await t.serve(failing)}/index.html`);
    await b.pick([release]);
    await b.settled(releaseRows.length);
    await b.click('#clear');
    t.check('a waiting inflating worker, told to fail, fails', true, await b.run(() => new Promise((resolve) => {
      const told = new BroadcastChannel('sigflip-test');
      const asking = setInterval(() => told.postMessage('ask'), 50);
      setTimeout(() => {
        clearInterval(asking);
        resolve(false);
      }, 20000);
      told.onmessage = (event) => {
        if (event.data !== 'waiting') return;
        clearInterval(asking);
        told.postMessage('fail');
        setTimeout(() => resolve(true), 300);
      };
    })));
    await b.pick([release]);
    // A row left reading shows within a minute, not the usual quarter hour.
    await b.settled(releaseRows.length, 60000);
    t.check('an inflating worker that failed while it waited: the release zip reads as before',
      releaseRows, (await b.rows()).map((r) => [r.name, r.state, r.offset]));
    await b.click('#clear');
  } else {
    t.skip('a byte wrong from the inflating worker', `${t.engine} has no DecompressionStream, so no inflating worker`);
  }
  const readOnce = async (label) => {
    await b.pick([release]);
    await b.settled(releaseRows.length);
    t.check(`${label}: the release zip's rows, through fflate`, [releaseRows, 'fflate'],
      [(await b.rows()).map((r) => [r.name, r.state, r.offset]), await wayTaken()]);
    await b.click('#disable-all');
    await b.settled(releaseRows.length);
    const [copy] = await digests(['release/game.nds in release.zip']);
    t.check(`${label}: a deflated image's copy, through fflate`,
      ['game.nds', sha(toggled(game, 512, DISABLED))], copy);
    await b.click('#clear');
  };
  await b.goto(pathToFileURL(path.join(native ? hidden : t.site, 'index.html')).href);
  await readOnce('opened as a file');
  await b.goto(`${t.origin}/index.html`);
  if (!(await b.run(() => 'serviceWorker' in navigator))) {
    t.skip('offline, through fflate', `${t.engine} has no service workers`);
  } else {
    await b.run(() => navigator.serviceWorker.ready.then(() => true));
    await b.reload();
    await b.run(() => navigator.serviceWorker.ready.then(() => true));
    await t.offline(async () => {
      await b.reload();
      // The page asks for an inflater at each zip, and its Worker inflates
      // the way the page chose.
      await b.run(() => {
        delete self.DecompressionStream;
        return true;
      });
      await readOnce('offline');
    });
  }

  // Where fflate cannot be had either (its file missing, or blocked), a
  // deflated image's row says what to do, and a stored one still reads.
  const noLibrary = copyOfSite('without fflate', (copy) => {
    hideInflater(copy);
    // Empty, not gone: a missing file would log the failed request.
    fs.writeFileSync(path.join(copy, 'fflate.js'), '');
  });
  const mixed = write('mixed.zip', makeZip([{name: 'packed.nds', data: good}, {name: 'plain.nds', data: good, method: 0}]));
  for (const [label, url] of [['served', `${await t.serve(noLibrary)}/index.html`],
    ['as a file', pathToFileURL(path.join(noLibrary, 'index.html')).href]]) {
    await b.goto(url);
    await b.pick([mixed]);
    await b.settled(2);
    const [packed, plain] = await b.rows();
    t.check(`no inflater at all, ${label}: the deflated image says what to do, the stored one reads`,
      [['error', true, null], ['enabled', 300]],
      [[packed.state, packed.text.includes('the ROM in the zip is compressed, and the page’s unzipper did not ' +
        'load (one of the page’s files may be missing or blocked); extract the ROM first, or reload the page'),
      packed.button], [plain.state, plain.offset]]);
    await b.click('#clear');
  }

  let rows;
  // A zip picked with a handle, as "Open for writing" and a drop give it:
  // its images get copies, and the zip itself is never written.
  await b.goto(`${t.origin}/index.html`);
  const opfs = await b.run(() => Boolean(navigator.storage && navigator.storage.getDirectory &&
    typeof FileSystemFileHandle !== 'undefined' && 'createWritable' in FileSystemFileHandle.prototype));
  if (!opfs) {
    t.skip('zip: a zip opened for writing is not written', 'no writable origin-private files here');
  } else {
    const zip = makeZip([{name: 'game.nds', data: good, method: 0}]);
    const result = await b.run(async (bytes) => {
      const root = await navigator.storage.getDirectory();
      const handle = await root.getFileHandle('handled.zip', {create: true});
      const writable = await handle.createWritable();
      await writable.write(new Uint8Array(bytes));
      await writable.close();
      await window.sigflip.addHandles([handle]);
      return true;
    }, [...zip]);
    await b.settled(1);
    await b.click('#disable-all');
    await b.settled(1);
    const [row] = await b.rows();
    const after = await b.run(async () => {
      const root = await navigator.storage.getDirectory();
      const file = await (await root.getFileHandle('handled.zip')).getFile();
      const bytes = [...new Uint8Array(await file.arrayBuffer())];
      await root.removeEntry('handled.zip');
      return bytes;
    });
    t.check('zip opened for writing: its image offers a copy; the zip is unchanged',
      [result, 'game.nds in handled.zip', 'offers a toggled copy of the ROM inside the zip; the zip is not changed',
        'game.nds', true], [true, row.name, row.way, row.save, Buffer.from(after).equals(zip)]);
    await b.click('#clear');
  }

  // Past 4 GiB: a zip whose image lies beyond 4 GiB (offsets in ZIP64
  // fields) and an image of more than 4 GiB (sizes in them), both sparse.
  if (process.env.SIGFLIP_SKIP_BIG_ZIP) {
    t.skip('ZIP64 past 4 GiB', 'SIGFLIP_SKIP_BIG_ZIP is set');
    return;
  }
  const bigFile = path.join(dir, 'big.zip');
  const bigOffset = 4 * GIB + 4096 + 12345;
  const bigSize = bigOffset + 8192;
  let bigCopyCrc = 0;
  {
    // Entry 1: huge.nds, stored, sparse zeros but for an enabled stub past
    // 4 GiB. Entry 2: after.nds, deflated, behind it.
    const name = Buffer.from('huge.nds');
    const sig = Buffer.alloc(0x80);
    ENABLED.copy(sig);
    header(sig, 0, STUB);
    const crcWith = (form) => {
      let sum = 0;
      const zeros = Buffer.alloc(64 * MIB);
      for (let at = 0; at < bigOffset;) {
        const n = Math.min(zeros.length, bigOffset - at);
        sum = zlib.crc32(zeros.subarray(0, n), sum);
        at += n;
      }
      sum = zlib.crc32(toggled(sig, 0, form), sum);
      return zlib.crc32(Buffer.alloc(bigSize - bigOffset - sig.length), sum);
    };
    const crc = crcWith(ENABLED);
    bigCopyCrc = crcWith(DISABLED);
    const small = makeZip([{name: 'after.nds', data: good, zip64: true}]);
    const fd = fs.openSync(bigFile, 'w');
    const local = Buffer.alloc(30 + name.length + 20);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(45, 4);
    local.writeUInt32LE(crc, 14);
    local.writeUInt32LE(0xffffffff, 18);
    local.writeUInt32LE(0xffffffff, 22);
    local.writeUInt16LE(name.length, 26);
    local.writeUInt16LE(20, 28);
    name.copy(local, 30);
    local.writeUInt16LE(1, 30 + name.length);
    local.writeUInt16LE(16, 32 + name.length);
    local.writeBigUInt64LE(BigInt(bigSize), 34 + name.length);
    local.writeBigUInt64LE(BigInt(bigSize), 42 + name.length);
    fs.writeSync(fd, local, 0, local.length, 0);
    const dataAt = local.length;
    fs.writeSync(fd, sig, 0, sig.length, dataAt + bigOffset);
    fs.ftruncateSync(fd, dataAt + bigSize);
    // The second entry, its directory and end records moved behind the
    // first: every offset in them grows by where they now start.
    const shift = dataAt + bigSize;
    const smallLocal = small.subarray(0, small.indexOf(Buffer.from([0x50, 0x4b, 0x01, 0x02])));
    fs.writeSync(fd, smallLocal, 0, smallLocal.length, shift);
    const cd = Buffer.alloc(46 + name.length + 28);
    cd.writeUInt32LE(0x02014b50, 0);
    cd.writeUInt16LE(0x031e, 4);
    cd.writeUInt16LE(45, 6);
    cd.writeUInt32LE(crc, 16);
    cd.writeUInt32LE(0xffffffff, 20);
    cd.writeUInt32LE(0xffffffff, 24);
    cd.writeUInt16LE(name.length, 28);
    cd.writeUInt16LE(28, 30);
    cd.writeUInt32LE(0xffffffff, 42);
    name.copy(cd, 46);
    cd.writeUInt16LE(1, 46 + name.length);
    cd.writeUInt16LE(24, 48 + name.length);
    cd.writeBigUInt64LE(BigInt(bigSize), 50 + name.length);
    cd.writeBigUInt64LE(BigInt(bigSize), 58 + name.length);
    cd.writeBigUInt64LE(0n, 66 + name.length);
    const smallCd = Buffer.from(small.subarray(smallLocal.length, small.length - 22));
    smallCd.writeBigUInt64LE(BigInt(shift), smallCd.length - 8);
    const directory = Buffer.concat([cd, smallCd]);
    const cdAt = shift + smallLocal.length;
    const record = Buffer.alloc(56);
    record.writeUInt32LE(0x06064b50, 0);
    record.writeBigUInt64LE(44n, 4);
    record.writeUInt16LE(45, 12);
    record.writeUInt16LE(45, 14);
    record.writeBigUInt64LE(2n, 24);
    record.writeBigUInt64LE(2n, 32);
    record.writeBigUInt64LE(BigInt(directory.length), 40);
    record.writeBigUInt64LE(BigInt(cdAt), 48);
    const locator = Buffer.alloc(20);
    locator.writeUInt32LE(0x07064b50, 0);
    locator.writeBigUInt64LE(BigInt(cdAt + directory.length), 8);
    locator.writeUInt32LE(1, 16);
    const end = Buffer.alloc(22);
    end.writeUInt32LE(0x06054b50, 0);
    end.fill(0xff, 8, 20);
    const rest = Buffer.concat([directory, record, locator, end]);
    fs.writeSync(fd, rest, 0, rest.length, cdAt);
    fs.closeSync(fd);
  }
  await b.goto(`${t.origin}/index.html`);
  await b.pick([bigFile]);
  await b.settled(2);
  rows = await b.rows();
  t.check('ZIP64 past 4 GiB: both images, their states and offsets',
    [['huge.nds in big.zip', 'enabled', bigOffset, STUB.name],
      ['after.nds in big.zip', 'enabled', 300, STUB.name]],
    rows.map((r) => [r.name, r.state, r.offset, r.driver]));
  t.check('ZIP64 past 4 GiB: the image\'s size', true,
    rows[0].text.includes(bigSize.toLocaleString('en-US') + ' bytes'));
  await b.click('#disable-all');
  await b.settled(2);
  // The big copy, checked where it differs and at its ends, and its size;
  // the small one byte for byte.
  const big = await b.run(async (offset) => {
    const link = document.querySelector('#files li a.save');
    if (!link) return {};
    const part = async (start, end) => {
      const response = await fetch(link.href, {headers: {Range: `bytes=${start}-${end - 1}`}});
      return {bytes: [...new Uint8Array(await response.arrayBuffer())],
        size: Number((response.headers.get('Content-Range') || '/').split('/')[1])};
    };
    const head = await part(0, 16);
    // The whole copy's CRC-32, read as a stream: too large to hash at once.
    const reader = (await fetch(link.href)).body.getReader();
    let crc = 0;
    for (;;) {
      const {value, done} = await reader.read();
      if (done) break;
      crc = sigflipZip.crc32(crc, value);
    }
    return {name: link.getAttribute('download'), size: head.size, at: (await part(offset - 2, offset + 13)).bytes,
      head: head.bytes, crc};
  }, bigOffset);
  const wantAt = Buffer.concat([Buffer.alloc(2), DISABLED.subarray(0, 4), ENABLED.subarray(4), Buffer.from([0, 1])]);
  t.check('ZIP64 past 4 GiB: the copy of the image past 4 GiB, toggled there',
    {name: 'huge.nds', size: bigSize, at: [...wantAt], head: [...Buffer.alloc(16)], crc: bigCopyCrc},
    {name: big.name, size: big.size, at: big.at, head: big.head, crc: big.crc});
  t.check('ZIP64 past 4 GiB: the image behind it, its copy', ['after.nds', sha(toggled(good, 300, DISABLED))],
    (await digests(['after.nds in big.zip']))[1]);
  await b.click('#clear');
  fs.rmSync(bigFile, {force: true});
}
