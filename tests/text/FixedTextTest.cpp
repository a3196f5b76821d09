/*
 * Tests the fixed-width field formatters, whose widths count Shift_JIS bytes, with two for a
 * full-width character. FixLeft trims and pads on the right, FixRight pads on the left, and FixNum
 * keeps only the leading number and right-aligns it. Each one also takes numbers directly.
 */
#include "text/FixedText.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// A cut that would split a character pads instead. "東京" at width 3 keeps 東's two bytes and fills
// the third byte with a space.
TEST(FixLeft, PadsTrimsAndCuts) {
    struct Case {
        const char* value;
        int width;
        const char* expected;
    } cases[] = {
        {"", 4, "    "},      {"   ", 2, "  "},     {"中山大障害", 4, "中山"}, // cut by bytes
        {"ab", 4, "ab  "},    {"  ab ", 4, "ab  "}, {"東京", 5, "東京 "},
        {"abcdef", 3, "abc"}, {"東京", 3, "東 "}, // a halved character becomes a space
        {"ab", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixLeft(c.value, c.width), c.expected) << c.value << " " << c.width;
    }
    EXPECT_EQ(FixLeft(1.5, 5), "1.5  ");
}

TEST(FixRight, PutsTheSpacesFirst) {
    struct Case {
        const char* value;
        int width;
        const char* expected;
    } cases[] = {
        {"5", 3, "  5"}, {"", 3, "   "}, {" 東 ", 4, "  東"}, {"abcdef", 3, "abc"}, {"東京", 3, " 東"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixRight(c.value, c.width), c.expected) << c.value << " " << c.width;
    }
    EXPECT_EQ(FixRight(5, 3), "  5");
}

// Only the leading number is read, so "abc" and "" become 0, "1.50" becomes 1.5, and a number too
// long for its width is cut from the right, as "12345" at width 3 gives "123".
TEST(FixNum, RightAlignsTheLeadingNumber) {
    struct Case {
        const char* value;
        int width;
        const char* expected;
    } cases[] = {
        {"", 2, " 0"},         {"007", 3, "  7"},   {"1.50", 5, "  1.5"}, {"abc", 2, " 0"},
        {" 12abc", 4, "  12"}, {"12345", 3, "123"}, {"-4", 3, " -4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixNum(c.value, c.width), c.expected) << c.value << " " << c.width;
    }
    EXPECT_EQ(FixNum(3, 2), " 3");
    EXPECT_EQ(FixNum(0.25, 6), "  0.25");
}

} // namespace
} // namespace pw
