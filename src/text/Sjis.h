#pragma once
// Conversion between the program's text (UTF-8) and Shift-JIS (code page 932),
// the encoding of JV-Data records and of every file the program writes.

#include <string>
#include <string_view>

namespace pw {

// True when b starts a double-byte Shift-JIS character.
constexpr bool IsSjisLead(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// UTF-8 to CP932. A character CP932 cannot hold becomes "?" and, when given,
// *exact is set to false.
std::string ToSjis(std::string_view utf8, bool* exact = nullptr);

// CP932 to UTF-8. Bytes that are not CP932 are dropped one by one, so a
// damaged field reads as what is left of it, never as garbage.
std::string FromSjis(std::string_view sjis);

// The bytes start .. start+length-1 (1-based) of a Shift-JIS text whose
// first byte starts a character. Bytes beyond the end are absent; a
// double-byte character cut in half at the end is dropped.
std::string_view SjisBytes(std::string_view sjis, int start, int length);

// SjisBytes converted to UTF-8: one field of a record, converting only that
// field.
std::string FieldText(std::string_view sjis, int start, int length);

} // namespace pw
