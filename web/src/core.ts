// The calculator's core, calc/ compiled to WebAssembly, behind the C interface of
// core/binding.h: the window's form, and the window's model, which answers each intent of the user
// with the view of the whole window. Every text that the page computes comes from here.

// The calls of core/binding.h with the number of their parameters. The module is checked against
// this list as it is instantiated, which the build does: a call added, removed or changed on one
// side alone fails the build.
const calls = {
    form: 0,
    start: 0,
    dispatch: 5,
} as const;

// The intents of the window's model, in the order of calc::Intent, which numbers them; and the
// fields of a control's view with their JSON types, in the order calc/window_model.h declares
// them. Both are checked against the form's as the core is instantiated.
export const intents = [
    "pick",
    "edit",
    "stepBox",
    "leaveBox",
    "stepDigit",
    "pressArrow",
    "repeatArrow",
    "releaseArrow",
] as const;

export const viewFields = {
    text: "string",
    hint: "string",
    description: "string",
    value: "number",
    entryInForce: "number",
    atMinimum: "boolean",
    atMaximum: "boolean",
    heldArrow: "number",
} as const;

export type Intent = (typeof intents)[number];

interface JsonTypes {
    string: string;
    number: number;
    boolean: boolean;
}

// What one control shows, each field there for the controls that have it.
export type ControlView = {
    -readonly [Field in keyof typeof viewFields]?: JsonTypes[(typeof viewFields)[Field]];
};

// What every control shows, by id, and what screen readers are told at once.
export interface WindowView {
    controls: Record<string, ControlView>;
    announcements: string[];
}

// The kinds of control and of a bevel's edge; every control of the core's form is checked to be
// of them as the core is instantiated.
const controlKinds = [
    "bevel",
    "label",
    "heading",
    "result",
    "picture",
    "pageControl",
    "page",
    "entryBox",
    "spinner",
    "announcer",
] as const;
const edges = ["none", "raised", "lowered"] as const;
type ControlKind = (typeof controlKinds)[number];

// In pixels.
export interface Font {
    size: number;
    bold: boolean;
    italic: boolean;
}

// One row of the window's form (calc/window_form.h): the controls it names by their ids.
export interface ControlForm {
    id: string;
    kind: ControlKind;
    parent: string | null;
    left: number;
    top: number;
    width: number;
    height: number;
    font: Font;
    colour: string;
    text: string;
    name: string;
    caption: string | null;
    minimum: number;
    maximum: number;
    edge: (typeof edges)[number];
    entries: string[];
    source: string;
    tabStop: boolean;
    decorative: boolean;
}

export interface WindowForm {
    id: string;
    title: string;
    applicationName: string;
    width: number;
    height: number;
    fontFamilies: string[];
    font: Font;
    tabWidth: number;
    tabGap: number;
    entryHeight: number;
    repeatDelayMs: number;
    repeatIntervalMs: number;
    pageInFront: string;
    // "#rrggbb", by the names of calc/window_form.h.
    colours: Record<string, string>;
    controls: ControlForm[];
    intents: string[];
    viewFields: Record<string, string>;
}

// What an intent carries beside its name: the control it comes from, an amount (the entry picked,
// the entries or steps stepped, or the arrow pressed, 1 the upper and -1 the lower), whether a key
// held down repeats it, and the text typed.
export interface IntentArguments {
    control?: string;
    amount?: number;
    repeated?: boolean;
    text?: string;
}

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

export async function instantiateExports(module: WebAssembly.Module): Promise<CoreExports> {
    const instance = await WebAssembly.instantiate(module, importsOf(module));
    checkExports(instance.exports);
    const exports = instance.exports as unknown as CoreExports;
    exports._initialize();
    return exports;
}

// The intents, the view's fields and the kinds of control the core declares, against those
// declared here.
function checkDeclarations(form: WindowForm): void {
    const differ = (declared: unknown, given: unknown) =>
        JSON.stringify(declared) !== JSON.stringify(given);
    if (differ(intents, form.intents)) {
        throw new Error(`the core's intents differ from core.ts: ${form.intents.join(", ")}`);
    }
    if (differ(Object.entries(viewFields), Object.entries(form.viewFields))) {
        throw new Error(`the core's view differs from core.ts: ${JSON.stringify(form.viewFields)}`);
    }
    for (const { id, kind, edge } of form.controls) {
        if (!controlKinds.includes(kind) || !edges.includes(edge)) {
            throw new Error(`the core's kinds differ from core.ts: ${id} is ${kind}, ${edge}`);
        }
    }
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();

export class Core {
    readonly form: WindowForm;
    private readonly controlNumbers: Map<string, number>;

    constructor(private readonly core: CoreExports) {
        this.form = this.read(core.form()) as WindowForm;
        checkDeclarations(this.form);
        this.controlNumbers = new Map(this.form.controls.map(({ id }, i) => [id, i]));
    }

    // The window as it opens; the model starts again.
    start(): WindowView {
        return this.read(this.core.start()) as WindowView;
    }

    // The window after one intent of the user.
    dispatch(intent: Intent, given: IntentArguments = {}): WindowView {
        const { control, amount = 0, repeated = false, text = "" } = given;
        const length = this.core.dispatch(
            intents.indexOf(intent),
            control === undefined ? 0 : this.numberOf(control),
            amount,
            repeated ? 1 : 0,
            this.write(text),
        );
        if (length === 0) {
            throw new Error(`the core refused ${intent} from ${control}`);
        }
        return this.read(length) as WindowView;
    }

    // A control by its row in the form.
    private numberOf(control: string): number {
        const number = this.controlNumbers.get(control);
        if (number === undefined) {
            throw new Error(`no control ${control} in the form`);
        }
        return number;
    }

    // Writes a text into the input area, as much of it as the area holds; returns its length in
    // bytes.
    private write(text: string): number {
        const area = new Uint8Array(
            this.core.memory.buffer,
            this.core.input(),
            this.core.inputCapacity(),
        );
        return encoder.encodeInto(text, area).written;
    }

    // The JSON a call left in the output area.
    private read(length: number): unknown {
        return JSON.parse(
            decoder.decode(new Uint8Array(this.core.memory.buffer, this.core.output(), length)),
        );
    }
}
