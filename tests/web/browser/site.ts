// The site served from the loopback interface and the engine that the run drives (engine.ts),
// shared by the tests of a file: both start before its first test and close after its last.
import { after, afterEach, before } from "node:test";
import type { BrowserContextOptions } from "playwright-core";
import { siteFolder } from "../paths";
import {
    type EngineOptions,
    engine,
    launchEngine,
    playwrightContext,
    type TestBrowser,
    type TestContext,
    type TestPage,
} from "./engine";
import { Hosts } from "./hosts";

export interface SiteInBrowser {
    readonly url: string;
    // Serves another folder, on a host of its own: its address.
    serve(folder: string): Promise<string>;
    // Calls the listener with every address asked of the hosts from now on, by a page or a worker,
    // and what it is asked for (hosts.ts).
    onHostRequest(listener: (url: string, destination: string) => void): void;
    // Holds back every host's answers to an address, "/sw.js", until the function returned is
    // called.
    withhold(path: string): () => void;
    // A fresh context, in French unless told, as a person's browser that has never been to the
    // site.
    newContext(options?: BrowserContextOptions): Promise<TestContext>;
    // Opens the page in a fresh context, and waits until the core has started both pages. The
    // service worker is left out unless the options let it in; WebKit's driver cannot leave it
    // out, and each context starts with none.
    openPage(options?: BrowserContextOptions): Promise<TestPage>;
}

// Serves a folder, the built site unless told, on a free port, and starts the engine, with the
// options given. The folder is asked for when the tests start, so that a `before` of the file
// registered ahead of this call can make it.
export function siteInBrowser(
    folder: () => string = () => siteFolder,
    options: EngineOptions = {},
): SiteInBrowser {
    const hosts = new Hosts();
    let url: string;
    let browser: TestBrowser;
    const newContext = (options: BrowserContextOptions = {}) =>
        browser.newContext({ locale: "fr-FR", ...options });
    before(async () => {
        url = await hosts.serve(folder());
        browser = await launchEngine(options, hosts);
    });
    // A test that fails before it closes its context leaves the hosts as it set them (offline, with
    // its scripts and listeners): the next test starts from hosts as they were.
    afterEach(() => hosts.reset());
    after(async () => {
        await browser.close();
        await hosts.close();
    });
    return {
        get url() {
            return url;
        },
        serve: (folder) => hosts.serve(folder),
        onHostRequest: (listener) => hosts.onRequest(listener),
        withhold: (path) => hosts.withhold(path),
        newContext,
        async openPage(options) {
            const context = await newContext({ serviceWorkers: "block", ...options });
            const page = await context.newPage();
            await page.goto(url);
            await page.waitForSelector("html[data-ready]");
            return page;
        },
    };
}

// Records each text that the page's live region says from now on: resolves with their reader.
export async function recordAnnouncements(page: TestPage): Promise<() => Promise<string[]>> {
    await page.evaluate(() => {
        const region = document.getElementById("announcements")!;
        const said: string[] = [];
        Object.assign(window, { said });
        new MutationObserver(() => said.push(region.textContent!.trim())).observe(region, {
            childList: true,
            subtree: true,
            characterData: true,
        });
    });
    return () => page.evaluate(() => (window as unknown as { said: string[] }).said);
}

// Records what the page logs as an error or a warning, the errors it throws and the rules of its
// Content-Security-Policy it breaks, from before the page is read: resolves with the recorder.
// Chromium reports a broken rule as a logged error, Firefox as a thrown one; WebKit's driver
// reports none of them, and a script of the host records them in the page.
export async function recordProblems(
    context: TestContext,
): Promise<(page: TestPage) => Promise<string[]>> {
    if (engine !== "webkit") {
        const problems: string[] = [];
        playwrightContext(context).on("page", (page) => {
            page.on("console", (message) => {
                if (message.type() === "error" || message.type() === "warning") {
                    problems.push(message.text());
                }
            });
            page.on("pageerror", (error) => problems.push(error.message));
        });
        return async () => problems;
    }
    await context.addInitScript(() => {
        const problems: string[] = [];
        Object.assign(window, { problems });
        for (const level of ["error", "warn"] as const) {
            const log = console[level].bind(console);
            console[level] = (...args: unknown[]) => {
                problems.push(args.map(String).join(" "));
                log(...args);
            };
        }
        addEventListener("error", (event) => problems.push(event.message));
        addEventListener("unhandledrejection", (event) => problems.push(String(event.reason)));
        addEventListener("securitypolicyviolation", (event: SecurityPolicyViolationEvent) =>
            problems.push(`${event.violatedDirective}: ${event.blockedURI}`),
        );
    });
    return (page) => page.evaluate(() => (window as unknown as { problems: string[] }).problems);
}
