// Keeps every file of the site, so that the page opens and works offline.
// The build puts in the list of files and a version that changes with any of them.
const version = '@VERSION@';
const files = @FILES@;
const cacheName = `mirelka-${version}`;
// The teacher may set a new password on the server: asked for first, kept for offline.
const networkFirst = new Set(['show-graph-password']);

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('mirelka-') && name !== cacheName)
        .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

async function FromNetwork(request, cache) {
  const response = await fetch(request);
  if (response.ok) await cache.put(request, response.clone());
  return response;
}

async function Answer(request) {
  const cache = await caches.open(cacheName);
  const name = new URL(request.url).pathname.split('/').pop();
  if (networkFirst.has(name)) {
    try {
      return await FromNetwork(request, cache);
    } catch {
      return (await cache.match(request)) || Response.error();
    }
  }
  return (await cache.match(request, { ignoreSearch: request.mode === 'navigate' })) || FromNetwork(request, cache);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(Answer(request));
});
