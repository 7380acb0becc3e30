#include "calc/text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace calc {

namespace {

// A non-negative decimal number as a digit string with the count of its integer digits.
struct Decimal {
    std::string digits;
    std::size_t integerDigits = 0;
};

__extension__ using Uint128 = unsigned __int128;

// 5^0 to 5^55, the powers that fit 128 bits.
constexpr auto powersOfFive = [] {
    std::array<Uint128, 56> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) {
        powers[i] = powers[i - 1] * 5;
    }
    return powers;
}();

// The digits of a 128-bit integer.
std::string integerDigits(Uint128 value) {
    constexpr std::uint64_t tenToThe19 = 10'000'000'000'000'000'000u;
    const auto high = static_cast<std::uint64_t>(value / tenToThe19);
    const auto low = static_cast<std::uint64_t>(value % tenToThe19);
    char buffer[48];
    char* end = buffer;
    if (high != 0) {
        end = std::to_chars(end, std::end(buffer), high).ptr;
        // The low part takes all its 19 digits, leading zeros included.
        char* const lowStart = end;
        end = std::to_chars(end, std::end(buffer), low).ptr;
        const auto lowDigits = end - lowStart;
        std::memmove(lowStart + (19 - lowDigits), lowStart, static_cast<std::size_t>(lowDigits));
        std::memset(lowStart, '0', static_cast<std::size_t>(19 - lowDigits));
        end = lowStart + 19;
    } else {
        end = std::to_chars(end, std::end(buffer), low).ptr;
    }
    return {buffer, end};
}

// A natural number in base 10^9, least significant limb first: it holds the exact value of any
// long double, and each limb gives nine decimal digits as it is.
class Natural {
public:
    explicit Natural(std::uint32_t value) : limbs{value % base, value / base} {}

    // Multiplies by a factor of at most 2^32: a limb (below 2^30) times the factor, plus the carry,
    // fits 64 bits.
    void multiplyBy(std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = limb * factor + carry;
            limb = static_cast<std::uint32_t>(product % base);
            carry = product / base;
        }
        for (; carry != 0; carry /= base) {
            limbs.push_back(static_cast<std::uint32_t>(carry % base));
        }
    }

    void add(std::uint32_t value) {
        std::uint64_t carry = value;
        for (std::size_t i = 0; carry != 0; ++i) {
            if (i == limbs.size()) {
                limbs.push_back(0);
            }
            const std::uint64_t sum = limbs[i] + carry;
            limbs[i] = static_cast<std::uint32_t>(sum % base);
            carry = sum / base;
        }
    }

    // Multiplies by factor^count, in as few passes as powers of the factor up to 2^32 allow.
    void multiplyByPower(std::uint64_t factor, int count) {
        constexpr std::uint64_t largestFactor = std::uint64_t{1} << 32;
        std::uint64_t power = 1;
        for (; count > 0; --count) {
            if (power * factor > largestFactor) {
                multiplyBy(power);
                power = 1;
            }
            power *= factor;
        }
        multiplyBy(power);
    }

    std::string digits() const {
        std::size_t top = limbs.size() - 1;
        while (top > 0 && limbs[top] == 0) {
            --top;
        }
        std::string text = std::to_string(limbs[top]);
        text.resize(text.size() + 9 * top);
        // Every lower limb takes nine digits, leading zeros included.
        for (std::size_t i = 0; i < top; ++i) {
            std::uint32_t limb = limbs[i];
            for (std::size_t at = text.size() - 9 * i; at-- > text.size() - 9 * (i + 1);) {
                text[at] = static_cast<char>('0' + limb % 10);
                limb /= 10;
            }
        }
        return text;
    }

private:
    static constexpr std::uint32_t base = 1'000'000'000;
    std::vector<std::uint32_t> limbs;
};

// The exact decimal expansion of |value|, of any size and any long double format: the
// significand is read 32 bits at a time until nothing is left of it, then scaled by 2^shift or,
// with a negative shift, by 5^-shift with -shift decimals. The pages' voltages and resistances
// never need it, 128 bits hold them; it is kept so that the two-decimal text is exact for every
// value it takes, the largest and the smallest long double and WebAssembly's 128-bit one
// included, rather than wrong past a size no page reaches today.
Decimal expansionOfAnySize(long double value) {
    int exponent = 0;
    long double fraction = std::frexp(std::fabs(value), &exponent);
    Natural scaled(0);
    int shift = exponent;
    while (fraction != 0) {
        fraction = std::ldexp(fraction, 32);
        const long double bits = std::floor(fraction);
        scaled.multiplyBy(std::uint64_t{1} << 32);
        scaled.add(static_cast<std::uint32_t>(bits));
        fraction -= bits;
        shift -= 32;
    }
    const int decimals = std::max(0, -shift);
    scaled.multiplyByPower(shift >= 0 ? 2 : 5, shift >= 0 ? shift : decimals);
    std::string digits = scaled.digits();
    const auto fractionDigits = static_cast<std::size_t>(decimals);
    if (digits.size() <= fractionDigits) {
        digits.insert(0, fractionDigits + 1 - digits.size(), '0');
    }
    const std::size_t integers = digits.size() - fractionDigits;
    return {std::move(digits), integers};
}

// The exact decimal expansion of |value|.
Decimal exactExpansion(long double value) {
    // |value| = significand × 2^shift exactly, the significand odd or zero, where 64 bits hold it:
    // always for a float or a double, and for the x87 long double.
    int exponent = 0;
    const long double mantissa = std::frexp(std::fabs(value), &exponent);
    const long double top64Bits = std::ldexp(mantissa, 64);
    const auto bits = static_cast<std::uint64_t>(top64Bits);
    if (static_cast<long double>(bits) != top64Bits) {
        return expansionOfAnySize(value);
    }
    const int lowestBit = bits == 0 ? 0 : std::countr_zero(bits);
    const std::uint64_t significand = bits >> lowestBit;
    const int shift = exponent - 64 + lowestBit;

    // Most values need no more than 128 bits: significand × 2^shift, or, with a negative
    // shift, significand × 5^-shift with -shift decimals.
    const int decimals = std::max(0, -shift);
    const int bitsNeeded = std::bit_width(significand) + (shift >= 0 ? shift : decimals * 7 / 3);
    if (bitsNeeded < 128) {
        const Uint128 scaled =
            shift >= 0 ? Uint128{significand} << shift : significand * powersOfFive[decimals];
        std::string digits = integerDigits(scaled);
        const auto fraction = static_cast<std::size_t>(decimals);
        if (digits.size() <= fraction) {
            digits.insert(0, fraction + 1 - digits.size(), '0');
        }
        const std::size_t integers = digits.size() - fraction;
        return {std::move(digits), integers};
    }

    return expansionOfAnySize(value);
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

    // At least one integer digit, and no sign on a value that rounds to zero.
    std::size_t first = 0;
    while (first + 1 < number.integerDigits && number.digits[first] == '0') {
        ++first;
    }
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;
    std::string text = std::signbit(value) && !isZero ? "-" : "";
    text.append(number.digits, first, number.integerDigits - first);
    text += decimalSeparator;
    text.append(number.digits, number.integerDigits, 2);
    return text;
}

std::string integerText(long long value) {
    return std::to_string(value);
}

std::string hundredthsText(long long hundredths, std::string_view decimalSeparator) {
    std::string text = integerText(hundredths / 100);
    text += decimalSeparator;
    text += static_cast<char>('0' + hundredths / 10 % 10);
    text += static_cast<char>('0' + hundredths % 10);
    return text;
}

std::string spokenText(std::string_view text) {
    // Tried in this order at each place: a sign that starts another comes first.
    static constexpr std::pair<std::string_view, std::string_view> words[] = {
        {" :\n", ", "},
        {" : ", ", "},
        {"\n", ". "},
        {" kΩ", " kilohms"},
        {" Ω", " ohms"},
        {" → ", ", "},
        {" + ", " plus "},
        {" (", ", "},
        {")", ""},
        {"+", "plus "},
        {"−", "moins "},
        {" %", " pour cent"},
        {" ≤ ", " au plus "},
        {" ≥ ", " au moins "},
        {" µA", " microampères"},
        {" mA", " milliampères"},
        {"Vréf", "tension de référence"},
        {"Iadj", "courant d'ajustement"},
    };
    // Most characters start no sign: they are copied in runs, and the signs are tried only where
    // one may start.
    static constexpr auto startsASign = [] {
        std::array<bool, 256> starts{};
        for (const auto& [sign, word] : words) {
            starts[static_cast<unsigned char>(sign.front())] = true;
        }
        return starts;
    }();
    std::string spoken;
    spoken.reserve(text.size() + 64);
    while (!text.empty()) {
        const auto plain = std::ranges::find_if(
            text, [](char c) { return startsASign[static_cast<unsigned char>(c)]; });
        const auto run = static_cast<std::size_t>(plain - text.begin());
        spoken += text.substr(0, run);
        text.remove_prefix(run);
        if (text.empty()) {
            break;
        }
        const auto* word = std::find_if(std::begin(words), std::end(words), [&](const auto& pair) {
            return text.starts_with(pair.first);
        });
        if (word != std::end(words)) {
            spoken += word->second;
            text.remove_prefix(word->first.size());
        } else {
            spoken += text.front();
            text.remove_prefix(1);
        }
    }
    return spoken;
}

}  // namespace calc
