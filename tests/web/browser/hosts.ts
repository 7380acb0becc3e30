// The hosts that serve the site to a file's tests, each a static host of web/tools/serve.ts on a
// free port of the loopback interface. They log every address asked of them, and do for the
// WebKit driver what WebDriver cannot do in the browser: they answer nothing while "offline",
// and hand a page they serve the scripts to run before its own.
import type { IncomingMessage, Server, ServerResponse } from "node:http";
import type { Socket } from "node:net";
import { serveSite, siteUrl } from "../../../web/tools/serve";

// A script's address on every host, kept off any name the site could have.
const initScriptPath = "/.zorvent-test-init.js";

export class Hosts {
    private readonly servers: Server[] = [];
    private readonly sockets = new Set<Socket>();
    private offline = false;
    private initScripts: string[] = [];
    private readonly listeners: ((url: string, destination: string) => void)[] = [];
    private readonly withheld = new Map<string, Promise<void>>();

    // Serves a folder; resolves with the host's address once it listens.
    async serve(folder: string): Promise<string> {
        const server = await serveSite(folder, 0);
        const [serveFile] = server.listeners("request") as ((
            request: IncomingMessage,
            response: ServerResponse,
        ) => void)[];
        server.removeAllListeners("request");
        const url = siteUrl(server);
        server.on("connection", (socket) => {
            if (this.offline) {
                socket.destroy();
                return;
            }
            this.sockets.add(socket);
            socket.on("close", () => this.sockets.delete(socket));
        });
        server.on("request", async (request, response) => {
            await this.withheld.get(new URL(request.url ?? "/", url).pathname);
            if (request.url === initScriptPath) {
                response
                    .writeHead(200, { "Content-Type": "text/javascript; charset=utf-8" })
                    .end(this.initScripts.join("\n"));
                return;
            }
            const address = new URL(request.url ?? "/", url).href;
            for (const listener of this.listeners) {
                listener(address, String(request.headers["sec-fetch-dest"] ?? ""));
            }
            // A page opened in a tab, not the service worker's copy, which must stay whole.
            if (this.initScripts.length > 0 && request.headers["sec-fetch-dest"] === "document") {
                delete request.headers["accept-encoding"];
                delete request.headers["if-none-match"];
                withInitScript(response);
            }
            serveFile(request, response);
        });
        this.servers.push(server);
        return url;
    }

    // Every address asked of the hosts from now on, with what it is asked for: "document" for a
    // page to show, "serviceworker" for a worker's script, as the browser says.
    onRequest(listener: (url: string, destination: string) => void): void {
        this.listeners.push(listener);
    }

    // Holds back the answers to an address until the function returned is called.
    withhold(path: string): () => void {
        let release!: () => void;
        this.withheld.set(path, new Promise((released) => (release = released)));
        return () => {
            this.withheld.delete(path);
            release();
        };
    }

    // Offline, every connection is refused, and those open are cut, as the network would.
    setOffline(offline: boolean): void {
        this.offline = offline;
        if (offline) {
            for (const socket of this.sockets) {
                socket.destroy();
            }
        }
    }

    // A script that every page served from now on runs first, before its own.
    addInitScript(script: string): void {
        this.initScripts.push(script);
    }

    // Back to a host as it was: online, and no script of the tests.
    reset(): void {
        this.setOffline(false);
        this.initScripts = [];
        this.listeners.length = 0;
    }

    async close(): Promise<void> {
        for (const socket of this.sockets) {
            socket.destroy();
        }
        await Promise.all(
            this.servers.map((server) => new Promise<void>((done) => server.close(() => done()))),
        );
    }
}

// Writes the page with the scripts' element first in its head, the one place where a script runs
// before the page's own and before its body is read.
function withInitScript(response: ServerResponse): void {
    const end = response.end.bind(response);
    const writeHead = response.writeHead.bind(response);
    let html = false;
    response.writeHead = ((status: number, headers?: Record<string, string>) => {
        html = String(headers?.["Content-Type"]).startsWith("text/html");
        if (html && headers) {
            delete headers["ETag"];
        }
        return writeHead(status, headers);
    }) as typeof response.writeHead;
    response.end = ((content?: Buffer) => {
        if (html && content) {
            content = Buffer.from(
                String(content).replace(
                    "<head>",
                    `<head><script src="${initScriptPath}"></script>`,
                ),
            );
        }
        return end(content);
    }) as typeof response.end;
}
