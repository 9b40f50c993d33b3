// The service worker: it keeps the whole game, this build's every file, in
// one cache of the browser's, so that a visited game plays without a network
// (its save lives in IndexedDB anyway) and installs to the home screen.
// tools/build-web writes in the build and its files. A new build fills a
// cache of its own, all its files or none (a failed download leaves the old
// cache as it was), takes over only once no page of the old build is open,
// and then lets go of the old cache whole, so that a page never mixes the
// files of two builds.
'use strict';

const build = '@BUILD@';
const files = @FILES@;
const cacheName = `velune-${build}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    try {
      await cache.addAll(files);
    } catch (error) {
      // Nothing of a build that could not be fetched whole is kept.
      await caches.delete(cacheName);
      throw error;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('velune-') && name !== cacheName) {
        await caches.delete(name);
      }
    }
    // The first visit's page, which no worker controlled, is taken at once.
    await self.clients.claim();
  })());
});

// This build's files come from the cache (whatever the address's query says:
// it chooses where the game starts, not what it is), anything else from the
// network.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(event.request, {ignoreSearch: true});
    return kept || fetch(event.request);
  })());
});
