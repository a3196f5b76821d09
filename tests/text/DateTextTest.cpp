/*
 * Checks that DateWithoutSlashes only removes slashes: a one-digit month and day stay one digit
 * each, so the result can be six characters rather than eight.
 */
#include "text/DateText.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(DateWithoutSlashes, ListDateBecomesStoreDate) {
    EXPECT_EQ(DateWithoutSlashes("2026/12/12"), "20261212");
    EXPECT_EQ(DateWithoutSlashes("20261212"), "20261212");
    EXPECT_EQ(DateWithoutSlashes("2026/1/5"), "202615");
    EXPECT_EQ(DateWithoutSlashes(""), "");
}

} // namespace
} // namespace pw
