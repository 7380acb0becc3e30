// A drop-down list with an edit field, an ARIA combobox. It reports one selected entry, or none,
// and raises `changed` only for what the user does: picking an entry from the list, stepping to
// one with Up, Down, Page Up or Page Down, or editing the text. While the user types, the
// selected entry is the one whose text equals the typed text, blanks at either end aside, so that
// typing "47" selects " 47"; the field takes no more characters than the longest entry has.
// Alt+Down or F4 opens the list on the entry in force; there Up and Down move, Enter picks,
// Escape closes. Typing with the list open moves its highlight to the selected entry, or takes
// it away when none is: Enter then picks what was typed, or closes the list and leaves the typed
// text as it is, and never picks an entry the user has typed over. `exited` is raised when the
// focus leaves the box.
export class EntryBox {
    private selected = -1;
    private entryInForce = -1;
    private active = -1;
    private readonly list: HTMLUListElement;
    private readonly options: HTMLLIElement[];

    constructor(
        readonly input: HTMLInputElement,
        private readonly entries: string[],
        private readonly changed: () => void,
        private readonly exited: () => void,
    ) {
        const box = input.parentElement!;
        // The page reads nothing longer, and a long paste would slow every keystroke.
        input.maxLength = Math.max(...entries.map((text) => text.length));
        this.list = box.querySelector("ul")!;
        this.options = entries.map((text, index) => {
            const option = document.createElement("li");
            option.id = `${input.id}-${index}`;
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
        input.addEventListener("input", () => this.edited());
        input.addEventListener("keydown", (event) => this.onKey(event));
        input.addEventListener("focusout", () => {
            this.close();
            // Another window taking the focus does not leave the box.
            if (document.hasFocus()) {
                this.exited();
            }
        });
    }

    get selectedIndex(): number {
        return this.selected;
    }

    // Selects an entry and shows its text, without raising `changed`.
    selectIndex(index: number): void {
        this.selected = index;
        this.input.value = this.entries[index] ?? this.input.value;
    }

    // The entry whose value the results stand for: the keys step from it and the list opens on it,
    // whatever has been typed since.
    setEntryInForce(index: number): void {
        this.entryInForce = index;
    }

    private pick(index: number): void {
        this.close();
        this.selectIndex(index);
        this.changed();
    }

    private edited(): void {
        const typed = this.input.value.trim();
        this.selected = this.entries.findIndex((text) => text.trim() === typed);
        if (!this.list.hidden) {
            this.highlight(this.selected);
        }
        this.changed();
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
                    // With nothing highlighted, the keys go on from the entry in force.
                    const from = this.active >= 0 ? this.active : this.entryInForce;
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
            this.step(-1);
        } else if (key === "ArrowDown" || key === "PageDown") {
            this.step(1);
        } else {
            return;
        }
        event.preventDefault();
    }

    // A step is a pick of the entry next to the one in force; past either end nothing happens.
    private step(entries: number): void {
        const next = this.entryInForce + entries;
        if (this.entryInForce >= 0 && next >= 0 && next < this.entries.length) {
            this.pick(next);
        }
    }

    private open(): void {
        this.list.hidden = false;
        this.place();
        this.input.setAttribute("aria-expanded", "true");
        this.highlight(this.entryInForce);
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
