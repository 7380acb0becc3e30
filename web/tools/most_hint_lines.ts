// The most lines a hint has in any state the user can bring the window to, asked of the core as
// the page asks it: every entry of every box against every entry of the others, and every position
// of every spinner against every position of the others. The pages keep room for as many lines
// under their results.
import type { Core, ControlForm, WindowView } from "../src/core";

// Every combination of one value from each range, the last range's values changing first.
function* combinations(ranges: { minimum: number; maximum: number }[]): Generator<number[]> {
    const values = ranges.map(({ minimum }) => minimum);
    for (;;) {
        yield [...values];
        let i = ranges.length - 1;
        while (i >= 0 && values[i] === ranges[i].maximum) {
            values[i] = ranges[i].minimum;
            --i;
        }
        if (i < 0) {
            return;
        }
        ++values[i];
    }
}

export function mostHintLines(core: Core): number {
    let most = 0;
    const count = (view: WindowView) => {
        for (const { hint } of Object.values(view.controls)) {
            if (hint !== undefined) {
                most = Math.max(most, hint.split("\n").length);
            }
        }
        return view;
    };
    const ofKind = (kind: ControlForm["kind"]) =>
        core.form.controls.filter((control) => control.kind === kind);
    let view = count(core.start());

    const boxes = ofKind("entryBox");
    const entries = boxes.map(({ entries }) => ({ minimum: 0, maximum: entries.length - 1 }));
    for (const picked of combinations(entries)) {
        boxes.forEach(({ id }, i) => {
            if (view.controls[id].entryInForce !== picked[i]) {
                view = count(core.dispatch("pick", { control: id, amount: picked[i] }));
            }
        });
    }

    // A spinner's position can be the lowest wanted voltage's rather than the one dialled: the
    // spinners that go up step first, so that each step leaves every digit at or above the one
    // dialled, and the voltage no lower than the one dialled.
    const spinners = ofKind("spinner");
    for (const dialled of combinations(spinners)) {
        const steps = spinners.map(({ id }, i) => ({
            id,
            steps: dialled[i] - view.controls[id].value!,
        }));
        for (const { id, steps: amount } of steps.sort((a, b) => b.steps - a.steps)) {
            if (amount !== 0) {
                view = count(core.dispatch("stepDigit", { control: id, amount }));
            }
        }
    }
    return most;
}
