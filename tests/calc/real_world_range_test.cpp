#include "calc/real_world_range.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/output_voltage_page.h"
#include "calc/text.h"
#include "expected.h"

namespace {

// The ranges and what the supply needs for them, against the exact fractions.
void expectRangesOf(long long r1Hundredths) {
    for (const int tolerance : {1, 5}) {
        const expected::Range wanted = expected::realWorldRange(r1Hundredths, tolerance);
        const calc::VoltageRange range = calc::realWorldRange(r1Hundredths, tolerance);
        EXPECT_EQ(range, (calc::VoltageRange{wanted.lowest, wanted.highest}))
            << "R1 " << r1Hundredths << " hundredths of an ohm, " << tolerance << " %";
        const expected::Needs needs = expected::supplyNeeds(r1Hundredths, tolerance);
        EXPECT_EQ(calc::supplyNeeds(r1Hundredths, tolerance),
                  (calc::SupplyNeeds{needs.leastLoad, needs.leastInput}))
            << "R1 " << r1Hundredths << " hundredths of an ohm, " << tolerance << " %";
    }
}

// The start voltage, 05,00 V, gives R1 = 660 ohms.
TEST(RealWorldRange, OfTheStartVoltage) {
    EXPECT_EQ(calc::realWorldRange(66'000, 1), (calc::VoltageRange{472, 535}));
    EXPECT_EQ(calc::realWorldRange(66'000, 5), (calc::VoltageRange{445, 568}));
    EXPECT_EQ(calc::supplyNeeds(66'000, 1), (calc::SupplyNeeds{460, 835}));
    EXPECT_EQ(calc::supplyNeeds(66'000, 5), (calc::SupplyNeeds{481, 868}));
    EXPECT_EQ(calc::realWorldRangeText(66'000, ","),
              "Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
              "Résistances à 1 % : 4,72 à 5,35 V\n"
              "À prévoir : charge ≥ 4,60 mA, entrée 8,35 à 40 V\n"
              "Résistances à 5 % : 4,45 à 5,68 V\n"
              "À prévoir : charge ≥ 4,81 mA, entrée 8,68 à 40 V");
}

// The largest R1 that gives a voltage, 4,7 kΩ (27,95 V), needs more input than the schematic's
// 35 V with 5 % parts, and not with 1 % ones.
TEST(RealWorldRange, SaysAnInputBeyondTheSchematics) {
    EXPECT_EQ(calc::realWorldRangeText(470'000, ","),
              "Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :\n"
              "Résistances à 1 % : 26,32 à 30,11 V\n"
              "À prévoir : charge ≥ 4,60 mA, entrée 33,11 à 40 V\n"
              "Résistances à 5 % : 24,39 à 32,49 V\n"
              "À prévoir : charge ≥ 4,81 mA, entrée 35,49 à 40 V (au-delà des 35 V du schéma)");
}

// Every R1 the pages give leaves the regulator room under its 40 V: the least input never
// passes it.
TEST(RealWorldRange, NeedsNoMoreInputThanTheRegulatorStands) {
    for (long long n = expected::lowestWantedVoltage; n <= 2999; ++n) {
        for (const int tolerance : calc::resistorTolerances) {
            EXPECT_LE(calc::supplyNeeds(expected::resistorHundredths(n), tolerance).leastInput,
                      calc::mostInput)
                << n << ", " << tolerance << " %";
        }
    }
}

TEST(RealWorldRange, EveryPickOfTheOutputVoltagePage) {
    for (const calc::TableEntry& base : calc::baseTable) {
        for (const calc::TableEntry& multiplier : calc::multiplierTable) {
            expectRangesOf(100LL * base.value * multiplier.value);
        }
    }
}

TEST(RealWorldRange, EveryWantedVoltage) {
    for (long long n = expected::lowestWantedVoltage; n <= 2999; ++n) {
        expectRangesOf(expected::resistorHundredths(n));
    }
}

// The ideal output voltage lies within each range, and the wider tolerance's range holds the
// narrower one's.
TEST(RealWorldRange, HoldsTheIdealVoltage) {
    for (long long n = expected::lowestWantedVoltage; n <= 2999; ++n) {
        const long long r1 = expected::resistorHundredths(n);
        const calc::VoltageRange narrow = calc::realWorldRange(r1, 1);
        const calc::VoltageRange wide = calc::realWorldRange(r1, 5);
        EXPECT_LE(narrow.lowest, n) << n;
        EXPECT_GE(narrow.highest, n) << n;
        EXPECT_LE(wide.lowest, narrow.lowest) << n;
        EXPECT_GE(wide.highest, narrow.highest) << n;
    }
}

TEST(RealWorldRange, TextWithEachSeparator) {
    for (const std::string separator : {",", ".", "٫"}) {
        for (long long n = expected::lowestWantedVoltage; n <= 2999; ++n) {
            const long long r1 = expected::resistorHundredths(n);
            EXPECT_EQ(calc::realWorldRangeText(r1, separator),
                      expected::realWorldRangeText(r1, separator))
                << n;
        }
    }
}

// What screen readers read keeps no sign a synthesiser would spell out.
TEST(RealWorldRange, SpokenWithoutSigns) {
    for (long long n = expected::lowestWantedVoltage; n <= 2999; ++n) {
        const std::string spoken =
            calc::spokenText(calc::realWorldRangeText(expected::resistorHundredths(n), ","));
        for (const char* sign : {"≤", "≥", "µ", "mA", "%", "(", ")", ":", "\n", "Vréf", "Iadj"}) {
            EXPECT_EQ(spoken.find(sign), std::string::npos) << sign << " in " << spoken;
        }
    }
}

}  // namespace
