#pragma once
// Full-width to half-width letters, as bet notes are read: full-width ASCII
// and the ideographic space become ASCII, full-width katakana becomes
// half-width katakana ("ワイド" gives "ﾜｲﾄﾞ"). Other characters are kept.

#include <string>
#include <string_view>

namespace pw {

std::string ToHalfWidth(std::string_view utf8);

// The text with ASCII letters upper-cased.
std::string ToUpperAscii(std::string_view text);

} // namespace pw
