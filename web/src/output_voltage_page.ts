// The output-voltage page: R1 from a base value and a multiplier, and the output voltage it
// gives. Each handler reads its box, calls the core and writes the texts.
import type { Core, OutputVoltageTexts } from "./core";
import { EntryBox } from "./entry_box";

export function setUpOutputVoltagePage(core: Core): void {
    const element = (id: string) => document.getElementById(id)!;
    const show = (texts: OutputVoltageTexts) => {
        element("RES").textContent = texts.r1;
        element("USORTIE").textContent = texts.outputVoltage;
        showEntriesInForce();
    };
    const RBASE1: EntryBox = new EntryBox(
        element("RBASE1") as HTMLInputElement,
        core.baseEntries(),
        () => show(core.baseChanged(RBASE1.selectedText)),
        () => RBASE1.selectIndex(core.baseEntryOnExit(RBASE1.selectedIndex)),
    );
    const RMULT1: EntryBox = new EntryBox(
        element("RMULT1") as HTMLInputElement,
        core.multiplierEntries(),
        () => show(core.multiplierChanged(RMULT1.selectedText)),
        () => RMULT1.selectIndex(core.multiplierEntryOnExit(RMULT1.selectedIndex)),
    );
    const showEntriesInForce = () => {
        RBASE1.setEntryInForce(core.baseEntry());
        RMULT1.setEntryInForce(core.multiplierEntry());
    };
    showEntriesInForce();
}
