// The first visit of the site served from a folder of a larger site: the page asks for nothing
// outside its folder, breaks no rule of its Content-Security-Policy, logs no error, and all that
// it and its service worker fetch weighs at most 80 KB compressed with gzip -9.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { after, before, test } from "node:test";
import { siteFolder } from "../paths";
import { recordProblems, siteInBrowser } from "./site";

const budget = 80_000;

let folder: string;
before(() => {
    folder = mkdtempSync(join(tmpdir(), "zorvent-host-"));
    cpSync(siteFolder, join(folder, "zorvent"), { recursive: true });
});
const site = siteInBrowser(() => folder);
after(() => rmSync(folder, { recursive: true, force: true }));

test("asks only its folder, keeps its policy, and fits the size budget", async () => {
    const context = await site.newContext();
    const requested = new Set<string>();
    context.on("request", (request) => requested.add(request.url()));
    const problems = await recordProblems(context);
    const page = await context.newPage();
    const url = `${site.url}zorvent/`;
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
    });
    await page.click("#FF21 > span:first-child");

    const outside = [...requested].filter((address) => !address.startsWith(url));
    assert.deepEqual(outside, []);
    assert.deepEqual(await problems(page), []);

    const files = [...requested].map((address) => {
        const name = new URL(address).pathname.slice("/zorvent/".length) || "index.html";
        return {
            name,
            gzip: gzipSync(readFileSync(join(folder, "zorvent", name)), { level: 9 }).length,
        };
    });
    const total = files.reduce((sum, file) => sum + file.gzip, 0);
    console.log(
        `first visit: ${files.map((f) => `${f.name} ${f.gzip}`).join(", ")}; total ${total} bytes`,
    );
    assert.ok(total <= budget, `${total} bytes`);
    await context.close();
});
