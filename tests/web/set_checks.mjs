// SPDX-License-Identifier: MIT
// "Disable all" and "Enable all" held to the table that sigflip-set is held
// to (tests/set_table.txt): on each image, a copy (or, where the engine can
// write to files, an in-place write) exactly when the command changes it,
// with the command's bytes; the rows left alone show the state and offset
// the command reports as "already", and those with neither form say so.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const TABLE = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'set_table.txt');

// The table's cases: {name, size, before, disable: {line, after}, enable}.
// A list of signatures is [[form, offset]], form 'E' or 'D'.
export function setTable() {
  const signatures = (text) => (text === '-' ? [] : text.split(/\s+/).map((s) => [s[0], Number(s.slice(1))]));
  return fs.readFileSync(TABLE, 'utf8').split('\n')
    .filter((line) => line.trim() !== '' && !line.startsWith('#'))
    .map((line) => {
      const [name, size, before, dline, dafter, eline, eafter] = line.split('|').map((f) => f.trim());
      return {name: name + '.nds', size: Number(size), before: signatures(before),
        disable: {line: dline, after: signatures(dafter)}, enable: {line: eline, after: signatures(eafter)}};
    });
}

// The image: zero bytes with each signature, cut to its size.
export function build(t, size, list) {
  const bytes = Buffer.alloc(size + 11);
  for (const [form, at] of list) (form === 'E' ? t.ENABLED : t.DISABLED).copy(bytes, at);
  return bytes.subarray(0, size);
}

// What a line of the command says: whether it changed the image, and the
// state and offset a row shows before the click.
function meaning(line) {
  if (line === 'neither') return {changed: false, state: 'neither', offset: null};
  const words = line.split(' ');
  if (words[0] === 'already') return {changed: false, state: words[1], offset: Number(words[2])};
  return {changed: true, state: words[0] === 'disabled' ? 'enabled' : 'disabled', offset: Number(words[1])};
}

const rowBytes = (b, name) => b.run(async (wanted) => {
  const li = [...document.querySelectorAll('#files li')].find((l) => l.querySelector('.name').textContent === wanted);
  const link = li && li.querySelector('a.save');
  if (!link) return null;
  return [...new Uint8Array(await (await fetch(link.href)).arrayBuffer())];
}, name);

export default async function setChecks(b, t) {
  const cases = setTable();
  const folder = path.join(t.work, 'set');
  fs.mkdirSync(folder, {recursive: true});
  for (const c of cases) fs.writeFileSync(path.join(folder, c.name), build(t, c.size, c.before));
  const hex = (bytes) => Buffer.from(bytes).toString('hex');

  for (const action of ['disable', 'enable']) {
    const button = action === 'disable' ? '#disable-all' : '#enable-all';
    // Picked files: copies.
    await b.goto(`${t.origin}/index.html`);
    await b.pick(cases.map((c) => path.join(folder, c.name)));
    await b.settled(cases.length);
    const shown = await b.rows();
    for (const [i, c] of cases.entries()) {
      const want = meaning(c[action].line);
      t.check(`set ${action}, ${c.name}: the row shows what the command finds`, [want.state, want.offset],
        [shown[i].state, shown[i].offset]);
    }
    await b.click(button);
    await b.settled(cases.length);
    const rows = await b.rows();
    for (const [i, c] of cases.entries()) {
      const want = meaning(c[action].line);
      t.check(`set ${action}, ${c.name}: a copy exactly when "${c[action].line}"`, want.changed ? c.name : null,
        rows[i].save);
      if (want.changed) {
        const got = await rowBytes(b, c.name);
        t.check(`set ${action}, ${c.name}: the copy holds the command's bytes`, hex(build(t, c.size, c[action].after)),
          got && hex(got));
      }
    }

    if (action === 'disable') {
      // More enabled signatures than one run edits: nothing is made, as the
      // command changes nothing ("more than 64 enabled signatures").
      const many = path.join(folder, 'many.nds');
      fs.writeFileSync(many, build(t, 65 * 16, Array.from({length: 65}, (_, i) => ['E', i * 16])));
      await b.pick([many]);
      await b.settled(cases.length + 1);
      await b.click(button);
      await b.settled(cases.length + 1);
      const [last] = (await b.rows()).slice(-1);
      t.check('set disable, 65 enabled signatures: no copy, and the row says why', [null,
        'No copy made: the ROM holds more than 64 enabled signatures; one click changes at most 64.'],
      [last.save, last.message]);

      // The second, whole read shows its progress on the row's bar, as the
      // first read does: every value the bar is given, with what the row says.
      const long = path.join(folder, 'long read.nds');
      const size = 40 * t.MIB + 3;
      fs.writeFileSync(long, build(t, size, [['E', 512], ['E', 33 * t.MIB]]));
      await b.goto(`${t.origin}/index.html`);
      await b.pick([long]);
      await b.settled(1);
      await b.run(() => {
        window.barSeen = [];
        const value = Object.getOwnPropertyDescriptor(HTMLProgressElement.prototype, 'value');
        Object.defineProperty(HTMLProgressElement.prototype, 'value', {configurable: true, get: value.get,
          set(n) {
            value.set.call(this, n);
            window.barSeen.push([n, this.max, this.closest('li').querySelector('.message').textContent]);
          }});
      });
      await b.click(button);
      await b.settled(1);
      const seen = await b.run(() => window.barSeen);
      const [row] = await b.rows();
      t.check('set disable, a whole read again: the bar goes from 0 to the size, rising, while the row ' +
        'says so', [true, 0, size, true, true, null],
      [seen.length > 2, seen[0] && seen[0][0], seen.length && seen[seen.length - 1][0],
        seen.every(([n, max], i) => max === size && (i === 0 || n >= seen[i - 1][0])),
        seen.every(([, , said]) => said === 'finding every enabled signature…'),
        await b.run(() => (document.querySelector('#files li progress').hidden ? null : 'shown'))]);
      t.check('set disable, a whole read again: both signatures disabled in the copy', 'long read.nds', row.save);
    }

    // Handles the page can write to: in place, as the command writes.
    if (!b.can || !b.can.fileSystemAccess) {
      t.skip(`set ${action} in place`, 'this engine cannot write to files');
      continue;
    }
    await b.goto(`${t.origin}/index.html`);
    await b.run(async (list) => {
      const root = await navigator.storage.getDirectory();
      const folder = await root.getDirectoryHandle('set-' + list.action, {create: true});
      const handles = [];
      for (const [name, bytes] of list.files) {
        const handle = await folder.getFileHandle(name, {create: true});
        const writable = await handle.createWritable();
        await writable.write(new Uint8Array(bytes));
        await writable.close();
        handles.push(handle);
      }
      await window.sigflip.addHandles(handles);
    }, {action, files: cases.map((c) => [c.name, [...build(t, c.size, c.before)]])});
    await b.settled(cases.length);
    await b.click(button);
    await b.settled(cases.length);
    const after = await b.run(async (list) => {
      const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle('set-' + list.action);
      const out = [];
      for (const name of list.names) {
        const file = await (await folder.getFileHandle(name)).getFile();
        out.push([...new Uint8Array(await file.arrayBuffer())]);
      }
      return out;
    }, {action, names: cases.map((c) => c.name)});
    const inPlace = await b.rows();
    for (const [i, c] of cases.entries()) {
      const want = meaning(c[action].line);
      t.check(`set ${action} in place, ${c.name}: the command's bytes`, hex(build(t, c.size, c[action].after)),
        hex(after[i]));
      const state = want.state === 'neither' ? 'neither' : action === 'disable' ? 'disabled' : 'enabled';
      t.check(`set ${action} in place, ${c.name}: the row reads ${state} afterwards`, state, inPlace[i].state);
    }
  }
}
