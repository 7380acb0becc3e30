// The page as the build writes it from the window's form and its start view, which it asks the
// core for: every control once, in the form's order, each page's within its page, its texts
// escaped; each control at the place its row gives and what follows from that place moving with
// it; the room under the results for the most lines a hint has in any state the user can reach.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { describe, test } from "node:test";
import type { Core, WindowForm, WindowView } from "../../../web/src/core";
import { loadCore } from "../../../web/tools/core_in_node";
import { mostHintLines } from "../../../web/tools/most_hint_lines";
import { windowMarkup } from "../../../web/tools/page_markup";
import { placesCss } from "../../../web/tools/page_style";
import { root, siteFile } from "../paths";

const core = await loadCore(siteFile("core.wasm"));
const form = core.form;
const start = core.start();
const style = readFileSync(join(root, "web/site/style.css"), "utf8");
const pictures = { "schematic.svg": { file: "schematic.svg", width: 717, height: 237 } };
const hinted = ["USORTIE", "RES2"];

// The form with some of its controls changed.
function changed(changes: Record<string, Partial<WindowForm["controls"][number]>>): WindowForm {
    const copy = structuredClone(form);
    for (const control of copy.controls) {
        Object.assign(control, changes[control.id]);
    }
    return copy;
}

// The ids of the elements of a piece of markup, in order, among those given.
const idsIn = (markup: string, among: string[]) =>
    [...markup.matchAll(/ id="([^"]+)"/g)].map(([, id]) => id).filter((id) => among.includes(id));

// The declarations of the rule with a selector, "left: 71px; top: 100px;".
function declarationsOf(css: string, selector: string): string {
    const found = css.split("\n").filter((line) => line.startsWith(`${selector} { `));
    assert.equal(found.length, 1, `one rule for ${selector}`);
    return found[0].slice(selector.length + 3, -2);
}

describe("the window's markup", () => {
    const markup = windowMarkup(form, start, pictures);
    const ids = form.controls.map(({ id }) => id);

    // Each control after those before it in the form, a page's after the page and before the
    // next page.
    test("holds every control once, in the form's order", () => {
        const inOrder = (parent: string | null): string[] =>
            form.controls
                .filter((control) => control.parent === parent)
                .flatMap(({ id }) => [id, ...inOrder(id)]);
        assert.deepEqual(idsIn(markup, ids), inOrder(null));
    });

    test("holds each page's controls within its page", () => {
        for (const page of form.controls.filter(({ kind }) => kind === "page")) {
            const section = new RegExp(`<section id="${page.id}"[^]*?</section>`).exec(markup)![0];
            const children = form.controls.filter(({ parent }) => parent === page.id);
            assert.deepEqual(idsIn(section, ids), [page.id, ...children.map(({ id }) => id)]);
        }
    });

    test("fails the build on a kind of control it has no markup for", () => {
        const slider = changed({ Label7: { kind: "slider" as never } });
        assert.throws(() => windowMarkup(slider, start, pictures), /Label7: a kind of control/);
    });

    test("escapes the texts it writes", () => {
        const view: WindowView = structuredClone(start);
        view.controls.RES2.text = 'R1 < 2 & "3"';
        const written = windowMarkup(changed({ Label7: { text: "a<b>&" } }), view, pictures);
        assert.match(written, /<span id="Label7">a&lt;b>&amp;<\/span>/);
        assert.match(written, /<span id="RES2">R1 &lt; 2 &amp; &quot;3&quot;<\/span>/);
    });
});

describe("the window's places", () => {
    const places = (of: WindowForm, hintLines = 9) =>
        placesCss(of, pictures, hinted, hintLines, style);

    test("are the form's, with the window's size and the values the style names", () => {
        const css = places(form);
        assert.equal(declarationsOf(css, "#Label4"), "left: 59px; top: 100px;");
        assert.equal(
            declarationsOf(css, "#RBASE1-box"),
            "left: 489px; top: 40px; width: 53px; height: 24px;",
        );
        assert.equal(
            declarationsOf(css, "#Image1"),
            "left: 33px; top: 68px; width: 717px; height: 237px;",
        );
        assert.equal(declarationsOf(css, '#PageControl1 [role="tab"]'), "width: 380px;");
        assert.equal(declarationsOf(css, '#PageControl1 [role="tablist"]'), "gap: 4px;");
        assert.match(
            declarationsOf(css, "#Form1"),
            /^width: 792px; height: 566px; .*--PageControl1-height: 185px; .*--entry-height: 16px; --hint-lines: 9;$/,
        );
    });

    // A hint stands under its page's controls, from the left of the label that heads its result.
    test("move a control and what stands by it where its row moves it", () => {
        const css = places(
            changed({ Label4: { left: 71 }, Bevel1: { height: 40 }, Bevel3: { top: 100 } }),
        );
        assert.equal(declarationsOf(css, "#Label4"), "left: 71px; top: 100px;");
        assert.equal(declarationsOf(css, "#USORTIE-hint"), "left: 71px; top: 132px;");
        assert.equal(declarationsOf(css, "#RES2-hint"), "left: 123px; top: 137px;");
    });

    test("give the hints room for their most lines", () => {
        assert.match(declarationsOf(places(form, 11), "#Form1"), /--hint-lines: 11;$/);
    });

    test("fail the build on a value the style names and the form does not give", () => {
        assert.throws(
            () => placesCss(form, pictures, hinted, 9, "p { left: var(--Label99-left); }"),
            /names a value of a control that the form does not have: Label99's left/,
        );
    });
});

describe("the most lines a hint has", () => {
    // The core, with a record of the states its views show, the boxes' entries in force and the
    // spinners' positions, and of the most lines of a hint they show.
    function recording(): { core: Core; states: Set<string>; most: () => number } {
        const states = new Set<string>();
        let most = 0;
        const record = (view: WindowView) => {
            for (const { hint = "" } of Object.values(view.controls)) {
                most = Math.max(most, hint.split("\n").length);
            }
            states.add(
                form.controls
                    .filter(({ kind }) => kind === "entryBox" || kind === "spinner")
                    .map(({ id }) => view.controls[id].entryInForce ?? view.controls[id].value)
                    .join(" "),
            );
            return view;
        };
        const recorded = Object.create(core) as Core;
        recorded.start = () => record(core.start());
        recorded.dispatch = (intent, given) => record(core.dispatch(intent, given));
        return { core: recorded, states, most: () => most };
    }

    test("are counted in every state the user can reach", () => {
        const { core: recorded, states, most } = recording();
        assert.equal(mostHintLines(recorded), most());
        // The multiplier and the base, then the volts, tens, tenths and hundredths.
        const reached = [...states].map((state) => state.split(" ").map(Number));
        for (let multiplier = 0; multiplier < 3; ++multiplier) {
            for (let base = 0; base < 24; ++base) {
                assert.ok(
                    reached.some(([m, b]) => m === multiplier && b === base),
                    `entries ${multiplier} and ${base}`,
                );
            }
        }
        const dialled = new Set(reached.map(([, , v, t, a, h]) => 1000 * t + 100 * v + 10 * a + h));
        for (let n = 126; n <= 2999; ++n) {
            assert.ok(dialled.has(n), `${n} dialled`);
        }
    });
});
