#include "calc/resistor_page.h"

#include <cmath>

#include "calc/standard_values.h"
#include "calc/text.h"

namespace calc {

namespace {

// Each step is worked at extended precision and kept as a 32-bit float, in this order.
float stored(long double value) {
    return static_cast<float>(value);
}

}  // namespace

std::string wantedVoltageText(DigitPositions positions) {
    const std::string tens = positions.tens > 0 ? integerText(positions.tens) : "";
    return tens + integerText(positions.volts) + "," + integerText(positions.tenths) +
           integerText(positions.hundredths) + " V";
}

ResistorPageUpdate recomputeResistorPage(DigitPositions positions,
                                         std::string_view decimalSeparator) {
    // The wanted voltage in hundredths of a volt; every partial sum is exact.
    float wantedVoltage = stored(positions.tens * 1000);
    wantedVoltage = stored(wantedVoltage + static_cast<long double>(positions.volts * 100));
    wantedVoltage = stored(wantedVoltage + static_cast<long double>(positions.tenths * 10));
    wantedVoltage = stored(wantedVoltage + static_cast<long double>(positions.hundredths));

    const bool raisedToMinimum = wantedVoltage < 126;
    if (raisedToMinimum) {
        wantedVoltage = 126;
    }
    wantedVoltage = stored(wantedVoltage / 100.0L);
    // At 1,26 V or more the difference is about 0.01 or more: the quotients are finite.
    const float r1 = stored(220.0L / (1.25L / (wantedVoltage - 1.25L)));
    // The hint starts from R1 as shown, which has two decimals.
    const auto r1Hundredths = std::llround(static_cast<long double>(r1) * 100);
    return {raisedToMinimum, twoDecimalText(r1, decimalSeparator) + " ohms",
            standardValuesHint(r1Hundredths, decimalSeparator)};
}

}  // namespace calc
