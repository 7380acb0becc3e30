// The texts that the pages must show, from the integer expectations that the tests of calc/ and
// ui/ share (tests/common/expected.h), printed by the native tool expected_texts.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { nativeTools } from "./paths";

interface ExpectedTexts {
    // The output voltage for R1 in ohms.
    outputVoltage: Record<string, string>;
    // R1 for the dialled voltage in hundredths of a volt, 0 to 2999.
    resistor: Record<string, string>;
}

let loaded: ExpectedTexts | undefined;

// Written with the page's comma.
export function expectedTexts(): ExpectedTexts {
    loaded ??= JSON.parse(execFileSync(join(nativeTools, "expected_texts"), { encoding: "utf8" }));
    return loaded!;
}
