#pragma once

#include <string>
#include <string_view>

namespace calc {

// The four digit spinners of the wanted voltage, 00,00 to 29,99 volts.
struct DigitPositions {
    int tens;        // 0 to 2
    int volts;       // 0 to 9
    int tenths;      // 0 to 9
    int hundredths;  // 0 to 9

    bool operator==(const DigitPositions&) const = default;
};

// The lowest wanted voltage, 01,26 V: the positions the volts, tenths and hundredths spinners are
// set to when the digits read less. The tens digit of such a voltage is already 0.
inline constexpr DigitPositions minimumPositions{0, 1, 2, 6};

// The wanted voltage the digits show, read out whole: without the leading zero of the tens and
// with the digits' own decimal comma, "6,00 V".
std::string wantedVoltageText(DigitPositions positions);

struct ResistorPageUpdate {
    // True when the wanted voltage was below the minimum: the volts, tenths and hundredths
    // spinners are then set to the positions of `minimumPositions`.
    bool raisedToMinimum;
    std::string r1;
    // R1's tooltip and accessible description: the standard resistors around R1.
    std::string r1Hint{};

    bool operator==(const ResistorPageUpdate&) const = default;
};

// The resistor page: from the wanted voltage V, the R1 = 220 / (1.25 / (V - 1.25)) that gives it.
ResistorPageUpdate recomputeResistorPage(DigitPositions positions,
                                         std::string_view decimalSeparator);

}  // namespace calc
