// The resistor page: the wanted voltage from four digit spinners, and the R1 that gives it,
// with the standard resistors around R1 under it.
import type { Core, DigitPositions } from "./core";
import { UpDown } from "./up_down";

export function setUpResistorPage(core: Core): void {
    const element = (id: string) => document.getElementById(id)!;
    const hint = element("RES2-hint");
    const writePosition = (digit: string, spinner: UpDown) => {
        element(digit).textContent = core.integerText(spinner.position);
    };
    const dialledPositions = (): DigitPositions => ({
        tens: FF22.position,
        volts: FF21.position,
        tenths: FF2A.position,
        hundredths: FF2B.position,
    });
    const MAJF2 = () => {
        const update = core.recomputeResistorPage(dialledPositions());
        if (update.raisedToMinimum) {
            const minimum = core.minimumPositions();
            FF21.position = minimum.volts;
            FF2A.position = minimum.tenths;
            FF2B.position = minimum.hundredths;
            writePosition("FR21", FF21);
            writePosition("FR2A", FF2A);
            writePosition("FR2B", FF2B);
        }
        element("RES2").textContent = update.r1;
        hint.textContent = update.r1Hint;
    };
    const spinner = (id: string, digit: string): UpDown => {
        const upDown: UpDown = new UpDown(element(id), () => {
            writePosition(digit, upDown);
            MAJF2();
        });
        return upDown;
    };
    const FF22 = spinner("FF22", "FR22");
    const FF21 = spinner("FF21", "FR21");
    const FF2A = spinner("FF2A", "FR2A");
    const FF2B = spinner("FF2B", "FR2B");
    // R1 keeps its start text until the first click, but its hint is that of the start voltage.
    hint.textContent = core.recomputeResistorPage(dialledPositions()).r1Hint;
}
