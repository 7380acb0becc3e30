// Debian's Chromium, driven by Playwright without a browser of its own, for the tools and the
// tests of the web edition. Chromium runs headless and reaches nothing but the site it is sent to.
import { createRequire } from "node:module";
import type { Browser, BrowserContextOptions, Page } from "playwright-core";

const { chromium } = createRequire(import.meta.url)(
    "playwright-core",
) as typeof import("playwright-core");

export const chromiumPath = process.env.ZORVENT_CHROMIUM ?? "/usr/bin/chromium";

// What every Chromium of the tools and tests is started with: nothing but the site is reached.
export const chromiumFlags = [
    // As root Chromium's sandbox cannot start.
    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--disable-quic",
];

// What a person's Chromium has and Playwright turns off, for the tests that need it: the
// back/forward cache, and the scrollbars that take room beside the page (on a desktop's screen).
export interface ChromiumOptions {
    backForwardCache?: boolean;
    classicScrollbars?: boolean;
}

export function launchChromium(options: ChromiumOptions = {}): Promise<Browser> {
    return chromium.launch({
        executablePath: chromiumPath,
        ignoreDefaultArgs: [
            ...(options.backForwardCache ? ["--disable-back-forward-cache"] : []),
            ...(options.classicScrollbars ? ["--hide-scrollbars"] : []),
        ],
        args: chromiumFlags,
    });
}

// Opens the page in a fresh context, in French, and waits until the core has started both pages.
// The service worker is left out unless the options let it in.
export async function openPage(
    browser: Browser,
    url: string,
    options: BrowserContextOptions = {},
): Promise<Page> {
    const context = await browser.newContext({
        locale: "fr-FR",
        serviceWorkers: "block",
        ...options,
    });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    return page;
}
