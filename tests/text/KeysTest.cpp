/*
 * Checks the key builders. JyoCode answers "00" for any name it does not match exactly, even one
 * with a trailing space. PairText puts the smaller number first, each in two right-aligned
 * columns. TrioKey sorts three numbers and zero-pads each to two digits.
 */
#include "text/HorseKeys.h"
#include "text/TrackCode.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(JyoCode, MapsCentralTracksOnly) {
    struct Case {
        const char* name;
        const char* code;
    } cases[] = {
        {"札幌", "01"}, {"東京", "05"}, {"阪神", "09"},  {"小倉", "10"},
        {"大井", "00"}, {"", "00"},     {"東京 ", "00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JyoCode(c.name), c.code) << c.name;
    }
}

TEST(PairText, SmallerNumberFirstInTwoColumns) {
    EXPECT_EQ(PairText(3, 12), " 3-12");
    EXPECT_EQ(PairText(12, 3), " 3-12");
    EXPECT_EQ(PairText(10, 11), "10-11");
    EXPECT_EQ(PairText(5, 5), " 5- 5");
}

TEST(TrioKey, TwoDigitsEachAscending) {
    EXPECT_EQ(TrioKey(12, 3, 7), "030712");
    EXPECT_EQ(TrioKey(1, 2, 3), "010203");
    EXPECT_EQ(TrioKey(18, 16, 17), "161718");
}

} // namespace
} // namespace pw
