// Keeps every file of the site, so that the page opens and works offline.
// The build puts in each file with its SHA-256 and a version that changes with any of them.
const version = '@VERSION@';
const files = @FILES@;
// Each copy of the site on a server keeps caches of its own, named by where it lies.
const prefix = `mirelka ${self.registration.scope} `;
const cacheName = prefix + version;
// Not the site's own: the teacher's, where one is put beside index.html.
const passwordFile = new URL('show-graph-password', self.registration.scope).href;

// A network that holds a request without answering (a school's Wi-Fi whose
// server is down) is given this long; then what was kept answers instead.
const patience = 3000;
const Within = (promise) => Promise.race([promise, new Promise((resolve, reject) => {
  setTimeout(() => reject(new Error('no answer')), patience);
})]);

const Hex = (buffer) => [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');

// The whole version or none of it: each file past the browser's HTTP cache
// (a server that sends only Last-Modified lets it hand back the last version's
// files), and each checked against this version's digest, so that a folder
// caught halfway through an update is tried again later instead of kept.
async function Precache() {
  const fetched = await Promise.all(files.map(async ([name, digest]) => {
    const response = await fetch(new Request(name, { cache: 'reload' }));
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    if (Hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer())) !== digest)
      throw new Error(`${name} is not of version ${version}`);
    return [name, response];
  }));
  const cache = await caches.open(cacheName);
  for (const [name, response] of fetched) await cache.put(name, response);
  await Within(KeepPassword(cache, new Request(passwordFile, { cache: 'no-store' }))).catch(() => {});
}

self.addEventListener('install', (event) => {
  event.waitUntil(Precache().catch(async (error) => {
    await caches.delete(cacheName);
    throw error;
  }));
});

// A new version waits while a page of the last one is open, so that no page
// gets files of two versions; a page that is reloaded alone hands over.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') event.waitUntil(self.skipWaiting());
  if (event.data === 'reloaded') event.waitUntil(HandOverAfterReload(event.source));
});

// The caches of this copy's earlier versions; also those of this copy that
// were named before copies kept their own.
async function Stale(name) {
  if (name.startsWith(prefix)) return name !== cacheName;
  return /^mirelka-[0-9a-f]{16}$/.test(name) &&
    (await (await caches.open(name)).match(new URL('index.html', self.registration.scope).href)) !== undefined;
}

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (await Stale(name)) await caches.delete(name);
    await self.clients.claim();
  })());
});

// A settings file is a few lines: one past this is refused by the page, and not kept.
const largestSettingsFile = 64 * 1024;

// The body up to just past the limit, and whether that was all of it.
async function Bounded(response) {
  const reader = response.body.getReader();
  const chunks = [];
  for (let size = 0; size <= largestSettingsFile;) {
    const { done, value } = await reader.read();
    if (done) return { body: new Blob(chunks), whole: true };
    size += value.length;
    chunks.push(value);
  }
  reader.cancel().catch(() => {});
  return { body: new Blob(chunks), whole: false };
}

// The teacher's digest, or the server's word that there is none, kept for
// offline; of a file too large, only enough for the page to see it is.
async function KeepPassword(cache, request) {
  const response = await fetch(request);
  if (!response.ok && response.status !== 404) return response;
  const { body, whole } = await Bounded(response);
  const kept = new Response(body, { status: response.status, statusText: response.statusText,
    headers: { 'Content-Type': response.headers.get('Content-Type') ?? 'text/plain' } });
  if (whole) await cache.put(passwordFile, kept.clone());
  else await cache.delete(passwordFile);
  return kept;
}

// A page reloaded while a new version waits: the new version takes over once
// this answer is given (it cannot before), and the page asks again, now of it.
// Until it has taken over, the page's next asks get this answer too: Chromium
// may leave a count of the clients unanswered while a take-over is pending.
let askedToTakeOver = null;
function HandOver(waiting) {
  askedToTakeOver = waiting;
  waiting.postMessage('take-over');
  return new Response('<!doctype html><meta http-equiv="refresh" content="0">',
    { headers: { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-store' } });
}

// Pages whose navigation came while a new version waited. WebKit's reload
// is a plain navigation here: the page says that it was reloaded once it runs.
const cameWhileWaiting = new Set();
async function HandOverAfterReload(client) {
  const waiting = self.registration.waiting;
  if (!waiting || !cameWhileWaiting.delete(client.id) || (await self.clients.matchAll()).length > 1) return;
  askedToTakeOver = waiting;
  waiting.postMessage('take-over');
}

async function Answer(request, event) {
  const waiting = self.registration.waiting;
  // A reload, while no other page of this copy is open (the page reloaded is
  // the one open); a page opened beside another waits with it.
  const reload = request.mode === 'navigate' && ['no-cache', 'reload'].includes(request.cache);
  if (reload && waiting && (waiting === askedToTakeOver || (await self.clients.matchAll()).length < 2))
    return HandOver(waiting);
  if (request.mode === 'navigate' && waiting && event.resultingClientId) cameWhileWaiting.add(event.resultingClientId);
  const cache = await caches.open(cacheName);
  if (request.url === passwordFile) {
    // The server's answer when it comes in time, and kept when it comes at all.
    const fresh = KeepPassword(cache, request);
    event.waitUntil(fresh.catch(() => {}));
    // A server failing for a while is not the teacher's word: the kept answer stands in, as for no answer.
    try {
      const answer = await Within(fresh);
      if (answer.status < 500) return answer;
      return (await cache.match(passwordFile)) || answer;
    } catch {
      return (await cache.match(passwordFile)) || fresh.catch(() => Response.error());
    }
  }
  return (await cache.match(request, { ignoreSearch: request.mode === 'navigate' })) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(Answer(request, event));
});
