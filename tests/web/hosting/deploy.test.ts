// The site deployed with the deploy tool (scripts/web --deploy) behind the server: at the root of a
// host, the host's pages stay as they were and the build before goes; an update deployed while
// tabs are open leaves them their build, whole, and the next visit gets the new one, with the
// service worker and without; a deploy stopped between any two of its steps leaves the host a
// whole build, the old one or the new, and run again, finishes.
import assert from "node:assert/strict";
import {
    chmodSync,
    cpSync,
    mkdtempSync,
    readdirSync,
    readFileSync,
    rmSync,
    utimesSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { buildServiceWorker } from "../../../web/tools/build";
import { openPage } from "../../../web/tools/chromium";
import { recordName } from "../../../web/tools/deploy";
import { hostPages, writeHostPages } from "../browser/worker_answers";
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
} from "../browser/worker_visits";
import { runDeployTool, siteFolderOf } from "../deploy_tool";
import { siteFolder } from "../paths";
import { chromiumForTests, type Host, hostsOnServer } from "./servers";

const hosts = hostsOnServer();
const chromium = chromiumForTests();
// The built site and the next build, in which a file that keeps its name, the manifest, changes
// too.
let first: Files;
let next: Files;
const folders: string[] = [];
before(async () => {
    first = filesOf(siteFolder);
    next = await nextBuild(first);
    const manifest = JSON.parse(String(next.get("manifest.webmanifest")));
    next.set("manifest.webmanifest", JSON.stringify({ ...manifest, name: `${manifest.name} 2` }));
    next.delete("sw.js");
    next.set("sw.js", (await buildServiceWorker(next)).script);
    folders.push(siteFolderOf(first), siteFolderOf(next));
});
after(() => folders.forEach((folder) => rmSync(folder, { recursive: true, force: true })));
const firstFolder = () => folders[0];
const nextFolder = () => folders[1];

async function deploy(build: string, host: Host, stopAt = 0) {
    return runDeployTool(["deploy", build, host.site], { stopAt });
}

async function served(url: string): Promise<Buffer | number> {
    const response = await fetch(url, { headers: { "Accept-Encoding": "identity" } });
    return response.ok ? Buffer.from(await response.arrayBuffer()) : response.status;
}

// Whether the host serves every file of the build, the page at the folder's address too, with the
// build's content.
async function servesWhole(host: Host, build: Files): Promise<boolean> {
    for (const [address, name] of [["", "index.html"], ...[...build.keys()].map((n) => [n, n])]) {
        const content = await served(new URL(address, host.siteUrl).href);
        if (!(content instanceof Buffer) || !content.equals(Buffer.from(build.get(name)!))) {
            return false;
        }
    }
    return true;
}

// The host's own pages as the server serves them.
async function hostsPagesServed(host: Host) {
    return Promise.all(
        Object.keys(hostPages).map(async (name) => ({
            name,
            content: String(await served(new URL(name, host.url).href)),
        })),
    );
}
const hostsPagesAsWritten = Object.entries(hostPages).map(([name, content]) => ({ name, content }));

// The files of a folder and its subfolders, by their path within it, with their content.
function contentsOf(folder: string, within = ""): string[][] {
    return readdirSync(join(folder, within), { withFileTypes: true }).flatMap((entry) => {
        const path = join(within, entry.name);
        return entry.isDirectory()
            ? contentsOf(folder, path)
            : [[path, readFileSync(join(folder, path)).toString("base64")]];
    });
}

function sameFiles(a: string, b: string): boolean {
    return JSON.stringify(contentsOf(a).sort()) === JSON.stringify(contentsOf(b).sort());
}

// The folder's entries that are not the host's pages.
function siteEntries(host: Host): string[] {
    return readdirSync(host.site)
        .filter((name) => !Object.keys(hostPages).some((page) => page.split("/")[0] === name))
        .sort();
}
const entriesOf = (build: Files) => [recordName, ...build.keys()].sort();

// The host with the site at its root and the one with the site in a folder are tested at once.
describe("deploys", { concurrency: true }, () => {
    test(
        "at the root of a host keep the host's pages, and stopped anywhere leave a whole build",
        { timeout: 120_000 },
        async () => {
            const host = hosts.atRoot;
            writeHostPages(host.root);
            assert.equal((await deploy(firstFolder(), host)).code, 0);
            assert.equal(await servesWhole(host, first), true);
            assert.deepEqual(await hostsPagesServed(host), hostsPagesAsWritten);
            assert.deepEqual(siteEntries(host), entriesOf(first));
            // The host as it is now, to start each deploy of the next build from.
            const start = mkdtempSync(join(tmpdir(), "zorvent-start-"));
            chmodSync(start, 0o755);
            folders.push(start);
            cpSync(host.root, start, { recursive: true });
            const restart = () => {
                rmSync(host.root, { recursive: true, force: true });
                cpSync(start, host.root, { recursive: true });
            };

            const whole = await deploy(nextFolder(), host);
            assert.equal(whole.code, 0, whole.stderr);
            assert.equal(await servesWhole(host, next), true);
            assert.deepEqual(await hostsPagesServed(host), hostsPagesAsWritten);
            assert.deepEqual(siteEntries(host), entriesOf(next));
            assert.deepEqual(
                readFileSync(join(host.site, recordName), "utf8").split("\n").slice(1, -1),
                [...next.keys()].sort(),
            );

            // The same deploy stopped as it starts each of its rsync calls in turn.
            const steps = whole.rsyncCalls;
            const builds = [];
            for (let stopAt = 1; stopAt <= steps; stopAt++) {
                restart();
                const stopped = await deploy(nextFolder(), host, stopAt);
                assert.notEqual(stopped.code, 0, `stopped at rsync ${stopAt}`);
                const served = [
                    (await servesWhole(host, first)) && "first",
                    (await servesWhole(host, next)) && "next",
                ];
                builds.push(served.filter(Boolean).join(" and ") || "none whole");
                assert.deepEqual(await hostsPagesServed(host), hostsPagesAsWritten);
                // Run again where the stop left anything changed (else it is the deploy above).
                if (!sameFiles(host.root, start)) {
                    const finished = await deploy(nextFolder(), host);
                    assert.equal(finished.code, 0, finished.stderr);
                    assert.equal(await servesWhole(host, next), true, `finished after ${stopAt}`);
                    assert.deepEqual(siteEntries(host), entriesOf(next));
                    assert.deepEqual(await hostsPagesServed(host), hostsPagesAsWritten);
                }
            }
            // Whole throughout: the first build until the step that puts the next one in place.
            const switched = builds.indexOf("next");
            assert.ok(switched > 0, builds.join(", "));
            assert.deepEqual(builds, [
                ...Array(switched).fill("first"),
                ...Array(steps - switched).fill("next"),
            ]);
        },
    );

    test(
        "an update deployed while tabs are open leaves them whole",
        { timeout: 60_000 },
        async () => {
            const host = hosts.inFolder;
            assert.equal((await deploy(firstFolder(), host)).code, 0);
            // Files deployed a day ago, which a browser would take as fresh for hours unless told
            // to ask.
            const dayAgo = new Date(Date.now() - 86_400_000);
            for (const name of readdirSync(host.site)) {
                utimesSync(join(host.site, name), dayAgo, dayAgo);
            }
            const withWorker = await visit(chromium, host.siteUrl);
            const withoutWorker = await openPage(chromium.browser, host.siteUrl);

            assert.equal((await deploy(nextFolder(), host)).code, 0);
            // The tab with the worker goes on with its build while the worker takes the next one.
            await withWorker.page.reload();
            assert.equal(await updateWorker(withWorker.page), "installed");
            assert.equal((await pageState(withWorker.page)).style, styleOf(first));
            // The tab without a worker has its build whole; a new tab gets the next build.
            assert.equal((await pageState(withoutWorker)).RES2, "661,76 ohms");
            const newTab = await withoutWorker.context().newPage();
            await newTab.goto(host.siteUrl);
            assert.equal((await pageState(newTab)).style, styleOf(next));
            await withoutWorker.context().close();
            // Once its tabs are closed, the next visit gets the next build whole, offline too.
            assert.deepEqual(
                await visitOffline(withWorker.context, host.siteUrl),
                offlineState('"next"', next),
            );
            await withWorker.context.close();
        },
    );
});
