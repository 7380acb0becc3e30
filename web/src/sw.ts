/// <reference lib="webworker" />
// Keeps the site for offline use, one build at a time, and answers for nothing but that build's
// own files. The build writes into this worker the list of its files, each with the hash of its
// content: a file is kept only when the browser has checked its content against that hash, and
// a build only when all its files have been kept, so that the worker never serves a page of one
// build with a file of another, whatever the host or the browser's cache hand it.
//
// What it answers, from the folder it was registered for (its scope):
// - the page, at the folder's address or at index.html, with any query;
// - each other file of the build, at its own name and without a query;
// - nothing else: every other request (another page of the host, a missing page, an address
//   below a file, this worker's own script) goes to the network as though there were no worker.
import { cachePrefix as cachePrefixOf } from "./worker_caches";

const worker = self as unknown as ServiceWorkerGlobalScope;
// Set by the build: the build's hash; its files by their address within the site's folder, the
// page as "./", each with the integrity metadata of its content ("sha256-…"); and those of them
// that the first visit leaves out, kept when first asked for (the large icon, which only an
// installing browser asks for).
declare const BUILD: string;
declare const FILES: Record<string, string>;
declare const KEPT_WHEN_ASKED: string[];

const files = new Map(Object.entries(FILES));
const page = "./";
const scope = new URL(worker.registration.scope);
const cachePrefix = cachePrefixOf(scope);
const cacheName = cachePrefix + BUILD;

// The address of the build's file that a URL asks for, or undefined when it asks for none.
function fileAskedFor(url: URL): string | undefined {
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
        return undefined;
    }
    const name = url.pathname.slice(scope.pathname.length);
    if (name === "" || name === "index.html") {
        return page;
    }
    return url.search === "" && files.has(name) ? name : undefined;
}

async function fetchOk(request: Request): Promise<Response> {
    const response = await fetch(request);
    if (!response.ok) {
        throw new Error(`${request.url}: ${response.status}`);
    }
    return response;
}

// A file of the build, with the content the build gave it: from the browser's cache where it is
// there, however old (the page just loaded from it), else from the server, and where the cache
// holds another build's file, from the server past the cache. The browser rejects a response
// whose content does not match the file's hash.
async function fetchChecked(address: string): Promise<Response> {
    const integrity = files.get(address)!;
    try {
        return await fetchOk(new Request(address, { cache: "force-cache", integrity }));
    } catch {
        return fetchOk(new Request(address, { cache: "reload", integrity }));
    }
}

worker.addEventListener("install", (event) => {
    event.waitUntil(
        (async () => {
            const addresses = [...files.keys()].filter((file) => !KEPT_WHEN_ASKED.includes(file));
            // All fetched and checked before any is kept: a build that cannot be had whole is
            // not installed, and the one in use goes on.
            const responses = await Promise.all(addresses.map(fetchChecked));
            const cache = await caches.open(cacheName);
            await Promise.all(addresses.map((address, i) => cache.put(address, responses[i])));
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

// A file of the build from the cache; one not kept yet is kept once fetched and checked. A file
// that cannot be had as the build made it (the host has another build's, or the cache has been
// emptied) is asked of the network as it stands, and not kept.
async function answer(address: string, request: Request): Promise<Response> {
    const cache = await caches.open(cacheName);
    const kept = await cache.match(address, { ignoreVary: true });
    if (kept) {
        return kept;
    }
    try {
        const response = await fetchChecked(address);
        await cache.put(address, response.clone());
        return response;
    } catch {
        return fetch(request);
    }
}

worker.addEventListener("fetch", (event) => {
    const request = event.request;
    const address = request.method === "GET" ? fileAskedFor(new URL(request.url)) : undefined;
    if (address !== undefined) {
        event.respondWith(answer(address, request));
    }
});
