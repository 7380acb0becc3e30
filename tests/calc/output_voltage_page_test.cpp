#include "calc/output_voltage_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "calc/text.h"
#include "expected.h"

namespace calc {

// Readable failure messages.
void PrintTo(const OutputVoltageResults& results, std::ostream* out) {
    *out << "{r1 \"" << results.r1 << "\", outputVoltage \"" << results.outputVoltage
         << "\", hint \"" << results.hint << "\", spoken hint \"" << results.spokenHint
         << "\", spoken \"" << results.spokenResults << "\"}";
}

}  // namespace calc

namespace {

// The output voltage's hint for R1 in ohms: the range a real circuit gives, none where the
// voltage is too high.
std::string expectedHint(long long r1, const std::string& separator) {
    if (expected::outputVoltageText(r1, separator) == "Trop forte") {
        return "";
    }
    return expected::realWorldRangeText(100 * r1, separator);
}

// The index of the entry with this text: the tests name entries as the user sees them.
template <std::size_t N>
int entry(const std::array<calc::TableEntry, N>& table, std::string_view text) {
    const auto found = std::ranges::find(table, text, &calc::TableEntry::text);
    EXPECT_NE(found, table.end()) << '"' << text << "\" is no entry";
    return static_cast<int>(found - table.begin());
}

// Every R1 of the lists, checked against the integer expectation, with its hint and what screen
// readers are told of it.
TEST(OutputVoltagePage, EveryR1OfTheTable) {
    for (const std::string separator : {",", "."}) {
        for (int b = 0; b < static_cast<int>(calc::baseTable.size()); ++b) {
            for (int m = 0; m < static_cast<int>(calc::multiplierTable.size()); ++m) {
                const long long r1 = calc::baseTable[static_cast<std::size_t>(b)].value *
                                     calc::multiplierTable[static_cast<std::size_t>(m)].value;
                const std::string voltage = expected::outputVoltageText(r1, separator);
                const std::string hint = expectedHint(r1, separator);
                EXPECT_EQ(calc::outputVoltageResults(b, m, separator, separator),
                          (calc::OutputVoltageResults{
                              std::to_string(r1), voltage, hint, calc::spokenText(hint),
                              "R1 " + std::to_string(r1) + " ohms, " + voltage}))
                    << "R1 = " << r1;
            }
        }
    }
}

// "Trop forte" from 5100 ohms exactly, with no range beside it; the highest voltage shown has one.
TEST(OutputVoltagePage, TooHighExactlyFrom5100Ohms) {
    const int hundredfold = entry(calc::multiplierTable, " x 100");
    const calc::OutputVoltageResults highest =
        calc::outputVoltageResults(entry(calc::baseTable, " 47"), hundredfold, ",", ",");
    EXPECT_EQ(highest.r1, "4700");
    EXPECT_EQ(highest.outputVoltage, "27,95 V");
    EXPECT_EQ(highest.hint,
              "Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
              "Résistances à 1 % : 26,32 à 30,11 V\n"
              "À prévoir : charge ≥ 4,60 mA, entrée 33,11 à 40 V\n"
              "Résistances à 5 % : 24,39 à 32,49 V\n"
              "À prévoir : charge ≥ 4,81 mA, entrée 35,49 à 40 V (au-delà des 35 V du schéma)");
    for (const auto& [tooHigh, r1] : {std::pair{" 51", "5100"}, {" 91", "9100"}}) {
        const calc::OutputVoltageResults results =
            calc::outputVoltageResults(entry(calc::baseTable, tooHigh), hundredfold, ",", ",");
        EXPECT_EQ(results.r1, r1);
        EXPECT_EQ(results.outputVoltage, "Trop forte");
        EXPECT_EQ(results.hint, "");
        EXPECT_EQ(results.spokenHint, "");
    }
}

// The results and the hint each in the separator given.
TEST(OutputVoltagePage, SeparatorsAreTheGivenOnes) {
    const int base = entry(calc::baseTable, " 33");
    const int tenfold = entry(calc::multiplierTable, " x 10");
    EXPECT_EQ(calc::outputVoltageResults(base, 0, "\u066B", ",").outputVoltage, "1\u066B44 V");
    EXPECT_EQ(calc::outputVoltageResults(base, tenfold, ".", ",").outputVoltage, "3.13 V");
    const calc::OutputVoltageResults start = calc::outputVoltageResults(0, 0, ",", ".");
    EXPECT_EQ(start.outputVoltage, "1,31 V");
    EXPECT_EQ(start.hint,
              "Montage réel (Vréf 1.20 à 1.30 V, Iadj ≤ 100 µA) :\n"
              "Résistances à 1 % : 1.25 à 1.37 V\n"
              "À prévoir : charge ≥ 4.60 mA, entrée 4.37 à 40 V\n"
              "Résistances à 5 % : 1.24 à 1.37 V\n"
              "À prévoir : charge ≥ 4.81 mA, entrée 4.37 à 40 V");
}

}  // namespace
