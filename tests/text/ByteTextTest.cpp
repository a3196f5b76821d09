/*
 * Checks the Shift_JIS byte helpers. MidByte cuts a 1-based byte range in which a full-width
 * character counts two bytes and an ASCII letter or half-width katakana counts one, and LenByte
 * counts those bytes. The cases cover cuts on character edges, cuts that split a character, and
 * ranges past the end.
 */
#include "text/ByteText.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Starts are 1-based. In "AB東京", start 3 with length 4 covers bytes 3 to 6, which are exactly 東
// and 京.
TEST(MidByte, CutsByShiftJisBytes) {
    struct Case {
        const char* text;
        int start, length;
        const char* expected;
    } cases[] = {
        {"東京都", 3, 2, "京"}, // second of three full-width letters
        {"AB東京", 1, 2, "AB"}, {"AB東京", 3, 4, "東京"}, {"AB東京", 2, 99, "B東京"}, // bytes beyond the end
                                                                                      // are absent
        {"ｱｲｳ東", 2, 2, "ｲｳ"}, // half-width katakana are one byte
        {"東京", 5, 2, ""},     {"東京", 1, 0, ""},       {"東京", 0, 2, ""},         {"", 1, 5, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MidByte(c.text, c.start, c.length), c.expected)
            << c.text << " " << c.start << "," << c.length;
    }
}

// A split character is dropped, never kept as half. In "東京", start 2 with length 3 covers 東's
// second byte and all of 京, so only 京 is left.
TEST(MidByte, DropsHalfCharactersAtEitherEnd) {
    struct Case {
        const char* text;
        int start, length;
        const char* expected;
    } cases[] = {
        {"東京", 1, 3, "東"}, // ends inside 京
        {"東京", 2, 3, "京"}, // starts inside 東
        {"東京", 2, 2, ""},   // both halves
        {"A東B", 3, 2, "B"},  {"A東京B", 3, 4, "京B"}, {"東京阪神", 2, 5, "京阪"}, {"東", 1, 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MidByte(c.text, c.start, c.length), c.expected)
            << c.text << " " << c.start << "," << c.length;
    }
}

TEST(LenByte, CountsFullWidthAsTwo) {
    EXPECT_EQ(LenByte("東京A"), 5);
    EXPECT_EQ(LenByte(""), 0);
    EXPECT_EQ(LenByte("ｱｲｳ"), 3);
    EXPECT_EQ(LenByte("　１"), 4);
}

} // namespace
} // namespace pw
