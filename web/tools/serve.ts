// Serves the built site on the loopback interface, as a static host would: each file with its
// type, compressed when the browser accepts it, revalidated on each use, and a page of its own for
// an address with no file.
//
// usage: tsx tools/serve.ts <site folder> [port]
import { createServer, type Server } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { createHash } from "node:crypto";

const types: Record<string, string> = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
};

// Starts serving a folder; a port of 0 takes any free one. Resolves once it listens.
export function serveSite(folder: string, port: number): Promise<Server> {
    const root = resolve(folder);
    // Each file is compressed once, as a static host keeps its compressed files.
    const compressed = new Map<string, Buffer>();
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url ?? "/", "http://localhost").pathname);
        const file = normalize(join(root, path.endsWith("/") ? `${path}index.html` : path));
        const method = request.method ?? "";
        if (!["GET", "HEAD"].includes(method) || !file.startsWith(root + sep)) {
            response.writeHead(["GET", "HEAD"].includes(method) ? 404 : 405).end();
            return;
        }
        let content: Buffer;
        try {
            content = await readFile(file);
        } catch {
            response.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" });
            response.end(method === "HEAD" ? undefined : "Not found\n");
            return;
        }
        const etag = `"${createHash("sha256").update(content).digest("hex").slice(0, 16)}"`;
        const headers: Record<string, string> = {
            "Content-Type": types[extname(file)] ?? "application/octet-stream",
            "Cache-Control": "no-cache",
            ETag: etag,
        };
        if (request.headers["if-none-match"] === etag) {
            response.writeHead(304, headers).end();
            return;
        }
        if (
            /\bgzip\b/.test(String(request.headers["accept-encoding"])) &&
            extname(file) !== ".png"
        ) {
            const key = file + etag;
            if (!compressed.has(key)) {
                compressed.set(key, gzipSync(content, { level: 9 }));
            }
            content = compressed.get(key)!;
            headers["Content-Encoding"] = "gzip";
        }
        response.writeHead(200, headers).end(method === "HEAD" ? undefined : content);
    });
    return new Promise((resolveListening) =>
        server.listen(port, "127.0.0.1", () => resolveListening(server)),
    );
}

// The address of a site that serveSite serves, with the port it took.
export function siteUrl(server: Server): string {
    const address = server.address();
    return `http://127.0.0.1:${typeof address === "object" && address ? address.port : 0}/`;
}

if (process.argv[1] && resolve(process.argv[1]) === resolve(new URL(import.meta.url).pathname)) {
    const [folder, port = "8317"] = process.argv.slice(2);
    console.log(siteUrl(await serveSite(folder, Number(port))));
}
