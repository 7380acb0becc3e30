// The browser engine that a run of the web edition's tests drives, named by ZORVENT_WEB_ENGINE:
// Debian's Chromium (the default) and Firefox ESR through Playwright, Chromium over its own
// protocol and Firefox over WebDriver BiDi, or WebKitGTK's MiniBrowser through WebKitWebDriver
// (webkit.ts). The tests reach each through the part of Playwright's interface that all three
// give, and ask `cannot` before using what one engine's driver lacks.
import { createRequire } from "node:module";
import type { Browser, BrowserContext, BrowserContextOptions, Page } from "playwright-core";
import { type ChromiumOptions, launchChromium } from "../../../web/tools/chromium";
import { launchWebKit } from "./webkit";

export type EngineName = "chromium" | "firefox" | "webkit";
const engines: EngineName[] = ["chromium", "firefox", "webkit"];

export const engine = (process.env.ZORVENT_WEB_ENGINE ?? "chromium") as EngineName;
if (!engines.includes(engine)) {
    throw new Error(`ZORVENT_WEB_ENGINE is ${engine}: one of ${engines.join(", ")}`);
}

export const firefoxPath = process.env.ZORVENT_FIREFOX ?? "/usr/bin/firefox-esr";

// What this engine's driver cannot do, each with the reason a test that needs it gives for
// checking less; undefined where it can.
export const cannot = {
    // A touch screen: coarse pointer, touch events and taps.
    touch: engine === "chromium" ? undefined : `${engine}'s driver emulates no touch screen`,
    // A page left and gone back to comes from the back/forward cache.
    backForwardCache:
        engine === "firefox"
            ? `${engine}'s driver keeps no page in its back/forward cache`
            : undefined,
    // Scrollbars that take room beside the page, as a desktop's do.
    classicScrollbars:
        engine === "webkit"
            ? "WebKitGTK's scrollbars overlay the page and take no room"
            : undefined,
    // The accessibility tree, with the names, descriptions and live settings screen readers get.
    accessibilityTree:
        engine === "chromium" ? undefined : `${engine}'s driver shows no accessibility tree`,
    // A cache of what the host sent, which a service worker can take a file from that the host
    // no longer has.
    httpCache:
        engine === "webkit"
            ? "WebKit's driver starts an ephemeral browser, which keeps no HTTP cache"
            : undefined,
    // The responses to a navigation, and who gave them: Playwright's WebDriver BiDi says of
    // none that the service worker gave it, and gives a revalidated one as a redirect.
    navigationResponses:
        engine === "chromium" ? undefined : `${engine}'s driver tells no navigation's response`,
};

// A page, a context and a browser, as the tests use them: the part of Playwright's interface
// that the WebKit driver gives too.
export type TestPage = Pick<
    Page,
    | "click"
    | "close"
    | "evaluate"
    | "fill"
    | "focus"
    | "getAttribute"
    | "getByRole"
    | "goBack"
    | "goto"
    | "inputValue"
    | "isVisible"
    | "keyboard"
    | "locator"
    | "mouse"
    | "reload"
    | "tap"
    | "textContent"
    | "touchscreen"
    | "type"
    | "waitForFunction"
    | "waitForSelector"
    | "on"
> & { context(): TestContext };

export interface TestContext {
    // Each address the context's pages and workers ask for.
    on(event: "request", listener: (request: { url(): string }) => void): unknown;
    setOffline(offline: boolean): Promise<void>;
    // A function that every page runs with its argument before the page's own scripts.
    addInitScript<Arg>(script: (arg: Arg) => unknown, arg?: Arg): Promise<unknown>;
    newPage(): Promise<TestPage>;
    pages(): TestPage[];
    close(): Promise<void>;
}

// What Playwright gives for a context of Chromium or Firefox, for what only those do.
export function playwrightContext(context: TestContext): BrowserContext {
    if (engine === "webkit") {
        throw new Error("WebKit's context is no Playwright context");
    }
    return context as unknown as BrowserContext;
}

export interface TestBrowser {
    newContext(options?: BrowserContextOptions): Promise<TestContext>;
    close(): Promise<void>;
}

// What a Chromium has and Playwright turns off, for the tests that need it (web/tools/chromium.ts);
// the other engines have both as a person's browser has them.
export type EngineOptions = ChromiumOptions;

// Starts the engine. The site's hosts are given to WebKit, whose driver cannot take a browser
// offline or run a script before a page's own: its hosts do both for it.
export async function launchEngine(
    options: EngineOptions,
    hosts: import("./hosts").Hosts,
): Promise<TestBrowser> {
    if (engine === "chromium") {
        return adapt(await launchChromium(options));
    }
    if (engine === "firefox") {
        const { firefox } = createRequire(import.meta.url)(
            "playwright-core",
        ) as typeof import("playwright-core");
        // Playwright drives a browser of its own build over its own protocol, and any Firefox
        // over WebDriver BiDi: the "moz-" channels.
        return adapt(await firefox.launch({ channel: "moz-firefox", executablePath: firefoxPath }));
    }
    return launchWebKit(hosts);
}

function adapt(browser: Browser): TestBrowser {
    return browser as unknown as TestBrowser;
}
