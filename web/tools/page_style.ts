// The window's facts in the page's style, written from its form: the window's colours and font,
// each control's font and colour, and, for the layout with room for the window, each control's
// place and size, the tabs' width and gap, the entries' height, the hints' places and the room
// they take. The style (site/style.css) holds the look that is the web's own and says where each
// of these goes:
//
//   /* {{window}} */   within its :root rule: the colours as custom properties, --window-ground
//                       for windowGround, and the window's font as --font-family and font;
//   /* {{fonts}} */    each control's font and colour, with no weight of their own, so that the
//                       style's own rules adapt them for the one-column layout;
//   /* {{places}} */   within the rules for room for the window, at their end: the places, and on
//                       the window's rule the values the style names, var(--Label4-left) for
//                       Label4's left or var(--Label5-font-size), with --entry-height and
//                       --hint-lines, the most lines a hint has.
import type { ControlForm, Font, WindowForm } from "../src/core";
import { partIds } from "../src/page_ids";

// A picture's size, by its file in assets/.
export type PictureSizes = Record<string, { width: number; height: number }>;

type Declarations = Record<string, string | number>;

function declarations(values: Declarations): string {
    return Object.entries(values)
        .map(
            ([property, value]) =>
                `${property}: ${typeof value === "number" ? `${value}px` : value};`,
        )
        .join(" ");
}

function rule(selector: string, values: Declarations): string {
    return `${selector} { ${declarations(values)} }`;
}

// "windowGround" is "--window-ground".
function customProperty(name: string): string {
    return `--${name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`)}`;
}

// The families by name, a generic one last where none of them is there.
function fontFamilies(families: string[]): string {
    return [
        ...families.map((family) => (/\s/.test(family) ? `"${family}"` : family)),
        "sans-serif",
    ].join(", ");
}

function font({ size, bold, italic }: Font): string {
    return [italic && "italic", bold && "bold", `${size}px`, "var(--font-family)"]
        .filter(Boolean)
        .join(" ");
}

export function windowDeclarations(form: WindowForm): string {
    return declarations({
        ...Object.fromEntries(
            Object.entries(form.colours).map(([name, colour]) => [customProperty(name), colour]),
        ),
        "--font-family": fontFamilies(form.fontFamilies),
        font: font(form.font),
    });
}

// What shows a control's text: a box's field and list, a page control's tabs, another control
// itself.
function textSelector({ id, kind }: ControlForm): string {
    if (kind === "entryBox") {
        return `#${id}, #${partIds.list(id)}`;
    }
    if (kind === "pageControl") {
        return `#${id} [role="tab"]`;
    }
    return `#${id}`;
}

export function controlFonts(form: WindowForm): string {
    return form.controls
        .filter((control) => control.font.size > 0)
        .map((control) =>
            rule(`:where(${textSelector(control)})`, {
                font: font(control.font),
                color: control.colour,
            }),
        )
        .join("\n");
}

interface PlaceRule {
    selector: string;
    values: Declarations;
}

// Each control's place and size within the window or its page, the box's for a box with its
// button, a picture's its file's; pages have none of their own, nor what is not seen.
function placeRules(form: WindowForm, pictures: PictureSizes): PlaceRule[] {
    const rules: PlaceRule[] = [];
    for (const control of form.controls) {
        const { id, kind, left, top, width, height } = control;
        if (kind === "page" || kind === "announcer") {
            continue;
        }
        const values: Declarations = { left, top };
        if (width > 0 && height > 0) {
            Object.assign(values, { width, height });
        }
        if (kind === "picture") {
            const { width, height } = pictures[control.source];
            Object.assign(values, { width, height });
        }
        rules.push({ selector: `#${kind === "entryBox" ? partIds.box(id) : id}`, values });
        if (kind === "pageControl") {
            rules.push({ selector: `#${id} [role="tab"]`, values: { width: form.tabWidth } });
            rules.push({ selector: `#${id} [role="tablist"]`, values: { gap: form.tabGap } });
        }
    }
    return rules;
}

// Each result's hint under its page's controls, from the left of the label that heads it.
function hintRules(form: WindowForm, hinted: string[]): PlaceRule[] {
    const byId = new Map(form.controls.map((control) => [control.id, control]));
    return hinted.map((id) => {
        const result = byId.get(id)!;
        const lowest = Math.max(
            ...form.controls
                .filter((control) => control.parent === result.parent && control.height > 0)
                .map((control) => control.top + control.height),
        );
        return {
            selector: `#${partIds.hint(id)}`,
            values: { left: byId.get(result.caption!)!.left, top: lowest },
        };
    });
}

// The values of the form that a style names, as custom properties: "var(--Label4-left)" is
// Label4's left, "var(--Label5-font-size)" Label5's font size. The form's ids start with a capital
// letter, the style's own properties not.
function namedValues(form: WindowForm, style: string): Declarations {
    const byId = new Map(form.controls.map((control) => [control.id, control]));
    const named: Declarations = {};
    const pattern = /var\(--([A-Z]\w*)-(left|top|width|height|font-size)\)/g;
    for (const [, id, value] of style.matchAll(pattern)) {
        const control = byId.get(id);
        if (!control) {
            throw new Error(
                `the style names a value of a control that the form does not have: ${id}'s ${value}`,
            );
        }
        named[`--${id}-${value}`] =
            value === "font-size"
                ? control.font.size
                : control[value as "left" | "top" | "width" | "height"];
    }
    return named;
}

// The rules of the layout with room for the window, for a style given: the window's rule first,
// with the values the style names. The controls hinted are those whose results have a hint.
export function placesCss(
    form: WindowForm,
    pictures: PictureSizes,
    hinted: string[],
    hintLines: number,
    style: string,
): string {
    const windowRule: PlaceRule = {
        selector: `#${form.id}`,
        values: {
            width: form.width,
            height: form.height,
            ...namedValues(form, style),
            "--entry-height": form.entryHeight,
            "--hint-lines": String(hintLines),
        },
    };
    return [windowRule, ...placeRules(form, pictures), ...hintRules(form, hinted)]
        .map(({ selector, values }) => rule(selector, values))
        .join("\n");
}
