// SPDX-License-Identifier: MIT
// A cart's driver patched in on the page: a synthetic driver (every fix flag)
// and stub images made here, each copy, in-place write and saved driver
// compared byte for byte with what sigflip-patch makes of the same files;
// a driver file that is not one, an area with no room, a disabled one, an
// image inside a zip, one that already carries the driver, "Patch all with
// DRIVER".
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const LINK = 0xbf800000;

// A driver linked at 0xBF800000: 0x400 bytes, glue and GOT inside them, a
// BSS past them, every fix flag; every other word of its body points into
// it, so each flag has words to move.
function makeDriver(t, name = 'Test SD driver', version = 1) {
  const bytes = Buffer.alloc(0x400);
  t.ENABLED.copy(bytes, 0);
  bytes.set([version, 0x0c, 0x0f, 0x0c], 0x0c);
  bytes.write(name, 0x10, 'latin1');
  [0, 0x400, 0x300, 0x340, 0x340, 0x380, 0x400, 0x600].forEach((v, i) => bytes.writeUInt32LE(LINK + v, 0x40 + 4 * i));
  bytes.write('TSTD', 0x60, 'latin1');
  bytes.writeUInt32LE(0x23, 0x64);
  for (let i = 0; i < 6; i++) bytes.writeUInt32LE(LINK + 0x100 + 0x10 * i, 0x68 + 4 * i);
  for (let p = 0x80; p < 0x400; p += 4) bytes.writeUInt32LE(p % 8 === 0 ? LINK + p : 0x01000000 + p, p);
  return bytes;
}

// An image whose default stub at `at` has room for 2^roomLog2 bytes.
function makeStub(t, size, at, roomLog2, form) {
  const bytes = t.filler(size);
  form.copy(bytes, at);
  bytes.fill(0, at + 11, at + 0x80);
  bytes.set([1, roomLog2, 0, roomLog2], at + 0x0c);
  bytes.write('Default (No interface)', at + 0x10, 'latin1');
  const base = 0x02000000 + at;
  [0, 0x100, 0x100, 0x100, 0x100, 0x100, 0x100, 0x100].forEach((v, i) =>
    bytes.writeUInt32LE(base + v, at + 0x40 + 4 * i));
  bytes.write('DLDI', at + 0x60, 'latin1');
  for (let i = 0; i < 6; i++) bytes.writeUInt32LE(base + 0x80, at + 0x68 + 4 * i);
  return bytes;
}

export default async function (b, t) {
  const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
  const cli = process.env.SIGFLIP_PATCH || path.join(root, 'build', 'default', 'sigflip-patch');
  if (!fs.existsSync(cli)) {
    // Under CI a missing program fails the run: a machine short of it must
    // not pass by skipping.
    const why = `no ${path.relative(root, cli)} to compare with: build the default preset first`;
    if (process.env.CI) t.check('patch: the program to compare with', 'there', why);
    else t.skip('patch', why);
    return;
  }
  const dir = path.join(t.work, 'patch');
  fs.mkdirSync(dir);
  const file = (name, bytes) => {
    const at = path.join(dir, name);
    fs.writeFileSync(at, bytes);
    return at;
  };
  const driver = file('test.dldi', makeDriver(t));
  const other = file('other.dldi', makeDriver(t, 'Other SD driver'));
  // A driver with one change: {offset: bytes}.
  const changed = (changes) => {
    const bytes = makeDriver(t);
    for (const [at, value] of Object.entries(changes)) Buffer.from(value).copy(bytes, Number(at));
    return bytes;
  };
  const word = (v) => {
    const bytes = Buffer.alloc(4);
    bytes.writeUInt32LE(v >>> 0);
    return bytes;
  };
  // Files that are not drivers, and what the page says of each.
  const notDrivers = [
    ['junk.dldi', t.filler(300), 'it does not begin with a DLDI header'],
    ['short.dldi', makeDriver(t).subarray(0, 0x60), 'it is shorter than a DLDI header'],
    ['cut.dldi', makeDriver(t).subarray(0, 0x300), 'the file is shorter than the driver’s data'],
    ['version 2.dldi', makeDriver(t, 'Test SD driver', 2), 'its DLDI version is not 1'],
    ['no name.dldi', changed({0x10: Buffer.alloc(48)}), 'its name is empty'],
    ['cafe.dldi', changed({0x10: Buffer.from('Caf\xe9\0', 'latin1')}), 'its name is not printable ASCII'],
    ['io type.dldi', changed({0x60: Buffer.from('AB\0\0', 'latin1')}),
      'its I/O type is not four printable ASCII characters'],
    ['second.dldi', changed({0x200: t.DISABLED}), 'it holds a second DLDI signature, at 0x200 (512)'],
  ].map(([name, bytes, why]) => [file(name, bytes), `${name} is not a DLDI driver: ${why}.`]);
  const stubBytes = makeStub(t, 20000, 0x1000, 13, t.ENABLED);
  const stub = file('patch stub.nds', stubBytes);
  const small = file('patch small.nds', makeStub(t, 20000, 0x1000, 9, t.ENABLED));
  const disabled = file('patch disabled.nds', makeStub(t, 20000, 0x1000, 13, t.DISABLED));
  // What sigflip-patch makes of the stub, and takes out of that again.
  const carried = path.join(dir, 'patch carried.nds');
  execFileSync(cli, ['--output', carried, driver, stub]);
  const patched = fs.readFileSync(carried);
  const extracted = path.join(dir, 'extracted.dldi');
  execFileSync(cli, ['--extract', carried, extracted]);
  const replaced = path.join(dir, 'replaced.nds');
  execFileSync(cli, ['--output', replaced, other, carried]);
  const zip = path.join(dir, 'patch images.zip');
  execFileSync('python3', ['-c', 'import sys, zipfile\n' +
    'with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_STORED) as z: z.write(sys.argv[2], "zipped stub.nds")',
  zip, stub]);

  await b.goto(`${t.origin}/index.html`);
  await b.pick([stub, small, disabled, carried, zip]);
  await b.settled(5);
  const rows = () => b.run(() => [...document.querySelectorAll('#files li')].map((li) => {
    const shown = (sel) => {
      const node = li.querySelector(sel);
      return node && !node.hidden ? node.firstChild.textContent : null;
    };
    return {name: li.querySelector('.name').textContent, put: shown('button.patch'),
      out: shown('button.save-driver'), note: (li.querySelector('.patch-note') || {}).textContent || '',
      message: li.querySelector('.message').textContent};
  }));
  const note = () => b.run(() => document.getElementById('driver-note').textContent);
  t.check('patch: no driver chosen, nothing offered but the carried driver',
    [[null, ''], [null, ''], [null, ''], ['Save this driver (.dldi)', ''], [null, '']],
    (await rows()).map((r) => [r.out, r.note]));

  for (const [junk, words] of notDrivers) {
    await b.pick([junk], '#driver-file');
    await b.waitFor((w) => document.getElementById('driver-note').textContent === w, 30000, words);
    t.check(`patch: ${path.basename(junk)} is not a driver, and nothing is offered`,
      [words, true, [null, null, null, null, null]],
      [await note(), await b.run(() => document.getElementById('put-all').hidden), (await rows()).map((r) => r.put)]);
  }

  await b.pick([driver], '#driver-file');
  await b.waitFor(() => document.getElementById('driver-note').textContent.includes('test.dldi'), 30000);
  t.check('patch: the chosen driver\'s name, I/O type, slot and size',
    'test.dldi — driver: Test SD driver (TSTD), reads and writes, DS slot. ' +
    'It needs 1,536 bytes in a ROM’s DLDI area.',
    await note());
  const put = 'Patch with Test SD driver';
  t.check('patch: each row offers the driver or says why not', [
    ['patch stub.nds', put, ''],
    ['patch small.nds', null,
      'No room for this driver: it needs 1,536 bytes, but the ROM’s DLDI area has room for only 512 bytes.'],
    ['patch disabled.nds', null,
      'This ROM cannot be patched: the DLDI signature at 0x1000 (4,096) is disabled; enable it first.'],
    ['patch carried.nds', put, ''],
    ['zipped stub.nds in patch images.zip', put, ''],
  ], (await rows()).map((r) => [r.name, r.put, r.note]));

  // Another language says the driver and the rows' words in it at once.
  const speak = (tag) => b.run((language) => {
    const picker = document.getElementById('language');
    picker.value = language;
    picker.dispatchEvent(new Event('change', {bubbles: true}));
  }, tag);
  await speak('de');
  t.check('patch: the driver and the rows in another language', [
    'test.dldi – Treiber: Test SD driver (TSTD), Lesen und Schreiben, DS-Slot. Platzbedarf im DLDI-Bereich ' +
      'eines ROMs: 1.536\u00a0Bytes.',
    'Mit Test SD driver patchen',
    'Kein Platz für diesen Treiber: Er braucht 1.536\u00a0Bytes, der DLDI-Bereich des ROMs bietet aber nur ' +
      'Platz für 512\u00a0Bytes.'],
  await b.run(() => [document.getElementById('driver-note').textContent,
    document.querySelector('#files li button.patch').firstChild.textContent,
    document.querySelectorAll('#files li')[1].querySelector('.patch-note').textContent]));
  await speak('en');
  await b.run(() => localStorage.removeItem('sigflip-language'));

  // A link's bytes, read back in the page.
  const linkBytes = async (name, selector) => Buffer.from(await b.run(async (n, sel) => {
    const li = [...document.querySelectorAll('#files li')].find((l) => l.querySelector('.name').textContent === n);
    const bytes = new Uint8Array(await (await fetch(li.querySelector(sel).href)).arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 4096) text += String.fromCharCode(...bytes.subarray(i, i + 4096));
    return btoa(text);
  }, name, selector), 'base64');
  const messageOf = async (name) => (await rows()).find((r) => r.name === name).message;
  const clickAndWait = async (name, selector, word, rowCount = 5) => {
    await b.clickRow(name, selector);
    await b.waitFor((n, w) => [...document.querySelectorAll('#files li')].some((l) =>
      l.querySelector('.name').textContent === n && l.querySelector('.message').textContent.includes(w)),
    60000, name, word);
    await b.settled(rowCount);
  };

  await clickAndWait('patch stub.nds', 'button.patch', 'offered');
  t.check('patch: the row\'s copy says what it carries', 'A copy of patch stub.nds carrying “Test SD driver” was ' +
    'offered to the browser as a download; patch stub.nds itself is not changed. Use the link to save it again.',
  await messageOf('patch stub.nds'));
  t.check('patch: the copy is sigflip-patch\'s image, byte for byte', true,
    (await linkBytes('patch stub.nds', 'a.save')).equals(patched));
  t.check('patch: the picked file is unchanged', true, fs.readFileSync(stub).equals(stubBytes));
  t.check('patch: a row whose copy is offered offers no second one', [null, 'patch stub.nds'],
    await b.run(() => {
      const li = document.querySelector('#files li');
      return [li.querySelector('button.patch').hidden ? null : 'shown',
        li.querySelector('a.save').getAttribute('download')];
    }));

  const zipped = 'zipped stub.nds in patch images.zip';
  await clickAndWait(zipped, 'button.patch', 'offered');
  t.check('patch: an image inside a zip gets a copy', 'A copy of zipped stub.nds, the ROM inside patch images.zip, ' +
    'carrying “Test SD driver” was offered to the browser as a download; the zip is not changed. ' +
    'Use the link to save it again.',
  await messageOf(zipped));
  t.check('patch: the zip\'s copy is sigflip-patch\'s image', true,
    (await linkBytes(zipped, 'a.save')).equals(patched));

  await clickAndWait('patch carried.nds', 'button.patch', 'already');
  t.check('patch: an image that carries the driver is already done', [
    'The ROM already carries “Test SD driver”: nothing was written.', false],
  [await messageOf('patch carried.nds'),
    await b.run(() => document.querySelectorAll('#files li')[3].querySelector('a.save') !== null)]);
  await clickAndWait('patch carried.nds', 'button.save-driver', 'offered');
  t.check('patch: save this driver says which driver, as which file',
    'The driver “Test SD driver” that patch carried.nds carries was offered to the browser as a download ' +
    'named tstd.dldi.',
    await messageOf('patch carried.nds'));
  t.check('patch: the saved driver is sigflip-patch --extract\'s', true,
    (await linkBytes('patch carried.nds', 'a.driver-link')).equals(fs.readFileSync(extracted)));

  // Another driver over the one carried: the row says which it replaces.
  await b.pick([other], '#driver-file');
  await b.waitFor(() => document.getElementById('driver-note').textContent.includes('other.dldi'), 30000);
  await t.pause(600);  // a row's clicks just after its last are taken as one
  await clickAndWait('patch carried.nds', 'button.patch', 'The previous driver was');
  t.check('patch: a driver replaced is named', 'A copy of patch carried.nds carrying “Other SD driver” was ' +
    'offered to the browser as a download; patch carried.nds itself is not changed. Use the link to save it again. ' +
    'The previous driver was “Test SD driver”.', await messageOf('patch carried.nds'));
  t.check('patch: the replacing copy is sigflip-patch\'s image', true,
    (await linkBytes('patch carried.nds', 'a.save')).equals(fs.readFileSync(replaced)));
  await b.pick([driver], '#driver-file');
  await b.waitFor(() => document.getElementById('driver-note').textContent.includes('test.dldi'), 30000);

  // "Patch all with DRIVER": the rows that can take it, none other.
  await b.click('#clear');
  await b.pick([small, stub]);
  await b.settled(2);
  await b.click('#put-all');
  await b.waitFor(() => document.querySelectorAll('#files li')[1].querySelector('.message').textContent
    .includes('ready'), 60000);
  await b.settled(2);
  const folder = await b.run(() => typeof window.showDirectoryPicker === 'function');
  t.check('patch: put in all makes a copy of each row that can take it', [['patch small.nds', ''],
    ['patch stub.nds', 'A copy of patch stub.nds carrying “Test SD driver” is ready: save it with its link' +
      (folder ? ' or with “Save all copies to a folder”' : ' or with “Save all copies as one zip”') +
      '; patch stub.nds itself is not changed.']],
  (await rows()).map((r) => [r.name, r.message]));
  t.check('patch: put in all\'s copy is sigflip-patch\'s image', true,
    (await linkBytes('patch stub.nds', 'a.save')).equals(patched));
  if (folder) {
    // "Save all copies to a folder" names the driver its copy carries.
    const saved = await b.run(async () => {
      const card = await (await navigator.storage.getDirectory()).getDirectoryHandle('patch card', {create: true});
      window.showDirectoryPicker = async () => card;
      document.getElementById('save-all').click();
      const li = document.querySelectorAll('#files li')[1];
      for (let i = 0; i < 600 && !li.querySelector('.message').textContent.includes('saved'); i++) {
        await new Promise((r) => setTimeout(r, 50));
      }
      const bytes = new Uint8Array(await (await (await card.getFileHandle('patch stub.nds')).getFile()).arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 4096) text += String.fromCharCode(...bytes.subarray(i, i + 4096));
      return [li.querySelector('.message').textContent, btoa(text)];
    });
    t.check('patch: save all says what its copy carries, and saves sigflip-patch\'s image',
      ['The copy carrying “Test SD driver” was saved to patch card.', true],
      [saved[0], Buffer.from(saved[1], 'base64').equals(patched)]);
  }
  await b.click('#clear');

  // A glue word that the move to the stub's 0x02001000 makes the magic
  // number before " Chishm": refused as sigflip-patch refuses it.
  const moved = file('moved.dldi', changed({0x0d: [0x20, 0x02], 0x4c: word(LINK + 0x304),
    0x300: Buffer.concat([word(0x7d0d95ed), Buffer.from(' Chishm', 'latin1')])}));
  fs.copyFileSync(stub, path.join(dir, 'moved stub.nds'));
  let cliSays = '';
  try {
    execFileSync(cli, [moved, 'moved stub.nds'], {cwd: dir, stdio: 'pipe'});
  } catch (error) {
    cliSays = error.stdout.toString();
  }
  await b.pick([stub]);
  await b.settled(1);
  await b.pick([moved], '#driver-file');
  await b.waitFor(() => document.getElementById('driver-note').textContent.includes('moved.dldi'), 30000);
  await t.pause(600);
  await clickAndWait('patch stub.nds', 'button.patch', 'second DLDI signature', 1);
  t.check('patch: a second signature made by the move is refused, as sigflip-patch refuses it', [
    'This ROM cannot be patched: with this driver, its DLDI area would hold a second DLDI signature, at 0x1300 (4,864).',
    false, 'moved stub.nds: error: the patched area would hold a second DLDI signature, at 0x1300\n'],
  [await messageOf('patch stub.nds'), await b.run(() => {
    const link = document.querySelector('#files li a.save');
    return link !== null && !link.hidden;
  }), cliSays]);
  await b.pick([driver], '#driver-file');
  await b.waitFor(() => document.getElementById('driver-note').textContent.includes('test.dldi'), 30000);
  await b.click('#clear');

  // In place, through an origin-private handle where the engine has one.
  const can = await b.run(() => Boolean(navigator.storage && navigator.storage.getDirectory) &&
    typeof FileSystemFileHandle !== 'undefined' && 'createWritable' in FileSystemFileHandle.prototype);
  if (!can) {
    t.skip('patch in place', `${t.engine} has no writable origin-private files (File System Access API)`);
    return;
  }
  await b.run(async (base64) => {
    const opfs = await navigator.storage.getDirectory();
    const handle = await opfs.getFileHandle('opfs stub.nds', {create: true});
    const writable = await handle.createWritable();
    await writable.write(Uint8Array.from(atob(base64), (c) => c.charCodeAt(0)));
    await writable.close();
    await window.sigflip.addHandles([handle]);
  }, stubBytes.toString('base64'));
  await b.settled(1);
  await clickAndWait('opfs stub.nds', 'button.patch', 'carries', 1);
  const inPlace = Buffer.from(await b.run(async () => {
    const opfs = await navigator.storage.getDirectory();
    const bytes = new Uint8Array(await (await (await opfs.getFileHandle('opfs stub.nds')).getFile()).arrayBuffer());
    let text = '';
    for (let i = 0; i < bytes.length; i += 4096) text += String.fromCharCode(...bytes.subarray(i, i + 4096));
    return btoa(text);
  }), 'base64');
  t.check('patch in place: the file is sigflip-patch\'s image', true, inPlace.equals(patched));
  t.check('patch in place: the row says what the file now carries, and offers it',
    ['Patched in place at 0x1000 (4,096): the ROM now carries “Test SD driver”.', 'Save this driver (.dldi)'],
    await rows().then((r) => [r[0].message, r[0].out]));
  await b.click('#clear');
}
