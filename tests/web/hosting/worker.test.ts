// The site's service worker behind the server, at the root of a host beside its pages and in a
// folder of its own, after one visit in Chromium: it answers the site's page and files alone and
// lets the server answer the rest, and the page reloads offline with every text, under the host's
// headers and the snippet's. (Offline the host answers nothing, whatever it is: what the worker
// answers then is the test of browser/worker_addresses.test.ts.)
import assert from "node:assert/strict";
import { cpSync } from "node:fs";
import { before, describe, test } from "node:test";
import { siteFolder } from "../paths";
import { assertWorkerAnswers, writeHostPages } from "../browser/worker_answers";
import { filesOf, offlineState, pageState, visit } from "../browser/worker_visits";
import { chromiumForTests, hostsOnServer } from "./servers";

const hosts = hostsOnServer();
const chromium = chromiumForTests();
before(async () => {
    for (const host of [hosts.atRoot, hosts.inFolder]) {
        cpSync(siteFolder, host.site, { recursive: true });
        writeHostPages(host.root);
    }
});

// The two hosts are visited at once, each in a browser context of its own.
describe("the service worker behind the server", { concurrency: true }, () => {
    for (const [placement, host] of [
        ["at the root of a host", () => hosts.atRoot],
        ["in a folder of its own", () => hosts.inFolder],
    ] as const) {
        describe(`the site ${placement}`, { concurrency: false }, () => {
            test("answers the page and its files, and lets the host answer the rest", () =>
                assertWorkerAnswers(chromium, host().siteUrl, false));

            test("reloads offline with every text", async () => {
                const { context, page } = await visit(chromium, host().siteUrl);
                await page.waitForSelector("html[data-ready]");
                const online = await page.innerText("body");
                await context.setOffline(true);
                await page.reload();
                await page.waitForSelector("html[data-ready]");
                assert.equal(await page.innerText("body"), online);
                assert.deepEqual(await pageState(page), offlineState("first", filesOf(siteFolder)));
                await context.close();
            });
        });
    }
});
