/*
 * Table tests for the four trim functions and TwoDigits. Each input row goes through every trim,
 * so one row shows which blanks each function removes and which it keeps.
 */
#include "text/Trim.h"
#include "text/TwoDigits.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Each trim takes off exactly its own blanks, from both ends only.
TEST(Trim, EachTakesOffOnlyTheBlanksItNames) {
    // One row per input. Each later field is the expected result of one trim. In the last row,
    // TrimSpacesFullWidth removes the leading space and the trailing full-width space, then stops
    // at the tab and the line end.
    struct Case {
        const char* text;
        const char* spaces;
        const char* spacesTabs;
        const char* lineEnds;
        const char* fullWidth;
    } cases[] = {
        {"  a b  ", "a b", "a b", "a b", "a b"},
        {"\t a \t", "\t a \t", "a", "a", "\t a \t"},
        {" a\r\n", "a\r\n", "a\r\n", "a", "a\r\n"},
        {"\u3000 名前 \u3000", "\u3000 名前 \u3000", "\u3000 名前 \u3000", "\u3000 名前 \u3000", "名前"},
        {"名\u3000前", "名\u3000前", "名\u3000前", "名\u3000前", "名\u3000前"},
        {"   ", "", "", "", ""},
        {"", "", "", "", ""},
        {" \t\r\n\u3000", "\t\r\n\u3000", "\r\n\u3000", "\u3000", "\t\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimSpaces(c.text), c.spaces) << c.text;
        EXPECT_EQ(TrimSpacesTabs(c.text), c.spacesTabs) << c.text;
        EXPECT_EQ(TrimSpacesTabsLineEnds(c.text), c.lineEnds) << c.text;
        EXPECT_EQ(TrimSpacesFullWidth(c.text), c.fullWidth) << c.text;
    }
}

// The 123 case shows that padding only adds a leading zero and never cuts a wider number.
TEST(TwoDigits, PadsToTwoAndKeepsWiderNumbers) {
    EXPECT_EQ(TwoDigits(0), "00");
    EXPECT_EQ(TwoDigits(5), "05");
    EXPECT_EQ(TwoDigits(12), "12");
    EXPECT_EQ(TwoDigits(123), "123");
}

} // namespace
} // namespace pw
