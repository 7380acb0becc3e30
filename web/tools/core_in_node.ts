// The core's WebAssembly module loaded in Node, for the build, the tools and the tests that ask
// the core as the page does.
import { readFileSync } from "node:fs";
import { Core, instantiateExports, type CoreExports } from "../src/core";

export async function coreExports(wasmPath: string): Promise<CoreExports> {
    return instantiateExports(await WebAssembly.compile(readFileSync(wasmPath)));
}

export async function loadCore(wasmPath: string): Promise<Core> {
    return new Core(await coreExports(wasmPath));
}
