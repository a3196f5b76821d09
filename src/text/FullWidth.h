#pragma once
// Half-width to full-width letters, for texts shown in full-width columns.

#include <string>
#include <string_view>

namespace pw {

// The text with each printable ASCII character replaced by its full-width
// form ("G1" gives "Ｇ１") and each space by a full-width space; every other
// character is kept.
std::string ToFullWidth(std::string_view utf8);

} // namespace pw
