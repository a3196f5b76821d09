#pragma once
// The settings file format: a profile (INI) file of "[section]" lines and
// "key=value" lines, read and written with the rules of the classic profile
// calls. Sections and keys match without regard to ASCII case, the first
// match wins, values are read trimmed of blanks and of one pair of enclosing
// quotes and are cut to 255 bytes. Writing replaces a key's line in place,
// adds a missing key at the end of its section and a missing section at the
// end of the file; every other line, comment (";") and line end is kept byte
// for byte, and new lines take the file's line-end style (CR LF when the file
// has none yet).

#include <cstdint>
#include <string>
#include <string_view>

namespace pw {

// Longest value returned by a read, in bytes (never splitting a UTF-8 character).
inline constexpr size_t ProfileValueMax = 255;

// The value of the key in the profile text, or "" when the section or key is missing.
std::string ReadProfileValue(std::string_view text, std::string_view section, std::string_view key);

// The profile text with the key set to the value. Line breaks inside the
// section, key or value are replaced by spaces, so a value can never add lines.
std::string WriteProfileValue(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value);

// The value of the key in the profile file; "" when the file, section or key is missing.
std::string ReadIni(const std::string& file, std::string_view section, std::string_view key);

// A whole number read from the profile file by the leading-number rule ("12abc" is 12,
// "abc" is 0), rounded to the nearest integer (halves to even); 0 when it does not fit 16 bits.
int16_t ReadIniInteger(const std::string& file, std::string_view section, std::string_view key);

// Sets the key in the profile file, creating the file when it is missing. The file is
// replaced atomically. Throws std::runtime_error naming the file when it exists but
// cannot be read, or cannot be written.
void WriteIni(const std::string& file, std::string_view section, std::string_view key,
              std::string_view value);

} // namespace pw
