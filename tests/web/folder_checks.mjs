// SPDX-License-Identifier: MIT
// A dropped folder: its ROMs in every depth (any case of .nds, .dsi, .srl)
// and its zips become rows named by their paths, its other files and an
// empty subfolder none, and its line says what it found. Through the entry
// API (webkitGetAsEntry's shape: a directory reader read until it gives no
// more, a batch at a time) in every engine, its ROMs get copies, byte for
// byte; through a directory handle of the origin-private file system, as a
// drop gives it in Chromium, they are changed in place after one permission
// asked for the folder, and read back as sigflip leaves them.
import crypto from 'node:crypto';
import zlib from 'node:zlib';

// A zip of stored entries, which every engine reads.
function storedZip(entries) {
  const parts = [];
  const central = [];
  let at = 0;
  for (const [name, data] of entries) {
    const n = Buffer.from(name);
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt32LE(zlib.crc32(data), 14);
    local.writeUInt32LE(data.length, 18);
    local.writeUInt32LE(data.length, 22);
    local.writeUInt16LE(n.length, 26);
    const c = Buffer.alloc(46);
    c.writeUInt32LE(0x02014b50, 0);
    c.writeUInt16LE(20, 4);
    c.writeUInt16LE(20, 6);
    c.writeUInt32LE(zlib.crc32(data), 16);
    c.writeUInt32LE(data.length, 20);
    c.writeUInt32LE(data.length, 24);
    c.writeUInt16LE(n.length, 28);
    c.writeUInt32LE(at, 42);
    parts.push(local, n, data);
    central.push(c, n);
    at += 30 + n.length + data.length;
  }
  const directory = Buffer.concat(central);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(directory.length, 12);
  end.writeUInt32LE(at, 16);
  return Buffer.concat([...parts, directory, end]);
}

// The folder's lines: [name, counts, the Remove's name].
const lines = (b) => b.run(() => [...document.querySelectorAll('#sources li')].map((li) =>
  [li.querySelector('.name').textContent, li.querySelector('.counts').textContent,
    li.querySelector('button.remove').textContent]));

// Makes the tree in the page: as directory entries whose readers give two
// entries a call, with `failing` a folder whose reader fails; or, with
// `opfs`, as origin-private folders, handed over as a drop hands them.
function plant(b, tree, how) {
  return b.run(async (node, way) => {
    const bytesOf = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    if (way.opfs) {
      const root = await navigator.storage.getDirectory();
      await root.removeEntry(way.opfs, {recursive: true}).catch(() => {});
      const make = async (folder, item) => {
        for (const [name, child] of Object.entries(item)) {
          if (typeof child === 'string') {
            const writable = await (await folder.getFileHandle(name, {create: true})).createWritable();
            await writable.write(bytesOf(child));
            await writable.close();
          } else {
            await make(await folder.getDirectoryHandle(name, {create: true}), child);
          }
        }
      };
      const top = await root.getDirectoryHandle(way.opfs, {create: true});
      const card = await top.getDirectoryHandle('card', {create: true});
      await make(card, node);
      // Every permission asked for: the folder's, and any file's.
      window.asked = {folder: 0, files: 0};
      const own = card.requestPermission;
      card.requestPermission = (...args) => {
        window.asked.folder++;
        return own ? own.apply(card, args) : Promise.resolve('granted');
      };
      const file = FileSystemFileHandle.prototype.requestPermission;
      FileSystemFileHandle.prototype.requestPermission = function (...args) {
        window.asked.files++;
        return file ? file.apply(this, args) : Promise.resolve('granted');
      };
      await window.sigflip.addHandles([card]);
      return true;
    }
    const entry = (name, item, path) => {
      if (typeof item === 'string') {
        return {isFile: true, isDirectory: false, name, fullPath: path,
          file: (done) => setTimeout(() => done(new File([bytesOf(item)], name, {lastModified: 1e12})), 0)};
      }
      const children = Object.entries(item).map(([n, c]) => entry(n, c, `${path}/${n}`));
      return {isFile: false, isDirectory: true, name, fullPath: path,
        createReader: () => {
          let at = 0;
          return {readEntries: (done, failed) => setTimeout(() => {
            if (path === way.failing) return failed(new DOMException('gone', 'NotFoundError'));
            done(children.slice(at, at + 2));
            at += 2;
          }, 0)};
        }};
    };
    await window.sigflip.addFolder(entry('card', node, '/card'));
    return true;
  }, tree, how);
}

export default async function (b, t) {
  const {filler, header, ENABLED, DISABLED, STUB, R4, M3} = t;
  const image = (size, at, form, h) => {
    const bytes = filler(size);
    if (form) form.copy(bytes, at);
    if (h) header(bytes, at, h);
    return bytes;
  };
  // Each ROM: its path in the folder, bytes, and where its signature is.
  const roms = {
    'card/top.nds': {bytes: image(4000, 512, ENABLED, STUB), at: 512, state: 'enabled'},
    'card/games/Game.nds': {bytes: image(9000, 8192, DISABLED, R4), at: 8192, state: 'disabled'},
    'card/games/deep/Deep.DSI': {bytes: image(5000, 1024, ENABLED, M3), at: 1024, state: 'enabled'},
    'card/games/deep/tool.SRL': {bytes: image(3000), state: 'neither'},
    'card/other/Game.nds': {bytes: image(6000, 2048, ENABLED, STUB), at: 2048, state: 'enabled'},
  };
  const packed = image(5000, 700, DISABLED, STUB);
  const zip = storedZip([['R4/Pack.nds', packed], ['info.txt', Buffer.from('about the pack')]]);
  const b64 = (bytes) => Buffer.from(bytes).toString('base64');
  const tree = {
    'top.nds': b64(roms['card/top.nds'].bytes),
    'readme.txt': b64(Buffer.from('Put the card back.\n')),
    'empty': {},
    'games': {
      'Game.nds': b64(roms['card/games/Game.nds'].bytes),
      'Game.sav': b64(filler(512)),
      'deep': {'Deep.DSI': b64(roms['card/games/deep/Deep.DSI'].bytes),
        'tool.SRL': b64(roms['card/games/deep/tool.SRL'].bytes)},
      'pack.zip': b64(zip),
    },
    'other': {'Game.nds': b64(roms['card/other/Game.nds'].bytes)},
  };
  const packRow = 'R4/Pack.nds in card/games/pack.zip';
  // The rows in the order of their paths, the zip's ROMs in the zip's place.
  const names = ['card/games/Game.nds', 'card/games/deep/Deep.DSI', 'card/games/deep/tool.SRL', packRow,
    'card/other/Game.nds', 'card/top.nds'];
  const wantLines = [['card/', '5 ROMs and 1 zip; 2 other files left out', 'Remove card/'],
    ['card/games/pack.zip', '1 ROM; 1 other file left out', 'Remove card/games/pack.zip']];
  const sha = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');
  const toggled = (bytes, at, form) => {
    const copy = Buffer.from(bytes);
    form.copy(copy, at, 0, 4);
    return copy;
  };
  const digests = () => b.run(async () => Promise.all([...document.querySelectorAll('#files li')].map(async (li) => {
    const link = li.querySelector('a.save');
    if (!link) return null;
    const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', await (await fetch(link.href)).arrayBuffer()));
    return [link.getAttribute('download'), [...hash].map((x) => x.toString(16).padStart(2, '0')).join('')];
  })));
  const states = (rows) => rows.map((r) => [r.name, r.state, r.offset]);
  const wantStates = names.map((n) => (n === packRow ? [n, 'disabled', 700]
    : [n, roms[n].state, roms[n].at === undefined ? null : roms[n].at]));

  // The entry API: copies.
  await b.goto(`${t.origin}/index.html`);
  await plant(b, tree, {});
  await b.settled(names.length);
  let rows = await b.rows();
  t.check('folder: a row for each ROM in every depth and for the zip\'s, named by path, in path order',
    wantStates, states(rows));
  t.check('folder: its line and its zip\'s say what they found and left out', wantLines, await lines(b));
  t.check('folder by the entry API: its ROMs get copies', names.map((n) => (n === packRow
    ? 'offers a toggled copy of the ROM inside the zip; the zip is not changed'
    : roms[n].state === 'neither' ? '' : 'offers a toggled copy')), rows.map((r) => r.way));
  t.check('folder: two ROMs of one name told apart in their controls\' names',
    ['Enable card/games/Game.nds', 'Disable card/other/Game.nds'],
    [rows[0].button, rows[4].button]);
  await b.click('#disable-all');
  await b.settled(names.length);
  await b.click('#enable-all');
  await b.settled(names.length);
  const own = (n) => n.split('/').pop();
  t.check('folder by the entry API: every copy is its ROM toggled, under its own name', names.map((n) => {
    if (n === packRow) return ['Pack.nds', sha(toggled(packed, 700, ENABLED))];
    const r = roms[n];
    if (r.state === 'neither') return null;
    return [own(n), sha(toggled(r.bytes, r.at, r.state === 'enabled' ? DISABLED : ENABLED))];
  }), await digests());
  await b.click('#sources li button.remove');
  await b.settled(0);
  t.check('folder: its line\'s Remove takes its rows, its zip\'s and the zip\'s line', [[], []],
    [(await b.rows()).map((r) => r.name), await lines(b)]);

  // A subfolder that cannot be read: the line says so and no row is made.
  await plant(b, tree, {failing: '/card/games'});
  await b.waitFor(() => Boolean(document.querySelector('#sources .counts.error')), 30000);
  t.check('folder that cannot be read: its line says so, and there is no row', [[['card/',
    'the folder could not be read: it may have been moved, or access to it withdrawn; drop it again',
    'Remove card/']], 0], [await lines(b), (await b.rows()).length]);

  // A directory handle: in place, one permission for the folder.
  await b.goto(`${t.origin}/index.html`);
  const opfs = await b.run(() => Boolean(navigator.storage && navigator.storage.getDirectory &&
    typeof FileSystemDirectoryHandle !== 'undefined' && typeof FileSystemFileHandle !== 'undefined' &&
    'createWritable' in FileSystemFileHandle.prototype));
  if (!opfs) {
    t.skip('folder in place', `${t.engine} has no writable origin-private folders (File System Access API)`);
    return;
  }
  await plant(b, tree, {opfs: 'folder-checks'});
  await b.settled(names.length);
  rows = await b.rows();
  t.check('folder by a directory handle: the same rows', wantStates, states(rows));
  t.check('folder by a directory handle: its ROMs written in place, the zip\'s as copies', names.map((n) =>
    (n === packRow ? 'offers a toggled copy of the ROM inside the zip; the zip is not changed'
      : roms[n].state === 'neither' ? '' : 'writes in place')), rows.map((r) => r.way));
  t.check('folder by a directory handle: the lines', wantLines, await lines(b));
  const readBack = () => b.run(async (paths) => {
    const top = await (await navigator.storage.getDirectory()).getDirectoryHandle('folder-checks');
    const out = {};
    for (const p of paths) {
      let folder = top;
      const parts = p.split('/');
      for (const part of parts.slice(0, -1)) folder = await folder.getDirectoryHandle(part);
      const bytes = new Uint8Array(await (await (await folder.getFileHandle(parts.at(-1))).getFile()).arrayBuffer());
      out[p] = btoa(Array.from(bytes, (x) => String.fromCharCode(x)).join(''));
    }
    return out;
  }, [...Object.keys(roms), 'card/games/pack.zip']);
  const wantAfter = (target) => {
    const want = {};
    for (const [p, r] of Object.entries(roms)) {
      const changes = r.state !== 'neither' && r.state !== target;
      want[p] = sha(changes ? toggled(r.bytes, r.at, target === 'enabled' ? ENABLED : DISABLED) : r.bytes);
    }
    want['card/games/pack.zip'] = sha(zip);
    return want;
  };
  for (const [button, target] of [['#disable-all', 'disabled'], ['#enable-all', 'enabled']]) {
    // A row takes no click for half a second after its last.
    await t.pause(600);
    await b.click(button);
    await b.settled(names.length);
    const now = Object.fromEntries(Object.entries(await readBack()).map(([p, bytes]) =>
      [p, sha(Buffer.from(bytes, 'base64'))]));
    const want = wantAfter(target);
    for (const p of Object.keys(want)) {
      t.check(`folder in place, ${button}: ${p} holds exactly ${p.endsWith('.zip') ? 'its bytes' : 'sigflip\'s bytes'}`,
        want[p], now[p]);
    }
    t.check(`folder in place, ${button}: one permission asked, the folder's, none for a file`,
      {folder: 1, files: 0}, await b.run(() => {
        const asked = {...window.asked};
        window.asked = {folder: 0, files: 0};
        return asked;
      }));
  }
  rows = await b.rows();
  t.check('folder in place: every ROM row reads enabled afterwards, the zip\'s offers its copy',
    names.map((n) => [n, n === packRow ? 'disabled' : roms[n].state === 'neither' ? 'neither' : 'enabled']),
    rows.map((r) => [r.name, r.state]));
  t.check('folder in place: the zip\'s ROM gets its copy, under its own name',
    ['Pack.nds', sha(toggled(packed, 700, ENABLED))], (await digests())[3]);
  await b.click('#clear');
  await b.run(async () => (await navigator.storage.getDirectory()).removeEntry('folder-checks', {recursive: true}));
}
