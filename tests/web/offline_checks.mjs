// SPDX-License-Identifier: MIT
// Offline: once served and kept by the service worker, the page reloads and
// reads with the server gone.
import {imageTable} from './table.mjs';

export default async function (b, t) {
  const images = imageTable(t);
  await b.goto(`${t.origin}/index.html`);
  const has = await b.run(() => 'serviceWorker' in navigator);
  if (!has) {
    t.skip('offline', `${t.engine} has no service workers`);
    return;
  }
  await b.run(() => navigator.serviceWorker.ready.then(() => true));
  await b.reload();
  await b.run(() => navigator.serviceWorker.ready.then(() => true));
  t.check('the worker was loaded from the origin', true, (await b.requests()).includes(`${t.origin}/worker.js`) ||
    await b.run(() => performance.getEntriesByType('resource').some((e) => e.name.endsWith('/worker.js'))));
  await t.offline(async () => {
    await b.reload();
    await b.pick([images.get('m3 enabled.nds').path]);
    await b.settled(1);
    const [row] = await b.rows();
    t.check('offline: the page reloads and reads', ['enabled', 1000, t.M3.name], [row.state, row.offset, row.driver]);
  });
}
