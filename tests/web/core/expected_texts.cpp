// The texts the pages must show, worked out by the integer expectations that the tests of calc/
// and ui/ share, as JSON for the tests of the web edition: written with the page's comma, the
// output voltage of every R1 of 10 to 99 ohms times 1, 10 and 100, and the R1 of every dialled
// voltage from 00,00 to 29,99 V (a voltage below the lowest is raised to it).
//
// usage: expected_texts

#include <iostream>
#include <string>

#include "expected.h"

namespace {

const std::string separator = ",";

void printTexts() {
    std::cout << "{\n  \"outputVoltage\": {";
    const char* comma = "";
    for (const long long multiplier : {1, 10, 100}) {
        for (long long base = 10; base <= 99; ++base) {
            const long long r1 = base * multiplier;
            std::cout << comma << "\n    \"" << r1 << "\": \""
                      << expected::outputVoltageText(r1, separator) << '"';
            comma = ",";
        }
    }
    std::cout << "\n  },\n  \"resistor\": {";
    comma = "";
    for (long long n = 0; n <= 2999; ++n) {
        std::cout << comma << "\n    \"" << n << "\": \"" << expected::resistorText(n, separator)
                  << '"';
        comma = ",";
    }
    std::cout << "\n  }\n}\n";
}

}  // namespace

int main() {
    printTexts();
    return 0;
}
