#include "calc/output_voltage_page.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "expected.h"

namespace calc {

// Readable failure messages.
void PrintTo(const OutputVoltageTexts& texts, std::ostream* out) {
    *out << "{r1 \"" << texts.r1 << "\", outputVoltage \"" << texts.outputVoltage << "\"}";
}

}  // namespace calc

namespace {

using calc::OutputVoltageTexts;

// Every R1 of the lists, picked in either order: the last pick yields the texts, checked against
// the integer expectation.
TEST(OutputVoltagePage, EveryR1OfTheTable) {
    for (const bool multiplierFirst : {true, false}) {
        const std::string separator = multiplierFirst ? "," : ".";
        for (const auto& base : calc::baseTable) {
            for (const auto& multiplier : calc::multiplierTable) {
                calc::OutputVoltagePage page;
                if (multiplierFirst) {
                    page.multiplierChanged(multiplier.text, separator);
                } else {
                    page.baseChanged(base.text, separator);
                }
                const OutputVoltageTexts texts =
                    multiplierFirst ? page.baseChanged(base.text, separator)
                                    : page.multiplierChanged(multiplier.text, separator);
                const long long r1 = base.value * multiplier.value;
                EXPECT_EQ(texts, (OutputVoltageTexts{std::to_string(r1),
                                                     expected::outputVoltageText(r1, separator)}))
                    << "R1 = " << r1 << (multiplierFirst ? ", multiplier first" : ", base first");
            }
        }
    }
}

TEST(OutputVoltagePage, TooHighExactlyFrom5100Ohms) {
    calc::OutputVoltagePage page;
    page.multiplierChanged(" x 100", ",");
    EXPECT_EQ(page.baseChanged(" 47", ","), (OutputVoltageTexts{"4700", "27,95 V"}));
    EXPECT_EQ(page.baseChanged(" 51", ","), (OutputVoltageTexts{"5100", "Trop forte"}));
    EXPECT_EQ(page.baseChanged(" 91", ","), (OutputVoltageTexts{"9100", "Trop forte"}));
}

// A sequence of picks, each with the texts it must leave; "base:" or "mult:" says which box.
struct Pick {
    bool base;
    std::string text;
    OutputVoltageTexts expected;
};

void play(const std::vector<Pick>& picks) {
    calc::OutputVoltagePage page;
    for (const Pick& pick : picks) {
        const OutputVoltageTexts texts =
            pick.base ? page.baseChanged(pick.text, ",") : page.multiplierChanged(pick.text, ",");
        EXPECT_EQ(texts, pick.expected)
            << (pick.base ? "base " : "multiplier ") << '"' << pick.text << '"';
    }
}

TEST(OutputVoltagePage, WorkedExamples) {
    play({{true, " 33", {"33", "1,44 V"}},
          {false, " x 10", {"330", "3,13 V"}},
          {false, " x 100", {"3300", "20,00 V"}}});
    play({{false, " x 100", {"1000", "6,93 V"}}, {true, " 51", {"5100", "Trop forte"}}});
    play({{true, " 22", {"22", "1,38 V"}}, {false, " x 10", {"220", "2,50 V"}}});
    play({{true, " 11", {"11", "1,31 V"}}, {false, " x 10", {"110", "1,88 V"}}});
}

TEST(OutputVoltagePage, TextNotInTheTableKeepsTheValue) {
    play({{true, " 47", {"47", "1,52 V"}},
          {true, "", {"47", "1,52 V"}},
          {true, "47", {"47", "1,52 V"}},
          {true, " 47 ", {"47", "1,52 V"}},
          {true, "  47", {"47", "1,52 V"}},
          {false, " X 10", {"47", "1,52 V"}},
          {false, "x 10", {"47", "1,52 V"}},
          {false, "", {"47", "1,52 V"}},
          {false, " x 10", {"470", "3,92 V"}}});
}

TEST(OutputVoltagePage, FirstChangeWithoutEntryComputesTheStartValues) {
    play({{true, "", {"10", "1,31 V"}}});
    play({{false, "", {"10", "1,31 V"}}});
}

TEST(OutputVoltagePage, SeparatorIsTheGivenOne) {
    calc::OutputVoltagePage page;
    EXPECT_EQ(page.baseChanged(" 33", "\u066B").outputVoltage, "1\u066B44 V");
    EXPECT_EQ(page.multiplierChanged(" x 10", ".").outputVoltage, "3.13 V");
}

TEST(OutputVoltagePage, LeavingABoxWithoutEntryShowsTheEntryInForce) {
    calc::OutputVoltagePage page;
    EXPECT_EQ(page.baseEntryOnExit(-1), 0);
    EXPECT_EQ(page.multiplierEntryOnExit(-1), 0);

    page.baseChanged(" 47", ",");
    EXPECT_EQ(page.baseEntryOnExit(-1), 16);
    EXPECT_EQ(page.multiplierEntryOnExit(-1), 0);

    page.multiplierChanged(" x 100", ",");
    EXPECT_EQ(page.baseEntryOnExit(-1), 16);
    EXPECT_EQ(page.multiplierEntryOnExit(-1), 2);

    // A text that matches nothing leaves the entry in force where it was.
    page.baseChanged("", ",");
    EXPECT_EQ(page.baseEntryOnExit(-1), 16);
}

TEST(OutputVoltagePage, LeavingABoxWithAnEntryKeepsIt) {
    calc::OutputVoltagePage page;
    page.baseChanged(" 47", ",");
    EXPECT_EQ(page.baseEntryOnExit(16), 16);
    EXPECT_EQ(page.multiplierEntryOnExit(1), 1);
}

}  // namespace
