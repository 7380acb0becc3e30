// A drop-down list with an edit field, an ARIA combobox. It tells what the user does and draws
// what the core answers: an entry picked from the list, a step with Up, Down, Page Up or Page
// Down, the text edited, the focus leaving the box. The field takes no more characters than the
// longest entry has. Alt+Down or F4 opens the list on the entry in force; there Up and Down move
// its highlight, Enter picks the entry highlighted or, with none, closes the list and leaves the
// typed text as it is, and Escape closes it. Typing with the list open moves its highlight to the
// entry the core selects for the text, or takes it away when the core selects none.
import type { ControlView } from "./core";
import { partIds } from "./page_ids";
import { showDescription } from "./shown_text";

export interface EntryBoxEvents {
    picked(entry: number): void;
    // A number of entries down the list, up when negative.
    stepped(entries: number): void;
    edited(text: string): void;
    left(): void;
    // The entry in force, which the list opens on and its keys go on from while it has nothing
    // highlighted, as the core last drew it.
    entryInForce(): number;
}

export class EntryBox {
    // The entry the open list highlights, -1 for none.
    private active = -1;
    private readonly list: HTMLUListElement;
    private readonly options: HTMLLIElement[];

    constructor(
        private readonly input: HTMLInputElement,
        entries: string[],
        private readonly events: EntryBoxEvents,
    ) {
        const box = input.parentElement!;
        // The page reads nothing longer, and a long paste would slow every keystroke.
        input.maxLength = Math.max(...entries.map((text) => text.length));
        this.list = box.querySelector("ul")!;
        this.options = entries.map((text, index) => {
            const option = document.createElement("li");
            option.id = partIds.option(input.id, index);
            option.setAttribute("role", "option");
            option.setAttribute("aria-selected", "false");
            option.textContent = text;
            option.addEventListener("click", () => this.pick(index));
            return option;
        });
        this.list.append(...this.options);

        // The list and its button keep the focus in the field: using them does not leave the box.
        for (const part of [this.list, box.querySelector("button")!]) {
            part.addEventListener("mousedown", (event) => event.preventDefault());
        }
        box.querySelector("button")!.addEventListener("click", () => {
            if (this.list.hidden) {
                this.open();
            } else {
                this.close();
            }
            input.focus();
        });
        input.addEventListener("input", () => events.edited(input.value));
        input.addEventListener("keydown", (event) => this.onKey(event));
        input.addEventListener("focusout", () => {
            this.close();
            // Another window taking the focus does not leave the box.
            if (document.hasFocus()) {
                events.left();
            }
        });
    }

    // The field's text, what screen readers are told of the box, and the open list's highlight
    // on the entry selected.
    draw(view: ControlView): void {
        if (view.text !== undefined && this.input.value !== view.text) {
            this.input.value = view.text;
        }
        showDescription(this.input, view.description);
        if (!this.list.hidden && view.value !== undefined) {
            this.highlight(view.value);
        }
    }

    // The entry is shown while the list is still open, where screen readers are, so that they
    // do not take it for text the user typed in the field.
    private pick(index: number): void {
        this.events.picked(index);
        this.close();
    }

    private onKey(event: KeyboardEvent): void {
        const open = !this.list.hidden;
        const key = event.key;
        if (event.ctrlKey || event.metaKey) {
            return;
        }
        if (open) {
            if (key === "ArrowDown" || key === "ArrowUp") {
                if (event.altKey) {
                    this.close();
                } else {
                    const from = this.active >= 0 ? this.active : this.events.entryInForce();
                    this.highlight(from + (key === "ArrowDown" ? 1 : -1));
                }
            } else if (key === "Enter") {
                if (this.active >= 0) {
                    this.pick(this.active);
                } else {
                    this.close();
                }
            } else if (key === "Escape") {
                this.close();
            } else {
                return;
            }
        } else if ((key === "ArrowDown" && event.altKey) || key === "F4") {
            this.open();
        } else if (event.altKey) {
            return;
        } else if (key === "ArrowUp" || key === "PageUp") {
            this.events.stepped(-1);
        } else if (key === "ArrowDown" || key === "PageDown") {
            this.events.stepped(1);
        } else {
            return;
        }
        event.preventDefault();
    }

    private open(): void {
        this.list.hidden = false;
        this.place();
        this.input.setAttribute("aria-expanded", "true");
        this.highlight(this.events.entryInForce());
    }

    // The list opens within the visible part of the page, so that it never makes the page longer:
    // were it to, a press elsewhere, which closes it, would shorten the page, and what lay under
    // the finger or the pointer would move away before the release. It opens below the box, as
    // tall as the room there allows, unless fewer than three entries would fit there and there is
    // more room above.
    private place(): void {
        this.list.classList.remove("above");
        this.list.style.maxHeight = "";
        const box = this.input.parentElement!.getBoundingClientRect();
        const below = document.documentElement.clientHeight - box.bottom;
        const above = box.top;
        const height = this.list.offsetHeight;
        const up = height > below && below < 3 * this.options[0].offsetHeight && above > below;
        const room = Math.max(0, up ? above : below);
        this.list.classList.toggle("above", up);
        if (height > room) {
            this.list.style.maxHeight = `${room}px`;
        }
    }

    private close(): void {
        this.list.hidden = true;
        this.input.setAttribute("aria-expanded", "false");
        this.highlight(-1);
    }

    private highlight(index: number): void {
        if (index < -1 || index >= this.options.length) {
            return;
        }
        this.active = index;
        this.options.forEach((option, i) => {
            option.classList.toggle("active", i === index);
            option.setAttribute("aria-selected", String(i === index));
        });
        const option = this.options[index];
        if (option) {
            this.input.setAttribute("aria-activedescendant", option.id);
            option.scrollIntoView({ block: "nearest" });
        } else {
            this.input.removeAttribute("aria-activedescendant");
        }
    }
}
