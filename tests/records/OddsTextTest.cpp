/*
 * Pins the helpers that turn fixed-width odds fields and combination fields into display texts,
 * and display texts back into values.
 */
#include "records/OddsText.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// A field of n digits holds tenths and becomes a text n + 1 wide. OddsText shows all zeros as
// blank, while WideOddsText and PositionOddsText show 0.0. Dash and asterisk fields give the
// cancelled text, and an empty field or one with any non-digit byte gives a blank.
// PositionOddsText pads blank and cancelled texts to 6 but numbers to 7. Leading spaces in a
// field, as in "  12345", still parse.
TEST(OddsText, DisplayTextsOfOddsFields) {
    struct Case {
        const char* field;
        int digits;
        const char* odds;     // OddsText
        const char* wide;     // WideOddsText
        const char* position; // PositionOddsText (6-digit fields only)
    } cases[] = {
        {"0123", 4, " 12.3", " 12.3", nullptr},
        {"0001", 4, "  0.1", "  0.1", nullptr},
        {"9999", 4, "999.9", "999.9", nullptr},
        {"    ", 4, "     ", "     ", nullptr},
        {"", 4, "     ", "     ", nullptr},
        {"0000", 4, "     ", "  0.0", nullptr},
        {"----", 4, " ﾄﾘｹｼ", " ﾄﾘｹｼ", nullptr},
        {"****", 4, " ﾄﾘｹｼ", " ﾄﾘｹｼ", nullptr},
        {"12a4", 4, "     ", "     ", nullptr},
        {"\x82\xa0\x82\xa0", 4, "     ", "     ", nullptr},
        {"00000", 5, "      ", "   0.0", nullptr},
        {"01234", 5, " 123.4", " 123.4", nullptr},
        {"001234", 6, "  123.4", "  123.4", "  123.4"},
        {"000000", 6, "       ", "    0.0", "    0.0"},
        {"      ", 6, "       ", "       ", "      "},
        {"------", 6, "   ﾄﾘｹｼ", "   ﾄﾘｹｼ", "  ﾄﾘｹｼ"},
        {"x00000", 6, "       ", "       ", "      "},
        {"999999", 6, "99999.9", "99999.9", "99999.9"},
        {"0012345", 7, "  1234.5", "  1234.5", nullptr},
        {"  12345", 7, "  1234.5", "  1234.5", nullptr},
        {"9999999", 7, "999999.9", "999999.9", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OddsText(c.field, c.digits), c.odds) << "[" << c.field << "]";
        EXPECT_EQ(WideOddsText(c.field, c.digits), c.wide) << "[" << c.field << "]";
        if (c.position) {
            EXPECT_EQ(PositionOddsText(c.field), c.position) << "[" << c.field << "]";
        }
    }
}

TEST(OddsText, ValuesOfDisplayTexts) {
    // Cancelled and blank texts both have the value 0.0, so only IsBlankText tells them apart.
    EXPECT_DOUBLE_EQ(OddsValue(" 12.3"), 12.3);
    EXPECT_DOUBLE_EQ(OddsValue(" ﾄﾘｹｼ"), 0.0);
    EXPECT_DOUBLE_EQ(OddsValue("     "), 0.0);
    EXPECT_TRUE(IsBlankText("     "));
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_FALSE(IsBlankText(" ﾄﾘｹｼ"));
}

TEST(OddsText, CombinationTexts) {
    struct Case {
        const char* field;
        int partBytes;
        int width;
        const char* text;
    } cases[] = {
        {"0312", 2, 2, " 3-12"}, {"1718", 2, 2, "17-18"}, {"010203", 2, 2, " 1- 2- 3"}, {"    ", 2, 2, ""},
        {"", 2, 2, ""},          {"18", 1, 1, "1-8"},     {"03  ", 2, 2, " 3-"},        {"0", 2, 2, ""},
    };
    // Parts are padded with spaces to the width and joined with "-". A blank field, an empty field
    // or one shorter than a part gives empty text, and a blank later part leaves a trailing dash,
    // as in " 3-".
    for (const Case& c : cases) {
        EXPECT_EQ(ComboText(c.field, c.partBytes, c.width), c.text) << "[" << c.field << "]";
    }
    EXPECT_EQ(ComboNumber("  ", 2), "");
    EXPECT_EQ(ComboNumber("07", 2), " 7");
    EXPECT_EQ(ComboPart("0312", 2, 2), "12");
    EXPECT_EQ(ComboPart("03", 2, 2), "");
}

} // namespace
} // namespace pw
