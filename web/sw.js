// SPDX-License-Identifier: MIT
// Keeps the page for offline use: every file of the site is cached when
// the worker is installed, and served from that cache first, so that a
// served copy, once loaded, opens and works with no network. Each version
// has a cache of its own; older ones are dropped when it takes over.
'use strict';

const CACHE = 'sigflip-@PROJECT_VERSION@';
const FILES = ['./', 'index.html', 'style.css', 'sigflip-core.js', 'sigflip-core-scalar.js',
  'zip.js', 'worker.js', 'save.js', 'patch.js', 'bundle.js', 'app.js', 'i18n.js', 'lang/en.js', 'lang/es.js', 'lang/pt-BR.js', 'lang/fr.js',
  'lang/de.js', 'lang/it.js', 'lang/ja.js', 'lang/zh-CN.js', 'lang/ru.js', 'manifest.webmanifest',
  'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith('sigflip-') && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// Refreshes of the kept copies, one after another; a lookup that misses
// while one is being written looks again once it is done (an engine may not
// find an entry while it is being replaced).
let writing = Promise.resolve();

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The kept copy at once; the server's, when it answers, for next time, so
  // that a rebuilt site is taken up on the following load. Both promises are
  // handed over within the event: an engine may refuse a later waitUntil.
  const opened = caches.open(CACHE);
  const find = () => opened.then((cache) => cache.match(request, {ignoreSearch: true}));
  // Only a whole answer replaces the kept copy: a body cut off when the
  // network goes (the body is read first) must not cost the kept one.
  const fresh = fetch(request).then(async (response) => {
    if (response.ok) {
      const body = await response.clone().arrayBuffer();
      const copy = new Response(body,
        {status: response.status, statusText: response.statusText, headers: response.headers});
      writing = writing.then(async () => (await opened).put(request, copy)).catch(() => {});
      await writing;
    }
    return response;
  });
  event.respondWith(find().then(async (kept) => {
    if (kept) return kept;
    await writing;
    return (await find()) || fresh;
  }));
  event.waitUntil(fresh.then(() => {}, () => {}));
});
