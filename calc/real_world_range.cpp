#include "calc/real_world_range.h"

#include <numeric>

#include "calc/circuit.h"
#include "calc/text.h"

namespace calc {

namespace {

using circuit::fixedResistor;
using circuit::highestAdjustCurrent;
using circuit::highestReference;
using circuit::lowestReference;

// The least current out of the regulator for which the data sheets give the reference's limits,
// and the least voltage across it, in hundredths of a milliampere and of a volt.
constexpr std::int64_t leastRegulatorCurrent = 1'000;
constexpr std::int64_t leastHeadroom = 300;

// "4,72 à 5,35 V"
void appendVoltageRange(std::string& text, std::int64_t lowest, std::int64_t highest,
                        std::string_view decimalSeparator) {
    text += hundredthsText(lowest, decimalSeparator);
    text += " à ";
    text += hundredthsText(highest, decimalSeparator);
    text += " V";
}

}  // namespace

// With R1 = r / 100 ohms and a tolerance t = p / 100, worked in integers, exactly:
//   lowest  = 1,20 V × (1 + R1 (1 − t) / (220 (1 + t)))
//   highest = 1,30 V × (1 + R1 (1 + t) / (220 (1 − t))) + 100 µA × R1 (1 + t)
VoltageRange realWorldRange(std::int64_t r1Hundredths, int tolerancePercent) {
    const std::int64_t p = tolerancePercent;

    const std::int64_t lowDenominator = fixedResistor * (100 + p);
    const std::int64_t lowNumerator = lowestReference * (lowDenominator + r1Hundredths * (100 - p));

    // The reference's part over its denominator d = 220 (1 − t), and the adjust current's,
    // I × R1 (1 + t) = I r (100 + p) / 10^8 hundredths of a volt with I in microamperes, over
    // their least common denominator.
    const std::int64_t referenceDenominator = fixedResistor * (100 - p);
    const std::int64_t common = std::gcd(referenceDenominator, std::int64_t{100'000'000});
    const std::int64_t highDenominator = referenceDenominator / common * 100'000'000;
    const std::int64_t highNumerator =
        highestReference * (referenceDenominator + r1Hundredths * (100 + p)) *
            (100'000'000 / common) +
        highestAdjustCurrent * r1Hundredths * (100 + p) * (referenceDenominator / common);

    return {lowNumerator / lowDenominator, (highNumerator + highDenominator - 1) / highDenominator};
}

// The 220 ohms carry at least 1,20 V over 220 (1 + t) ohms: 120 / (220 (100 + p)) A, which is
// 120 × 10^7 / (22 000 (100 + p)) hundredths of a milliampere with the volts and the ohms in
// hundredths. The load is 10 mA less that, rounded up: 10 mA less the current rounded down.
SupplyNeeds supplyNeeds(std::int64_t r1Hundredths, int tolerancePercent) {
    const std::int64_t leastDividerCurrent =
        lowestReference * 10'000'000 / (fixedResistor * (100 + tolerancePercent));
    return {leastRegulatorCurrent - leastDividerCurrent,
            realWorldRange(r1Hundredths, tolerancePercent).highest + leastHeadroom};
}

std::string realWorldRangeText(std::int64_t r1Hundredths, std::string_view decimalSeparator) {
    std::string text = "Montage réel (Vréf ";
    text += hundredthsText(lowestReference, decimalSeparator);
    text += " à ";
    text += hundredthsText(highestReference, decimalSeparator);
    text += " V, Iadj ≤ ";
    text += integerText(highestAdjustCurrent);
    text += " µA) :";
    for (const int tolerance : resistorTolerances) {
        const VoltageRange range = realWorldRange(r1Hundredths, tolerance);
        text += "\nRésistances à ";
        text += integerText(tolerance);
        text += " % : ";
        appendVoltageRange(text, range.lowest, range.highest, decimalSeparator);
        const SupplyNeeds needs = supplyNeeds(r1Hundredths, tolerance);
        text += "\nÀ prévoir : charge ≥ ";
        text += hundredthsText(needs.leastLoad, decimalSeparator);
        text += " mA, entrée ";
        text += hundredthsText(needs.leastInput, decimalSeparator);
        text += " à ";
        text += integerText(mostInput / 100);
        text += " V";
        if (needs.leastInput > schematicInput) {
            text += " (au-delà des ";
            text += integerText(schematicInput / 100);
            text += " V du schéma)";
        }
    }
    return text;
}

}  // namespace calc
