#pragma once

#include <cstdint>

// The circuit the calculator serves: the LM317 between the input and the output, the fixed
// resistor from the output to the regulator's adjust pin, and R1 from the adjust pin to ground.
// Resistances are in hundredths of an ohm and voltages in hundredths of a volt, exact integers.
namespace calc::circuit {

// The fixed resistor: 220 Ω.
inline constexpr std::int64_t fixedResistor = 22'000;

// The regulator's reference voltage across it: 1,25 V as the pages compute, and the limits the
// data sheets guarantee over line, load from 10 mA and temperature.
inline constexpr std::int64_t reference = 125;
inline constexpr std::int64_t lowestReference = 120;
inline constexpr std::int64_t highestReference = 130;

// The most current out of the adjust pin, in microamperes; the least is 0.
inline constexpr std::int64_t highestAdjustCurrent = 100;

// The same in ohms and volts, for the pages' formulas, which are worked at extended precision:
// both are exact.
inline constexpr long double fixedResistorOhms = fixedResistor / 100.0L;
inline constexpr long double referenceVolts = reference / 100.0L;

}  // namespace calc::circuit
