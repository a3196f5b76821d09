/*
 * Checks the toolkit-free list model through its public calls. Each test builds a fresh four-row
 * race list with Races(), then sorts, searches, edits or removes rows, and compares texts, checks,
 * tags, keys and the selection. The sort cases pin down how empty cells, numeric and text
 * comparison and equal values are ordered. The later tests pin down that keys are unique, that the
 * selection follows its item, and which calls throw out_of_range.
 */
#include "controls/ListView.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// A race list: track, race number, start time, race key.
ListView Races() {
    ListView list;
    list.SetCheckBoxes(true);
    list.AddColumn("馬場", 800);
    list.AddColumn("Ｒ", 400, TextAlignment::Centre);
    list.AddColumn("発走", 800, TextAlignment::Centre);
    list.AddColumn("ファイル", 1500, TextAlignment::Centre);
    // The third argument is the item's key. Here it equals the file column, so sorting by column 3
    // and FindKey work on the same strings.
    list.Add("東京", {"10", "15:10", "202405260510"}, "202405260510");
    list.Add("京都", {"9", "14:35", "202405260809"}, "202405260809");
    list.Add("東京", {"11", "15:40", "202405260511"}, "202405260511");
    // Row 3 has no key and an empty race number and time, so the tests can see how keyless rows
    // and empty cells behave.
    list.Add("京都", {"", "", "202405260800"});
    return list;
}

// Collects one column's texts in the current row order, which is how the sort cases read the order
// back.
std::vector<std::string> ColumnTexts(const ListView& list, int column) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < list.Count(); ++i) {
        texts.push_back(list.Text(i, column));
    }
    return texts;
}

TEST(ListView, SortsByAColumn) {
    struct Case {
        int column;
        SortOrder order;
        SortKind kind;
        std::vector<std::string> expected; // race numbers afterwards
    } cases[] = {
        {1, SortOrder::Ascending, SortKind::Numeric, {"9", "10", "11", ""}},
        {1, SortOrder::Descending, SortKind::Numeric, {"11", "10", "9", ""}},
        {1, SortOrder::Ascending, SortKind::Text, {"", "10", "11", "9"}},
        {1, SortOrder::Descending, SortKind::Text, {"9", "11", "10", ""}},
        {3, SortOrder::Ascending, SortKind::Text, {"10", "11", "", "9"}},
        // equal tracks keep their order
        {0, SortOrder::Ascending, SortKind::Text, {"9", "", "10", "11"}},
        {0, SortOrder::Descending, SortKind::Text, {"10", "11", "9", ""}},
    };
    // Each case sorts a fresh list, so no order carries over between cases. Numeric sorting puts
    // the empty race number last in both directions. Text sorting treats it as smallest and
    // compares character by character, so "9" comes after "11". Column 3 gives 10, 11, the keyless
    // row, then 9. Equal tracks stay in insertion order even when descending.
    for (const auto& c : cases) {
        ListView list = Races();
        list.Sort(c.column, c.order, c.kind);
        // Streams the column and the order as a number, so a failing case can be told apart.
        EXPECT_EQ(ColumnTexts(list, 1), c.expected) << c.column << static_cast<int>(c.order);
    }
}

TEST(ListView, ItemsKeepCheckKeyTagAndSelectionWhenSorted) {
    ListView list = Races();
    list.SetChecked(2, true);
    list.SetTag(2, "last race");
    list.Select(2);
    // Race 11 is the largest number, so a descending numeric sort moves old row 2 to row 0. Its
    // check, tag, key, selection and key lookup must all move with it.
    list.Sort(1, SortOrder::Descending, SortKind::Numeric);
    EXPECT_EQ(list.Text(0, 3), "202405260511");
    EXPECT_TRUE(list.Checked(0));
    EXPECT_EQ(list.Tag(0), "last race");
    EXPECT_EQ(list.Item(0).key, "202405260511");
    EXPECT_EQ(list.Selected(), 0u);
    EXPECT_EQ(list.FindKey("202405260511"), 0u);
}

TEST(ListView, FindByTextOrKey) {
    ListView list = Races();
    EXPECT_EQ(list.Find("東京"), 0u);
    // The arguments after the text are the column to search and the first row to look at. Starting
    // at row 1 skips row 0 and finds the second 東京 at row 2.
    EXPECT_EQ(list.Find("東京", 0, 1), 2u);
    EXPECT_EQ(list.Find("15:10", 2), 0u);
    // An empty search text matches the empty race number of row 3.
    EXPECT_EQ(list.Find("", 1), 3u);
    EXPECT_FALSE(list.Find("札幌"));
    // A start row past the end gives no result instead of throwing.
    EXPECT_FALSE(list.Find("東京", 0, 9));
    EXPECT_EQ(list.FindKey("202405260809"), 1u);
    // The keyless row 3 is not found by an empty key.
    EXPECT_FALSE(list.FindKey(""));
    EXPECT_FALSE(list.FindKey("nope"));
}

TEST(ListView, KeysAreUnique) {
    ListView list = Races();
    // Adding an item with an existing key throws invalid_argument, and the list keeps its four
    // rows.
    EXPECT_THROW(list.Add("東京", {}, "202405260510"), std::invalid_argument);
    EXPECT_EQ(list.Count(), 4u);
    list.Add("東京"); // no key: never a clash
    list.Add("東京");
    EXPECT_EQ(list.Count(), 6u);
}

TEST(ListView, RemoveAndClearFollowTheSelection) {
    ListView list = Races();
    list.Select(2);
    // Removing a row above the selection shifts the selected index down by one, so it still names
    // race 11.
    list.Remove(0);
    EXPECT_EQ(list.Selected(), 1u);
    EXPECT_EQ(list.Text(1, 1), "11");
    // Removing the selected row itself leaves nothing selected.
    list.Remove(1);
    EXPECT_FALSE(list.Selected());
    list.Select(0);
    // Clear drops the items and the selection but keeps the four columns.
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_FALSE(list.Selected());
    EXPECT_EQ(list.ColumnCount(), 4);
}

TEST(ListView, SubItemsAndCheckBoxes) {
    ListView list = Races();
    // Row 3 was given an empty time explicitly. Column 9 was never stored and still reads as empty
    // rather than throwing.
    EXPECT_EQ(list.Text(3, 2), "");
    EXPECT_EQ(list.Text(3, 9), ""); // never set
    // Setting a sub-item past the last column is allowed, and the gap at column 4 reads as empty.
    list.SetText(3, 5, "extra");
    EXPECT_EQ(list.Text(3, 5), "extra");
    EXPECT_EQ(list.Text(3, 4), "");
    // Column 0 is the item's own text, which Text reads when no column is given.
    list.SetText(3, 0, "阪神");
    EXPECT_EQ(list.Text(3), "阪神");
    list.SetAllChecked(true);
    EXPECT_TRUE(list.Checked(1));
    list.SetAllChecked(false);
    EXPECT_FALSE(list.Checked(1));
}

TEST(ListView, OutsideTheListThrows) {
    ListView list = Races();
    // Index 4 equals Count(), the first index outside the list. For Sort and Column, 4 equals
    // ColumnCount(). Text accepts columns past the last one but not negative ones.
    EXPECT_THROW((void)list.Item(4), std::out_of_range);
    EXPECT_THROW((void)list.Text(0, -1), std::out_of_range);
    EXPECT_THROW(list.SetChecked(7, true), std::out_of_range);
    EXPECT_THROW(list.Remove(4), std::out_of_range);
    EXPECT_THROW(list.Select(4), std::out_of_range);
    EXPECT_THROW(list.Sort(4, SortOrder::Ascending), std::out_of_range);
    EXPECT_THROW((void)list.Column(4), std::out_of_range);
    try {
        list.SetTag(12, "x");
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        // The message names the offending index.
        EXPECT_NE(std::string(e.what()).find("item 12"), std::string::npos) << e.what();
    }
    // None of the failed calls changed the row count.
    EXPECT_EQ(list.Count(), 4u);
}

} // namespace
} // namespace pw
