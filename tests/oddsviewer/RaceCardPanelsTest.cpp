// The race card with odds, the silks list and the data-mining panels over
// races built field by field: the scratch row, the bracket popularity of a
// race without quinella odds, silks pictures, the band of each forecast gap,
// the chart's header before and after the results, and the 'mining' command.

#include "oddsviewer/RaceCardPanels.h"
#include "oddsviewer/OddsViewer.h"
#include "prediction/RaceFixture.h"
#include "records/OddsPositions.h"
#include "records/layout/RecordBuilder.h"
#include "records/layout/RecordLayouts.h"
#include "support/TestSupport.h"
#include "text/Trim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pw {
namespace {

using test::RaceSpec;
using test::RunnerSpec;

// Pads to two digits: 5 gives "05" and 12 gives "12".
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The key holds year, month-day, track and race, so "202406010511" gives 2024, 0601, track 05 and
// race 11. 開催回 and 開催日目 are fixed at 03 and 01.
RecordBuilder& RaceFields(RecordBuilder& b, const std::string& key) {
    return b.Set("開催年", key.substr(0, 4))
        .Set("開催月日", key.substr(4, 4))
        .Set("競馬場コード", key.substr(8, 2))
        .Set("開催回", "03")
        .Set("開催日目", "01")
        .Set("レース番号", key.substr(10, 2));
}

// A race of n runners before its results in the race data folder of the
// home folder `home`.
class RaceStore {
public:
    // Runners past 8 all share bracket 8, and horse h gets pedigree number "20190100" followed by
    // two digits. Every store file is marked data kind 2, which the tests treat as before the
    // results.
    explicit RaceStore(int n, std::string key = "202406010511") {
        std::filesystem::create_directories(home.path() / "DEN");
        race.key = std::move(key);
        race.runners = n;
        test::WriteRace(den(), race);
        SetField("RA" + race.key + ".txt", "RA", "データ区分", "2");
        for (int h = 1; h <= n; ++h) {
            RunnerSpec r;
            r.horse = h;
            r.bracket = h <= 8 ? h : 8;
            r.ketto = "20190100" + Two(h);
            r.name = "ウマ" + std::to_string(h);
            r.dataKubun = "2";
            runners.push_back(r);
            test::WriteRunner(den(), race, r);
        }
    }
    std::string den() const { return home.str() + "DEN/"; }
    std::string key() const { return race.key; }

    // Overwrites one field of a store file's record.
    void SetField(const std::string& file, std::string_view id, std::string_view name,
                  const std::string& value) {
        // Layout positions count from 1, hence pos - 1. The new value must be exactly the field's
        // length, or the assertion stops the test.
        const FieldLayout& f = LayoutField(id, name);
        std::string bytes = test::ReadBytes(den() + file);
        ASSERT_EQ(value.size(), static_cast<size_t>(f.length));
        bytes.replace(static_cast<size_t>(f.pos - 1), value.size(), value);
        test::WriteBytes(den() + file, bytes);
    }
    // For example, horse 3 of the default race is SE20240601051103.txt.
    std::string RunnerFile(int h) const { return "SE" + race.key + Two(h) + ".txt"; }

    // Horse h's owner and a silks picture for that owner.
    void Silks(int h, const std::string& owner) {
        SetField(RunnerFile(h), "SE", "馬主コード", owner);
        // The silks picture goes to RCOV/BN<owner>.bmp under the store, holding just "BM".
        std::filesystem::create_directories(den() + "RCOV");
        test::WriteBytes(den() + "RCOV/BN" + owner + ".bmp", "BM");
    }

    // Final results: the race card's data kind and each runner's finish.
    void Results(const std::vector<int>& finishes) {
        // Data kind 7 marks final results. finishes[i] is the finish of horse i + 1, so it must
        // not list more entries than there are runners.
        SetField("RA" + race.key + ".txt", "RA", "データ区分", "7");
        for (size_t i = 0; i < finishes.size(); ++i) {
            RunnerSpec r = runners[i];
            r.dataKubun = "7";
            r.nyusen = r.kakutei = Two(finishes[i]);
            test::WriteRunner(den(), race, r);
        }
    }

    // A forecast of data kind `kind` with the times "mssxx" of horses 1..n.
    void Forecast(const std::string& kind, const std::vector<std::string>& times) {
        // The forecast's repeated fields are indexed by horse number from 1. Both error fields are
        // fixed at 0050 and 0030.
        RecordBuilder b("DM");
        b.Set("データ区分", kind);
        RaceFields(b, race.key);
        for (size_t i = 0; i < times.size(); ++i) {
            const int h = static_cast<int>(i) + 1;
            b.SetNum("マイニング予想.馬番", h, h)
                .Set("マイニング予想.予想走破タイム", times[i], h)
                .Set("マイニング予想.予想誤差+", "0050", h)
                .Set("マイニング予想.予想誤差-", "0030", h);
        }
        test::WriteBytes(den() + "DM" + race.key + ".txt", b.Line());
    }

    // Win odds and popularity of horses 1..n and, when given, the bracket
    // quinella odds of brackets x < y (tenths).
    void WinOdds(const std::vector<std::string>& odds, const std::vector<std::string>& popularity,
                 int (*bracketOdds)(int, int) = nullptr) {
        RecordBuilder b("O1");
        b.Set("データ区分", "1");
        // The odds are announced on the race's month and day at 1540.
        RaceFields(b, race.key).Set("発表月日時分", race.key.substr(4, 4) + "1540");
        b.SetNum("登録頭数", race.runners).SetNum("出走頭数", race.runners);
        for (size_t i = 0; i < odds.size(); ++i) {
            const int h = static_cast<int>(i) + 1;
            b.SetNum("単勝オッズ.馬番", h, h)
                .SetRaw("単勝オッズ.オッズ", odds[i], h)
                .SetRaw("単勝オッズ.人気順", popularity[i], h);
        }
        // With no bracket odds given, the loop does not run. Otherwise all 28 pairs x < y of
        // brackets 1 to 8 get their combination, such as "12", at the pair's position in the
        // record.
        for (int x = 1; bracketOdds && x <= 8; ++x) {
            for (int y = x + 1; y <= 8; ++y) {
                const int p = BracketPairPosition(x, y);
                b.Set("枠連オッズ.組番", std::to_string(x) + std::to_string(y), p);
                b.SetNum("枠連オッズ.オッズ", bracketOdds(x, y), p);
            }
        }
        // O1 odds are stored under the ZO name.
        test::WriteBytes(den() + "ZO" + race.key + ".txt", b.Line());
    }

    // A change notice of horse h.
    void Notice(const std::string& id, int h, std::string_view name, const std::string& value) {
        RecordBuilder b(id);
        b.Set("データ区分", "1");
        RaceFields(b, race.key).SetNum("馬番", h).Set(name, value);
        // For example, an AV notice for horse 3 is AV20240601051103.txt.
        test::WriteBytes(den() + id + race.key + Two(h) + ".txt", b.Line());
    }

    test::TempDir home;
    RaceSpec race;
    std::vector<RunnerSpec> runners;
};

TEST(OddsCard, ScratchedHorseShowsItsAbnormality) {
    RaceStore store(5);
    // Horse 3 has no odds ("----", "--"), and an AV notice with 事由区分 "1" marks it as scratched.
    store.WinOdds({"0021", "0045", "----", "0102", "0330"}, {"01", "02", "--", "03", "04"});
    store.Notice("AV", 3, "事由区分", "1");
    OddsViewer viewer(store.den(), store.den());
    ASSERT_TRUE(viewer.LoadRace(store.key(), "11"));
    const Grid& g = viewer.Grids().OddsGrid[0];
    // 19 columns, and a header row plus one row for each of the 5 runners.
    ASSERT_EQ(g.Cols(), 19);
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.Text(0, 5), "単勝");
    EXPECT_EQ(g.Text(0, 7), "複勝H");
    EXPECT_EQ(g.Text(0, 18), "調教師");

    // The scratch text fills the win column, the two place columns show ﾄﾘｹｼ, and columns 8 to 12
    // show 消.
    EXPECT_EQ(g.Text(3, 5), "出走取消");
    EXPECT_EQ(g.Text(3, 6), "ﾄﾘｹｼ");
    EXPECT_EQ(g.Text(3, 7), "ﾄﾘｹｼ");
    for (int col = 8; col <= 12; ++col) {
        EXPECT_EQ(g.Text(3, col), "消") << "column " << col;
    }
    EXPECT_EQ(g.Text(3, 3), "ウマ3");

    // A runner: number, name at 9 point, odds, popularity with its colour;
    // without quinella odds in a race of these years column 10 stays empty.
    EXPECT_EQ(g.Text(1, 0), "1");
    EXPECT_EQ(g.BackColour(1, 0), viewer.Race().Horse(1).bracketBack);
    EXPECT_EQ(g.Text(1, 1), "1");
    EXPECT_EQ(g.FontSize(1, 3), 9);
    EXPECT_EQ(TrimSpacesFullWidth(g.Text(1, 5)), "2.1");
    EXPECT_EQ(g.Text(1, 8), "1");
    // Popularity 1 is pink and popularity 3 (horse 4) light yellow.
    EXPECT_EQ(g.BackColour(1, 8), Colours::Pink);
    EXPECT_EQ(g.Text(4, 8), "3");
    EXPECT_EQ(g.BackColour(4, 8), Colours::LightYellow);
    EXPECT_EQ(g.Text(1, 10), "");
    EXPECT_EQ(g.Text(1, 15), "騎手一");
    EXPECT_EQ(g.Text(1, 17), "55.0");
}

// Bracket pair odds in tenths, so the pair 1-2 is 300 (30.0). Pairs of lower brackets are cheaper.
int CheaperForLowBrackets(int x, int y) {
    return 100 * (x + y);
}

TEST(OddsCard, RaceWithoutQuinellaOddsShowsBracketPopularity) {
    // A 2004 race key and bracket odds but no quinella odds. With these odds, the test expects
    // bracket h to rank h in column 10, coloured by rank from pink down to grey.
    RaceStore store(5, "200406010511");
    store.WinOdds({"0021", "0045", "0060", "0102", "0330"}, {"01", "02", "03", "04", "05"},
                  CheaperForLowBrackets);
    OddsViewer viewer(store.den(), store.den());
    ASSERT_TRUE(viewer.LoadRace(store.key(), "11"));
    const Grid& g = viewer.Grids().OddsGrid[0];
    const Colour colours[] = {Colours::Pink, Colours::LightCyan, Colours::LightYellow, Colours::LightGreen,
                              Colours::Grey};
    for (int h = 1; h <= 5; ++h) {
        EXPECT_EQ(g.Text(h, 10), std::to_string(h));
        EXPECT_EQ(g.BackColour(h, 10), colours[h - 1]);
        EXPECT_EQ(g.Text(h, 11), "");
    }
}

TEST(SilksList, RowsWithPicturesAndOwners) {
    RaceStore store(3);
    store.Silks(2, "000222");
    OddsViewer viewer(store.den(), store.den());
    ASSERT_TRUE(viewer.LoadRace(store.key(), "11"));
    const Grid& s = viewer.Grids().SilksGrid;
    // A header plus 3 runner rows.
    ASSERT_EQ(s.Rows(), 4);
    EXPECT_EQ(s.Text(0, 3), "馬主");
    EXPECT_EQ(s.RowHeight(1), 600);
    EXPECT_EQ(s.Text(1, 1), "ウマ1\r\n牡5 鹿毛");
    // Only horse 2 has an owner picture, and the race card shows the same picture in its column 4.
    EXPECT_EQ(s.Picture(2, 2), store.den() + "RCOV/BN000222.bmp");
    EXPECT_EQ(s.Picture(1, 2), "");
    EXPECT_EQ(viewer.Grids().OddsGrid[0].Picture(2, 4), store.den() + "RCOV/BN000222.bmp");
}

TEST(MiningChart, BandColumnsOfGaps) {
    // Gaps are in hundredths of a second: 0 to 4 go to column 6, 5 to 20 to column 7, 21 to 40 to
    // column 8, and 41 to column 9. 281 to 300 go to column 21, while 301 and a negative gap go to
    // the last column, 22.
    const std::pair<long long, int> cases[] = {{0, 6},  {4, 6},    {5, 7},    {20, 7},   {21, 8},   {40, 8},
                                               {41, 9}, {200, 16}, {281, 21}, {300, 21}, {301, 22}, {-1, 22}};
    for (const auto& [gap, column] : cases) {
        EXPECT_EQ(MiningBandColumn(gap), column) << gap;
    }
}

// Nine runners whose forecast gaps to horse 1 are 0.00, 0.04, 0.05, 0.20,
// 0.21, 3.01, 0.40, 0.41 and 3.00 seconds.
const std::vector<std::string> kTimes = {"13500", "13504", "13505", "13520", "13521",
                                         "13801", "13540", "13541", "13800"};

// Times are "mssxx", so 13500 is 1:35.00. Horse 6 at 13801 trails horse 1 by 301 hundredths, which
// is 3.01 s, and lands in column 22.
TEST(MiningChart, ForecastGapsFallIntoTheirBands) {
    RaceStore store(9);
    store.Forecast("3", kTimes);
    store.Silks(5, "000555");
    OddsViewer viewer(store.den(), store.den());
    ASSERT_TRUE(viewer.LoadRace(store.key(), "11"));
    const Grid& chart = viewer.Panels().MiningChart;
    ASSERT_EQ(chart.Rows(), 10);
    EXPECT_EQ(chart.Text(0, 6), "直前Ｇ");
    EXPECT_EQ(chart.Text(0, 7), "0.2～");
    EXPECT_EQ(chart.Text(0, 22), "Over");
    EXPECT_EQ(chart.DefaultBackColour(), Colours::LightGreen); // turf

    struct Row {
        const char* gap;
        int band;
        const char* mark; // "" for the silks picture
    };
    // A zero gap gets three marks and 0.04 gets two; the rest get one. Horse 5 has a silks
    // picture, so its band cell shows the picture instead of a mark.
    const Row rows[] = {{"0.00", 6, "＜＜＜"}, {"0.04", 6, "＜＜"}, {"0.05", 7, "＜"},
                        {"0.20", 7, "＜"},     {"0.21", 8, ""},     {"3.01", 22, "＜"},
                        {"0.40", 8, "＜"},     {"0.41", 9, "＜"},   {"3.00", 21, "＜"}};
    for (int h = 1; h <= 9; ++h) {
        const Row& r = rows[h - 1];
        EXPECT_EQ(chart.Text(h, 2), r.gap) << "horse " << h;
        for (int col = 6; col <= 22; ++col) {
            const bool band = col == r.band;
            EXPECT_EQ(chart.Text(h, col), band ? r.mark : "") << "horse " << h << " column " << col;
            // A picture appears only in the band cell of a row without a mark.
            EXPECT_EQ(chart.Picture(h, col).empty(), !band || *r.mark != '\0') << "horse " << h;
        }
    }
    // Forecast ranks 1 to 3 in place colours, the others white.
    EXPECT_EQ(chart.BackColour(1, 3), Colours::Pink);
    EXPECT_EQ(chart.BackColour(3, 2), Colours::LightYellow);
    EXPECT_EQ(chart.BackColour(4, 3), Colours::White);
    EXPECT_EQ(chart.BackColour(4, 1), Colours::White);

    const Grid& list = viewer.Panels().MiningList;
    ASSERT_EQ(list.Rows(), 10);
    EXPECT_EQ(list.Text(1, 1), "ｳﾏ1");
    EXPECT_EQ(list.Text(1, 2), "1");
    // Row h is horse h and column 2 its forecast rank. Horse 6 has the slowest time, so it ranks
    // 9.
    EXPECT_EQ(list.Text(6, 2), "9");
    EXPECT_EQ(list.BackColour(2, 4), Colours::LightCyan);
    EXPECT_EQ(list.BackColour(2, 5), Colours::White);
    EXPECT_EQ(list.BackColour(5, 1), Colours::White);
}

TEST(MiningChart, ResultsAndRacesWithoutForecast) {
    RaceStore store(4);
    store.Forecast("2", {"13500", "13510", "13520", "13530"});
    store.Results({4, 1, 5, 2});
    OddsViewer viewer(store.den(), store.den());
    ASSERT_TRUE(viewer.LoadRace(store.key(), "11"));
    const ViewerPanels& p = viewer.Panels();
    EXPECT_EQ(p.MiningChart.Text(0, 6), "確定Ｇ");
    // The list by finishing position, ranks 1 to 5 in their colours.
    for (int col = 1; col <= 5; ++col) {
        // With finishes 4, 1, 5, 2, horse 2 won (pink), horse 1 was fourth (light green) and horse
        // 3 fifth (grey).
        EXPECT_EQ(p.MiningList.BackColour(2, col), Colours::Pink);
        EXPECT_EQ(p.MiningList.BackColour(1, col), Colours::LightGreen);
        EXPECT_EQ(p.MiningList.BackColour(3, col), Colours::Grey);
    }

    // Another race without forecast or results leaves both panels alone.
    RaceStore other(6, "202406010512");
    // Copies the other race's files into the first store, keeping the files already there.
    std::filesystem::copy(other.den(), store.den(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::skip_existing);
    ASSERT_TRUE(viewer.LoadRace(other.key(), "12"));
    // Loading a race with neither forecast nor results leaves the earlier list (4 runners plus
    // header) and the chart header as they were.
    EXPECT_EQ(p.MiningList.Rows(), 5);
    EXPECT_EQ(p.MiningChart.Text(0, 6), "確定Ｇ");
}

TEST(MiningCommand, ListThenChart) {
    RaceStore store(9);
    store.Forecast("1", kTimes);
    test::CliResult r = test::RunCli({"--home", store.home.path().string(), "mining", store.key()});
    ASSERT_EQ(r.status, 0) << r.err;
    // rfind at position 0 checks that the output starts with the list header followed by horse 1's
    // row.
    EXPECT_EQ(r.out.rfind("馬\t馬名\tＤＭ\tタイム\t誤差＋\t誤差－\n1\tｳﾏ1\t1\t", 0), 0u) << r.out;
    // A blank line separates the list from the chart. A kind 1 forecast heads its first band 前日Ｇ.
    EXPECT_NE(r.out.find("\n\nNo\t馬名\t秒差\tＤＭ\t人気\t着順\t前日Ｇ\t0.2～\t"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n1\tウマ1\t0.00\t1\t\t\t＜＜＜\t\t"), std::string::npos) << r.out;

    RaceStore bare(3);
    r = test::RunCli({"--home", bare.home.path().string(), "mining", bare.key()});
    // With no forecast the command exits with 1, and a key that is not a full race key gives 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(test::RunCli({"--home", bare.home.path().string(), "mining", "2024"}).status, 2);
}

} // namespace
} // namespace pw
