// SPDX-License-Identifier: MIT
// The page offline: on install, every file of the folder into a cache named by the
// folder's content hash; the folder's own GET requests served from that cache first;
// on activation, the caches of the folder's other versions deleted. A new version waits
// until the page asks it to take over (offline.js), so that a visit stays on one version.
// The two lines below are written by write-offline-list.mjs: the build's content hash
// and the list of files, relative to this script, so that every build changes this file.
const VERSION = 'unlisted';
const FILES = [];

// The folder is the registration's scope, wherever the folder is served from; the cache
// names hold it, so that two copies of the page on one host keep their own.
const SCOPE = self.registration.scope;
const CACHE = `samplesize ${VERSION} ${SCOPE}`;
const isOtherVersion = (name) => name !== CACHE && name.startsWith('samplesize ') && name.endsWith(` ${SCOPE}`);

self.addEventListener('install', (event) => {
  // Revalidated with the server, so that no stale copy from the browser's HTTP cache
  // is kept under the new version's name.
  const requests = FILES.map((file) => new Request(new URL(file, SCOPE), { cache: 'no-cache' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names.filter(isOtherVersion).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || !request.url.startsWith(SCOPE)) return;
  event.respondWith(fromCache(request));
});

// A folder's address is its index.html; a query or a fragment names the same file.
async function fromCache(request) {
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (url.pathname.endsWith('/')) url.pathname += 'index.html';
  const cached = await caches.open(CACHE).then((cache) => cache.match(url.href));
  return cached ?? fetch(request);
}

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});
