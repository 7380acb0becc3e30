// The page as keyboard and screen-reader users meet it: axe-core finds no violation on either
// tab at either width, Tab goes through the controls in the program's order and then to the
// results that have a hint, with a focus ring on each, the boxes and the spinners are described
// by their page's results, and what changed is announced by a polite live region.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { describe, test } from "node:test";
import type { TestPage as Page } from "./engine";
import { fromWeb } from "../npm";
import { cannot, playwrightContext } from "./engine";
import { recordAnnouncements, siteInBrowser } from "./site";

const axeSource = readFileSync(fromWeb.resolve("axe-core/axe.min.js"), "utf8");

const site = siteInBrowser();

interface Violation {
    id: string;
    nodes: { target: string[] }[];
}

async function axeViolations(page: Page): Promise<{ id: string; targets: string[] }[]> {
    await page.evaluate(axeSource);
    const violations = await page.evaluate(
        async () =>
            (
                await (
                    window as unknown as {
                        axe: { run(): Promise<{ violations: Violation[] }> };
                    }
                ).axe.run()
            ).violations,
    );
    return violations.map((v) => ({
        id: v.id,
        targets: v.nodes.flatMap((node) => node.target),
    }));
}

describe("axe-core", () => {
    for (const [width, height] of [
        [1280, 800],
        [360, 740],
    ]) {
        test(`finds no violation on either tab at ${width} × ${height}`, async () => {
            const page = await site.openPage({ viewport: { width, height } });
            assert.deepEqual(await axeViolations(page), []);
            await page.click("#OngletF-tab");
            await page.click("#RBASE1-box button");
            assert.deepEqual(await axeViolations(page), []);
            await page.context().close();
        });
    }
});

describe("the keyboard", () => {
    // A result takes the focus with its heading; the ring goes round its value.
    async function focused(page: Page) {
        return page.evaluate(() => {
            const element = document.activeElement!;
            const ringed = element.classList.contains("result")
                ? element.lastElementChild!
                : element;
            const style = getComputedStyle(ringed);
            return {
                id: element.id,
                ring: `${style.outlineStyle} ${style.outlineWidth}`,
            };
        });
    }

    test("goes through the controls in the program's order, then the results with a hint, with a focus ring on each", async () => {
        const page = await site.openPage();
        const expectFocus = async (id: string) =>
            assert.deepEqual(await focused(page), { id, ring: "solid 2px" });
        for (const id of ["OngletC-tab", "FF21", "FF22", "FF2A", "FF2B", "RES2-result"]) {
            await page.keyboard.press("Tab");
            await expectFocus(id);
        }
        for (const id of ["FF2B", "FF2A", "FF22", "FF21", "OngletC-tab"]) {
            await page.keyboard.press("Shift+Tab");
            await expectFocus(id);
        }
        await page.keyboard.press("ArrowLeft");
        await expectFocus("OngletF-tab");
        for (const id of ["RMULT1", "RBASE1", "USORTIE-result"]) {
            await page.keyboard.press("Tab");
            await expectFocus(id);
        }
        await page.context().close();
    });
});

describe("the names screen readers say", () => {
    // The tabs by their words, without the dashes of their captions; the spinners by their digit,
    // so that "Volts, 5" is never heard as five volts.
    test("call the tabs and the spinners by what they are", async () => {
        const page = await site.openPage();
        const named: [string, "tab" | "spinbutton", string][] = [
            ["OngletF-tab", "tab", "Tension de sortie"],
            ["OngletC-tab", "tab", "Résistance R1"],
            ["FF22", "spinbutton", "Chiffre des dizaines"],
            ["FF21", "spinbutton", "Chiffre des unités"],
            ["FF2A", "spinbutton", "Chiffre des dixièmes"],
            ["FF2B", "spinbutton", "Chiffre des centièmes"],
        ];
        for (const [id, role, name] of named) {
            const found = page.getByRole(role, { name, exact: true });
            assert.equal(await found.getAttribute("id"), id, `${role} "${name}"`);
        }
        await page.context().close();
    });
});

// What screen readers get of the element with that id: its role, its description and its live
// setting, from Chromium's accessibility tree; where the driver shows no tree, from the markup
// that the engine builds its tree from (a plain text, no node of its own, has none of them).
async function accessibilityOf(
    page: Page,
    id: string,
): Promise<{ role?: string; description: string; live?: string }> {
    if (cannot.accessibilityTree) {
        const { role, description, live } = await page.evaluate((id) => {
            const element = document.getElementById(id)!;
            const described = (element.getAttribute("aria-describedby") ?? "").split(" ");
            return {
                role: element.getAttribute("role") ?? "generic",
                description:
                    element.getAttribute("aria-description") ??
                    described
                        .map((part) => document.getElementById(part)?.textContent ?? "")
                        .join(" ")
                        .trim(),
                live: element.getAttribute("aria-live"),
            };
        }, id);
        return { role, description, live: live ?? undefined };
    }
    const session = await playwrightContext(page.context()).newCDPSession(page as never);
    const { nodes } = await session.send("Accessibility.getFullAXTree");
    const backendNodeId = (
        await session.send("DOM.describeNode", {
            objectId: (
                await session.send("Runtime.evaluate", {
                    expression: `document.getElementById("${id}")`,
                })
            ).result.objectId,
        })
    ).node.backendNodeId;
    const node = nodes.find((n) => n.backendDOMNodeId === backendNodeId);
    return {
        role: node?.role?.value,
        description: node?.description?.value ?? "",
        live: node?.properties?.find((p) => p.name === "live")?.value.value,
    };
}

describe("the results' descriptions", () => {
    // Each range is followed by what the supply needs: the load, and the input from 3 V above the
    // range's high end.
    const needs = (range: string, load: string) => {
        const input = Math.round(Number(range.split(" à ")[1].replace(",", ".")) * 100) + 300;
        const volts = `${Math.floor(input / 100)},${String(input % 100).padStart(2, "0")}`;
        return `À prévoir, charge au moins ${load} milliampères, entrée ${volts} à 40 V`;
    };
    const range = (at1: string, at5: string) =>
        "Montage réel, tension de référence 1,20 à 1,30 V, courant d'ajustement au plus 100 " +
        `microampères, Résistances à 1 pour cent, ${at1} V. ${needs(at1, "4,60")}. ` +
        `Résistances à 5 pour cent, ${at5} V. ${needs(at5, "4,81")}`;
    const description = async (page: Page, id: string) =>
        (await accessibilityOf(page, id)).description;

    // Each result is described by its hint in words: R1's E24 values, then, for both, the range a
    // real circuit gives; beside "Trop forte", nothing.
    test("are the hints in words, the range a real circuit gives included", async () => {
        const page = await site.openPage();
        assert.equal(
            await description(page, "RES2-result"),
            "Valeurs E24 voisines, 620 ohms, 4,77 V. 680 ohms, 5,11 V. En série, 560 ohms plus " +
                "100 ohms, 5,00 V, écart plus 0,00 pour cent. " +
                range("4,72 à 5,35", "4,45 à 5,68"),
        );
        await page.click("#OngletF-tab");
        assert.equal(
            await description(page, "USORTIE-result"),
            range("1,25 à 1,37", "1,24 à 1,37"),
        );
        for (const [box, entry] of [
            ["RMULT1", " x 100"],
            ["RBASE1", " 51"],
        ]) {
            await page.click(`#${box}-box button`);
            await page.click(`#${box}-list li:text-is("${entry}")`);
        }
        assert.equal(await page.textContent("#USORTIE"), "Trop forte");
        assert.equal(await description(page, "USORTIE-result"), "");
        await page.context().close();
    });
});

// The boxes and the spinners are described by their page's results. The announcements say what
// changed: a control changed while it has the focus loses its description until the focus leaves
// it, so that a screen reader that says every change of the focused control's description does not
// say the change twice.
describe("the controls' descriptions", () => {
    const description = async (page: Page, id: string) =>
        (await accessibilityOf(page, id)).description;
    const descriptions = (page: Page, ids: string[]) =>
        Promise.all(ids.map((id) => description(page, id)));

    test("are their page's results, but for the focused control changed", async () => {
        const page = await site.openPage();
        const spinners = ["FF22", "FF21", "FF2A", "FF2B"];
        assert.deepEqual(
            await descriptions(page, spinners),
            Array(4).fill("5,00 V, R1 660,0 ohms"),
        );
        await page.focus("#FF2B");
        await page.keyboard.press("ArrowUp");
        const results = "5,01 V, R1 661,76 ohms";
        assert.deepEqual(await descriptions(page, spinners), [results, results, results, ""]);
        await page.keyboard.press("Shift+Tab");
        assert.deepEqual(await descriptions(page, spinners), Array(4).fill(results));

        await page.click("#OngletF-tab");
        const boxes = ["RMULT1", "RBASE1"];
        assert.deepEqual(await descriptions(page, boxes), Array(2).fill("R1 10 ohms, 1,31 V"));
        await page.focus("#RMULT1");
        await page.keyboard.press("ArrowDown");
        assert.deepEqual(await descriptions(page, boxes), ["", "R1 100 ohms, 1,82 V"]);
        await page.keyboard.press("Tab");
        assert.deepEqual(await descriptions(page, boxes), Array(2).fill("R1 100 ohms, 1,82 V"));
        await page.context().close();
    });
});

describe("the live region", () => {
    // What the accessibility tree holds for an element: its role and its live setting.
    async function liveSetting(page: Page, id: string) {
        const { role, live } = await accessibilityOf(page, id);
        return { role, live };
    }

    // What the one live region says now, and whether it is seen: a sighted reader has the page.
    async function announced(page: Page) {
        const region = page.locator("#announcements");
        const box = (await region.boundingBox())!;
        return {
            ...(await liveSetting(page, "announcements")),
            text: (await region.textContent())!.trim(),
            seen: box.width > 1 || box.height > 1,
        };
    }

    test("is the one that says what changed, in words, and is not seen", async () => {
        const page = await site.openPage();
        await page.click("#FF2B > span:first-child");
        assert.deepEqual(await announced(page), {
            role: "generic",
            live: "polite",
            text: "5,01 V, R1 661,76 ohms",
            seen: false,
        });
        await page.focus("#FF2B");
        await page.keyboard.press("End");
        await page.keyboard.press("ArrowUp");
        assert.equal((await announced(page)).text, "Déjà au maximum");
        await page.click("#OngletF-tab");
        await page.focus("#RBASE1");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("ArrowDown");
        assert.equal((await announced(page)).text, "R1 12 ohms, 1,32 V");
        await page.keyboard.press("Backspace");
        await page.keyboard.press("Tab");
        assert.equal((await announced(page)).text, "Base, retour à 12");
        // The results are read where they are, not announced a second time.
        for (const id of ["RES", "USORTIE", "RES2"]) {
            assert.equal((await liveSetting(page, id)).live, undefined, id);
        }
        await page.context().close();
    });

    // The core has nothing to say while the user types a text that is no entry: the region keeps
    // what it said, so that a screen reader hears nothing new, not even an empty message.
    test("is left as it is while the user types a text that is no entry", async () => {
        const page = await site.openPage();
        await page.click("#OngletF-tab");
        const said = await recordAnnouncements(page);
        await page.focus("#RBASE1");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("Backspace");
        assert.equal(await page.inputValue("#RBASE1"), " 1");
        await page.keyboard.press("Tab");
        assert.deepEqual(await said(), ["R1 11 ohms, 1,31 V", "Base, retour à 11"]);
        await page.context().close();
    });
});
