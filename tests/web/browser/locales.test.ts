// The page in French, American English and Egyptian Arabic: every computed number takes the
// language's decimal separator, as the program takes the regional one; the texts written in the
// page at start keep theirs until the first change.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { expectedTexts, languages } from "../expected";
import { siteInChromium } from "./chromium";

const site = siteInChromium();

describe("the decimal separator", () => {
    for (const { locale, separator } of languages) {
        test(`is "${separator}" in ${locale}`, async () => {
            const expected = expectedTexts(separator);
            const page = await site.openPage({ locale });
            assert.equal(await page.textContent("#RES2"), "660,0 ohms");
            assert.equal(await page.textContent("#Label33"), ",");
            assert.match(
                (await page.textContent("#RES2-hint"))!,
                new RegExp(`^Valeurs E24 voisines :\n620 Ω → 4${separator}77 V\n`),
            );
            await page.click("#FF2B > span:first-child");
            assert.equal(await page.textContent("#RES2"), expected.resistor[501]);
            assert.match(
                (await page.textContent("#RES2-hint"))!,
                new RegExp(`680 Ω → 5${separator}11 V`),
            );

            await page.click("#OngletF-tab");
            assert.equal(await page.textContent("#USORTIE"), "1,31 V");
            await page.click("#RBASE1-box button");
            await page.click('#RBASE1-list li:text-is(" 22")');
            assert.equal(await page.textContent("#USORTIE"), expected.outputVoltage[22]);
            await page.context().close();
        });
    }
});
