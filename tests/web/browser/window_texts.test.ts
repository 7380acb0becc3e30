// The window's texts on the page, which the build writes from the window's layout table: the
// window's title, each label's text and each tab's caption shown, a label's leading dash hidden
// from screen readers, the tabs, the spinners and R1 named as the program names them, and the
// spinners' ranges the program's.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { readLayoutTable } from "../../../web/tools/layout_table";
import { root } from "../paths";
import { siteInBrowser } from "./site";

const site = siteInBrowser();

describe("the window's texts", () => {
    test("are the layout table's, shown and named as in the program", async () => {
        const table = readLayoutTable(root);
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
        assert.equal(await page.textContent(".caption"), table.window.title);
        for (const { kind, name, text, accessibleName, minimum, maximum } of table.controls) {
            if (kind === "label" && text !== undefined) {
                const { text: shown, hidden } = await held(name);
                assert.deepEqual([shown, hidden], [text, text.startsWith("-") ? "-" : ""], name);
            } else if (kind === "page") {
                const { text: caption, name: tabName } = await held(`${name}-tab`);
                assert.deepEqual([caption, tabName], [text, accessibleName], name);
            } else if (kind === "spinner") {
                const { name: spinnerName, range } = await held(name);
                assert.deepEqual(
                    [spinnerName, range],
                    [accessibleName, [String(minimum), String(maximum)]],
                    name,
                );
            }
        }
        // R1 is read with its name; the other results, with the heading they hold.
        const r1 = table.controls.find((control) => control.name === "RES")!;
        assert.equal(await page.textContent("#RES-result .screen-reader-only"), r1.accessibleName);
        await page.context().close();
    });
});
