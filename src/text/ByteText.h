#pragma once
// Positions and lengths of program text counted in bytes of its Shift-JIS
// form: a full-width character counts 2, ASCII and half-width katakana 1.

#include <string>
#include <string_view>

namespace pw {

// The bytes start .. start+length-1 (1-based) of the Shift-JIS form of text,
// as text. Bytes beyond the end are absent; a double-byte character of which
// only one byte falls inside the range is dropped, at either end. A start
// below 1 or a length of 0 or less gives the empty text.
std::string MidByte(std::string_view text, int start, int length);

// The number of bytes of the Shift-JIS form of text.
int LenByte(std::string_view text);

} // namespace pw
