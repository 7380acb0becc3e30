// Every file of the site as the server sends it with the repository's snippet, at the root of a
// host beside its pages and in a folder of its own: the page's policy with framing refused, and
// the other headers the page cannot set itself, in place of the host's own; the type the browser
// needs; a cache life that fits the name (for a year where the name changes with the content, else
// asked again each time); compressed where that helps, to the same content; a 304 to a browser
// that has it. The host's pages keep the host's headers, and a folder of the site with no page is
// not listed.
import assert from "node:assert/strict";
import { cpSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { get, type IncomingHttpHeaders } from "node:http";
import { extname, join } from "node:path";
import { before, describe, test } from "node:test";
import { gunzipSync } from "node:zlib";
import { siteFolder } from "../paths";
import { hostPages, writeHostPages } from "../browser/worker_answers";
import { hostsOnServer, hostsPolicy } from "./servers";

const hosts = hostsOnServer();
before(() => {
    for (const host of [hosts.atRoot, hosts.inFolder]) {
        cpSync(siteFolder, host.site, { recursive: true });
        writeHostPages(host.root);
    }
    mkdirSync(join(hosts.inFolder.site, "notes"));
    writeFileSync(join(hosts.inFolder.site, "notes/draft.txt"), "A file in a folder of the site.");
});

interface Answer {
    status: number;
    headers: IncomingHttpHeaders;
    // Each header as often as it came, by its name in lower case.
    every: Map<string, string[]>;
    body: Buffer;
}

function ask(url: string, headers: Record<string, string> = {}): Promise<Answer> {
    return new Promise((answered, failed) => {
        get(url, { headers }, (response) => {
            const chunks: Buffer[] = [];
            response.on("data", (chunk: Buffer) => chunks.push(chunk));
            response.on("end", () => {
                const every = new Map<string, string[]>();
                for (let i = 0; i < response.rawHeaders.length; i += 2) {
                    const name = response.rawHeaders[i].toLowerCase();
                    every.set(name, [...(every.get(name) ?? []), response.rawHeaders[i + 1]]);
                }
                answered({
                    status: response.statusCode!,
                    headers: response.headers,
                    every,
                    body: Buffer.concat(chunks),
                });
            });
        }).on("error", failed);
    });
}

const page = readFileSync(join(siteFolder, "index.html"), "utf8");
const pagePolicy = /http-equiv="Content-Security-Policy" content="([^"]+)"/.exec(page)![1];

const mediaTypes: Record<string, string> = {
    ".html": "text/html",
    ".css": "text/css",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
};

// What the server must send for a file of the site (the page at the folder's address too), asked
// with an Accept-Encoding.
function expected(file: string, acceptEncoding: string) {
    const compressed = acceptEncoding.includes("gzip") && extname(file) !== ".png";
    return {
        status: 200,
        policy: [`${pagePolicy}; frame-ancestors 'none'`],
        frameOptions: ["DENY"],
        contentTypeOptions: ["nosniff"],
        cacheControl: /-[0-9a-f]{8}\./.test(file)
            ? ["public, max-age=31536000, immutable"]
            : ["no-cache"],
        type: mediaTypes[extname(file)],
        encoding: compressed ? "gzip" : "identity",
        content: file,
        revalidated: 304,
    };
}

// What the server sent, in the same terms, and what it answers when asked again with the
// validator it gave.
async function found(url: string, file: string, acceptEncoding: string) {
    const answer = await ask(url, { "Accept-Encoding": acceptEncoding });
    const encoding = answer.headers["content-encoding"] ?? "identity";
    const content = encoding === "gzip" ? gunzipSync(answer.body) : answer.body;
    const validator: Record<string, string> = answer.headers.etag
        ? { "If-None-Match": answer.headers.etag }
        : { "If-Modified-Since": answer.headers["last-modified"] ?? "" };
    const again = await ask(url, { "Accept-Encoding": acceptEncoding, ...validator });
    return {
        status: answer.status,
        policy: answer.every.get("content-security-policy"),
        frameOptions: answer.every.get("x-frame-options"),
        contentTypeOptions: answer.every.get("x-content-type-options"),
        cacheControl: answer.every.get("cache-control"),
        type: answer.headers["content-type"]?.split(";")[0],
        encoding,
        content: content.equals(readFileSync(join(siteFolder, file))) ? file : "another content",
        revalidated: again.status,
    };
}

for (const [placement, host] of [
    ["at the root of a host", () => hosts.atRoot],
    ["in a folder of its own", () => hosts.inFolder],
] as const) {
    describe(`the site ${placement}`, () => {
        test("sends every file with the site's headers", async () => {
            const files: [string, string][] = [
                ["", "index.html"],
                ...readdirSync(siteFolder).map((file): [string, string] => [file, file]),
            ];
            for (const acceptEncoding of ["identity", "gzip, deflate, br"]) {
                const sent = [];
                const wanted = [];
                for (const [address, file] of files) {
                    const url = new URL(address, host().siteUrl).href;
                    sent.push({ url, ...(await found(url, file, acceptEncoding)) });
                    wanted.push({ url, ...expected(file, acceptEncoding) });
                }
                assert.deepEqual(sent, wanted, `Accept-Encoding: ${acceptEncoding}`);
            }
        });

        test("leaves the host's pages the host's headers", async () => {
            const sent = [];
            const wanted = [];
            for (const name of [...Object.keys(hostPages), "blog/"]) {
                const answer = await ask(new URL(name, host().url).href);
                sent.push({
                    name,
                    status: answer.status,
                    policy: answer.every.get("content-security-policy"),
                    frameOptions: answer.every.get("x-frame-options"),
                });
                wanted.push({ name, status: 200, policy: [hostsPolicy], frameOptions: undefined });
            }
            assert.deepEqual(sent, wanted);
        });
    });
}

test("lists no folder of the site", async () => {
    const answer = await ask(new URL("notes/", hosts.inFolder.siteUrl).href);
    assert.deepEqual(
        { status: answer.status, listed: answer.body.includes("draft.txt") },
        {
            status: 403,
            listed: false,
        },
    );
});
