// Debian's Chromium, driven by Playwright without a browser of its own, on the site served from
// the loopback interface. Chromium runs headless and reaches nothing but that server.
import type { Server } from "node:http";
import type { Browser, BrowserContextOptions, Page } from "playwright-core";
import { serveSite } from "../../../web/tools/serve";
import { fromWeb } from "../npm";
import { siteFolder } from "../paths";

const { chromium } = fromWeb(
  "playwright-core",
) as typeof import("playwright-core");

export function launchChromium(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.ZORVENT_CHROMIUM ?? "/usr/bin/chromium",
    args: [
      // As root Chromium's sandbox cannot start.
      ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--disable-quic",
    ],
  });
}

export interface Site {
  url: string;
  server: Server;
  close(): Promise<void>;
}

// Serves a built site on a free port.
export async function serve(folder = siteFolder): Promise<Site> {
  const server = await serveSite(folder, 0);
  const address = server.address();
  const port = typeof address === "object" && address ? address.port : 0;
  return {
    url: `http://127.0.0.1:${port}/`,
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
