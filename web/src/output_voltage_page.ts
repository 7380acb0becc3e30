// The output-voltage page: R1 from a base and a multiplier, and the output voltage it gives.
// Each handler reads its box, calls the core and writes the results.
import type { Core, OutputVoltageTexts } from "./core";
import { EntryBox } from "./entry_box";

export function setUpOutputVoltagePage(core: Core): void {
    const element = (id: string) => document.getElementById(id)!;
    const showOutputVoltage = (texts: OutputVoltageTexts) => {
        element("RES").textContent = texts.r1;
        element("USORTIE").textContent = texts.outputVoltage;
        showEntriesInForce();
    };
    const baseBox: EntryBox = new EntryBox(
        element("RBASE1") as HTMLInputElement,
        core.baseEntries(),
        () => showOutputVoltage(core.baseChanged(baseBox.selectedText)),
        () => baseBox.selectIndex(core.baseEntryOnExit(baseBox.selectedIndex)),
    );
    const multiplierBox: EntryBox = new EntryBox(
        element("RMULT1") as HTMLInputElement,
        core.multiplierEntries(),
        () => showOutputVoltage(core.multiplierChanged(multiplierBox.selectedText)),
        () => multiplierBox.selectIndex(core.multiplierEntryOnExit(multiplierBox.selectedIndex)),
    );
    // The boxes step and open their lists from the entries of the values in force.
    const showEntriesInForce = () => {
        baseBox.setEntryInForce(core.baseEntry());
        multiplierBox.setEntryInForce(core.multiplierEntry());
    };
    showEntriesInForce();
}
