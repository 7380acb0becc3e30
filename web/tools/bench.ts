// Times the site in Debian's Chromium, headless, from the loopback interface:
//
// - cold loads, interleaved with those of a static copy of the page (the same HTML and CSS, which
//   carry the start texts, and no script): the page's first paint, and when it shows R1's hint,
//   the longest of its start texts, beside the static copy's first paint; in French and in
//   American English, each load checked for a start text that changed once shown;
// - a spinner click and a pick from a list, each from the input event to the end of the frame
//   that shows the new result.
//
// usage: tsx tools/bench.ts <site folder> [rounds]
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { partIds } from "../src/page_ids";
import { launchChromium, openPage } from "./chromium";
import { loadCore } from "./core_in_node";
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
    // Whether a start text changed once the page had shown it: the time of R1's hint is then not
    // that of right start texts.
    rewritten: boolean;
}

// The site's core, as the page loads it.
function coreOf(site: string) {
    const module = readdirSync(site).find((name) => /^core-[0-9a-f]+\.wasm$/.test(name))!;
    return loadCore(join(site, module));
}

// The elements whose texts the build writes into the page, as the core's start view gives them:
// each control's text and each result's hint.
function startTextIds(core: Awaited<ReturnType<typeof coreOf>>): string[] {
    const { controls } = core.start();
    return Object.entries(controls).flatMap(([id, { text, hint }]) => [
        ...(text === undefined ? [] : [id]),
        ...(hint === undefined ? [] : [partIds.hint(id)]),
    ]);
}

// Run in the page from before it is read, as written (the bundler that runs this tool would rename
// what it touches): notes a start text of the elements given that changes once it has been read.
const watchStartTexts = (ids: string[]) => `{
    const ids = ${JSON.stringify(ids)};
    const read = new Map();
    new MutationObserver(() => {
        for (const id of ids) {
            const text = document.getElementById(id)?.textContent;
            if (text) {
                if (read.has(id) && read.get(id) !== text) window.startTextRewritten = true;
                read.set(id, text);
            }
        }
    }).observe(document, { subtree: true, childList: true, characterData: true });
}`;

// Run in the page, as written: the first paint, and the paint of R1's hint, once the page has
// started.
const timesOfLoad = `new Promise((done) => {
    const found = {};
    const report = () => {
        if (found.firstPaint !== undefined && found.results !== undefined &&
            (document.documentElement.dataset.ready !== undefined ||
             !document.querySelector("script"))) {
            done({ ...found, rewritten: window.startTextRewritten === true });
        }
    };
    new MutationObserver(report).observe(document.documentElement, { attributes: true });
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
    const core = await coreOf(site);
    const watching = watchStartTexts(startTextIds(core));
    const root = mkdtempSync(join(tmpdir(), "zorvent-bench-"));
    cpSync(site, join(root, "page"), { recursive: true });
    writeStaticCopy(site, join(root, "static"));
    const server = await serveSite(root, 0);
    const origin = siteUrl(server);
    const browser = await launchChromium();

    // One cold load: a new context has an empty cache. Times are from the start of navigation.
    const kinds = [
        { name: "static copy (no script)", copy: "static", locale: "fr-FR" },
        { name: "page, fr-FR", copy: "page", locale: "fr-FR" },
        { name: "page, en-US", copy: "page", locale: "en-US" },
    ];
    const load = async (kind: (typeof kinds)[number]): Promise<Load> => {
        const context = await browser.newContext({
            locale: kind.locale,
            serviceWorkers: "block",
        });
        await context.addInitScript(watching);
        const page = await context.newPage();
        await page.goto(origin + kind.copy + "/");
        const times = (await page.evaluate(timesOfLoad)) as Load;
        await context.close();
        return times;
    };

    // Each round starts with another kind, so that none always follows the same one.
    const loads: Load[][] = kinds.map(() => []);
    for (let round = 0; round < rounds; ++round) {
        for (let i = 0; i < kinds.length; ++i) {
            const kind = (round + i) % kinds.length;
            loads[kind].push(await load(kinds[kind]));
        }
    }

    // Input to the end of the frame that shows the answer, on a page that has loaded.
    const page = await openPage(browser, origin + "page/");
    await page.evaluate(measureLatencies);
    for (let i = 0; i < rounds; ++i) {
        await page.click(`#FF2A > span:${i % 2 ? "last-child" : "first-child"}`);
        await page.waitForTimeout(20);
    }
    await page.click(`#${partIds.tab("OngletF")}`);
    const baseEntries = core.form.controls.find(({ id }) => id === "RBASE1")!.entries.length;
    for (let i = 0; i < rounds; ++i) {
        await page.click(`#${partIds.box("RBASE1")} button`);
        await page.click(`#${partIds.list("RBASE1")} li:nth-child(${(i % baseEntries) + 1})`);
        await page.waitForTimeout(20);
    }
    const latencies = (await page.evaluate("window.latencies")) as Record<string, number[]>;
    await browser.close();
    server.close();
    rmSync(root, { recursive: true, force: true });

    const ms = (value: number) => value.toFixed(1).padStart(8);
    const times = (of: Load[], time: "firstPaint" | "results") =>
        median(of.map((load) => load[time]));
    console.log(`Cold loads from ${origin}, medians of ${rounds}, ms from navigation start:`);
    console.log(`${"".padEnd(24)}${"first".padStart(8)}${"start".padStart(8)}`);
    console.log(`${"".padEnd(24)}${"paint".padStart(8)}${"texts".padStart(8)}  rewritten`);
    kinds.forEach((kind, i) => {
        const rewritten = loads[i].filter((load) => load.rewritten).length;
        console.log(
            `${kind.name.padEnd(24)}${ms(times(loads[i], "firstPaint"))}` +
                `${ms(times(loads[i], "results"))}  ${rewritten} of ${rounds}`,
        );
    });
    const staticPaints = loads[0].map((load) => load.firstPaint);
    kinds.slice(1).forEach((kind, i) => {
        const of = loads[i + 1];
        const ratio = times(of, "results") / median(staticPaints);
        const ratios = of.map((load, round) => load.results / staticPaints[round]);
        console.log(
            `${kind.name}: start texts / static copy's first paint: ${ratio.toFixed(2)} ` +
                `(median of the rounds' ratios ${median(ratios).toFixed(2)}; budget 1.05)`,
        );
    });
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
