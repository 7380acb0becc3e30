// Times the site in Debian's Chromium, headless, from the loopback interface:
//
// - cold loads, interleaved with those of a static copy of the page (the same HTML and CSS, which
//   carry the start results, and no script): the page's first paint, and when it shows R1's hint,
//   the longest of its start results, beside the static copy's first paint;
// - a spinner click and a pick from a list, each from the input event to the end of the frame
//   that shows the new result.
//
// usage: tsx tools/bench.ts <site folder> [rounds]
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { launchChromium, openPage } from "./chromium";
import { serveSite, siteUrl } from "./serve";

const median = (values: number[]) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The static copy: the page without its script.
function writeStaticCopy(site: string, folder: string): void {
    cpSync(site, folder, { recursive: true });
    const page = readFileSync(join(site, "index.html"), "utf8")
        .replace(/<link rel="preload"[^>]*>\n/, "")
        .replace(/<script [^>]*><\/script>\n/, "");
    writeFileSync(join(folder, "index.html"), page);
}

interface Load {
    firstPaint: number;
    results: number;
}

// Run in the page, as written (the bundler that runs this tool would rename what it touches): the
// first paint, and the paint of R1's hint.
const timesOfLoad = `new Promise((done) => {
    const found = {};
    const report = () => {
        if (found.firstPaint !== undefined && found.results !== undefined) done(found);
    };
    new PerformanceObserver((list) => {
        found.firstPaint ??= list.getEntries()[0].startTime;
        report();
    }).observe({ type: "paint", buffered: true });
    new PerformanceObserver((list) => {
        found.results ??= list.getEntries()[0].renderTime;
        report();
    }).observe({ type: "element", buffered: true });
})`;

// For each spinner click and each pick, the time from the input event to the end of the page's
// handler, which has written the answer (this listener runs after it), and to the end of the next
// frame, which shows it: the frame's callbacks run, then it is drawn, then the message comes.
const measureLatencies = `{
    const latencies = { click: [], pick: [], clickHandled: [], pickHandled: [] };
    window.latencies = latencies;
    const measure = (kind) => (event) => {
        latencies[kind + "Handled"].push(performance.now() - event.timeStamp);
        requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => latencies[kind].push(performance.now() - event.timeStamp);
            channel.port2.postMessage(null);
        });
    };
    for (const arrow of document.querySelectorAll(".spinner span")) {
        arrow.addEventListener("pointerdown", measure("click"));
    }
    for (const list of document.querySelectorAll('[role="listbox"]')) {
        list.addEventListener("click", measure("pick"));
    }
}`;

async function main(): Promise<void> {
    const [site, roundsText = "21"] = process.argv.slice(2);
    const rounds = Number(roundsText);
    const root = mkdtempSync(join(tmpdir(), "zorvent-bench-"));
    cpSync(site, join(root, "page"), { recursive: true });
    writeStaticCopy(site, join(root, "static"));
    const server = await serveSite(root, 0);
    const origin = siteUrl(server);
    const browser = await launchChromium();

    // One cold load: a new context has an empty cache. Times are from the start of navigation.
    const load = async (copy: "page" | "static"): Promise<Load> => {
        const context = await browser.newContext({ locale: "fr-FR", serviceWorkers: "block" });
        const page = await context.newPage();
        await page.goto(origin + copy + "/");
        const times = (await page.evaluate(timesOfLoad)) as Load;
        await context.close();
        return times;
    };

    const loads: Record<"page" | "static", Load[]> = { page: [], static: [] };
    for (let round = 0; round < rounds; ++round) {
        const order = round % 2 ? (["static", "page"] as const) : (["page", "static"] as const);
        for (const copy of order) {
            loads[copy].push(await load(copy));
        }
    }

    // Input to the end of the frame that shows the answer, on a page that has loaded.
    const page = await openPage(browser, origin + "page/");
    await page.evaluate(measureLatencies);
    for (let i = 0; i < rounds; ++i) {
        await page.click(`#FF2A > span:${i % 2 ? "last-child" : "first-child"}`);
        await page.waitForTimeout(20);
    }
    await page.click("#OngletF-tab");
    for (let i = 0; i < rounds; ++i) {
        await page.click("#RBASE1-box button");
        await page.click(`#RBASE1-list li:nth-child(${(i % 24) + 1})`);
        await page.waitForTimeout(20);
    }
    const latencies = (await page.evaluate("window.latencies")) as Record<string, number[]>;
    await browser.close();
    server.close();
    rmSync(root, { recursive: true, force: true });

    const ms = (value: number) => value.toFixed(1).padStart(8);
    const times = (of: Load[], time: keyof Load) => median(of.map((load) => load[time]));
    const row = (name: string, of: Load[]) =>
        `${name.padEnd(24)}${ms(times(of, "firstPaint"))}${ms(times(of, "results"))}`;
    console.log(`Cold loads from ${origin}, medians of ${rounds}, ms from navigation start:`);
    console.log(`${"".padEnd(24)}${"first".padStart(8)}${"first".padStart(8)}`);
    console.log(`${"".padEnd(24)}${"paint".padStart(8)}${"results".padStart(8)}`);
    console.log(row("static copy (no script)", loads.static));
    console.log(row("page", loads.page));
    const ratio = times(loads.page, "results") / times(loads.static, "firstPaint");
    const ratios = loads.page.map((load, i) => load.results / loads.static[i].firstPaint);
    console.log(
        `page's first results / static copy's first paint: ${ratio.toFixed(2)} ` +
            `(median of the rounds' ratios ${median(ratios).toFixed(2)}; budget 1.25)`,
    );
    console.log(`Input to the answer, ms, ${rounds} times each:   median highest`);
    for (const [kind, name] of [
        ["click", "spinner click"],
        ["pick", "pick from a list"],
    ]) {
        const line = (values: number[]) => `${ms(median(values))}${ms(Math.max(...values))}`;
        console.log(
            `${name.padEnd(17)} written by the handler   ${line(latencies[kind + "Handled"])}`,
        );
        console.log(`${name.padEnd(17)} shown, end of next frame ${line(latencies[kind])}`);
    }
}

await main();
