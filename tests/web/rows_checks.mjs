// SPDX-License-Identifier: MIT
// Every table image picked at once, as a user would: rows in pick order,
// each with its state, offset, driver and words; a file picked again keeps
// its row. The page's own words and the keyboard's first stop.
import {imageTable} from './table.mjs';

export default async function (b, t) {
  const images = imageTable(t);
  await b.goto(`${t.origin}/index.html`);
  const page = await b.run(() => ({way: document.getElementById('way').textContent,
    footer: document.querySelector('footer').textContent}));
  t.check('the page says a picked file gets a copy to save', true, page.way.includes('a copy to save under the same name'));
  t.check('the footer shows the version', true, /sigflip \d+\.\d+\.\d+/.test(page.footer));
  await b.key('Tab');
  t.check('keyboard: the first Tab stop is the language picker in the header', 'language',
    await b.run(() => document.activeElement.id));
  await b.key('Tab');
  t.check('keyboard: the next is the file picker', 'images', await b.run(() => document.activeElement.id));
  t.check('keyboard: the picker\'s label shows focus', 'solid',
    await b.run(() => getComputedStyle(document.getElementById('choose')).outlineStyle));

  const order = [...images.keys()];
  await b.pick(order.map((name) => images.get(name).path));
  await b.settled(images.size);
  const picked = await b.rows();
  t.check('rows in the order picked', order, picked.map((r) => r.name));
  for (const row of picked) {
    const want = images.get(row.name);
    t.check(`${row.name}: state, offset, driver, I/O type`,
      [want.state, want.offset ?? null, want.driver ?? null, want.ioType ?? null],
      [row.state, row.offset, row.driver, row.ioType]);
    for (const words of want.words) t.check(`${row.name}: says "${words}"`, true, row.text.includes(words));
    if (want.form) {
      const hex = [...want.form].map((x) => x.toString(16).toUpperCase().padStart(2, '0')).join(' ');
      t.check(`${row.name}: the 11 bytes in hex`, true, row.text.includes(hex));
      t.check(`${row.name}: the way and the button`, ['offers a toggled copy',
        `${want.state === 'enabled' ? 'Disable' : 'Enable'} ${row.name}`], [row.way, row.button]);
    } else {
      t.check(`${row.name}: nothing to toggle`, null, row.button);
    }
    t.check(`${row.name}: name and size shown`, true,
      row.text.includes(row.name) && row.text.includes(want.size.toLocaleString('en-US') + ' bytes'));
  }

  await b.pick([images.get('neither.nds').path]);
  await b.settled(images.size);
  t.check('a re-picked file keeps one row', order, (await b.rows()).map((r) => r.name));
}
