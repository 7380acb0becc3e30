// The site withdrawn with the deploy tool (scripts/web --retire) behind the server, as a visitor
// sees it who comes back with the site's service worker installed by an earlier visit: the next
// visit starts on the old build, which the worker still has, and ends on the host's own answer (the
// new address where the site has moved), with the worker gone and its caches emptied; a visit
// after that goes to the host at once. The host's pages stay as they were.
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import type { Page } from "playwright-core";
import { hostPages, writeHostPages } from "../browser/worker_answers";
import { visit } from "../browser/worker_visits";
import { runDeployTool } from "../deploy_tool";
import { siteFolder } from "../paths";
import { chromiumForTests, type Host, hostsOnServer } from "./servers";

const hosts = hostsOnServer();
const chromium = chromiumForTests();

// What the browser holds for the site's origin.
function workersAndCaches(page: Page) {
    return page.evaluate(async () => ({
        workers: (await navigator.serviceWorker.getRegistrations()).length,
        caches: await caches.keys(),
    }));
}

// A visitor's first visit, with every tab closed after it, then the site retired.
async function returningVisitor(host: Host, retireArgs: string[]) {
    writeHostPages(host.root);
    const deployed = await runDeployTool(["deploy", siteFolder, host.site]);
    assert.equal(deployed.code, 0, deployed.stderr);
    const { context, page } = await visit(chromium, host.siteUrl);
    await page.waitForSelector("html[data-ready]");
    assert.equal((await workersAndCaches(page)).workers, 1);
    await page.close();
    const retired = await runDeployTool(["retire", host.site, ...retireArgs]);
    assert.equal(retired.code, 0, retired.stderr);
    return context;
}

// The next visit: the page the worker still answers with, then the host's answer.
async function nextVisit(context: Awaited<ReturnType<typeof returningVisitor>>, url: string) {
    const page = await context.newPage();
    const fromHost = page.waitForResponse(
        (response) =>
            response.request().isNavigationRequest() &&
            response.frame() === page.mainFrame() &&
            !response.fromServiceWorker(),
        { timeout: 30_000 },
    );
    const first = await page.goto(url);
    assert.equal(first?.fromServiceWorker(), true, "the next visit starts on the old build");
    return { page, answer: await fromHost };
}

async function hostsPagesServed(host: Host) {
    const served = [];
    for (const name of Object.keys(hostPages)) {
        served.push(await (await fetch(new URL(name, host.url))).text());
    }
    return served;
}

// The two visitors come back at once, each to a host of its own: most of their time is the
// browser's wait before it checks the worker.
describe("a retired site", { concurrency: true }, () => {
    test("a site that has moved sends a returning visitor to its new address", async () => {
        const host = hosts.inFolder;
        const newAddress = new URL("moved/", host.url).href;
        mkdirSync(join(host.root, "moved"));
        writeFileSync(join(host.root, "moved/index.html"), "<!DOCTYPE html><title>Moved</title>");

        const context = await returningVisitor(host, [newAddress]);
        const { page } = await nextVisit(context, host.siteUrl);
        await page.waitForURL(newAddress);
        assert.deepEqual(await workersAndCaches(page), { workers: 0, caches: [] });

        const again = await context.newPage();
        const answer = await again.goto(host.siteUrl);
        assert.equal(answer?.fromServiceWorker(), false);
        await again.waitForURL(newAddress);
        assert.deepEqual(await hostsPagesServed(host), Object.values(hostPages));
        await context.close();
    });

    test("a site withdrawn leaves a returning visitor the host's own answer", async () => {
        const host = hosts.atRoot;
        const context = await returningVisitor(host, []);
        const { page, answer } = await nextVisit(context, host.siteUrl);
        const hostsAnswer = await fetch(host.siteUrl);
        const hostsTitle = /<title>(.*)<\/title>/.exec(await hostsAnswer.text())![1];
        assert.notEqual(hostsAnswer.status, 200);
        assert.equal(answer.status(), hostsAnswer.status);
        await page.waitForFunction((title) => document.title === title, hostsTitle);
        assert.deepEqual(await workersAndCaches(page), { workers: 0, caches: [] });

        const again = await context.newPage();
        assert.equal((await again.goto(host.siteUrl))?.fromServiceWorker(), false);
        assert.deepEqual(await hostsPagesServed(host), Object.values(hostPages));
        await context.close();
    });
});
