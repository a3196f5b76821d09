/*
 * Tests for non-empty, ASCII-only digit text, optionally of an exact length.
 */
#include "text/Digits.h"

#include <algorithm>

namespace pw {

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The length is compared first; a length of 0 is always false, since IsDigits rejects empty text.
bool IsDigits(std::string_view text, std::size_t length) {
    return text.size() == length && IsDigits(text);
}

} // namespace pw
