/*
 * Drives kzRACE::RACE_VIEW over a SummaryStore to fill the race card grid and the pair grid.
 * RecordingFetch captures real-time fetch requests instead of making them. The fixture lays out
 * both grids once. Race stores a race with runners whose falling prizes give horse h position h
 * among the indexed ones. View builds a fresh kzRACE on each call while the grids persist. The
 * tests check text, marks, pair rows, background colours and when forecasts are requested.
 */
#include "SummaryTestStore.h"
#include "controls/Grid.h"
#include "prediction/kzRACE.h"
#include "text/FixedText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pw {
namespace {

using test::StoreRunner;
using test::SummaryStore;

const std::string Key = "202405260511";

class RecordingFetch : public RealTimeFetch {
public:
    // Stores each data spec and key so that tests can compare the requests made.
    void Fetch(std::string_view dataSpec, std::string_view key) override {
        calls.emplace_back(std::string(dataSpec), std::string(key));
    }
    std::vector<std::pair<std::string, std::string>> calls;
};

class RaceCardTest : public ::testing::Test {
protected:
    // Row 0 of each grid is taken as a header: reads start at row 1, and an empty grid has one
    // row.
    RaceCardTest() {
        SetupRaceCardGrid(card);
        SetupPairGrid(pairs);
    }

    // n runners; the first `indexed` have falling indexes, so horse h holds
    // position h; the rest have none.
    void Race(int n, int indexed, const std::string& dataKind = "2") {
        store.Race(Key, n, "テスト", dataKind);
        for (int h = 1; h <= n; ++h) {
            // Bracket is (h+1)/2. The prize is 2000 - 100h for indexed horses and 0 otherwise. The
            // index is the prize divided by the last field and then by 4, so horse 1 gets 1900 /
            // 10 / 4 = 47.5.
            StoreRunner r{h, (h + 1) / 2, "ウマ" + std::to_string(h), 4, h <= indexed ? 2000LL - 100 * h : 0,
                          10};
            store.Runner(Key, r);
        }
    }

    void View() {
        // A new kzRACE per view, so nothing carries over between views except the grids and the
        // fetch log.
        kzRACE race(store.Den(), card, pairs, progress, &fetch);
        race.RACE_VIEW(Key);
    }

    std::vector<std::pair<std::string, std::string>> PairHorses() const {
        std::vector<std::pair<std::string, std::string>> out;
        // Columns 1 and 2 hold the two horses of each pair row.
        for (int row = 1; row < pairs.Rows(); ++row) {
            out.emplace_back(pairs.Text(row, 1), pairs.Text(row, 2));
        }
        return out;
    }

    std::optional<Colour> Back(const Grid& grid, int row, int col) const {
        return grid.Cell(row, col).backColour;
    }

    SummaryStore store;
    Grid card;
    Grid pairs;
    NullProgress progress;
    RecordingFetch fetch;
};

TEST_F(RaceCardTest, SixteenRunnersTenIndexedGiveTwelvePairs) {
    // With k = 10 there are six honshi pairs over positions 1–4, then six anato pairs of 1–2
    // against 5–7. Column 0 numbers the rows and columns 8 and 9 hold the brackets.
    Race(16, 10);
    View();
    ASSERT_EQ(card.Rows(), 17);
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(PairHorses(), (std::vector<P>{{"1", "2"},
                                            {"1", "3"},
                                            {"1", "4"},
                                            {"2", "3"},
                                            {"2", "4"},
                                            {"3", "4"},
                                            {"1", "5"},
                                            {"1", "6"},
                                            {"1", "7"},
                                            {"2", "5"},
                                            {"2", "6"},
                                            {"2", "7"}}));
    EXPECT_EQ(pairs.Text(12, 0), "12");
    EXPECT_EQ(pairs.Text(1, 8), "1"); // brackets of horses 1 and 2
    EXPECT_EQ(pairs.Text(1, 9), "1");
    EXPECT_EQ(card.Text(1, 3), "47.5"); // 1900 / 10 / 4
    EXPECT_EQ(card.Text(1, 4), "◎");
    // Positions beyond four show their number as the mark.
    EXPECT_EQ(card.Text(5, 4), "5");
    // Horse 11 has no index, so it gets neither an index nor a mark, and only its padded name.
    EXPECT_EQ(card.Text(11, 3), "");
    EXPECT_EQ(card.Text(11, 4), "");
    EXPECT_EQ(card.Text(11, 1), FixLeft("ウマ11", 20));
}

TEST_F(RaceCardTest, ThreeIndexedLeavesPairGridEmptyButMarksThem) {
    // With k = 3 there are no pairs, yet the three indexed horses still get marks and the
    // unindexed fourth gets none.
    Race(8, 3);
    View();
    EXPECT_EQ(pairs.Rows(), 1);
    EXPECT_EQ(card.Text(1, 4), "◎");
    EXPECT_EQ(card.Text(2, 4), "○");
    EXPECT_EQ(card.Text(3, 4), "▲");
    EXPECT_EQ(card.Text(4, 4), "");
}

TEST_F(RaceCardTest, ScratchedRunnerKeepsItsIndexPosition) {
    Race(6, 6);
    // Horse 1 has odds "----" and popularity "**". It shows as scratched in column 7 yet keeps
    // mark ◎ and stays first in the pair grid. Odds "0032" show as "  3.2" and popularity "01"
    // shows as "1".
    std::vector<std::pair<std::string, std::string>> odds = {{"----", "**"}, {"0032", "01"}, {"0045", "02"},
                                                             {"0120", "03"}, {"0250", "04"}, {"0300", "05"}};
    store.WinOdds(Key, odds);
    View();
    EXPECT_EQ(card.Text(1, 4), "◎");
    EXPECT_EQ(card.Text(1, 7), " ﾄﾘｹｼ");
    EXPECT_EQ(card.Text(2, 7), "  3.2");
    EXPECT_EQ(card.Text(2, 8), "1");
    EXPECT_EQ(pairs.Text(1, 1), "1");
}

TEST_F(RaceCardTest, DataMiningMarkIsItsOwnRank) {
    Race(6, 6);
    // Time "13456" shows as "1.34:56". Column 6 ranks the times on their own: horse 3 (13420) is
    // fastest and gets ◎, horse 1 is second and gets ○, and the empty entry gets nothing.
    store.DataMining(Key, {"13456", "13500", "13420", "", "13600", "13700"});
    View();
    EXPECT_EQ(card.Text(1, 5), "1.34:56");
    EXPECT_EQ(card.Text(1, 6), "○"); // second fastest, while its prize mark is ◎
    EXPECT_EQ(card.Text(1, 4), "◎");
    EXPECT_EQ(card.Text(3, 6), "◎");
    EXPECT_EQ(card.Text(4, 5), "");
    EXPECT_TRUE(fetch.calls.empty()); // the forecast is stored already
}

TEST_F(RaceCardTest, BirthDateNumberColouredAgainstRaceDay) {
    // 2024/05/26 has the number 3: a runner with 3 on light orange, with 6 on
    // light grey, with 5 on white.
    store.Race(Key, 3, "テスト");
    // Every runner here has a zero prize. Only the birth dates differ.
    const char* births[] = {"20200107", "20200101", "20200109"};
    for (int h = 1; h <= 3; ++h) {
        StoreRunner r{h, h, "ウマ", 4, 0, 0};
        r.birth = births[h - 1];
        store.Runner(Key, r);
    }
    View();
    EXPECT_EQ(card.Text(1, 9), "3");
    EXPECT_EQ(Back(card, 1, 9), Colour::FromWindows(8438015));
    EXPECT_EQ(card.Text(2, 9), "6");
    EXPECT_EQ(Back(card, 2, 9), Colour::FromWindows(14737632));
    EXPECT_EQ(card.Text(3, 9), "5");
    EXPECT_EQ(Back(card, 3, 9), Colours::White);
}

TEST_F(RaceCardTest, FinishesAndHitsColoured) {
    Race(6, 6);
    // Places are horses 1, 2, 4, the exacta is 1-2, and there are three wide pairs. Column 2 shows
    // each finish. Columns 1–8 of the first, second and third horses turn pink, light cyan and
    // light yellow. Column 0 takes a bracket colour, and bracket 2 also gets white text.
    store.Payout(Key, {1, 2, 4}, {1, 2}, 1230, 560, {{{1, 2}, 300}, {{1, 4}, 450}, {{2, 4}, 780}});
    View();
    EXPECT_EQ(card.Text(1, 2), "1");
    EXPECT_EQ(card.Text(4, 2), "3");
    for (int col = 1; col <= 8; ++col) {
        EXPECT_EQ(Back(card, 1, col), Colours::Pink) << col;
        EXPECT_EQ(Back(card, 2, col), Colours::LightCyan) << col;
        EXPECT_EQ(Back(card, 4, col), Colours::LightYellow) << col;
        EXPECT_EQ(Back(card, 3, col), std::nullopt) << col;
    }
    EXPECT_EQ(Back(card, 1, 0), Colours::White);               // bracket 1
    EXPECT_EQ(Back(card, 3, 0), Colour::FromWindows(4210752)); // bracket 2, white text
    EXPECT_EQ(card.ForeColour(3, 0), Colours::White);
    // Pair rows are coloured by hit kind per cell: 1-2 as exacta, 1-4 as wide, and 2-3 not at all.
    EXPECT_EQ(Back(pairs, 1, 1), Colours::Pink);        // 1-2, the exacta
    EXPECT_EQ(Back(pairs, 3, 2), Colours::LightYellow); // 1-4
    EXPECT_EQ(Back(pairs, 4, 1), std::nullopt);         // 2-3
}

TEST_F(RaceCardTest, FetchesForecastsOnlyBeforeTheOrderIsFixed) {
    Race(4, 4);
    // Data kind "2" asks once with spec "0B13" and the race date. After the race is stored again
    // with kind "7", nothing is fetched.
    View();
    EXPECT_EQ(fetch.calls, (std::vector<std::pair<std::string, std::string>>{{"0B13", "20240526"}}));

    fetch.calls.clear();
    store.Race(Key, 4, "テスト", "7");
    View();
    EXPECT_TRUE(fetch.calls.empty());
}

TEST_F(RaceCardTest, NoRaceCardEmptiesCardAndLeavesPairs) {
    Race(6, 4);
    View();
    ASSERT_EQ(pairs.Rows(), 7);
    kzRACE race(store.Den(), card, pairs, progress, &fetch);
    // An unknown race key empties the card to its header row. The pair grid keeps its six honshi
    // rows from the previous view.
    race.RACE_VIEW("202405260512");
    EXPECT_EQ(card.Rows(), 1);
    EXPECT_EQ(pairs.Rows(), 7);
}

TEST_F(RaceCardTest, RunnerWithoutEntryShowsItsNumberAndNoValues) {
    store.Race(Key, 6, "テスト");
    // Horse 4 has no entry, but it has odds and a data-mining time. Those values stay hidden: it
    // shows only its number and 20 spaces, and gets no bracket colour. Horse 5 moves up to
    // position 4 (△) and shows its own odds.
    for (int h : {1, 2, 3, 5, 6}) {
        store.Runner(Key, StoreRunner{h, (h + 1) / 2, "ウマ" + std::to_string(h), 4, 2000LL - 100 * h, 10});
    }
    store.WinOdds(
        Key,
        {{"0032", "01"}, {"0045", "02"}, {"0120", "03"}, {"0150", "04"}, {"0250", "05"}, {"0300", "06"}});
    store.DataMining(Key, {"13456", "13500", "13420", "13300", "13600", "13700"});
    View();
    EXPECT_EQ(card.Text(4, 0), "4");
    EXPECT_EQ(card.Text(4, 1), std::string(20, ' '));
    for (int col = 2; col <= 9; ++col) {
        EXPECT_EQ(card.Text(4, col), "") << col;
    }
    EXPECT_EQ(Back(card, 4, 0), std::nullopt);
    EXPECT_EQ(card.Text(5, 7), " 25.0");
    EXPECT_EQ(card.Text(5, 8), "5");
    EXPECT_EQ(card.Text(5, 4), "△");
}

TEST_F(RaceCardTest, KeepsTrackRaceAndWeekday) {
    Race(4, 4);
    kzRACE race(store.Den(), card, pairs, progress, &fetch);
    // After a view, the object keeps the track name, race number and weekday of the race it
    // showed.
    race.RACE_VIEW(Key);
    EXPECT_EQ(race.Baba(), "東京");
    EXPECT_EQ(race.Race(), "11");
    EXPECT_EQ(race.Yobi(), "日");
}

} // namespace
} // namespace pw
