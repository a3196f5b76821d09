// The odds viewer's mouse rules on its grids: which data cells may be picked,
// the mark cells, the header sort and the right-click watch name, and nothing
// on the header row or a grid without data rows.

#include "oddsviewer/OddsViewer.h"
#include "prediction/RaceFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

class ViewerClicks : public ::testing::Test {
protected:
    void SetUp() override {
        race_.runners = 8;
        test::WriteRace(dir_.str(), race_);
        for (int h = 1; h <= 8; ++h) {
            test::RunnerSpec r;
            r.horse = h;
            // Each horse gets its own bracket, numbered like the horse.
            r.bracket = h;
            r.name = "ウマ" + std::to_string(h);
            test::WriteRunner(dir_.str(), race_, r);
        }
        ASSERT_TRUE(viewer_.LoadRace(race_.key, "11"));
    }

    ViewerGrids& grids() { return viewer_.Grids(); }

    test::TempDir dir_;
    test::RaceSpec race_;
    // dir_ is declared before viewer_, so the temp folder exists when viewer_ is built from its
    // path.
    OddsViewer viewer_{dir_.str(), dir_.str()};
};

TEST_F(ViewerClicks, OnlyTheBetCellsOfEachGridArePicked) {
    ViewerGrids& g = grids();
    struct Case {
        const char* grid;
        Grid* target;
        int cols;
        std::vector<int> pickable; // every other column of 0..cols-1 is not
    };
    const Case cases[] = {
        {"race card", &g.OddsGrid[0], 19, {5, 6, 7}},
        {"quinella matrix", &g.OddsGrid[1], 4, {1, 2, 3}},
        {"bracket matrix", &g.OddsGrid[6], 4, {1, 2, 3}},
        {"pair odds", &g.PairGrid[0], 14, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"pair popularity", &g.PairGrid[1], 14, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"triple odds", &g.TripleGrid[0], 6, {3, 4, 5}},
        {"triple popularity", &g.TripleGrid[1], 6, {3, 4, 5}},
        {"prize pairs", &g.PrizeGrid[1], 6, {3, 4, 5}},
        {"odds summary", &g.SummaryGrid[0], 7, {5, 6}},
        {"payouts", &g.SummaryGrid[2], 4, {}},
        {"prize index", &g.PrizeGrid[0], 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        *c.target = Grid(3, c.cols, 1, 1);
        for (int col = 0; col < c.cols; ++col) {
            const bool pickable = std::find(c.pickable.begin(), c.pickable.end(), col) != c.pickable.end();
            EXPECT_EQ(viewer_.Pickable(*c.target, col), pickable) << "column " << col;
            // Summary columns 2 to 4 toggle marks instead of picking; the mark-cell test checks
            // them.
            if (c.target == &g.SummaryGrid[0] && col >= 2 && col <= 4) {
                continue; // the mark cells
            }
            EXPECT_EQ(viewer_.ClickCell(*c.target, 2, col),
                      pickable ? OddsViewer::CellClick::Pick : OddsViewer::CellClick::None)
                << "column " << col;
            // A pick is recorded exactly on the columns listed as pickable.
            EXPECT_EQ(c.target->IsPicked(2, col), pickable) << "column " << col;
            // The header row and a grid of only its header row take no pick.
            EXPECT_EQ(viewer_.ClickCell(*c.target, 0, col), OddsViewer::CellClick::None);
        }
        *c.target = Grid(1, c.cols, 1, 1);
        // With only the header row, both a cell click and a header click do nothing.
        for (int col = 0; col < c.cols; ++col) {
            EXPECT_EQ(viewer_.ClickCell(*c.target, 1, col), OddsViewer::CellClick::None);
            EXPECT_FALSE(viewer_.ClickHeader(*c.target, col));
        }
    }
}

TEST_F(ViewerClicks, MarkCellsToggleTheirMarkAndNotAPick) {
    Grid& summary = grids().SummaryGrid[0];
    ASSERT_GT(summary.DataRows(), 0);
    for (int col = 2; col <= 4; ++col) {
        SCOPED_TRACE(col);
        const std::string before = summary.Text(1, col);
        EXPECT_EQ(viewer_.ClickCell(summary, 1, col), OddsViewer::CellClick::Mark);
        // The first click changes the mark text, and the second restores it. Neither leaves the
        // cell picked.
        EXPECT_NE(summary.Text(1, col), before);
        EXPECT_FALSE(summary.IsPicked(1, col));
        EXPECT_EQ(viewer_.ClickCell(summary, 1, col), OddsViewer::CellClick::Mark);
        EXPECT_EQ(summary.Text(1, col), before);
    }
}

TEST_F(ViewerClicks, HeadersSortAllButTheMatrices) {
    ViewerGrids& g = grids();
    Grid& card = g.OddsGrid[0];
    ASSERT_GT(card.DataRows(), 1);
    // Descending horse numbers sort back up by column 1.
    card.Sort(1, SortOrder::Descending);
    ASSERT_EQ(card.Text(1, 1), "8");
    // A header click on column 1 sorts the card ascending, so horse 1 returns to the top.
    EXPECT_TRUE(viewer_.ClickHeader(card, 1));
    EXPECT_EQ(card.Text(1, 1), "1");
    for (Grid* matrix : {&g.OddsGrid[1], &g.OddsGrid[5]}) {
        *matrix = Grid(3, 3, 1, 1);
        matrix->SetText(1, 1, "9");
        matrix->SetText(2, 1, "1");
        // The matrices keep their order on a header click, and the call returns false.
        EXPECT_FALSE(viewer_.ClickHeader(*matrix, 1));
        EXPECT_EQ(matrix->Text(1, 1), "9");
    }
    for (Grid* sorted : {&g.SummaryGrid[0], &g.PairGrid[0], &g.PairGrid[1], &g.TripleGrid[0],
                         &g.TripleGrid[1], &g.PrizeGrid[1]}) {
        *sorted = Grid(3, 4, 1, 1);
        sorted->SetText(1, 2, "9");
        sorted->SetText(2, 2, "1");
        // Each of these grids sorts ascending on a header click, moving "1" above "9".
        EXPECT_TRUE(viewer_.ClickHeader(*sorted, 2));
        EXPECT_EQ(sorted->Text(1, 2), "1");
    }
    g.SummaryGrid[2] = Grid(3, 4, 1, 0);
    // This payouts grid, built with 0 as its last argument, refuses a header sort.
    EXPECT_FALSE(viewer_.ClickHeader(g.SummaryGrid[2], 0));
}

TEST_F(ViewerClicks, RightClickWatchesTheHorseOfTheCardAndSummaryRows) {
    ViewerGrids& g = grids();
    // The watched name is column 1 of the clicked row on the card and on the summary.
    EXPECT_EQ(viewer_.WatchedName(g.OddsGrid[0], 1), g.OddsGrid[0].Text(1, 1));
    EXPECT_EQ(viewer_.WatchedName(g.SummaryGrid[0], 2), g.SummaryGrid[0].Text(2, 1));
    EXPECT_EQ(viewer_.WatchedName(g.OddsGrid[0], 0), std::nullopt);
    g.PairGrid[0] = Grid(3, 14, 1, 1);
    // The header row and the pair grid give no watched name.
    EXPECT_EQ(viewer_.WatchedName(g.PairGrid[0], 1), std::nullopt);
}

TEST_F(ViewerClicks, DoubleClicksOpenTheHorseListsOrTheStaffPanel) {
    ViewerGrids& g = grids();
    using D = OddsViewer::CellDoubleClick;
    // Card columns 15 and 18 open the staff panel, and column 3 opens the horse lists. The bet
    // column 5 and the header row open nothing.
    EXPECT_EQ(viewer_.DoubleClickCell(g.OddsGrid[0], 1, 15), D::StaffPanel);
    EXPECT_EQ(viewer_.DoubleClickCell(g.OddsGrid[0], 1, 18), D::StaffPanel);
    EXPECT_EQ(viewer_.DoubleClickCell(g.OddsGrid[0], 1, 3), D::HorseLists);
    EXPECT_EQ(viewer_.DoubleClickCell(g.OddsGrid[0], 1, 5), D::None);
    EXPECT_EQ(viewer_.DoubleClickCell(g.OddsGrid[0], 0, 3), D::None);
    EXPECT_EQ(viewer_.DoubleClickCell(g.SummaryGrid[0], 1, 4), D::HorseLists);
    // Pair popularity rows open nothing on a double click.
    EXPECT_EQ(viewer_.DoubleClickCell(g.PairGrid[1], 1, 4), D::None);
}

} // namespace
} // namespace pw
