/*
 * Tests Val and NumberText. Val reads the leading number of a text and gives 0 when there is none.
 * NumberText writes a double back as short decimal text. Each test runs a table and prints the
 * failing input.
 */
#include "text/Val.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Blanks are skipped before the sign but not after it, so "- 5" is 0. Reading stops at the first
// character that cannot continue the number: "1.2.3" reads 1.2 and "3e5" reads 3, with no
// exponent. Full-width digits are not read.
TEST(Val, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"007", 7},        {"1.50", 1.5},   {" 12abc", 12},    {"", 0},       {"abc", 0},
        {"-3", -3},        {"+4.25", 4.25}, {"  -0.5x", -0.5}, {".5", 0.5},   {"5.", 5},
        {"-", 0},          {".", 0},        {"1.2.3", 1.2},    {"12 34", 12}, {"\t 9", 9},
        {"0001234", 1234}, {"a12", 0},      {"１２", 0},       {"- 5", 0},    {"3e5", 3},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
    }
}

// -0.0 is written as "0", 1e15 has no exponent, and 2/3 keeps sixteen digits.
TEST(NumberText, WritesTheShortestDecimalText) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {7, "7"},
        {1.5, "1.5"},
        {0.1, "0.1"},
        {-0.25, "-0.25"},
        {0, "0"},
        {-0.0, "0"},
        {1234567, "1234567"},
        {1e15, "1000000000000000"},
        {0.001, "0.001"},
        {2.0 / 3, "0.6666666666666666"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.expected) << c.value;
    }
}

} // namespace
} // namespace pw
