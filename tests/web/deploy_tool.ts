// The deploy tool as scripts/web runs it, in a process of its own, with an rsync that counts its
// calls and can stop the tool at one of them: killed at once, as a deploy stopped half way by a
// closed terminal or a machine that went down.
import { execFile } from "node:child_process";
import { chmodSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { root } from "./paths";
import type { Files } from "./browser/worker_visits";

export interface ToolRun {
    // The tool's exit status, null where it was killed.
    code: number | null;
    stdout: string;
    stderr: string;
    rsyncCalls: number;
}

const web = join(root, "web");
const tool = join(root, "web/tools/deploy.ts");

// Runs the tool with its arguments and the environment's variables besides; with stopAt, the
// tool is killed as it starts its stopAt-th rsync, which then does not run.
export async function runDeployTool(
    args: string[],
    { stopAt = 0, env = {} }: { stopAt?: number; env?: Record<string, string> } = {},
): Promise<ToolRun> {
    const bin = mkdtempSync(join(tmpdir(), "zorvent-rsync-"));
    try {
        const realRsync = await new Promise<string>((found, failed) =>
            execFile("sh", ["-c", "command -v rsync"], (error, stdout) =>
                error ? failed(error) : found(stdout.trim()),
            ),
        );
        const calls = join(bin, "calls");
        writeFileSync(calls, "0");
        writeFileSync(
            join(bin, "rsync"),
            `#!/bin/sh
calls=$(($(cat '${calls}') + 1))
echo $calls > '${calls}'
if [ $calls -eq ${stopAt} ]; then
    kill -KILL $PPID
    exit 1
fi
exec '${realRsync}' "$@"
`,
        );
        chmodSync(join(bin, "rsync"), 0o755);
        return await new Promise((done) => {
            // Node with tsx's loader for ES modules from web/node_modules, as tsx starts it.
            execFile(
                process.execPath,
                ["--import", "tsx/esm", tool, ...args],
                // Its temporary folders go into this run's, which a tool killed cannot remove.
                {
                    cwd: web,
                    env: {
                        ...process.env,
                        ...env,
                        PATH: `${bin}:${process.env.PATH}`,
                        TMPDIR: bin,
                    },
                },
                (error, stdout, stderr) =>
                    done({
                        code: error ? (typeof error.code === "number" ? error.code : null) : 0,
                        stdout,
                        stderr,
                        rsyncCalls: Number(readFileSync(calls, "utf8")),
                    }),
            );
        });
    } finally {
        rmSync(bin, { recursive: true, force: true });
    }
}

// A build's files written into a new folder, for the tool to deploy.
export function siteFolderOf(files: Files): string {
    const folder = mkdtempSync(join(tmpdir(), "zorvent-build-"));
    for (const [name, content] of files) {
        writeFileSync(join(folder, name), content);
    }
    return folder;
}
