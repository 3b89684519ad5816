// SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps every file of the site, so that the second visit and one without a network start the
// game. The build lists them with a hash of their contents (site-files.js, tools/site_files.mjs):
// a new build is a new worker with a cache of its own, filled whole before it takes over, and
// the old cache goes with the old worker, so that files of two builds never mix.
importScripts('site-files.js');

const CACHE = `krestiki-noliki-${self.knSiteVersion}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(['./', ...self.knSiteFiles])));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name !== CACHE).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(async (cache) =>
      (await cache.match(event.request, { ignoreSearch: true })) ?? fetch(event.request)));
});
