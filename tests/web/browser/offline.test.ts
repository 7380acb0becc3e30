// The site after one visit, with the browser offline, and after a new build: the service worker
// keeps the files of one build, each checked against the hash its build wrote into it, takes a new
// build only when it can have all of it, and so never serves a page of one build with a file of
// another, whatever the host holds while a build is copied to it.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { siteFolder } from "../paths";
import { cannot } from "./engine";
import { siteInBrowser } from "./site";
import {
    type Files,
    filesOf,
    nextBuild,
    offlineState,
    pageState,
    styleOf,
    updateWorker,
    visit,
    visitOffline,
} from "./worker_visits";

// The host: each test copies the site into a folder of its own.
let root: string;
before(() => {
    root = mkdtempSync(join(tmpdir(), "zorvent-host-"));
});
const host = siteInBrowser(() => root);
after(() => rmSync(root, { recursive: true, force: true }));

// Copies files to a folder of the host, over what is there: the files of the build before stay,
// as `rsync` without `--delete` leaves them.
function copy(files: Files, folder: string, names = [...files.keys()]): void {
    mkdirSync(folder, { recursive: true });
    for (const name of names) {
        writeFileSync(join(folder, name), files.get(name)!);
    }
}

// A folder of the host with the built site in it, and its address.
function siteOnHost(name: string) {
    const folder = join(root, name);
    copy(filesOf(siteFolder), folder);
    return { folder, url: `${host.url}${name}/`, first: filesOf(folder) };
}

const timeout = 60_000;

test(
    "works offline after one visit, and a new build replaces the old one whole",
    { timeout },
    async () => {
        const site = siteOnHost("update");
        const { context, page } = await visit(host, site.url);
        await context.setOffline(true);
        await page.reload();
        assert.deepEqual(await pageState(page), offlineState("first", site.first));

        // The next build is copied over the first, whose files stay. The open page goes on with the
        // build it came from while the next is taken; the next visit gets the next build whole.
        await context.setOffline(false);
        const next = await nextBuild(site.first);
        copy(next, site.folder);
        await page.reload();
        assert.equal(await updateWorker(page), "installed");
        assert.equal((await pageState(page)).style, styleOf(site.first));
        assert.deepEqual(await visitOffline(context, site.url), offlineState('"next"', next));
        await context.close();
    },
);

describe("a build that cannot be had whole is not taken", () => {
    // What the host holds while the next build is copied over the first one, a file at a time, or
    // once a file has been changed on the way.
    const notWhole: {
        name: string;
        copy: (next: Files, folder: string) => void;
    }[] = [
        {
            name: "the next build's service worker before its page",
            copy: (next, folder) => copy(next, folder, ["sw.js"]),
        },
        {
            name: "the next build's page and service worker before its style",
            copy: (next, folder) => copy(next, folder, ["index.html", "sw.js"]),
        },
        {
            name: "the next build's style and service worker before its page",
            copy: (next, folder) => copy(next, folder, [styleOf(next)!, "sw.js"]),
        },
        {
            name: "the next build with its style changed on the host",
            copy: (next, folder) => {
                copy(next, folder);
                writeFileSync(join(folder, styleOf(next)!), `${next.get(styleOf(next)!)}\n`);
            },
        },
    ];
    notWhole.forEach(({ name, copy: copyNext }, i) => {
        test(name, { timeout }, async () => {
            const site = siteOnHost(`not-whole-${i}`);
            const { context, page } = await visit(host, site.url);
            copyNext(await nextBuild(site.first), site.folder);
            assert.equal(await updateWorker(page), "redundant");
            assert.deepEqual(
                await visitOffline(context, site.url),
                offlineState("first", site.first),
            );
            await context.close();
        });
    });
});

// A build copied to the host while the first visit's service worker is being installed: the page
// has come from the first build, and the service worker too, which the copy brings last.
test(
    "a build copied during the first visit leaves the first one whole offline",
    { timeout },
    async () => {
        const site = siteOnHost("first-visit");
        const context = await host.newContext();
        // The host answers for the service worker's script once the next build is on it.
        const release = host.withhold("/first-visit/sw.js");
        const page = await context.newPage();
        await page.goto(site.url);
        await page.waitForSelector("html[data-ready]");
        // The worker as the page registers it, once it is installed or given up.
        const installed = page.evaluate(async () => {
            const registration = await navigator.serviceWorker.register("sw.js");
            const worker = (registration.installing ??
                registration.waiting ??
                registration.active)!;
            while (worker.state !== "activated" && worker.state !== "redundant") {
                await new Promise((changed) =>
                    worker.addEventListener("statechange", changed, { once: true }),
                );
            }
            return worker.state;
        });
        const next = await nextBuild(site.first);
        copy(
            next,
            site.folder,
            [...next.keys()].filter((name) => name !== "sw.js"),
        );
        release();
        const state = await installed;
        // Without the first build's page in a cache, the worker cannot have the first build
        // whole: it keeps none rather than a page of one build with the files of another.
        if (cannot.httpCache) {
            assert.equal(state, "redundant", cannot.httpCache);
        } else {
            assert.equal(state, "activated");
            assert.deepEqual(
                await visitOffline(context, site.url),
                offlineState("first", site.first),
            );
        }
        await context.close();
    },
);
