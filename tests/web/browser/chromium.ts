// The site served from the loopback interface and Debian's Chromium, shared by the tests of a file:
// both start before its first test and close after its last.
import type { Server } from "node:http";
import { after, before } from "node:test";
import type { Browser, BrowserContextOptions, Page } from "playwright-core";
import { type ChromiumOptions, launchChromium, openPage } from "../../../web/tools/chromium";
import { serveSite, siteUrl } from "../../../web/tools/serve";
import { siteFolder } from "../paths";

export interface SiteInChromium {
    readonly url: string;
    readonly browser: Browser;
    // Opens the page in a fresh context, as openPage does.
    openPage(options?: BrowserContextOptions): Promise<Page>;
}

// Serves a folder, the built site unless told, on a free port, and starts Chromium, with the
// options given. The folder is asked for when the tests start, so that a `before` of the file
// registered ahead of this call can make it.
export function siteInChromium(
    folder: () => string = () => siteFolder,
    options: ChromiumOptions = {},
): SiteInChromium {
    let server: Server;
    let url: string;
    let browser: Browser;
    before(async () => {
        server = await serveSite(folder(), 0);
        url = siteUrl(server);
        browser = await launchChromium(options);
    });
    after(async () => {
        await browser.close();
        await new Promise<void>((done) => server.close(() => done()));
    });
    return {
        get url() {
            return url;
        },
        get browser() {
            return browser;
        },
        openPage: (options) => openPage(browser, url, options),
    };
}
