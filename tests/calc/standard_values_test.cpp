/*
 * Checks the E24 hints against a slow but simple search written here in whole hundredths of an
 * ohm. The search rebuilds the list of values from the page's own table, finds the neighbours of
 * R1 and the best pair in series, and writes the full text expected. One test compares it with the
 * resistor page for each position of the spinners. The other calls the hint function directly with
 * texts worked out by hand, so an error shared by the search and the code under test would still
 * show.
 */
#include "calc/standard_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/output_voltage_page.h"
#include "calc/resistor_page.h"
#include "expected.h"

namespace {

// The E24 values from 1 Ω to 9,1 kΩ in hundredths of an ohm, in no particular order.
std::vector<long long> e24Values() {
    std::vector<long long> values;
    // The table's entries run over two digits, so each factor gives one decade: 47 becomes 470
    // (4,7 Ω), 4700 (47 Ω), 47000 (470 Ω) and 470000 (4,7 kΩ).
    for (const long long hundredthsPerTenth : {10, 100, 1000, 10000}) {
        for (const calc::TableEntry& base : calc::baseTable) {
            values.push_back(base.value * hundredthsPerTenth);
        }
    }
    return values;
}

// An E24 value from its digits: "4,7 Ω", "47 Ω", "1 kΩ", "1,1 kΩ".
std::string valueText(long long hundredths, const std::string& separator) {
    // Leaves out the separator and the digit when the tenths are zero, which gives "1 kΩ" and not
    // "1,0 kΩ".
    const auto withTenths = [&](long long whole, long long tenths, const char* unit) {
        return std::to_string(whole) + (tenths == 0 ? "" : separator + std::to_string(tenths)) +
               unit;
    };
    // From 1 kΩ up: 110000 gives 1 whole and 11 % 10 = 1 tenth, "1,1 kΩ". An E24 value has two
    // significant digits, so nothing is lost after the tenths.
    if (hundredths >= 100000) {
        return withTenths(hundredths / 100000, hundredths / 10000 % 10, " kΩ");
    }
    if (hundredths < 1000) {
        return withTenths(hundredths / 100, hundredths / 10 % 10, " Ω");
    }
    return std::to_string(hundredths / 100) + " Ω";
}

// The hint from a search through every value and every pair.
std::string expectedHint(long long r1, const std::string& separator) {
    const std::vector<long long> values = e24Values();
    // -1 means that no value lies on that side. The list is unsorted, so the loop keeps the
    // closest value seen so far. Both comparisons include equality, so an R1 that is itself an E24
    // value ends up in both.
    long long below = -1;
    long long above = -1;
    for (const long long value : values) {
        if (value <= r1 && (below < 0 || value > below)) {
            below = value;
        }
        if (value >= r1 && (above < 0 || value < above)) {
            above = value;
        }
    }
    const auto entry = [&](long long value) {
        return valueText(value, separator) + " → " +
               expected::outputVoltageTextOfHundredths(value, separator);
    };
    std::string hint;
    if (below == r1) {
        hint = "Valeur E24 : " + entry(r1);
    } else {
        // Outside the list one neighbour is missing and the heading turns singular: 50 (0,5 Ω) has
        // nothing below it, 2000000 (20 kΩ) nothing above.
        hint = below >= 0 && above >= 0 ? "Valeurs E24 voisines :" : "Valeur E24 voisine :";
        hint += (below >= 0 ? '\n' + entry(below) : "") + (above >= 0 ? '\n' + entry(above) : "");
    }

    long long larger = 0;
    long long smaller = 0;
    long long bestDistance = -1;
    for (const long long a : values) {
        for (const long long b : values) {
            const long long distance = a + b - r1 < 0 ? r1 - a - b : a + b - r1;
            // On equal distance the pair with the larger first resistor wins, then the one with
            // the larger second. For 48400, 470 + 13 and 470 + 15 are both 100 hundredths away,
            // and 15 is taken. Without this rule the result would depend on the order of the list.
            const bool better =
                bestDistance < 0 || distance < bestDistance ||
                (distance == bestDistance && (a > larger || (a == larger && b > smaller)));
            // Looks at each pair once, larger value first, and lets a value pair with itself, as
            // in 1 Ω + 1 Ω.
            if (a >= b && better) {
                larger = a;
                smaller = b;
                bestDistance = distance;
            }
        }
    }
    const long long sum = larger + smaller;
    // The deviation is worked out in hundredths of a percent of R1: for 176 the best sum is 200,
    // and 24 * 10000 / 176 rounds to 1364, "13,64". The distance has no sign, so the sign comes
    // from the sum; an exact match gets a plus. R1 must not be zero.
    const std::string deviation =
        (sum < r1 ? "−" : "+") +
        expected::hundredthsText(expected::roundedHalfUp(bestDistance * 10000, r1), separator);
    return hint + "\nEn série : " + valueText(larger, separator) + " + " +
           valueText(smaller, separator) + " → " +
           expected::outputVoltageTextOfHundredths(sum, separator) + " (écart " + deviation + " %)";
}

// Every dialled voltage, those below 01,26 V raised to it: the page's R1, 1.76 n - 220 ohms for n
// hundredths of a volt, gets the hint of the search, then the range a real circuit gives with it.
TEST(StandardValues, EveryDialledVoltage) {
    for (const std::string separator : {",", "."}) {
        for (int n = 0; n <= 2999; ++n) {
            const calc::DigitPositions positions{n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
            const long long r1 = expected::resistorHundredths(n);
            EXPECT_EQ(
                calc::resistorPageResults(positions, separator).hint,
                expectedHint(r1, separator) + '\n' + expected::realWorldRangeText(r1, separator))
                << "n = " << n;
        }
    }
}

// Hints worked out by hand.
struct Row {
    const char* name;
    long long r1;  // hundredths of an ohm
    const char* separator;
    const char* hint;
};

// Calling the function directly reaches R1 values that the spinners cannot give, such as 50,
// 600000 and 2000000, where a neighbour is missing or each voltage is too high.
TEST(StandardValues, Edges) {
    const Row rows[] = {
        {"05,00 V, at start", 66000, ",",
         "Valeurs E24 voisines :\n620 Ω → 4,77 V\n680 Ω → 5,11 V\n"
         "En série : 560 Ω + 100 Ω → 5,00 V (écart +0,00 %)"},
        {"07,50 V, R1 is an E24 value", 110000, ",",
         "Valeur E24 : 1,1 kΩ → 7,50 V\nEn série : 1 kΩ + 100 Ω → 7,50 V (écart +0,00 %)"},
        {"01,26 V, R1 below 10 Ω", 176, ",",
         "Valeurs E24 voisines :\n1,6 Ω → 1,26 V\n1,8 Ω → 1,26 V\n"
         "En série : 1 Ω + 1 Ω → 1,26 V (écart +13,64 %)"},
        {"29,99 V, the value above and the pair too high", 505824, ",",
         "Valeurs E24 voisines :\n4,7 kΩ → 27,95 V\n5,1 kΩ → Trop forte\n"
         "En série : 4,7 kΩ + 360 Ω → Trop forte (écart +0,03 %)"},
        {"R1 above 5,1 kΩ, every voltage too high", 600000, ",",
         "Valeurs E24 voisines :\n5,6 kΩ → Trop forte\n6,2 kΩ → Trop forte\n"
         "En série : 4,7 kΩ + 1,3 kΩ → Trop forte (écart +0,00 %)"},
        {"07,21 V, 750 + 300 and 620 + 430 tie", 104896, ",",
         "Valeurs E24 voisines :\n1 kΩ → 6,93 V\n1,1 kΩ → 7,50 V\n"
         "En série : 750 Ω + 300 Ω → 7,22 V (écart +0,10 %)"},
        {"04,00 V, 470 + 13 and 470 + 15 tie", 48400, ",",
         "Valeurs E24 voisines :\n470 Ω → 3,92 V\n510 Ω → 4,15 V\n"
         "En série : 470 Ω + 15 Ω → 4,01 V (écart +0,21 %)"},
        {"12,00 V, the pair below R1", 189200, ",",
         "Valeurs E24 voisines :\n1,8 kΩ → 11,48 V\n2 kΩ → 12,61 V\n"
         "En série : 1,8 kΩ + 91 Ω → 11,99 V (écart −0,05 %)"},
        {"R1 below 1 Ω", 50, ",",
         "Valeur E24 voisine :\n1 Ω → 1,26 V\nEn série : 1 Ω + 1 Ω → 1,26 V (écart +300,00 %)"},
        {"R1 above 9,1 kΩ", 2000000, ",",
         "Valeur E24 voisine :\n9,1 kΩ → Trop forte\n"
         "En série : 9,1 kΩ + 9,1 kΩ → Trop forte (écart −9,00 %)"},
        {"07,21 V, a point", 104896, ".",
         "Valeurs E24 voisines :\n1 kΩ → 6.93 V\n1.1 kΩ → 7.50 V\n"
         "En série : 750 Ω + 300 Ω → 7.22 V (écart +0.10 %)"},
        {"12,00 V, an Arabic separator", 189200, "\u066B",
         "Valeurs E24 voisines :\n1\u066B8 kΩ → 11\u066B48 V\n2 kΩ → 12\u066B61 V\n"
         "En série : 1\u066B8 kΩ + 91 Ω → 11\u066B99 V (écart −0\u066B05 %)"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(calc::standardValuesHint(row.r1, row.separator), row.hint) << row.name;
    }
}

}  // namespace
