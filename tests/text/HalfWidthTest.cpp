/*
 * Checks that ToHalfWidth maps full-width ASCII, the full-width space and katakana to half-width
 * forms, with a voiced katakana becoming two characters (パ gives ﾊﾟ). Hiragana, kanji and a
 * cut-short byte sequence stay as they are. ToUpperAscii changes ASCII letters only.
 */
#include "text/HalfWidth.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(ToHalfWidth, AsciiSpacesAndKatakanaBecomeHalfWidth) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"ワイド", "ﾜｲﾄﾞ"},
        {"３連単", "3連単"},
        {"ＵＴ　２＝６", "UT 2=6"},
        {"パドック", "ﾊﾟﾄﾞｯｸ"},
        {"ヴィクトリー", "ｳﾞｨｸﾄﾘｰ"},
        {"「東京」、", "｢東京｣､"},
        {"ﾜｲﾄﾞ 1-2", "ﾜｲﾄﾞ 1-2"}, // already half-width: kept
        {"ひらがな漢字", "ひらがな漢字"},
        {"", ""},
        {"A\xE3\x82", "A\xE3\x82"}, // a character cut short keeps its bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHalfWidth(c.text), c.expected) << c.text;
    }
}

TEST(ToUpperAscii, OnlyAsciiLettersChange) {
    EXPECT_EQ(ToUpperAscii("ut 2=6 ｕｔ ﾜｲﾄﾞ"), "UT 2=6 ｕｔ ﾜｲﾄﾞ");
}

} // namespace
} // namespace pw
