#include "calc/standard_values.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>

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

// Integer digits, then the decimals that are not trailing zeros: "4,7 Ω", "1 kΩ", "1,1 kΩ".
std::string resistanceText(std::int64_t hundredths, std::string_view decimalSeparator) {
    const bool kilo = hundredths >= 100'000;
    const std::int64_t unit = kilo ? 100'000 : 100;
    std::string text = integerText(hundredths / unit);
    // The remainder with its leading zeros, from the digits of unit + remainder.
    std::string decimals = integerText(unit + hundredths % unit).substr(1);
    decimals.erase(decimals.find_last_not_of('0') + 1);
    if (!decimals.empty()) {
        text.append(decimalSeparator).append(decimals);
    }
    return text + (kilo ? " kΩ" : " Ω");
}

// What a resistance gives at the output: " → 4,77 V".
std::string givenVoltage(std::int64_t hundredths, std::string_view decimalSeparator) {
    return " → " + outputVoltageText(outputVoltage(hundredths), decimalSeparator);
}

// (sum - r1) / r1 in percent with its sign and two decimals, "+0,02 %" or "−0,19 %"; the
// magnitude rounded half up.
std::string deviationText(std::int64_t sum, std::int64_t r1, std::string_view decimalSeparator) {
    const std::int64_t difference = sum - r1;
    const std::int64_t magnitude = difference < 0 ? -difference : difference;
    const std::int64_t hundredthsOfPercent = (2 * magnitude * 10'000 + r1) / (2 * r1);
    const std::int64_t decimals = hundredthsOfPercent % 100;
    return (difference < 0 ? "−" : "+") + integerText(hundredthsOfPercent / 100) +
           std::string(decimalSeparator) + (decimals < 10 ? "0" : "") + integerText(decimals) +
           " %";
}

struct SeriesPair {
    std::int64_t larger;
    std::int64_t smaller;
};

SeriesPair closestSeriesPair(std::int64_t r1) {
    const auto rank = [r1](const SeriesPair& pair) {
        const std::int64_t difference = pair.larger + pair.smaller - r1;
        return std::tuple(difference < 0 ? difference : -difference, pair.larger, pair.smaller);
    };
    SeriesPair best{e24Values.front(), e24Values.front()};
    for (std::size_t larger = 0; larger < e24Values.size(); ++larger) {
        // With this larger value, the best smaller one is the first not below the rest of R1,
        // or the one before it.
        const auto first = e24Values.begin();
        const auto upTo = first + static_cast<std::ptrdiff_t>(larger) + 1;
        const auto notBelow =
            static_cast<std::size_t>(std::lower_bound(first, upTo, r1 - e24Values[larger]) - first);
        for (std::size_t smaller = notBelow == 0 ? 0 : notBelow - 1;
             smaller <= std::min(notBelow, larger); ++smaller) {
            const SeriesPair candidate{e24Values[larger], e24Values[smaller]};
            if (rank(candidate) > rank(best)) {
                best = candidate;
            }
        }
    }
    return best;
}

}  // namespace

std::string standardValuesHint(std::int64_t r1Hundredths, std::string_view decimalSeparator) {
    const auto line = [decimalSeparator](std::int64_t hundredths) {
        return resistanceText(hundredths, decimalSeparator) +
               givenVoltage(hundredths, decimalSeparator);
    };
    const auto notBelow = std::ranges::lower_bound(e24Values, r1Hundredths);
    std::string hint;
    if (notBelow != e24Values.end() && *notBelow == r1Hundredths) {
        hint = "Valeur E24 : " + line(r1Hundredths);
    } else {
        const bool below = notBelow != e24Values.begin();
        const bool above = notBelow != e24Values.end();
        hint = below && above ? "Valeurs E24 voisines :" : "Valeur E24 voisine :";
        if (below) {
            hint += '\n' + line(*(notBelow - 1));
        }
        if (above) {
            hint += '\n' + line(*notBelow);
        }
    }

    const SeriesPair pair = closestSeriesPair(r1Hundredths);
    const std::int64_t sum = pair.larger + pair.smaller;
    return hint + "\nEn série : " + resistanceText(pair.larger, decimalSeparator) + " + " +
           resistanceText(pair.smaller, decimalSeparator) + givenVoltage(sum, decimalSeparator) +
           " (écart " + deviationText(sum, r1Hundredths, decimalSeparator) + ")";
}

}  // namespace calc
