// The page on a phone, a tablet and a desktop screen, with a desktop's scrollbars: nothing scrolls
// sideways at any width, every control is in view and the schematic keeps its proportions; with a mouse and 800 px of room the controls
// stand at the program's places in the window; narrower, or under a finger at any width, every
// target is at least 44 × 44 px.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import type { TestPage as Page } from "./engine";
import { cannot } from "./engine";
import { siteInBrowser } from "./site";

const site = siteInBrowser(undefined, { classicScrollbars: true });

const pages = {
    OngletF: [
        "Label1",
        "Label8",
        "Label7",
        "RBASE1",
        "RMULT1",
        "Label2",
        "RES",
        "Label4",
        "USORTIE",
        "USORTIE-hint",
    ],
    OngletC: [
        "Label26",
        "FR22",
        "FR21",
        "Label33",
        "FR2A",
        "FR2B",
        "Label36",
        "FF22",
        "FF21",
        "FF2A",
        "FF2B",
        "Label10",
        "RES2",
        "RES2-hint",
    ],
};
const window = ["Label5", "Image1", "OngletF-tab", "OngletC-tab", "Label3", "Label11"];

interface Box {
    x: number;
    y: number;
    width: number;
    height: number;
}

// The boxes of the elements that CSS selectors find, within the page's viewport, measured in one
// call to the page: over WebDriver each call costs far more than the measuring.
async function boxes(page: Page, selectors: string[]): Promise<Box[]> {
    const found = await page.evaluate(
        (selectors) =>
            selectors.map((selector) => {
                const element = document.querySelector(selector);
                if (!element || element.getClientRects().length === 0) {
                    return null;
                }
                const { x, y, width, height } = element.getBoundingClientRect();
                return { x, y, width, height };
            }),
        selectors,
    );
    return found.map((box, i) => {
        assert.ok(box, `${selectors[i]} is not shown`);
        return box;
    });
}

const byId = (id: string) => `[id="${id}"]`;

async function box(page: Page, id: string): Promise<Box> {
    return (await boxes(page, [byId(id)]))[0];
}

// The width the page has beside any scrollbar, and how far it scrolls sideways.
function pageWidth(page: Page) {
    return page.evaluate(() => ({
        width: document.documentElement.clientWidth,
        sideways: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    }));
}

// Every control of the window and of the page in front lies inside the page's width, and the
// document is no wider than that.
async function checkInView(page: Page, shown: keyof typeof pages) {
    const { width, sideways } = await pageWidth(page);
    const ids = [...window, ...pages[shown]];
    for (const [i, { x, width: w, height }] of (await boxes(page, ids.map(byId))).entries()) {
        assert.ok(x >= 0 && x + w <= width, `${ids[i]} spans ${x} to ${x + w} of ${width}`);
        assert.ok(w > 0 && height > 0, `${ids[i]} is empty`);
    }
    assert.ok(sideways <= 0, `the page scrolls ${sideways} px sideways`);
    const schematic = await box(page, "Image1");
    const [width717, height237] = await schematicProportions(page);
    assert.ok(
        Math.abs(schematic.height - (schematic.width * height237) / width717) < 0.5,
        `the schematic is ${schematic.width} × ${schematic.height}, not ${width717} : ${height237}`,
    );
    assert.deepEqual(
        await labelsWithColonAlone(page),
        [],
        "labels whose colon wraps onto a line alone",
    );
}

// The schematic's own width and height, which it keeps in proportion at any width.
function schematicProportions(page: Page): Promise<[number, number]> {
    return page.evaluate(() => {
        const image = document.getElementById("Image1")!;
        return [Number(image.getAttribute("width")), Number(image.getAttribute("height"))];
    });
}

// The labels shown whose closing colon stands on a line of its own, apart from the word before.
// (No function is named within the page's script: the test's compiler would wrap it in a helper
// that the page does not have.)
function labelsWithColonAlone(page: Page): Promise<string[]> {
    return page.evaluate(() => {
        const alone: string[] = [];
        for (const label of document.querySelectorAll<HTMLElement>("p[id^='Label']")) {
            if (label.offsetParent === null || !label.textContent!.endsWith(" :")) {
                continue;
            }
            const walker = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
            const characters: [Node, number][] = [];
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                for (let i = 0; i < node.textContent!.length; i++) {
                    characters.push([node, i]);
                }
            }
            // The colon, and the last letter of the word before it.
            const tops = [characters.at(-1)!, characters.at(-3)!].map(([node, offset]) => {
                const range = document.createRange();
                range.setStart(node, offset);
                range.setEnd(node, offset + 1);
                return range.getBoundingClientRect().top;
            });
            if (tops[0] !== tops[1]) {
                alone.push(label.id);
            }
        }
        return alone;
    });
}

// Below 800 px the page is one column under a mouse as under a finger: an engine whose driver
// emulates no touch screen is tried there with a mouse, and not at the widths where only a finger
// makes one column.
function pointerAt(width: number, pointer: "finger" | "mouse") {
    return cannot.touch && width < 800 ? "mouse" : pointer;
}
function skipAt(width: number, pointer: "finger" | "mouse") {
    return pointerAt(width, pointer) === "finger" ? cannot.touch : undefined;
}

describe("in one column", () => {
    for (const [width, height, wanted] of [
        [360, 740, "finger"],
        [320, 568, "finger"],
        [799, 600, "mouse"],
        [1024, 768, "finger"],
        [1920, 1080, "finger"],
    ] as const) {
        const pointer = pointerAt(width, wanted);
        const name = `${width} × ${height}, ${pointer}: all in view, targets of 44 × 44 px`;
        test(name, { skip: skipAt(width, wanted) }, async () => {
            const page = await site.openPage({
                viewport: { width, height },
                hasTouch: pointer === "finger",
            });
            await checkInView(page, "OngletC");
            const checkTargets = async (targets: string[]) => {
                const found = await boxes(
                    page,
                    targets.map((target) => `#${target}`),
                );
                for (const [i, { width, height }] of found.entries()) {
                    assert.ok(width >= 44 && height >= 44, `${targets[i]}: ${width} × ${height}`);
                }
            };
            await checkTargets([
                "OngletF-tab",
                "OngletC-tab",
                ...["FF22", "FF21", "FF2A", "FF2B"].flatMap((id) => [
                    `${id} > span:first-child`,
                    `${id} > span:last-child`,
                ]),
            ]);
            await page.click("#OngletF-tab");
            await checkInView(page, "OngletF");
            await page.click("#RMULT1-box button");
            await checkTargets([
                "RBASE1",
                "RMULT1",
                "RBASE1-box button",
                "RMULT1-box button",
                "RMULT1-list li:first-child",
            ]);
            await page.context().close();
        });
    }
});

describe("with a mouse and room for the window", () => {
    // The program's places: left and top within the window's client area, or within the page.
    const places: [string, number, number][] = [
        ["Bevel7", 207, 12],
        ["Label5", 224, 20],
        ["Image1", 33, 68],
        ["PageControl1", 15, 328],
        ["OngletF-tab", 15, 328],
        ["OngletC-tab", 399, 328],
        ["Label3", 12, 648],
        ["Label11", 676, 648],
    ];
    const pagePlaces: Record<keyof typeof pages, [string, number, number][]> = {
        OngletF: [
            ["Bevel1", 487, 92],
            ["USORTIE", 495, 96],
            ["Label4", 59, 100],
            ["Label1", 43, 44],
            ["Label2", 637, 40],
            ["RES", 657, 40],
            ["Label7", 549, 24],
            ["Label8", 497, 24],
            ["RBASE1-box", 489, 40],
            ["RMULT1-box", 549, 40],
        ],
        OngletC: [
            ["Bevel3", 512, 92],
            ["Bevel8", 512, 16],
            ["Label26", 3, 40],
            ["FR22", 523, 20],
            ["FR21", 543, 20],
            ["Label33", 559, 20],
            ["FR2A", 571, 20],
            ["FR2B", 591, 20],
            ["Label36", 619, 20],
            ["Label10", 123, 104],
            ["RES2", 519, 96],
            ["FF21", 540, 40],
            ["FF22", 520, 40],
            ["FF2A", 568, 40],
            ["FF2B", 588, 40],
        ],
    };

    // The frames' edges are within their sizes.
    const windowSizes: [string, number, number][] = [
        ["Bevel7", 385, 41],
        ["Image1", 717, 237],
    ];
    const sizes: Record<keyof typeof pages, [string, number, number][]> = {
        OngletF: [
            ["Bevel1", 142, 37],
            ["RBASE1-box", 53, 24],
            ["RMULT1-box", 81, 24],
            ["OngletF-tab", 380, 37],
        ],
        OngletC: [
            ["Bevel3", 176, 37],
            ["Bevel8", 177, 57],
            ["FF21", 16, 28],
            ["FF22", 16, 29],
            ["FF2A", 16, 28],
            ["FF2B", 16, 28],
        ],
    };

    // A result's hint lies under it, from its caption's left, within the page, R1's nine lines
    // at their longest included; the credits stand below the page.
    async function checkHintWithinItsPage(page: Page, shown: keyof typeof pages) {
        const [hint, result, caption, frame, credits] = await boxes(
            page,
            (shown === "OngletC"
                ? ["RES2-hint", "RES2", "Label10", shown, "Label3"]
                : ["USORTIE-hint", "USORTIE", "Label4", shown, "Label3"]
            ).map(byId),
        );
        assert.ok(hint.y >= result.y + result.height, "the hint is not under its result");
        assert.equal(hint.x, caption.x, "the hint is not at its caption's left");
        assert.ok(
            hint.y + hint.height <= frame.y + frame.height,
            "the hint spills out of its page",
        );
        assert.ok(frame.y + frame.height <= credits.y, "the credits overlap the page");
    }

    // Each control's left and top from the origin, or its width and height.
    async function checkPlaces(page: Page, origin: Box, expected: [string, number, number][]) {
        const found = await boxes(
            page,
            expected.map(([id]) => byId(id)),
        );
        for (const [i, [id, left, top]] of expected.entries()) {
            assert.deepEqual([found[i].x - origin.x, found[i].y - origin.y], [left, top], id);
        }
    }
    async function checkSizes(page: Page, expected: [string, number, number][]) {
        const found = await boxes(
            page,
            expected.map(([id]) => byId(id)),
        );
        for (const [i, [id, width, height]] of expected.entries()) {
            assert.deepEqual([found[i].width, found[i].height], [width, height], id);
        }
    }

    for (const [width, height] of [
        [1280, 800],
        [1024, 768],
    ]) {
        test(`${width} × ${height}: the window's layout at the program's places and sizes`, async () => {
            const page = await site.openPage({
                viewport: { width, height },
            });
            const client = await box(page, "Form1");
            assert.deepEqual([client.width, client.height], [792, 674]);
            await checkPlaces(page, client, places);
            await checkSizes(page, windowSizes);
            for (const shown of ["OngletC", "OngletF"] as const) {
                await page.click(`#${shown}-tab`);
                await checkInView(page, shown);
                await checkPlaces(page, await box(page, shown), pagePlaces[shown]);
                await checkSizes(page, sizes[shown]);
                await checkHintWithinItsPage(page, shown);
            }
            await page.context().close();
        });
    }
});

describe("a box's list", () => {
    // It opens within the screen, so that closing it, as a press elsewhere does, moves nothing on
    // the page: below its box, shortened to the room there, or above it where fewer than three
    // entries would fit below.
    for (const [width, height, wanted, side] of [
        [320, 568, "finger", "below"],
        [1280, 800, "mouse", "below"],
        [1280, 500, "mouse", "above"],
    ] as const) {
        const pointer = pointerAt(width, wanted);
        const name = `opens ${side} its box at ${width} × ${height}, ${pointer}, within the screen`;
        test(name, { skip: skipAt(width, wanted) }, async () => {
            const page = await site.openPage({
                viewport: { width, height },
                hasTouch: pointer === "finger",
            });
            await page.click("#OngletF-tab");
            const pageHeight = () => page.evaluate(() => document.documentElement.scrollHeight);
            // The box where the page puts it, at the top of the page, and a click on its button
            // there, which no driver scrolls away first.
            await page.evaluate(() => scrollTo(0, 0));
            const closed = await pageHeight();
            const button = (await page.locator("#RBASE1-box button").boundingBox())!;
            await page.mouse.click(button.x + button.width / 2, button.y + button.height / 2);
            const list = await box(page, "RBASE1-list");
            const entryBox = await box(page, "RBASE1-box");
            const screen = await page.evaluate(() => document.documentElement.clientHeight);
            assert.equal(await pageHeight(), closed);
            assert.ok(
                list.y >= 0 && list.y + list.height <= screen,
                `the list spans ${list.y} to ${list.y + list.height} of ${screen}`,
            );
            assert.ok(
                side === "below"
                    ? list.y >= entryBox.y + entryBox.height - 1
                    : list.y + list.height <= entryBox.y + 1,
                `the list is not ${side} its box`,
            );
            await page.context().close();
        });
    }
});

describe("with a desktop's scrollbars", () => {
    // The page in a frame 600 px tall, so that a scrollbar takes room beside it at every width; the
    // frame's width is its viewport's, as a window's is. Any page of the host will do as the frame's
    // parent: the icon's.
    test("nothing scrolls sideways, and the schematic keeps its proportions, at any width from 320 to 1920 px", async () => {
        const page = await site.openPage({
            viewport: { width: 1940, height: 640 },
        });
        await page.goto(`${site.url}icon-192.png`);
        await page.evaluate(
            (url) =>
                new Promise((loaded) => {
                    const frame = document.createElement("iframe");
                    frame.style.cssText = "height: 600px; border: 0";
                    frame.src = url;
                    frame.onload = loaded;
                    document.body.append(frame);
                }),
            site.url,
        );
        await page.waitForFunction(() =>
            document.querySelector("iframe")!.contentDocument?.querySelector("html[data-ready]"),
        );
        const found = await page.evaluate(() => {
            const frame = document.querySelector("iframe")!;
            const root = frame.contentDocument!.documentElement;
            const schematic = frame.contentDocument!.getElementById("Image1")!;
            const proportion =
                Number(schematic.getAttribute("height")) / Number(schematic.getAttribute("width"));
            const widths: {
                width: number;
                scrollbar: boolean;
                sideways: number;
                schematic: string;
                stretched: boolean;
            }[] = [];
            for (let width = 320; width <= 1920; ++width) {
                frame.style.width = `${width}px`;
                const { width: shown, height } = schematic.getBoundingClientRect();
                widths.push({
                    width,
                    scrollbar: root.clientWidth < width,
                    sideways: root.scrollWidth - root.clientWidth,
                    schematic: `${shown} × ${height}`,
                    stretched: Math.abs(height - shown * proportion) >= 0.5,
                });
            }
            return widths;
        });
        if (!cannot.classicScrollbars) {
            assert.deepEqual(
                found.filter((at) => !at.scrollbar).map((at) => at.width),
                [],
                "widths without a scrollbar",
            );
        }
        assert.deepEqual(
            found.filter((at) => at.sideways > 0),
            [],
            "widths that scroll sideways",
        );
        assert.deepEqual(
            found.filter((at) => at.stretched).map((at) => `${at.width}: ${at.schematic}`),
            [],
            "widths where the schematic loses its proportions",
        );
        await page.context().close();
    });
});
