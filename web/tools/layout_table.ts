// The window's layout table in ui/main_window_layout.cpp, which the program is built from, as the
// web page's build reads it: the window's name, title and size; each control's kind and name, its
// left and top within the window or its page, the width and height of those the table sizes (a
// box's for the box with its button, a picture's from its SVG), the width of the tabs and the gap
// between two; and the texts it gives them: a label's text, a tab's caption, the name screen
// readers call a control by and a spinner's range. The table's rows are read as they are written, one a line:
//
//   member = kind(parent, "Name", argument, ...);
//
// each kind with the arguments its helper in ui/main_window_layout.cpp takes. A row written
// otherwise fails the build.
import { readFileSync } from "node:fs";
import { join } from "node:path";

// Left and top within the window or the page, and the size where the table gives one.
export interface Place {
    left: number;
    top: number;
    width?: number;
    height?: number;
}

export interface Control {
    kind: string;
    name: string;
    place?: Place;
    // A text written in the table; a text that the core gives at start is not.
    text?: string;
    // The name screen readers call it by, where the table gives one.
    accessibleName?: string;
    // A spinner's range.
    minimum?: number;
    maximum?: number;
    // The width of a page control's tabs, and the gap between two of them.
    tabWidth?: number;
    tabGap?: number;
    // A picture's SVG file, in assets/.
    svg?: string;
}

export interface LayoutTable {
    window: { name: string; title: string; width: number; height: number };
    controls: Control[];
}

// The parameters of each kind's helper after the parent and the name, in order.
const parameters: Record<string, string[]> = {
    bevel: ["place", "shadow"],
    label: ["place", "font", "colour", "text"],
    result: ["place", "font", "colour", "text", "accessibleName"],
    picture: ["place", "svg"],
    pageControl: ["place", "tabWidth", "tabGap", "tabFont", "tabColour"],
    page: ["text", "accessibleName"],
    entryBox: ["place", "font", "colour", "table", "shownEntry"],
    spinner: ["place", "minimum", "maximum", "position", "accessibleName"],
};

const row = /^\s*[\w.]+\s*=\s*(\w+)\(\w+,\s*"(\w+)",\s*(.*)\);$/;
// An argument: a run of string literals, braces and anything else but a comma.
const argument = /(?:"[^"]*"|\{[^}]*\}|[^,"{])+/g;

function notRead(what: string, written: string): Error {
    return new Error(`ui/main_window_layout.cpp: not ${what}: ${written}`);
}

function placeOf(written: string): Place {
    const [found, left, top, width, height] =
        /^\{(\d+), (\d+)(?:, (\d+), (\d+))?\}$/.exec(written) ?? [];
    if (!found) {
        throw notRead("a place", written);
    }
    const place: Place = { left: Number(left), top: Number(top) };
    return width ? { ...place, width: Number(width), height: Number(height) } : place;
}

function integerOf(written: string): number {
    if (!/^\d+$/.test(written)) {
        throw notRead("an integer", written);
    }
    return Number(written);
}

// A text the table writes: string literals one after the other, and the program's version by
// its macro. An argument without a literal is computed as the program runs: no text of the table.
function textOf(written: string, version: string): string | undefined {
    if (!written.includes('"')) {
        return undefined;
    }
    return written
        .match(/"[^"]*"|[^\s"]+/g)!
        .map((part) => {
            if (part === "ZORVENT_VERSION") {
                return version;
            }
            if (!/^"[^"\\]*"$/.test(part)) {
                throw notRead("a text", written);
            }
            return part.slice(1, -1);
        })
        .join("");
}

function svgOf(written: string): string {
    const svg = /^":\/([\w.]+\.svg)"$/.exec(written)?.[1];
    if (!svg) {
        throw notRead("an SVG file of the resources", written);
    }
    return svg;
}

// The arguments that the build reads, by their parameters, each what Control holds of it; the
// others are not read.
function argumentReaders(version: string): Record<string, (written: string) => unknown> {
    const text = (written: string) => textOf(written, version);
    return {
        place: placeOf,
        tabWidth: integerOf,
        tabGap: integerOf,
        minimum: integerOf,
        maximum: integerOf,
        text,
        accessibleName: text,
        svg: svgOf,
    };
}

function projectVersion(root: string): string {
    const cmake = readFileSync(join(root, "CMakeLists.txt"), "utf8");
    return /project\(zorvent VERSION ([\d.]+)/.exec(cmake)![1];
}

export function readLayoutTable(root: string): LayoutTable {
    const source = readFileSync(join(root, "ui/main_window_layout.cpp"), "utf8");
    const window =
        /setObjectName\("(\w+)"\);\s*setWindowTitle\("([^"\\]*)"\);[^]*?setFixedSize\((\d+), (\d+)\);/.exec(
            source,
        );
    const table = /\/\/ clang-format off\n([^]*?)\/\/ clang-format on/.exec(source);
    if (!window || !table) {
        throw new Error("ui/main_window_layout.cpp: no window's name, title and size, or no table");
    }
    const readers = argumentReaders(projectVersion(root));
    const controls: Control[] = [];
    for (const line of table[1].split("\n")) {
        if (/^\s*(\/\/.*)?$/.test(line)) {
            continue;
        }
        const [, kind, name, list] = row.exec(line) ?? [];
        const written = list?.match(argument)?.map((part) => part.trim());
        if (!(kind in parameters) || written?.length !== parameters[kind].length) {
            throw new Error(
                `ui/main_window_layout.cpp: a row of the table not read: ${line.trim()}`,
            );
        }
        const control: Control = { kind, name };
        parameters[kind].forEach((parameter, i) => {
            const value = readers[parameter]?.(written[i]);
            if (value !== undefined) {
                Object.assign(control, { [parameter]: value });
            }
        });
        controls.push(control);
    }
    return {
        window: {
            name: window[1],
            title: window[2],
            width: Number(window[3]),
            height: Number(window[4]),
        },
        controls,
    };
}

interface Rule {
    // The element's id in the page, and the name of the window or control whose place the rule
    // gives, if it does.
    id: string;
    control?: string;
    selector: string;
    declarations: Record<string, number>;
}

function pixels(declarations: Record<string, number>): string {
    return Object.entries(declarations)
        .map(([property, value]) => `${property}: ${value}px;`)
        .join(" ");
}

// The width and height an SVG file declares.
function svgSize(file: string): Record<string, number> {
    const svg = readFileSync(file, "utf8");
    const size = (name: string) => Number(new RegExp(`<svg[^>]*\\s${name}="(\\d+)"`).exec(svg)![1]);
    return { width: size("width"), height: size("height") };
}

function rulesOf(root: string, table: LayoutTable): Rule[] {
    const { window } = table;
    const rules: Rule[] = [
        {
            id: window.name,
            control: window.name,
            selector: `#${window.name}`,
            declarations: { width: window.width, height: window.height },
        },
    ];
    // Pages have no place of their own.
    for (const { kind, name, place, svg, tabWidth, tabGap } of table.controls) {
        if (!place) {
            continue;
        }
        const declarations: Record<string, number> = { ...place };
        if (svg) {
            Object.assign(declarations, svgSize(join(root, "assets", svg)));
        }
        const id = kind === "entryBox" ? `${name}-box` : name;
        rules.push({ id, control: name, selector: `#${id}`, declarations });
        if (tabWidth !== undefined) {
            rules.push({ id, selector: `#${id} [role="tab"]`, declarations: { width: tabWidth } });
        }
        if (tabGap !== undefined) {
            rules.push({ id, selector: `#${id} [role="tablist"]`, declarations: { gap: tabGap } });
        }
    }
    return rules;
}

// The places of the table that a style names, as custom properties: "var(--Label4-left)" is
// Label4's left. The table's names start with a capital letter, the style's own properties not.
function namedPlaces(rules: Rule[], style: string): Record<string, number> {
    const named: Record<string, number> = {};
    for (const [, name, side] of style.matchAll(/var\(--([A-Z]\w*)-(left|top|width|height)\)/g)) {
        const value = rules.find((rule) => rule.control === name)?.declarations[side];
        if (value === undefined) {
            throw new Error(
                `the style names a place that the table does not give: ${name}'s ${side}`,
            );
        }
        named[`--${name}-${side}`] = value;
    }
    return named;
}

// The rules for a page whose HTML and style are given: every control they place must be in the
// page. The window's rule holds the places the style names, for every control within it.
export function layoutCss(root: string, table: LayoutTable, html: string, style: string): string {
    const rules = rulesOf(root, table);
    const missing = rules.filter((rule) => !html.includes(` id="${rule.id}"`));
    if (missing.length > 0) {
        throw new Error(`the page has no ${missing.map((rule) => rule.id).join(", ")}`);
    }
    Object.assign(rules[0].declarations, namedPlaces(rules, style));
    return rules.map((rule) => `${rule.selector} { ${pixels(rule.declarations)} }`).join("\n");
}
