#pragma once

#include <algorithm>
#include <string>

// What the pages must write, worked out with integers only so that the tests do not share the
// floating-point path of the code under test. The tests of the core and of the window both
// read it.
namespace expected {

// "12,34" for 1234 hundredths.
inline std::string hundredthsText(long long hundredths, const std::string& separator) {
    const long long decimals = hundredths % 100;
    return std::to_string(hundredths / 100) + separator + (decimals < 10 ? "0" : "") +
           std::to_string(decimals);
}

// numerator / denominator rounded half up (both positive).
inline long long roundedHalfUp(long long numerator, long long denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

// The output voltage 1.25 + R1 / 176 for R1 in hundredths of an ohm, in hundredths of a volt
// times 176: exact.
inline long long outputVoltageTimes176(long long r1Hundredths) {
    return 22000 + r1Hundredths;
}

// "6,93 V" for R1 in hundredths of an ohm, rounded half up; from 30 V up, by the exact value,
// "Trop forte".
inline std::string outputVoltageTextOfHundredths(long long r1Hundredths,
                                                 const std::string& separator) {
    if (outputVoltageTimes176(r1Hundredths) >= 30 * 100 * 176) {
        return "Trop forte";
    }
    return hundredthsText(roundedHalfUp(outputVoltageTimes176(r1Hundredths), 176), separator) +
           " V";
}

// The same for R1 in ohms, as the output-voltage page composes it.
inline std::string outputVoltageText(long long r1, const std::string& separator) {
    return outputVoltageTextOfHundredths(100 * r1, separator);
}

// The lowest wanted voltage, 1.26 V, in hundredths: a lower one is raised to it.
inline constexpr long long lowestWantedVoltage = 126;

// R1 = 1.76 n - 220 ohms for a wanted voltage of n hundredths of a volt (raised to the lowest
// first), in hundredths of an ohm: exact.
inline long long resistorHundredths(long long n) {
    return 176 * std::max(n, lowestWantedVoltage) - 22000;
}

// "660,00 ohms".
inline std::string resistorText(long long n, const std::string& separator) {
    return hundredthsText(resistorHundredths(n), separator) + " ohms";
}

}  // namespace expected
