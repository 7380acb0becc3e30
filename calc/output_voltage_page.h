#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// One entry of a drop-down list: the text the user sees and the value it stands for.
struct TableEntry {
    std::string_view text;
    std::int32_t value;
};

// The base values of R1: the E24 series of IEC 60063, each text a blank and the number.
inline constexpr std::array<TableEntry, 24> baseTable{{
    {" 10", 10}, {" 11", 11}, {" 12", 12}, {" 13", 13}, {" 15", 15}, {" 16", 16},
    {" 18", 18}, {" 20", 20}, {" 22", 22}, {" 24", 24}, {" 27", 27}, {" 30", 30},
    {" 33", 33}, {" 36", 36}, {" 39", 39}, {" 43", 43}, {" 47", 47}, {" 51", 51},
    {" 56", 56}, {" 62", 62}, {" 68", 68}, {" 75", 75}, {" 82", 82}, {" 91", 91},
}};

inline constexpr std::array<TableEntry, 3> multiplierTable{{
    {" x 1", 1},
    {" x 10", 10},
    {" x 100", 100},
}};

// The output voltage Vout = (R1 / 220 + 1) × 1.25 of the regulator circuit for R1 in hundredths
// of an ohm, worked at extended precision and kept as a 32-bit float: the stored value is the one
// shown.
float outputVoltage(std::int64_t r1Hundredths);

// The output voltage as two-decimal text and " V", or "Trop forte" from 30 V up.
std::string outputVoltageText(float voltage, std::string_view decimalSeparator);

// What the output-voltage page shows for the entries of the base and the multiplier in force,
// and what screen readers are told of it.
struct OutputVoltageResults {
    // R1 in ohms and the output voltage.
    std::string r1;
    std::string outputVoltage;
    // The output voltage's hint: the range a real circuit gives with this R1, and what the supply
    // needs for it; and the same as screen readers read it, its signs in words. Empty where the
    // voltage is too high.
    std::string hint;
    std::string spokenHint;
    // The results as screen readers say them: "R1 100 ohms, 1,82 V".
    std::string spokenResults;

    bool operator==(const OutputVoltageResults&) const = default;
};

// The results written with one separator, the hint with another: the window opens on results
// written with a comma whatever the regional separator.
OutputVoltageResults outputVoltageResults(int baseEntry, int multiplierEntry,
                                          std::string_view resultsSeparator,
                                          std::string_view hintSeparator);

}  // namespace calc
