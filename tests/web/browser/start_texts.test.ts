// The texts the page shows at start: written into it when the site was built, they are whole and
// right from its first paint, whatever the browser's language, and the script that starts the
// pages only confirms them; a start text that were wrong, it would put right.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import type { TestPage as Page } from "./engine";
import { siteFolder } from "../paths";
import { siteInBrowser } from "./site";

// The elements whose texts the build writes, results, their hints and digits.
const shown = [
    "RES",
    "USORTIE",
    "USORTIE-hint",
    "RES2",
    "RES2-hint",
    "FR22",
    "FR21",
    "FR2A",
    "FR2B",
];

// Beside the built site, a copy whose page carries a wrong start text for R1.
let folder: string;
before(() => {
    folder = mkdtempSync(join(tmpdir(), "zorvent-start-"));
    cpSync(siteFolder, join(folder, "site"), { recursive: true });
    cpSync(siteFolder, join(folder, "wrong"), { recursive: true });
    const page = join(folder, "wrong", "index.html");
    writeFileSync(page, readFileSync(page, "utf8").replace(">660,0 ohms<", ">660.0 ohms<"));
});
const site = siteInBrowser(() => folder);
after(() => rmSync(folder, { recursive: true, force: true }));

// Opens a copy of the page with, from before the page is read, a record of every set of texts the
// elements held: a change of the page is recorded before the next frame is drawn, so that every
// frame drawn shows one of the sets recorded.
async function openRecorded(copy: string, locale: string): Promise<Page> {
    const context = await site.newContext({ locale, serviceWorkers: "block" });
    await context.addInitScript((ids: string[]) => {
        const held: (string | null)[][] = [];
        Object.assign(window, { held });
        new MutationObserver(() => {
            const texts = ids.map((id) => document.getElementById(id)?.textContent ?? null);
            if (JSON.stringify(texts) !== JSON.stringify(held.at(-1))) {
                held.push(texts);
            }
        }).observe(document, { subtree: true, childList: true, characterData: true });
    }, shown);
    const page = await context.newPage();
    await page.goto(`${site.url}${copy}/`);
    await page.waitForSelector("html[data-ready]");
    return page;
}

// Each element's texts, in the order it held them, leaving out the moments before it was read.
async function textsHeld(page: Page): Promise<Record<string, string[]>> {
    const held = await page.evaluate(
        () => (window as unknown as { held: (string | null)[][] }).held,
    );
    const texts: Record<string, string[]> = {};
    shown.forEach((id, i) => {
        texts[id] = [];
        for (const set of held) {
            const text = set[i];
            if (text !== null && text !== "" && text !== texts[id].at(-1)) {
                texts[id].push(text);
            }
        }
    });
    return texts;
}

describe("the start texts", () => {
    for (const locale of ["fr-FR", "en-US", "ar-EG"]) {
        test(`are whole and right from the first frame in ${locale}`, async () => {
            const page = await openRecorded("site", locale);
            const texts = await textsHeld(page);
            for (const id of shown) {
                const now = (await page.textContent(`#${id}`))!;
                assert.deepEqual(texts[id], [now], `${id} held other texts before`);
                assert.doesNotMatch(now, /\d[.\u066b]\d/, `${id} writes no comma`);
            }
            assert.equal(texts.RES2[0], "660,0 ohms");
            assert.equal(texts.USORTIE[0], "1,31 V");
            await page.context().close();
        });
    }

    test("are put right by the script where the page carries a wrong one", async () => {
        const page = await openRecorded("wrong", "fr-FR");
        assert.deepEqual((await textsHeld(page)).RES2, ["660.0 ohms", "660,0 ohms"]);
        await page.context().close();
    });
});
