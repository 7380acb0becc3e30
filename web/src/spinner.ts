// A spinner: a pair of arrows without an edit field, the upper one raising the position by one
// and the lower one lowering it, within a range and without wrapping around. After WAI-ARIA's
// Spinbutton pattern, Up and Down step by one, Page Up and Page Down by five, Home and End go to
// the range's ends. Each step that the user makes raises `stepped` once; a step blocked by a range
// end raises `blocked`, told which end; setting the position raises nothing.

// A first pause long enough for a click to give a single step, then about twelve steps a second.
const repeatDelayMs = 400;
const repeatIntervalMs = 80;
const pageStep = 5;

export class Spinner {
    readonly minimum: number;
    readonly maximum: number;
    private current: number;
    private repeat = 0;

    constructor(
        readonly element: HTMLElement,
        private readonly stepped: () => void,
        private readonly blocked: (atMaximum: boolean) => void,
    ) {
        this.minimum = Number(element.getAttribute("aria-valuemin"));
        this.maximum = Number(element.getAttribute("aria-valuemax"));
        this.current = Number(element.getAttribute("aria-valuenow"));
        this.showEnds();
        element.addEventListener("keydown", (event) => this.onKey(event));
        const [up, down] = element.children as HTMLCollectionOf<HTMLElement>;
        this.holdable(up, 1);
        this.holdable(down, -1);
    }

    get position(): number {
        return this.current;
    }

    set position(position: number) {
        this.current = Math.min(this.maximum, Math.max(this.minimum, position));
        this.element.setAttribute("aria-valuenow", String(this.current));
        this.showEnds();
    }

    // A step of the user toward a position; true when it moved.
    private stepTo(position: number): boolean {
        const before = this.current;
        this.position = position;
        if (this.current === before) {
            this.blocked(this.current === this.maximum);
            return false;
        }
        this.stepped();
        return true;
    }

    private onKey(event: KeyboardEvent): void {
        const target = {
            ArrowUp: this.current + 1,
            ArrowDown: this.current - 1,
            PageUp: this.current + pageStep,
            PageDown: this.current - pageStep,
            Home: this.minimum,
            End: this.maximum,
        }[event.key];
        if (target === undefined || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        event.preventDefault();
        this.stepTo(target);
    }

    // An arrow steps once when pressed, then again and again while it is held. Whatever ends the
    // hold ends the repeat: the release, the pointer leaving the arrow or taken by the browser, and
    // the page losing the focus, being hidden or being left, since a page left for the
    // back/forward cache would come back still repeating and never see the release.
    private holdable(arrow: HTMLElement, direction: number): void {
        const release = () => {
            clearTimeout(this.repeat);
            arrow.classList.remove("held");
        };
        const repeatStep = () => {
            this.repeat = this.stepTo(this.current + direction)
                ? window.setTimeout(repeatStep, repeatIntervalMs)
                : 0;
        };
        arrow.addEventListener("pointerdown", (event) => {
            if (event.button !== 0) {
                return;
            }
            arrow.classList.add("held");
            this.stepTo(this.current + direction);
            this.repeat = window.setTimeout(repeatStep, repeatDelayMs);
        });
        for (const type of ["pointerup", "pointerleave", "pointercancel"]) {
            arrow.addEventListener(type, release);
        }
        for (const type of ["blur", "pagehide"]) {
            window.addEventListener(type, release);
        }
        document.addEventListener("visibilitychange", release);
    }

    // An arrow that cannot move the position is greyed, so that the user sees the range end.
    private showEnds(): void {
        this.element.classList.toggle("at-minimum", this.current <= this.minimum);
        this.element.classList.toggle("at-maximum", this.current >= this.maximum);
    }
}
