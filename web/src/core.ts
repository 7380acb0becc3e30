// The calculator's core, calc/ compiled to WebAssembly, behind the C interface of
// core/binding.h. Every text that the page computes comes from here.

// The calls of core/binding.h with the number of their parameters. The module is checked against
// this list as it is instantiated, which the build does: a call added, removed or changed on one
// side alone fails the build.
const calls = {
    baseEntries: 0,
    multiplierEntries: 0,
    outputVoltagePageAtStart: 0,
    baseChanged: 1,
    multiplierChanged: 1,
    baseEntryOnExit: 3,
    multiplierEntryOnExit: 3,
    resistorPageAtStart: 0,
    recomputeResistorPage: 4,
    rangeEndAnnouncement: 1,
} as const;

type Integers<N extends number, Given extends number[] = []> = Given["length"] extends N
    ? Given
    : Integers<N, [...Given, number]>;

// The module's exports: its memory, the areas and the calls, each returning the length of what it
// left in the output area.
export type CoreExports = {
    memory: WebAssembly.Memory;
    _initialize(): void;
    input(): number;
    inputCapacity(): number;
    output(): number;
} & {
    [Call in keyof typeof calls]: (...parameters: Integers<(typeof calls)[Call]>) => number;
};

// The core never reaches the system, but the C library it is linked with names a few system
// calls: each is answered with an error that stops the module, should one ever be made.
function importsOf(module: WebAssembly.Module): WebAssembly.Imports {
    const imports: Record<string, Record<string, () => never>> = {};
    for (const { module: from, name } of WebAssembly.Module.imports(module)) {
        (imports[from] ??= {})[name] = () => {
            throw new Error(`${from}.${name} called`);
        };
    }
    return imports;
}

// The functions the module must export, with the number of their parameters.
const functions: Record<string, number> = {
    _initialize: 0,
    input: 0,
    inputCapacity: 0,
    output: 0,
    ...calls,
};

function checkExports(exports: WebAssembly.Exports): void {
    const differences = [...new Set([...Object.keys(exports), ...Object.keys(functions)])]
        .filter((name) => name !== "memory")
        .filter((name) => (exports[name] as Function | undefined)?.length !== functions[name])
        .sort();
    if (differences.length > 0 || !(exports.memory instanceof WebAssembly.Memory)) {
        throw new Error(`the core's exports differ from core.ts: ${differences.join(", ")}`);
    }
}

export async function instantiateCore(module: WebAssembly.Module): Promise<CoreExports> {
    const instance = await WebAssembly.instantiate(module, importsOf(module));
    checkExports(instance.exports);
    const exports = instance.exports as unknown as CoreExports;
    exports._initialize();
    return exports;
}

export interface OutputVoltageUpdate {
    // The entries of the values in force.
    baseEntry: number;
    multiplierEntry: number;
    r1: string;
    outputVoltage: string;
    // The range a real circuit gives, and the same as screen readers read it, its signs in words:
    // the output voltage's description. Both empty beside "Trop forte".
    outputVoltageHint: string;
    spokenOutputVoltageHint: string;
    // What screen readers are told, empty for nothing.
    announcement: string;
}

// What a box shows once the focus leaves it, and what screen readers are told of it: "Base, retour
// à 11", empty where the box shows the text it showed.
export interface EntryOnExit {
    entry: number;
    announcement: string;
}

// The spinners' positions and the digits' texts, from the tens to the hundredths.
export interface ResistorPageUpdate {
    positions: number[];
    digits: string[];
    // The voltage the digits show, as screen readers read it: "6,00 V".
    wantedVoltage: string;
    r1: string;
    r1Hint: string;
    // The hint as screen readers read it, its signs in words: R1's description.
    spokenR1Hint: string;
    announcement: string;
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class Core {
    constructor(private readonly core: CoreExports) {}

    baseEntries(): string[] {
        return this.read(this.core.baseEntries()).texts;
    }

    multiplierEntries(): string[] {
        return this.read(this.core.multiplierEntries()).texts;
    }

    outputVoltagePageAtStart(): OutputVoltageUpdate {
        return this.outputVoltagePage(this.core.outputVoltagePageAtStart());
    }

    baseChanged(selectedEntry: number): OutputVoltageUpdate {
        return this.outputVoltagePage(this.core.baseChanged(selectedEntry));
    }

    multiplierChanged(selectedEntry: number): OutputVoltageUpdate {
        return this.outputVoltagePage(this.core.multiplierChanged(selectedEntry));
    }

    // A box that the focus leaves with an entry selected, -1 for none, given the name screen
    // readers call it by and the text it shows.
    baseEntryOnExit(selectedEntry: number, boxName: string, shownText: string): EntryOnExit {
        const [nameLength, textLength] = this.write(boxName, shownText);
        return this.entryOnExit(this.core.baseEntryOnExit(selectedEntry, nameLength, textLength));
    }

    multiplierEntryOnExit(selectedEntry: number, boxName: string, shownText: string): EntryOnExit {
        const [nameLength, textLength] = this.write(boxName, shownText);
        return this.entryOnExit(
            this.core.multiplierEntryOnExit(selectedEntry, nameLength, textLength),
        );
    }

    resistorPageAtStart(): ResistorPageUpdate {
        return this.resistorPage(this.core.resistorPageAtStart());
    }

    // The positions, from the tens to the hundredths.
    recomputeResistorPage(dialled: number[]): ResistorPageUpdate {
        const [tens, volts, tenths, hundredths] = dialled;
        return this.resistorPage(this.core.recomputeResistorPage(tens, volts, tenths, hundredths));
    }

    // What screen readers are told of a step refused at an end of a spinner's range.
    rangeEndAnnouncement(atMaximum: boolean): string {
        return this.read(this.core.rangeEndAnnouncement(atMaximum ? 1 : 0)).texts[0];
    }

    private outputVoltagePage(length: number): OutputVoltageUpdate {
        const {
            numbers: [baseEntry, multiplierEntry],
            texts: [r1, outputVoltage, outputVoltageHint, spokenOutputVoltageHint, announcement],
        } = this.read(length);
        return {
            baseEntry,
            multiplierEntry,
            r1,
            outputVoltage,
            outputVoltageHint,
            spokenOutputVoltageHint,
            announcement,
        };
    }

    private entryOnExit(length: number): EntryOnExit {
        const {
            numbers: [entry],
            texts: [announcement],
        } = this.read(length);
        return { entry, announcement };
    }

    private resistorPage(length: number): ResistorPageUpdate {
        const { numbers, texts } = this.read(length);
        const [wantedVoltage, r1, r1Hint, spokenR1Hint, announcement] = texts.slice(4);
        return {
            positions: numbers,
            digits: texts.slice(0, 4),
            wantedVoltage,
            r1,
            r1Hint,
            spokenR1Hint,
            announcement,
        };
    }

    // Writes texts into the input area, one after the other; returns their lengths in bytes.
    private write(...texts: string[]): number[] {
        let at = this.core.input();
        let room = this.core.inputCapacity();
        return texts.map((text) => {
            const written = encoder.encodeInto(
                text,
                new Uint8Array(this.core.memory.buffer, at, room),
            ).written;
            at += written;
            room -= written;
            return written;
        });
    }

    // What a call left in the output area: its numbers, then its texts, each ended by a NUL byte.
    private read(length: number): { numbers: number[]; texts: string[] } {
        const output = this.core.output();
        const area = new DataView(this.core.memory.buffer, output, length);
        const numbers = Array.from({ length: area.getInt32(0, true) }, (_, i) =>
            area.getInt32(4 * (i + 1), true),
        );
        const start = 4 * (numbers.length + 1);
        const bytes = new Uint8Array(this.core.memory.buffer, output + start, length - start);
        return { numbers, texts: decoder.decode(bytes).split("\0").slice(0, -1) };
    }
}
