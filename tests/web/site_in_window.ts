// The built site served from the loopback interface and opened in a window of Debian's Chromium, as
// a person opens it, with its accessibility on for a screen reader. Runs until Chromium ends, or
// until it is told to end, which ends Chromium too.
//
// usage: tsx site_in_window.ts <window width> <window height>
import { spawn } from "node:child_process";
import { chromiumFlags, chromiumPath } from "../../web/tools/chromium";
import { serveSite, siteUrl } from "../../web/tools/serve";
import { siteFolder } from "./paths";

const [width, height] = process.argv.slice(2);
if (!width || !height) {
    throw new Error("usage: tsx site_in_window.ts <window width> <window height>");
}
const server = await serveSite(siteFolder, 0);
const browser = spawn(
    chromiumPath,
    [
        ...chromiumFlags,
        // Chromium builds its accessibility tree only for an assistive technology it has noticed;
        // Orca started before it is not always noticed in time.
        "--force-renderer-accessibility",
        "--no-default-browser-check",
        "--password-store=basic",
        `--window-size=${width},${height}`,
        "--window-position=0,0",
        siteUrl(server),
    ],
    { stdio: "inherit" },
);
for (const signal of ["SIGTERM", "SIGINT"] as const) {
    process.on(signal, () => browser.kill("SIGTERM"));
}
browser.on("exit", (code) => {
    server.close();
    process.exit(code ?? 1);
});
