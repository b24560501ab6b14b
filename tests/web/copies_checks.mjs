// SPDX-License-Identifier: MIT
// Copies: "Disable all" and "Enable all" make a copy for each row that needs
// one, none saved by itself; each row's link saves it, compared byte for
// byte with the picked file toggled (one past 4 GiB). A row's own button
// offers its copy at once; remove and clear; "Save all copies to a folder"
// next to a file of the same name.
import fs from 'node:fs';

import {imageTable} from './table.mjs';

export default async function (b, t) {
  const images = imageTable(t);
  const {ENABLED, DISABLED} = t;
  await b.goto(`${t.origin}/index.html`);
  const order = [...images.keys()];
  await b.pick(order.map((name) => images.get(name).path));
  await b.settled(images.size);

  // Saves the row's copy through its link and compares it; where the
  // engine's downloads cannot be caught, reads it back from the link.
  const saveAndCompare = async (label, name, selector) => {
    const want = images.get(name);
    const replacement = want.state === 'enabled' ? DISABLED.subarray(0, 4) : ENABLED.subarray(0, 4);
    const link = `#files li a.save[download="${name.replace(/"/g, '\\"')}"]`;
    if (!b.can.downloads) {
      // The click only starts the copy: its link is read once the row has
      // offered it and is no longer busy.
      if (selector) {
        await b.click(selector);
        await b.waitFor((sel) => {
          const a = document.querySelector(sel);
          return a !== null && !a.closest('li').querySelector('button.remove').disabled;
        }, 60000, link);
      }
      t.check(`${label}: ${name} read from its link is the toggled image`, 'same',
        await b.compareCopy(link, want.path, want.offset, replacement));
      return;
    }
    const saved = await b.download(selector || link);
    t.check(`${label}: ${name} is the toggled image`, 'same',
      saved ? t.sameAsToggled(saved, want.path, want.offset, replacement) : 'no download');
    if (saved) fs.rmSync(saved, {force: true});
  };

  const enabledNames = order.filter((n) => images.get(n).state === 'enabled');
  const disabledNames = order.filter((n) => images.get(n).state === 'disabled');
  await b.click('#disable-all');
  await b.settled(images.size);
  await t.pause(1000);
  let now = await b.rows();
  t.check('disable all: a link on each enabled row, none elsewhere',
    order.map((n) => (enabledNames.includes(n) ? n : null)), now.map((r) => r.save));
  t.check('disable all: the rows still show the picked files\' states',
    order.map((n) => images.get(n).state), now.map((r) => r.state));
  t.check('disable all: no toggle button left on the rows with a copy', true,
    now.filter((r) => r.save).every((r) => r.button === null));
  t.check('disable all: the rows say the copy is ready, not downloaded', true,
    now.filter((r) => r.save).every((r) => r.message.includes('disabled copy') &&
      r.message.includes('still enabled') && !/downloaded/.test(r.message)));
  t.check('disable all: nothing left to disable', true, await b.run(() => document.getElementById('disable-all').disabled));
  if (b.can.downloads) {
    t.check('disable all: no download starts by itself', [], b.savedFiles());
  } else {
    t.skip('copies saved as downloads', `${t.engine}'s MiniBrowser saves no downloads under WebDriver; ` +
      'each copy is read back from its link instead');
  }
  for (const name of enabledNames) await saveAndCompare('disable all', name);

  await b.click('#enable-all');
  await b.settled(images.size);
  now = await b.rows();
  t.check('enable all: a link on each row now', order.map((n) => (images.get(n).form ? n : null)),
    now.map((r) => r.save));
  for (const name of disabledNames) await saveAndCompare('enable all', name);
  const pickedNow = fs.readFileSync(images.get('stub enabled.nds').path);
  t.check('the picked file is unchanged after its copy was saved', 512, pickedNow.indexOf(ENABLED));

  // A row's own button offers its copy at once.
  await b.click('#clear');
  t.check('clear empties the list', 0, (await b.rows()).length);
  await b.pick([images.get('stub enabled.nds').path]);
  await b.settled(1);
  await saveAndCompare('row button', 'stub enabled.nds', '#files li button.toggle');
  await b.settled(1);
  now = await b.rows();
  t.check('row button: its copy offered at once, the link kept, no second copy',
    ['stub enabled.nds', null, 'enabled'], [now[0].save, now[0].button, now[0].state]);
  t.check('row button: says offered, not downloaded', true,
    now[0].message.includes('offered') && !now[0].message.includes('downloaded'));
  await b.click('#files li button.remove');
  t.check('remove takes the row away', 0, (await b.rows()).length);

  // "Save all copies to a folder": the folder picker answered with an
  // origin-private folder that already holds a file of the same name, which
  // must not be written over.
  const folders = await b.run(() => ({picker: typeof window.showDirectoryPicker === 'function',
    shown: !document.getElementById('save-all').hidden}));
  t.check('save all: shown exactly where the browser has a folder picker', folders.picker, folders.shown);
  if (!folders.picker) {
    t.skip('save all copies to a folder', `${t.engine} has no showDirectoryPicker (File System Access API)`);
    return;
  }
  await b.pick([images.get('stub enabled.nds').path, images.get('neither.nds').path]);
  await b.settled(2);
  await b.click('#disable-all');
  await b.settled(2);
  await b.run(async () => {
    const root = await navigator.storage.getDirectory();
    const card = await root.getDirectoryHandle('card', {create: true});
    const taken = await (await card.getFileHandle('stub enabled.nds', {create: true})).createWritable();
    await taken.write('someone else\'s file');
    await taken.close();
    window.showDirectoryPicker = async () => card;
  });
  await b.click('#save-all');
  await b.waitFor(() => document.querySelector('#files li .message').textContent.includes('saved'), 30000);
  const savedAll = await b.run(async () => {
    const card = await (await navigator.storage.getDirectory()).getDirectoryHandle('card');
    const read = async (n) => [...new Uint8Array(await (await (await card.getFileHandle(n)).getFile()).arrayBuffer())];
    return {message: document.querySelector('#files li .message').textContent,
      kept: new TextDecoder().decode(new Uint8Array(await read('stub enabled.nds'))),
      copy: await read('stub enabled (1).nds')};
  });
  const stubCopy = fs.readFileSync(images.get('stub enabled.nds').path);
  DISABLED.copy(stubCopy, 512, 0, 4);
  t.check('save all: the folder\'s own file is kept', 'someone else\'s file', savedAll.kept);
  t.check('save all: the copy saved beside it, toggled', true, Buffer.from(savedAll.copy).equals(stubCopy));
  t.check('save all: the row says where', 'The disabled copy was saved to card as stub enabled (1).nds, ' +
    'since stub enabled.nds was there already.', savedAll.message);
  await b.click('#clear');
}
