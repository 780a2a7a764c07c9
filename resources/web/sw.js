// Keeps the page's files so that a second visit works offline. Each build has its own cache,
// named by its version; a new build's worker fills its cache, takes over and drops the old ones,
// so the visit after it gets the new program.
"use strict";
const VERSION = "@ZEV_WEB_VERSION@";
const CACHE = "zevoderaviz-" + VERSION;
const FILES = [@ZEV_WEB_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith("zevoderaviz-") && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The kept files first (the page's address stands for index.html), the network for the rest.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  if (url.origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true })
      .then((hit) => hit || (event.request.mode === "navigate" ? cache.match("./") : undefined))
      .then((hit) => hit || fetch(event.request))));
});
