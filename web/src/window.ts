// The window: every control of the form drawn by its kind from the core's view, and each event of
// its widgets sent to the core as one intent of the user, whose answer, the view of the whole
// window, is drawn in turn. Nothing of the window's state is kept here but the last view drawn.
import { Announcer } from "./announcer";
import type { ControlForm, ControlView, Core, Intent, IntentArguments, WindowView } from "./core";
import { EntryBox } from "./entry_box";
import { partIds } from "./page_ids";
import { showDescription, showText } from "./shown_text";
import { Spinner } from "./spinner";

export function setUpWindow(core: Core): void {
    const { form } = core;
    const element = (id: string) => document.getElementById(id)!;
    const announcer = new Announcer(
        element(form.controls.find((control) => control.kind === "announcer")!.id),
    );
    let view: WindowView = core.start();
    const drawers: (() => void)[] = [];
    const draw = (drawn: WindowView) => {
        view = drawn;
        drawers.forEach((drawControl) => drawControl());
        announcer.announce(view.announcements);
    };
    // A control the focus leaves is described again.
    const focusable = form.controls.filter(({ kind }) => kind === "entryBox" || kind === "spinner");
    document.addEventListener("focusin", () => {
        for (const { id } of focusable) {
            showDescription(element(id), view.controls[id].description);
        }
    });
    const send = (intent: Intent, given: IntentArguments) => draw(core.dispatch(intent, given));

    // What a control draws, by its kind.
    const drawerOf = (control: ControlForm): ((shown: ControlView) => void) | undefined => {
        const { id } = control;
        switch (control.kind) {
            case "label":
            case "heading":
                return (shown) => showText(element(id), shown.text);
            case "result":
                return (shown) => {
                    showText(element(id), shown.text);
                    if (shown.hint !== undefined) {
                        showText(element(partIds.hint(id)), shown.hint);
                    }
                    if (shown.description !== undefined) {
                        showText(element(partIds.description(id)), shown.description);
                    }
                };
            case "bevel":
                return (shown) => {
                    if (shown.description !== undefined) {
                        showText(element(partIds.description(id)), shown.description);
                    }
                };
            case "entryBox": {
                const box = new EntryBox(element(id) as HTMLInputElement, control.entries, {
                    picked: (entry) => send("pick", { control: id, amount: entry }),
                    stepped: (entries) => send("stepBox", { control: id, amount: entries }),
                    edited: (text) => send("edit", { control: id, text }),
                    left: () => send("leaveBox", { control: id }),
                    entryInForce: () => view.controls[id].entryInForce!,
                });
                return (shown) => box.draw(shown);
            }
            case "spinner": {
                const timings = { delayMs: form.repeatDelayMs, intervalMs: form.repeatIntervalMs };
                const range = control.maximum - control.minimum;
                const spinner = new Spinner(element(id), range, timings, {
                    stepped: (steps, repeated) =>
                        send("stepDigit", { control: id, amount: steps, repeated }),
                    pressed: (arrow) => send("pressArrow", { control: id, amount: arrow }),
                    repeated: () => send("repeatArrow", {}),
                    released: () => send("releaseArrow", {}),
                });
                return (shown) => spinner.draw(shown);
            }
            default:
                // The others show only what the form gives them.
                return undefined;
        }
    };

    for (const control of form.controls) {
        const drawControl = drawerOf(control);
        if (drawControl) {
            drawers.push(() => drawControl(view.controls[control.id] ?? {}));
        }
    }
    draw(view);
}
