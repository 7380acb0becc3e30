// Debian's Chromium, driven by Playwright without a browser of its own, for the tools and the
// tests of the web edition. Chromium runs headless and reaches nothing but the site it is sent to.
import { createRequire } from "node:module";
import type { Browser } from "playwright-core";

const { chromium } = createRequire(import.meta.url)(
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
