/*
 * Builds fixed-width text columns. The aligned forms trim spaces from a value, then Fit either
 * cuts it to the width or pads it with spaces on the chosen side. Number overloads first turn the
 * double into decimal text with NumberText. FixNum skips the trim and always aligns right.
 */
#include "text/FixedText.h"

#include "text/ByteText.h"
#include "text/Trim.h"
#include "text/Val.h"

namespace pw {
namespace {

std::string Padding(int count) {
    // A zero or negative count gives the empty text, so a width at or below the text's length adds
    // no spaces.
    return std::string(static_cast<size_t>(count > 0 ? count : 0), ' ');
}

// Steps shared by the aligned forms once the text is known.
std::string Fit(std::string_view s, int width, bool right) {
    int len = LenByte(s);
    if (width < len) {
        std::string cut = MidByte(s, 1, width);
        std::string pad = Padding(width - LenByte(cut)); // a halved character at the cut
        return right ? pad + cut : cut + pad;
    }
    // e.g. FixRight("ab ", 5) trims to "ab", len 2, so pad is 3 spaces and the result is "   ab".
    std::string pad = Padding(width - len);
    return right ? pad + std::string(s) : std::string(s) + pad;
}

std::string Aligned(std::string_view value, int width, bool right) {
    std::string_view s = TrimSpaces(value);
    if (s.empty()) {
        // A value of spaces only still fills the column: width 4 gives four spaces.
        return Padding(width);
    }
    return Fit(s, width, right);
}

} // namespace

std::string FixLeft(std::string_view value, int width) {
    return Aligned(value, width, false);
}

std::string FixLeft(double value, int width) {
    return Aligned(NumberText(value), width, false);
}

std::string FixRight(std::string_view value, int width) {
    return Aligned(value, width, true);
}

std::string FixRight(double value, int width) {
    return Aligned(NumberText(value), width, true);
}

std::string FixNum(std::string_view value, int width) {
    return Fit(NumberText(Val(value)), width, true);
}

std::string FixNum(double value, int width) {
    return Fit(NumberText(value), width, true);
}

} // namespace pw
