#include "calc/resistor_page.h"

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
    return {raisedToMinimum, twoDecimalText(VR1CALC, decimalSeparator) + " ohms"};
}

}  // namespace calc
