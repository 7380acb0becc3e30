// WebKitGTK's MiniBrowser, driven through WebKitWebDriver over WebDriver, behind the part of
// Playwright's interface that the tests use (engine.ts). Each context is a WebDriver session of
// its own, a MiniBrowser with nothing kept from another, full screen on a private X server of the
// viewport's size with the openbox window manager: its toolbar would keep a window wider than a
// phone, and without a window manager the pointer, not the browser, decides the keyboard focus.
// WebDriver cannot take the browser offline nor run a script before a page's own: the site's hosts
// do both (hosts.ts). It cannot hold a key down nor emulate a touch screen.
import { type ChildProcess, execFileSync, spawn } from "node:child_process";
import { existsSync, mkdirSync, renameSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { join } from "node:path";
import type { BrowserContextOptions } from "playwright-core";
import type { TestBrowser, TestContext, TestPage } from "./engine";
import type { Hosts } from "./hosts";
import { root } from "../paths";

export const miniBrowserPath =
    process.env.ZORVENT_MINIBROWSER ?? "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
// The regional settings WebKit takes its language from, compiled once, as a desktop has them.
const localeFolder = process.env.ZORVENT_WEB_LOCALES ?? join(root, "build-web/locale");

const timeout = 30_000;

async function poll<T>(what: string, check: () => Promise<T | undefined>, wait = timeout) {
    const end = Date.now() + wait;
    for (;;) {
        const found = await check();
        if (found !== undefined && found !== false && found !== null) {
            return found;
        }
        if (Date.now() > end) {
            throw new Error(`${what}: not after ${wait} ms`);
        }
        await new Promise((done) => setTimeout(done, 50));
    }
}

function freePort(): Promise<number> {
    return new Promise((found) => {
        const server = createServer().listen(0, "127.0.0.1", () => {
            const { port } = server.address() as { port: number };
            server.close(() => found(port));
        });
    });
}

// "fr-FR" as glibc names it, compiled into the folder the first time.
function localeFor(language: string): string {
    const [lang, region] = language.split("-");
    const name = `${lang}_${region}.UTF-8`;
    const target = join(localeFolder, name);
    if (!existsSync(target)) {
        const partial = `${target}.partial.${process.pid}`;
        rmSync(partial, { recursive: true, force: true });
        mkdirSync(partial, { recursive: true });
        // localedef warns about some of glibc's own sources and still writes a usable locale.
        try {
            execFileSync("localedef", ["-i", `${lang}_${region}`, "-f", "UTF-8", partial], {
                stdio: "ignore",
            });
        } catch {
            if (!existsSync(join(partial, "LC_CTYPE"))) {
                throw new Error(`localedef could not compile ${name}`);
            }
        }
        try {
            renameSync(partial, target);
        } catch {
            // Compiled by another test at the same time.
            rmSync(partial, { recursive: true, force: true });
        }
    }
    return name;
}

// A private X server of one size with openbox on it, once openbox has taken over the screen.
class Display {
    private constructor(
        readonly name: string,
        private readonly processes: ChildProcess[],
    ) {}

    static async start(width: number, height: number): Promise<Display> {
        const xvfb = spawn(
            "Xvfb",
            ["-displayfd", "3", "-screen", "0", `${width}x${height}x24`, "-nolisten", "tcp"],
            { stdio: ["ignore", "ignore", "ignore", "pipe"] },
        );
        const number = await new Promise<string>((named, failed) => {
            let text = "";
            xvfb.stdio[3]!.on("data", (data) => {
                text += data;
                if (text.includes("\n")) {
                    named(text.trim());
                }
            });
            xvfb.on("exit", () => failed(new Error("Xvfb ended before naming its display")));
        });
        const name = `:${number}`;
        const openbox = spawn("openbox", ["--sm-disable"], {
            env: { ...process.env, DISPLAY: name },
            stdio: "ignore",
        });
        const display = new Display(name, [openbox, xvfb]);
        await poll("openbox to take over the screen", async () =>
            execFileSync("xprop", ["-root", "_NET_SUPPORTING_WM_CHECK"], {
                env: { ...process.env, DISPLAY: name },
                encoding: "utf8",
            }).includes("window id"),
        );
        return display;
    }

    close(): void {
        for (const process of this.processes) {
            process.kill();
        }
    }
}

// One WebDriver session, and the driver that holds it.
class Session {
    private constructor(
        private readonly driver: ChildProcess,
        private readonly base: string,
    ) {}

    static async start(display: string, locale: string): Promise<Session> {
        const port = await freePort();
        const driver = spawn("WebKitWebDriver", [`--port=${port}`], {
            env: {
                ...process.env,
                DISPLAY: display,
                LANG: locale,
                LC_ALL: locale,
                LANGUAGE: "",
                LOCPATH: localeFolder,
            },
            stdio: "ignore",
        });
        const server = `http://127.0.0.1:${port}`;
        await poll("WebKitWebDriver to listen", () =>
            fetch(`${server}/status`).then(
                (response) => response.ok,
                () => undefined,
            ),
        );
        const response = await fetch(`${server}/session`, {
            method: "POST",
            body: JSON.stringify({
                capabilities: {
                    alwaysMatch: {
                        // Without --automation MiniBrowser never answers the driver.
                        "webkitgtk:browserOptions": {
                            binary: miniBrowserPath,
                            args: ["--automation", "--full-screen"],
                        },
                    },
                },
            }),
        });
        const { value } = await response.json();
        if (!value.sessionId) {
            driver.kill();
            throw new Error(`WebKitWebDriver: ${JSON.stringify(value)}`);
        }
        return new Session(driver, `${server}/session/${value.sessionId}`);
    }

    async call(method: string, path: string, body?: unknown) {
        const response = await fetch(this.base + path, {
            method,
            headers: { "Content-Type": "application/json" },
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const { value } = await response.json();
        if (!response.ok) {
            throw new Error(`WebDriver ${path}: ${value?.error}: ${value?.message}`);
        }
        return value;
    }

    async close(): Promise<void> {
        await this.call("DELETE", "").catch(() => undefined);
        this.driver.kill();
    }
}

// Playwright's key names as WebDriver's.
const keys: Record<string, string> = {
    Backspace: "\uE003",
    Tab: "\uE004",
    Enter: "\uE007",
    Shift: "\uE008",
    Control: "\uE009",
    Alt: "\uE00A",
    Escape: "\uE00C",
    PageUp: "\uE00E",
    PageDown: "\uE00F",
    End: "\uE010",
    Home: "\uE011",
    ArrowLeft: "\uE012",
    ArrowUp: "\uE013",
    ArrowRight: "\uE014",
    ArrowDown: "\uE015",
    Delete: "\uE017",
    F4: "\uE034",
};

function keyOf(name: string): string {
    const key = keys[name] ?? (name.length === 1 ? name.toLowerCase() : undefined);
    if (key === undefined) {
        throw new Error(`no WebDriver key for ${name}`);
    }
    return key;
}

// A selector as the page finds it: CSS, with Playwright's :text-is("…") at its end; or a role and
// the name screen readers give, from aria-label or the elements that label it.
type Query = { css: string; text?: string } | { role: string; name: string; exact: boolean };

function query(selector: string): Query {
    const text = /^(.*):text-is\("(.*)"\)$/.exec(selector);
    return text ? { css: text[1], text: text[2] } : { css: selector };
}

// The page's part: finds a query's elements, and says whether one is shown. (Written as an
// expression, so that the test's compiler gives it no name that the page would lack.)
const finder = `const findAll = (q) => {
    if ("role" in q) {
        return [...document.querySelectorAll("[role]")].filter((e) => {
            if (e.getAttribute("role") !== q.role) return false;
            const labels = (e.getAttribute("aria-labelledby") ?? "").split(" ").filter(Boolean);
            const name = e.getAttribute("aria-label") ??
                (labels.length ? labels.map((id) => document.getElementById(id)?.textContent ?? "").join(" ") : e.textContent);
            return q.exact ? name === q.name : name.toLowerCase().includes(q.name.toLowerCase());
        });
    }
    const found = [...document.querySelectorAll(q.css)];
    return q.text === undefined ? found : found.filter((e) => e.textContent === q.text);
};
const shown = (e) => {
    const box = e.getBoundingClientRect();
    return box.width > 0 && box.height > 0 && getComputedStyle(e).visibility !== "hidden";
};`;

class WebKitPage {
    readonly keyboard = {
        press: (combination: string) => this.pressKeys(combination),
        type: (text: string) => this.typeText(text),
        insertText: (text: string) =>
            this.run((text: string) => document.execCommand("insertText", false, text), text),
        down: () => this.cannot("hold a key down"),
        up: () => this.cannot("hold a key down"),
    };
    readonly mouse = {
        move: (x: number, y: number) =>
            this.pointer([
                { type: "pointerMove", x: Math.round(x), y: Math.round(y), origin: "viewport" },
            ]),
        down: () => this.pointer([{ type: "pointerDown", button: 0 }]),
        up: () => this.pointer([{ type: "pointerUp", button: 0 }]),
        click: async (x: number, y: number) => {
            await this.mouse.move(x, y);
            await this.mouse.down();
            await this.mouse.up();
        },
    };
    readonly touchscreen = { tap: () => this.cannot("emulate a touch screen") };

    constructor(
        private readonly owner: WebKitContext,
        readonly handle: string,
    ) {}

    private cannot(what: string): never {
        throw new Error(`WebKit's driver cannot ${what}`);
    }

    private async call(method: string, path: string, body?: unknown) {
        await this.owner.switchTo(this);
        return this.owner.session.call(method, path, body);
    }

    // Runs a function in the page with its argument, and resolves with what it returns, awaited.
    private run(fn: ((arg: never) => unknown) | string, arg?: unknown) {
        const script = typeof fn === "string" ? fn : `return (${fn}).apply(null, arguments)`;
        return this.call("POST", "/execute/sync", {
            script,
            args: arg === undefined ? [] : [arg],
        });
    }

    // Runs a function on the first element of a query, once there is one, shown where asked.
    private async onElement(
        selector: Query,
        body: string,
        {
            shown = false,
            wait = true,
            arg,
        }: { shown?: boolean; wait?: boolean; arg?: unknown } = {},
    ) {
        const script = `${finder}
            const [q, mustBeShown, arg] = arguments;
            const e = findAll(q)[0];
            if (!e || (mustBeShown && !shown(e))) return { missing: true };
            return { value: ((e, arg) => { ${body} })(e, arg) };`;
        const attempt = async () => {
            const found = await this.call("POST", "/execute/sync", {
                script,
                args: [selector, shown, arg ?? null],
            });
            return found.missing ? undefined : found;
        };
        const found = wait
            ? await poll(`${JSON.stringify(selector)} in the page`, attempt)
            : await attempt();
        return found?.value;
    }

    private key(actions: { type: string; value: string }[]) {
        return this.call("POST", "/actions", {
            actions: [{ type: "key", id: "keyboard", actions }],
        });
    }

    private pressKeys(combination: string) {
        const parts = combination.split("+").map(keyOf);
        return this.key([
            ...parts.map((value) => ({ type: "keyDown", value })),
            ...parts.reverse().map((value) => ({ type: "keyUp", value })),
        ]);
    }

    private typeText(text: string) {
        return this.key(
            [...text].flatMap((value) => [
                { type: "keyDown", value },
                { type: "keyUp", value },
            ]),
        );
    }

    private pointer(actions: Record<string, unknown>[]) {
        return this.call("POST", "/actions", {
            actions: [
                { type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions },
            ],
        });
    }

    context(): TestContext {
        return this.owner;
    }

    async goto(url: string) {
        await this.call("POST", "/url", { url });
        return null;
    }

    async reload() {
        await this.call("POST", "/refresh", {});
        return null;
    }

    async goBack() {
        await this.call("POST", "/back", {});
        return null;
    }

    close() {
        return this.owner.closePage(this);
    }

    on(): never {
        return this.cannot("report a page's console or errors");
    }

    evaluate(fn: ((arg: never) => unknown) | string, arg?: unknown) {
        return this.run(fn, arg);
    }

    async waitForFunction(fn: (arg: never) => unknown, arg?: unknown) {
        const script = `return Boolean((${fn}).apply(null, arguments))`;
        await poll("the page's condition", () => this.run(script, arg));
        return null;
    }

    async waitForSelector(selector: string) {
        await this.onElement(query(selector), "return true;", { shown: true });
        return null;
    }

    textContent(selector: string) {
        return this.onElement(query(selector), "return e.textContent;");
    }

    inputValue(selector: string) {
        return this.onElement(query(selector), "return e.value;");
    }

    getAttribute(selector: string, name: string) {
        return this.onElement(query(selector), "return e.getAttribute(arg);", { arg: name });
    }

    async isVisible(selector: string) {
        return (
            (await this.onElement(query(selector), "return shown(e);", { wait: false })) === true
        );
    }

    async focus(selector: string) {
        await this.onElement(query(selector), "e.focus();");
    }

    async fill(selector: string, value: string) {
        await this.onElement(
            query(selector),
            `e.focus(); e.select();
            document.execCommand(arg === "" ? "delete" : "insertText", false, arg);`,
            { shown: true, arg: value },
        );
    }

    async type(selector: string, text: string) {
        await this.focus(selector);
        await this.typeText(text);
    }

    // A press and a release at the middle of an element, brought into view first.
    async click(selector: string) {
        const box = await this.onElement(
            query(selector),
            `e.scrollIntoView({ block: "nearest", inline: "nearest" });
            const box = e.getBoundingClientRect();
            return { x: box.x + box.width / 2, y: box.y + box.height / 2 };`,
            { shown: true },
        );
        await this.mouse.click(box.x, box.y);
    }

    tap(): never {
        return this.cannot("emulate a touch screen");
    }

    locator(selector: string) {
        return new WebKitLocator(this, query(selector));
    }

    getByRole(role: string, { name, exact = false }: { name: string; exact?: boolean }) {
        return new WebKitLocator(this, { role, name, exact });
    }

    // The elements of a query: how many, the first one's box in the viewport, or an attribute.
    locate(selector: Query, body: string, arg?: unknown) {
        return this.onElement(selector, body, { wait: false, arg });
    }
}

class WebKitLocator {
    constructor(
        private readonly page: WebKitPage,
        private readonly selector: Query,
    ) {}

    async boundingBox() {
        return (
            (await this.page.locate(
                this.selector,
                `if (!shown(e)) return null;
                const { x, y, width, height } = e.getBoundingClientRect();
                return { x, y, width, height };`,
            )) ?? null
        );
    }

    textContent() {
        return this.page.locate(this.selector, "return e.textContent;");
    }

    async count() {
        return this.page.evaluate(`${finder} return findAll(arguments[0]).length;`, this.selector);
    }

    getAttribute(name: string) {
        return this.page.locate(this.selector, "return e.getAttribute(arg);", name);
    }
}

class WebKitContext {
    private readonly open: WebKitPage[] = [];
    // The window the session starts with, or the last one once its page is closed: WebDriver ends
    // a session with its last window, so that this one is left blank, for the next page.
    private spare: string | undefined;
    private current: string | undefined;

    constructor(
        readonly session: Session,
        private readonly hosts: Hosts,
        first: string,
    ) {
        this.spare = this.current = first;
    }

    async switchTo(page: WebKitPage) {
        if (this.current !== page.handle) {
            await this.session.call("POST", "/window", { handle: page.handle });
            this.current = page.handle;
        }
    }

    async newPage(): Promise<TestPage> {
        let handle = this.spare;
        this.spare = undefined;
        if (handle === undefined) {
            ({ handle } = await this.session.call("POST", "/window/new", { type: "tab" }));
        }
        const page = new WebKitPage(this, handle!);
        this.open.push(page);
        return page as unknown as TestPage;
    }

    pages(): TestPage[] {
        return [...this.open] as unknown as TestPage[];
    }

    async closePage(page: WebKitPage) {
        this.open.splice(this.open.indexOf(page), 1);
        if (this.open.length > 0) {
            await this.switchTo(page);
            await this.session.call("DELETE", "/window");
            this.current = undefined;
        } else {
            await page.goto("about:blank");
            this.spare = page.handle;
        }
    }

    on(event: string, listener: (request: { url(): string }) => void) {
        if (event !== "request") {
            throw new Error(`WebKit's driver reports no ${event} of a context`);
        }
        this.hosts.onRequest((url) => listener({ url: () => url }));
        return this;
    }

    async setOffline(offline: boolean) {
        this.hosts.setOffline(offline);
    }

    async addInitScript<Arg>(fn: (arg: Arg) => unknown, arg?: Arg) {
        this.hosts.addInitScript(`(${fn})(${JSON.stringify(arg ?? null)});`);
    }

    async close() {
        this.hosts.reset();
        await this.session.close();
    }
}

// Playwright's default viewport.
const defaultViewport = { width: 1280, height: 720 };

export async function launchWebKit(hosts: Hosts): Promise<TestBrowser> {
    // One display for each size asked for, kept for the next context of that size.
    const displays = new Map<string, Promise<Display>>();
    // The sessions still open, closed with the browser, whatever a test left.
    const sessions = new Set<Session>();
    return {
        async newContext(options: BrowserContextOptions = {}) {
            if (options.hasTouch) {
                throw new Error("WebKit's driver cannot emulate a touch screen");
            }
            const { width, height } = options.viewport ?? defaultViewport;
            const size = `${width}x${height}`;
            if (!displays.has(size)) {
                displays.set(size, Display.start(width, height));
            }
            const display = await displays.get(size)!;
            const session = await Session.start(display.name, localeFor(options.locale ?? "fr-FR"));
            sessions.add(session);
            const handle = await session.call("GET", "/window");
            const context = new WebKitContext(session, hosts, handle);
            return context as unknown as TestContext;
        },
        async close() {
            await Promise.all([...sessions].map((session) => session.close()));
            for (const display of displays.values()) {
                (await display).close();
            }
        },
    };
}
