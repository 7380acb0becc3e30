// Takes the README's pictures of the web edition in Chromium: the resistor page at 7,21 V on a
// desktop screen, and both pages on a phone's.
//
// usage: tsx tools/screenshots.ts <site folder> <folder for the pictures>
import { join } from "node:path";
import { launchChromium, openPage } from "./chromium";
import { serveSite, siteUrl } from "./serve";

const [site, pictures] = process.argv.slice(2);
const server = await serveSite(site, 0);
const url = siteUrl(server);
const browser = await launchChromium();

for (const [name, width, height] of [
    ["web-desktop", 1280, 800],
    ["web-phone", 360, 740],
] as const) {
    const page = await openPage(browser, url, { viewport: { width, height } });
    // 07,21 V: two up on the volts, two on the tenths, one on the hundredths.
    for (const [spinner, clicks] of [
        ["FF21", 2],
        ["FF2A", 2],
        ["FF2B", 1],
    ] as const) {
        for (let i = 0; i < clicks; ++i) {
            await page.click(`#${spinner} > span:first-child`);
        }
    }
    await page.mouse.click(1, 1);
    await page.screenshot({
        path: join(pictures, `${name}-resistor.png`),
        fullPage: name === "web-phone",
    });
    if (name === "web-phone") {
        await page.click("#OngletF-tab");
        await page.click("#RBASE1-box button");
        await page.click('#RBASE1-list li:text-is(" 27")');
        await page.click("#RMULT1-box button");
        await page.click('#RMULT1-list li:text-is(" x 100")');
        await page.mouse.click(1, 1);
        await page.screenshot({
            path: join(pictures, `${name}-output-voltage.png`),
            fullPage: true,
        });
    }
    await page.context().close();
}
await browser.close();
server.close();
