// SPDX-License-Identifier: MIT
// What a row says of a copy is what the copy's bytes are: a ROM with two
// enabled signatures, toggled by the row's own button, gives a copy that
// sigflip-info still reads as enabled, and the row says so and shows both
// signatures; a copy can be discarded, bringing the row back to its picked
// file; sizes from 1 GiB on read in GiB, and a read's bar has its
// percentage beside it.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const GIB = 1024 * 1024 * 1024;

export default async function (b, t) {
  const folder = path.join(t.work, 'truth');
  fs.mkdirSync(folder, {recursive: true});
  const two = path.join(folder, 'two sigs.nds');
  const bytes = Buffer.alloc(8000);
  t.ENABLED.copy(bytes, 512);
  t.ENABLED.copy(bytes, 4096);
  fs.writeFileSync(two, bytes);
  const one = path.join(folder, 'one sig.nds');
  const oneBytes = Buffer.alloc(3000);
  t.ENABLED.copy(oneBytes, 1024);
  fs.writeFileSync(one, oneBytes);

  const linkBytes = (name) => b.run(async (wanted) => {
    const li = [...document.querySelectorAll('#files li')].find((l) => l.querySelector('.name').textContent === wanted);
    const link = li && li.querySelector('a.save');
    return link ? [...new Uint8Array(await (await fetch(link.href)).arrayBuffer())] : null;
  }, name);
  const rowOf = async (name) => (await b.rows()).find((r) => r.name === name);
  const controls = (name) => b.run((wanted) => {
    const li = [...document.querySelectorAll('#files li')].find((l) => l.querySelector('.name').textContent === wanted);
    const discard = li.querySelector('button.discard');
    return {discard: discard ? discard.textContent : null,
      save: li.querySelector('a.save') ? li.querySelector('a.save').textContent : null,
      focused: document.activeElement === li.querySelector('button.toggle')};
  }, name);

  await b.goto(`${t.origin}/index.html`);
  await b.pick([two, one]);
  await b.settled(2);
  await b.clickRow('two sigs.nds', 'button.toggle');
  await b.waitFor(() => document.querySelector('#files li .message').textContent.includes('offered'), 60000);
  await b.settled(2);
  const copy = Buffer.from(await linkBytes('two sigs.nds'));
  const want = Buffer.from(bytes);
  t.DISABLED.copy(want, 512, 0, 4);
  t.check('two signatures, the row\'s own disable: the copy has the lowest one disabled, as sigflip gives',
    true, copy.equals(want));
  const row = await rowOf('two sigs.nds');
  t.check('two signatures: the row says the copy still reads as enabled, at the other signature, and shows both', [
    'A copy of two sigs.nds with the DLDI signature at 0x200 (512) disabled was offered to the browser as a ' +
    'download, but the copy is still enabled: the ROM holds another enabled signature, at 0x1000 (4,096), ' +
    'and “Disable all” disables every one. The picked file is not changed. Use the link to save it again.',
    true, 'enabled'],
  [row.message, row.text.includes('enabled: 2 DLDI signatures, at 0x200 (512) and 0x1000 (4,096)'), row.state]);
  t.check('two signatures: the link names what the copy is', 'Save the copy (still enabled) two sigs.nds',
    (await controls('two sigs.nds')).save);

  // The row's words against sigflip-info on the copy's own bytes.
  const info = process.env.SIGFLIP_INFO || path.join(root, 'build', 'default', 'sigflip-info');
  if (fs.existsSync(info)) {
    const saved = path.join(folder, 'copy.nds');
    fs.writeFileSync(saved, copy);
    const report = JSON.parse(execFileSync(info, ['--json', saved], {encoding: 'utf8'}).split('\n')[0]);
    t.check('two signatures: sigflip-info reads the copy as the row says', ['enabled', 4096],
      [report.state, report.offset]);
  } else {
    t.skip('two signatures: sigflip-info reads the copy as the row says',
      `no ${path.relative(root, info)} to compare with: build the default preset first`);
  }

  // "Disable all" then disables both, in a copy that reads as disabled.
  await t.pause(600);  // a row's clicks just after its last are taken as one
  await b.click('#disable-all');
  await b.settled(2);
  const all = Buffer.from(await linkBytes('two sigs.nds'));
  t.DISABLED.copy(want, 4096, 0, 4);
  t.check('two signatures, "Disable all": both disabled, and the link says so', [true, 'Save the disabled copy two sigs.nds'],
    [all.equals(want), (await controls('two sigs.nds')).save]);
  t.check('"Disable all": nothing left to disable or enable', [true, true],
    await b.run(() => [document.getElementById('disable-all').disabled, document.getElementById('enable-all').disabled]));

  // Discard: the copy goes, the row is its picked file's again, toggle and all.
  t.check('a copy can be discarded, by a button named for its row', 'Discard the copy one sig.nds',
    (await controls('one sig.nds')).discard);
  await b.clickRow('one sig.nds', 'button.discard');
  await b.settled(2);
  const back = await rowOf('one sig.nds');
  t.check('discarded: no link, the toggle back with the focus, and the row says the file was never changed',
    [null, 'Disable one sig.nds', 'The copy was discarded; one sig.nds itself was never changed.', 'enabled', null, true],
    [back.save, back.button, back.message, back.state, (await controls('one sig.nds')).discard,
      (await controls('one sig.nds')).focused]);
  t.check('discarded: "Disable all" can make its copy again', false,
    await b.run(() => document.getElementById('disable-all').disabled));
  await t.pause(600);
  await b.clickRow('one sig.nds', 'button.toggle');
  await b.waitFor(() => [...document.querySelectorAll('#files li')][1].querySelector('a.save'), 60000);
  await b.settled(2);
  const again = Buffer.from(oneBytes);
  t.DISABLED.copy(again, 1024, 0, 4);
  t.check('discarded, then toggled again: the same copy', true, Buffer.from(await linkBytes('one sig.nds')).equals(again));

  // 1 GiB reads in GiB; the bar's percentage rises beside it to 100 %.
  const big = path.join(folder, 'one gib.nds');
  fs.writeFileSync(big, '');
  fs.truncateSync(big, GIB);
  await b.goto(`${t.origin}/index.html`);
  await b.run(() => {
    window.percentSeen = [];
    const value = Object.getOwnPropertyDescriptor(HTMLProgressElement.prototype, 'value');
    Object.defineProperty(HTMLProgressElement.prototype, 'value', {configurable: true, get: value.get,
      set(n) {
        value.set.call(this, n);
        const li = this.closest('li');
        window.percentSeen.push([li.querySelector('.percent').textContent, this.getAttribute('aria-valuetext')]);
      }});
  });
  await b.pick([big]);
  await b.settled(1);
  const [gib] = await b.rows();
  const seen = await b.run(() => window.percentSeen);
  const numbers = seen.map(([text]) => Number(text.replace('%', '')));
  t.check('1 GiB: its size in GiB', true, gib.text.includes('1,073,741,824 bytes (1.0\u00a0GiB)'));
  t.check('1 GiB: the percentage beside the bar rises from 0 % to 100 %, in tens for screen readers',
    [true, '0%', '100%', true, true, '100%'],
    [seen.length > 2, seen.length && seen[0][0], seen.length && seen[seen.length - 1][0],
      numbers.every((n, i) => i === 0 || n >= numbers[i - 1]),
      seen.every(([, spoken]) => /^\d*0%$/.test(spoken)), seen.length && seen[seen.length - 1][1]]);
  fs.rmSync(big, {force: true});
}
