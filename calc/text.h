#pragma once

#include <string>
#include <string_view>

namespace calc {

// A computed value as the window writes it: at least one integer digit, no grouping, exactly two
// decimals. The value is first rounded to 18 significant digits, then at the second decimal, both
// times with ties away from zero (3.125 gives "3,13" with a comma separator). Digits are ASCII;
// the separator is the user's regional one and may be several bytes long.
std::string twoDecimalText(long double value, std::string_view decimalSeparator);

// An integer as plain decimal digits, without grouping.
std::string integerText(long long value);

// A whole number of hundredths (not negative) as the window writes a computed value: "4,72" for
// 472.
std::string hundredthsText(long long hundredths, std::string_view decimalSeparator);

// A text of the window as a speech synthesiser should get it: the signs it would spell out
// ("oméga", "flèche vers la droite", "deux points", "inférieur ou égal", "mu") and the units it
// would spell letter by letter (mA) in words or as pauses, the data sheets' symbols (Vréf, Iadj)
// as what they stand for, each line ended as a sentence.
std::string spokenText(std::string_view text);

}  // namespace calc
