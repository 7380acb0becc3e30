#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// The resistors a user can buy for R1 (given in hundredths of an ohm, more than zero), as a few
// short French lines: the E24 values from 1 Ω to 9,1 kΩ just below and just above R1, or R1 itself
// when it is one, and the two E24 values in series whose sum is closest to R1, each with the
// output voltage it gives. Among equally close pairs the one with the largest larger value wins,
// then the one with the larger sum. Numbers use the given decimal separator.
std::string standardValuesHint(std::int64_t r1Hundredths, std::string_view decimalSeparator);

}  // namespace calc
