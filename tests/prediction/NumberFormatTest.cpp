/*
 * Checks FormatNumber against the display patterns the views use, and checks how RoundDecimal
 * rounds. Each FormatCase row gives a value, a pattern and the exact text expected. The table
 * covers a leading "#" that drops a zero integer part, a "0" that pads with zeros, "," grouping,
 * and negative values.
 */
#include "prediction/NumberFormat.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

TEST(FormatNumberTest, PatternsOfTheViews) {
    // Some rows mark edges: 0 under "#,###" has no "0" placeholder and gives empty text, and -0.01
    // under "#0.0" rounds to zero and shows no minus sign. 2.675 gives "2.68" even though the
    // nearest double lies just below 2.675.
    const FormatCase cases[] = {
        {60, "#.#0", "60.00"},
        {0.5, "#.#0", ".50"},
        {12.345, "#.#0", "12.35"},
        {2.675, "#.#0", "2.68"},
        {0.004, "#.#0", ".00"},
        {60, "#0.0", "60.0"},
        {0.04, "#0.0", "0.0"},
        {0.05, "#0.0", "0.1"},
        {12.34, "#.0", "12.3"},
        {0.04, "#.0", ".0"},
        {0, "#,###", ""},
        {1234567, "#,###", "1,234,567"},
        {1234.5, "#,###.#0", "1,234.50"},
        {7, "00", "07"},
        {12, "00", "12"},
        {-1.25, "#0.0", "-1.3"},
        {-0.01, "#0.0", "0.0"},
    };
    for (const auto& c : cases) {
        // The value and pattern are streamed so that a failure names its row.
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
}

// Rounding works on the decimal form and goes half away from zero. So 2.675 to two places is 2.68,
// 0.25 to one place is 0.3 and -0.25 is -0.3, while 12.345 to one place is 12.3.
TEST(RoundDecimalTest, HalfAwayFromZeroOnTheDecimalForm) {
    EXPECT_DOUBLE_EQ(RoundDecimal(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(RoundDecimal(12.345, 1), 12.3);
    EXPECT_DOUBLE_EQ(RoundDecimal(0.25, 1), 0.3);
    EXPECT_DOUBLE_EQ(RoundDecimal(-0.25, 1), -0.3);
    EXPECT_DOUBLE_EQ(RoundDecimal(1.0 / 3.0, 2), 0.33);
}

} // namespace
} // namespace pw
