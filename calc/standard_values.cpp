#include "calc/standard_values.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "calc/output_voltage_page.h"
#include "calc/text.h"

namespace calc {

namespace {

// The E24 values from 1 Ω to 9,1 kΩ in hundredths of an ohm, in increasing order: the bases of
// the list are tenths of an ohm, here times 1, 10, 100 and 1000.
constexpr auto e24Values = [] {
    std::array<std::int64_t, baseTable.size() * 4> values{};
    std::size_t next = 0;
    for (std::int64_t scale = 10; scale <= 10'000; scale *= 10) {
        for (const TableEntry& base : baseTable) {
            values[next++] = base.value * scale;
        }
    }
    return values;
}();

// The integer digits, then the decimals up to the last one that is not zero: "4,7 Ω", "620 Ω",
// "1 kΩ", "1,1 kΩ".
void appendResistance(std::string& text, std::int64_t hundredths,
                      std::string_view decimalSeparator) {
    const bool kilo = hundredths >= 100'000;
    const std::int64_t unit = kilo ? 100'000 : 100;
    text += integerText(hundredths / unit);
    std::int64_t rest = hundredths % unit;
    if (rest != 0) {
        text += decimalSeparator;
        for (std::int64_t digit = unit / 10; rest != 0; rest %= digit, digit /= 10) {
            text += static_cast<char>('0' + rest / digit);
        }
    }
    text += kilo ? " kΩ" : " Ω";
}

// What a resistance gives at the output: " → 4,77 V".
void appendVoltage(std::string& text, std::int64_t hundredths, std::string_view decimalSeparator) {
    text += " → ";
    text += outputVoltageText(outputVoltage(hundredths), decimalSeparator);
}

// (sum - r1) / r1 in percent with its sign and two decimals, "+0,02 %" or "−0,19 %"; the
// magnitude rounded half up.
void appendDeviation(std::string& text, std::int64_t sum, std::int64_t r1,
                     std::string_view decimalSeparator) {
    const std::int64_t difference = sum - r1;
    const std::int64_t magnitude = difference < 0 ? -difference : difference;
    const std::int64_t hundredthsOfPercent = (2 * magnitude * 10'000 + r1) / (2 * r1);
    text += difference < 0 ? "−" : "+";
    text += hundredthsText(hundredthsOfPercent, decimalSeparator);
    text += " %";
}

struct SeriesPair {
    std::int64_t larger;
    std::int64_t smaller;
};

// The larger values are tried from the largest down, and for each the smaller values whose sum
// lies next to R1, the sum not below R1 first: the first pair found at the least distance is the
// one the ties go to.
SeriesPair closestSeriesPair(std::int64_t r1) {
    const auto first = e24Values.begin();
    // A larger value above the first one not below R1 only moves the sum further above R1.
    const auto top = std::min(std::lower_bound(first, e24Values.end(), r1), e24Values.end() - 1);
    // The first value not below the rest of R1; the rest grows as the larger value falls.
    auto notBelow = std::lower_bound(first, e24Values.end(), r1 - *top);

    SeriesPair best{*top, *first};
    std::int64_t bestDistance = -1;
    const auto consider = [&](std::int64_t larger, std::int64_t smaller) {
        const std::int64_t sum = larger + smaller;
        const std::int64_t distance = sum < r1 ? r1 - sum : sum - r1;
        if (bestDistance < 0 || distance < bestDistance) {
            best = {larger, smaller};
            bestDistance = distance;
        }
    };
    // Once twice the larger value falls short of R1 by more than the best distance, so does
    // every sum that is left.
    for (auto larger = top; bestDistance < 0 || 2 * *larger >= r1 - bestDistance; --larger) {
        while (notBelow != e24Values.end() && *notBelow < r1 - *larger) {
            ++notBelow;
        }
        if (notBelow <= larger) {
            consider(*larger, *notBelow);
        }
        if (notBelow != first) {
            consider(*larger, *std::min(notBelow - 1, larger));
        }
        if (larger == first) {
            break;
        }
    }
    return best;
}

}  // namespace

std::string standardValuesHint(std::int64_t r1Hundredths, std::string_view decimalSeparator) {
    std::string hint;
    hint.reserve(192);
    const auto appendLine = [&](std::int64_t hundredths) {
        appendResistance(hint, hundredths, decimalSeparator);
        appendVoltage(hint, hundredths, decimalSeparator);
    };
    const auto notBelow = std::ranges::lower_bound(e24Values, r1Hundredths);
    if (notBelow != e24Values.end() && *notBelow == r1Hundredths) {
        hint += "Valeur E24 : ";
        appendLine(r1Hundredths);
    } else {
        const bool below = notBelow != e24Values.begin();
        const bool above = notBelow != e24Values.end();
        hint += below && above ? "Valeurs E24 voisines :" : "Valeur E24 voisine :";
        if (below) {
            hint += '\n';
            appendLine(*(notBelow - 1));
        }
        if (above) {
            hint += '\n';
            appendLine(*notBelow);
        }
    }

    const SeriesPair pair = closestSeriesPair(r1Hundredths);
    hint += "\nEn série : ";
    appendResistance(hint, pair.larger, decimalSeparator);
    hint += " + ";
    appendResistance(hint, pair.smaller, decimalSeparator);
    appendVoltage(hint, pair.larger + pair.smaller, decimalSeparator);
    hint += " (écart ";
    appendDeviation(hint, pair.larger + pair.smaller, r1Hundredths, decimalSeparator);
    hint += ')';
    return hint;
}

}  // namespace calc
