// The site served from the loopback interface, and the page opened from it in Debian's Chromium.
import type { Server } from "node:http";
import type { Browser, BrowserContextOptions, Page } from "playwright-core";
import { serveSite, siteUrl } from "../../../web/tools/serve";
import { siteFolder } from "../paths";

export { launchChromium } from "../../../web/tools/chromium";

export interface Site {
  url: string;
  server: Server;
  close(): Promise<void>;
}

// Serves a built site on a free port.
export async function serve(folder = siteFolder): Promise<Site> {
  const server = await serveSite(folder, 0);
  return {
    url: siteUrl(server),
    server,
    close: () => new Promise((done) => server.close(() => done())),
  };
}

// Opens the page in a fresh context and waits until the core has started both pages. The service
// worker is left out unless the options let it in.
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
