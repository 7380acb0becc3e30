// Starts the page. The script runs as soon as it has arrived, while the page is still being
// read, and compiles the core's module, which the page preloads. The page carries every text it
// shows at start, written by the core when the site was built, so that its first paint is whole;
// the window confirms them from the core's start view. The tabs start once the page has been
// read, the window once the core is there too; then the service worker that keeps the site for
// offline use.
import { Core, instantiateExports } from "./core";
import { setUpPageControl } from "./page_control";
import { setUpWindow } from "./window";

// Compiled while it downloads where the server names it application/wasm, else once downloaded.
async function compileCore(url: string): Promise<WebAssembly.Module> {
    try {
        return await WebAssembly.compileStreaming(fetch(url));
    } catch {
        return WebAssembly.compile(await (await fetch(url)).arrayBuffer());
    }
}

const pageRead = new Promise((done) => {
    if (document.readyState === "loading") {
        document.addEventListener("DOMContentLoaded", done);
    } else {
        done(null);
    }
});

async function start(): Promise<void> {
    const compiling = compileCore(
        document.querySelector<HTMLLinkElement>('link[rel="preload"]')!.href,
    );
    const core = new Core(await instantiateExports(await compiling));
    await pageRead;
    setUpWindow(core);
    document.documentElement.dataset.ready = "";
    navigator.serviceWorker?.register("sw.js");
}

pageRead.then(() => setUpPageControl(document.querySelector('[role="tablist"]')!));
start();
