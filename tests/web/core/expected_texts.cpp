// The texts the pages must show, worked out by the expectations that the tests of calc/ and ui/
// share, as JSON for the tests of the web edition: written with the page's comma, the output
// voltage of every R1 of 10 to 99 ohms times 1, 10 and 100 with the range a real circuit gives
// with it (none beside "Trop forte"), and the R1 of every dialled voltage from 00,00 to 29,99 V (a
// voltage below the lowest is raised to it) with the range a real circuit gives with it.
//
// usage: expected_texts

#include <iostream>
#include <string>
#include <vector>

#include "expected.h"

namespace {

const std::string separator = ",";

// A text as a JSON string: the texts are UTF-8 without quotes or backslashes, some of several
// lines.
std::string json(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + '"';
}

// One member of the object: its name and the text of each key, in order.
template <typename Text>
void printTexts(const char* name, const std::vector<long long>& keys, Text text, bool last) {
    std::cout << "  \"" << name << "\": {";
    const char* comma = "";
    for (const long long key : keys) {
        std::cout << comma << "\n    \"" << key << "\": " << json(text(key));
        comma = ",";
    }
    std::cout << "\n  }" << (last ? "\n" : ",\n");
}

std::string outputVoltageHint(long long r1) {
    if (expected::outputVoltageText(r1, separator) == "Trop forte") {
        return "";
    }
    return expected::realWorldRangeText(100 * r1, separator);
}

}  // namespace

int main() {
    std::vector<long long> r1s;
    for (const long long multiplier : {1, 10, 100}) {
        for (long long base = 10; base <= 99; ++base) {
            r1s.push_back(base * multiplier);
        }
    }
    std::vector<long long> wantedVoltages;
    for (long long n = 0; n <= 2999; ++n) {
        wantedVoltages.push_back(n);
    }
    std::cout << "{\n";
    printTexts(
        "outputVoltage", r1s,
        [](long long r1) { return expected::outputVoltageText(r1, separator); }, false);
    printTexts("outputVoltageHint", r1s, outputVoltageHint, false);
    printTexts(
        "resistor", wantedVoltages,
        [](long long n) { return expected::resistorText(n, separator); }, false);
    printTexts(
        "resistorRange", wantedVoltages,
        [](long long n) {
            return expected::realWorldRangeText(expected::resistorHundredths(n), separator);
        },
        true);
    std::cout << "}\n";
    return 0;
}
