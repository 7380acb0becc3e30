// The program's places and sizes as the web page's style, read from the window's layout table in
// ui/main_window_layout.cpp, which the program is built from: the window's size, each control's
// left and top within the window or its page, the width and height of those the table sizes (a
// box's for the box with its button, a picture's from its SVG), and the width of the tabs. The
// table's rows are read as they are written, one a line:
//
//   member = kind(parent, "Name", {left, top[, width, height]}[, tab width], ...);
//
// A row written otherwise fails the build.
import { readFileSync } from "node:fs";
import { join } from "node:path";

const row = /^\s*[\w.]+\s*=\s*(\w+)\(\w+,\s*"(\w+)",\s*(.*)$/;
const place = /^\{(\d+), (\d+)(?:, (\d+), (\d+))?\}(?:, (\d+))?/;

interface Rule {
    // The element's id in the page.
    id: string;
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

function rulesOf(root: string): Rule[] {
    const source = readFileSync(join(root, "ui/main_window_layout.cpp"), "utf8");
    const window = /setObjectName\("(\w+)"\);[^]*?setFixedSize\((\d+), (\d+)\);/.exec(source);
    const table = /\/\/ clang-format off\n([^]*?)\/\/ clang-format on/.exec(source);
    if (!window || !table) {
        throw new Error("ui/main_window_layout.cpp: no window size or no layout table");
    }
    const rules: Rule[] = [
        {
            id: window[1],
            selector: `#${window[1]}`,
            declarations: { width: Number(window[2]), height: Number(window[3]) },
        },
    ];
    const unread = (line: string) =>
        new Error(`ui/main_window_layout.cpp: a row of the table not read: ${line.trim()}`);
    for (const line of table[1].split("\n")) {
        if (/^\s*(\/\/.*)?$/.test(line)) {
            continue;
        }
        const control = row.exec(line);
        if (!control) {
            throw unread(line);
        }
        const [, kind, name, rest] = control;
        // Pages have no place of their own.
        if (kind === "page") {
            continue;
        }
        const found = place.exec(rest);
        if (!found) {
            throw unread(line);
        }
        const [, left, top, width, height, tabWidth] = found.map(Number);
        const declarations: Record<string, number> = { left, top };
        if (found[3]) {
            Object.assign(declarations, { width, height });
        }
        if (kind === "picture") {
            const svg = /":\/([\w.]+\.svg)"/.exec(rest)![1];
            Object.assign(declarations, svgSize(join(root, "assets", svg)));
        }
        const id = kind === "entryBox" ? `${name}-box` : name;
        rules.push({ id, selector: `#${id}`, declarations });
        if (kind === "pageControl") {
            if (!found[5]) {
                throw unread(line);
            }
            rules.push({ id, selector: `#${id} [role="tab"]`, declarations: { width: tabWidth } });
        }
    }
    return rules;
}

// The rules for a page whose HTML is given: every control they place must be in it.
export function layoutCss(root: string, html: string): string {
    const rules = rulesOf(root);
    const missing = rules.filter((rule) => !html.includes(` id="${rule.id}"`));
    if (missing.length > 0) {
        throw new Error(`the page has no ${missing.map((rule) => rule.id).join(", ")}`);
    }
    return rules.map((rule) => `${rule.selector} { ${pixels(rule.declarations)} }`).join("\n");
}
