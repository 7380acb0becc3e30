// The site after one visit, with the browser offline, and after a new build: the service worker
// keeps every file the page needs, and a new build replaces the old one whole.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import {
  cpSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  renameSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import type { Page } from "playwright-core";
import { siteFolder } from "../paths";
import { siteInChromium } from "./chromium";

let folder: string;
before(() => {
  folder = mkdtempSync(join(tmpdir(), "zorvent-site-"));
  cpSync(siteFolder, join(folder, "site"), { recursive: true });
});
const site = siteInChromium(() => join(folder, "site"));
after(() => rmSync(folder, { recursive: true, force: true }));

// A next build of the site, as the build writes one: the style changes, and with it its hashed
// name, the page that names it and the service worker's build and list of files.
function makeNextBuild(from: string, to: string): void {
  cpSync(from, to, { recursive: true });
  const style = readdirSync(to).find((name) =>
    /^style-[0-9a-f]{8}\.css$/.test(name),
  )!;
  const css = `${readFileSync(join(to, style), "utf8")}:root{--build:"next"}`;
  const nextStyle = `style-${createHash("sha256").update(css).digest("hex").slice(0, 8)}.css`;
  writeFileSync(join(to, style), css);
  renameSync(join(to, style), join(to, nextStyle));
  for (const file of ["index.html", "sw.js"]) {
    const text = readFileSync(join(to, file), "utf8").replaceAll(
      style,
      nextStyle,
    );
    writeFileSync(
      join(to, file),
      file === "sw.js" ? text.replace(/"[0-9a-f]{8}"/, '"0e0e0e0e"') : text,
    );
  }
}

// The build the page came from, by its style, whether the core answers, and the caches kept.
async function pageState(page: Page) {
  await page.waitForSelector("html[data-ready]");
  await page.click("#FF2B > span:first-child");
  return page.evaluate(async () => ({
    build:
      getComputedStyle(document.documentElement).getPropertyValue("--build") ||
      "first",
    style: document
      .querySelector('link[rel="stylesheet"]')!
      .getAttribute("href"),
    RES2: document.getElementById("RES2")!.textContent,
    caches: (await caches.keys()).map((name) => name.split(" ").pop()),
    controlled: navigator.serviceWorker.controller !== null,
  }));
}

test("works offline after one visit, and a new build replaces the old one whole", async () => {
  const context = await site.browser.newContext({ locale: "fr-FR" });
  const page = await context.newPage();
  await page.goto(site.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
  });
  const firstStyle = await page.getAttribute('link[rel="stylesheet"]', "href");
  const firstBuild = readFileSync(join(folder, "site/sw.js"), "utf8").match(
    /"([0-9a-f]{8})"/,
  )![1];

  await context.setOffline(true);
  await page.reload();
  assert.deepEqual(await pageState(page), {
    build: "first",
    style: firstStyle,
    RES2: "661,76 ohms",
    caches: [firstBuild],
    controlled: true,
  });

  // The new build is served. The open page goes on with the build it came from while the new
  // one is taken; the next visit after it is closed gets the new build whole.
  await context.setOffline(false);
  makeNextBuild(join(folder, "site"), join(folder, "next"));
  rmSync(join(folder, "site"), { recursive: true });
  renameSync(join(folder, "next"), join(folder, "site"));
  await page.reload();
  await page.evaluate(async () => {
    const registration = (await navigator.serviceWorker.getRegistration())!;
    await registration.update();
    while (registration.waiting?.state !== "installed") {
      await new Promise((done) => setTimeout(done, 50));
    }
  });
  assert.deepEqual((await pageState(page)).style, firstStyle);
  await page.close();

  await context.setOffline(true);
  const next = await context.newPage();
  await next.goto(site.url);
  const state = await pageState(next);
  assert.deepEqual(state, {
    build: '"next"',
    style: state.style,
    RES2: "661,76 ohms",
    caches: ["0e0e0e0e"],
    controlled: true,
  });
  assert.notEqual(state.style, firstStyle);
  await context.close();
});
