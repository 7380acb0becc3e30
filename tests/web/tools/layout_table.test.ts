// The window's layout table as the web page's build reads it: the window and each control with
// its place, its text, the name screen readers call it by and a spinner's range, as the rows of
// ui/main_window_layout.cpp write them; a control moved in the table moves on the page; a row
// written otherwise fails the build.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { after, describe, test } from "node:test";
import { layoutCss, readLayoutTable } from "../../../web/tools/layout_table";
import { root } from "../paths";

const tableFile = "ui/main_window_layout.cpp";
const page = readFileSync(join(root, "web/site/index.html"), "utf8");
const style = readFileSync(join(root, "web/site/style.css"), "utf8");
const version = /project\(zorvent VERSION ([\d.]+)/.exec(
    readFileSync(join(root, "CMakeLists.txt"), "utf8"),
)![1];

// A copy of the files the build reads, with the table's source edited.
const copies: string[] = [];
after(() => copies.forEach((folder) => rmSync(folder, { recursive: true, force: true })));
function rootWith(edit: (table: string) => string): string {
    const folder = mkdtempSync(join(tmpdir(), "zorvent-table-"));
    copies.push(folder);
    for (const file of ["CMakeLists.txt", "assets/schematic.svg", tableFile]) {
        mkdirSync(dirname(join(folder, file)), { recursive: true });
        const content = readFileSync(join(root, file), "utf8");
        writeFileSync(join(folder, file), file === tableFile ? edit(content) : content);
    }
    return folder;
}

// The source with one text replaced, which must be there once.
function replaced(text: string, by: string): (table: string) => string {
    return (table) => {
        assert.equal(table.split(text).length, 2, `${text} is not in the table once`);
        return table.replace(text, by);
    };
}

describe("the layout table", () => {
    test("gives the window and each control as its row writes them", () => {
        const table = readLayoutTable(root);
        assert.deepEqual(table.window, {
            name: "Form1",
            title: "Pelisande",
            width: 792,
            height: 566,
        });
        const control = (name: string) => table.controls.find((found) => found.name === name);
        const expected = [
            {
                kind: "label",
                name: "Label4",
                place: { left: 59, top: 100 },
                text: "- TENSION DE SORTIE OBTENUE PAR CALCULS :",
            },
            {
                kind: "label",
                name: "Label3",
                place: { left: 12, top: 540 },
                text: `ZORVENT ${version}`,
            },
            // A text the core gives at start is none of the table's.
            { kind: "label", name: "FR22", place: { left: 523, top: 20 } },
            {
                kind: "result",
                name: "RES",
                place: { left: 657, top: 40 },
                accessibleName: "Résistance R1 en ohms",
            },
            {
                kind: "spinner",
                name: "FF22",
                place: { left: 520, top: 40, width: 16, height: 29 },
                minimum: 0,
                maximum: 2,
                accessibleName: "Chiffre des dizaines",
            },
            {
                kind: "page",
                name: "OngletF",
                text: "--  Tension de sortie  --",
                accessibleName: "Tension de sortie",
            },
            {
                kind: "pageControl",
                name: "PageControl1",
                place: { left: 15, top: 328, width: 767, height: 185 },
                tabWidth: 380,
                tabGap: 4,
            },
            { kind: "picture", name: "Image1", place: { left: 33, top: 68 }, svg: "schematic.svg" },
            {
                kind: "entryBox",
                name: "RBASE1",
                place: { left: 489, top: 40, width: 53, height: 24 },
            },
        ];
        for (const found of expected) {
            assert.deepEqual(control(found.name), found);
        }
    });

    // Label4's hint stands at its left.
    test("moves a control on the page where its row moves it, and what the style places by it", () => {
        const moved = rootWith(replaced(`"Label4",       {59, 100}`, `"Label4",       {71, 100}`));
        const css = layoutCss(moved, readLayoutTable(moved), page, style);
        assert.match(css, /^#Label4 \{ left: 71px; top: 100px; \}$/m);
        assert.match(css, /^#Form1 \{ width: 792px; height: 566px; [^}]*--Label4-left: 71px;/m);
        assert.match(style, /#USORTIE-hint \{\s*left: var\(--Label4-left\);/);
    });

    test("fails the build on a place that the style names and the table does not give", () => {
        assert.throws(
            () => layoutCss(root, readLayoutTable(root), page, "p { left: var(--Label99-left); }"),
            /names a place that the table does not give: Label99's left/,
        );
    });

    // Each a row of the table as it might be miswritten, with what the build says of it.
    const miswritten: [string, string, string, RegExp][] = [
        [
            "an argument left out",
            `resistorStart.positions.volts,      "Chiffre des unités"`,
            `resistorStart.positions.volts`,
            /a row of the table not read: volts\.spinner/,
        ],
        [
            "a kind of its own",
            `label(outputVoltageTab,       "Label4"`,
            `caption(outputVoltageTab,     "Label4"`,
            /a row of the table not read: outputVoltageCaption/,
        ],
        ["a place off the window", `{59, 100}`, `{-59, 100}`, /not a place: \{-59, 100\}/],
        [
            "a range end not a number",
            `16, 29}, 0, 2,`,
            `16, 29}, 0, tensMaximum,`,
            /not an integer: tensMaximum/,
        ],
        ["a text with an escape", `"Base"`, `"Ba\\"se"`, /not a text: "Ba\\"se/],
        [
            "a picture not among the resources",
            `":/schematic.svg"`,
            `"schematic.svg"`,
            /not an SVG file/,
        ],
    ];
    for (const [what, text, by, message] of miswritten) {
        test(`fails the build on ${what}`, () => {
            const folder = rootWith(replaced(text, by));
            assert.throws(() => readLayoutTable(folder), message);
        });
    }
});
