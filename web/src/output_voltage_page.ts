// The output-voltage page: R1 from a base and a multiplier, and the output voltage it gives.
// Each handler reads its box, calls the core and writes what it returns.
import type { Core, OutputVoltageUpdate } from "./core";
import { EntryBox } from "./entry_box";

export function setUpOutputVoltagePage(core: Core): void {
    const element = (id: string) => document.getElementById(id)!;
    const showOutputVoltage = (update: OutputVoltageUpdate) => {
        element("RES").textContent = update.r1;
        element("USORTIE").textContent = update.outputVoltage;
        showEntriesInForce(update);
    };
    // The boxes step and open their lists from the entries of the values in force.
    const showEntriesInForce = (update: OutputVoltageUpdate) => {
        baseBox.setEntryInForce(update.baseEntry);
        multiplierBox.setEntryInForce(update.multiplierEntry);
    };
    const baseBox: EntryBox = new EntryBox(
        element("RBASE1") as HTMLInputElement,
        core.baseEntries(),
        () => showOutputVoltage(core.baseChanged(baseBox.selectedIndex)),
        () => baseBox.selectIndex(core.baseEntryOnExit(baseBox.selectedIndex)),
    );
    const multiplierBox: EntryBox = new EntryBox(
        element("RMULT1") as HTMLInputElement,
        core.multiplierEntries(),
        () => showOutputVoltage(core.multiplierChanged(multiplierBox.selectedIndex)),
        () => multiplierBox.selectIndex(core.multiplierEntryOnExit(multiplierBox.selectedIndex)),
    );
    // The page carries the start texts.
    showEntriesInForce(core.outputVoltagePageAtStart());
}
