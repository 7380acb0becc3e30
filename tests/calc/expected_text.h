#pragma once

#include <string>

// Texts the tests expect, worked out with integers only so that they do not share the
// floating-point path of the code under test.
namespace expected {

// "12,34" for 1234 hundredths.
inline std::string hundredthsText(long long hundredths, const std::string& separator) {
    const long long decimals = hundredths % 100;
    return std::to_string(hundredths / 100) + separator + (decimals < 10 ? "0" : "") +
           std::to_string(decimals);
}

// numerator / denominator in hundredths, rounded half up (both are positive).
inline long long roundedHundredths(long long numerator, long long denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

}  // namespace expected
