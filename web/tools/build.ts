// Builds the site into a folder that any static host can serve as it is: the page, its style,
// its script, the core's WebAssembly module, the schematic, the manifest, the icons and the
// service worker.
//
// usage: tsx tools/build.ts <core.wasm> <site folder>
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { build, transform } from "esbuild";

const web = fileURLToPath(new URL("..", import.meta.url));
const root = resolve(web, "..");

function hashOf(content: string | Uint8Array): string {
    return createHash("sha256").update(content).digest("hex").slice(0, 8);
}

// A file named after its content: "app.js" becomes "app-1a2b3c4d.js".
function hashedName(name: string, content: string | Uint8Array): string {
    return name.replace(/\.(\w+)$/, `-${hashOf(content)}.$1`);
}

async function bundle(entry: string, define: Record<string, string> = {}): Promise<string> {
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

function projectVersion(): string {
    const cmake = readFileSync(join(root, "CMakeLists.txt"), "utf8");
    return /project\(zorvent VERSION ([\d.]+)/.exec(cmake)![1];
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

    const css = await transform(readFileSync(join(web, "site/style.css"), "utf8"), {
        loader: "css",
        minify: true,
    });
    const names: Record<string, string> = {
        style: addHashed("style.css", css.code),
        script: addHashed("app.js", await bundle("main.ts")),
        core: addHashed("core.wasm", readFileSync(wasmPath)),
        schematic: addHashed("schematic.svg", readFileSync(join(root, "assets/schematic.svg"))),
        version: projectVersion(),
    };
    files.set("icon-192.png", icon(192));
    files.set("icon-512.png", icon(512));
    files.set("manifest.webmanifest", readFileSync(join(web, "site/manifest.webmanifest"), "utf8"));
    const page = readFileSync(join(web, "site/index.html"), "utf8").replace(
        /\{\{(\w+)\}\}/g,
        (_, key: string) => names[key],
    );
    files.set("index.html", page);

    // The service worker keeps every file but itself on the first visit, the large icon aside: only
    // an installing browser asks for it. The page is kept as the folder's address.
    const kept = [...files.keys()]
        .filter((name) => name !== "icon-512.png")
        .sort()
        .map((name) => (name === "index.html" ? "./" : name));
    // A build is known by its files and by the service worker that keeps them.
    const worker = readFileSync(join(web, "src/sw.ts"), "utf8");
    const build = hashOf(
        [...files.entries()]
            .map(([name, content]) => name + hashOf(content))
            .sort()
            .join() + worker,
    );
    files.set(
        "sw.js",
        await bundle("sw.ts", { BUILD: JSON.stringify(build), FILES: JSON.stringify(kept) }),
    );

    rmSync(sitePath, { recursive: true, force: true });
    mkdirSync(sitePath, { recursive: true });
    for (const [name, content] of files) {
        writeFileSync(join(sitePath, name), content);
    }
    console.log(`Built ${sitePath} (build ${build})`);
}

await main();
