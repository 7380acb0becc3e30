#include "calc/resistor_page.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "expected.h"

namespace calc {

// Readable failure messages.
void PrintTo(const ResistorPageUpdate& update, std::ostream* out) {
    *out << "{raised " << update.raisedToMinimum << ", r1 \"" << update.r1 << "\"}";
}

}  // namespace calc

namespace {

using calc::DigitPositions;
using calc::ResistorPageUpdate;

// The page's own texts; standard_values_test.cpp checks the hint.
ResistorPageUpdate withoutHint(ResistorPageUpdate update) {
    update.r1Hint.clear();
    return update;
}

// The wanted voltage read out whole, for every position of the spinners: the volts without
// leading zero, the digits' comma whatever the regional separator, two decimals.
TEST(ResistorPage, WantedVoltageTextForEveryPosition) {
    for (int n = 0; n <= 2999; ++n) {
        const std::string hundredths = std::to_string(100 + n % 100).substr(1);
        EXPECT_EQ(calc::wantedVoltageText({n / 1000, n / 100 % 10, n / 10 % 10, n % 10}),
                  std::to_string(n / 100) + "," + hundredths + " V")
            << "n = " << n;
    }
}

TEST(ResistorPage, EverySpinnerCombination) {
    for (const std::string separator : {",", "."}) {
        for (int tens = 0; tens <= 2; ++tens) {
            for (int volts = 0; volts <= 9; ++volts) {
                for (int tenths = 0; tenths <= 9; ++tenths) {
                    for (int hundredths = 0; hundredths <= 9; ++hundredths) {
                        const long long n = tens * 1000 + volts * 100 + tenths * 10 + hundredths;
                        const ResistorPageUpdate wanted{n < expected::lowestWantedVoltage,
                                                        expected::resistorText(n, separator)};
                        EXPECT_EQ(withoutHint(calc::recomputeResistorPage(
                                      {tens, volts, tenths, hundredths}, separator)),
                                  wanted)
                            << "n = " << n;
                    }
                }
            }
        }
    }
}

TEST(ResistorPage, MinimumPositionsReadTheLowestVoltage) {
    EXPECT_EQ(withoutHint(calc::recomputeResistorPage(calc::minimumPositions, ",")),
              (ResistorPageUpdate{false, "1,76 ohms"}));
}

struct Example {
    DigitPositions positions;
    const char* separator;
    ResistorPageUpdate expected;
};

TEST(ResistorPage, WorkedExamples) {
    const Example examples[] = {
        {{0, 1, 2, 6}, ",", {false, "1,76 ohms"}},
        {{0, 2, 0, 0}, ",", {false, "132,00 ohms"}},
        {{0, 5, 0, 0}, ",", {false, "660,00 ohms"}},
        {{0, 5, 0, 1}, ",", {false, "661,76 ohms"}},
        {{1, 0, 0, 0}, ",", {false, "1540,00 ohms"}},
        {{2, 9, 9, 9}, ",", {false, "5058,24 ohms"}},
        {{0, 1, 2, 5}, ",", {true, "1,76 ohms"}},
        {{0, 0, 0, 0}, ",", {true, "1,76 ohms"}},
        {{0, 5, 0, 0}, ".", {false, "660.00 ohms"}},
        {{0, 5, 0, 0}, "\u066B", {false, "660\u066B00 ohms"}},
    };
    for (const Example& example : examples) {
        EXPECT_EQ(withoutHint(calc::recomputeResistorPage(example.positions, example.separator)),
                  example.expected)
            << example.positions.tens << example.positions.volts << ',' << example.positions.tenths
            << example.positions.hundredths;
    }
}

}  // namespace
