// Builds the site into a folder that any static host can serve as it is: the page, its style,
// its script, the core's WebAssembly module, the schematic, the manifest, the icons and the
// service worker. The page and its style are templates: "{{name}}" in them (in the style, within
// a comment) stands for a file's hashed name, a text of the core, a text of the window's layout
// table or the program's places.
//
// usage: tsx tools/build.ts <core.wasm> <site folder>
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { build, transform } from "esbuild";
import type { Core } from "../src/core";
import { digits } from "../src/resistor_page";
import { loadCore } from "./core_in_node";
import { layoutCss, readLayoutTable, type LayoutTable } from "./layout_table";

const web = fileURLToPath(new URL("..", import.meta.url));
const root = resolve(web, "..");

function hashOf(content: string | Uint8Array): string {
    return createHash("sha256").update(content).digest("hex").slice(0, 8);
}

// A file named after its content: "app.js" becomes "app-1a2b3c4d.js".
function hashedName(name: string, content: string | Uint8Array): string {
    return name.replace(/\.(\w+)$/, `-${hashOf(content)}.$1`);
}

export async function bundle(entry: string, define: Record<string, string> = {}): Promise<string> {
    const result = await build({
        entryPoints: [join(web, "src", entry)],
        bundle: true,
        minify: true,
        format: "esm",
        target: "es2020",
        write: false,
        define,
    });
    return result.outputFiles[0].text;
}

// The icon drawn from the SVG at a size, in 16 colours as the program's own icon.
function icon(size: number): Uint8Array {
    const drawn = execFileSync("rsvg-convert", [
        "-w",
        `${size}`,
        "-h",
        `${size}`,
        join(root, "assets/icon.svg"),
    ]);
    return execFileSync("pngquant", ["--speed", "1", "--strip", "16", "-"], { input: drawn });
}

// The template with each "{{name}}", or "/* {{name}} */", replaced by its value.
function fillIn(template: string, values: Record<string, string>): string {
    return template.replace(/\/\* \{\{([\w-]+)\}\} \*\/|\{\{([\w-]+)\}\}/g, (_, inComment, key) => {
        const name: string = inComment ?? key;
        if (!(name in values)) {
            throw new Error(`no value for {{${name}}}`);
        }
        return values[name];
    });
}

export function htmlText(text: string): string {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/"/g, "&quot;");
}

function htmlTexts(texts: Record<string, string>): Record<string, string> {
    return Object.fromEntries(Object.entries(texts).map(([key, text]) => [key, htmlText(text)]));
}

// The records together; a key in two of them fails the build.
function merged(...records: Record<string, string>[]): Record<string, string> {
    const all: Record<string, string> = {};
    for (const [key, value] of records.flatMap((record) => Object.entries(record))) {
        if (key in all) {
            throw new Error(`two values for {{${key}}}`);
        }
        all[key] = value;
    }
    return all;
}

// The window's texts from its layout table, as the page's markup, by the key the page writes
// each under: the window's title and a control's text (a tab's caption by its page's) by the name
// of the window or the control; the name screen readers call a control by, and a spinner's range,
// as "FF21-name", "FF21-minimum" and "FF21-maximum". A label's leading dash, which screen readers
// would read out, is hidden from them, and its closing colon stays on the line of the word before
// it where a narrow page wraps the label. The keys of the texts shown are given apart: the page
// must show every one.
function windowMarkup(table: LayoutTable): { markup: Record<string, string>; shown: string[] } {
    const markup: Record<string, string> = { [table.window.name]: htmlText(table.window.title) };
    const shown = [table.window.name];
    for (const { kind, name, text, accessibleName, minimum, maximum } of table.controls) {
        if (text !== undefined) {
            const html = htmlText(text);
            markup[name] =
                kind === "label"
                    ? html
                          .replace(/^-/, '<span aria-hidden="true">-</span>')
                          .replace(/\S+ :$/, '<span class="unbroken">$&</span>')
                    : html;
            shown.push(name);
        }
        if (accessibleName !== undefined) {
            markup[`${name}-name`] = htmlText(accessibleName);
        }
        if (minimum !== undefined && maximum !== undefined) {
            markup[`${name}-minimum`] = String(minimum);
            markup[`${name}-maximum`] = String(maximum);
        }
    }
    return { markup, shown };
}

// What the page shows before its script has run, by the id of the element that shows it, as the
// core gives it: the texts of the results, their hints, the boxes and the digits, the spinners'
// positions, and what screen readers read of the digits and the hints.
function startTexts(core: Core): Record<string, string> {
    const outputVoltagePage = core.outputVoltagePageAtStart();
    const resistorPage = core.resistorPageAtStart();
    const texts: Record<string, string> = {
        RBASE1: core.baseEntries()[outputVoltagePage.baseEntry],
        RMULT1: core.multiplierEntries()[outputVoltagePage.multiplierEntry],
        RES: outputVoltagePage.r1,
        USORTIE: outputVoltagePage.outputVoltage,
        "USORTIE-hint": outputVoltagePage.outputVoltageHint,
        "USORTIE-description": outputVoltagePage.spokenOutputVoltageHint,
        RES2: resistorPage.r1,
        "RES2-hint": resistorPage.r1Hint,
        "RES2-description": resistorPage.spokenR1Hint,
        "wanted-voltage": resistorPage.wantedVoltage,
    };
    digits.forEach((digit, i) => {
        texts[digit.label] = resistorPage.digits[i];
        texts[digit.spinner] = String(resistorPage.positions[i]);
    });
    return texts;
}

// The service worker of a build's files (all but the worker itself): it keeps them for offline use
// and checks each one it fetches against the hash of its content, written into it here. The page
// is kept as the folder's address; the large icon, which only an installing browser asks for, when
// it is first asked for. A build is known by its files and by the worker that keeps them.
export async function buildServiceWorker(
    files: Map<string, string | Uint8Array>,
): Promise<{ build: string; script: string }> {
    const integrity = Object.fromEntries(
        [...files.keys()]
            .sort()
            .map((name) => [
                name === "index.html" ? "./" : name,
                `sha256-${createHash("sha256").update(files.get(name)!).digest("base64")}`,
            ]),
    );
    const worker = readFileSync(join(web, "src/sw.ts"), "utf8");
    const build = hashOf(JSON.stringify(integrity) + worker);
    const script = await bundle("sw.ts", {
        BUILD: JSON.stringify(build),
        FILES: JSON.stringify(integrity),
        KEPT_WHEN_ASKED: JSON.stringify(["icon-512.png"]),
    });
    return { build, script };
}

async function main(): Promise<void> {
    const [wasmPath, sitePath] = process.argv.slice(2);
    if (!wasmPath || !sitePath) {
        throw new Error("usage: tsx tools/build.ts <core.wasm> <site folder>");
    }
    const files = new Map<string, string | Uint8Array>();
    const addHashed = (name: string, content: string | Uint8Array) => {
        const hashed = hashedName(name, content);
        files.set(hashed, content);
        return hashed;
    };

    const template = readFileSync(join(web, "site/index.html"), "utf8");
    const table = readLayoutTable(root);
    const styleTemplate = readFileSync(join(web, "site/style.css"), "utf8");
    const style = fillIn(styleTemplate, {
        places: layoutCss(root, table, template, styleTemplate),
    });
    const css = await transform(style, { loader: "css", minify: true });
    const windowTexts = windowMarkup(table);
    const unshown = windowTexts.shown.filter((key) => !template.includes(`{{${key}}}`));
    if (unshown.length > 0) {
        throw new Error(`the page does not show the texts of ${unshown.join(", ")}`);
    }
    const values = merged(
        windowTexts.markup,
        htmlTexts({
            ...startTexts(await loadCore(wasmPath)),
            style: addHashed("style.css", css.code),
            script: addHashed("app.js", await bundle("main.ts")),
            core: addHashed("core.wasm", readFileSync(wasmPath)),
            schematic: addHashed("schematic.svg", readFileSync(join(root, "assets/schematic.svg"))),
        }),
    );
    files.set("icon-192.png", icon(192));
    files.set("icon-512.png", icon(512));
    files.set("manifest.webmanifest", readFileSync(join(web, "site/manifest.webmanifest"), "utf8"));
    files.set("index.html", fillIn(template, values));

    const { build, script } = await buildServiceWorker(files);
    files.set("sw.js", script);

    rmSync(sitePath, { recursive: true, force: true });
    mkdirSync(sitePath, { recursive: true });
    for (const [name, content] of files) {
        writeFileSync(join(sitePath, name), content);
    }
    console.log(`Built ${sitePath} (build ${build})`);
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    await main();
}
