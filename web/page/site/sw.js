// The service worker: keeps every file of the page in a cache named after
// the version and the files' hash (build_site.mjs writes both in), answers
// from it first, so that the page opens and calculates with the network
// gone, and drops the caches of other versions once it takes over.

const cacheName = '@CACHE_NAME@';
const files = ['@FILES@'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(cacheName)
        // Each file asked of the server again (no-cache): unchanged ones
        // cost a "not modified", and a new version is never taken from a
        // stale HTTP cache.
        .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('tessarin-') && name !== cacheName)
                                          .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(cacheName)
        .then((cache) => cache.match(request, { ignoreSearch: true }))
        .then((cached) => cached ?? fetch(request)));
});
