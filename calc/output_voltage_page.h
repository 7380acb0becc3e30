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

// The texts of R1 in ohms and of the output voltage.
struct OutputVoltageTexts {
    std::string r1;
    std::string outputVoltage;

    bool operator==(const OutputVoltageTexts&) const = default;
};

// The output-voltage page: R1 is composed from a base value and a multiplier, and the page
// shows R1 and the output voltage it gives.
class OutputVoltagePage {
public:
    // A change of the base box, given the text of its selected entry (empty when none is
    // selected). A text that is not in the table keeps the base as it is.
    OutputVoltageTexts baseChanged(std::string_view selectedText,
                                   std::string_view decimalSeparator);
    OutputVoltageTexts multiplierChanged(std::string_view selectedText,
                                         std::string_view decimalSeparator);

    // The entries of the values in force: the arrow keys, the wheel and the list step from
    // these, whatever the user has typed since.
    int baseEntry() const;
    int multiplierEntry() const;

    // The entry a box shows once the focus leaves it: the selected one, or, when none is
    // selected, the entry of the value in force, so that the box agrees with the results.
    int baseEntryOnExit(int selectedIndex) const;
    int multiplierEntryOnExit(int selectedIndex) const;

private:
    OutputVoltageTexts recompute(std::string_view decimalSeparator);

    // The start values, those the window's boxes and results show when it opens.
    std::int32_t base = 10;
    std::int32_t multiplier = 1;
    std::int32_t r1 = 10;
    std::string baseText;
    std::string multiplierText;
    float voltage = 0;
};

}  // namespace calc
