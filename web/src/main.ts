// Starts the page: the tabs at once, then the core, whose module the page preloads, and with it
// both calculation pages; then the service worker that keeps the site for offline use.
import { Core, instantiateCore } from "./core";
import { decimalSeparator } from "./decimal_separator";
import { setUpOutputVoltagePage } from "./output_voltage_page";
import { setUpPageControl } from "./page_control";
import { setUpResistorPage } from "./resistor_page";

// Compiled while it downloads where the server names it application/wasm, else once downloaded.
async function compileCore(url: string): Promise<WebAssembly.Module> {
    try {
        return await WebAssembly.compileStreaming(fetch(url));
    } catch {
        return WebAssembly.compile(await (await fetch(url)).arrayBuffer());
    }
}

async function start(): Promise<void> {
    setUpPageControl(document.querySelector('[role="tablist"]')!);
    const coreUrl = document.querySelector<HTMLLinkElement>('link[rel="preload"]')!.href;
    const core = new Core(await instantiateCore(await compileCore(coreUrl)));
    core.setDecimalSeparator(decimalSeparator());
    setUpOutputVoltagePage(core);
    setUpResistorPage(core);
    document.documentElement.dataset.ready = "";
    navigator.serviceWorker?.register("sw.js");
}

start();
