// SPDX-License-Identifier: MIT
// Keeps the page for offline use: every file of the site is cached when
// the worker is installed, and served from that cache first, so that a
// served copy, once loaded, opens and works with no network.
//
// The cache is named by the build: its version and a digest of every site
// file, written in by the build. A rebuilt site is a new sw.js, which the
// browser installs beside the old one on a following load, keeping a whole
// new cache before it takes over and drops the older ones. A kept entry is
// never replaced, so no load reads one while it is being written, and a
// load costs the server nothing once the site is kept.
'use strict';

const CACHE = 'sigflip-@PROJECT_VERSION@-@SITE_DIGEST@';
const FILES = [
  './',
  'index.html',
  'style.css',
  'sigflip-core.js',
  'sigflip-core-scalar.js',
  'zip.js',
  'zip-inflate.js',
  'zip-check.js',
  'zip-image.js',
  'worker.js',
  'save.js',
  'words.js',
  'progress.js',
  'worker-client.js',
  'identity.js',
  'copies.js',
  'in-place.js',
  'toggle.js',
  'intake.js',
  'patch.js',
  'folder.js',
  'bundle.js',
  'app.js',
  'i18n.js',
  'lang/en.js',
  'lang/es.js',
  'lang/pt-BR.js',
  'lang/fr.js',
  'lang/de.js',
  'lang/it.js',
  'lang/ja.js',
  'lang/zh-CN.js',
  'lang/ru.js',
  'manifest.webmanifest',
  'icon.svg',
  'icon-192.png',
  'icon-512.png',
  'fflate.js',
  'fflate-LICENSE.txt',
];
// The site's files by their whole address; nothing else is taken.
const SITE = new Set(FILES.map((file) => new URL(file, self.registration.scope).href));

self.addEventListener('install', (event) => {
  // Past the HTTP cache: a rebuilt site must not be kept from older copies.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith('sigflip-') && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  // Anything but the site's own files (a blob, a file the site does not
  // list, another origin) goes on as if there were no service worker.
  if (!SITE.has(url.href)) return;
  // The kept copy; the network only for one that is not kept (a cache the
  // browser cleared), and a network error, not a failed answer, when that
  // fails too.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(url.href))
    .then((kept) => kept || fetch(request))
    .catch(() => Response.error()));
});
