/*
 * Checks how cell text is ranked for sorting: CellNumber decides which texts read as plain decimal
 * numbers, MakeSortKey turns a text into a key, and SortedOrder returns the key indexes in sorted
 * order. Number keys come before text keys in both directions.
 */
#include "controls/CellOrder.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(CellOrder, TextsThatReadAsNumbers) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.3", 12.3}, {"  5.6 ", 5.6}, {"1,234", 1234}, {"1,234,567.5", 1234567.5},
        {"-5", -5},     {"+7", 7},       {".5", 0.5},     {"-.25", -0.25},
        {"5.", 5},      {"0", 0},        {"007", 7},      {"999.9", 999.9},
        {"\t42\t", 42},
    };
    for (const auto& c : cases) {
        auto value = CellNumber(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_DOUBLE_EQ(*value, c.value) << c.text;
    }
}

// Commas must group exactly three digits, and exponents, hex, full-width digits and inner spaces
// are rejected.
TEST(CellOrder, TextsThatAreNoNumbers) {
    const char* cases[] = {
        "",     " ",   "-",    ".",      "-.",   "03-04", "12-34", "1,23", ",123", "1,2345", "1,",
        "ﾄﾘｹｼ", "1e5", "0x10", "12.3.4", "１２", "1 2",   "inf",   "nan",  "5R",   "+-5",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(CellNumber(text)) << '"' << text << '"';
    }
}

TEST(CellOrder, NumbersComeFirstInBothDirections) {
    std::vector<CellSortKey> keys;
    for (const char* text : {"b", "10", "", "9", "B", "1,000", "ア"}) {
        keys.push_back(MakeSortKey(text));
    }
    // 9, 10, 1,000, then "", "B", "b", "ア" by character code
    EXPECT_EQ(SortedOrder(keys, SortOrder::Ascending), (std::vector<std::size_t>{3, 1, 5, 2, 4, 0, 6}));
    // Descending reverses each group, but numbers still lead: 1,000 (index 5) comes first.
    EXPECT_EQ(SortedOrder(keys, SortOrder::Descending), (std::vector<std::size_t>{5, 1, 3, 6, 0, 4, 2}));
}

TEST(CellOrder, TextKeysIgnoreNumbers) {
    // With numbers turned off the keys compare as text, so "10" sorts before "9".
    std::vector<CellSortKey> keys = {MakeSortKey("9", false), MakeSortKey("10", false)};
    EXPECT_EQ(SortedOrder(keys, SortOrder::Ascending), (std::vector<std::size_t>{1, 0}));
}

} // namespace
} // namespace pw
