// The resistor page: the wanted voltage from four digit spinners, and the R1 that gives it, with
// the standard resistors around R1 (its hint) under it.
import type { Core, DigitPositions } from "./core";
import { Spinner } from "./spinner";

// A digit of the wanted voltage: its spinner and the label that shows its position.
interface Digit {
    spinner: Spinner;
    label: HTMLElement;
}

export function setUpResistorPage(core: Core): void {
    const element = (id: string) => document.getElementById(id)!;
    const computedR1Result = element("RES2");
    const hint = element("RES2-hint");
    const showPosition = (digit: Digit) => {
        digit.label.textContent = core.integerText(digit.spinner.position);
    };
    const dialledPositions = (): DigitPositions => ({
        tens: tens.spinner.position,
        volts: volts.spinner.position,
        tenths: tenths.spinner.position,
        hundredths: hundredths.spinner.position,
    });
    const recomputeResistorPage = () => {
        const update = core.recomputeResistorPage(dialledPositions());
        if (update.raisedToMinimum) {
            const minimum = core.minimumPositions();
            volts.spinner.position = minimum.volts;
            tenths.spinner.position = minimum.tenths;
            hundredths.spinner.position = minimum.hundredths;
            [volts, tenths, hundredths].forEach(showPosition);
        }
        computedR1Result.textContent = update.r1;
        hint.textContent = update.r1Hint;
    };
    const digitStepped = (digit: Digit) => {
        showPosition(digit);
        recomputeResistorPage();
    };
    const digit = (spinnerId: string, labelId: string): Digit => {
        const made: Digit = {
            spinner: new Spinner(element(spinnerId), () => digitStepped(made)),
            label: element(labelId),
        };
        return made;
    };
    const tens = digit("FF22", "FR22");
    const volts = digit("FF21", "FR21");
    const tenths = digit("FF2A", "FR2A");
    const hundredths = digit("FF2B", "FR2B");
    // R1 keeps its start text until the first step, but its hint is that of the start voltage.
    hint.textContent = core.recomputeResistorPage(dialledPositions()).r1Hint;
}
