#pragma once
// Writing a Unicode code point as UTF-8, for the text helpers that map one
// character to another.

#include <string>

namespace pw {

// Appends the UTF-8 bytes of the code point `cp` (1 to 4 bytes) to `out`.
void AppendUtf8(std::string& out, char32_t cp);

} // namespace pw
