/// <reference lib="webworker" />
// The service worker of a site that has been withdrawn or has moved. A returning visitor's browser
// finds it when it checks the site's worker for a new build: it takes over at once, empties the
// caches the site's worker kept, unregisters itself and reloads the pages it took over, which then
// get the host's own answer (the page that sends the visitor to the new address, where there is
// one). It answers no request.
import { cachePrefix } from "./worker_caches";

const worker = self as unknown as ServiceWorkerGlobalScope;

worker.addEventListener("install", (event) => {
    event.waitUntil(worker.skipWaiting());
});

worker.addEventListener("activate", (event) => {
    event.waitUntil(
        (async () => {
            const prefix = cachePrefix(new URL(worker.registration.scope));
            for (const name of await caches.keys()) {
                if (name.startsWith(prefix)) {
                    await caches.delete(name);
                }
            }
            await worker.clients.claim();
            await worker.registration.unregister();
            // With the registration gone, the pages load from the host.
            for (const client of await worker.clients.matchAll({ type: "window" })) {
                await client.navigate(client.url).catch(() => undefined);
            }
        })(),
    );
});
