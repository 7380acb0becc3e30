/*
 * Checks how numbers and hints are turned into text, for the screen and for screen readers. A
 * table of cases pins down the rounding of long double values to two decimals, including ties,
 * huge values and those that are not finite. Further tests compare whole hints with their spoken
 * form, and one goes through the resistor page's hints to see that no sign is left over. The last
 * tests cover the integer formatters, where no rounding is involved.
 */
#include "calc/text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "calc/resistor_page.h"

namespace {

struct TwoDecimalCase {
    const char* what;
    // The type of the literal in each case matters: 2.675 is rounded to double before it is
    // widened and keeps that error, while 2.675L is not. The two therefore expect different texts,
    // "2,67" and "2,68".
    long double value;
    const char* separator;
    const char* expected;
};

// Names the case in test listings; GoogleTest would otherwise dump its bytes, pointers included,
// which makes the test's name change from one build to the next.
void PrintTo(const TwoDecimalCase& c, std::ostream* out) {
    *out << c.what;
}

// The table's cases run under the name Table/TwoDecimalText, so the plain test of the same suite
// name further down stays separate.
class TwoDecimalText : public testing::TestWithParam<TwoDecimalCase> {};

// Two roundings in a row explain the expected texts: first to eighteen significant digits, then to
// hundredths with ties away from zero. 3.125 less 1e-16 is still 3.12499999999999990 after the
// first step and gives "3,12"; a value closer to the tie becomes 3.125 itself and gives "3,13".
TEST_P(TwoDecimalText, RoundsTiesAwayFromZeroAfterEighteenDigits) {
    const TwoDecimalCase& c = GetParam();
    EXPECT_EQ(calc::twoDecimalText(c.value, c.separator), c.expected) << c.what;
}

// A relative gap of 1e-19 is too small to survive eighteen digits, so the result must be rounded
// as if it were the tie.
constexpr long double justBelow(long double tie) {
    return tie - tie * 1e-19L;
}

// Large values show the eighteen-digit limit: 2 to the power of 70 is 1180591620717411303424,
// whose last four digits are replaced by zeros. Sign cases matter too, since a negative value that
// rounds to zero must lose its minus.
INSTANTIATE_TEST_SUITE_P(
    Table, TwoDecimalText,
    testing::Values(
        TwoDecimalCase{"zero", 0.0L, ",", "0,00"},
        TwoDecimalCase{"negative zero", -0.0L, ",", "0,00"},
        TwoDecimalCase{"exact", 20.0L, ",", "20,00"},
        TwoDecimalCase{"below half a hundredth", 0.004L, ",", "0,00"},
        TwoDecimalCase{"half a hundredth", 0.005L, ",", "0,01"},
        TwoDecimalCase{"exact tie goes up", 3.125L, ",", "3,13"},
        TwoDecimalCase{"exact tie goes up, not to even", 1.375L, ",", "1,38"},
        TwoDecimalCase{"exact tie 1.875", 1.875L, ",", "1,88"},
        TwoDecimalCase{"double 2.675 lies far below the tie", 2.675, ",", "2,67"},
        TwoDecimalCase{"long double 2.675 lies within 18 digits of the tie", 2.675L, ",", "2,68"},
        TwoDecimalCase{"one unit in the last place below a tie", std::nextafter(3.125L, 0.0L), ",",
                       "3,13"},
        TwoDecimalCase{"1e-19 relative below a tie", justBelow(1.375L), ",", "1,38"},
        TwoDecimalCase{"1e-16 below a tie", 3.125L - 1e-16L, ",", "3,12"},
        TwoDecimalCase{"carry into a new integer digit", 99.995L, ",", "100,00"},
        TwoDecimalCase{"carry from the hundredths", 0.995L, ",", "1,00"},
        TwoDecimalCase{"float 27.954545 as stored", 27.954545f, ",", "27,95"},
        TwoDecimalCase{"no grouping", 1234567.891L, ",", "1234567,89"},
        TwoDecimalCase{"eighteen digits kept, the rest zero", 0x1p70L, ",",
                       "1180591620717411300000,00"},
        TwoDecimalCase{"beyond 128 bits", 0x1p140L, ",",
                       "1393796574908163950000000000000000000000000,00"},
        TwoDecimalCase{"tie at the nineteenth digit goes up", 1000000000000000005.0L, ",",
                       "1000000000000000010,00"},
        TwoDecimalCase{"negative tie goes away from zero", -3.125L, ",", "-3,13"},
        TwoDecimalCase{"negative that rounds to zero has no sign", -0.001L, ",", "0,00"},
        TwoDecimalCase{"smallest long double", std::numeric_limits<long double>::denorm_min(), ",",
                       "0,00"},
        TwoDecimalCase{"point separator", 3.125L, ".", "3.13"},
        TwoDecimalCase{"multi-byte separator", 3.125L, "\u066B", "3\u066B13"},
        TwoDecimalCase{"infinity", std::numeric_limits<long double>::infinity(), ",", "INF"},
        TwoDecimalCase{"negative infinity", -std::numeric_limits<long double>::infinity(), ",",
                       "-INF"},
        TwoDecimalCase{"not a number", std::numeric_limits<long double>::quiet_NaN(), ",", "NAN"}),
    [](const testing::TestParamInfo<TwoDecimalCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            // GoogleTest accepts letters, digits and underscores in these names, so "exact tie
            // 1.875" becomes "exact_tie_1_875". Names must also be unique, so two descriptions
            // must not differ in punctuation alone. The cast is needed because isalnum() is
            // undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// The largest long double has 4933 integer digits, 118973149535723176 then a 5: rounded up.
TEST(TwoDecimalText, KeepsEighteenDigitsOfTheLargestValue) {
    const std::string text = calc::twoDecimalText(std::numeric_limits<long double>::max(), ",");
    // The eighteenth digit goes from 6 to 7 because a 5 follows, and 4915 zeros fill the remaining
    // places.
    EXPECT_EQ(text, "118973149535723177" + std::string(4933 - 18, '0') + ",00");
}

TEST(SpokenText, SaysTheSignsOfTheHints) {
    // The same character is spoken differently by place: the line break after a heading's colon
    // becomes a comma, while one between two entries becomes a full stop. The arrow and the
    // opening bracket become commas as well, and the closing bracket disappears.
    EXPECT_EQ(calc::spokenText("Valeurs E24 voisines :\n620 Ω → 4,77 V\n680 Ω → 5,11 V\n"
                               "En série : 560 Ω + 100 Ω → 5,00 V (écart +0,00 %)"),
              "Valeurs E24 voisines, 620 ohms, 4,77 V. 680 ohms, 5,11 V. "
              "En série, 560 ohms plus 100 ohms, 5,00 V, écart plus 0,00 pour cent");
    EXPECT_EQ(calc::spokenText("Valeur E24 : 1,1 kΩ → 7,50 V\n"
                               "En série : 1 kΩ + 100 Ω → 7,50 V (écart −0,19 %)"),
              "Valeur E24, 1,1 kilohms, 7,50 V. "
              "En série, 1 kilohms plus 100 ohms, 7,50 V, écart moins 0,19 pour cent");
    // Text without signs must come through unchanged.
    EXPECT_EQ(calc::spokenText("660,00 ohms"), "660,00 ohms");
}

// No hint of any wanted voltage, its range included, keeps a sign a synthesiser would spell out.
TEST(SpokenText, LeavesNoSignInAnyHint) {
    // Starts at 126, the lowest voltage the page keeps; anything below is raised to it and would
    // repeat the same hint.
    for (int n = 126; n <= 2999; ++n) {
        const calc::ResistorPageResults results =
            calc::resistorPageResults({n / 1000, n / 100 % 10, n / 10 % 10, n % 10}, ",");
        const std::string& spoken = results.spokenHint;
        // The search is case-sensitive, so "mA" does not match the "ma" of ordinary words, and "Ω"
        // also catches a leftover "kΩ".
        for (const char* sign :
             {"Ω", "→", "+", "−", "%", "(", ")", ":", "\n", "≤", "≥", "µ", "mA", "Vréf", "Iadj"}) {
            EXPECT_EQ(spoken.find(sign), std::string::npos) << sign << " in " << spoken;
        }
    }
}

// The bracket at the end of the first line is followed by a colon and a line break, and the three
// together must give a single comma. The optional remark about the schematic's 35 V is read as
// part of its sentence.
TEST(SpokenText, SaysTheSignsOfTheRealWorldRange) {
    EXPECT_EQ(calc::spokenText("Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
                               "Résistances à 1 % : 4,72 à 5,35 V\n"
                               "À prévoir : charge ≥ 4,60 mA, entrée 8,35 à 40 V\n"
                               "Résistances à 5 % : 24,20 à 32,57 V\n"
                               "À prévoir : charge ≥ 4,81 mA, entrée 35,57 à 40 V (au-delà des "
                               "35 V du schéma)"),
              "Montage réel, tension de référence 1,20 à 1,30 V, courant d'ajustement au plus 100 "
              "microampères, "
              "Résistances à 1 pour cent, 4,72 à 5,35 V. "
              "À prévoir, charge au moins 4,60 milliampères, entrée 8,35 à 40 V. "
              "Résistances à 5 pour cent, 24,20 à 32,57 V. "
              "À prévoir, charge au moins 4,81 milliampères, entrée 35,57 à 40 V, au-delà des 35 V "
              "du schéma");
}

// 5 checks the zero that pads the decimals and 0 the digit before the separator. The last case has
// a separator of more than one byte and a value above a thousand, which must not be grouped.
TEST(HundredthsText, IsTwoDecimalsAfterTheSeparator) {
    EXPECT_EQ(calc::hundredthsText(0, ","), "0,00");
    EXPECT_EQ(calc::hundredthsText(5, ","), "0,05");
    EXPECT_EQ(calc::hundredthsText(40, "."), "0.40");
    EXPECT_EQ(calc::hundredthsText(472, ","), "4,72");
    EXPECT_EQ(calc::hundredthsText(123456, "٫"), "1234٫56");
}

TEST(IntegerText, IsPlainDigitsWithoutGrouping) {
    EXPECT_EQ(calc::integerText(0), "0");
    EXPECT_EQ(calc::integerText(7), "7");
    EXPECT_EQ(calc::integerText(9100), "9100");
    EXPECT_EQ(calc::integerText(1234567), "1234567");
}

}  // namespace
