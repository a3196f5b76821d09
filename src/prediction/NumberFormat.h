#pragma once
// Numbers written by digit patterns such as "#,###", "#.#0", "#0.0" and "00":
// "0" is a digit that is always written, "#" one written only when needed,
// "," (in the whole part) separates thousands, "." starts the decimals.

#include <string>
#include <string_view>

namespace pw {

// The number rounded to `decimals` places, half away from zero, on its
// 15-digit decimal form (so 2.675 rounds to 2.68, as its decimal text
// suggests, not to 2.67 as its binary value would).
double RoundDecimal(double value, int decimals);

// The number written by the pattern. The decimals are those of the pattern
// (the last "0" after "." fixes how many are always written; "#" decimals
// after it are dropped when zero). The whole part has at least as many
// digits as the pattern has "0" before "."; with none, a whole part of 0 is
// not written: FormatNumber(0.5, "#.#0") is ".50", FormatNumber(0, "#,###")
// is "". A negative number that rounds to zero is written without sign.
std::string FormatNumber(double value, std::string_view pattern);

} // namespace pw
