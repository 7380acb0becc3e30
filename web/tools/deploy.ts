// Puts a build of the site into a folder of a host, or withdraws the site from it. Every read and
// every change goes through rsync, so that a local folder and an rsync destination
// ("host:/var/www/zorvent") are treated alike.
//
// The folder may hold the host's own pages too: a deploy removes only the files that earlier
// deploys wrote there, as the record it keeps in the folder lists them, and replaces none of the
// host's files. It puts a build in place in steps that each leave a whole build for visitors: the
// record of every file it is about to write; the files with new names, which no page of the build
// before asks for; then the page, the worker and the other files that keep their names, together
// (rsync --delay-updates renames them only once all have arrived, one after the other in the order
// of their names); then it removes the earlier builds' files and writes the record of what is
// left. Stopped between any two steps, the folder serves the old build or the new one whole, and a
// deploy run again finishes the job; run again after it has finished, it changes nothing.
//
// A retired site is a deploy too: a worker that empties the caches the site's worker kept and
// unregisters itself, and with a new address, a page that sends the visitor there; the build's
// other files go.
//
// usage: tsx tools/deploy.ts deploy <site folder> <destination> [--dry-run]
//        tsx tools/deploy.ts retire <destination> [new address] [--dry-run]
import { execFile } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { bundle } from "./build";
import { htmlText } from "./page_markup";

const web = fileURLToPath(new URL("..", import.meta.url));

// The record of the files that deploys wrote into the folder, one name a line.
export const recordName = ".zorvent-files";
const recordHeading =
    "# The files that scripts/web --deploy wrote into this folder: a deploy removes these alone.\n";

// The names a build gives its files: the tool touches no other name.
const fileName = /^[A-Za-z0-9][A-Za-z0-9._-]*$/;

const runFile = promisify(execFile);

// rsync in the C locale, whose messages the tool reads, and without the daemon's greeting.
async function rsync(args: string[]): Promise<string> {
    const { stdout } = await runFile("rsync", ["--no-motd", ...args], {
        env: { ...process.env, LC_ALL: "C" },
        maxBuffer: 1 << 24,
    });
    return stdout;
}

// What the destination's folder holds, each name with its kind as rsync lists it ("-" a file, "d"
// a folder, "l" a link…): nothing when the folder is not there yet.
async function entriesAt(destination: string): Promise<Map<string, string>> {
    let listing: string;
    try {
        listing = await rsync(["--list-only", "--no-human-readable", destination]);
    } catch (error) {
        const { code, stderr } = error as { code?: number; stderr?: string };
        // The folder is missing: rsync could not enter it, and the system said ENOENT.
        if (code === 23 && /change_dir .* failed: .*\(2\)/.test(stderr ?? "")) {
            return new Map();
        }
        throw error;
    }
    const entries = new Map<string, string>();
    for (const line of listing.split("\n")) {
        const entry = /^(\S)\S*\s+\d+\s+\S+\s+\S+\s(.+?)(?: -> .*)?$/.exec(line);
        if (entry && entry[2] !== ".") {
            entries.set(entry[2], entry[1]);
        }
    }
    return entries;
}

// The files that the record in the destination lists: none where there is no record.
async function recordAt(
    destination: string,
    entries: Map<string, string>,
    scratch: string,
): Promise<Set<string>> {
    if (entries.get(recordName) !== "-") {
        return new Set();
    }
    const copy = join(scratch, "record-read");
    mkdirSync(copy);
    await rsync([destination + recordName, copy + "/"]);
    return new Set(
        readFileSync(join(copy, recordName), "utf8")
            .split("\n")
            .filter((name) => fileName.test(name)),
    );
}

function listFile(scratch: string, names: Iterable<string>): string {
    const file = mkdtempSync(join(scratch, "list-")) + "/names";
    writeFileSync(file, [...names].map((name) => `${name}\n`).join(""));
    return file;
}

// Copies the named files of a folder into the destination, creating it where it is missing; with
// --delay-updates each file goes in under its name only once all have arrived.
async function copyFiles(folder: string, names: string[], destination: string, scratch: string) {
    await rsync([
        "--checksum",
        "--mkpath",
        "--delay-updates",
        `--files-from=${listFile(scratch, names)}`,
        folder + "/",
        destination,
    ]);
}

async function writeRecord(names: Set<string>, destination: string, scratch: string) {
    const folder = mkdtempSync(join(scratch, "record-"));
    writeFileSync(
        join(folder, recordName),
        recordHeading +
            [...names]
                .sort()
                .map((name) => `${name}\n`)
                .join(""),
    );
    await copyFiles(folder, [recordName], destination, scratch);
}

// The files of a folder whose content differs from the destination's file of the same name, or
// that the destination does not have, as rsync sees them.
async function changedFiles(folder: string, names: string[], destination: string, scratch: string) {
    const itemized = await rsync([
        "--dry-run",
        "--checksum",
        "--out-format=%i %n",
        `--files-from=${listFile(scratch, names)}`,
        folder + "/",
        destination,
    ]);
    return new Set(
        itemized.split("\n").flatMap((line) => /^>f\S* (.+)$/.exec(line)?.slice(1) ?? []),
    );
}

export interface Plan {
    added: string[];
    replaced: string[];
    removed: string[];
    unchanged: string[];
    // The host's own entries in the folder, which stay as they are.
    hosts: string[];
}

function sorted(names: Iterable<string>): string[] {
    return [...names].sort();
}

// Puts the files of a folder in place at the destination, as the steps above say, or with dryRun
// only says what it would change. A file of the host's under a name of the build stops it before
// it changes anything.
async function putInPlace(
    folder: string,
    destination: string,
    options: { dryRun: boolean; retiring: boolean },
): Promise<Plan> {
    const files = readdirSync(folder).sort();
    const unnamed = files.filter((name) => !fileName.test(name) || name === recordName);
    if (unnamed.length > 0) {
        throw new Error(`${folder} holds files that no build writes: ${unnamed.join(", ")}`);
    }
    const scratch = mkdtempSync(join(tmpdir(), "zorvent-deploy-"));
    try {
        const entries = await entriesAt(destination);
        const recorded = await recordAt(destination, entries, scratch);
        if (options.retiring && recorded.size === 0) {
            throw new Error(`${destination} holds no site that a deploy put there`);
        }
        // A name that the record lists but that is now a folder or a link is the host's.
        const ours = new Set([...recorded].filter((name) => entries.get(name) === "-"));
        const hosts = [...entries.keys()].filter((name) => name !== recordName && !ours.has(name));
        const taken = files.filter((name) => hosts.includes(name));
        if (taken.length > 0) {
            throw new Error(
                `${destination} holds files of its own under the names of the site's: ` +
                    `${taken.join(", ")}. No deploy wrote them, so none replaces them: deploy ` +
                    "into another folder, or move them away first.",
            );
        }
        const changed = await changedFiles(folder, files, destination, scratch);
        const plan: Plan = {
            added: files.filter((name) => !entries.has(name)),
            replaced: files.filter((name) => entries.has(name) && changed.has(name)),
            removed: sorted([...ours].filter((name) => !files.includes(name))),
            unchanged: files.filter((name) => entries.has(name) && !changed.has(name)),
            hosts: sorted(hosts),
        };
        if (options.dryRun) {
            return plan;
        }
        const everyFile = new Set([...ours, ...files]);
        if (!sameSet(recorded, everyFile)) {
            await writeRecord(everyFile, destination, scratch);
        }
        if (plan.added.length > 0) {
            await copyFiles(folder, plan.added, destination, scratch);
        }
        if (plan.replaced.length > 0) {
            await copyFiles(folder, plan.replaced, destination, scratch);
        }
        if (plan.removed.length > 0) {
            const empty = mkdtempSync(join(scratch, "empty-"));
            await rsync([
                "--delete-missing-args",
                `--files-from=${listFile(scratch, plan.removed)}`,
                empty + "/",
                destination,
            ]);
        }
        if (!sameSet(everyFile, new Set(files))) {
            await writeRecord(new Set(files), destination, scratch);
        }
        return plan;
    } finally {
        rmSync(scratch, { recursive: true, force: true });
    }
}

function sameSet(a: Set<string>, b: Set<string>): boolean {
    return a.size === b.size && [...a].every((name) => b.has(name));
}

// The destination as rsync takes a folder: with its trailing slash, but for a remote home folder
// ("host:"), which a slash would make the remote root.
function folderAddress(destination: string): string {
    return /[/:]$/.test(destination) ? destination : `${destination}/`;
}

export function deploy(site: string, destination: string, dryRun = false): Promise<Plan> {
    return putInPlace(site, folderAddress(destination), { dryRun, retiring: false });
}

// The retired site, written into a folder: the worker that withdraws the site's, and with a new
// address, the page that sends visitors there.
async function writeRetiredSite(folder: string, newAddress: URL | undefined): Promise<void> {
    writeFileSync(join(folder, "sw.js"), await bundle("retired_sw.ts"));
    if (newAddress !== undefined) {
        const page = readFileSync(join(web, "hosting/moved.html"), "utf8");
        writeFileSync(
            join(folder, "index.html"),
            page.replaceAll("{{address}}", htmlText(newAddress.href)),
        );
    }
}

// The new address of a site, which must be a whole web address.
function webAddress(text: string): URL {
    const address = URL.canParse(text) ? new URL(text) : undefined;
    if (address === undefined || !["http:", "https:"].includes(address.protocol)) {
        throw new Error(`${text}: the new address must be a whole http:// or https:// address`);
    }
    return address;
}

export async function retire(
    destination: string,
    newAddress?: string,
    dryRun = false,
): Promise<Plan> {
    const address = newAddress === undefined ? undefined : webAddress(newAddress);
    const folder = mkdtempSync(join(tmpdir(), "zorvent-retired-"));
    try {
        await writeRetiredSite(folder, address);
        return await putInPlace(folder, folderAddress(destination), { dryRun, retiring: true });
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

function report(plan: Plan, dryRun: boolean): string {
    const lines = (label: string, names: string[]) => names.map((name) => `  ${label} ${name}\n`);
    const changes = [
        ...lines(dryRun ? "would add     " : "added         ", plan.added),
        ...lines(dryRun ? "would replace " : "replaced      ", plan.replaced),
        ...lines(dryRun ? "would remove  " : "removed       ", plan.removed),
    ];
    return (
        (changes.length > 0 ? changes.join("") : "  nothing to change\n") +
        `  ${plan.unchanged.length} of the site's files as they were; ` +
        `${plan.hosts.length} of the host's left alone\n`
    );
}

async function main(): Promise<void> {
    const dryRun = process.argv.includes("--dry-run");
    const [command, ...operands] = process.argv.slice(2).filter((arg) => arg !== "--dry-run");
    let plan: Plan;
    let destination: string;
    if (command === "deploy" && operands.length === 2) {
        destination = operands[1];
        plan = await deploy(operands[0], destination, dryRun);
    } else if (command === "retire" && (operands.length === 1 || operands.length === 2)) {
        destination = operands[0];
        plan = await retire(destination, operands[1], dryRun);
    } else {
        throw new Error(
            "usage: tsx tools/deploy.ts deploy <site folder> <destination> [--dry-run]\n" +
                "       tsx tools/deploy.ts retire <destination> [new address] [--dry-run]",
        );
    }
    console.log(`${dryRun ? "Dry run, nothing changed: " : ""}${command} ${destination}`);
    process.stdout.write(report(plan, dryRun));
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    try {
        await main();
    } catch (error) {
        console.error((error as Error).message);
        process.exit(1);
    }
}
