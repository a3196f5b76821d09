/*
 * Conversions between a colour's packed value and its other forms: a range-checked Windows value,
 * and parsing or writing the "#RRGGBB" text.
 */
#include "controls/Colour.h"

namespace pw {

namespace {

// Gives -1 for anything that is not a hexadecimal digit, which FromHtml treats as a rejection.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

Colour Colour::FromWindows(std::int64_t value) {
    if (value < 0 || value > 0xFFFFFF) {
        throw std::out_of_range("colour value " + std::to_string(value) + " outside 0..16777215");
    }
    return Colour(static_cast<std::uint32_t>(value));
}

// For example, "#FFC0C0" reads as 255, 192, 192, which is Colours::Pink.
std::optional<Colour> Colour::FromHtml(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        int high = HexDigit(text[1 + 2 * i]);
        int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        parts[i] = high * 16 + low;
    }
    return FromRgb(parts[0], parts[1], parts[2]);
}

// Each component is split into its high and low four bits, so Pink gives "#FFC0C0".
std::string Colour::Html() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int part : {Red(), Green(), Blue()}) {
        text += digits[part >> 4];
        text += digits[part & 0xF];
    }
    return text;
}

} // namespace pw
