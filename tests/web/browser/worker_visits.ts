// Visits to the site with its service worker, as the tests of its offline use and of its updates
// make them: a build's files, the next build of a site, a first visit that leaves the worker in
// charge, what a page shows and keeps, an update of the worker, and a visit with the network off.
import { createHash } from "node:crypto";
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { buildServiceWorker } from "../../../web/tools/build";
import type { TestContext, TestPage } from "./engine";

// The parts of a page and of a context that these visits use, which the tests' own (engine.ts)
// and Playwright's both have.
export type VisitedPage = Pick<
    TestPage,
    "goto" | "evaluate" | "waitForSelector" | "click" | "close"
>;
export interface VisitedContext extends Pick<TestContext, "setOffline"> {
    newPage(): Promise<VisitedPage>;
    pages(): VisitedPage[];
}

export type Files = Map<string, string | Buffer>;

export function filesOf(folder: string): Files {
    return new Map(readdirSync(folder).map((name) => [name, readFileSync(join(folder, name))]));
}

// The next build of a site, as the build writes one: the style changes, and with it its hashed
// name, the page that names it and the service worker.
export async function nextBuild(site: Files): Promise<Files> {
    const files = new Map(site);
    files.delete("sw.js");
    const style = [...files.keys()].find((name) => name.startsWith("style-"))!;
    const css = `${files.get(style)}:root{--build:"next"}`;
    const nextStyle = `style-${createHash("sha256").update(css).digest("hex").slice(0, 8)}.css`;
    files.delete(style);
    files.set(nextStyle, css);
    files.set("index.html", String(files.get("index.html")).replace(style, nextStyle));
    files.set("sw.js", (await buildServiceWorker(files)).script);
    return files;
}

export const styleOf = (files: Files) =>
    [...files.keys()].find((name) => name.startsWith("style-"));
export const buildOf = (files: Files) => /"([0-9a-f]{8})"/.exec(String(files.get("sw.js")))![1];

// What opens a fresh context for a visit: the site's host of the browser tests (site.ts), or a
// browser of a test's own.
export interface OpensContexts<Context> {
    newContext(): Promise<Context>;
}

// The first visit: the page, and its service worker in charge.
export async function visit<Context extends VisitedContext>(
    opener: OpensContexts<Context>,
    url: string,
): Promise<{ context: Context; page: Awaited<ReturnType<Context["newPage"]>> }> {
    const context = await opener.newContext();
    const page = (await context.newPage()) as Awaited<ReturnType<Context["newPage"]>>;
    await page.goto(url);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
    });
    return { context, page };
}

// The build the page came from, by its style, whether the core answers, the builds kept and
// whether the service worker is in charge of the page.
export async function pageState(page: VisitedPage) {
    await page.waitForSelector("html[data-ready]");
    await page.click("#FF2B > span:first-child");
    return page.evaluate(async () => ({
        build: getComputedStyle(document.documentElement).getPropertyValue("--build") || "first",
        style: document.querySelector('link[rel="stylesheet"]')!.getAttribute("href"),
        RES2: document.getElementById("RES2")!.textContent,
        caches: (await caches.keys()).map((name) => name.split(" ").pop()),
        controlled: navigator.serviceWorker.controller !== null,
    }));
}

// What a page of the build shows offline.
export function offlineState(build: "first" | '"next"', files: Files) {
    return {
        build,
        style: styleOf(files),
        RES2: "661,76 ohms",
        caches: [buildOf(files)],
        controlled: true,
    };
}

// Asks the browser to look for a new service worker, and waits until the one it finds is
// installed or given up: its state then.
export function updateWorker(page: VisitedPage): Promise<string> {
    return page.evaluate(async () => {
        const registration = (await navigator.serviceWorker.getRegistration())!;
        const found = new Promise<ServiceWorker>((done) =>
            registration.addEventListener("updatefound", () => done(registration.installing!), {
                once: true,
            }),
        );
        await registration.update().catch(() => undefined);
        const worker = await found;
        while (worker.state === "parsed" || worker.state === "installing") {
            await new Promise((changed) =>
                worker.addEventListener("statechange", changed, { once: true }),
            );
        }
        return worker.state;
    });
}

// The next visit with the network off, in a new tab once every tab of the site is closed.
export async function visitOffline(context: VisitedContext, url: string) {
    for (const open of context.pages()) {
        await open.close();
    }
    await context.setOffline(true);
    const page = await context.newPage();
    await page.goto(url);
    return pageState(page);
}
