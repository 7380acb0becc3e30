/// <reference lib="webworker" />
// Keeps the whole site, one build at a time, so that the page works offline after one visit. A new
// build is taken into a cache of its own while the pages of the build in use go on with theirs;
// it serves from the next visit after they are all closed, and only then do the caches of earlier
// builds go. The site's files other than the page itself carry their content's hash in their
// names, so a page never gets another build's script, style or module. The large icon, which only
// an installing browser asks for, is kept when it is first asked for rather than on the first
// visit.
const worker = self as unknown as ServiceWorkerGlobalScope;
// Set by the build: the build's hash and the files kept on the first visit, the page as "./".
declare const BUILD: string;
declare const FILES: string[];

const cachePrefix = `zorvent ${worker.registration.scope} `;
const cacheName = cachePrefix + BUILD;

worker.addEventListener("install", (event) => {
    event.waitUntil(
        (async () => {
            const cache = await caches.open(cacheName);
            // Files with a hash in their name are the same wherever they come from; the others
            // are asked of the server again.
            const hashed = /-[0-9a-f]{8}\./;
            await cache.addAll(
                FILES.map(
                    (file) =>
                        new Request(file, { cache: hashed.test(file) ? "default" : "no-cache" }),
                ),
            );
        })(),
    );
});

worker.addEventListener("activate", (event) => {
    event.waitUntil(
        (async () => {
            for (const name of await caches.keys()) {
                if (name.startsWith(cachePrefix) && name !== cacheName) {
                    await caches.delete(name);
                }
            }
            // Pages open without a worker, as on the first visit, are kept from now on.
            await worker.clients.claim();
        })(),
    );
});

worker.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || !request.url.startsWith(worker.registration.scope)) {
        return;
    }
    event.respondWith(
        (async () => {
            const cache = await caches.open(cacheName);
            const cached = await cache.match(request.mode === "navigate" ? "./" : request, {
                ignoreSearch: true,
            });
            if (cached) {
                return cached;
            }
            const response = await fetch(request);
            if (response.ok) {
                await cache.put(request, response.clone());
            }
            return response;
        })(),
    );
});
