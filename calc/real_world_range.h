#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// The output voltage a real circuit gives for an R1, at worst: the LM317's reference between
// 1,20 V and 1,30 V (its limits over line, load from 10 mA and temperature), the adjust pin's
// current between 0 and 100 µA flowing through R1, and both resistors off by their tolerance,
// each the way that widens the range.
struct VoltageRange {
    // In hundredths of a volt: the low end rounded down, the high end up, so that the range
    // holds every voltage the circuit can give.
    std::int64_t lowest;
    std::int64_t highest;

    bool operator==(const VoltageRange&) const = default;
};

// The tolerances of the resistors the range is given for, in percent.
inline constexpr std::array<int, 2> resistorTolerances{1, 5};

// The range for R1 in hundredths of an ohm and resistors within tolerancePercent.
VoltageRange realWorldRange(std::int64_t r1Hundredths, int tolerancePercent);

// What a supply built with R1 and resistors within a tolerance must be given for its range to
// hold: the data sheets' limits need at least 10 mA out of the regulator, and 3 V to 40 V across
// it.
struct SupplyNeeds {
    // The load it must draw beyond its own divider, in hundredths of a milliampere, rounded up:
    // 10 mA less the least current of the 220 ohms.
    std::int64_t leastLoad;
    // The input at its lowest (the bottom of its ripple), in hundredths of a volt: 3 V above the
    // range's high end.
    std::int64_t leastInput;

    bool operator==(const SupplyNeeds&) const = default;
};

// The most input the regulator stands, in hundredths of a volt: the whole input lies across it at
// power-up and with the output shorted.
inline constexpr std::int64_t mostInput = 4'000;

// The most input the schematic is marked for, "3 à 35V", in hundredths of a volt.
inline constexpr std::int64_t schematicInput = 3'500;

SupplyNeeds supplyNeeds(std::int64_t r1Hundredths, int tolerancePercent);

// The ranges for each tolerance, with the assumptions they rest on and what the supply needs, as a
// few short French lines: "Montage réel (Vréf 1,20 à 1,30 V, Iadj ≤ 100 µA) :", then
// "Résistances à 1 % : 4,72 à 5,35 V" and "À prévoir : charge ≥ 4,60 mA, entrée 8,35 à 40 V",
// and the same at 5 %; an input beyond the schematic's is said so. The assumptions are named by
// the data sheets' symbols, the reference voltage and the adjust pin's current. Numbers use the
// given decimal separator.
std::string realWorldRangeText(std::int64_t r1Hundredths, std::string_view decimalSeparator);

}  // namespace calc
