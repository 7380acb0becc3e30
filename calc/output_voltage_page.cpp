/*
 * Turns two list entries into all the page's texts: their product is R1, and one float voltage
 * worked from it decides both the result's text and whether there is a hint. The spoken texts come
 * last, as they are built from the shown ones.
 */
#include "calc/output_voltage_page.h"

#include <cstddef>

#include "calc/announcements.h"
#include "calc/circuit.h"
#include "calc/real_world_range.h"
#include "calc/text.h"

namespace calc {

namespace {

// The page shows no voltage from 30 V up.
bool tooHigh(float voltage) {
    return voltage >= 30;
}

}  // namespace

float outputVoltage(std::int64_t r1Hundredths) {
    // The quotient of two exact integers is rounded once: the same as R1 in ohms over 220.
    return static_cast<float>(
        (static_cast<long double>(r1Hundredths) / circuit::fixedResistor + 1) *
        circuit::referenceVolts);
}

std::string outputVoltageText(float voltage, std::string_view decimalSeparator) {
    if (tooHigh(voltage)) {
        return "Trop forte";
    }
    return twoDecimalText(voltage, decimalSeparator) + " V";
}

OutputVoltageResults outputVoltageResults(int baseEntry, int multiplierEntry,
                                          std::string_view resultsSeparator,
                                          std::string_view hintSeparator) {
    // Both entries are indexes that must lie within their tables, as nothing checks them here.
    // Entries 0 and 1 give 10 × 10 = 100 ohms, hence 1,82 V.
    const std::int32_t r1 = baseTable[static_cast<std::size_t>(baseEntry)].value *
                            multiplierTable[static_cast<std::size_t>(multiplierEntry)].value;
    const std::int64_t r1Hundredths = std::int64_t{r1} * 100;
    const float voltage = outputVoltage(r1Hundredths);
    OutputVoltageResults results;
    results.r1 = integerText(r1);
    results.outputVoltage = outputVoltageText(voltage, resultsSeparator);
    // The same test as in outputVoltageText(), so the hint is left out just where the result reads
    // "Trop forte": 4700 ohms give about 27.95 V and a hint, 5100 ohms about 30.23 V and none.
    results.hint = tooHigh(voltage) ? "" : realWorldRangeText(r1Hundredths, hintSeparator);
    results.spokenHint = spokenText(results.hint);
    results.spokenResults = spokenOutputVoltageResults(results.r1, results.outputVoltage);
    return results;
}

}  // namespace calc
