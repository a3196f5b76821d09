/*
 * Tests the bet list: rows added by BetKaime to a ListView prepared by SetupBetList, the
 * suggestion-grid buttons of BET_Tuika, the totals line, the BetList owner that notifies watchers,
 * and ListedDate. Row reads every BetColumn::Count cell of a row, so each test can compare rows by
 * position. Messages go to RecordedMessages, which lets tests check that a message appears only
 * when the 2,700-row limit is hit, and only once.
 */
#include "betting/BetList.h"
#include "BettingFixtures.h"
#include "betting/BetFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Collects the text of every column of row i in BetColumn order. Index 3 to 5 are then the
// numbers, 6 the odds and 7 the amount.
std::vector<std::string> Row(const ListView& list, size_t i) {
    std::vector<std::string> row;
    for (int c = 0; c < BetColumn::Count; ++c) {
        row.push_back(list.Text(i, c));
    }
    return row;
}

class BetListTest : public ::testing::Test {
protected:
    // Every test starts from a list that SetupBetList has given its columns.
    void SetUp() override { SetupBetList(list); }
    ListView list;
    test::RecordedMessages messages;
};

TEST_F(BetListTest, AddOneRowKeepsTheNumberOrderOfEachBetType) {
    struct Case {
        const char* type;
        const char* a;
        const char* b;
        const char* c;
        std::vector<std::string> numbers; // columns 3..5
    };
    // Numbers lose leading zeros ("07" becomes 7, "011" becomes race 11). 枠連, 馬連, ワイド and ３連複 are
    // sorted ascending, and 馬単 and ３連単 keep the entered order. 単勝 and 複勝 keep only their first
    // number, so the 3 given with 単勝 is dropped.
    const Case cases[] = {
        {"単勝", "07", "3", "", {"7", "", ""}},       {"複勝", "12", "", "", {"12", "", ""}},
        {"枠連", "6", "2", "", {"2", "6", ""}},       {"馬連", "12", "05", "", {"5", "12", ""}},
        {"ワイド", "9", "1", "", {"1", "9", ""}},     {"馬単", "12", "5", "", {"12", "5", ""}},
        {"３連複", "12", "3", "7", {"3", "7", "12"}}, {"３連単", "12", "3", "7", {"12", "3", "7"}},
    };
    // The stake setting "3" is multiplied by 100, so every row added here shows 300 in the amount
    // column.
    BetKaime kaime(list, messages, "3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(kaime.Add("東京(日)", "011", c.type, c.a, c.b, c.c, "12.3"), BetKaime::Result::Added);
        std::vector<std::string> row = Row(list, list.Count() - 1);
        EXPECT_EQ(row[0], "東京(日)");
        EXPECT_EQ(row[1], "11");
        EXPECT_EQ(row[2], c.type);
        EXPECT_EQ((std::vector<std::string>{row[3], row[4], row[5]}), c.numbers);
        EXPECT_EQ(row[6], "12.3");
        EXPECT_EQ(row[7], "300");
        EXPECT_EQ(row[8] + row[9] + row[10], "");
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BetListTest, RowsLackingARequiredPartAreNotAdded) {
    BetKaime kaime(list, messages, "1");
    // Each of these gives Skipped without a message: race 0, a second number of 0, a ３連複 with only
    // two numbers, an unknown type, and a 単勝 with no number.
    EXPECT_EQ(kaime.Add("東京", "0", "単勝", "1", "", "", ""), BetKaime::Result::Skipped);
    EXPECT_EQ(kaime.Add("東京", "11", "馬連", "1", "0", "", ""), BetKaime::Result::Skipped);
    EXPECT_EQ(kaime.Add("東京", "11", "３連複", "1", "2", "", ""), BetKaime::Result::Skipped);
    EXPECT_EQ(kaime.Add("東京", "11", "WIN5", "1", "2", "3", ""), BetKaime::Result::Skipped);
    EXPECT_EQ(kaime.Add("東京", "11", "単勝", "", "", "", ""), BetKaime::Result::Skipped);
    EXPECT_TRUE(list.Empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(BetListTest, The2701stRowIsRefusedWithTheLimitMessage) {
    BetKaime kaime(list, messages, "1");
    // Exactly 2,700 rows fit. The next Add returns Full, leaves the count unchanged and shows one
    // error-icon message.
    for (int i = 0; i < 2700; ++i) {
        ASSERT_EQ(kaime.Add("東京", "11", "単勝", "1", "", "", ""), BetKaime::Result::Added);
    }
    EXPECT_EQ(kaime.Add("東京", "11", "単勝", "2", "", "", ""), BetKaime::Result::Full);
    EXPECT_EQ(list.Count(), 2700u);
    ASSERT_EQ(messages.shown, std::vector<std::string>{"最高２，７００件です。"});
    EXPECT_EQ(messages.icons[0], MessageIcon::Error);
}

// A suggestion grid: No, ◎, ○, 馬連, ワイド, 馬単, 馬単, 枠連, ◎, ○.
Grid Suggestions() {
    // Row 0 is the header. Columns 1 and 2 hold the ◎ and ○ horses, columns 3 to 7 hold the odds
    // of each bet type, and columns 8 and 9 hold the ◎ and ○ brackets.
    Grid g(3, 10);
    const char* headers[] = {"No", "◎", "○", "馬連", "ワイド", "馬単", "馬単", "枠連", "◎", "○"};
    for (int c = 0; c < 10; ++c) {
        g.SetText(0, c, headers[c]);
    }
    const char* rows[2][10] = {{"1", "12", "3", "15.2", "5.1", "30.4", "41.0", "9.9", "6", "2"},
                               {"2", "12", "7", "22.0", "7.7", "44.1", "60.2", "12.5", "6", "4"}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 10; ++c) {
            g.SetText(r + 1, c, rows[r][c]);
        }
    }
    return g;
}

TEST_F(BetListTest, SuggestionButtonsAddWholeColumnsOrThePickedCells) {
    struct Case {
        int index;
        std::vector<std::string> first; // type, a, b, odds of the first row
    };
    // Button 1 takes the 枠連 column with brackets 6 and 2, sorted to 2-6. Button 2 takes the second
    // 馬単 column, ○ then ◎ (3-12), and button 3 takes the first, ◎ then ○ (12-3). Buttons 4 and 5
    // take the ワイド and 馬連 columns, sorted. Each button adds one row per suggestion row, so it
    // returns 2.
    const Case cases[] = {
        {1, {"枠連", "2", "6", "9.9"}},    {2, {"馬単", "3", "12", "41.0"}}, {3, {"馬単", "12", "3", "30.4"}},
        {4, {"ワイド", "3", "12", "5.1"}}, {5, {"馬連", "3", "12", "15.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        list.Clear();
        Grid g = Suggestions();
        BetKaime kaime(list, messages, "2");
        // Track and weekday are joined as 中山(土), and "09" becomes race 9, the same as for Add.
        EXPECT_EQ(kaime.BET_Tuika(c.index, g, "中山", "09", "土"), 2);
        ASSERT_EQ(list.Count(), 2u);
        std::vector<std::string> row = Row(list, 0);
        EXPECT_EQ(row[0], "中山(土)");
        EXPECT_EQ(row[1], "9");
        EXPECT_EQ((std::vector<std::string>{row[2], row[3], row[4], row[6]}), c.first);
        EXPECT_EQ(row[7], "200");
    }
    Grid g = Suggestions();
    // Two cells are picked: row 2's ワイド (◎12, ○7 gives 7-12) and row 1's second 馬単 (○3 then ◎12
    // gives 3-12).
    g.TogglePicked(2, 4);
    g.TogglePicked(1, 6);
    g.TogglePicked(1, 8); // outside the odds columns: ignored
    BetKaime kaime(list, messages, "1");
    list.Clear();
    // Index 0 adds only the picked odds cells, so two rows are added. The pick in column 8 adds
    // nothing.
    EXPECT_EQ(kaime.BET_Tuika(0, g, "中山", "9", "土"), 2);
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(Row(list, 0)[2] + Row(list, 0)[3] + "-" + Row(list, 0)[4], "ワイド7-12");
    EXPECT_EQ(Row(list, 1)[2] + Row(list, 1)[3] + "-" + Row(list, 1)[4], "馬単3-12");
    // No picked cells remain after the button has used them.
    EXPECT_TRUE(g.PickedCells(3, 7).empty());
}

TEST_F(BetListTest, AFullListStopsAButtonAfterOneMessage) {
    BetKaime kaime(list, messages, "1");
    for (int i = 0; i < 2699; ++i) {
        kaime.Add("東京", "11", "単勝", "1", "", "", "");
    }
    Grid g = Suggestions();
    // With 2,699 rows, the first 馬連 suggestion fills the list and the second is refused. The call
    // returns 1 and shows the limit message once, not once per refused cell.
    EXPECT_EQ(kaime.BET_Tuika(5, g, "中山", "9", "土"), 1);
    EXPECT_EQ(list.Count(), 2700u);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(BetListTest, TotalsCountRowsAndSumStakes) {
    // An empty list gives an empty totals line.
    EXPECT_EQ(BetTotals(list), "");
    BetKaime kaime(list, messages, "12");
    kaime.Add("東京", "11", "単勝", "1", "", "", "");
    EXPECT_EQ(BetTotals(list), "   1枚     1,200円");
    for (int i = 0; i < 10; ++i) {
        kaime.Add("東京", "11", "単勝", "1", "", "", "");
    }
    // The count is right-aligned in 4 places before 枚, and the sum, with thousands separators, in
    // 10 places before 円: 11 rows × 1,200 = 13,200.
    EXPECT_EQ(BetTotals(list), "  11枚    13,200円");
}

// The program's one list: every operation tells the watchers, adds take the
// stake setting as it is at the time, and a saved list reads back.
TEST(BetListOwner, OperationsChangeTheOneListAndTellTheWatchers) {
    test::TempDir dir;
    test::RecordedMessages messages;
    StatusBar status(5);
    std::string stake = "3";
    // The test changes the stake string to 12 after the first add. The second row then shows 1200,
    // so Add reads the setting as it is at that moment.
    BetList bets(stake);
    // The owner's list has 8 columns and check boxes.
    EXPECT_EQ(bets.Rows().ColumnCount(), 8);
    EXPECT_TRUE(bets.Rows().CheckBoxes());
    int told = 0;
    // Watch returns a handle for Unwatch. The callback counts changes: two adds, a clear and two
    // reads make 5, and Save adds nothing.
    const int watcher = bets.Watch([&told] { ++told; });

    EXPECT_EQ(bets.Add(messages,
                       [](BetKaime& k) {
                           return k.Add("東京(日)", "11", "単勝", "7", "", "", "3.5") ==
                                  BetKaime::Result::Added;
                       }),
              1);
    stake = "12";
    bets.Add(messages, [](BetKaime& k) {
        return k.Add("東京(日)", "11", "馬連", "2", "1", "", "") == BetKaime::Result::Added;
    });
    ASSERT_EQ(bets.Rows().Count(), 2u);
    EXPECT_EQ(bets.Rows().Text(0, BetColumn::Amount), "300");
    EXPECT_EQ(bets.Rows().Text(1, BetColumn::Amount), "1200");
    EXPECT_EQ(told, 2);

    // Save returns the path it wrote. An empty list writes nothing and returns an empty string.
    const std::string path = bets.Save(dir.str(), "20240526");
    EXPECT_EQ(path, dir.str() + "24052601.bet");
    EXPECT_EQ(told, 2); // saving changes nothing
    bets.Clear();
    EXPECT_TRUE(bets.Rows().Empty());
    EXPECT_EQ(told, 3);
    EXPECT_EQ(bets.Save(dir.str(), "20240526"), "");

    std::vector<RefusedBetLine> refused;
    // Read with false replaces the list and with true appends. Each call returns the 2 rows it
    // read, so four rows remain and none are refused.
    EXPECT_EQ(bets.Read(status, path, false, refused), 2u);
    EXPECT_EQ(bets.Read(status, path, true, refused), 2u);
    EXPECT_TRUE(refused.empty());
    ASSERT_EQ(bets.Rows().Count(), 4u);
    EXPECT_EQ(bets.Rows().Text(3, BetColumn::Amount), "1200");
    EXPECT_EQ(told, 5);

    bets.Unwatch(watcher);
    bets.Clear();
    // After Unwatch, a clear no longer reaches the callback.
    EXPECT_EQ(told, 5);
    EXPECT_TRUE(messages.shown.empty());
}

// The bet file's date: the earliest well-formed day of the meeting list.
TEST(BetListOwner, TheListedDateIsTheEarliestMeetingDay) {
    struct Case {
        std::vector<const char*> days;
        std::optional<std::string> date;
    };
    // Days not written as four-digit year, two-digit month and two-digit day, such as "" and
    // "2024/5/2", are skipped. The earliest remaining day is returned without slashes, and no such
    // day gives nullopt.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"2024/05/26"}, "20240526"},
        {{"2024/05/26", "2024/05/25", "2024/06/01"}, "20240525"},
        {{"", "2024/5/2", "2024/05/26"}, "20240526"},
        {{"abc"}, std::nullopt},
    };
    for (const Case& c : cases) {
        ListView meetings;
        for (const char* day : c.days) {
            meetings.Add(day, {"東京"});
        }
        EXPECT_EQ(ListedDate(meetings), c.date) << c.days.size();
    }
}

} // namespace
} // namespace pw
