// SPDX-License-Identifier: MIT
// "Save all copies as one zip", where the browser cannot write into a folder:
// copies of picked files, two of one name and two ROMs inside a zip (one
// stored, one deflated where the engine can inflate) in one zip, read back
// by Python's zipfile entry by entry and held to each row's own copy and to
// the picked file toggled; its words and announcement; the zip taken back
// when a row goes; a copy that cannot be read; the page answering while the
// zip of a 1 GiB copy is made. Chromium has "Save all copies
// to a folder…" instead, and no such button.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import {imageTable} from './table.mjs';

export default async function (b, t) {
  const {ENABLED, DISABLED, STUB, R4} = t;
  const GIB = 1024 * 1024 * 1024;
  await b.goto(`${t.origin}/index.html`);
  const shown = await b.run(() => ({picker: typeof window.showDirectoryPicker === 'function',
    zip: !document.getElementById('save-zip').hidden, folder: !document.getElementById('save-all').hidden}));
  t.check('zip: shown exactly where the browser has no folder picker, and the folder button elsewhere',
    {zip: !shown.picker, folder: shown.picker}, {zip: shown.zip, folder: shown.folder});
  if (shown.picker) {
    t.skip('all copies as one zip', `${t.engine} saves all copies into a folder instead`);
    return;
  }

  const images = imageTable(t);
  const dir = path.join(t.work, 'bundle');
  fs.mkdirSync(path.join(dir, 'twin'), {recursive: true});
  fs.mkdirSync(path.join(dir, 'release'), {recursive: true});
  const image = (size, at, form, h) => {
    const bytes = t.filler(size);
    form.copy(bytes, at);
    t.header(bytes, at, h);
    return bytes;
  };
  // The same name as a picked file, other bytes.
  const twin = path.join(dir, 'twin', 'stub enabled.nds');
  fs.writeFileSync(twin, image(5000, 1024, ENABLED, STUB));
  fs.writeFileSync(path.join(dir, 'release', 'game.nds'), image(6000, 2048, ENABLED, R4));
  fs.writeFileSync(path.join(dir, 'release', 'packed.nds'), image(7000, 4096, ENABLED, STUB));
  const release = path.join(dir, 'release.zip');
  execFileSync('python3', ['-c', `
import sys, zipfile
base, out = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(out, 'w') as z:
    z.writestr('release/readme.txt', 'Put game.nds on the card.\\n')
    z.write(base + '/game.nds', 'release/game.nds', zipfile.ZIP_STORED)
    z.write(base + '/packed.nds', 'release/packed.nds', zipfile.ZIP_DEFLATED)
`, path.join(dir, 'release'), release]);
  const stub = images.get('stub enabled.nds');
  const r4 = images.get('r4 disabled.nds');
  // name in the zip -> the row and the bytes its copy must hold.
  const toggled = (file, at, form) => {
    const bytes = fs.readFileSync(file);
    (form === 'enabled' ? DISABLED : ENABLED).copy(bytes, at, 0, 4);
    return bytes;
  };
  const want = [
    ['stub enabled.nds', 'stub enabled.nds', toggled(stub.path, 512, 'enabled')],
    ['stub enabled.nds', 'stub enabled (1).nds', toggled(twin, 1024, 'enabled')],
    ['r4 disabled.nds', 'r4 disabled.nds', toggled(r4.path, 8192, 'disabled')],
    ['release/game.nds in release.zip', 'release/game.nds',
      toggled(path.join(dir, 'release', 'game.nds'), 2048, 'enabled')],
    ['release/packed.nds in release.zip', 'release/packed.nds',
      toggled(path.join(dir, 'release', 'packed.nds'), 4096, 'enabled')],
  ];

  await b.pick([stub.path, twin, r4.path, images.get('neither.nds').path, release]);
  await b.settled(6);
  const button = () => b.run(() => document.getElementById('save-zip').disabled);
  t.check('zip: nothing to save before a copy is made', true, await button());
  // "Disable all" makes copies of the enabled ones; "Enable all" then of
  // the disabled one.
  await b.click('#disable-all');
  await b.settled(6);
  t.check('zip: offered once a row has a copy', false, await button());
  await b.click('#enable-all');
  await b.settled(6);
  const rows = await b.rows();
  t.check('zip: the rows with a copy', want.map(([row]) => row), rows.filter((r) => r.save).map((r) => r.name));

  // Each row's own copy, read from its link.
  const ownCopies = await b.run(async () => Promise.all([...document.querySelectorAll('#files li a.save')]
    .map(async (link) => [...new Uint8Array(await (await fetch(link.href)).arrayBuffer())])));

  let saved = null;
  if (b.can.downloads) {
    saved = await b.download('#save-zip');
  } else {
    await b.click('#save-zip');
    t.skip('zip: the zip saved as a download', `${t.engine}'s MiniBrowser saves no downloads under ` +
      'WebDriver; the zip is read back from its link instead');
  }
  await b.waitFor(() => document.getElementById('zip-link') !== null, 60000);
  const words = '5 copies were offered to the browser as one zip, “sigflip copies.zip”. Use the link to save it ' +
    'again. Copies with the same name were numbered in the zip: stub enabled.nds as stub enabled (1).nds.';
  // Arrays, not objects: a WebDriver answer may reorder an object's keys.
  const page = await b.run(() => [document.getElementById('zip-note').textContent,
    document.getElementById('zip-note').hidden, document.getElementById('zip-link').getAttribute('download')]);
  t.check('zip: the page says what was offered, shown, with its link', [`${words} Save the zip`.replace(
    /^5 copies/, `${want.length} copies`), false, 'sigflip copies.zip'], page);
  t.check('zip: announced', true, await b.waitFor((text) => document.getElementById('announce').textContent ===
    text, 5000, words.replace(/^5 copies/, `${want.length} copies`)).then(() => true, () => false));
  // The link's own bytes, in every engine; the download's where there is one.
  const linked = Buffer.from(await b.run(async () => [...new Uint8Array(
    await (await fetch(document.getElementById('zip-link').href)).arrayBuffer())]));
  if (saved) {
    t.check('zip: the download is the link\'s zip', true, fs.readFileSync(saved).equals(linked));
    t.check('zip: downloaded under its name', 'sigflip copies.zip', path.basename(saved));
    fs.rmSync(saved, {force: true});
  } else if (b.can.downloads) {
    t.fail('zip: the download', new Error('no download'));
  }
  const file = path.join(dir, 'read.zip');
  fs.writeFileSync(file, linked);
  const read = JSON.parse(execFileSync('python3', ['-c', `
import json, sys, zipfile
def data(z, i):
    try:
        return z.read(i).hex()
    except zipfile.BadZipFile as error:
        return str(error)
with zipfile.ZipFile(sys.argv[1]) as z:
    print(json.dumps({'bad': z.testzip(), 'entries': [{'name': i.filename, 'stored': i.compress_type == 0,
        'utf8': bool(i.flag_bits & 0x800), 'data': data(z, i)} for i in z.infolist()]}))
`, file], {encoding: 'utf8'}));
  t.check('zip: every CRC-32 and size holds', null, read.bad);
  t.check('zip: its entries, in the rows\' order, stored, UTF-8 names', want.map(([, name]) => [name, true, true]),
    read.entries.map((e) => [e.name, e.stored, e.utf8]));
  for (const [i, [row, name, bytes]] of want.entries()) {
    const entry = read.entries.find((e) => e.name === name);
    t.check(`zip: ${name} is ${row}'s own copy and the picked file toggled`, [true, true],
      entry ? [entry.data === Buffer.from(ownCopies[i]).toString('hex'), entry.data === bytes.toString('hex')]
        : 'no such entry');
  }

  // A copy that leaves the list takes the zip back with it.
  await b.click('#files li button.remove');
  t.check('zip: taken back when a row in it goes: the note hidden, no link', [true, false], await b.run(() => [
    document.getElementById('zip-note').hidden, document.getElementById('zip-link') !== null]));

  // A copy that cannot be read makes no zip and says which: the picked file
  // of the first left (the other "stub enabled.nds") is cut short when the
  // Worker reads it for its CRC-32.
  const twinBytes = fs.readFileSync(twin);
  fs.truncateSync(twin, 0);
  await b.click('#save-zip');
  await b.waitFor(() => document.getElementById('zip-note').textContent.startsWith('No zip'), 30000)
    .finally(() => fs.writeFileSync(twin, twinBytes));
  const failed = await b.run(() => [document.getElementById('zip-note').textContent,
    document.getElementById('zip-link') !== null, document.getElementById('zip-note').classList.contains('error'),
    [...document.querySelectorAll('#files li button.remove')].every((r) => !r.disabled),
    document.getElementById('save-zip').disabled]);
  t.check('zip: a copy that cannot be read: its words as an error, no link, the rows and the button free again',
    ['No zip was made: the copy of stub enabled.nds could not be read (its picked file may have been moved or ' +
    'changed, or access to it withdrawn); pick the file again.', false, true, true, false], failed);

  // A copy of 1 GiB: its CRC-32 is summed in the Worker, so the page answers
  // throughout. The page's own thread reads none of its bytes, and a timer
  // asked every 10 ms there is never held up for long while the zip is made
  // (the frames' gaps, in every engine; where the engine has the long task
  // observer, its longest task too).
  const big = path.join(dir, 'one gib.nds');
  fs.writeFileSync(big, '');
  fs.truncateSync(big, GIB);
  fs.writeFileSync(big, image(4096, 1024, ENABLED, STUB), {flag: 'r+'});
  await b.goto(`${t.origin}/index.html`);
  await b.pick([big]);
  await b.settled(1);
  await b.click('#disable-all');
  await b.settled(1);
  await b.run(() => {
    window.gaps = {timer: 0, task: 0, reads: 0};
    for (const name of ['stream', 'arrayBuffer', 'text']) {
      const own = Blob.prototype[name];
      Blob.prototype[name] = function (...args) {
        window.gaps.reads++;
        return own.apply(this, args);
      };
    }
    let last = performance.now();
    window.gapTimer = setInterval(() => {
      const now = performance.now();
      window.gaps.timer = Math.max(window.gaps.timer, now - last);
      last = now;
    }, 10);
    if (typeof PerformanceObserver === 'function' &&
        (PerformanceObserver.supportedEntryTypes || []).includes('longtask')) {
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.gaps.task = Math.max(window.gaps.task, entry.duration);
      }).observe({entryTypes: ['longtask']});
    }
  });
  await b.click('#save-zip');
  await b.waitFor(() => document.getElementById('zip-link') !== null, 120000);
  const gaps = await b.run(() => {
    clearInterval(window.gapTimer);
    return [window.gaps.reads, Math.round(window.gaps.timer), Math.round(window.gaps.task)];
  });
  t.check('zip of 1 GiB: no copy read on the page\'s thread, which is never held up for 250 ms or more ' +
    '(reads there, the longest gap and longest task in ms)', [0, true, true],
  [gaps[0], gaps[1] < 250 || gaps, gaps[2] < 250 || gaps]);
  fs.rmSync(dir, {recursive: true, force: true});
}
