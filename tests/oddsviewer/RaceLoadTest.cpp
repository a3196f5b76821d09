// Race loading and the prize grids over races built field by field: which
// source each field of the horse table comes from, the prize index, the
// 本紙 and 穴党 pairs with their hit colours, and the payout table.

#include "oddsviewer/OddsMatrices.h"
#include "oddsviewer/OddsRace.h"
#include "oddsviewer/OddsViewer.h"
#include "oddsviewer/PrizeGrids.h"
#include "oddsviewer/SnapshotTime.h"
#include "prediction/RaceFixture.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pw {
namespace {

using test::CareerSpec;
using test::RaceSpec;
using test::RunnerSpec;

// Builds races on disk field by field and checks how they load and display. RaceStore writes a
// race record, one runner record per horse and career records into a temporary directory. Each
// test then adds change notices, payouts, odds or payout records before it calls OddsRace::Load or
// OddsViewer::LoadRace. The loaded race then fills the prize grids, the summary grids or the
// payout table, whose cells and colours are checked. SnapshotTime is checked on its own: it turns
// a date, a post time and a time choice into a yyyymmddhhmm string.
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The same id goes into a horse's runner record and its career record; h = 3 gives "2019010003".
std::string Ketto(int h) {
    return "20190100" + Two(h);
}

// A race of n runners before its results; the first `indexed` runners (all
// by default) have the index (n + 1 - h) * 10 (prize (n + 1 - h) * 200 over 4
// starts at age 5), so the predicted positions are the horse numbers.
class RaceStore {
public:
    // A negative indexed gives every runner a career. For n = 7, horse 1's prize is 7 * 200 =
    // 1,400 and horse 7's is 200, so the index falls as the horse number rises.
    explicit RaceStore(int n, int indexed = -1) {
        race.runners = n;
        test::WriteRace(den(), race);
        for (int h = 1; h <= n; ++h) {
            RunnerSpec r;
            r.horse = h;
            // Horses past 8 all share bracket 8; the payout test's refund row "8枠 9番" rests on
            // this.
            r.bracket = h <= 8 ? h : 8;
            r.ketto = Ketto(h);
            r.name = "ウマ" + std::to_string(h);
            // Data division "2" is the state before results; a test that gives results rewrites
            // the runner with "7".
            r.dataKubun = "2";
            runners.push_back(r);
            test::WriteRunner(den(), race, r);
            // With RaceStore(5, 3), horses 4 and 5 get no career record, and their prize index
            // loads as 0.
            if (indexed < 0 || h <= indexed) {
                CareerSpec c;
                c.ketto = Ketto(h);
                c.honsyoHeichi = (n + 1 - h) * 200;
                c.flatStarts = 4;
                test::WriteCareer(den(), "UM", c);
            }
        }
    }
    std::string den() const { return dir.str(); }
    std::string key() const { return race.key; }
    void Rewrite(const RunnerSpec& r) { test::WriteRunner(den(), race, r); }
    // A change notice (JC or AV) of horse h.
    void Notice(const std::string& id, int h,
                const std::vector<std::pair<std::string, std::string>>& fields) {
        // The notice names its race by slicing the key: characters 0-3 are the year, 4-7 the month
        // and day, 8-9 the course code and 10-11 the race number.
        RecordBuilder b(id);
        b.Set("データ区分", "1")
            .Set("開催年", race.key.substr(0, 4))
            .Set("開催月日", race.key.substr(4, 4))
            .Set("競馬場コード", race.key.substr(8, 2))
            .Set("レース番号", race.key.substr(10, 2))
            .SetNum("馬番", h);
        for (const auto& [name, value] : fields) {
            b.Set(name, value);
        }
        // Each notice kind, race and horse gets one file, e.g. "JC" + key + "02.txt" for horse 2.
        test::WriteBytes(den() + id + race.key + Two(h) + ".txt", b.Line());
    }

    test::TempDir dir;
    RaceSpec race;
    std::vector<RunnerSpec> runners;
};

TEST(SnapshotTime, TimeModes) {
    struct Case {
        OddsTimeChoice choice;
        std::string start;
        std::string expected;
    };
    auto before = [](int minutes) {
        OddsTimeChoice c;
        c.mode = OddsTimeMode::BeforePost;
        c.minutesBefore = minutes;
        return c;
    };
    // A default choice gives no time. FromIndexes(1, 7, 11, 0) takes hour index 7 (14) and minute
    // index 11 (55), so 14:55; indexes 0 and 0 give 07:00. Before-post subtracts from the start:
    // 15:40 − 60 = 14:40, while 01:00 − 90 is held at 00:00 of the same day. A start that is empty
    // or has no colon gives "".
    const Case cases[] = {
        {{}, "15:40", ""},
        {OddsTimeChoice::FromIndexes(1, 7, 11, 0), "15:40", "202406011455"},
        {OddsTimeChoice::FromIndexes(1, 0, 0, 0), "15:40", "202406010700"},
        {before(60), "15:40", "202406011440"},
        {before(30), "15:40", "202406011510"},
        {before(0), "15:40", "202406011540"},
        {before(120), "15:40", "202406011340"},
        {before(90), "01:00", "202406010000"},
        {OddsTimeChoice::FromIndexes(2, 0, 0, 6), "15:40", "202406011510"},
        {before(30), "", ""},
        {before(30), "1540", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SnapshotTime(c.choice, "20240601", c.start), c.expected)
            << c.start << " " << c.choice.minutesBefore;
    }
    // The entry labels follow the same index arithmetic: before-index 6 is 30 minutes, hour index
    // 9 is 16 and minute index 11 is 55.
    EXPECT_EQ(BeforeEntry(6), "30 分前");
    EXPECT_EQ(HourEntry(9), "16");
    EXPECT_EQ(MinuteEntry(11), "55");
}

TEST(RaceHorses, ChangeNoticesApplyBeforeResults) {
    RaceStore store(7);
    store.Notice("JC", 2,
                 {{"変更後負担重量", "570"},
                  {"変更後騎手コード", "01234"},
                  {"変更後騎手名", "代騎手"},
                  {"変更後騎手見習コード", "1"}});
    store.Notice("AV", 3, {{"事由区分", "1"}});
    OddsRace race(store.den());
    ASSERT_TRUE(race.Load(store.key(), "11", {}));
    ASSERT_EQ(race.Runners(), 7);
    EXPECT_EQ(race.Horse(2).jockey, "代騎手");
    EXPECT_EQ(race.Horse(2).jockeyCode, "01234");
    // Weight "570" is in tenths of a kilogram, and apprentice code "1" shows as ☆.
    EXPECT_EQ(race.Horse(2).weightCarried, "57.0");
    EXPECT_EQ(race.Horse(2).apprentice, "☆");
    EXPECT_EQ(race.Horse(1).jockey, "騎手一");
    EXPECT_EQ(race.Horse(3).abnormality, "出走取消");
    EXPECT_EQ(race.Horse(1).abnormality, "");
}

TEST(RaceHorses, ResultsReplaceNoticesAndProvisionalPlaces) {
    RaceStore store(7);
    store.Notice("JC", 2, {{"変更後騎手名", "代騎手"}, {"変更後負担重量", "570"}});
    // Place payouts name horses 4, 2, 6; horse 2 has final results (3rd).
    test::WritePayouts(store.den(), store.race, {4, 2, 6}, "0402", {"0204", "0406", "0206"});
    // Data division "7" with 確定 "03" gives horse 2 final results, and these override the JC
    // notice: the jockey comes from the record, and the weight stays 55.0 despite the notice's
    // 570.
    RunnerSpec two = store.runners[1];
    two.dataKubun = "7";
    two.kisi = "本騎手";
    two.nyusen = "03";
    two.kakutei = "03";
    store.Rewrite(two);
    OddsRace race(store.den());
    ASSERT_TRUE(race.Load(store.key(), "11", {}));
    // Horses 4 and 6 have no results, so their places come from the payouts; horse 2's "3" comes
    // from its own record even though the payouts list it second.
    EXPECT_EQ(race.Horse(4).finish, "1");
    EXPECT_EQ(race.Horse(6).finish, "3");
    EXPECT_EQ(race.Horse(2).finish, "3");
    EXPECT_EQ(race.Horse(2).jockey, "本騎手");
    EXPECT_EQ(race.Horse(2).weightCarried, "55.0");
    EXPECT_EQ(race.Horse(1).finish, "");

    // Reloading with the race's own key and number.
    ASSERT_TRUE(race.Load(race.RaceKey(), race.RaceNo(), {}));
    EXPECT_EQ(race.RaceKey(), store.key());
    EXPECT_EQ(race.RaceNo(), "11");
}

TEST(RaceHorses, MissingFilesLeaveTheirFieldsEmpty) {
    RaceStore store(5, 3);
    std::filesystem::remove(store.den() + "SE" + store.key() + "05.txt");
    test::WritePayouts(store.den(), store.race, {5, 1, 2}, "0501", {"0105", "0205", "0102"});
    OddsRace race(store.den());
    ASSERT_TRUE(race.Load(store.key(), "11", {}));
    // The first place of the payouts still fills horse 5's finish, although its SE file is gone
    // and it has no entry or name.
    EXPECT_FALSE(race.Horse(5).entry);
    EXPECT_EQ(race.Horse(5).name, "");
    EXPECT_EQ(race.Horse(5).finish, "1");
    EXPECT_EQ(race.Horse(1).winOdds, "");
    // 1,000 (10,000 yen) over 4 starts at age 5; no horse master for horse 4.
    EXPECT_DOUBLE_EQ(race.Horse(1).prizeIndex, 50);
    EXPECT_DOUBLE_EQ(race.Horse(4).prizeIndex, 0);

    // A race that fails to load keeps its default caption and has no runners; an unknown key, a
    // key with a path component and an empty race number all fail.
    OddsRace none(store.den());
    EXPECT_FALSE(none.Load("202406010599", "99", {}));
    EXPECT_EQ(none.Caption(), "オッズビュア");
    EXPECT_FALSE(none.Load("../RA2024060105", "11", {}));
    EXPECT_FALSE(none.Load(store.key(), "", {}));
    EXPECT_EQ(none.Runners(), 0);
}

// The pair rows are the C(4, 2) = 6 pairs of the top four positions, then positions 1 and 2 each
// paired with every further indexed position up to 8. So 10 indexed gives 6 + 2 * 4 = 14, 7 gives
// 6 + 2 * 3 = 12, 4 gives 6, 14 is capped at 14, and fewer than 4 gives none.
TEST(PrizeGrids, PairRowsByIndexedRunners) {
    struct Case {
        int runners, indexed, rows;
    };
    for (const Case& c : {Case{10, 10, 14}, Case{7, 4, 6}, Case{7, 3, 0}, Case{16, 14, 14}, Case{7, 7, 12}}) {
        RaceStore store(c.runners, c.indexed);
        OddsRace race(store.den());
        ASSERT_TRUE(race.Load(store.key(), "11", {}));
        Grid byHorse, pairs;
        SetupPrizeGrid0(byHorse);
        SetupPrizeGrid1(pairs);
        FillPrizeGrids(race, byHorse, pairs);
        EXPECT_EQ(byHorse.DataRows(), c.runners);
        ASSERT_EQ(pairs.DataRows(), c.rows) << c.indexed;
        if (c.indexed == 10) {
            const std::vector<std::pair<std::string, std::string>> expected = {
                {"1", "2"}, {"1", "3"}, {"1", "4"}, {"2", "3"}, {"2", "4"}, {"3", "4"}, {"1", "5"},
                {"1", "6"}, {"1", "7"}, {"1", "8"}, {"2", "5"}, {"2", "6"}, {"2", "7"}, {"2", "8"}};
            for (int row = 1; row <= 14; ++row) {
                EXPECT_EQ(pairs.Text(row, 0), std::to_string(row));
                EXPECT_EQ(std::make_pair(pairs.Text(row, 1), pairs.Text(row, 2)), expected[row - 1]) << row;
            }
            // Column 3 marks position 1 with ◎ and position 4 with △ and shows other positions as
            // numbers; column 2 holds horse 1's index, (10 + 1 − 1) * 10 = 100.0.
            EXPECT_EQ(byHorse.Text(1, 3), "◎");
            EXPECT_EQ(byHorse.Text(4, 3), "△");
            EXPECT_EQ(byHorse.Text(6, 3), "6");
            EXPECT_EQ(byHorse.Text(1, 2), "100.0");
        }
    }
}

TEST(PrizeGrids, HitsAndScratchedRunnerLast) {
    RaceStore store(10);
    // Horse 1 (the best index) is scratched: it takes the last position.
    test::WriteWinOdds(store.den(), store.race,
                       {"----", "0030", "0040", "0050", "0060", "0070", "0080", "0090", "0100", "0110"},
                       {"--", "01", "02", "03", "04", "05", "06", "07", "08", "09"});
    // The first two places are the top picks (positions 1, 2 = horses 2, 3),
    // the third place is position 5 (horse 6).
    test::WritePayouts(store.den(), store.race, {3, 2, 6}, "0302", {"0203", "0306", "0206"});
    OddsRace race(store.den());
    ASSERT_TRUE(race.Load(store.key(), "11", {}));
    Grid byHorse, pairs;
    SetupPrizeGrid0(byHorse);
    SetupPrizeGrid1(pairs);
    FillPrizeGrids(race, byHorse, pairs);
    // Scratched horse 1 drops to position 10, and horse 2 takes ◎.
    EXPECT_EQ(byHorse.Text(1, 3), "10");
    EXPECT_EQ(byHorse.Text(2, 3), "◎");
    ASSERT_EQ(pairs.DataRows(), 14);
    EXPECT_EQ(pairs.Text(1, 1), "2");
    EXPECT_EQ(pairs.Text(1, 2), "3");
    // Row 1 pairs positions 1 and 2, which are horses 2 and 3, and those finished first and
    // second; row 2 (positions 1 and 3) is not a hit.
    EXPECT_EQ(pairs.BackColour(1, 0), Colours::Pink);
    EXPECT_EQ(pairs.BackColour(2, 0), pairs.DefaultBackColour());
    // 穴党 row 2-6 (positions 1 and 5): first and third place.
    EXPECT_EQ(pairs.Text(7, 2), "6");
    EXPECT_EQ(pairs.BackColour(7, 0), Colours::LightYellow);
    // The winner, horse 3, is pink in column 1, and the runner-up, horse 2, is light cyan; column
    // 4 holds the finish.
    EXPECT_EQ(byHorse.BackColour(3, 1), Colours::Pink);
    EXPECT_EQ(byHorse.BackColour(2, 1), Colours::LightCyan);
    EXPECT_EQ(byHorse.Text(3, 4), "1");
}

TEST(RaceSummary, FinalOddsAndAScratchedRunner) {
    RaceStore store(5);
    store.Notice("AV", 2, {{"事由区分", "1"}});
    RecordBuilder o1("O1");
    // With data division "4", the win/place status below reads 確定 instead of a time.
    o1.Set("データ区分", "4")
        .Set("開催年", "2024")
        .Set("開催月日", "0601")
        .Set("競馬場コード", "05")
        .Set("レース番号", "11")
        .Set("発表月日時分", "06010000")
        .SetNum("登録頭数", 5)
        .SetNum("出走頭数", 5);
    const char* odds[] = {"0021", "----", "0035", "0120", "0050"};
    const char* popularity[] = {"01", "--", "02", "04", "03"};
    for (int h = 1; h <= 5; ++h) {
        o1.SetNum("単勝オッズ.馬番", h, h);
        o1.SetRaw("単勝オッズ.オッズ", odds[h - 1], h);
        o1.SetRaw("単勝オッズ.人気順", popularity[h - 1], h);
    }
    test::WriteBytes(store.den() + "ZO" + store.key() + ".txt", o1.Line());
    OddsViewer viewer(store.den(), store.den());
    ASSERT_TRUE(viewer.LoadRace(store.key(), "11"));
    const ViewerGrids& g = viewer.Grids();
    // Only win/place odds exist, so the quinella status shows its label but no time.
    EXPECT_EQ(g.Status.Text(1), "単複枠　確定");
    EXPECT_EQ(g.Status.Text(2), "馬連　　");
    const Grid& popular = g.SummaryGrid[1];
    for (int col = 3; col <= 7; ++col) {
        EXPECT_EQ(popular.Text(2, col), "出走取消") << col;
    }
    EXPECT_EQ(popular.Text(1, 3), "1");
    EXPECT_EQ(popular.BackColour(1, 3), Colours::Pink);
    // Names show in half-width katakana, and the win-odds column of the first summary grid shows
    // the scratch as " ﾄﾘｹｼ".
    EXPECT_EQ(popular.Text(2, 2), "ｳﾏ2");
    EXPECT_EQ(g.SummaryGrid[0].Text(2, 5), " ﾄﾘｹｼ");
    EXPECT_EQ(g.SummaryGrid[0].BackColour(3, 1), Colours::LightCyan);
}

TEST(PayoutTable, PaidCombinationsThenRefunds) {
    RaceStore store(10);
    RecordBuilder b("HR");
    b.Set("データ区分", "2")
        .Set("開催年", "2024")
        .Set("開催月日", "0601")
        .Set("競馬場コード", "05")
        .Set("レース番号", "11");
    b.SetNum("単勝払戻.馬番", 3).SetNum("単勝払戻.払戻金", 1230).SetNum("単勝払戻.人気順", 4);
    for (int i = 1; i <= 4; ++i) { // a dead heat for third
        b.SetNum("複勝払戻.馬番", i, i).SetNum("複勝払戻.払戻金", 150 + i, i).SetNum("複勝払戻.人気順", i, i);
    }
    // There is one flag character per horse: the '1' at offset 8 marks horse 9, which is in
    // bracket 8.
    b.SetRaw("返還馬番情報", "0000000010000000000000000000");
    test::WriteBytes(store.den() + "HR" + store.key() + ".txt", b.Line());
    OddsRace race(store.den());
    ASSERT_TRUE(race.Load(store.key(), "11", {}));
    Grid grid;
    SetupPayoutGrid(grid);
    FillPayoutTable(race, grid);
    // The grid has one win row, four place rows for the dead heat and one refund row.
    ASSERT_EQ(grid.DataRows(), 6);
    EXPECT_EQ(grid.Text(1, 0), "単勝");
    EXPECT_EQ(grid.Text(1, 3), "1,230");
    EXPECT_EQ(grid.Text(1, 2), "4");
    EXPECT_EQ(grid.BackColour(1, 3), Colours::Pink);
    for (int row = 2; row <= 5; ++row) {
        EXPECT_EQ(grid.Text(row, 0), "複勝");
        EXPECT_EQ(grid.BackColour(row, 3), Colours::PaleCyan);
    }
    EXPECT_EQ(grid.Text(6, 0), "返還");
    EXPECT_EQ(grid.Text(6, 1), "8枠 9番");
    EXPECT_DOUBLE_EQ(grid.FontSize(6, 0), 9);
}

} // namespace
} // namespace pw
