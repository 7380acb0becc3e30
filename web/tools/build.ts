// Builds the site into a folder that any static host can serve as it is: the page, its style,
// its script, the core's WebAssembly module, the schematic, the manifest, the icons and the
// service worker. The page, its style and the manifest are templates: "{{name}}" in them (in the
// style, within a comment) stands for a file's hashed name, the window's markup or a text or
// colour of the window's form, which the build asks the core for, and, in the style, the form's
// fonts and places (tools/page_style.ts).
//
// usage: tsx tools/build.ts <core.wasm> <site folder>
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { build, transform } from "esbuild";
import type { WindowForm, WindowView } from "../src/core";
import { loadCore } from "./core_in_node";
import { mostHintLines } from "./most_hint_lines";
import { htmlText, windowMarkup, type Picture } from "./page_markup";
import { controlFonts, placesCss, windowDeclarations, type PictureSizes } from "./page_style";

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

// The width and height an SVG file declares.
function svgSize(file: string): { width: number; height: number } {
    const svg = readFileSync(file, "utf8");
    const size = (name: string) => Number(new RegExp(`<svg[^>]*\\s${name}="(\\d+)"`).exec(svg)![1]);
    return { width: size("width"), height: size("height") };
}

// The results that have a hint, by id.
function hintedResults(view: WindowView): string[] {
    return Object.entries(view.controls)
        .filter(([, control]) => control.hint !== undefined)
        .map(([id]) => id);
}

// The style with the form's facts written in, minified.
async function styleOf(
    template: string,
    form: WindowForm,
    pictures: PictureSizes,
    hinted: string[],
    hintLines: number,
) {
    const style = fillIn(template, {
        window: windowDeclarations(form),
        fonts: controlFonts(form),
        places: placesCss(form, pictures, hinted, hintLines, template),
    });
    return (await transform(style, { loader: "css", minify: true })).code;
}

// The style places the page's elements by their ids, in the one column that is the web's own: an
// id it names that the page does not have, a control renamed in the form say, fails the build.
function checkStyleNamesThePage(style: string, markup: string): void {
    // A colour is written #rgb or #rrggbb, and no id of the page is one.
    const named = new Set(
        [...style.matchAll(/#([A-Za-z][\w-]*)/g)]
            .map(([, id]) => id)
            .filter((id) => !/^[0-9a-f]{3,8}$/i.test(id)),
    );
    const missing = [...named].filter((id) => !markup.includes(` id="${id}"`));
    if (missing.length > 0) {
        throw new Error(
            `the style names elements that the page does not have: ${missing.join(", ")}`,
        );
    }
}

// A text within a JSON string.
function jsonText(text: string): string {
    return JSON.stringify(text).slice(1, -1);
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

    const core = await loadCore(wasmPath);
    const form = core.form;
    const start = core.start();
    const hinted = hintedResults(start);
    const hintLines = mostHintLines(core);

    const pictures: Record<string, Picture> = {};
    for (const { source } of form.controls.filter((control) => control.kind === "picture")) {
        const content = readFileSync(join(root, "assets", source));
        pictures[source] = {
            file: addHashed(source, content),
            ...svgSize(join(root, "assets", source)),
        };
    }
    const texts = {
        "application-name": form.applicationName,
        title: form.title,
        "window-ground": form.colours.windowGround,
    };
    const markup = windowMarkup(form, start, pictures);
    const styleTemplate = readFileSync(join(web, "site/style.css"), "utf8");
    checkStyleNamesThePage(styleTemplate, markup);
    const page = fillIn(readFileSync(join(web, "site/index.html"), "utf8"), {
        ...Object.fromEntries(Object.entries(texts).map(([name, text]) => [name, htmlText(text)])),
        style: addHashed(
            "style.css",
            await styleOf(styleTemplate, form, pictures, hinted, hintLines),
        ),
        script: addHashed("app.js", await bundle("main.ts")),
        core: addHashed("core.wasm", readFileSync(wasmPath)),
        window: markup,
    });
    const manifest = fillIn(
        readFileSync(join(web, "site/manifest.webmanifest"), "utf8"),
        Object.fromEntries(Object.entries(texts).map(([name, text]) => [name, jsonText(text)])),
    );
    files.set("icon-192.png", icon(192));
    files.set("icon-512.png", icon(512));
    files.set("manifest.webmanifest", manifest);
    files.set("index.html", page);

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
