// A spinner: a pair of arrows without an edit field, the upper one raising its digit and the lower
// one lowering it. It tells what the user does and draws what the core answers: after WAI-ARIA's
// Spinbutton pattern, Up and Down step by one, Page Up and Page Down by five, Home and End by the
// whole range, toward its ends, a key held down telling its repeats apart; an arrow pressed is
// held until it is let go of, repeating after a first pause and then at every interval.
import type { ControlView } from "./core";
import { showAttribute, showDescription } from "./shown_text";

const pageStep = 5;

export interface SpinnerEvents {
    // A number of steps up, down when negative.
    stepped(steps: number, repeated: boolean): void;
    // The upper arrow, 1, or the lower, -1.
    pressed(arrow: number): void;
    repeated(): void;
    released(): void;
}

export interface RepeatTimings {
    delayMs: number;
    intervalMs: number;
}

export class Spinner {
    private readonly arrows: HTMLElement[];
    private repeat = 0;

    constructor(
        private readonly element: HTMLElement,
        private readonly range: number,
        private readonly timings: RepeatTimings,
        private readonly events: SpinnerEvents,
    ) {
        element.addEventListener("keydown", (event) => this.onKey(event));
        this.arrows = [...element.children] as HTMLElement[];
        const [up, down] = this.arrows;
        this.holdable(up, 1);
        this.holdable(down, -1);
        for (const type of ["blur", "pagehide"]) {
            window.addEventListener(type, () => this.release());
        }
        document.addEventListener("visibilitychange", () => this.release());
    }

    // The position, the arrows that cannot move it greyed so that the user sees the range's ends,
    // the arrow held shown pressed, and what screen readers are told of it.
    draw(view: ControlView): void {
        showAttribute(this.element, "aria-valuenow", view.value?.toString());
        showDescription(this.element, view.description);
        this.element.classList.toggle("at-minimum", view.atMinimum === true);
        this.element.classList.toggle("at-maximum", view.atMaximum === true);
        const [up, down] = this.arrows;
        up.classList.toggle("held", view.heldArrow === 1);
        down.classList.toggle("held", view.heldArrow === -1);
    }

    private onKey(event: KeyboardEvent): void {
        const steps = {
            ArrowUp: 1,
            ArrowDown: -1,
            PageUp: pageStep,
            PageDown: -pageStep,
            Home: -this.range,
            End: this.range,
        }[event.key];
        if (steps === undefined || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        event.preventDefault();
        this.events.stepped(steps, event.repeat);
    }

    // Whatever ends the hold ends the repeat: the release, the pointer leaving the arrow or taken
    // by the browser, and the page losing the focus, being hidden or being left, since a page left
    // for the back/forward cache would come back still repeating and never see the release.
    private holdable(arrow: HTMLElement, direction: number): void {
        const repeatStep = () => {
            this.events.repeated();
            this.repeat = window.setTimeout(repeatStep, this.timings.intervalMs);
        };
        arrow.addEventListener("pointerdown", (event) => {
            if (event.button !== 0) {
                return;
            }
            this.release();
            this.repeat = window.setTimeout(repeatStep, this.timings.delayMs);
            this.events.pressed(direction);
        });
        for (const type of ["pointerup", "pointerleave", "pointercancel"]) {
            arrow.addEventListener(type, () => this.release());
        }
    }

    private release(): void {
        if (this.repeat !== 0) {
            clearTimeout(this.repeat);
            this.repeat = 0;
            this.events.released();
        }
    }
}
