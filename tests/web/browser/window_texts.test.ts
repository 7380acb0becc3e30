// The window's texts and fonts on the page, which the build writes from the window's form as the
// core gives it: the window's title, each label's text and each tab's caption shown, a label's
// leading dash hidden from screen readers, the tabs, the spinners and R1 named as the program
// names them, the spinners' ranges the program's; and with room for the window, each control in
// its font and colour.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { loadCore } from "../../../web/tools/core_in_node";
import { partIds } from "../../../web/src/page_ids";
import { siteFile } from "../paths";
import { siteInBrowser } from "./site";

const site = siteInBrowser();
const form = (await loadCore(siteFile("core.wasm"))).form;

describe("the window's texts", () => {
    test("are the form's, shown and named as in the program", async () => {
        const page = await site.openPage();
        // What the page holds of an element: its text, that of its parts hidden from screen
        // readers, the name they call it by and its range.
        const held = (id: string) =>
            page.evaluate((id) => {
                const element = document.getElementById(id)!;
                const hidden = element.querySelectorAll('[aria-hidden="true"]');
                return {
                    text: element.textContent,
                    hidden: [...hidden].map((part) => part.textContent).join(""),
                    name: element.getAttribute("aria-label"),
                    range: [
                        element.getAttribute("aria-valuemin"),
                        element.getAttribute("aria-valuemax"),
                    ],
                };
            }, id);
        assert.equal(await page.textContent(".caption"), form.title);
        assert.equal(await page.evaluate(() => document.title), form.applicationName);
        for (const { kind, id, text, name, minimum, maximum, decorative } of form.controls) {
            if (kind === "label" && text !== "" && !decorative) {
                const { text: shown, hidden } = await held(id);
                assert.deepEqual([shown, hidden], [text, text.startsWith("-") ? "-" : ""], id);
            } else if (kind === "page") {
                const { text: caption, name: tabName } = await held(partIds.tab(id));
                assert.deepEqual([caption, tabName], [text, name], id);
            } else if (kind === "spinner") {
                const { name: spinnerName, range } = await held(id);
                assert.deepEqual(
                    [spinnerName, range],
                    [name, [String(minimum), String(maximum)]],
                    id,
                );
            }
        }
        // R1 is read with its name; the other results, with the heading they hold.
        const r1 = form.controls.find(({ id }) => id === "RES")!;
        assert.equal(await page.textContent("#RES-result .screen-reader-only"), r1.name);
        await page.context().close();
    });

    test("are in the form's fonts and colours with room for the window", async () => {
        const page = await site.openPage({ viewport: { width: 1280, height: 800 } });
        const fontOf = (selector: string) =>
            page.evaluate((selector) => {
                const style = getComputedStyle(document.querySelector(selector)!);
                return {
                    size: parseFloat(style.fontSize),
                    bold: Number(style.fontWeight) >= 700,
                    italic: style.fontStyle === "italic",
                    colour: style.color,
                };
            }, selector);
        const rgb = (hex: string) =>
            `rgb(${[1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)).join(", ")})`;
        for (const control of form.controls.filter(({ font }) => font.size > 0)) {
            const { id, kind } = control;
            const selector = kind === "pageControl" ? `#${id} [role="tab"]` : `#${id}`;
            assert.deepEqual(
                await fontOf(selector),
                { ...control.font, colour: rgb(control.colour) },
                id,
            );
        }
        await page.context().close();
    });
});
