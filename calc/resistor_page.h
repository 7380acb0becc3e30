#pragma once

#include <string>
#include <string_view>

namespace calc {

// One of each for the four digits of the wanted voltage, from the tens of volts to the
// hundredths.
template <typename T>
struct Digits {
    T tens;
    T volts;
    T tenths;
    T hundredths;

    bool operator==(const Digits&) const = default;
};

// The positions of the four digit spinners, 00,00 to 29,99 volts: the tens 0 to 2, the others
// 0 to 9.
using DigitPositions = Digits<int>;

// The lowest wanted voltage, 01,26 V: the positions the spinners are set to when the digits read
// less. The tens digit of such a voltage is already 0.
inline constexpr DigitPositions minimumPositions{0, 1, 2, 6};

// The wanted voltage the digits show, read out whole: without the leading zero of the tens and
// with the digits' own decimal comma, "6,00 V".
std::string wantedVoltageText(DigitPositions positions);

// What the page shows, and what screen readers are told of it.
struct ResistorPageUpdate {
    // The positions the spinners stand at, and the texts of the digits that show them: those
    // dialled, or those of the lowest wanted voltage when the digits read less.
    DigitPositions positions;
    Digits<std::string> digits;
    // The wanted voltage they show, read out whole: "6,00 V".
    std::string wantedVoltage;
    std::string r1;
    // R1's tooltip: the standard resistors around R1, then the range a real circuit gives with
    // R1; and the same as screen readers read it, its signs in words: R1's accessible
    // description.
    std::string r1Hint;
    std::string spokenR1Hint;
    // The wanted voltage and R1 as screen readers say them, which also describe the spinners.
    std::string spokenResults;
    // What screen readers are told at once: the results, and a raise to the lowest voltage.
    std::string announcement;

    bool operator==(const ResistorPageUpdate&) const = default;
};

// The page as the window opens, before any step: the digits at 05,00 V and R1's fixed start text,
// which has one decimal until the first step; its hint is that of 05,00 V (660 ohms).
ResistorPageUpdate resistorPageAtStart(std::string_view decimalSeparator);

// The page after a step of the spinners to the dialled positions: from the wanted voltage V, the
// R1 = 220 / (1.25 / (V - 1.25)) that gives it.
ResistorPageUpdate recomputeResistorPage(DigitPositions dialled, std::string_view decimalSeparator);

}  // namespace calc
