// The page's WebAssembly core against the same binding built natively: for every R1 of the lists
// and every dialled voltage from 00,00 to 29,99 V (below 01,26 V raised), the same calls give
// byte-identical results and texts, hints included; and the texts are those of the shared
// expectation, with what screen readers are told.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { describe, test } from "node:test";
import { Core, type CoreExports, type EntryOnExit } from "../../../web/src/core";
import { coreExports } from "../../../web/tools/core_in_node";
import { expectedTexts } from "../expected";
import { nativeTools, siteFile } from "../paths";

const hex = (bytes: Uint8Array) => Buffer.from(bytes).toString("hex");

// A call as native_core reads it: "input <hex>", or a call and its integer arguments.
function input(text: string): string {
    return `input ${hex(new TextEncoder().encode(text))}`;
}

// The calls, the same for both builds: the entries of the lists, both pages at start, every R1
// composed by a pick of a multiplier and then of a base, changes without an entry, leaving the
// boxes with and without an entry, showing their entries' texts or others, with a name and a text
// of more than one byte a character, the resistor page for every position of the four spinners,
// and the ends of a spinner.
function calls(baseEntries: number, multiplierEntries: number): string[] {
    const byteLength = (text: string) => new TextEncoder().encode(text).length;
    // A box left with the entry selected, named and showing a text, its texts written first.
    const leaving = (box: string, selectedEntry: number, name: string, shown: string) => [
        input(name + shown),
        `${box}EntryOnExit ${selectedEntry} ${byteLength(name)} ${byteLength(shown)}`,
    ];
    const list: string[] = [];
    list.push(
        "baseEntries",
        "multiplierEntries",
        "outputVoltagePageAtStart",
        "resistorPageAtStart",
    );
    for (let multiplier = 0; multiplier < multiplierEntries; ++multiplier) {
        list.push(`multiplierChanged ${multiplier}`);
        for (let base = 0; base < baseEntries; ++base) {
            list.push(`baseChanged ${base}`);
        }
        list.push(
            "baseChanged -1",
            `baseChanged ${baseEntries}`,
            `multiplierChanged ${multiplierEntries}`,
            ...leaving("base", -1, "Base", " 4"),
            ...leaving("multiplier", -1, "Multiplicateur", "x"),
            ...leaving("base", 3, "Base", " 13"),
            ...leaving("base", 3, "Base", "13"),
            ...leaving("multiplier", -1, "Entrée", "à"),
        );
    }
    for (let n = 0; n <= 2999; ++n) {
        const digits = String(n).padStart(4, "0").split("").map(Number);
        list.push(`recomputeResistorPage ${digits.join(" ")}`);
    }
    list.push("rangeEndAnnouncement 0", "rangeEndAnnouncement 1");
    return list;
}

// Answers the calls as native_core does, from the WebAssembly module.
function callModule(core: CoreExports, list: string[]): string[] {
    const memory = () => new Uint8Array(core.memory.buffer);
    return list.map((line) => {
        const [name, ...words] = line.split(" ");
        if (name === "input") {
            memory().set(Buffer.from(words[0], "hex"), core.input());
            return "0";
        }
        const call = core[name as keyof CoreExports] as (...a: number[]) => number;
        const length = call(...words.map(Number));
        return `${length} ${hex(memory().subarray(core.output(), core.output() + length))}`;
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

const loadModule = () => coreExports(siteFile("core.wasm"));

describe("the WebAssembly core against the native one", async () => {
    const entries = new Core(await loadModule());
    const baseEntries = entries.baseEntries().length;
    const multiplierEntries = entries.multiplierEntries().length;

    test("answers every call alike", async () => {
        const list = calls(baseEntries, multiplierEntries);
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
});

describe("the WebAssembly core's texts", async () => {
    const expected = expectedTexts();
    // The signs of the hints in writing, which screen readers would spell out.
    const signs = /[Ω→+−%≤µ]|Vréf|Iadj/;

    test("are the expected ones, with what screen readers are told", async () => {
        const core = new Core(await loadModule());
        const multipliers = core.multiplierEntries();
        const bases = core.baseEntries();
        for (const [multiplierEntry, multiplier] of multipliers.entries()) {
            core.multiplierChanged(multiplierEntry);
            for (const [baseEntry, base] of bases.entries()) {
                const r1 = Number(base) * Number(multiplier.replace("x", ""));
                const outputVoltage = expected.outputVoltage[r1];
                const update = core.baseChanged(baseEntry);
                assert.deepEqual(update, {
                    baseEntry,
                    multiplierEntry,
                    r1: String(r1),
                    outputVoltage,
                    outputVoltageHint: expected.outputVoltageHint[r1],
                    spokenOutputVoltageHint: update.spokenOutputVoltageHint,
                    announcement: `R1 ${r1} ohms, ${outputVoltage}`,
                });
                // The range in words, none beside "Trop forte".
                assert.equal(
                    update.spokenOutputVoltageHint === "",
                    update.outputVoltageHint === "",
                );
                assert.doesNotMatch(update.spokenOutputVoltageHint, signs, `at ${r1}`);
            }
        }
        // A change to no entry is not announced: the user is typing.
        assert.equal(core.baseChanged(-1).announcement, "");
        for (let n = 0; n <= 2999; ++n) {
            const dialled = String(n).padStart(4, "0").split("").map(Number);
            const update = core.recomputeResistorPage(dialled);
            assert.equal(update.r1, expected.resistor[n], `at ${n}`);
            assert.ok(update.r1Hint.endsWith(`\n${expected.resistorRange[n]}`), `at ${n}`);
            // Below the lowest voltage, the digits read 01,26 V.
            const shown = n < 126 ? [0, 1, 2, 6] : dialled;
            assert.deepEqual(update.positions, shown, `at ${n}`);
            assert.deepEqual(update.digits, shown.map(String), `at ${n}`);
            const [tens, volts, tenths, hundredths] = shown;
            const wanted = `${tens || ""}${volts},${tenths}${hundredths} V`;
            assert.equal(update.wantedVoltage, wanted, `at ${n}`);
            const results = `${wanted}, R1 ${update.r1}`;
            const announcement = n < 126 ? `Minimum ${results}` : results;
            assert.equal(update.announcement, announcement, `at ${n}`);
            assert.doesNotMatch(update.spokenR1Hint, signs, `at ${n}`);
        }
        assert.equal(core.rangeEndAnnouncement(false), "Déjà au minimum");
        assert.equal(core.rangeEndAnnouncement(true), "Déjà au maximum");
        // The last picks were " 91" and " x 100": a box left shows its entry whole again, and
        // says so where it showed another text.
        const leavings: [boolean, number, string, EntryOnExit][] = [
            [true, -1, " 9", { entry: 23, announcement: "Base, retour à 91" }],
            [true, 10, "27", { entry: 10, announcement: "Base, retour à 27" }],
            [false, -1, "x", { entry: 2, announcement: "Multiplicateur, retour à x 100" }],
            [false, 1, " x 10", { entry: 1, announcement: "" }],
        ];
        for (const [base, selectedEntry, shown, onExit] of leavings) {
            const left = base
                ? core.baseEntryOnExit(selectedEntry, "Base", shown)
                : core.multiplierEntryOnExit(selectedEntry, "Multiplicateur", shown);
            assert.deepEqual(left, onExit, `${base ? "base" : "multiplier"} showing "${shown}"`);
        }
    });
});
