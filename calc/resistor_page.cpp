#include "calc/resistor_page.h"

#include <cmath>
#include <cstdint>

#include "calc/announcements.h"
#include "calc/circuit.h"
#include "calc/real_world_range.h"
#include "calc/standard_values.h"
#include "calc/text.h"

namespace calc {

namespace {

// Each step is worked at extended precision and kept as a 32-bit float, in this order.
float stored(long double value) {
    return static_cast<float>(value);
}

Digits<std::string> digitTexts(DigitPositions positions) {
    return {integerText(positions.tens), integerText(positions.volts),
            integerText(positions.tenths), integerText(positions.hundredths)};
}

// The wanted voltage in hundredths of a volt; every partial sum is exact.
float wantedHundredths(DigitPositions dialled) {
    float wanted = stored(dialled.tens * 1000);
    wanted = stored(wanted + static_cast<long double>(dialled.volts * 100));
    wanted = stored(wanted + static_cast<long double>(dialled.tenths * 10));
    return stored(wanted + static_cast<long double>(dialled.hundredths));
}

// R1 for a wanted voltage in hundredths of a volt, 126 or more: at 1,26 V or more the difference
// is about 0.01 or more, and the quotients are finite.
float resistorFor(float wanted) {
    const float volts = stored(wanted / 100.0L);
    return stored(circuit::fixedResistorOhms /
                  (circuit::referenceVolts / (volts - circuit::referenceVolts)));
}

}  // namespace

std::string wantedVoltageText(DigitPositions positions) {
    const std::string tens = positions.tens > 0 ? integerText(positions.tens) : "";
    return tens + integerText(positions.volts) + "," + integerText(positions.tenths) +
           integerText(positions.hundredths) + " V";
}

ResistorPageResults resistorPageResults(DigitPositions dialled, std::string_view decimalSeparator) {
    float wanted = wantedHundredths(dialled);
    ResistorPageResults results;
    results.raisedToMinimum = wanted < 126;
    if (results.raisedToMinimum) {
        wanted = 126;
    }
    const float r1 = resistorFor(wanted);
    results.positions = results.raisedToMinimum ? minimumPositions : dialled;
    results.digits = digitTexts(results.positions);
    results.wantedVoltage = wantedVoltageText(results.positions);
    results.r1 = twoDecimalText(r1, decimalSeparator) + " ohms";
    // The hint starts from R1 as shown, which has two decimals.
    const std::int64_t r1Hundredths = std::llround(static_cast<long double>(r1) * 100);
    results.hint = standardValuesHint(r1Hundredths, decimalSeparator) + '\n' +
                   realWorldRangeText(r1Hundredths, decimalSeparator);
    results.spokenHint = spokenText(results.hint);
    results.spokenResults = spokenResistorResults(results.wantedVoltage, results.r1);
    return results;
}

std::string startR1Text() {
    const float r1 = resistorFor(wantedHundredths(startPositions));
    const long long tenths = std::llround(static_cast<long double>(r1) * 10);
    return integerText(tenths / 10) + "," + integerText(tenths % 10) + " ohms";
}

}  // namespace calc
