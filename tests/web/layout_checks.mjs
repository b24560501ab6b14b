// SPDX-License-Identifier: MIT
// 320 px with a 240-character name (in a 320 px iframe: WebKit's windows do
// not go that narrow), and axe-core with rows of every kind, light and dark.
import fs from 'node:fs';
import path from 'node:path';

import {imageTable} from './table.mjs';

async function axe(b, t) {
  await b.inject(t.axeSource);
  return b.run(async () => {
    const result = await window.axe.run(document, {resultTypes: ['violations']});
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

async function rowsOfEveryKind(b, images) {
  await b.pick(['r4 disabled.nds', 'stub enabled.nds', 'neither.nds', 'cut short.nds'].map((n) => images.get(n).path));
  await b.settled(4);
  await b.click('#disable-all');
  await b.settled(4);
}

export default async function (b, t) {
  const images = imageTable(t);
  const longName = path.join(t.work, 'a'.repeat(236) + '.nds');
  if (!fs.existsSync(longName)) fs.writeFileSync(longName, t.filler(3000));
  await b.goto(`${t.origin}/index.html`);
  await b.narrow(320, async () => {
    await b.pick([longName, images.get('r4 disabled.nds').path]);
    await b.settled(2);
    t.check('320 px: no horizontal scroll with a 240-character name (pixels past the edge)', 0,
      await b.run(() => Math.max(0, document.documentElement.scrollWidth - document.documentElement.clientWidth)));
    t.check('320 px: the page is that wide', 320, await b.run(() => window.innerWidth));
  });

  await rowsOfEveryKind(b, images);
  t.check(`axe-core, light`, [], await axe(b, t));
  if (process.env.SIGFLIP_SCREENSHOT && b.page) {
    await b.page.screenshot({path: process.env.SIGFLIP_SCREENSHOT, fullPage: true});
  }
  const dark = await t.openPage({dark: true});
  if (!dark) {
    t.skip('axe-core, dark', `${t.engine} cannot be set dark`);
    return;
  }
  await dark.goto(`${t.origin}/index.html`);
  t.check('dark: the page is dark', true, await dark.run(() => matchMedia('(prefers-color-scheme: dark)').matches));
  await rowsOfEveryKind(dark, images);
  t.check(`axe-core, dark`, [], await axe(dark, t));
}
