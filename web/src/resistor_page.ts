// The resistor page: the wanted voltage from four digit spinners, and the R1 that gives it, with
// the standard resistors around R1 and the range a real circuit gives (its hint) under it. A step
// asks the core for the page and writes what it returns, and what screen readers are to be told.
import type { Announcer } from "./announcer";
import type { Core, ResistorPageUpdate } from "./core";
import { showText } from "./shown_text";
import { Spinner } from "./spinner";

// The digits of the wanted voltage, from the tens to the hundredths: the spinner that sets each
// and the label that shows it.
export const digits = [
    { spinner: "FF22", label: "FR22" },
    { spinner: "FF21", label: "FR21" },
    { spinner: "FF2A", label: "FR2A" },
    { spinner: "FF2B", label: "FR2B" },
];

export function setUpResistorPage(core: Core, announcer: Announcer): void {
    const element = (id: string) => document.getElementById(id)!;
    const wantedVoltage = element("wanted-voltage");
    const computedR1Result = element("RES2");
    const hint = element("RES2-hint");
    const description = element("RES2-description");
    const show = (update: ResistorPageUpdate) => {
        update.positions.forEach((position, i) => (spinners[i].position = position));
        update.digits.forEach((text, i) => showText(labels[i], text));
        showText(wantedVoltage, update.wantedVoltage);
        showText(computedR1Result, update.r1);
        showText(hint, update.r1Hint);
        showText(description, update.spokenR1Hint);
    };
    const digitStepped = () => {
        const update = core.recomputeResistorPage(spinners.map((spinner) => spinner.position));
        show(update);
        announcer.announce(update.announcement);
    };
    const stepBlocked = (atMaximum: boolean) =>
        announcer.announce(core.rangeEndAnnouncement(atMaximum));
    const spinners = digits.map(
        (digit) => new Spinner(element(digit.spinner), digitStepped, stepBlocked),
    );
    const labels = digits.map((digit) => element(digit.label));
    show(core.resistorPageAtStart());
}
