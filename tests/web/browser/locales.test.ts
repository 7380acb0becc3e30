// The page in French, American English and Egyptian Arabic: its texts are French, written with a
// comma, and so is every number it computes, whatever the browser's language, so that the page
// never shows two decimal separators at once.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import type { TestPage as Page } from "./engine";
import { expectedTexts } from "../expected";
import { siteInBrowser } from "./site";

const site = siteInBrowser();
const expected = expectedTexts();

// A number written with another separator than the comma, anywhere on the tab page in front.
async function otherSeparator(page: Page): Promise<string | undefined> {
    const text = await page.evaluate(
        () => document.querySelector<HTMLElement>('[role="tabpanel"]:not([hidden])')!.innerText,
    );
    return /\d[.\u066b]\d/.exec(text)?.[0];
}

describe("the decimal separator", () => {
    for (const locale of ["fr-FR", "en-US", "ar-EG"]) {
        test(`is the page's comma in ${locale}`, async () => {
            const page = await site.openPage({ locale });
            assert.equal(await page.textContent("#RES2"), "660,0 ohms");
            assert.match((await page.textContent("#RES2-hint"))!, /620 Ω → 4,77 V\n/);
            await page.click("#FF2B > span:first-child");
            assert.equal(await page.textContent("#RES2"), expected.resistor[501]);
            assert.match((await page.textContent("#RES2-hint"))!, /680 Ω → 5,11 V/);
            assert.equal(await otherSeparator(page), undefined);

            await page.click("#OngletF-tab");
            await page.click("#RBASE1-box button");
            await page.click('#RBASE1-list li:text-is(" 22")');
            assert.equal(await page.textContent("#USORTIE"), expected.outputVoltage[22]);
            assert.equal(await page.textContent("#USORTIE-hint"), expected.outputVoltageHint[22]);
            assert.equal(await otherSeparator(page), undefined);
            await page.context().close();
        });
    }
});
