/*
 * Tests the payout list. PayDays finds the days of a year that have payout files, StepYear moves
 * the year text up or down, and PreparePayGrid followed by FillPayGrid lays out one day's payouts
 * at three grid rows per race. The fixture writes HR payout records, named by year, month-day,
 * track code and race, into a temporary data folder.
 */
#include "betting/PayList.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// A payout record of a race: win to horse `winner` (and to 9 in a dead
// heat), place to three horses, refund flag of the win tickets.
std::string Payout(int year, int monthDay, int track, int race, int winner, bool deadHeat = false) {
    RecordBuilder hr("HR");
    hr.Set("データ区分", "2")
        .SetNum("開催年", year)
        .SetNum("開催月日", monthDay)
        .SetNum("競馬場コード", track);
    hr.SetNum("レース番号", race);
    // Win payout is 100 × winner + 10, so winner 5 pays 510.
    hr.SetNum("単勝払戻.馬番", winner, 1).SetNum("単勝払戻.払戻金", 100 * winner + 10, 1);
    if (deadHeat) {
        hr.SetNum("単勝払戻.馬番", 9, 2).SetNum("単勝払戻.払戻金", 990, 2);
    }
    for (int i = 1; i <= 5; ++i) {
        // Places 1 to 3 pay 110, 220 and 330. Slots 4 and 5 hold zeros, so the grid leaves them
        // blank.
        hr.SetNum("複勝払戻.馬番", i <= 3 ? i : 0, i).SetNum("複勝払戻.払戻金", i <= 3 ? 110 * i : 0, i);
    }
    // A dead heat also sets the win refund flag, which the grid shows as 返還あり.
    hr.Set("返還フラグ 単勝", deadHeat ? "1" : "0");
    return hr.Line();
}

class PayList : public ::testing::Test {
protected:
    void Write(int year, int monthDay, int track, int race, int winner, bool deadHeat = false) {
        char name[32];
        // For 2024, 526, 5, 11 this gives HR202405260511.txt.
        std::snprintf(name, sizeof name, "HR%04d%04d%02d%02d.txt", year, monthDay, track, race);
        test::WriteBytes(den.path() / name, Payout(year, monthDay, track, race, winner, deadHeat));
    }
    test::TempDir den;
};

TEST_F(PayList, DaysOfTheJraTracksOncePerDay) {
    Write(2024, 526, 5, 11, 3);
    Write(2024, 526, 8, 1, 3);
    Write(2024, 518, 9, 2, 3);
    Write(2024, 601, 30, 1, 3); // a local track
    Write(2023, 1228, 6, 1, 3);
    // A name whose race field is not digits must be skipped without error.
    test::WriteBytes(den.path() / "HR2024060205xx.txt", "junk");
    // Each day appears once, in ascending order, even though 0526 has two tracks. 0601 has only
    // the local track and is left out. Full-width digits are read as a year. 1985 and text give
    // nullopt, while 1986 gives an empty list.
    EXPECT_EQ(PayDays(den.str(), "2024"), (std::vector<std::string>{"20240518", "20240526"}));
    EXPECT_EQ(PayDays(den.str(), "２０２３"), (std::vector<std::string>{"20231228"}));
    EXPECT_EQ(PayDays(den.str(), "1985"), std::nullopt);
    EXPECT_EQ(PayDays(den.str(), "abc"), std::nullopt);
    EXPECT_EQ(PayDays(den.str(), "1986"), std::vector<std::string>{});
}

TEST(PayListYear, UpDownStepsTheYear) {
    // Full-width input comes back in half-width digits. Empty or non-numeric text comes back
    // unchanged.
    EXPECT_EQ(StepYear("2008", -1), "2007");
    EXPECT_EQ(StepYear("2008", 1), "2009");
    EXPECT_EQ(StepYear("２００８", 1), "2009");
    EXPECT_EQ(StepYear("", 1), "");
    EXPECT_EQ(StepYear("x", -1), "x");
}

TEST_F(PayList, ThreeRowsPerRaceEverySecondRaceShaded) {
    Write(2024, 526, 5, 1, 4);
    Write(2024, 526, 5, 2, 5, true);
    Write(2024, 526, 8, 11, 6);
    Write(2024, 526, 5, 12, 7);
    Write(2024, 526, 30, 1, 8); // not listed
    Grid grid;
    PreparePayGrid(grid);
    // There are 22 columns: the trio header sits in column 17, and the 1,500-wide column 21 holds
    // the refund text.
    ASSERT_EQ(grid.Cols(), 22);
    EXPECT_EQ(grid.Text(0, 17), "３連複");
    EXPECT_EQ(grid.ColWidth(21), 1500);
    EXPECT_EQ(grid.FontSize(0, 3), 10);
    // Four races are filled, so the grid has 1 + 3 × 4 = 13 rows. They run by track code, then
    // race: 5 (東京) races 1, 2 and 12 come before 8 (京都) race 11.
    EXPECT_EQ(FillPayGrid(grid, den.str(), "20240526"), 4);
    ASSERT_EQ(grid.Rows(), 13);
    const char* labels[] = {"東京01R", "東京02R", "東京12R", "京都11R"};
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // Race k fills rows 3k−2 to 3k, its label is only on the first of them, and even races are
        // shaded.
        EXPECT_EQ(grid.Text(3 * k - 2, 0), labels[k - 1]);
        EXPECT_EQ(grid.Text(3 * k - 1, 0), "");
        for (int row = 3 * k - 2; row <= 3 * k; ++row) {
            for (int c = 0; c < 22; ++c) {
                EXPECT_EQ(grid.BackColour(row, c), k % 2 == 0 ? Colours::PaleCyan : Colours::White)
                    << row << "," << c;
            }
        }
    }
    // The dead heat of race 2: two win entries and the refund text.
    EXPECT_EQ(grid.Text(4, 1) + "|" + grid.Text(4, 2), " 5|      510");
    // The second win entry of the dead heat goes on the race's next row.
    EXPECT_EQ(grid.Text(5, 1) + "|" + grid.Text(5, 2), " 9|      990");
    EXPECT_EQ(grid.Text(4, 21), "返還あり");
    // Three paying places: columns 5 and 6 stay empty.
    EXPECT_EQ(grid.Text(1, 3) + grid.Text(2, 3) + grid.Text(3, 3), " 1 2 3");
    EXPECT_EQ(grid.Text(1, 5) + grid.Text(1, 6) + grid.Text(2, 5) + grid.Text(3, 5), "");
    // A day without files leaves the header only.
    EXPECT_EQ(FillPayGrid(grid, den.str(), "20240527"), 0);
    EXPECT_EQ(grid.Rows(), 1);
}

TEST_F(PayList, ShadingStopsAfterThe48thRace) {
    for (int track = 1; track <= 5; ++track) {
        for (int race = 1; race <= 10; ++race) {
            Write(2024, 526, track, race, 1);
        }
    }
    Grid grid;
    PreparePayGrid(grid);
    // 5 tracks × 10 races give 50 races. Row 144 = 3 × 48 ends race 48 and is shaded, while race
    // 50, also even, stays white.
    ASSERT_EQ(FillPayGrid(grid, den.str(), "20240526"), 50);
    EXPECT_EQ(grid.BackColour(3 * 48, 0), Colours::PaleCyan);
    EXPECT_EQ(grid.BackColour(3 * 50, 0), Colours::White);
}

} // namespace
} // namespace pw
