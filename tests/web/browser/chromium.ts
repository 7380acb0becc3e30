// The site served from the loopback interface, and the page opened from it in Debian's Chromium.
import type { Server } from "node:http";
import { serveSite, siteUrl } from "../../../web/tools/serve";
import { siteFolder } from "../paths";

export { launchChromium, openPage } from "../../../web/tools/chromium";

export interface Site {
  url: string;
  server: Server;
  close(): Promise<void>;
}

// Serves a built site on a free port.
export async function serve(folder = siteFolder): Promise<Site> {
  const server = await serveSite(folder, 0);
  return {
    url: siteUrl(server),
    server,
    close: () => new Promise((done) => server.close(() => done())),
  };
}
