#pragma once
// Fixed-width columns of the text outputs; widths are Shift-JIS bytes.

#include <string>
#include <string_view>

namespace pw {

// The value trimmed of spaces, followed by spaces up to width bytes. An empty
// value gives width spaces; a longer value is cut to its first width bytes
// (a full-width character cut in half is replaced by a space, so the column
// keeps its width).
std::string FixLeft(std::string_view value, int width);
std::string FixLeft(double value, int width);

// As FixLeft, with the spaces before the value.
std::string FixRight(std::string_view value, int width);
std::string FixRight(double value, int width);

// The leading number of the value (see Val) as shortest decimal text,
// right-aligned in width bytes; a wider number is cut to its first width
// characters.
std::string FixNum(std::string_view value, int width);
std::string FixNum(double value, int width);

} // namespace pw
