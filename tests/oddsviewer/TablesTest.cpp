// The popularity tables and odds matrices over a race whose six odds files
// are built field by field: multi odds per mode, one horse against all,
// the popularity lists in odds order, matrix cells per mode and axis.

#include "oddsviewer/OddsMatrices.h"
#include "oddsviewer/OddsViewer.h"
#include "oddsviewer/PopularityTables.h"
#include "prediction/RaceFixture.h"
#include "records/OddsTestRecords.h"
#include "records/OddsText.h"
#include "support/TestSupport.h"
#include "text/TwoDigits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace pw {
namespace {

// Win odds of horse h in tenths: distinct, not in horse order (horse 11 is
// the favourite at 2.0 for 18 runners).
int WinTenths(int h) {
    // Horse 11 gives 77 % 19 = 1, so 30 tenths, the lowest value. For horses 1 to 18, 7h % 19
    // takes each of 1..18 once, so no two runners share odds and the values run from 30 to 200
    // tenths.
    return 20 + ((h * 7) % 19) * 10;
}

// A race of n runners with all six odds files.
class OddsStore {
public:
    explicit OddsStore(int n) {
        test::RaceSpec race;
        race.runners = n;
        // The race file comes first; the runner and odds files below are written for the same race
        // key.
        test::WriteRace(dir.str(), race);
        std::vector<std::string> odds, popularity;
        for (int h = 1; h <= n; ++h) {
            test::RunnerSpec r;
            r.horse = h;
            // Every runner is put in bracket 1, so the bracket popularity labels read in the
            // tables come from the win odds alone.
            r.bracket = 1;
            r.ketto = "2019010" + std::to_string(100 + h);
            r.name = "ウマ" + std::to_string(h);
            r.dataKubun = "2";
            test::WriteRunner(dir.str(), race, r);
            char buf[8];
            // Win odds are written as four zero-padded digits of tenths, e.g. 30 becomes "0030".
            std::snprintf(buf, sizeof buf, "%04d", WinTenths(h));
            odds.push_back(buf);
            // A runner's popularity rank is one plus the number of runners with strictly lower
            // odds. Because the odds are distinct, this gives each rank 1..n exactly once.
            int rank = 1;
            for (int o = 1; o <= n; ++o) {
                rank += WinTenths(o) < WinTenths(h) ? 1 : 0;
            }
            popularity.push_back(TwoDigits(rank));
        }
        test::WriteWinOdds(dir.str(), race, odds, popularity);
        const std::string key = race.key;
        // Pair odds grow with a*b and add 7 only when a > b. So an ordered pair differs from its
        // reverse: (3,7) gives 50 + 273 = 323 and (7,3) gives 330, which the exacta checks rely
        // on.
        auto pair = [](int a, int b) { return 50LL + 13 * a * b + (a > b ? 7 : 0); };
        // Trio odds grow with the product a*b*c. So the combination 1, 2, 3 is the cheapest:
        // (1,2,3) gives 100 + 222 + 5 = 327.
        auto triple = [](int a, int b, int c) { return 100LL + 37 * a * b * c + (a * 3 + b) % 11; };
        // The same pair function fills the O2, O3 and O4 files, and the same triple function fills
        // the O5 and O6 files below. Each file is named by its two-letter prefix plus the race
        // key.
        test::WriteBytes(dir.str() + "UO" + key + ".txt", test::PairRecord("O2", n, pair).Line());
        test::WriteBytes(dir.str() + "WO" + key + ".txt", test::PairRecord("O3", n, pair).Line());
        test::WriteBytes(dir.str() + "SO" + key + ".txt", test::PairRecord("O4", n, pair).Line());
        test::WriteBytes(dir.str() + "YO" + key + ".txt", test::TrioRecord("O5", n, triple).Line());
        test::WriteBytes(dir.str() + "QO" + key + ".txt", test::TrioRecord("O6", n, triple).Line());
        viewer = std::make_unique<OddsViewer>(dir.str(), dir.str());
        // EXPECT rather than ASSERT, since a fatal assertion cannot return from a constructor. A
        // failed load is reported, and the tests then run against whatever was loaded.
        EXPECT_TRUE(viewer->LoadRace(key, "11"));
    }
    const RaceReaders& r() const { return viewer->Race().Readers(); }
    test::TempDir dir;
    std::unique_ptr<OddsViewer> viewer;
};

class Tables : public ::testing::Test {
protected:
    // One 18-runner store is built for the whole suite, so its files are written and loaded once.
    // Tests share only the viewer's marks, which SetUp clears.
    static void SetUpTestSuite() { store_ = new OddsStore(18); }
    static void TearDownTestSuite() {
        delete store_;
        store_ = nullptr;
    }
    // Clearing the marks before each test keeps marks left by an earlier test from changing the
    // lists.
    void SetUp() override { viewer().ClearMarks(); }
    static OddsViewer& viewer() { return *store_->viewer; }
    static const RaceReaders& r() { return store_->r(); }
    static Grid& pairs() { return viewer().Grids().PairGrid[0]; }
    static Grid& triples() { return viewer().Grids().TripleGrid[0]; }
    // Marks horses in a group and rebuilds the lists in the mode.
    static void Mark(MultiMode mode, std::initializer_list<int> top, std::initializer_list<int> second = {},
                     std::initializer_list<int> third = {}) {
        MarkTable& m = viewer().Marks();
        // The table is cleared first, so each call replaces every group. Groups 0, 1 and 2 take
        // the top, second and third lists in that order.
        m.Clear();
        for (int h : top) {
            m.Set(0, h, true);
        }
        for (int h : second) {
            m.Set(1, h, true);
        }
        for (int h : third) {
            m.Set(2, h, true);
        }
        viewer().SetMultiMode(mode);
    }
    static std::vector<std::string> Column(const Grid& g, int col) {
        std::vector<std::string> texts;
        // Row 0 is the header, so the texts start at row 1.
        for (int row = 1; row < g.Rows(); ++row) {
            texts.push_back(g.Text(row, col));
        }
        return texts;
    }
    static OddsStore* store_;
};

// The suite-wide store is created in SetUpTestSuite and deleted in TearDownTestSuite.
OddsStore* Tables::store_ = nullptr;

TEST_F(Tables, BoxPairsAndTriplesOfTheTopMarks) {
    Mark(MultiMode::Box, {3, 7});
    // Two top marks form one pair but no triple, since a box triple needs three marked horses.
    ASSERT_EQ(pairs().DataRows(), 1);
    EXPECT_EQ(triples().DataRows(), 0);
    EXPECT_EQ(pairs().Text(1, 2), "03-07");
    EXPECT_EQ(pairs().Text(1, 3), r().uma.Odds(3, 7));
    EXPECT_EQ(pairs().Text(1, 4), r().wide.WideL(3, 7));
    EXPECT_EQ(pairs().Text(1, 5), r().tan.Odds(3, 7));
    EXPECT_EQ(pairs().Text(1, 6), r().tan.Odds(7, 3));
    // Columns 5 and 6 are the two exacta orders. They differ because the pair function adds 7 only
    // when the first horse has the higher number.
    EXPECT_NE(pairs().Text(1, 5), pairs().Text(1, 6));
    EXPECT_EQ(pairs().Text(1, 10), r().tan.Uma(3, 7));
    EXPECT_EQ(pairs().Text(1, 1), "( " + r().wak.NinkiTan(3) + "-" + r().wak.NinkiTan(7) + " )");

    Mark(MultiMode::Box, {3, 7, 12});
    // Three top marks give C(3,2) = 3 pairs in number order and one triple.
    EXPECT_EQ(Column(pairs(), 2), (std::vector<std::string>{"03-07", "03-12", "07-12"}));
    ASSERT_EQ(triples().DataRows(), 1);
    EXPECT_EQ(triples().Text(1, 2), "03-07-12");
    EXPECT_EQ(triples().Text(1, 3), r().fuk.Odds(3, 7, 12));
    EXPECT_EQ(triples().Text(1, 4), r().tan3.Odds(3, 7, 12));
    // Column 9 holds the trifecta in reverse number order, 12 → 7 → 3.
    EXPECT_EQ(triples().Text(1, 9), r().tan3.Odds(12, 7, 3));
    // Labelled C, A, B.
    EXPECT_EQ(triples().Text(1, 1),
              "(" + r().wak.NinkiTan(12) + "-" + r().wak.NinkiTan(3) + "-" + r().wak.NinkiTan(7) + ")");
}

TEST_F(Tables, FormationPairsTopWithSecondAndThirdMarks) {
    Mark(MultiMode::Formation, {3, 5}, {5, 7});
    // Top {3,5} against second {5,7} gives 3-5, 3-7 and 5-7. The pairing of 5 with itself is
    // dropped, and with no third marks there are no triples.
    EXPECT_EQ(Column(pairs(), 2), (std::vector<std::string>{"03-05", "03-07", "05-07"}));
    EXPECT_EQ(triples().DataRows(), 0);
    Mark(MultiMode::Formation, {3, 5}, {5, 7}, {9, 3});
    // Pair 5-7 takes both △ horses other than its own: 3 and 9.
    EXPECT_EQ(Column(triples(), 2),
              (std::vector<std::string>{"03-05-09", "03-07-09", "03-05-07", "05-07-09"}));
    // The second triple is 3 → 7 → 9: its ABC column is that trifecta.
    EXPECT_EQ(triples().Text(2, 4), r().tan3.Odds(3, 7, 9));
}

TEST_F(Tables, AxisModes) {
    Mark(MultiMode::TwoAxes, {5}, {8});
    // Two axes give 17 pairs. The expected triples are only those with a third horse numbered 9 to
    // 18, ten rows.
    EXPECT_EQ(pairs().DataRows(), 17);
    std::vector<std::string> expected;
    for (int c = 9; c <= 18; ++c) {
        expected.push_back("05-08-" + test::Two(c));
    }
    EXPECT_EQ(Column(triples(), 2), expected);

    Mark(MultiMode::OneAxis, {1});
    EXPECT_EQ(pairs().DataRows(), 17);
    // One axis on horse 1 pairs it with each of the 17 others. Its triples take every two of the
    // others, 17 * 16 / 2 = 136, the first being 01-02-03.
    EXPECT_EQ(triples().DataRows(), 17 * 16 / 2);
    EXPECT_EQ(triples().Text(1, 2), "01-02-03");
}

TEST_F(Tables, MarksTheModeNeedsOrNothingChanges) {
    Mark(MultiMode::Box, {3, 7});
    Mark(MultiMode::Box, {}, {4});
    // Box mode with no top mark leaves the earlier one-pair list in place, while formation mode
    // with no top mark empties the list.
    EXPECT_EQ(pairs().DataRows(), 1) << "a box without ◎ keeps the lists";
    Mark(MultiMode::Formation, {}, {4});
    EXPECT_EQ(pairs().DataRows(), 0);
}

TEST_F(Tables, MarkCellsToggleTheMarkTable) {
    Grid& summary = viewer().Grids().SummaryGrid[0];
    viewer().SetMultiMode(MultiMode::Box);
    // The call takes a row and a column. Column 2 is the top-mark cell and column 3 the second.
    // Each toggle here returns true and writes its mark symbol.
    EXPECT_TRUE(viewer().ToggleMarkCell(3, 2));
    EXPECT_TRUE(viewer().ToggleMarkCell(7, 2));
    EXPECT_TRUE(viewer().ToggleMarkCell(7, 3));
    EXPECT_EQ(summary.Text(3, 2), "◎");
    EXPECT_EQ(summary.Text(7, 3), "○");
    EXPECT_EQ(viewer().Marks().Count(0), 2);
    EXPECT_EQ(pairs().DataRows(), 1);
    EXPECT_TRUE(viewer().ToggleMarkCell(7, 2));
    EXPECT_EQ(summary.Text(7, 2), "");
    EXPECT_EQ(viewer().Marks().Count(0), 1);
    // Column 5 is not a mark cell, so the toggle returns false.
    EXPECT_FALSE(viewer().ToggleMarkCell(3, 5));
    viewer().ClearMarks();
    EXPECT_EQ(summary.Text(3, 2), "");
    EXPECT_EQ(viewer().Marks().Count(1), 0);
}

TEST_F(Tables, OneHorseAgainstAllOthers) {
    viewer().OneHorse(4);
    // Against one horse, the pair list has a row for every runner. Row 4 is horse 4 itself, with
    // its odds cells empty.
    ASSERT_EQ(pairs().DataRows(), 18);
    EXPECT_EQ(pairs().Text(4, 0), "4");
    EXPECT_EQ(pairs().Text(4, 3), "");
    EXPECT_EQ(pairs().Text(9, 2), "04-09");
    EXPECT_EQ(pairs().Text(9, 5), r().tan.Odds(4, 9));
    ASSERT_EQ(triples().DataRows(), 17 * 16 / 2);
    EXPECT_EQ(triples().Text(1, 2), "01-02-04");
    // Triples are labelled in number order (01-02-04), but the trifecta column puts the chosen
    // horse first.
    EXPECT_EQ(triples().Text(1, 4), r().tan3.Odds(4, 1, 2));
}

TEST_F(Tables, PopularityListsInOddsOrder) {
    struct Case {
        PopularityKind kind;
        int pairRows, pairCol, tripleRows, tripleCol;
    };
    for (const Case& c :
         {Case{PopularityKind::Quinella, 153, 3, 816, 3}, Case{PopularityKind::Exacta, 306, 5, 4896, 4}}) {
        viewer().Popularity(c.kind);
        const Grid& p = viewer().Grids().PairGrid[1];
        const Grid& t = viewer().Grids().TripleGrid[1];
        ASSERT_EQ(p.DataRows(), c.pairRows);
        ASSERT_EQ(t.DataRows(), c.tripleRows);
        // Odds column and its combination column.
        for (const auto& [grid, col, combo] :
             {std::tuple{&p, c.pairCol, c.pairCol + 5}, std::tuple{&t, c.tripleCol, c.tripleCol + 7}}) {
            std::set<std::string> combos;
            for (int row = 1; row < grid->Rows(); ++row) {
                // Column 0 numbers the rows from 1. Each row's odds must be no lower than the row
                // above, and the combination column must hold no duplicate.
                EXPECT_EQ(grid->Text(row, 0), std::to_string(row));
                combos.insert(grid->Text(row, combo));
                if (row > 1) {
                    ASSERT_LE(OddsValue(grid->Text(row - 1, col)), OddsValue(grid->Text(row, col))) << row;
                }
            }
            EXPECT_EQ(static_cast<int>(combos.size()), grid->DataRows());
        }
    }
    // The cheapest trifecta (horses 1, 2, 3 in some order) heads the list.
    const Grid& t = viewer().Grids().TripleGrid[1];
    // The triple function grows with the product of the horse numbers, so the combination 1-2-3 is
    // the cheapest and heads the list.
    EXPECT_EQ(t.Text(1, 2), "01-02-03");
}

TEST_F(Tables, MatrixCellsPerMode) {
    OddsRace& race = viewer().Race();
    Grid grid;
    ASSERT_TRUE(FillMatrix(race, MatrixType::Exacta, 0, 0, grid));
    EXPECT_EQ(grid.Rows(), 19);
    EXPECT_EQ(grid.Text(0, 0), "標準");
    // In the standard exacta matrix, cell (3,5) holds horse 5 first and horse 3 second. The
    // diagonal stays empty.
    EXPECT_EQ(grid.Text(3, 5), r().tan.Odds(5, 3));
    EXPECT_EQ(grid.Text(4, 4), "");

    const int favourite = r().wak.SrtTanUma(1);
    // The favourite is horse 11 because its win odds, 30 tenths, are the lowest.
    EXPECT_EQ(favourite, 11);
    ASSERT_TRUE(FillMatrix(race, MatrixType::Exacta, 1, 0, grid));
    EXPECT_EQ(grid.Text(0, 0), "U-T");
    EXPECT_EQ(grid.Text(0, 1), "11");
    // In mode 1 the column header is the win favourite. The cell reads the favourite first, then
    // the row's horse.
    EXPECT_EQ(grid.Text(3, 1), r().tan.Odds(11, 3));
    EXPECT_EQ(grid.Text(1, 0), "1");

    ASSERT_TRUE(FillMatrix(race, MatrixType::Quinella, 6, 0, grid));
    EXPECT_EQ(grid.Text(0, 0), "O-O");
    const int top = r().uma.RankUma(1), next = r().uma.RankUma(2);
    // In mode 6 the rows and columns follow the quinella ranking, so cell (1,2) pairs ranks 1 and
    // 2.
    EXPECT_EQ(grid.Text(1, 0), std::to_string(top));
    EXPECT_EQ(grid.Text(0, 2), std::to_string(next));
    EXPECT_EQ(grid.Text(1, 2), r().uma.Odds(top, next));

    ASSERT_TRUE(FillMatrix(race, MatrixType::Trifecta, 0, 7, grid));
    // With horse 7 as axis, cell (2,9) is the trifecta 7 → 9 → 2. Row 7 and column 7 stay empty
    // because the axis cannot pair with itself.
    EXPECT_EQ(grid.Text(2, 9), r().tan3.Odds(7, 9, 2));
    for (int i = 1; i <= 18; ++i) {
        EXPECT_EQ(grid.Text(7, i), "");
        EXPECT_EQ(grid.Text(i, 7), "");
    }
    ASSERT_TRUE(FillMatrix(race, MatrixType::Trio, 3, 7, grid));
    EXPECT_EQ(grid.Text(0, 0), "O-T");
    const int row1 = favourite, col1 = r().fuk.RankUma(1);
    // In mode 3 the rows start from the win favourite, and the columns from the top-ranked trio
    // horse.
    EXPECT_EQ(grid.Text(1, 0), std::to_string(row1));
    EXPECT_EQ(grid.Text(0, 1), std::to_string(col1));
}

TEST(TablesSmall, PopularityListsOfSixteenRunners) {
    OddsStore store(16);
    store.viewer->Popularity(PopularityKind::Quinella);
    // Sixteen runners give C(16,2) = 120 and C(16,3) = 560 unordered rows, and 240 and 3360
    // ordered rows.
    EXPECT_EQ(store.viewer->Grids().PairGrid[1].DataRows(), 120);
    EXPECT_EQ(store.viewer->Grids().TripleGrid[1].DataRows(), 560);
    store.viewer->Popularity(PopularityKind::Exacta);
    EXPECT_EQ(store.viewer->Grids().PairGrid[1].DataRows(), 240);
    EXPECT_EQ(store.viewer->Grids().TripleGrid[1].DataRows(), 3360);
}

} // namespace
} // namespace pw
