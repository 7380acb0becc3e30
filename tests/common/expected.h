#pragma once

#include <algorithm>
#include <numeric>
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

// An exact fraction, kept in lowest terms, with the four operations the formulas need.
struct Fraction {
    long long numerator;
    long long denominator = 1;

    Fraction(long long n, long long d = 1) : numerator(n), denominator(d) {
        const long long common = std::gcd(numerator, denominator);
        numerator /= common;
        denominator /= common;
    }
    friend Fraction operator+(Fraction a, Fraction b) {
        return {a.numerator * b.denominator + b.numerator * a.denominator,
                a.denominator * b.denominator};
    }
    friend Fraction operator-(Fraction a, Fraction b) {
        return a + Fraction(-b.numerator, b.denominator);
    }
    friend Fraction operator*(Fraction a, Fraction b) {
        return {a.numerator * b.numerator, a.denominator * b.denominator};
    }
    friend Fraction operator/(Fraction a, Fraction b) {
        return {a.numerator * b.denominator, a.denominator * b.numerator};
    }
    // Rounded down and up (the value not negative).
    long long floor() const { return numerator / denominator; }
    long long ceil() const { return (numerator + denominator - 1) / denominator; }
};

// The range of output voltages a real circuit gives at worst, in hundredths of a volt: the
// reference from 1,20 to 1,30 V, the adjust current from 0 to 100 µA, both resistors within the
// tolerance, the low end rounded down and the high end up; the formulas as the data sheets give
// them, in volts, ohms and amperes.
struct Range {
    long long lowest;
    long long highest;
};
inline Range realWorldRange(long long r1Hundredths, int tolerancePercent) {
    const Fraction r1(r1Hundredths, 100);
    const Fraction t(tolerancePercent, 100);
    const Fraction one(1);
    const Fraction lowest =
        Fraction(120, 100) * (one + r1 * (one - t) / (Fraction(220) * (one + t)));
    const Fraction highest =
        Fraction(130, 100) * (one + r1 * (one + t) / (Fraction(220) * (one - t))) +
        Fraction(100, 1'000'000) * r1 * (one + t);
    return {(lowest * Fraction(100)).floor(), (highest * Fraction(100)).ceil()};
}

// What a supply built with R1 needs for that range to hold: the load beyond its divider that
// brings the regulator's current to 10 mA when the 220 ohms, at the top of the tolerance, carry
// the least reference, in hundredths of a milliampere rounded up; and the least input, 3 V above
// the range's high end, in hundredths of a volt.
struct Needs {
    long long leastLoad;
    long long leastInput;
};
inline Needs supplyNeeds(long long r1Hundredths, int tolerancePercent) {
    const Fraction t(tolerancePercent, 100);
    const Fraction dividerCurrent = Fraction(120, 100) / (Fraction(220) * (Fraction(1) + t));
    const Fraction load = Fraction(10, 1000) - dividerCurrent;
    return {(load * Fraction(100'000)).ceil(),
            realWorldRange(r1Hundredths, tolerancePercent).highest + 300};
}

// The lines that give those ranges, at 1 % and at 5 %, after the assumptions they rest on, each
// followed by what the supply needs; an input above the schematic's 35 V is said so.
inline std::string realWorldRangeText(long long r1Hundredths, const std::string& separator) {
    std::string text = "Montage réel (Vréf " + hundredthsText(120, separator) + " à " +
                       hundredthsText(130, separator) + " V, Iadj ≤ 100 µA) :";
    for (const int tolerance : {1, 5}) {
        const Range range = realWorldRange(r1Hundredths, tolerance);
        const Needs needs = supplyNeeds(r1Hundredths, tolerance);
        text += "\nRésistances à " + std::to_string(tolerance) +
                " % : " + hundredthsText(range.lowest, separator) + " à " +
                hundredthsText(range.highest, separator) + " V";
        text += "\nÀ prévoir : charge ≥ " + hundredthsText(needs.leastLoad, separator) +
                " mA, entrée " + hundredthsText(needs.leastInput, separator) + " à 40 V";
        if (needs.leastInput > 3500) {
            text += " (au-delà des 35 V du schéma)";
        }
    }
    return text;
}

}  // namespace expected
