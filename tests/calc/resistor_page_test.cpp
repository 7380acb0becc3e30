#include "calc/resistor_page.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/text.h"
#include "expected.h"

namespace calc {

// Readable failure messages.
void PrintTo(const DigitPositions& positions, std::ostream* out) {
    *out << positions.tens << positions.volts << ',' << positions.tenths << positions.hundredths;
}

}  // namespace calc

namespace {

using calc::DigitPositions;

// What a step shows on screen, for the tests of the arithmetic and of the raise; the spoken
// texts have tests of their own below, the hint in standard_values_test.cpp.
struct Shown {
    DigitPositions positions;
    std::string r1;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << "{";
    calc::PrintTo(shown.positions, out);
    *out << ", r1 \"" << shown.r1 << "\"}";
}

Shown shownAfter(DigitPositions dialled, std::string_view separator) {
    const calc::ResistorPageResults results = calc::resistorPageResults(dialled, separator);
    return {results.positions, results.r1};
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

// Every position of the spinners: R1 by the integer expectation, the spinners where they were
// dialled or, below the lowest voltage, at 01,26, and each digit's text its position.
TEST(ResistorPage, EverySpinnerCombination) {
    for (const std::string separator : {",", "."}) {
        for (int tens = 0; tens <= 2; ++tens) {
            for (int volts = 0; volts <= 9; ++volts) {
                for (int tenths = 0; tenths <= 9; ++tenths) {
                    for (int hundredths = 0; hundredths <= 9; ++hundredths) {
                        const long long n = tens * 1000 + volts * 100 + tenths * 10 + hundredths;
                        const DigitPositions dialled{tens, volts, tenths, hundredths};
                        const calc::ResistorPageResults update =
                            calc::resistorPageResults(dialled, separator);
                        const DigitPositions shown = n < expected::lowestWantedVoltage
                                                         ? DigitPositions{0, 1, 2, 6}
                                                         : dialled;
                        EXPECT_EQ((Shown{update.positions, update.r1}),
                                  (Shown{shown, expected::resistorText(n, separator)}))
                            << "n = " << n;
                        EXPECT_EQ(
                            update.digits,
                            (calc::Digits<std::string>{
                                std::to_string(shown.tens), std::to_string(shown.volts),
                                std::to_string(shown.tenths), std::to_string(shown.hundredths)}))
                            << "n = " << n;
                        EXPECT_EQ(update.wantedVoltage, calc::wantedVoltageText(shown))
                            << "n = " << n;
                        EXPECT_EQ(update.raisedToMinimum, n < expected::lowestWantedVoltage)
                            << "n = " << n;
                    }
                }
            }
        }
    }
}

TEST(ResistorPage, MinimumPositionsReadTheLowestVoltage) {
    EXPECT_EQ(shownAfter(calc::minimumPositions, ","),
              (Shown{calc::minimumPositions, "1,76 ohms"}));
}

struct Example {
    DigitPositions dialled;
    const char* separator;
    Shown expected;
};

TEST(ResistorPage, WorkedExamples) {
    const Example examples[] = {
        {{0, 1, 2, 6}, ",", {{0, 1, 2, 6}, "1,76 ohms"}},
        {{0, 2, 0, 0}, ",", {{0, 2, 0, 0}, "132,00 ohms"}},
        {{0, 5, 0, 0}, ",", {{0, 5, 0, 0}, "660,00 ohms"}},
        {{0, 5, 0, 1}, ",", {{0, 5, 0, 1}, "661,76 ohms"}},
        {{1, 0, 0, 0}, ",", {{1, 0, 0, 0}, "1540,00 ohms"}},
        {{2, 9, 9, 9}, ",", {{2, 9, 9, 9}, "5058,24 ohms"}},
        {{0, 1, 2, 5}, ",", {{0, 1, 2, 6}, "1,76 ohms"}},
        {{0, 0, 0, 0}, ",", {{0, 1, 2, 6}, "1,76 ohms"}},
        {{0, 5, 0, 0}, ".", {{0, 5, 0, 0}, "660.00 ohms"}},
        {{0, 5, 0, 0}, "\u066B", {{0, 5, 0, 0}, "660\u066B00 ohms"}},
    };
    for (const Example& example : examples) {
        EXPECT_EQ(shownAfter(example.dialled, example.separator), example.expected)
            << testing::PrintToString(example.dialled);
    }
}

// The window opens at 05,00 V with R1 written with one decimal and a comma, whatever the
// separator; every computed R1 has two.
TEST(ResistorPage, StartsAt5Volts) {
    EXPECT_EQ(calc::startPositions, (DigitPositions{0, 5, 0, 0}));
    EXPECT_EQ(calc::startR1Text(), "660,0 ohms");
    EXPECT_EQ(shownAfter(calc::startPositions, ","), (Shown{{0, 5, 0, 0}, "660,00 ohms"}));
}

// What screen readers hear of a page: the whole voltage shown and R1, and the hint in words.
TEST(ResistorPage, SpokenTexts) {
    const calc::ResistorPageResults step = calc::resistorPageResults({0, 6, 0, 0}, ",");
    EXPECT_EQ(step.spokenResults, "6,00 V, R1 836,00 ohms");
    EXPECT_EQ(step.spokenHint, calc::spokenText(step.hint));
    EXPECT_TRUE(step.spokenHint.ends_with(
        ". Montage réel, tension de référence 1,20 à 1,30 V, courant d'ajustement au plus 100 "
        "microampères, Résistances à 1 pour cent, 5,66 à 6,43 V. À prévoir, charge au moins "
        "4,60 milliampères, entrée 9,43 à 40 V. Résistances à 5 pour cent, 5,32 à 6,85 V. "
        "À prévoir, charge au moins 4,81 milliampères, entrée 9,85 à 40 V"))
        << step.spokenHint;

    const calc::ResistorPageResults raised = calc::resistorPageResults({0, 1, 2, 5}, ".");
    EXPECT_TRUE(raised.raisedToMinimum);
    EXPECT_EQ(raised.wantedVoltage, "1,26 V");
    EXPECT_EQ(raised.spokenResults, "1,26 V, R1 1.76 ohms");

    // At the lowest voltage itself nothing is raised.
    EXPECT_FALSE(calc::resistorPageResults({0, 1, 2, 6}, ",").raisedToMinimum);
}

}  // namespace
