// What answers each address after one visit to the site, with the host's own pages beside it: the
// service worker answers the page, at its folder's address or at index.html with any query or
// fragment, and the site's own files, online and offline; every other address gets the host's
// own answer, and none offline. The site is the built one, copied to the host as it is.
import assert from "node:assert/strict";
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { basename, dirname, join } from "node:path";
import { siteFile, siteFolder } from "../paths";
import { cannot, type TestContext } from "./engine";
import type { OpensContexts, VisitedPage } from "./worker_visits";

// The part of a context that the visit uses, which the tests' own (engine.ts) and Playwright's
// both have.
interface AnsweringContext extends Pick<TestContext, "setOffline" | "close"> {
    newPage(): Promise<VisitedPage>;
}

// The host's own pages, at the root of the host.
export const hostPages: Record<string, string> = {
    "notes.html": "<!DOCTYPE html><title>Notes</title><p>The host's notes.",
    "blog/index.html": "<!DOCTYPE html><title>Blog</title><p>The host's blog.",
};

export function writeHostPages(hostRoot: string): void {
    for (const [name, text] of Object.entries(hostPages)) {
        mkdirSync(dirname(join(hostRoot, name)), { recursive: true });
        writeFileSync(join(hostRoot, name), text);
    }
}

// The page, one of the site's files (by the name the site gives it), or the host's own answer.
type Answer = "page" | "host" | { file: string };
const script = { file: basename(siteFile("app.js")) };
const style = { file: basename(siteFile("style.css")) };
const icon = { file: "icon-192.png" };

// An answer, by who gave it, its status and the file or page it holds.
function answered(byWorker: boolean, status: number, body: Buffer) {
    const known = [
        ...readdirSync(siteFolder).map((name) => ({
            name,
            content: readFileSync(join(siteFolder, name)),
        })),
        ...Object.entries(hostPages).map(([name, text]) => ({
            name: `the host's ${name}`,
            content: Buffer.from(text),
        })),
    ];
    return {
        from: byWorker ? "the service worker" : "the host",
        status,
        content:
            known.find(({ content }) => content.equals(body))?.name ?? body.toString().slice(0, 40),
    };
}

// Addresses within the site's folder, then at the host's root.
const addresses: [string, Answer][] = [
    ["", "page"],
    ["?utm_source=homescreen#FF21", "page"],
    ["index.html", "page"],
    ["index.html?lang=fr", "page"],
    [script.file, script],
    [style.file, style],
    ["icon-192.png", icon],
    ["icon-192.png?size=large", "host"],
    ["sw.js", "host"],
    ["notes.html", "host"],
    ["missing.html", "host"],
    ["x/y/", "host"],
    ["index.html/", "host"],
    ["/notes.html", "host"],
    ["/blog/", "host"],
];

// What opens the contexts, and where the driver cannot tell who gave a response, what tells each
// address asked of the hosts, by a page or a worker (site.ts): a driver that sees a page's
// requests sees those the worker answers too. Of those only the pages to show count: the
// browser's check for a new worker asks for sw.js whenever it sees fit, offline too in Firefox,
// whose driver takes the pages offline and not the browser.
type AnswersOpener = OpensContexts<AnsweringContext> & {
    onHostRequest?(listener: (url: string, destination: string) => void): void;
};

// Visits the site at its address, then asks each address of the table online and offline, or
// online alone.
export async function assertWorkerAnswers(
    opener: AnswersOpener,
    siteAddress: string,
    offlineToo = true,
): Promise<void> {
    const context = await opener.newContext();
    const asked: string[] = [];
    if (cannot.navigationResponses) {
        assert.ok(opener.onHostRequest, cannot.navigationResponses);
        opener.onHostRequest((url, destination) => {
            if (destination === "document") {
                asked.push(url);
            }
        });
    }
    const page = await context.newPage();
    await page.goto(siteAddress);
    // The worker is active once it has begun activating, and answers from when it has finished
    // (WebKit let a navigation past a worker still activating).
    await page.evaluate(async () => {
        const worker = (await navigator.serviceWorker.ready).active!;
        while (worker.state !== "activated") {
            await new Promise((changed) =>
                worker.addEventListener("statechange", changed, { once: true }),
            );
        }
    });
    const expected = async (url: string, answer: Answer) => {
        if (answer === "host") {
            const response = await fetch(url);
            return answered(false, response.status, Buffer.from(await response.arrayBuffer()));
        }
        const file = answer === "page" ? "index.html" : answer.file;
        return answered(true, 200, readFileSync(join(siteFolder, file)));
    };

    // Offline the host gives no answer, and the page no response.
    for (const offline of offlineToo ? [false, true] : [false]) {
        await context.setOffline(offline);
        const found = [];
        const wanted = [];
        for (const [address, answer] of addresses) {
            const url = new URL(address, siteAddress).href;
            const before = asked.length;
            const response = await page.goto(url).catch(() => null);
            // Where the driver gives no response, what can be seen is whether the host
            // was asked: for what the worker leaves to it, and only while online.
            if (cannot.navigationResponses) {
                const hostAsked = asked.slice(before).includes(url.split("#")[0]);
                found.push({ address, hostAsked });
                wanted.push({ address, hostAsked: answer === "host" && !offline });
                continue;
            }
            found.push({
                address,
                ...(response
                    ? answered(
                          response.fromServiceWorker(),
                          response.status(),
                          await response.body(),
                      )
                    : { from: "nobody" }),
            });
            wanted.push({
                address,
                ...(offline && answer === "host"
                    ? { from: "nobody" }
                    : await expected(url, answer)),
            });
        }
        assert.deepEqual(found, wanted, offline ? "offline" : "online");
    }
    await context.close();
}
