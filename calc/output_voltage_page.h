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

// What the page shows, and what screen readers are told of it.
struct OutputVoltageUpdate {
    // The entries of the values in force: the boxes step and open their lists from these,
    // whatever the user has typed since.
    int baseEntry;
    int multiplierEntry;
    // R1 in ohms and the output voltage.
    std::string r1;
    std::string outputVoltage;
    // The output voltage's tooltip: the range a real circuit gives with this R1; and the same as
    // screen readers read it, its signs in words, the output voltage's accessible description.
    // Empty where the voltage is too high.
    std::string outputVoltageHint;
    std::string spokenOutputVoltageHint;
    // The results as screen readers say them, which also describe the boxes.
    std::string spokenResults;
    // What screen readers are told at once: the results after a pick; nothing while the user
    // types a text that is no entry, which they echo themselves.
    std::string announcement;

    bool operator==(const OutputVoltageUpdate&) const = default;
};

// What a box shows once the focus leaves it, and what screen readers are told of it.
struct EntryOnExit {
    int entry;
    // Empty where the box shows the text it showed.
    std::string announcement;

    bool operator==(const EntryOnExit&) const = default;
};

// The output-voltage page: R1 is composed from a base value and a multiplier, and the page
// shows R1 and the output voltage it gives. The boxes are known by the index of an entry of
// their tables, -1 for none.
class OutputVoltagePage {
public:
    // The page as the window opens, before any change: the results of the start values, written
    // with a comma whatever the regional separator; the output voltage's hint in the given one.
    OutputVoltageUpdate start(std::string_view decimalSeparator) const;

    // A change of the base box, given its selected entry. Without one (the user typing a text
    // that is no entry) the base stays as it is and the results are written again.
    OutputVoltageUpdate baseChanged(int selectedEntry, std::string_view decimalSeparator);
    OutputVoltageUpdate multiplierChanged(int selectedEntry, std::string_view decimalSeparator);

    // A box that the focus leaves, given its selected entry, the name screen readers call it by
    // and the text it shows: it shows the selected entry, or, when none is selected, the entry of
    // the value in force, so that it agrees with the results; where that is another text than it
    // showed, screen readers are told so. Nothing is recomputed.
    EntryOnExit baseEntryOnExit(int selectedEntry, std::string_view boxName,
                                std::string_view shownText) const;
    EntryOnExit multiplierEntryOnExit(int selectedEntry, std::string_view boxName,
                                      std::string_view shownText) const;

private:
    OutputVoltageUpdate update(std::string_view resultsSeparator, std::string_view hintSeparator,
                               bool picked) const;

    // The entries of the values in force, from the start: 10 ohms, times 1.
    int baseEntry = 0;
    int multiplierEntry = 0;
};

}  // namespace calc
