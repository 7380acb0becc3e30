// The output-voltage page: R1 from a base and a multiplier, and the output voltage it gives, with
// the range a real circuit gives (its hint) under it. Each handler reads its box, calls the core
// and writes what it returns, and what screen readers are to be told.
import type { Announcer } from "./announcer";
import type { Core, EntryOnExit, OutputVoltageUpdate } from "./core";
import { EntryBox } from "./entry_box";
import { showText } from "./shown_text";

export function setUpOutputVoltagePage(core: Core, announcer: Announcer): void {
    const element = (id: string) => document.getElementById(id)!;
    // The boxes step and open their lists from the entries of the values in force.
    const show = (update: OutputVoltageUpdate) => {
        showText(element("RES"), update.r1);
        showText(element("USORTIE"), update.outputVoltage);
        showText(element("USORTIE-hint"), update.outputVoltageHint);
        showText(element("USORTIE-description"), update.spokenOutputVoltageHint);
        baseBox.setEntryInForce(update.baseEntry);
        multiplierBox.setEntryInForce(update.multiplierEntry);
    };
    const showOutputVoltage = (update: OutputVoltageUpdate) => {
        show(update);
        announcer.announce(update.announcement);
    };
    // What the core is told of a box that the focus leaves: its selected entry, its name, which
    // is its heading's, and the text it shows.
    const leaving = (box: EntryBox) =>
        [
            box.selectedIndex,
            element(box.input.getAttribute("aria-labelledby")!).textContent!,
            box.input.value,
        ] as const;
    const restoreEntry = (box: EntryBox, { entry, announcement }: EntryOnExit) => {
        box.selectIndex(entry);
        announcer.announce(announcement);
    };
    const baseBox: EntryBox = new EntryBox(
        element("RBASE1") as HTMLInputElement,
        core.baseEntries(),
        () => showOutputVoltage(core.baseChanged(baseBox.selectedIndex)),
        () => restoreEntry(baseBox, core.baseEntryOnExit(...leaving(baseBox))),
    );
    const multiplierBox: EntryBox = new EntryBox(
        element("RMULT1") as HTMLInputElement,
        core.multiplierEntries(),
        () => showOutputVoltage(core.multiplierChanged(multiplierBox.selectedIndex)),
        () => restoreEntry(multiplierBox, core.multiplierEntryOnExit(...leaving(multiplierBox))),
    );
    show(core.outputVoltagePageAtStart());
}
