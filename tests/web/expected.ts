// The texts that the pages must show, from the integer expectations that the tests of calc/ and
// ui/ share (tests/common/expected.h), printed by the native tool expected_texts.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { nativeTools } from "./paths";

interface ExpectedTexts {
    // The output voltage for R1 in ohms, and its hint: the range a real circuit gives, empty
    // beside "Trop forte".
    outputVoltage: Record<string, string>;
    outputVoltageHint: Record<string, string>;
    // R1 for the dialled voltage in hundredths of a volt, 0 to 2999, and the range a real circuit
    // gives with it, the last lines of R1's hint.
    resistor: Record<string, string>;
    resistorRange: Record<string, string>;
}

let loaded: ExpectedTexts | undefined;

// Written with the page's comma.
export function expectedTexts(): ExpectedTexts {
    loaded ??= JSON.parse(
        execFileSync(join(nativeTools, "expected_texts"), {
            encoding: "utf8",
            maxBuffer: 64 << 20,
        }),
    );
    return loaded!;
}
