#include "calc/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace calc {

namespace {

// A non-negative decimal number as a digit string with the count of its integer digits.
struct Decimal {
    std::string digits;
    std::size_t integerDigits = 0;
};

// The exact decimal expansion of |value|. A long double has a 64-bit mantissa, so every bit
// down to 2^(exponent - 64) takes one decimal; printed with that many, the digits are exact.
Decimal exactExpansion(long double value) {
    int exponent = 0;
    std::frexp(value, &exponent);
    const int decimals = std::max(0, 64 - exponent);
    const int integerDigits = std::max(1, exponent * 30103 / 100000 + 2);
    std::string text(static_cast<std::size_t>(integerDigits + 1 + decimals), '\0');
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                       std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(printed.ptr - text.data()));

    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        return {text, text.size()};
    }
    return {text.substr(0, point) + text.substr(point + 1), point};
}

// Keeps the first `kept` digits, rounding half away from zero on the first dropped digit.
void roundAt(Decimal& number, std::size_t kept) {
    if (kept >= number.digits.size()) {
        return;
    }
    const bool up = number.digits[kept] >= '5';
    number.digits.resize(kept);
    if (!up) {
        return;
    }
    for (std::size_t i = kept; i-- > 0;) {
        if (number.digits[i] != '9') {
            ++number.digits[i];
            return;
        }
        number.digits[i] = '0';
    }
    number.digits.insert(number.digits.begin(), '1');
    ++number.integerDigits;
}

}  // namespace

std::string twoDecimalText(long double value, std::string_view decimalSeparator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }

    Decimal number = exactExpansion(value);
    const std::size_t firstSignificant = number.digits.find_first_not_of('0');
    if (firstSignificant != std::string::npos) {
        roundAt(number, firstSignificant + 18);
    }
    if (number.digits.size() < number.integerDigits + 2) {
        number.digits.resize(number.integerDigits + 2, '0');
    }
    roundAt(number, number.integerDigits + 2);

    std::string integerPart = number.digits.substr(0, number.integerDigits);
    integerPart.erase(0, std::min(integerPart.find_first_not_of('0'), integerPart.size()));
    if (integerPart.empty()) {
        integerPart = "0";
    }
    const std::string decimals = number.digits.substr(number.integerDigits);
    const bool isZero = integerPart == "0" && decimals == "00";

    std::string text = std::signbit(value) && !isZero ? "-" : "";
    text += integerPart;
    text += decimalSeparator;
    text += decimals;
    return text;
}

std::string integerText(long long value) {
    return std::to_string(value);
}

}  // namespace calc
