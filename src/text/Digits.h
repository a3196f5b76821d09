#pragma once
// Checks of texts that must hold digits only: the dates, codes, keys and
// numbers that name store files.

#include <cstddef>
#include <string_view>

namespace pw {

// True when the text is not empty and holds ASCII digits only.
bool IsDigits(std::string_view text);

// True when the text is exactly `length` ASCII digits.
bool IsDigits(std::string_view text, std::size_t length);

} // namespace pw
