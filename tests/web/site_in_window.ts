// The built site served from the loopback interface and opened in a window of Debian's Chromium or
// Firefox ESR, as a person opens it, with its accessibility on for a screen reader. Runs until the
// browser ends, or until it is told to end, which ends the browser too.
//
// usage: tsx site_in_window.ts chromium|firefox <window width> <window height>
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromiumFlags, chromiumPath } from "../../web/tools/chromium";
import { serveSite, siteUrl } from "../../web/tools/serve";
import { firefoxPath } from "./browser/engine";
import { siteFolder } from "./paths";

const [browserName, width, height] = process.argv.slice(2);
if (!["chromium", "firefox"].includes(browserName) || !width || !height) {
    throw new Error("usage: tsx site_in_window.ts chromium|firefox <window width> <window height>");
}
const server = await serveSite(siteFolder, 0);
const url = siteUrl(server);

// Chromium's window, as its command line sets it.
function chromium() {
    return spawn(
        chromiumPath,
        [
            ...chromiumFlags,
            // Chromium builds its accessibility tree only for an assistive technology it has
            // noticed; Orca started before it is not always noticed in time.
            "--force-renderer-accessibility",
            "--no-default-browser-check",
            "--password-store=basic",
            `--window-size=${width},${height}`,
            "--window-position=0,0",
            url,
        ],
        { stdio: "inherit" },
    );
}

// Firefox with a fresh profile of its own, in French as its French language pack has it, its
// window at the size and place asked for, and none of its first-start pages, notices or calls home.
function firefox() {
    const profile = mkdtempSync(join(tmpdir(), "zorvent-firefox-"));
    const prefs: Record<string, string | number | boolean> = {
        "intl.locale.requested": "fr",
        "intl.accept_languages": "fr-FR, fr",
        "browser.shell.checkDefaultBrowser": false,
        "browser.startup.homepage_override.mstone": "ignore",
        "browser.aboutwelcome.enabled": false,
        "startup.homepage_welcome_url": "",
        "datareporting.policy.dataSubmissionEnabled": false,
        "toolkit.telemetry.reportingpolicy.firstRun": false,
        "app.normandy.enabled": false,
        "app.update.auto": false,
        "browser.safebrowsing.malware.enabled": false,
        "browser.safebrowsing.phishing.enabled": false,
        "browser.safebrowsing.downloads.enabled": false,
        "extensions.update.enabled": false,
        "extensions.getAddons.cache.enabled": false,
        "network.captive-portal-service.enabled": false,
        "network.connectivity-service.enabled": false,
        "browser.region.network.url": "",
        "browser.search.update": false,
        "services.settings.server": "data:,",
        "browser.newtabpage.activity-stream.feeds.topsites": false,
        "browser.translations.automaticallyPopup": false,
        "browser.tabs.firefox-view": false,
        "browser.newtab.preload": false,
    };
    writeFileSync(
        join(profile, "user.js"),
        Object.entries(prefs)
            .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});`)
            .join("\n"),
    );
    // The size and place that Firefox keeps for its window from one start to the next.
    const mainWindow = { screenX: "0", screenY: "0", width, height, sizemode: "normal" };
    writeFileSync(
        join(profile, "xulstore.json"),
        JSON.stringify({ "chrome://browser/content/browser.xhtml": { "main-window": mainWindow } }),
    );
    const browser = spawn(firefoxPath, ["--new-instance", "--profile", profile, url], {
        stdio: "inherit",
        // Firefox builds its accessibility tree only for an assistive technology it has noticed.
        env: { ...process.env, GNOME_ACCESSIBILITY: "1" },
    });
    browser.on("exit", () => rmSync(profile, { recursive: true, force: true }));
    return browser;
}

const browser = browserName === "firefox" ? firefox() : chromium();
for (const signal of ["SIGTERM", "SIGINT"] as const) {
    process.on(signal, () => browser.kill("SIGTERM"));
}
browser.on("exit", (code) => {
    server.close();
    process.exit(code ?? 1);
});
