// The npm packages of the web edition, installed in web/node_modules by its lock file.
import { createRequire } from "node:module";

export const fromWeb = createRequire(new URL("../../web/package.json", import.meta.url));
