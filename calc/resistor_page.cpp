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

ResistorPageUpdate recomputeResistorPage(DigitPositions positions,
                                         std::string_view decimalSeparator) {
    // The wanted voltage in hundredths of a volt; every partial sum is exact.
    float VVOULUE = stored(positions.tens * 1000);
    VVOULUE = stored(VVOULUE + static_cast<long double>(positions.volts * 100));
    VVOULUE = stored(VVOULUE + static_cast<long double>(positions.tenths * 10));
    VVOULUE = stored(VVOULUE + static_cast<long double>(positions.hundredths));

    const bool raisedToMinimum = VVOULUE < 126;
    if (raisedToMinimum) {
        VVOULUE = 126;
    }
    VVOULUE = stored(VVOULUE / 100.0L);
    // At 1,26 V or more the difference is about 0.01 or more: the quotients are finite.
    const float VR1CALC = stored(220.0L / (1.25L / (VVOULUE - 1.25L)));
    // The hint starts from R1 as shown, which has two decimals.
    const auto r1Hundredths = std::llround(static_cast<long double>(VR1CALC) * 100);
    return {raisedToMinimum, twoDecimalText(VR1CALC, decimalSeparator) + " ohms",
            standardValuesHint(r1Hundredths, decimalSeparator)};
}

}  // namespace calc
