// The page's WebAssembly core against the same binding built natively: for every R1 of the lists,
// every dialled voltage from 00,00 to 29,99 V (below 01,26 V raised) and the three separators,
// the same calls give byte-identical results and texts; and the texts are those of the shared
// integer expectation.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import { Core, instantiateCore, type CoreExports } from "../../../web/src/core";
import { expectedTexts, separators } from "../expected";
import { nativeTools, siteFile } from "../paths";

const textFunctions = new Set([
  "baseEntryText",
  "multiplierEntryText",
  "baseChanged",
  "multiplierChanged",
  "recomputeResistorPage",
  "integerText",
]);

const hex = (bytes: Uint8Array) => Buffer.from(bytes).toString("hex");

// A call as native_core reads it: "input <hex>", or a function and its integer arguments.
function input(text: string): string {
  return `input ${hex(new TextEncoder().encode(text))}`;
}

// The calls, the same for both builds: the entries of the lists, every R1 composed by a pick of a
// multiplier and then of a base, leaving the boxes, and the resistor page for every position of
// the four spinners.
function calls(
  separator: string,
  baseEntries: string[],
  multiplierEntries: string[],
): string[] {
  const byteLength = (text: string) => new TextEncoder().encode(text).length;
  const list: string[] = [
    input(separator),
    `setDecimalSeparator ${byteLength(separator)}`,
  ];
  list.push("baseEntryCount", "multiplierEntryCount", "minimumPosition 0");
  list.push(...baseEntries.map((_, i) => `baseEntryText ${i}`));
  list.push(...multiplierEntries.map((_, i) => `multiplierEntryText ${i}`));
  for (const multiplier of multiplierEntries) {
    list.push(input(multiplier), `multiplierChanged ${byteLength(multiplier)}`);
    for (const base of baseEntries) {
      list.push(
        input(base),
        `baseChanged ${byteLength(base)}`,
        "baseEntry",
        "multiplierEntry",
      );
    }
    list.push(
      "baseChanged 0",
      "baseEntryOnExit -1",
      "multiplierEntryOnExit -1",
    );
  }
  for (let n = 0; n <= 2999; ++n) {
    const digits = String(n).padStart(4, "0").split("").map(Number);
    list.push(`recomputeResistorPage ${digits.join(" ")}`, "raisedToMinimum");
  }
  for (let digit = 0; digit <= 9; ++digit) {
    list.push(`integerText ${digit}`);
  }
  return list;
}

// Answers the calls as native_core does, from the WebAssembly module.
function callModule(core: CoreExports, list: string[]): string[] {
  return list.map((line) => {
    const [name, ...words] = line.split(" ");
    if (name === "input") {
      const bytes = Buffer.from(words[0], "hex");
      new Uint8Array(
        core.memory.buffer,
        core.input(),
        core.inputCapacity(),
      ).set(bytes);
      return "0";
    }
    const call = core[name as keyof CoreExports] as (...a: number[]) => number;
    const result = call(...words.map(Number));
    if (name === "setDecimalSeparator") {
      return "0";
    }
    if (!textFunctions.has(name)) {
      return String(result);
    }
    return `${result} ${hex(new Uint8Array(core.memory.buffer, core.output(), result))}`;
  });
}

function callNative(list: string[]): string[] {
  const output = execFileSync(join(nativeTools, "native_core"), {
    input: list.join("\n") + "\n",
    encoding: "utf8",
    maxBuffer: 64 << 20,
  });
  return output.trimEnd().split("\n");
}

async function loadModule(): Promise<CoreExports> {
  return instantiateCore(
    await WebAssembly.compile(readFileSync(siteFile("core.wasm"))),
  );
}

describe("the WebAssembly core against the native one", async () => {
  const entries = new Core(await loadModule());
  const baseEntries = entries.baseEntries();
  const multiplierEntries = entries.multiplierEntries();

  for (const separator of separators) {
    test(`answers every call alike with "${separator}"`, async () => {
      const list = calls(separator, baseEntries, multiplierEntries);
      const fromModule = callModule(await loadModule(), list);
      const fromNative = callNative(list);
      assert.equal(fromModule.length, list.length);
      assert.equal(fromNative.length, list.length);
      const differences = list
        .map((call, i) => ({
          call,
          module: fromModule[i],
          native: fromNative[i],
        }))
        .filter((answer) => answer.module !== answer.native);
      assert.deepEqual(differences, []);
    });
  }
});

describe("the WebAssembly core's texts", async () => {
  for (const separator of separators) {
    test(`are the expected ones with "${separator}"`, async () => {
      const core = new Core(await loadModule());
      core.setDecimalSeparator(separator);
      const expected = expectedTexts(separator);
      for (const multiplier of core.multiplierEntries()) {
        core.multiplierChanged(multiplier);
        for (const base of core.baseEntries()) {
          const r1 = Number(base) * Number(multiplier.replace("x", ""));
          assert.deepEqual(core.baseChanged(base), {
            r1: String(r1),
            outputVoltage: expected.outputVoltage[r1],
          });
        }
      }
      for (let n = 0; n <= 2999; ++n) {
        const [tens, volts, tenths, hundredths] = String(n)
          .padStart(4, "0")
          .split("")
          .map(Number);
        const update = core.recomputeResistorPage({
          tens,
          volts,
          tenths,
          hundredths,
        });
        assert.equal(update.r1, expected.resistor[n], `at ${n}`);
        assert.equal(update.raisedToMinimum, n < 126, `at ${n}`);
      }
    });
  }
});
