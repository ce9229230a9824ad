// Keeps the page's build so the game starts without a network after one visit. The
// build step puts the build's own fingerprint and files in place of the two names below;
// a new build is a new cache, and the old one is dropped once the new one is in use.
const CACHE = 'lompat-BUILD_FINGERPRINT';
const FILES = BUILD_FILES;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('lompat-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The build's files from the cache; everything else (settings pages, pictures) from the
// network as the game asks for it, failing offline as it would without a network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
