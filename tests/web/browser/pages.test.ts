// Both pages driven as a user drives them, in Chromium: picks in both boxes, typing in a box and
// leaving it, typing with its list open, clicks and keys on the spinners to both ends, a held
// arrow, one held at an end, the jump to the lowest voltage, "Trop forte" and the tabs, by mouse,
// keys and touch, each step checked against the shared expectation, with the range a real circuit
// gives under each result.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import type { TestPage as Page } from "./engine";
import { expectedTexts } from "../expected";
import { cannot, engine } from "./engine";
import { recordAnnouncements, siteInBrowser } from "./site";

const expected = expectedTexts();

// The output-voltage page's texts for R1 in ohms, the output voltage's hint under it.
const outputVoltage = (r1: number) => ({
    RES: String(r1),
    USORTIE: expected.outputVoltage[r1],
    hint: expected.outputVoltageHint[r1],
});
// The resistor page's texts for the digits shown, "0126" for 01,26 V, and the range that ends R1's
// hint.
const resistor = (digits: string) => ({
    digits,
    RES2: expected.resistor[Number(digits)],
    range: expected.resistorRange[Number(digits)],
});

async function outputVoltageTexts(page: Page) {
    return {
        RES: await page.textContent("#RES"),
        USORTIE: await page.textContent("#USORTIE"),
        hint: await page.textContent("#USORTIE-hint"),
    };
}

async function resistorTexts(page: Page) {
    const digits = await Promise.all(
        ["#FR22", "#FR21", "#FR2A", "#FR2B"].map((id) => page.textContent(id)),
    );
    const hint = (await page.textContent("#RES2-hint"))!;
    return {
        digits: digits.join(""),
        RES2: await page.textContent("#RES2"),
        range: hint.slice(hint.indexOf("Montage réel")),
    };
}

// Clicks a spinner's upper or lower arrow.
function arrow(page: Page, spinner: string, direction: "up" | "down") {
    return page.click(`#${spinner} > span:${direction === "up" ? "first-child" : "last-child"}`);
}

// Presses keys on a control, which takes the focus first.
async function press(page: Page, control: string, ...keys: string[]) {
    await page.focus(`#${control}`);
    for (const key of keys) {
        await page.keyboard.press(key);
    }
}

async function pick(page: Page, box: string, entry: string) {
    await page.click(`#${box}-box button`);
    await page.click(`#${box}-list li:text-is("${entry}")`);
}

// With the back/forward cache, which Playwright turns off: a page left and come back to is the
// same page, timers and all.
const site = siteInBrowser(undefined, { backForwardCache: true });

async function outputVoltagePage(): Promise<Page> {
    const page = await site.openPage();
    await page.click("#OngletF-tab");
    return page;
}

describe("the output-voltage page", () => {
    const paths: {
        name: string;
        steps: (page: Page) => Promise<void>;
        r1: number;
        shown?: Record<string, string>;
    }[] = [
        {
            name: "a base picked from the list",
            steps: (p) => pick(p, "RBASE1", " 47"),
            r1: 47,
        },
        {
            name: "a base, then multipliers",
            steps: async (p) => {
                await pick(p, "RBASE1", " 33");
                await pick(p, "RMULT1", " x 10");
                assert.deepEqual(await outputVoltageTexts(p), outputVoltage(330));
                await pick(p, "RMULT1", " x 100");
            },
            r1: 3300,
        },
        {
            name: "the multiplier before the base, too high",
            steps: async (p) => {
                await pick(p, "RMULT1", " x 100");
                await pick(p, "RBASE1", " 51");
            },
            r1: 5100,
        },
        {
            name: "a base typed in full",
            steps: async (p) => {
                await p.fill("#RBASE1", "");
                await p.type("#RBASE1", "47");
            },
            r1: 47,
        },
        {
            name: "typing that selects no entry, then leaving the box",
            steps: async (p) => {
                await pick(p, "RBASE1", " 47");
                await p.fill("#RBASE1", "4");
                assert.deepEqual(await outputVoltageTexts(p), outputVoltage(47));
                await p.keyboard.press("Tab");
                assert.equal(await p.inputValue("#RBASE1"), " 47");
            },
            r1: 47,
        },
        {
            name: "Down steps from the value in force, whatever was typed",
            steps: async (p) => {
                await pick(p, "RBASE1", " 47");
                await p.fill("#RBASE1", "9");
                await p.keyboard.press("ArrowDown");
                assert.equal(await p.inputValue("#RBASE1"), " 51");
                await press(p, "RMULT1", "PageDown", "ArrowDown", "ArrowDown");
            },
            r1: 5100,
        },
        {
            name: "Up at the first entry changes nothing",
            steps: async (p) => {
                await press(p, "RBASE1", "ArrowDown", "ArrowUp", "ArrowUp");
            },
            r1: 10,
        },
        {
            name: "the list by the keyboard: Alt+Down, Down, Enter",
            steps: async (p) => {
                await press(p, "RMULT1", "Alt+ArrowDown");
                assert.equal(await p.getAttribute("#RMULT1", "aria-expanded"), "true");
                await p.keyboard.press("ArrowDown");
                await p.keyboard.press("Enter");
                assert.equal(await p.getAttribute("#RMULT1", "aria-expanded"), "false");
            },
            r1: 100,
        },
        {
            name: "typed with the list open: it follows the typing, and Enter keeps it",
            steps: async (p) => {
                await press(p, "RBASE1", "F4", "Control+A");
                await p.keyboard.type("47");
                assert.equal(await p.getAttribute("#RBASE1", "aria-activedescendant"), "RBASE1-16");
                await p.keyboard.press("Enter");
                assert.equal(await p.isVisible("#RBASE1-list"), false);
                assert.equal(await p.inputValue("#RBASE1"), " 47");
            },
            r1: 47,
        },
        {
            name: "typed with the list open, in no entry: Enter closes the list and picks nothing",
            steps: async (p) => {
                await press(p, "RBASE1", "F4", "Control+A");
                await p.keyboard.type("9");
                assert.equal(await p.getAttribute("#RBASE1", "aria-activedescendant"), null);
                await p.keyboard.press("Enter");
                assert.equal(await p.isVisible("#RBASE1-list"), false);
                assert.equal(await p.inputValue("#RBASE1"), "9");
                await p.keyboard.press("Tab");
                assert.equal(await p.inputValue("#RBASE1"), " 10");
            },
            r1: 10,
        },
        {
            name: "Escape closes the list and picks nothing",
            steps: async (p) => {
                await press(p, "RBASE1", "F4", "ArrowDown", "Escape");
                assert.equal(await p.isVisible("#RBASE1-list"), false);
                assert.deepEqual(await outputVoltageTexts(p), outputVoltage(10));
                await p.keyboard.press("ArrowDown");
            },
            r1: 11,
        },
        {
            name: "the list opens on the entry in force, by its button too",
            steps: async (p) => {
                const highlighted = () => p.getAttribute("#RBASE1", "aria-activedescendant");
                await p.click("#RBASE1-box button");
                assert.equal(await highlighted(), "RBASE1-0");
                await p.click('#RBASE1-list li:text-is(" 47")');
                await p.fill("#RBASE1", "9");
                await p.click("#RBASE1-box button");
                assert.equal(await highlighted(), "RBASE1-16");
                await p.keyboard.press("ArrowDown");
                await p.keyboard.press("Enter");
            },
            r1: 51,
        },
    ];
    for (const path of paths) {
        test(path.name, async () => {
            const page = await outputVoltagePage();
            await path.steps(page);
            assert.deepEqual(await outputVoltageTexts(page), outputVoltage(path.r1));
            await page.context().close();
        });
    }

    test("shows its start texts, and the range for 10 ohms, until the first change", async () => {
        const page = await outputVoltagePage();
        assert.deepEqual(await outputVoltageTexts(page), {
            RES: "10",
            USORTIE: "1,31 V",
            hint:
                "Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n" +
                "Résistances à 1 % : 1,25 à 1,37 V\n" +
                "À prévoir : charge ≥ 4,60 mA, entrée 4,37 à 40 V\n" +
                "Résistances à 5 % : 1,24 à 1,37 V\n" +
                "À prévoir : charge ≥ 4,81 mA, entrée 4,37 à 40 V",
        });
        assert.equal(await page.inputValue("#RBASE1"), " 10");
        assert.equal(await page.inputValue("#RMULT1"), " x 1");
        await page.context().close();
    });

    // A long text pasted in. Firefox's driver inserts a text one character at a time, 1.4 ms
    // each: there a shorter one, still far longer than any entry.
    const pastedLength = engine === "firefox" ? 1_000 : 100_000;
    test("a box takes no more characters than its longest entry", async () => {
        const page = await outputVoltagePage();
        for (const [box, longest] of [
            ["RBASE1", " 10".length],
            ["RMULT1", " x 100".length],
        ] as const) {
            await press(page, box, "Control+A");
            await page.keyboard.insertText("4".repeat(pastedLength));
            assert.equal((await page.inputValue(`#${box}`)).length, longest);
        }
        assert.deepEqual(await outputVoltageTexts(page), outputVoltage(10));
        await page.context().close();
    });

    test("every R1 of the lists, stepped to with the keys", async () => {
        const page = await outputVoltagePage();
        for (const multiplier of [1, 10, 100]) {
            await press(page, "RBASE1", "Home");
            for (let i = 0; i < 24; ++i) {
                const base = Number((await page.inputValue("#RBASE1")).trim());
                if (i > 0 || multiplier > 1) {
                    assert.deepEqual(
                        await outputVoltageTexts(page),
                        outputVoltage(base * multiplier),
                    );
                }
                await page.keyboard.press("ArrowDown");
            }
            // Back to the first base, one entry at a time, then the next multiplier.
            for (let i = 0; i < 23; ++i) {
                await page.keyboard.press("ArrowUp");
            }
            await press(page, "RMULT1", "ArrowDown");
        }
        await page.context().close();
    });
});

describe("the resistor page", () => {
    const paths: {
        name: string;
        steps: (page: Page) => Promise<void>;
        digits: string;
    }[] = [
        {
            name: "down on the volts to the floor, which raises the voltage",
            steps: async (p) => {
                for (const digits of ["0400", "0300", "0200"]) {
                    await arrow(p, "FF21", "down");
                    assert.deepEqual(await resistorTexts(p), resistor(digits));
                }
                await arrow(p, "FF21", "down");
            },
            digits: "0126",
        },
        {
            name: "down on the hundredths at the floor",
            steps: async (p) => {
                await press(p, "FF21", "Home");
                await arrow(p, "FF2B", "down");
            },
            digits: "0126",
        },
        {
            name: "down on the tens from 10,00",
            steps: async (p) => {
                await arrow(p, "FF22", "up");
                await press(p, "FF21", "Home");
                assert.deepEqual(await resistorTexts(p), resistor("1000"));
                await arrow(p, "FF22", "down");
            },
            digits: "0126",
        },
        {
            name: "after the jump, the next click goes on from the raised digits",
            steps: async (p) => {
                await press(p, "FF21", "Home");
                await arrow(p, "FF2A", "up");
            },
            digits: "0136",
        },
        {
            name: "End on every digit: the highest voltage, and no further",
            steps: async (p) => {
                for (const id of ["FF22", "FF21", "FF2A", "FF2B"]) {
                    await press(p, id, "End");
                }
                await arrow(p, "FF22", "up");
                await press(p, "FF2B", "ArrowUp");
            },
            digits: "2999",
        },
        {
            name: "Page Up and Page Down step by five, stopping at the ends",
            steps: async (p) => {
                await press(p, "FF2A", "PageUp", "PageUp", "PageDown");
                await press(p, "FF22", "PageUp");
            },
            digits: "2540",
        },
        {
            name: "up and down on the hundredths computes 05,00",
            steps: async (p) => {
                await arrow(p, "FF2B", "up");
                await arrow(p, "FF2B", "down");
            },
            digits: "0500",
        },
    ];
    for (const path of paths) {
        test(path.name, async () => {
            const page = await site.openPage();
            await path.steps(page);
            assert.deepEqual(await resistorTexts(page), resistor(path.digits));
            await page.context().close();
        });
    }

    test("shows its start texts, and the hint for 660 ohms, until the first click", async () => {
        const page = await site.openPage();
        assert.deepEqual(await resistorTexts(page), {
            digits: "0500",
            RES2: "660,0 ohms",
            range: expected.resistorRange[500],
        });
        assert.equal(
            await page.textContent("#RES2-hint"),
            "Valeurs E24 voisines :\n620 Ω → 4,77 V\n680 Ω → 5,11 V\n" +
                "En série : 560 Ω + 100 Ω → 5,00 V (écart +0,00 %)\n" +
                "Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n" +
                "Résistances à 1 % : 4,72 à 5,35 V\n" +
                "À prévoir : charge ≥ 4,60 mA, entrée 8,35 à 40 V\n" +
                "Résistances à 5 % : 4,45 à 5,68 V\n" +
                "À prévoir : charge ≥ 4,81 mA, entrée 8,68 à 40 V",
        );
        // A click at a range end raises nothing.
        await arrow(page, "FF21", "down");
        await arrow(page, "FF22", "down");
        assert.equal(await page.textContent("#RES2"), resistor("0400").RES2);
        await page.context().close();
    });

    test("a held arrow repeats", async () => {
        const page = await site.openPage();
        const box = (await page.locator("#FF2B > span:first-child").boundingBox())!;
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        await page.mouse.down();
        await page.waitForFunction(() => document.getElementById("FR2B")!.textContent === "9");
        await page.mouse.up();
        assert.deepEqual(await resistorTexts(page), resistor("0509"));
        await page.context().close();
    });

    // Held at an end, an arrow says so on the press, and its repeats say nothing more.
    test("a held arrow says its end once", async () => {
        const page = await site.openPage();
        const said = await recordAnnouncements(page);
        const box = (await page.locator("#FF22 > span:last-child").boundingBox())!;
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        await page.mouse.down();
        // Held as a user holds it to see what it does: past the first pause and a dozen repeats.
        await page.evaluate(() => new Promise((held) => setTimeout(held, 1500)));
        await page.mouse.up();
        await page.waitForFunction(() => document.querySelector(".spinner .held") === null);
        assert.deepEqual(await said(), ["Déjà au minimum"]);
        assert.equal((await resistorTexts(page)).digits, "0500");
        await page.context().close();
    });

    test(
        "a held arrow stops when the page is left, and stays stopped when it comes back",
        { skip: cannot.backForwardCache },
        async () => {
            const page = await site.openPage();
            await page.evaluate(() =>
                addEventListener("pageshow", (event: PageTransitionEvent) => {
                    document.documentElement.dataset.restored = String(event.persisted);
                }),
            );
            const box = (await page.locator("#FF2B > span:first-child").boundingBox())!;
            await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
            await page.mouse.down();
            await page.waitForFunction(() => document.getElementById("FR2B")!.textContent === "2");
            // Away while holding, released there, and back: from the back/forward cache.
            await page.goto(`${site.url}icon-192.png`);
            await page.mouse.up();
            await page.goBack({ waitUntil: "commit" });
            await page.waitForSelector("html[data-restored]");
            assert.equal(
                await page.getAttribute("html", "data-restored"),
                "true",
                "the page does not come from the back/forward cache",
            );
            // A repeat left running steps within its first pause, 400 ms.
            const stepped = await page.evaluate(
                () =>
                    new Promise<boolean>((done) => {
                        const digit = document.getElementById("FR2B")!;
                        new MutationObserver(() => done(true)).observe(digit, {
                            childList: true,
                            characterData: true,
                            subtree: true,
                        });
                        setTimeout(() => done(false), 1000);
                    }),
            );
            assert.equal(stepped, false, "the digit steps by itself");
            assert.equal(await page.locator(".spinner .held").count(), 0);
            await page.context().close();
        },
    );
});

describe("the tabs", () => {
    test("switch pages by click and by arrow keys, and leave their texts alone", async () => {
        const page = await site.openPage();
        await arrow(page, "FF2A", "up");
        const resistorPage = await resistorTexts(page);
        await page.click("#OngletF-tab");
        assert.equal(await page.isVisible("#OngletC"), false);
        await pick(page, "RBASE1", " 22");
        await press(page, "OngletF-tab", "ArrowRight");
        assert.equal(await page.evaluate(() => document.activeElement?.id), "OngletC-tab");
        assert.equal(await page.isVisible("#OngletF"), false);
        assert.deepEqual(await resistorTexts(page), resistorPage);
        await page.keyboard.press("ArrowLeft");
        assert.deepEqual(await outputVoltageTexts(page), outputVoltage(22));
        assert.equal(await page.getAttribute("#OngletF-tab", "aria-selected"), "true");
        await page.context().close();
    });

    test(
        "a tap on a tab with a list open on a short phone shows its page",
        { skip: cannot.touch },
        async () => {
            const page = await site.openPage({
                viewport: { width: 320, height: 568 },
                hasTouch: true,
                isMobile: true,
            });
            await page.tap("#OngletF-tab");
            await page.tap("#RBASE1-box button");
            assert.equal(await page.isVisible("#RBASE1-list"), true);
            await page.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
            const tab = (await page.locator("#OngletC-tab").boundingBox())!;
            await page.touchscreen.tap(tab.x + tab.width / 2, tab.y + tab.height / 2);
            // The tab takes the focus on the press; its page shows on the release.
            await page.waitForFunction(() => document.activeElement?.id === "OngletC-tab");
            assert.equal(await page.isVisible("#OngletC"), true);
            assert.equal(await page.isVisible("#OngletF"), false);
            await page.context().close();
        },
    );
});
