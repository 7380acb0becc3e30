// Where the builds that the tests of the web edition use are: the site that scripts/web writes
// and the native tools of tests/web/CMakeLists.txt.
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

// The repository, whose sources the build reads.
export const root = fileURLToPath(new URL("../..", import.meta.url));

export const siteFolder = process.env.ZORVENT_WEB_SITE ?? join(root, "build-web/site");
export const nativeTools = process.env.ZORVENT_WEB_NATIVE ?? join(root, "build-web/native/tests");

// A file of the site by the name it has before its hash: "core.wasm" is "core-1a2b3c4d.wasm".
export function siteFile(name: string): string {
    const [stem, extension] = name.split(".");
    const pattern = new RegExp(`^${stem}-[0-9a-f]{8}\\.${extension}$`);
    const found = readdirSync(siteFolder).filter((file) => pattern.test(file));
    if (found.length !== 1) {
        throw new Error(`${name}: ${found.length} files in ${siteFolder}`);
    }
    return join(siteFolder, found[0]);
}
