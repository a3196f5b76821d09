#pragma once
// The leading number of a text, and the shortest decimal text of a number.

#include <string>
#include <string_view>

namespace pw {

// The number at the start of a text: leading blanks (spaces, tabs, line ends)
// are skipped, then an optional sign, digits and an optional decimal point
// with more digits are read; reading stops at the first other character.
// "007" gives 7, "1.50" gives 1.5, " 12abc" gives 12, "" and "abc" give 0.
double Val(std::string_view text);

// The shortest decimal text that reads back as the number, without exponent
// and without trailing zeros: 7 gives "7", 1.5 gives "1.5", -0.25 gives
// "-0.25". Negative zero gives "0"; a value that is not finite gives "0".
std::string NumberText(double value);

} // namespace pw
