#include "calc/resistor_page.h"

#include <cmath>
#include <cstdint>

#include "calc/announcements.h"
#include "calc/real_world_range.h"
#include "calc/standard_values.h"
#include "calc/text.h"

namespace calc {

namespace {

constexpr DigitPositions startPositions{0, 5, 0, 0};

// Each step is worked at extended precision and kept as a 32-bit float, in this order.
float stored(long double value) {
    return static_cast<float>(value);
}

Digits<std::string> digitTexts(DigitPositions positions) {
    return {integerText(positions.tens), integerText(positions.volts),
            integerText(positions.tenths), integerText(positions.hundredths)};
}

}  // namespace

std::string wantedVoltageText(DigitPositions positions) {
    const std::string tens = positions.tens > 0 ? integerText(positions.tens) : "";
    return tens + integerText(positions.volts) + "," + integerText(positions.tenths) +
           integerText(positions.hundredths) + " V";
}

ResistorPageUpdate resistorPageAtStart(std::string_view decimalSeparator) {
    ResistorPageUpdate update = recomputeResistorPage(startPositions, decimalSeparator);
    update.r1 = "660,0 ohms";
    update.spokenResults = spokenResistorResults(update.wantedVoltage, update.r1);
    update.announcement.clear();
    return update;
}

ResistorPageUpdate recomputeResistorPage(DigitPositions dialled,
                                         std::string_view decimalSeparator) {
    // The wanted voltage in hundredths of a volt; every partial sum is exact.
    float wantedVoltage = stored(dialled.tens * 1000);
    wantedVoltage = stored(wantedVoltage + static_cast<long double>(dialled.volts * 100));
    wantedVoltage = stored(wantedVoltage + static_cast<long double>(dialled.tenths * 10));
    wantedVoltage = stored(wantedVoltage + static_cast<long double>(dialled.hundredths));

    const bool raisedToMinimum = wantedVoltage < 126;
    if (raisedToMinimum) {
        wantedVoltage = 126;
    }
    wantedVoltage = stored(wantedVoltage / 100.0L);
    // At 1,26 V or more the difference is about 0.01 or more: the quotients are finite.
    const float r1 = stored(220.0L / (1.25L / (wantedVoltage - 1.25L)));

    ResistorPageUpdate update;
    update.positions = raisedToMinimum ? minimumPositions : dialled;
    update.digits = digitTexts(update.positions);
    update.wantedVoltage = wantedVoltageText(update.positions);
    update.r1 = twoDecimalText(r1, decimalSeparator) + " ohms";
    // The hint starts from R1 as shown, which has two decimals.
    const std::int64_t r1Hundredths = std::llround(static_cast<long double>(r1) * 100);
    update.r1Hint = standardValuesHint(r1Hundredths, decimalSeparator) + '\n' +
                    realWorldRangeText(r1Hundredths, decimalSeparator);
    update.spokenR1Hint = spokenText(update.r1Hint);
    // The digits the program moved are heard too: the whole voltage is said, and the raise.
    update.spokenResults = spokenResistorResults(update.wantedVoltage, update.r1);
    update.announcement =
        raisedToMinimum ? raisedToMinimumAnnouncement(update.spokenResults) : update.spokenResults;
    return update;
}

}  // namespace calc
