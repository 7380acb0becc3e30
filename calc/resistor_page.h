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

// The positions as the window opens: 05,00 V.
inline constexpr DigitPositions startPositions{0, 5, 0, 0};

// The lowest wanted voltage, 01,26 V: the positions the spinners are set to when the digits read
// less. The tens digit of such a voltage is already 0.
inline constexpr DigitPositions minimumPositions{0, 1, 2, 6};

// The wanted voltage the digits show, read out whole: without the leading zero of the tens and
// with the digits' own decimal comma, "6,00 V".
std::string wantedVoltageText(DigitPositions positions);

// What the page shows for the dialled positions, and what screen readers are told of it.
struct ResistorPageResults {
    // The positions the spinners stand at, and the texts of the digits that show them: those
    // dialled, or those of the lowest wanted voltage when the digits read less.
    DigitPositions positions;
    Digits<std::string> digits;
    bool raisedToMinimum;
    // The wanted voltage they show, read out whole: "6,00 V".
    std::string wantedVoltage;
    // R1 = 220 / (1.25 / (V - 1.25)) for the wanted voltage V.
    std::string r1;
    // R1's hint: the standard resistors around R1, then the range a real circuit gives with R1
    // and what the supply needs for it; and the same as screen readers read it, its signs in
    // words.
    std::string hint;
    std::string spokenHint;
    // The wanted voltage and R1 as screen readers say them: "6,00 V, R1 836,00 ohms".
    std::string spokenResults;

    bool operator==(const ResistorPageResults&) const = default;
};

ResistorPageResults resistorPageResults(DigitPositions dialled, std::string_view decimalSeparator);

// R1 as the window opens, before any step: that of the start positions with one decimal and a
// comma, "660,0 ohms"; every computed R1 has two.
std::string startR1Text();

}  // namespace calc
