// Bet picking: the picked cells of the viewer's grids in scanning order, the
// bet each grid's cell stands for, the trio and trifecta axes, cells turned
// white whether or not the bet was taken, and a full bet list.

#include "oddsviewer/BetPicking.h"
#include "betting/BetList.h"
#include "betting/BettingFixtures.h"
#include "oddsviewer/OddsViewer.h"
#include "prediction/RaceFixture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pw {
namespace {

// A race card of 8 runners at 東京 on Saturday 2024/06/01, race 11, loaded
// without odds; the tests write the odds grids' cells themselves.
class Picking : public ::testing::Test {
protected:
    void SetUp() override {
        race_.runners = 8;
        test::WriteRace(dir_.str(), race_);
        for (int h = 1; h <= 8; ++h) {
            test::RunnerSpec r;
            r.horse = h;
            r.bracket = h;
            r.name = "ウマ" + std::to_string(h);
            test::WriteRunner(dir_.str(), race_, r);
        }
        ASSERT_TRUE(viewer_.LoadRace(race_.key, "11"));
    }

    ViewerGrids& grids() { return viewer_.Grids(); }

    // Puts the text in a cell and picks it.
    static void Pick(Grid& g, int row, int col, const std::string& text = {}) {
        if (!text.empty()) {
            g.SetText(row, col, text);
        }
        ASSERT_TRUE(g.TogglePicked(row, col));
    }

    // A square matrix of the horses as column and row headers.
    static Grid& Matrix(Grid& g, const std::vector<int>& horses) {
        const int size = static_cast<int>(horses.size());
        g = Grid(size + 1, size + 1, 1, 1);
        for (int i = 1; i <= size; ++i) {
            g.SetText(0, i, std::to_string(horses[static_cast<size_t>(i - 1)]));
            g.SetText(i, 0, std::to_string(horses[static_cast<size_t>(i - 1)]));
        }
        return g;
    }

    int PickAll(int trioAxis, int trifectaAxis) {
        BetKaime kaime(list_, messages_, "1");
        return PickBets(grids(), viewer_.Race(), kaime, trioAxis, trifectaAxis);
    }

    // Row i of the bet list: place, race, type, numbers, odds, stake.
    std::vector<std::string> Row(size_t i) const {
        std::vector<std::string> texts;
        for (int col = 0; col <= BetColumn::Amount; ++col) {
            texts.push_back(list_.Text(i, col));
        }
        return texts;
    }

    bool AnyPicked() {
        ViewerGrids& g = grids();
        for (const Grid* grid :
             {&g.SummaryGrid[0], &g.PairGrid[0], &g.PairGrid[1], &g.TripleGrid[0], &g.TripleGrid[1],
              &g.OddsGrid[0], &g.OddsGrid[1], &g.OddsGrid[2], &g.OddsGrid[3], &g.OddsGrid[4], &g.OddsGrid[5],
              &g.OddsGrid[6], &g.PrizeGrid[1]}) {
            if (!grid->PickedCells().empty()) {
                return true;
            }
        }
        return false;
    }

    test::TempDir dir_;
    test::RaceSpec race_;
    OddsViewer viewer_{dir_.str(), dir_.str()};
    ListView list_;
    test::RecordedMessages messages_;
};

using Texts = std::vector<std::string>;

TEST_F(Picking, EveryGridInItsOrderWithItsNumbers) {
    ViewerGrids& g = grids();
    // Scanned last: the prize pairs, the exacta with the second horse first
    // and the brackets of the pair.
    Grid& prize = g.PrizeGrid[1];
    prize.SetRows(2);
    for (auto [col, text] : {std::pair{1, "4"}, {2, "1"}, {8, "4"}, {9, "1"}}) {
        prize.SetText(1, col, text);
    }
    Pick(prize, 1, 7, "  8.1");
    Pick(prize, 1, 6, " 23.5");
    // The matrices: column horse, then row horse; the trio and trifecta
    // after their axis.
    Pick(Matrix(g.Matrix(MatrixType::Trifecta), {4, 6}), 1, 2, "1234.5");
    Pick(Matrix(g.Matrix(MatrixType::Trio), {3, 5}), 1, 2, "88.8");
    Pick(Matrix(g.Matrix(MatrixType::Exacta), {2, 6}), 1, 2, "45.6");
    // The race card: the place with its highest odds.
    Pick(g.OddsGrid[0], 2, 7, "3.4");
    // The ordered triple columns bet the trifecta in the column's order.
    Grid& triples = g.TripleGrid[1];
    triples.SetRows(2);
    triples.SetText(1, 14, "05-01-03");
    Pick(triples, 1, 7, "456.7");
    // The pair list: the quinella odds column with its combination, and the
    // popularity column, which names no bet.
    Grid& pairs = g.PairGrid[0];
    pairs.SetRows(2);
    pairs.SetText(1, 8, "03-05");
    pairs.SetText(1, 13, "( 01-02 )");
    Pick(pairs, 1, 3, "12.3");
    Pick(pairs, 1, 13);
    // Scanned first: the win odds of horse 5 in the race summary.
    Pick(g.SummaryGrid[0], 5, 5, "6.7");

    EXPECT_EQ(PickAll(7, 2), 9);
    ASSERT_EQ(list_.Count(), 9u);
    const std::vector<Texts> expected = {
        {"東京(土)", "11", "単勝", "5", "", "", "6.7", "100"},
        {"東京(土)", "11", "馬連", "3", "5", "", "12.3", "100"},
        {"東京(土)", "11", "３連単", "5", "1", "3", "456.7", "100"},
        {"東京(土)", "11", "複勝", "2", "", "", "3.4", "100"},
        {"東京(土)", "11", "馬単", "6", "2", "", "45.6", "100"},
        {"東京(土)", "11", "３連複", "3", "5", "7", "88.8", "100"},
        {"東京(土)", "11", "３連単", "2", "6", "4", "1234.5", "100"},
        {"東京(土)", "11", "馬単", "1", "4", "", "23.5", "100"},
        {"東京(土)", "11", "枠連", "1", "4", "", "8.1", "100"},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Row(i), expected[i]) << "row " << i;
    }
    EXPECT_FALSE(AnyPicked());
    EXPECT_EQ(pairs.BackColour(1, 13), Colours::White);
    EXPECT_EQ(pairs.Row(), 0);
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(Picking, TrioMatrixWithAndWithoutAxis) {
    Grid& trio = Matrix(grids().Matrix(MatrixType::Trio), {1, 3, 5});
    for (int col : {2, 3}) {
        Pick(trio, 1, col, "10.0");
    }
    EXPECT_EQ(PickAll(0, 0), 0);
    EXPECT_EQ(list_.Count(), 0u);
    EXPECT_FALSE(AnyPicked());

    for (int col : {2, 3}) {
        Pick(trio, 1, col, "10.0");
    }
    EXPECT_EQ(PickAll(7, 0), 2);
    EXPECT_EQ(Row(0), (Texts{"東京(土)", "11", "３連複", "1", "3", "7", "10.0", "100"}));
    EXPECT_EQ(Row(1), (Texts{"東京(土)", "11", "３連複", "1", "5", "7", "10.0", "100"}));
}

TEST_F(Picking, FullListRefusesEachBetAndClearsThePicks) {
    for (size_t i = 0; i < kMaxBets; ++i) {
        list_.Add("東京(土)", {"11", "単勝", "1", "", "", "2.0", "100"});
    }
    Pick(grids().SummaryGrid[0], 1, 5, "2.0");
    Pick(grids().SummaryGrid[0], 2, 6, "1.5");
    EXPECT_EQ(PickAll(0, 0), 0);
    EXPECT_EQ(list_.Count(), kMaxBets);
    EXPECT_EQ(messages_.shown, (Texts{std::string(kBetLimitMessage), std::string(kBetLimitMessage)}));
    EXPECT_FALSE(AnyPicked());
}

} // namespace
} // namespace pw
