#pragma once
// Small text forms of the odds viewer.

#include <string>
#include <string_view>

namespace pw {

// The text without leading and trailing spaces (ASCII and full-width).
std::string TrimText(std::string_view text);

// n as two digits ("05"); wider numbers as they are.
std::string TwoDigits(int n);

} // namespace pw
