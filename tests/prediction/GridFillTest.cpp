/*
 * Checks how the prediction grid is filled from race files that SummaryStore writes into a
 * temporary folder, driving kzHTML and kzTEXT over a ListView of races. Row 0 holds the headings
 * and each list row becomes one grid row: columns 0 to 3 hold date, track, race and name, 4 to 9
 * the 本紙 pairs and 10 to 15 the second pair set. Columns 16 to 20 hold the payouts and 21 the race
 * label. The parameterised suite checks which pair and payout cells get coloured for several
 * finishing orders. A last test checks that ReadYosouRace, given a shared YosouReads, reads a
 * horse's career files once across races.
 */
#include "SummaryTestStore.h"
#include "controls/Grid.h"
#include "controls/ListView.h"
#include "prediction/PredictionGrid.h"
#include "prediction/SummaryRace.h"
#include "prediction/kzHTML.h"
#include "prediction/kzTEXT.h"
#include "shell/GlobalState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pw {
namespace {

using test::StoreRunner;
using test::SummaryStore;

// Race key shared by most tests; the same string names the race files SummaryStore writes and the
// key column of the list row.
const std::string Key11 = "202405260511";

// A race list row as the race lists build it.
void AddRace(ListView& list, const std::string& track, const std::string& race, const std::string& name,
             const std::string& date, const std::string& key, bool checked) {
    // Columns after the track are race number, name, date and key, with blanks in between; the
    // fillers read the date and key from those places.
    size_t i = list.Add(track, {race, "", name, "", "", "", date, key});
    list.SetChecked(i, checked);
}

// Six runners; horses 1..5 indexed 30, 25, 20, 15, 10; horse 6 without a
// career record.
void SixRunnerRace(SummaryStore& store, const std::string& key) {
    // Each runner below is {horse, bracket, name, age, prize, starts}. Horse 1's index is 1200 /
    // 10 / 4 = 30, and bracket (h + 1) / 2 gives 1, 1, 2, 2, 3, 3.
    store.Race(key, 6, "テスト特別");
    const long long prizes[] = {1200, 1000, 800, 600, 400, 0};
    for (int h = 1; h <= 6; ++h) {
        store.Runner(key, {h, (h + 1) / 2, "ウマ" + std::to_string(h), 4, prizes[h - 1], 10});
    }
}

// Collects the texts of one row from column from to column to, both inclusive.
std::vector<std::string> Texts(const Grid& grid, int row, int from, int to) {
    std::vector<std::string> out;
    for (int col = from; col <= to; ++col) {
        out.push_back(grid.Text(row, col));
    }
    return out;
}

// An empty optional means the cell has no background colour.
std::optional<Colour> Back(const Grid& grid, int row, int col) {
    return grid.Cell(row, col).backColour;
}

class GridFillTest : public ::testing::Test {
protected:
    // Yosou(1) also fills rows that are not checked, so a single unchecked race is enough here.
    void FillAll() {
        kzHTML html(store.Den(), grid, races, progress);
        html.Yosou(1);
    }

    SummaryStore store;
    Grid grid;
    ListView races;
    NullProgress progress;
};

TEST_F(GridFillTest, WritesPairsPayoutsAndRaceLabel) {
    SixRunnerRace(store, Key11);
    // Arguments are the placings, the exacta pair, the exacta payout (1230), the quinella payout
    // (560) and the three quinella-place payouts by pair.
    store.Payout(Key11, {1, 2, 3}, {1, 2}, 1230, 560, {{{1, 2}, 300}, {{1, 3}, 450}, {{2, 3}, 780}});
    AddRace(races, "東京", "11", "テスト", "2024/05/26", Key11, false);
    FillAll();

    // One heading row plus one race row.
    ASSERT_EQ(grid.Rows(), 2);
    ASSERT_EQ(grid.Cols(), PredictionColumn::Count);
    EXPECT_EQ(grid.Text(0, 4), "本紙１");
    EXPECT_EQ(grid.Text(0, 21), "開催レース");
    EXPECT_EQ(Texts(grid, 1, 0, 3), (std::vector<std::string>{"2024/05/26", "東京", "11R", "テスト特別"}));
    // The first six are the pairs among the top four indexes. The next six pair the top two with
    // ranks 3 to 5, because only five horses are indexed.
    EXPECT_EQ(Texts(grid, 1, 4, 15),
              (std::vector<std::string>{"01-02", "01-03", "01-04", "02-03", "02-04", "03-04", "01-03",
                                        "01-04", "01-05", "02-03", "02-04", "02-05"}));
    // Payouts are printed with thousands separators, so 1230 becomes "1,230".
    EXPECT_EQ(Texts(grid, 1, 16, 20), (std::vector<std::string>{"1,230", "560", "300", "450", "780"}));
    EXPECT_EQ(grid.Text(1, 21), "05/26 東京 11R");
}

// Each optional is the expected background of one cell; nullopt expects no colour.
struct HitCase {
    const char* title;
    std::vector<int> places;
    std::pair<int, int> exacta;
    std::optional<Colour> honshi1; // pair 01-02
    std::optional<Colour> exactaPay;
    std::optional<Colour> quinellaPay;
    std::optional<Colour> honshi2; // pair 01-03
    std::optional<Colour> wide2;   // second quinella-place payout ( 1- 3)
};

class GridHitTest : public GridFillTest, public ::testing::WithParamInterface<HitCase> {};

// Column 4 holds pair 01-02, 5 holds 01-03, 16 the exacta payout, 17 the quinella payout and 19
// the second quinella-place payout.
TEST_P(GridHitTest, ColoursHitsAndTheirPayouts) {
    const HitCase& c = GetParam();
    SixRunnerRace(store, Key11);
    store.Payout(Key11, c.places, c.exacta, 1230, 560, {{{1, 2}, 300}, {{1, 3}, 450}, {{2, 3}, 780}});
    AddRace(races, "東京", "11", "テスト", "2024/05/26", Key11, false);
    FillAll();

    EXPECT_EQ(Back(grid, 1, 4), c.honshi1);
    EXPECT_EQ(Back(grid, 1, 16), c.exactaPay);
    EXPECT_EQ(Back(grid, 1, 17), c.quinellaPay);
    EXPECT_EQ(Back(grid, 1, 5), c.honshi2);
    EXPECT_EQ(Back(grid, 1, 19), c.wide2);
    // The pair of the fourth and fifth placed horses hit nothing.
    EXPECT_EQ(Back(grid, 1, 9), std::nullopt);
}

// In order, 01-02 hits the exacta and turns pink. Reversed, it hits only the quinella (light cyan)
// and the exacta payout stays uncoloured. With 1, 6, 3, only 01-03 hits, as a quinella-place pair
// (light yellow).
INSTANTIATE_TEST_SUITE_P(Hits, GridHitTest,
                         ::testing::Values(HitCase{"exacta in order",
                                                   {1, 2, 3},
                                                   {1, 2},
                                                   Colours::Pink,
                                                   Colours::Pink,
                                                   Colours::LightCyan,
                                                   Colours::LightYellow,
                                                   Colours::LightYellow},
                                           HitCase{"reverse order",
                                                   {2, 1, 3},
                                                   {2, 1},
                                                   Colours::LightCyan,
                                                   std::nullopt,
                                                   Colours::LightCyan,
                                                   Colours::LightYellow,
                                                   Colours::LightYellow},
                                           HitCase{"first and third",
                                                   {1, 6, 3},
                                                   {1, 6},
                                                   std::nullopt,
                                                   std::nullopt,
                                                   std::nullopt,
                                                   Colours::LightYellow,
                                                   Colours::LightYellow}),
                         [](const auto& info) {
                             // Names each instance by its position in the values list.
                             return std::string(info.index == 0   ? "InOrder"
                                                : info.index == 1 ? "Reverse"
                                                                  : "FirstThird");
                         });

// Without a payout record nothing can hit, so no cell from the first pair to the last payout is
// coloured.
TEST_F(GridFillTest, NoPayoutRecordLeavesPayoutsBlankAndUncoloured) {
    SixRunnerRace(store, Key11);
    AddRace(races, "東京", "11", "テスト", "2024/05/26", Key11, false);
    FillAll();
    EXPECT_EQ(Texts(grid, 1, 16, 20), std::vector<std::string>(5));
    for (int col = 4; col <= 20; ++col) {
        EXPECT_EQ(Back(grid, 1, col), std::nullopt) << col;
    }
}

TEST_F(GridFillTest, IndexRoundedToOneDecimalTies) {
    // Horse 2 (12.34) beats horse 1 (12.31) on the race page; in the grid both
    // are 12.3, share rank 1 and horse-number order decides.
    store.Race(Key11, 4, "タイ");
    // 1231 / 25 / 4 gives 12.31 and 1234 / 25 / 4 gives 12.34; horses 3 and 4 have 10 and 5.
    store.Runner(Key11, {1, 1, "A", 4, 1231, 25});
    store.Runner(Key11, {2, 2, "B", 4, 1234, 25});
    store.Runner(Key11, {3, 3, "C", 4, 400, 10});
    store.Runner(Key11, {4, 4, "D", 4, 200, 10});
    AddRace(races, "東京", "11", "タイ", "2024/05/26", Key11, false);
    FillAll();
    EXPECT_EQ(grid.Text(1, 4), "01-02");
    EXPECT_EQ(grid.Text(1, 5), "01-03");
}

// Same runners as the previous test, but kzTEXT orders its pairs differently.
TEST_F(GridFillTest, TextFillerBreaksTiesByPopularity) {
    store.Race(Key11, 4, "タイ");
    store.Runner(Key11, {1, 1, "A", 4, 1231, 25});
    store.Runner(Key11, {2, 2, "B", 4, 1234, 25});
    store.Runner(Key11, {3, 3, "C", 4, 400, 10});
    store.Runner(Key11, {4, 4, "D", 4, 200, 10});
    // Each entry is {win odds, popularity} in horse order, so horse 2 is the favourite and leads
    // the pair as "02-01".
    store.WinOdds(Key11, {{"0045", "02"}, {"0032", "01"}, {"0120", "03"}, {"0250", "04"}});
    // The row is checked because kzTEXT is run here without the fill-all flag.
    AddRace(races, "東京", "11", "タイ", "2024/05/26", Key11, true);
    GlobalState state;
    state.DenDir = store.Den();
    kzTEXT text(state, grid, races, progress);
    text.Yosou();
    EXPECT_EQ(grid.Text(1, 4), "02-01");
    EXPECT_EQ(grid.Text(1, 21), ""); // only the button fillers name the race there
}

// Yosou(0) fills pairs only for checked rows, and every row still gets the list's own texts.
TEST_F(GridFillTest, ChecksDecideAndProcessedRowsLoseTheirCheck) {
    SixRunnerRace(store, Key11);
    SixRunnerRace(store, "202405260512");
    AddRace(races, "東京", "11", "一", "2024/05/26", Key11, true);
    AddRace(races, "東京", "12", "二", "2024/05/26", "202405260512", false);
    // A checked row whose race card is missing still takes its texts from the list and still loses
    // its check.
    AddRace(races, "京都", "01", "無い", "2024/05/26", "202405260801", true); // no race card

    kzHTML html(store.Den(), grid, races, progress);
    html.Yosou(0);
    // One heading row plus three races.
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Text(1, 4), "01-02");
    // A processed row shows the race name from the race card, not the list's "一".
    EXPECT_EQ(grid.Text(1, 3), "テスト特別");
    EXPECT_EQ(grid.Text(2, 4), ""); // not checked: the list's texts only
    EXPECT_EQ(grid.Text(2, 3), "二");
    EXPECT_EQ(Texts(grid, 3, 0, 3), (std::vector<std::string>{"2024/05/26", "京都", "01R", "無い"}));
    EXPECT_FALSE(races.Checked(0));
    EXPECT_FALSE(races.Checked(2));

    // A second run without new checks clears the pairs.
    html.Yosou(0);
    // Each run rebuilds the grid from the list, so the formerly processed row falls back to the
    // list's texts.
    EXPECT_EQ(grid.Text(1, 4), "");
    EXPECT_EQ(grid.Text(1, 3), "一");
}

TEST_F(GridFillTest, FewerThanFourIndexedRunnersGetNoPairs) {
    // Horse 4 has prize 0 and so no index, which leaves three indexed runners.
    store.Race(Key11, 4, "少数");
    store.Runner(Key11, {1, 1, "A", 4, 1000, 10});
    store.Runner(Key11, {2, 2, "B", 4, 800, 10});
    store.Runner(Key11, {3, 3, "C", 4, 600, 10});
    store.Runner(Key11, {4, 4, "D", 4, 0, 10});
    AddRace(races, "東京", "11", "少数", "2024/05/26", Key11, false);
    FillAll();
    // Both pair sets stay blank: 12 empty cells.
    EXPECT_EQ(Texts(grid, 1, 4, 15), std::vector<std::string>(12));
}

} // namespace
} // namespace pw

namespace pw {
namespace {

// A horse that runs in two races of the grid is read once: its career
// stays what the first race read when the files are gone before the second.
TEST(YosouReadsTest, AHorseIsReadOnceForAllItsRaces) {
    // Race 1 on the 25th has one runner. Race 1 on the 26th has a race card but no entry file
    // until the copy below.
    SummaryStore store;
    store.Race("202405250501", 1, "一");
    store.Runner("202405250501", {1, 1, "ウマ", 4, 1200, 10});
    store.Race("202405260501", 1, "二");
    // The same horse enters the second race: its entry names the same pedigree number.
    std::filesystem::copy_file(store.Den() + "SE20240525050101.txt", store.Den() + "SE20240526050101.txt");
    // Pedigree number that SummaryStore gave horse 1 of the first race; it names that horse's CK
    // and UM files under RCOV.
    const std::string ketto = SummaryStore::Ketto("202405250501", 1);

    // Shared by the first and second reads, so the second read finds the career the first one
    // read.
    YosouReads reads;
    YosouRace first;
    first.key = "202405250501";
    ReadYosouRace(store.Den(), first, &reads);
    ASSERT_TRUE(first.processed);
    ASSERT_GT(first.horses[0].index, 0);
    // Both career files are removed, so only the cached read can supply the index.
    std::filesystem::remove(store.Den() + "RCOV/CK" + ketto + ".txt");
    std::filesystem::remove(store.Den() + "RCOV/UM" + ketto + ".txt");

    YosouRace second;
    second.key = "202405260501";
    ReadYosouRace(store.Den(), second, &reads);
    EXPECT_EQ(second.horses[0].index, first.horses[0].index);

    YosouRace alone; // without the shared reads the files are asked again
    alone.key = "202405260501";
    ReadYosouRace(store.Den(), alone);
    // Read without the shared cache, the missing files leave the index at 0.
    EXPECT_EQ(alone.horses[0].index, 0);
}

} // namespace
} // namespace pw
