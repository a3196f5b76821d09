#pragma once
// Odds fields of the odds records and their display texts. An odds field of
// W digits carries one implied decimal (the 4-digit field 0123 is 12.3).

#include <cstdint>
#include <string>
#include <string_view>

namespace pw {

// What an odds field holds, judged after trimming its spaces.
struct OddsField {
    enum class Kind : std::uint8_t {
        Blank,     // spaces only (or nothing: a record cut short)
        Zero,      // "0" only
        Cancelled, // "-" only or "*" only: the horse or combination was cancelled
        Number,    // digits
        Invalid,   // anything else (a damaged record); shown as blank
    };
    Kind kind = Kind::Blank;
    std::int32_t tenths = 0; // the odds times ten, for Number

    static OddsField Parse(std::string_view field);
};

// "ﾄﾘｹｼ", the text of a cancelled horse or combination.
inline constexpr std::string_view kCancelledText = "ﾄﾘｹｼ";

// The odds as a number right-aligned in digits + 1 characters, one decimal:
// tenths 123 with 4 digits gives " 12.3".
std::string OddsNumberText(std::int32_t tenths, int digits);

// The usual display text of a field of the given digits: blank, zero and
// damaged fields give digits + 1 spaces, a cancelled one "ﾄﾘｹｼ" right-aligned
// in digits + 1 characters, a number OddsNumberText.
std::string OddsText(const OddsField& field, int digits);
std::string OddsText(std::string_view field, int digits);

// As OddsText, but an all-zero field is the number 0.0 (the lowest and highest
// quinella-place odds).
std::string WideOddsText(std::string_view field, int digits);

// The odds of an entry read by its record position (6-digit fields of the
// quinella, exacta and trio records): blank and damaged fields give 6 spaces,
// a cancelled one "  ﾄﾘｹｼ" (6 characters), zero and numbers OddsNumberText.
std::string PositionOddsText(std::string_view field);

// The numeric value of a display text: its leading number, 0 for a blank or
// "ﾄﾘｹｼ" text.
double OddsValue(std::string_view text);

// One number of a combination field (the horse or bracket number as stored):
// "" when blank, else its number right-aligned in width bytes.
std::string ComboNumber(std::string_view part, int width);

// A combination field of numbers of partBytes bytes each, as ComboNumber
// texts joined by "-": "0312" gives " 3-12". "" when the field is blank.
std::string ComboText(std::string_view field, int partBytes, int width);

// Part i (1-based) of partBytes bytes of a field; what there is of it when
// the field is short.
std::string_view ComboPart(std::string_view field, int i, int partBytes);

// True when the text is empty or spaces only.
bool IsBlankText(std::string_view text);

} // namespace pw
