// What answers each address after one visit, with the site at the root of a host beside the host's
// other pages, and in a folder of a host (worker_answers.ts has the addresses and the answers).
import { cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { siteFolder } from "../paths";
import { siteInBrowser } from "./site";
import { assertWorkerAnswers, writeHostPages } from "./worker_answers";

// Two hosts, each with pages of its own: the site at the root of one, in a folder of the other.
let root: string;
let folderHost: string;
before(async () => {
    root = mkdtempSync(join(tmpdir(), "zorvent-hosts-"));
    for (const [host, site] of [
        ["root", "root"],
        ["folder", "folder/zorvent"],
    ]) {
        cpSync(siteFolder, join(root, site), { recursive: true });
        writeHostPages(join(root, host));
    }
});
const rootHost = siteInBrowser(() => join(root, "root"));
before(async () => {
    folderHost = await rootHost.serve(join(root, "folder"));
});
after(() => rmSync(root, { recursive: true, force: true }));

for (const placement of ["at the root of a host", "in a folder of a host"]) {
    describe(`the site ${placement}`, () => {
        const siteAddress = () =>
            placement.startsWith("at") ? rootHost.url : `${folderHost}zorvent/`;

        test("answers the page and its files, and lets the host answer the rest", () =>
            assertWorkerAnswers(rootHost, siteAddress()));
    });
}
