// The page's WebAssembly core against the same binding built natively: for the form, every R1 of
// the lists picked, typed and stepped to, the boxes left, every dialled voltage from 00,00 to
// 29,99 V (below 01,26 V raised) and held arrows, the same calls give byte-identical answers; and
// the texts are those of the shared expectation, with what screen readers are told.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { describe, test } from "node:test";
import {
    Core,
    intents,
    type ControlForm,
    type CoreExports,
    type Intent,
    type IntentArguments,
    type WindowForm,
    type WindowView,
} from "../../../web/src/core";
import { coreExports, loadCore } from "../../../web/tools/core_in_node";
import { expectedTexts } from "../expected";
import { nativeTools, siteFile } from "../paths";

const hex = (bytes: Uint8Array) => Buffer.from(bytes).toString("hex");
const encoder = new TextEncoder();

const loadModule = () => coreExports(siteFile("core.wasm"));
const loadSiteCore = () => loadCore(siteFile("core.wasm"));
const form = (await loadSiteCore()).form;
const ids = form.controls.map(({ id }) => id);
const [tens, volts, tenths, hundredths] = ["dizaines", "unités", "dixièmes", "centièmes"].map(
    (digit) => form.controls.find(({ name }) => name === `Chiffre des ${digit}`)!.id,
);
const [multiplierBox, baseBox] = ["Multiplicateur", "Base"].map(
    (heading) =>
        form.controls.find(
            ({ kind, caption }) =>
                kind === "entryBox" &&
                form.controls.find(({ id }) => id === caption)!.text === heading,
        )!,
);

// The digits of a dialled voltage in hundredths, from the tens to the hundredths.
const digitsOf = (n: number) => String(n).padStart(4, "0").split("").map(Number);
// Below the lowest voltage, the digits read 01,26 V.
const shownDigits = (n: number) => (n < 126 ? [0, 1, 2, 6] : digitsOf(n));

// One intent, as the page sends it.
interface Call {
    intent: Intent;
    given: IntentArguments;
}

// The steps from the digits shown to those dialled: the spinners that go up first, so that the
// voltage never passes below the one dialled on the way.
function dialling(from: number[], to: number[]): Call[] {
    return [tens, volts, tenths, hundredths]
        .map((control, i) => ({ control, amount: to[i] - from[i] }))
        .filter(({ amount }) => amount !== 0)
        .sort((a, b) => b.amount - a.amount)
        .map((given) => ({ intent: "stepDigit", given }));
}

// Every call the tests make, the same for both builds: every R1 composed by a pick of a
// multiplier and then of a base, picks past the lists' ends, texts typed that are entries and
// others (with every character that JSON escapes, and characters of several bytes), steps of the
// boxes, the boxes left; every dialled voltage; keys held at an end; arrows pressed, repeated and
// released.
function calls(): Call[] {
    const list: Call[] = [];
    const pick = (box: string, entry: number) =>
        list.push({ intent: "pick", given: { control: box, amount: entry } });
    const edit = (box: string, text: string) =>
        list.push({ intent: "edit", given: { control: box, text } });
    for (let multiplier = 0; multiplier < multiplierBox.entries.length; ++multiplier) {
        pick(multiplierBox.id, multiplier);
        for (let base = 0; base < baseBox.entries.length; ++base) {
            pick(baseBox.id, base);
        }
        pick(baseBox.id, -1);
        pick(baseBox.id, baseBox.entries.length);
        edit(baseBox.id, " 4");
        list.push({ intent: "leaveBox", given: { control: baseBox.id } });
        edit(multiplierBox.id, "x 10 ");
        edit(baseBox.id, 'à"\\\n\t\u0001');
        list.push({ intent: "stepBox", given: { control: baseBox.id, amount: 1 } });
        list.push({ intent: "stepBox", given: { control: multiplierBox.id, amount: -1 } });
        list.push({ intent: "leaveBox", given: { control: multiplierBox.id } });
    }
    let shown = shownDigits(500);
    for (let n = 0; n <= 2999; ++n) {
        list.push(...dialling(shown, digitsOf(n)));
        shown = shownDigits(n);
    }
    for (const repeated of [false, true]) {
        list.push({ intent: "stepDigit", given: { control: tens, amount: 1, repeated } });
    }
    for (const [control, arrow] of [
        [tens, 1],
        [hundredths, -1],
    ] as const) {
        list.push({ intent: "pressArrow", given: { control, amount: arrow } });
        for (let i = 0; i < 12; ++i) {
            list.push({ intent: "repeatArrow", given: {} });
        }
        list.push({ intent: "releaseArrow", given: {} });
        list.push({ intent: "repeatArrow", given: {} });
    }
    return list;
}

// A call as native_core reads it: its text written into the input area first, then the call with
// its integer arguments.
function nativeLines({ intent, given }: Call): string[] {
    const { control, amount = 0, repeated = false, text = "" } = given;
    const bytes = encoder.encode(text);
    const number = control === undefined ? 0 : ids.indexOf(control);
    return [
        `input ${hex(bytes)}`,
        `dispatch ${intents.indexOf(intent)} ${number} ${amount} ${Number(repeated)} ${bytes.length}`,
    ];
}

// The lines that call the interface directly, and those that the binding must refuse.
const directLines = [
    "form",
    "start",
    `dispatch ${intents.length} 0 0 0 0`,
    "dispatch -1 0 0 0 0",
    `dispatch 0 ${ids.length} 0 0 0`,
    "dispatch 1 0 0 0 -1",
    "dispatch 1 0 0 0 100000",
];

// Answers the lines as native_core does, from the WebAssembly module.
function callModule(core: CoreExports, lines: string[]): string[] {
    const memory = () => new Uint8Array(core.memory.buffer);
    return lines.map((line) => {
        const [name, ...words] = line.split(" ");
        if (name === "input") {
            memory().set(Buffer.from(words[0] ?? "", "hex"), core.input());
            return "0";
        }
        const call = core[name as keyof CoreExports] as (...a: number[]) => number;
        const length = call(...words.map(Number));
        return `${length} ${hex(memory().subarray(core.output(), core.output() + length))}`;
    });
}

function callNative(lines: string[]): string[] {
    const output = execFileSync(join(nativeTools, "native_core"), {
        input: lines.join("\n") + "\n",
        encoding: "utf8",
        maxBuffer: 256 << 20,
    });
    return output.split("\n").slice(0, -1);
}

describe("the WebAssembly core against the native one", () => {
    test("answers every call alike", async () => {
        const lines = [...directLines, ...calls().flatMap(nativeLines)];
        const fromModule = callModule(await loadModule(), lines);
        const fromNative = callNative(lines);
        assert.equal(fromModule.length, lines.length);
        assert.equal(fromNative.length, lines.length);
        const differences = lines
            .map((call, i) => ({ call, module: fromModule[i], native: fromNative[i] }))
            .filter((answer) => answer.module !== answer.native);
        assert.deepEqual(differences, []);
        // The numbers out of range are refused.
        assert.deepEqual(fromModule.slice(2, directLines.length), Array(5).fill("0 "));
    });
});

describe("the WebAssembly core's texts", () => {
    const expected = expectedTexts();
    // The signs of the hints in writing, which screen readers would spell out.
    const signs = /[Ω→+−%≤µ]|Vréf|Iadj/;

    test("are the expected ones for every R1 of the lists, with what screen readers are told", async () => {
        const core = await loadSiteCore();
        core.start();
        const number = (entry: string) => Number(entry.replace("x", ""));
        for (const [multiplierEntry, multiplier] of multiplierBox.entries.entries()) {
            core.dispatch("pick", { control: multiplierBox.id, amount: multiplierEntry });
            for (const [baseEntry, base] of baseBox.entries.entries()) {
                const view = core.dispatch("pick", { control: baseBox.id, amount: baseEntry });
                const r1 = number(base) * number(multiplier);
                const outputVoltage = expected.outputVoltage[r1];
                const results = `R1 ${r1} ohms, ${outputVoltage}`;
                const { controls } = view;
                assert.equal(controls.RES.text, String(r1));
                assert.equal(controls.USORTIE.text, outputVoltage);
                assert.equal(controls.USORTIE.hint, expected.outputVoltageHint[r1]);
                assert.deepEqual(view.announcements, [results]);
                assert.deepEqual(controls[baseBox.id], {
                    text: base,
                    description: results,
                    value: baseEntry,
                    entryInForce: baseEntry,
                });
                assert.equal(controls[multiplierBox.id].description, results);
                assert.equal(controls[multiplierBox.id].entryInForce, multiplierEntry);
                // The range in words, none beside "Trop forte".
                const spoken = controls.USORTIE.description!;
                assert.equal(spoken === "", controls.USORTIE.hint === "", `at ${r1}`);
                assert.doesNotMatch(spoken, signs, `at ${r1}`);
            }
        }
    });

    test("are the expected ones for every dialled voltage, with what screen readers are told", async () => {
        const core = await loadSiteCore();
        const start = core.start();
        assert.equal(start.controls.RES2.text, "660,0 ohms");
        assert.equal(start.controls.Bevel8.description, "5,00 V");
        let shown = shownDigits(500);
        for (let n = 0; n <= 2999; ++n) {
            const steps = dialling(shown, digitsOf(n));
            let view: WindowView = start;
            for (const { intent, given } of steps) {
                view = core.dispatch(intent, given);
            }
            shown = shownDigits(n);
            if (steps.length === 0) {
                continue;
            }
            const { controls } = view;
            const r1 = expected.resistor[n];
            assert.equal(controls.RES2.text, r1, `at ${n}`);
            assert.ok(controls.RES2.hint!.endsWith(`\n${expected.resistorRange[n]}`), `at ${n}`);
            assert.doesNotMatch(controls.RES2.description!, signs, `at ${n}`);
            assert.deepEqual(
                [tens, volts, tenths, hundredths].map((id) => controls[id].value),
                shown,
                `at ${n}`,
            );
            assert.deepEqual(
                ["FR22", "FR21", "FR2A", "FR2B"].map((id) => controls[id].text),
                shown.map(String),
                `at ${n}`,
            );
            const [t, v, a, h] = shown;
            const wanted = `${t || ""}${v},${a}${h} V`;
            const results = `${wanted}, R1 ${r1}`;
            assert.equal(controls.Bevel8.description, wanted, `at ${n}`);
            for (const spinner of [tens, volts, tenths, hundredths]) {
                assert.equal(controls[spinner].description, results, `at ${n}`);
            }
            const said = n < 126 ? `Minimum ${results}` : results;
            assert.deepEqual(view.announcements, [said], `at ${n}`);
        }
    });

    // The last picks were " 91" and " x 100": a box left shows its entry whole again, and says so
    // where it showed another text.
    test("say what a box left shows", async () => {
        const core = await loadSiteCore();
        core.start();
        core.dispatch("pick", { control: baseBox.id, amount: 23 });
        core.dispatch("pick", { control: multiplierBox.id, amount: 2 });
        const leavings: [string, string | undefined, string, string[]][] = [
            [baseBox.id, " 9", " 91", ["Base, retour à 91"]],
            [baseBox.id, "27", " 27", ["Base, retour à 27"]],
            [multiplierBox.id, "x", " x 100", ["Multiplicateur, retour à x 100"]],
            [multiplierBox.id, " x 10", " x 10", []],
            [multiplierBox.id, undefined, " x 10", []],
        ];
        for (const [box, typed, shown, said] of leavings) {
            if (typed !== undefined) {
                core.dispatch("edit", { control: box, text: typed });
            }
            const view = core.dispatch("leaveBox", { control: box });
            assert.deepEqual([view.controls[box].text, view.announcements], [shown, said], typed);
        }
    });

    // A press at an end says so once; the repeats of the hold, and of a key held down, do not.
    test("say a spinner's end once a press", async () => {
        const core = await loadSiteCore();
        core.start();
        const said: string[][] = [];
        const send = (intent: Intent, given: IntentArguments = {}) =>
            said.push(core.dispatch(intent, given).announcements);
        send("pressArrow", { control: tens, amount: -1 });
        for (let i = 0; i < 5; ++i) {
            send("repeatArrow");
        }
        send("releaseArrow");
        send("stepDigit", { control: tens, amount: -1 });
        send("stepDigit", { control: tens, amount: -1, repeated: true });
        send("stepDigit", { control: tens, amount: 3 });
        send("stepDigit", { control: tens, amount: 1 });
        assert.deepEqual(said, [
            ["Déjà au minimum"],
            ...Array(5).fill([]),
            [],
            ["Déjà au minimum"],
            [],
            [`25,00 V, R1 ${expectedTexts().resistor[2500]}`],
            ["Déjà au maximum"],
        ]);
    });

    // What the box shows is what was typed, every character JSON escapes included.
    test("give back the text typed whole", async () => {
        const core = await loadSiteCore();
        core.start();
        for (const text of ['"', "\\", "\n\r\t\b\f", "\u0000\u001f", "é€😀", "</p>"]) {
            const view = core.dispatch("edit", { control: baseBox.id, text });
            assert.equal(view.controls[baseBox.id].text, text);
        }
    });
});

describe("the declarations of core.ts", () => {
    // The form's intents and view's fields, changed as one side alone might change them.
    const changes: [string, (form: WindowForm) => void][] = [
        ["an intent renamed", (changed) => (changed.intents[0] = "choose")],
        ["two intents swapped", (changed) => changed.intents.reverse()],
        ["an intent added", (changed) => changed.intents.push("scroll")],
        ["a field's type changed", (changed) => (changed.viewFields.value = "string")],
        [
            "a kind of control unknown here",
            (changed) => (changed.controls[0].kind = "slider" as ControlForm["kind"]),
        ],
        [
            "a bevel's edge unknown here",
            (changed) => (changed.controls[0].edge = "etched" as ControlForm["edge"]),
        ],
        [
            "two fields swapped",
            (changed) => {
                const { text, hint, ...others } = changed.viewFields;
                changed.viewFields = { hint, text, ...others };
            },
        ],
    ];
    // A module whose form() answers with the form given, as far as the core's instantiation reads
    // it.
    const answering = (changed: WindowForm): CoreExports => {
        const json = encoder.encode(JSON.stringify(changed));
        const memory = new WebAssembly.Memory({ initial: 1 });
        new Uint8Array(memory.buffer).set(json);
        return { memory, output: () => 0, form: () => json.length } as unknown as CoreExports;
    };
    for (const [what, change] of changes) {
        test(`fail the core's instantiation on ${what}`, () => {
            const changed = structuredClone(form);
            assert.doesNotThrow(() => new Core(answering(changed)));
            change(changed);
            assert.throws(() => new Core(answering(changed)), /differs? from core\.ts/);
        });
    }
});
