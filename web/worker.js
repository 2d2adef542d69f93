// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: after one visit the page loads and plays without the network.
// It keeps the page's files as it installs, the large ones by their contents' hash (which
// tidewolf-files.js names), and answers from them when the network does not.
/* global tidewolfFiles */
'use strict';
importScripts('tidewolf-files.js');

const pageFiles = ['tidewolf.html', 'page.js', 'touch.js', 'runs.js', 'tidewolf-files.js',
  'tidewolf.js', 'tidewolf.webmanifest', 'icons/tidewolf-64.png', 'icons/tidewolf-128.png',
  'icons/tidewolf-256.png', 'icons/tidewolf.svg'];
const hashedFiles = Object.entries(tidewolfFiles).map(([name, hash]) => `${name}?v=${hash}`);
// A new build's files go in a store of their own; the older stores go once it is in place.
const store = 'tidewolf-' + Object.values(tidewolfFiles).join('-');

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(store)
    .then((files) => files.addAll([...pageFiles, ...hashedFiles]))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== store)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A file named by its hash never changes: kept first. The others come from the network while
// it answers (so that a new build shows at once), else from the store.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const address = new URL(request.url);
  if (request.method !== 'GET' || address.origin !== self.location.origin) return;
  if (address.searchParams.has('v')) {
    event.respondWith(caches.match(request).then((kept) => kept || fetch(request)));
    return;
  }
  event.respondWith(fetch(request)
    .then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(store).then((files) => files.put(address.pathname, copy));
      }
      return response;
    })
    .catch(() => caches.match(address.pathname, { ignoreSearch: true })
      .then((kept) => kept || Response.error())));
});
