/*
 * Parses the fixed-width odds fields of the odds records and renders them as display text. Parse
 * trims a field and sorts it into a Kind with its value in tenths. OddsText, WideOddsText and
 * PositionOddsText all build on Parse and OddsNumberText and differ only in how they show Zero and
 * Cancelled. The combination helpers cut a field into equal parts and right-align each number.
 */
#include "records/OddsText.h"

#include "text/FixedText.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <algorithm>

namespace pw {

namespace {

bool AllOf(std::string_view s, char c) {
    return std::all_of(s.begin(), s.end(), [c](char x) { return x == c; });
}

std::string CancelledText(int width) {
    return FixRight(kCancelledText, width);
}

} // namespace

OddsField OddsField::Parse(std::string_view field) {
    std::string_view s = TrimSpaces(field);
    if (s.empty()) {
        return {Kind::Blank, 0};
    }
    // Odds fields are at most 7 digits, so the value fits; longer digit runs
    // are damage (unless all zeros).
    if (s.size() <= 9) {
        std::int32_t tenths = 0;
        bool digits = true;
        for (char c : s) {
            if (c < '0' || c > '9') {
                digits = false;
                break;
            }
            tenths = tenths * 10 + (c - '0');
        }
        if (digits) {
            return tenths == 0 ? OddsField{Kind::Zero, 0} : OddsField{Kind::Number, tenths};
        }
    }
    if (AllOf(s, '-') || AllOf(s, '*')) {
        return {Kind::Cancelled, 0};
    }
    return {AllOf(s, '0') ? Kind::Zero : Kind::Invalid, 0};
}

std::string OddsNumberText(std::int32_t tenths, int digits) {
    // Integer division keeps the whole part, right-aligned in digits - 1 columns, and tenths % 10
    // becomes the single decimal. With tenths 5 and 4 digits, 0 is right-aligned in 3 columns and
    // then ".5" is appended. Parse never yields a negative tenths, so the digit character stays
    // within '0'..'9'.
    std::string text = FixNum(static_cast<double>(tenths / 10), digits - 1);
    text += '.';
    text += static_cast<char>('0' + tenths % 10);
    return text;
}

std::string OddsText(const OddsField& field, int digits) {
    switch (field.kind) {
    case OddsField::Kind::Cancelled:
        // The cancelled text takes digits + 1 columns, the same width as a number, so the columns
        // line up.
        return CancelledText(digits + 1);
    case OddsField::Kind::Number:
        return OddsNumberText(field.tenths, digits);
    default:
        // Blank, Zero and Invalid all fall here and give only spaces.
        return std::string(static_cast<size_t>(digits + 1), ' ');
    }
}

std::string OddsText(std::string_view field, int digits) {
    return OddsText(OddsField::Parse(field), digits);
}

std::string WideOddsText(std::string_view field, int digits) {
    OddsField f = OddsField::Parse(field);
    if (f.kind == OddsField::Kind::Zero) {
        return OddsNumberText(0, digits);
    }
    return OddsText(f, digits);
}

std::string PositionOddsText(std::string_view field) {
    OddsField f = OddsField::Parse(field);
    switch (f.kind) {
    case OddsField::Kind::Cancelled:
        return CancelledText(6);
    case OddsField::Kind::Zero:
    case OddsField::Kind::Number:
        // Unlike OddsText, a Zero field is shown here as the number 0.0 and not as spaces.
        return OddsNumberText(f.tenths, 6);
    default:
        return std::string(6, ' ');
    }
}

std::string ComboNumber(std::string_view part, int width) {
    return TrimSpaces(part).empty() ? std::string() : FixNum(part, width);
}

std::string_view ComboPart(std::string_view field, int i, int partBytes) {
    // The 1-based i becomes a byte offset. substr clamps the length at the field's end, so a part
    // cut short returns only what is left, and a part that starts past the end is empty.
    size_t begin = static_cast<size_t>((i - 1) * partBytes);
    return begin < field.size() ? field.substr(begin, static_cast<size_t>(partBytes)) : std::string_view();
}

std::string ComboText(std::string_view field, int partBytes, int width) {
    if (TrimSpaces(field).empty()) {
        return {};
    }
    std::string text;
    // Trailing bytes that do not fill a whole part are dropped: a 5-byte field with 2-byte parts
    // gives 2 parts. A blank middle part gives an empty number between two dashes.
    int parts = static_cast<int>(field.size()) / partBytes;
    for (int i = 1; i <= parts; ++i) {
        if (i > 1) {
            text += '-';
        }
        text += ComboNumber(ComboPart(field, i, partBytes), width);
    }
    return text;
}

double OddsValue(std::string_view text) {
    return Val(text);
}

bool IsBlankText(std::string_view text) {
    return TrimSpaces(text).empty();
}

} // namespace pw
