// The window's markup, written from its form and its view as it opens: each control by its kind,
// in the form's order, the controls of a page within it; the texts, positions and descriptions
// the view gives at start, so that the page's first paint is whole.
import type { ControlForm, ControlView, WindowForm, WindowView } from "../src/core";
import { partIds } from "../src/page_ids";

// The tab row's name for screen readers: the form gives the pages' names, not the row's.
const tabRowName = "Calculs";

// A picture as the page loads it: its file's name in the site and its size.
export interface Picture {
    file: string;
    width: number;
    height: number;
}

export function htmlText(text: string): string {
    return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/"/g, "&quot;");
}

// A label's text: its leading dash, which screen readers would read out, hidden from them, and
// its closing colon kept on the line of the word before it where a narrow page wraps the label.
function labelText(text: string): string {
    return htmlText(text)
        .replace(/^-/, '<span aria-hidden="true">-</span>')
        .replace(/\S+ :$/, '<span class="unbroken">$&</span>');
}

function attributes(values: Record<string, string | undefined>): string {
    return Object.entries(values)
        .filter(([, value]) => value !== undefined)
        .map(([name, value]) => (value === "" ? ` ${name}` : ` ${name}="${htmlText(value!)}"`))
        .join("");
}

// A line that screen readers read and that is not seen.
function screenReaderLine(id: string, text: string): string {
    return `<p id="${id}" class="screen-reader-only">${htmlText(text)}</p>`;
}

export function windowMarkup(
    form: WindowForm,
    view: WindowView,
    pictures: Record<string, Picture>,
): string {
    const controls = form.controls;
    const byId = new Map(controls.map((control) => [control.id, control]));
    const shown = (control: ControlForm): ControlView => view.controls[control.id] ?? {};
    const childrenOf = (parent: string | null) =>
        controls.filter((control) => control.parent === parent);
    const headsAResult = new Set(
        controls.filter((control) => control.kind === "result").map((result) => result.caption),
    );
    const headsABox = new Set(
        controls.filter((control) => control.kind === "entryBox").map((box) => box.caption),
    );
    // The hints of the page in front are what the page shows last as it opens.
    const inFront = (control: ControlForm) => control.parent === form.pageInFront;

    // A label's text is its own, or the one the view gives; a sign, a digit or a unit that
    // screen readers pass over is hidden from them.
    const label = (control: ControlForm): string => {
        const { id, text, decorative } = control;
        if (decorative) {
            const digit = text === "" ? "digit" : undefined;
            const shownText = htmlText(text || (shown(control).text ?? ""));
            return `<span${attributes({ id, class: digit, "aria-hidden": "true" })}>${shownText}</span>`;
        }
        const element = headsABox.has(id) ? "span" : "p";
        return `<${element} id="${id}">${labelText(text || (shown(control).text ?? ""))}</${element}>`;
    };

    // A result is one item with the label that heads it, read by its name where that label says
    // nothing to screen readers; its hint follows, and the hint in words, which describes it. The
    // item is labelled by its heading, or its name, and its value: Firefox, unlike Chromium, names
    // no focusable item by what it holds.
    const result = (control: ControlForm): string[] => {
        const { id, tabStop, name } = control;
        const { text = "", hint, description } = shown(control);
        const caption = byId.get(control.caption!)!;
        const namedBy = caption.decorative
            ? `<span id="${partIds.name(id)}" class="screen-reader-only">${htmlText(name)}</span>`
            : "";
        const lines = [
            `<div${attributes({
                class: "result",
                id: partIds.result(id),
                tabindex: tabStop ? "0" : undefined,
                "aria-labelledby": `${caption.decorative ? partIds.name(id) : caption.id} ${id}`,
                "aria-describedby": description === undefined ? undefined : partIds.description(id),
            })}>${label(caption)}${namedBy}<span id="${id}">${htmlText(text)}</span></div>`,
        ];
        if (hint !== undefined) {
            const timing = inFront(control) ? "hint" : undefined;
            lines.push(
                `<p${attributes({ id: partIds.hint(id), elementtiming: timing, "aria-hidden": "true" })}>${htmlText(hint)}</p>`,
            );
        }
        if (description !== undefined) {
            lines.push(screenReaderLine(partIds.description(id), description));
        }
        return lines;
    };

    // The lists' entries are the front end's: it writes them as it starts.
    const entryBox = (control: ControlForm): string => {
        const { id, caption, entries } = control;
        const { text, description } = shown(control);
        const numeric = entries.every((entry) => /^\s*\d+\s*$/.test(entry)) ? "numeric" : undefined;
        const field = attributes({
            id,
            role: "combobox",
            "aria-labelledby": caption!,
            "aria-controls": partIds.list(id),
            "aria-expanded": "false",
            "aria-autocomplete": "none",
            autocomplete: "off",
            spellcheck: "false",
            inputmode: numeric,
            value: text,
            "aria-description": description,
        });
        const list = attributes({
            id: partIds.list(id),
            role: "listbox",
            "aria-labelledby": caption!,
            hidden: "",
        });
        return (
            `<div class="box" id="${partIds.box(id)}"><input${field}>` +
            `<button type="button" tabindex="-1" aria-hidden="true"></button><ul${list}></ul></div>`
        );
    };

    // Its arrows are for the pointer alone: shown to screen readers, Firefox makes them two empty
    // sections, and Orca's browse mode steps over the whole spinner.
    const spinner = (control: ControlForm): string => {
        const { id, name, minimum, maximum } = control;
        const { value, description } = shown(control);
        return `<div${attributes({
            id,
            class: "spinner",
            role: "spinbutton",
            tabindex: "0",
            "aria-label": name,
            "aria-valuemin": String(minimum),
            "aria-valuemax": String(maximum),
            "aria-valuenow": String(value),
            "aria-description": description,
        })}><span aria-hidden="true"></span><span aria-hidden="true"></span></div>`;
    };

    const tab = (page: ControlForm): string => {
        const front = page.id === form.pageInFront;
        return `<button${attributes({
            type: "button",
            role: "tab",
            id: partIds.tab(page.id),
            "aria-label": page.name,
            "aria-controls": page.id,
            "aria-selected": String(front),
            tabindex: front ? undefined : "-1",
        })}>${htmlText(page.text)}</button>`;
    };

    const pageControl = (control: ControlForm): string[] => {
        const pages = childrenOf(control.id);
        return [
            `<div id="${control.id}">`,
            `<div class="tabs" role="tablist" aria-label="${tabRowName}">`,
            ...pages.map(tab),
            "</div>",
            ...pages.flatMap(markupOf),
            "</div>",
        ];
    };

    const page = (control: ControlForm): string[] => [
        `<section${attributes({
            id: control.id,
            role: "tabpanel",
            "aria-labelledby": partIds.tab(control.id),
            hidden: control.id === form.pageInFront ? undefined : "",
        })}>`,
        ...childrenOf(control.id).flatMap(markupOf),
        "</section>",
    ];

    // A frame's description is a line for screen readers after it.
    const bevel = (control: ControlForm): string[] => {
        const { description } = shown(control);
        return [
            `<div id="${control.id}" class="${control.edge}"></div>`,
            ...(description === undefined
                ? []
                : [screenReaderLine(partIds.description(control.id), description)]),
        ];
    };

    const picture = (control: ControlForm): string => {
        const { file, width, height } = pictures[control.source];
        return `<img${attributes({
            id: control.id,
            src: file,
            width: String(width),
            height: String(height),
            alt: control.name,
        })}>`;
    };

    function markupOf(control: ControlForm): string[] {
        switch (control.kind) {
            case "bevel":
                return bevel(control);
            case "heading":
                return [`<h1 id="${control.id}">${htmlText(control.text)}</h1>`];
            case "label":
                // A result's heading stands within the result.
                return headsAResult.has(control.id) ? [] : [label(control)];
            case "result":
                return result(control);
            case "picture":
                return [picture(control)];
            case "pageControl":
                return pageControl(control);
            case "page":
                return page(control);
            case "entryBox":
                return [entryBox(control)];
            case "spinner":
                return [spinner(control)];
            case "announcer":
                return [
                    `<div id="${control.id}" class="screen-reader-only" aria-live="polite"></div>`,
                ];
        }
        throw new Error(`${control.id}: a kind of control the page has no markup for`);
    }

    return [`<main id="${form.id}">`, ...childrenOf(null).flatMap(markupOf), "</main>"].join("\n");
}
