// The deploy tool on folders of a host, without a server: a deploy into a folder that is not there
// yet, run again, changes nothing; a dry run says what a deploy would change, changes nothing, and
// the deploy then does just that; the host's own files stay, whatever their names and whatever the
// record says; a host's file under one of the site's names stops a deploy before it changes
// anything; and a retire needs a site that a deploy put there, and a whole web address.
//
// Every destination goes through rsync, a local folder as an rsync destination would, so that
// these tests run the tool's one way to a host; one of them reaches the folder as "host:/path",
// through a remote shell that runs rsync's other end on this machine.
import assert from "node:assert/strict";
import {
    chmodSync,
    mkdirSync,
    mkdtempSync,
    readdirSync,
    readFileSync,
    rmSync,
    symlinkSync,
    writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { deploy, recordName, retire } from "../../../web/tools/deploy";
import { type Files, filesOf, nextBuild } from "../browser/worker_visits";
import { runDeployTool, siteFolderOf } from "../deploy_tool";
import { siteFolder } from "../paths";

let scratch: string;
let first: Files;
let nextFolder: string;
before(async () => {
    scratch = mkdtempSync(join(tmpdir(), "zorvent-deploys-"));
    first = filesOf(siteFolder);
    nextFolder = siteFolderOf(await nextBuild(first));
});
after(() => {
    rmSync(scratch, { recursive: true, force: true });
    rmSync(nextFolder, { recursive: true, force: true });
});

let hosts = 0;
// A new folder of a host, with the host's files in it.
function hostFolder(files: Record<string, string> = {}): string {
    const folder = join(scratch, `host-${++hosts}`);
    mkdirSync(folder);
    for (const [name, content] of Object.entries(files)) {
        mkdirSync(join(folder, name, ".."), { recursive: true });
        writeFileSync(join(folder, name), content);
    }
    return folder;
}

// Every file and folder under a folder, with its content.
function contentsOf(folder: string, within = ""): string[][] {
    return readdirSync(join(folder, within), { withFileTypes: true }).flatMap((entry) => {
        const path = join(within, entry.name);
        if (entry.isDirectory()) {
            return [[`${path}/`], ...contentsOf(folder, path)];
        }
        return [[path, entry.isFile() ? readFileSync(join(folder, path), "base64") : "a link"]];
    });
}

const hostsFiles = { "notes.html": "The host's notes.", "blog/index.html": "The host's blog." };
const names = (files: Files) => [...files.keys()].sort();

test("deploys into a folder that is not there yet, and run again changes nothing", async () => {
    const destination = join(hostFolder(), "www/zorvent");
    const plan = await deploy(siteFolder, destination);
    assert.deepEqual(plan.added, names(first));
    assert.deepEqual(
        contentsOf(destination)
            .map(([path]) => path)
            .sort(),
        [recordName, ...names(first)].sort(),
    );
    const deployed = contentsOf(destination);
    const again = await deploy(siteFolder, destination);
    assert.deepEqual(again, {
        added: [],
        replaced: [],
        removed: [],
        unchanged: names(first),
        hosts: [],
    });
    assert.deepEqual(contentsOf(destination), deployed);
});

test("deploys to an rsync destination, host:/path, as to a local folder", async () => {
    const remoteShell = join(scratch, "remote-shell");
    writeFileSync(
        remoteShell,
        '#!/bin/sh\n# remote-shell HOST COMMAND: runs COMMAND here\nshift\nexec sh -c "$*"\n',
    );
    chmodSync(remoteShell, 0o755);
    const env = { RSYNC_RSH: remoteShell };
    const folder = join(hostFolder(hostsFiles), "zorvent");
    const destination = `zorvent-host:${folder}`;
    for (const build of [siteFolder, nextFolder]) {
        const run = await runDeployTool(["deploy", build, destination], { env });
        assert.equal(run.code, 0, run.stderr);
        assert.deepEqual(
            contentsOf(folder)
                .map(([path]) => path)
                .sort(),
            [recordName, ...names(filesOf(build))].sort(),
        );
    }
    const retired = await runDeployTool(["retire", destination], { env });
    assert.equal(retired.code, 0, retired.stderr);
    assert.deepEqual(
        contentsOf(folder)
            .map(([path]) => path)
            .sort(),
        [recordName, "sw.js"],
    );
    assert.deepEqual(
        contentsOf(join(folder, ".."))
            .map(([path]) => path)
            .sort(),
        [
            "blog/",
            "blog/index.html",
            "notes.html",
            "zorvent/",
            `zorvent/${recordName}`,
            "zorvent/sw.js",
        ],
    );
});

test("a dry run says what a deploy would change, and changes nothing", async () => {
    const destination = hostFolder(hostsFiles);
    await deploy(siteFolder, destination);
    const before = contentsOf(destination);
    const run = await runDeployTool(["deploy", nextFolder, destination, "--dry-run"]);
    assert.equal(run.code, 0, run.stderr);
    assert.deepEqual(contentsOf(destination), before);

    const next = filesOf(nextFolder);
    const style = (files: Files) => names(files).find((name) => name.startsWith("style-"))!;
    assert.equal(
        run.stdout,
        `Dry run, nothing changed: deploy ${destination}\n` +
            `  would add      ${style(next)}\n` +
            "  would replace  index.html\n" +
            "  would replace  sw.js\n" +
            `  would remove   ${style(first)}\n` +
            `  ${next.size - 3} of the site's files as they were; 2 of the host's left alone\n`,
    );
    assert.deepEqual(await deploy(nextFolder, destination), {
        added: [style(next)],
        replaced: ["index.html", "sw.js"],
        removed: [style(first)],
        unchanged: names(next).filter(
            (name) => ![style(next), "index.html", "sw.js"].includes(name),
        ),
        hosts: ["blog", "notes.html"],
    });
    assert.deepEqual(
        readFileSync(join(destination, recordName), "utf8").split("\n").slice(1, -1),
        names(next),
    );
});

test("leaves the host's files, whatever the record lists", async () => {
    const destination = hostFolder(hostsFiles);
    await deploy(siteFolder, destination);
    // The host has since put a folder of its own where the first build had its style, and the
    // record has been edited to name files outside the folder and in a folder of the host's.
    const style = names(first).find((name) => name.startsWith("style-"))!;
    rmSync(join(destination, style));
    mkdirSync(join(destination, style));
    writeFileSync(join(destination, style, "plan.txt"), "The host's plan.");
    const record = join(destination, recordName);
    writeFileSync(record, `${readFileSync(record, "utf8")}blog/index.html\n../x\n`);
    writeFileSync(join(destination, "..", "x"), "Outside the folder.");
    const hostsOwn = (folder: string) =>
        contentsOf(folder).filter(
            ([path]) =>
                ![recordName, ...names(filesOf(nextFolder)), ...names(first)].includes(path),
        );
    const before = hostsOwn(destination);

    const plan = await deploy(nextFolder, destination);
    assert.deepEqual(plan.removed, []);
    assert.deepEqual(plan.hosts, ["blog", "notes.html", style]);
    assert.deepEqual(hostsOwn(destination), before);
    assert.equal(readFileSync(join(destination, "..", "x"), "utf8"), "Outside the folder.");
});

describe("a host's file under one of the site's names stops a deploy", () => {
    const taken: [string, (folder: string) => void][] = [
        ["page", (folder) => writeFileSync(join(folder, "index.html"), "The host's home.")],
        ["folder", (folder) => mkdirSync(join(folder, "sw.js"))],
        ["link", (folder) => symlinkSync("notes.html", join(folder, "icon-192.png"))],
    ];
    for (const [kind, make] of taken) {
        test(`a ${kind} of the host's`, async () => {
            const destination = hostFolder(hostsFiles);
            make(destination);
            const before = contentsOf(destination);
            const run = await runDeployTool(["deploy", siteFolder, destination]);
            assert.equal(run.code, 1);
            assert.match(run.stderr, /holds files of its own under the names of the site's: /);
            assert.deepEqual(contentsOf(destination), before);
        });
    }
});

describe("a retire", () => {
    test("needs a site that a deploy put there", async () => {
        const destination = hostFolder(hostsFiles);
        const before = contentsOf(destination);
        await assert.rejects(retire(destination), /holds no site that a deploy put there/);
        assert.deepEqual(contentsOf(destination), before);
    });

    for (const address of ["zorvent.example.org", "/zorvent/", "ftp://example.org/zorvent/"]) {
        test(`refuses ${address} for a new address`, async () => {
            const destination = hostFolder();
            await deploy(siteFolder, destination);
            const before = contentsOf(destination);
            await assert.rejects(retire(destination, address), /must be a whole http/);
            assert.deepEqual(contentsOf(destination), before);
        });
    }

    test("keeps the worker that withdraws the site, and the page with a new address", async () => {
        const destination = hostFolder(hostsFiles);
        await deploy(siteFolder, destination);
        const plan = await retire(destination, "https://example.org/zorvent/?from=old&to=new");
        assert.deepEqual(
            { replaced: plan.replaced, removed: plan.removed },
            {
                replaced: ["index.html", "sw.js"],
                removed: names(first).filter((name) => !["index.html", "sw.js"].includes(name)),
            },
        );
        assert.match(
            readFileSync(join(destination, "index.html"), "utf8"),
            /<meta http-equiv="refresh" content="0; url=https:\/\/example.org\/zorvent\/\?from=old&amp;to=new">/,
        );
        const withdrawn = await retire(destination);
        assert.deepEqual(withdrawn.removed, ["index.html"]);
        assert.deepEqual(
            contentsOf(destination)
                .map(([path]) => path)
                .sort(),
            [recordName, "blog/", "blog/index.html", "notes.html", "sw.js"].sort(),
        );
    });
});
