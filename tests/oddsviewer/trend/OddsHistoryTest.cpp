// The numbers read out of odds record lines for the series (vote totals,
// popularity, runner counts), and a history that lets its files go.

#include "oddsviewer/trend/OddsHistory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pw {
namespace {

// A field of three entries of four bytes, five bytes apart, from byte 3.
constexpr FieldLayout kField{"n", 3, 4, 3, 5};

TEST(OddsHistoryTest, RecordNumbersAreGapsUnlessDigitsAboveZero) {
    const struct {
        std::string line;
        int entry;
        std::optional<long long> number;
    } cases[] = {
        {"xx0042 0007 1234 ", 1, 42},   // leading zeros
        {"xx0042 0007 1234 ", 3, 1234}, // a later entry
        {"xx0000 0007 1234 ", 1, {}},   // zero
        {"xx     0007 1234 ", 1, {}},   // blanks
        {"xx**** 0007 1234 ", 1, {}},   // cancelled
        {"xx0-42 0007 1234 ", 1, {}},   // damaged
        {"xx0042 0007 12", 3, {}},      // the line ends inside the field
        {"xx0042 0007 1234 ", 4, {}},   // no such entry
        {"xx0042 0007 1234 ", 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordNumber(c.line, kField, c.entry), c.number) << c.line << " entry " << c.entry;
    }
    EXPECT_EQ(EntryBytes("xx0042 0007 12", kField, 3), "12");
    EXPECT_EQ(EntryBytes("xx0042", kField, 2), "");
}

} // namespace
} // namespace pw
