#pragma once
// Small text forms of the odds viewer.

#include <string>
#include <string_view>

namespace pw {

// The text without leading and trailing spaces (ASCII and full-width).
std::string TrimText(std::string_view text);

// n as two digits ("05"); wider numbers as they are.
std::string TwoDigits(int n);

// The text with full-width letters, digits, signs and spaces and full-width
// katakana turned into their half-width forms (a voiced katakana becomes
// two half-width characters); every other character is kept.
std::string ToHalfWidth(std::string_view utf8);

} // namespace pw
