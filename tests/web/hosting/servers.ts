// Debian's nginx or Apache on the loopback interface, started as a child of the test with a
// configuration of its own in a temporary folder and stopped after the file's last test: two hosts,
// one with the site at its root beside its own pages, the other with the site in a folder of its
// own, /zorvent/, each including the repository's snippet (web/hosting/) as it is, where the
// snippet's opening comment says. The hosts have settings of their own that the snippet must hold
// against, as many have: a policy of their own on every answer, a location (nginx) that sets a
// header of its own, and folders listed where they have no page. The server is the one named by
// ZORVENT_WEB_SERVER, "nginx" or "apache".
import { type ChildProcess, spawn } from "node:child_process";
import { chmodSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer, connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before } from "node:test";
import type { Browser } from "playwright-core";
import { launchChromium } from "../../../web/tools/chromium";
import { root } from "../paths";

export type ServerName = "nginx" | "apache";

export const serverName = process.env.ZORVENT_WEB_SERVER as ServerName;
if (serverName !== "nginx" && serverName !== "apache") {
    throw new Error("ZORVENT_WEB_SERVER must be nginx or apache");
}

// The policy of the hosts' own pages, which must not reach the site's files.
export const hostsPolicy = "default-src 'self'";

export interface Host {
    // The host's folder and address.
    root: string;
    url: string;
    // The folder of the site and its address.
    site: string;
    siteUrl: string;
}

export interface Hosts {
    atRoot: Host;
    inFolder: Host;
}

const snippet = join(root, `web/hosting/${serverName}.conf`);

function nginxConfig(folder: string, hosts: Hosts, ports: number[]): string {
    const server = (host: Host, port: number, siteLocation: string) => `
    server {
        listen 127.0.0.1:${port};
        root ${host.root};
        location / {
            add_header Content-Security-Policy "${hostsPolicy}" always;
            add_header Cache-Control no-cache;
            try_files $uri $uri/ =404;
        }
        ${siteLocation} {
            include ${snippet};
        }
    }`;
    return `
daemon off;
worker_processes 1;
pid ${folder}/nginx.pid;
error_log ${folder}/error.log;
events {}
http {
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path ${folder}/body;
    proxy_temp_path ${folder}/proxy;
    fastcgi_temp_path ${folder}/fastcgi;
    uwsgi_temp_path ${folder}/uwsgi;
    scgi_temp_path ${folder}/scgi;
    sendfile on;
    gzip on;
    autoindex on;
    ${server(
        hosts.atRoot,
        ports[0],
        String.raw`location ~ "^/(index\.html|sw\.js|manifest\.webmanifest|icon-\d+\.png|[a-z]+-[0-9a-f]{8}\.(js|css|wasm|svg))?$"`,
    )}
    ${server(hosts.inFolder, ports[1], "location ^~ /zorvent/")}
}
`;
}

const apacheModules = [
    "mpm_event",
    "authz_core",
    "mime",
    "dir",
    "autoindex",
    "filter",
    "deflate",
    "headers",
];

function regexOf(text: string): string {
    return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

function apacheConfig(folder: string, hosts: Hosts, ports: number[]): string {
    const asRoot = process.getuid?.() === 0;
    return `
ServerRoot ${folder}
ServerName 127.0.0.1
PidFile ${folder}/apache.pid
DefaultRuntimeDir ${folder}
ErrorLog ${folder}/error.log
${asRoot ? "User nobody\nGroup nogroup" : ""}
${apacheModules
    .map((name) => `LoadModule ${name}_module /usr/lib/apache2/modules/mod_${name}.so`)
    .join("\n")}
Listen 127.0.0.1:${ports[0]}
Listen 127.0.0.1:${ports[1]}
TypesConfig /etc/mime.types
DirectoryIndex index.html
AddOutputFilterByType DEFLATE text/html text/plain text/xml text/css text/javascript
<Directory />
    AllowOverride None
    Require all denied
</Directory>
<Directory ${folder}>
    Options Indexes FollowSymLinks
    Require all granted
</Directory>
Header set Content-Security-Policy "${hostsPolicy}"
<VirtualHost 127.0.0.1:${ports[0]}>
    DocumentRoot ${hosts.atRoot.root}
    <DirectoryMatch "^${regexOf(hosts.atRoot.root)}/[^/]*$">
        Include ${snippet}
    </DirectoryMatch>
</VirtualHost>
<VirtualHost 127.0.0.1:${ports[1]}>
    DocumentRoot ${hosts.inFolder.root}
    <Directory ${hosts.inFolder.site}>
        Include ${snippet}
    </Directory>
</VirtualHost>
`;
}

function freePort(): Promise<number> {
    return new Promise((found, failed) => {
        const probe = createServer();
        probe.once("error", failed);
        probe.listen(0, "127.0.0.1", () => {
            const address = probe.address();
            probe.close(() => found(typeof address === "object" && address ? address.port : 0));
        });
    });
}

function accepts(port: number): Promise<boolean> {
    return new Promise((answered) => {
        const socket = connect(port, "127.0.0.1");
        socket.once("connect", () => {
            socket.destroy();
            answered(true);
        });
        socket.once("error", () => answered(false));
    });
}

// Starts the server, and resolves once it takes connections on every port; rejects, with what it
// wrote into its log, if it stops or has not started within the deadline.
async function start(folder: string, hosts: Hosts, ports: number[]): Promise<ChildProcess> {
    const config = join(folder, `${serverName}.conf`);
    const log = join(folder, "error.log");
    let child: ChildProcess;
    if (serverName === "nginx") {
        writeFileSync(config, nginxConfig(folder, hosts, ports));
        child = spawn("/usr/sbin/nginx", ["-p", folder, "-e", log, "-c", config], {
            stdio: "ignore",
        });
    } else {
        writeFileSync(config, apacheConfig(folder, hosts, ports));
        child = spawn("/usr/sbin/apache2", ["-f", config, "-D", "FOREGROUND"], {
            stdio: "ignore",
        });
    }
    let exited = false;
    child.once("exit", () => (exited = true));
    const deadline = Date.now() + 20_000;
    while (!exited && Date.now() < deadline) {
        if ((await Promise.all(ports.map(accepts))).every(Boolean)) {
            return child;
        }
        await new Promise((wait) => setTimeout(wait, 50));
    }
    child.kill("SIGKILL");
    let written = "";
    try {
        written = readFileSync(log, "utf8");
    } catch {
        written = "(no log)";
    }
    throw new Error(`${serverName} did not start:\n${written}`);
}

// The two hosts on the server, for the tests of a file: started before its first test, with their
// folders empty, and stopped after its last.
export function hostsOnServer(): Hosts {
    let folder: string;
    let server: ChildProcess;
    const hosts = {} as Hosts;
    before(async () => {
        folder = mkdtempSync(join(tmpdir(), `zorvent-${serverName}-`));
        // The server's workers run as nobody where the test runs as root.
        chmodSync(folder, 0o755);
        for (const [key, site] of [
            ["atRoot", ""],
            ["inFolder", "zorvent"],
        ] as const) {
            const hostRoot = join(folder, key);
            mkdirSync(hostRoot);
            hosts[key] = { root: hostRoot, site: join(hostRoot, site), url: "", siteUrl: "" };
        }
        // A port taken between the probe and the start fails the start: another pair is tried.
        for (let attempt = 1; ; attempt++) {
            const ports = [await freePort(), await freePort()];
            for (const [i, key] of (["atRoot", "inFolder"] as const).entries()) {
                hosts[key].url = `http://127.0.0.1:${ports[i]}/`;
                hosts[key].siteUrl = `${hosts[key].url}${key === "inFolder" ? "zorvent/" : ""}`;
            }
            try {
                server = await start(folder, hosts, ports);
                break;
            } catch (error) {
                if (attempt === 3) {
                    throw error;
                }
            }
        }
    });
    // Stopped however the tests went, and without a say in their result.
    after(async () => {
        if (server?.exitCode === null) {
            const exited = new Promise((done) => server.once("exit", done));
            const stopping = setTimeout(() => server.kill("SIGKILL"), 10_000);
            server.kill("SIGTERM");
            await exited;
            clearTimeout(stopping);
        }
        rmSync(folder, { recursive: true, force: true });
    });
    return hosts;
}

// Debian's Chromium for the tests of a file, its contexts in French as the browser tests' are:
// started before the file's first test and closed after its last.
export function chromiumForTests() {
    let browser: Browser;
    before(async () => {
        browser = await launchChromium();
    });
    after(() => browser.close());
    return {
        get browser() {
            return browser;
        },
        newContext: () => browser.newContext({ locale: "fr-FR" }),
    };
}
