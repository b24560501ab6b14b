// SPDX-License-Identifier: MIT
// Offline: once served and kept by the service worker, the page reloads and
// reads with the server gone. The worker keeps the site's files and nothing
// else, answers nothing else (a request it took and could not answer is an
// error on the page in Firefox), and a rebuilt site is taken up on a
// following load.
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {imageTable} from './table.mjs';

// The service worker's list of the site's files, as it holds them.
function siteFiles(site) {
  const list = fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(/const FILES = \[([\s\S]*?)\];/)[1];
  return [...list.matchAll(/'([^']+)'/g)].map((m) => m[1]);
}

// The page's caches and what each holds, by address.
const kept = () => caches.keys().then((keys) => Promise.all(keys.map(async (key) =>
  [key, (await (await caches.open(key)).keys()).map((r) => r.url).sort()])));

// The footer's words on offline use, as far as the page can be kept: served
// to a secure context with a service worker, it is; served over plain http
// to a LAN address (simulated: no secure context, so no worker and no file
// access), or where the worker is refused, it only works while open; opened
// as a file it needs no network.
const OFFLINE = {
  kept: 'works offline once loaded',
  insecure: 'works while this page is open; served over plain http, it cannot be kept for offline use ' +
    'or write to your files: serve it over https, or open it at localhost on the computer that serves it',
  noWorker: 'works while this page is open; this browser does not keep it for offline use',
  file: 'opened as a file: works without a network for as long as its files are kept',
};
const footer = (b) => b.run(() => document.getElementById('offline').textContent);
async function promise(b, t) {
  await b.goto(`${t.origin}/index.html`);
  const worker = await b.run(() => 'serviceWorker' in navigator);
  if (worker) await b.run(() => navigator.serviceWorker.ready.then(() => true));
  t.check('served to a secure context: the footer promises offline use where a worker keeps the page',
    worker ? OFFLINE.kept : OFFLINE.noWorker, await footer(b));
  await b.goto(pathToFileURL(path.join(t.site, 'index.html')).href);
  t.check('opened as a file: the footer says it needs no network', OFFLINE.file, await footer(b));
  if (!b.can.languages) {
    t.skip('the footer over plain http and with the worker refused',
      `${t.engine}'s driver runs no script before the page's own (can.languages)`);
    return;
  }
  await b.gotoWithScript(`${t.origin}/index.html`, `
    Object.defineProperty(window, 'isSecureContext', {value: false});
    delete Navigator.prototype.serviceWorker;
    for (const name of ['showOpenFilePicker', 'showSaveFilePicker', 'showDirectoryPicker']) delete window[name];
    delete DataTransferItem.prototype.getAsFileSystemHandle;`);
  t.check('plain http: the footer promises no offline use and says how to get it, the note no writing',
    [OFFLINE.insecure, true], await b.run(() => [document.getElementById('offline').textContent,
      document.getElementById('way').textContent.startsWith('The page cannot write to your files here')]));
  if (worker) {
    await b.gotoWithScript(`${t.origin}/index.html`,
      'ServiceWorkerContainer.prototype.register = () => Promise.reject(new Error(\'refused\'));');
    // The refusal comes after the page has started: its words, once they
    // change or after ten seconds.
    t.check('the worker refused: the footer takes back its promise', OFFLINE.noWorker,
      await b.run((kept) => new Promise((resolve) => {
        const until = Date.now() + 10000;
        const poll = () => {
          const text = document.getElementById('offline').textContent;
          if (text !== kept || Date.now() > until) resolve(text);
          else setTimeout(poll, 50);
        };
        poll();
      }), OFFLINE.kept));
  }
}

export default async function (b, t) {
  const images = imageTable(t);
  await promise(b, t);
  await b.goto(`${t.origin}/index.html`);
  const has = await b.run(() => 'serviceWorker' in navigator);
  if (!has) {
    t.skip('offline', `${t.engine} has no service workers`);
    return;
  }
  const files = siteFiles(t.site);
  const name = fs.readFileSync(path.join(t.site, 'sw.js'), 'utf8').match(/const CACHE = '([^']+)'/)[1];
  await b.run(() => navigator.serviceWorker.ready.then(() => true));
  await b.reload();
  await b.run(() => navigator.serviceWorker.ready.then(() => true));
  t.check('the worker was loaded from the origin', true, (await b.requests()).includes(`${t.origin}/worker.js`) ||
    await b.run(() => performance.getEntriesByType('resource').some((e) => e.name.endsWith('/worker.js'))));
  // Requests that are not the site's files (the service worker's own
  // script, with and without a query) are not taken, nor kept.
  t.check('requests outside the site go to the server', [200, 200], await b.run((origin) =>
    Promise.all(['sw.js', 'sw.js?v=2'].map((f) => fetch(`${origin}/${f}`).then((r) => r.status))), t.origin));
  t.check('the cache holds the site\'s files and nothing else',
    [[name, [...new Set(files.map((f) => new URL(f, `${t.origin}/`).href))].sort()]], await b.run(kept));
  await t.offline(async () => {
    await b.reload();
    await b.pick([images.get('m3 enabled.nds').path]);
    await b.settled(1);
    const [row] = await b.rows();
    t.check('offline: the page reloads and reads', ['enabled', 1000, t.M3.name], [row.state, row.offset, row.driver]);
  });

  // A rebuilt site (another stylesheet and so another cache name) on an
  // origin of its own: the old copy is served until the new worker has kept
  // the new site, which a following load then gets, with the old cache gone.
  const copy = path.join(t.work, 'rebuilt');
  fs.cpSync(t.site, copy, {recursive: true});
  const origin = await t.serve(copy);
  await b.goto(`${origin}/index.html`);
  await b.run(() => navigator.serviceWorker.ready.then(() => true));
  await b.reload();
  const style = () => b.run(() => fetch('style.css').then((r) => r.text()).then((s) => s.slice(-40)));
  const before = await style();
  fs.appendFileSync(path.join(copy, 'style.css'), '/* rebuilt */\n');
  const sw = path.join(copy, 'sw.js');
  fs.writeFileSync(sw, fs.readFileSync(sw, 'utf8').replace(`'${name}'`, `'${name}-rebuilt'`));
  // The server tells a file's age to the second: a rebuild within the second
  // of the last fetch would be answered "not modified".
  const later = new Date(Date.now() + 5000);
  for (const file of [sw, path.join(copy, 'style.css')]) fs.utimesSync(file, later, later);
  // What a load's update check does, asked for at once, and again until
  // the new worker has taken over: an engine may answer a check made while
  // it is still busy with the last load's without fetching sw.js again.
  await b.reload();
  await b.waitFor(async (n) => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (registration) await registration.update().catch(() => {});
    const keys = await caches.keys();
    if (keys.length === 1 && keys[0] === n) return true;
    await new Promise((r) => setTimeout(r, 500));
    return false;
  }, 90000, `${name}-rebuilt`);
  await b.reload();
  t.check('a rebuilt site is taken up on a following load', [false, true],
    [before.endsWith('/* rebuilt */\n'), (await style()).endsWith('/* rebuilt */\n')]);
}
