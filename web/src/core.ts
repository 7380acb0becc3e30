// The calculator's core, calc/ compiled to WebAssembly, behind the C interface of
// core/binding.h. Every text that the page computes comes from here.

// The module's exports, as core/binding.h declares them.
export interface CoreExports {
    memory: WebAssembly.Memory;
    _initialize(): void;
    input(): number;
    inputCapacity(): number;
    output(): number;
    setDecimalSeparator(length: number): void;
    baseEntryCount(): number;
    baseEntryText(index: number): number;
    multiplierEntryCount(): number;
    multiplierEntryText(index: number): number;
    baseChanged(selectedTextLength: number): number;
    multiplierChanged(selectedTextLength: number): number;
    baseEntry(): number;
    multiplierEntry(): number;
    baseEntryOnExit(selectedIndex: number): number;
    multiplierEntryOnExit(selectedIndex: number): number;
    recomputeResistorPage(tens: number, volts: number, tenths: number, hundredths: number): number;
    raisedToMinimum(): number;
    minimumPosition(digit: number): number;
    integerText(value: number): number;
}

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

export async function instantiateCore(module: WebAssembly.Module): Promise<CoreExports> {
    const instance = await WebAssembly.instantiate(module, importsOf(module));
    const exports = instance.exports as unknown as CoreExports;
    exports._initialize();
    return exports;
}

export interface DigitPositions {
    tens: number;
    volts: number;
    tenths: number;
    hundredths: number;
}

export interface OutputVoltageTexts {
    r1: string;
    outputVoltage: string;
}

export interface ResistorPageUpdate {
    raisedToMinimum: boolean;
    r1: string;
    r1Hint: string;
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class Core {
    constructor(private readonly core: CoreExports) {}

    setDecimalSeparator(separator: string): void {
        this.core.setDecimalSeparator(this.write(separator));
    }

    baseEntries(): string[] {
        return this.entries(this.core.baseEntryCount(), (i) => this.core.baseEntryText(i));
    }

    multiplierEntries(): string[] {
        return this.entries(this.core.multiplierEntryCount(), (i) =>
            this.core.multiplierEntryText(i),
        );
    }

    baseChanged(selectedText: string): OutputVoltageTexts {
        const [r1, outputVoltage] = this.read(this.core.baseChanged(this.write(selectedText)));
        return { r1, outputVoltage };
    }

    multiplierChanged(selectedText: string): OutputVoltageTexts {
        const [r1, outputVoltage] = this.read(
            this.core.multiplierChanged(this.write(selectedText)),
        );
        return { r1, outputVoltage };
    }

    baseEntry(): number {
        return this.core.baseEntry();
    }

    multiplierEntry(): number {
        return this.core.multiplierEntry();
    }

    baseEntryOnExit(selectedIndex: number): number {
        return this.core.baseEntryOnExit(selectedIndex);
    }

    multiplierEntryOnExit(selectedIndex: number): number {
        return this.core.multiplierEntryOnExit(selectedIndex);
    }

    recomputeResistorPage(p: DigitPositions): ResistorPageUpdate {
        const [r1, r1Hint] = this.read(
            this.core.recomputeResistorPage(p.tens, p.volts, p.tenths, p.hundredths),
        );
        return { raisedToMinimum: this.core.raisedToMinimum() === 1, r1, r1Hint };
    }

    minimumPositions(): DigitPositions {
        const at = (digit: number) => this.core.minimumPosition(digit);
        return { tens: at(0), volts: at(1), tenths: at(2), hundredths: at(3) };
    }

    integerText(value: number): string {
        return this.read(this.core.integerText(value))[0];
    }

    private entries(count: number, writeText: (index: number) => number): string[] {
        return Array.from({ length: count }, (_, i) => this.read(writeText(i))[0]);
    }

    // Writes a text into the input area; returns its length in bytes.
    private write(text: string): number {
        const area = new Uint8Array(
            this.core.memory.buffer,
            this.core.input(),
            this.core.inputCapacity(),
        );
        return encoder.encodeInto(text, area).written;
    }

    // The texts of the output area, each ended by a NUL byte.
    private read(length: number): string[] {
        const bytes = new Uint8Array(this.core.memory.buffer, this.core.output(), length);
        return decoder.decode(bytes).split("\0").slice(0, -1);
    }
}
