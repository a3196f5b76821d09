// The odds viewer over the downloaded sample week: a Sunday race with the
// real-time odds snapshots of its day, read at the latest one and at
// earlier times, the 'odds' and 'matrix' commands, and the odds movement of
// that race and of a Saturday race run ('odds-trend').

#include "oddsviewer/OddsMatrices.h"
#include "oddsviewer/OddsViewer.h"
#include "oddsviewer/trend/LateMoney.h"
#include "oddsviewer/trend/OddsTrend.h"
#include "prediction/NumberFormat.h"
#include "records/OddsText.h"
#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "records/vWak.h"
#include "support/TestSupport.h"
#include "text/Sjis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace pw {
namespace {

using test::CliResult;
using test::RunCli;

// Runs the odds viewer, its CLI commands and the odds-trend readers over a generated sample week.
// SetUpTestSuite runs once for the suite. It writes the sample source, points the home at it and
// downloads the RACE and RCVN specs. It then replays one realtime 0B30 request per snapshot file
// of each of the two races, and every test shares the tmp_ and home_ this leaves. Each test checks
// viewer or CLI output against a separate reading of the same data: vWak opened at the chosen
// snapshot, the race's readers, or the raw O1 record of each source snapshot file.
const std::string kKey = "202405260611";      // Sunday, 中山 11R, post 14:55
const std::string kSaturday = "202405250611"; // Saturday, 11R, run

// The snapshot files of a race in a sample source, in announcement order.
std::vector<std::filesystem::path> Announcements(const std::filesystem::path& source,
                                                 const std::string& key) {
    // directory_iterator yields entries in no set order, so the paths are sorted and the order
    // follows the file names.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(source / "0B30" / key)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class SampleWeek : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The directory is allocated here so that it lives from the first test until
        // TearDownTestSuite deletes it.
        tmp_ = new test::TempDir;
        const std::string source = (tmp_->path() / "S").string();
        home_ = (tmp_->path() / "H").string();
        ASSERT_EQ(RunCli({"sample", source, "--date", "20240526"}).status, 0);
        ASSERT_EQ(RunCli({"--home", home_, "jvlink", "source", source}).status, 0);
        for (const char* spec : {"RACE", "RCVN"}) {
            CliResult r = RunCli({"--home", home_, "download", spec});
            ASSERT_EQ(r.status, 0) << r.err;
        }
        // A request per snapshot keeps every announcement of the day of the
        // Sunday race (08:30 .. 14:53) and of a Saturday race.
        for (const std::string& key : {kKey, kSaturday}) {
            // The number of realtime requests for a race equals the number of its snapshot files
            // in the source.
            for (size_t i = 0; i < Announcements(source, key).size(); ++i) {
                CliResult r = RunCli({"--home", home_, "realtime", "0B30", key});
                ASSERT_EQ(r.status, 0) << r.err;
            }
        }
    }
    static std::filesystem::path Source() { return tmp_->path() / "S"; }
    static void TearDownTestSuite() {
        delete tmp_;
        tmp_ = nullptr;
    }
    static std::string Den() { return home_ + "/DEN/"; }

    static test::TempDir* tmp_;
    static std::string home_;
};

test::TempDir* SampleWeek::tmp_ = nullptr;
std::string SampleWeek::home_;

// A clock-time choice: 14:00 resolves to the last snapshot at or before it (13:55), and a time
// before every snapshot resolves to the first one.
OddsTimeChoice At(int hour, int minute) {
    OddsTimeChoice c;
    c.mode = OddsTimeMode::ClockTime;
    c.hour = hour;
    c.minute = minute;
    return c;
}

// A choice counted back from post: with post at 14:55, Before(30) means 14:25 and Before(5) means
// 14:50.
OddsTimeChoice Before(int minutes) {
    OddsTimeChoice c;
    c.mode = OddsTimeMode::BeforePost;
    c.minutesBefore = minutes;
    return c;
}

TEST_F(SampleWeek, OddsOfTheSnapshotInForce) {
    struct Case {
        OddsTimeChoice time;
        std::string shown; // announcement time of the snapshot
    };
    std::vector<std::string> winOdds;
    // Expected snapshots: the default takes the latest (14:53), 14:00 falls back to 13:55,
    // Before(30) is 14:55 − 30 = 14:25, and both 07:00 and 08:30 give the first snapshot, 08:30.
    for (const Case& c : {Case{{}, "14:53"}, Case{At(14, 0), "13:55"}, Case{Before(30), "14:25"},
                          Case{At(7, 0), "08:30"}, Case{Before(5), "14:50"}, Case{At(8, 30), "08:30"}}) {
        OddsViewer viewer(Den(), Den());
        viewer.TimeChoice() = c.time;
        ASSERT_TRUE(viewer.LoadRace(kKey, "11"));
        const ViewerGrids& g = viewer.Grids();
        EXPECT_EQ(g.Status.Text(1), "単複枠　" + c.shown);
        EXPECT_EQ(g.Status.Text(6), "３連単　" + c.shown);
        EXPECT_EQ(g.Status.Text(7), viewer.Race().PrintTitle());
        // The odds shown are those of the snapshot of that time.
        vWak wak(Den());
        wak.Jv_Open_Time("ZO" + kKey, viewer.Race().Snapshot());
        ASSERT_EQ(wak.OddsTime(), c.shown);
        const Grid& summary = g.SummaryGrid[0];
        ASSERT_EQ(summary.DataRows(), viewer.Race().Runners());
        std::string all;
        for (int h = 1; h <= summary.DataRows(); ++h) {
            EXPECT_EQ(summary.Text(h, 5), wak.Tan(h)) << h;
            EXPECT_EQ(summary.Text(h, 6), wak.FukL(h)) << h;
            all += summary.Text(h, 5);
        }
        winOdds.push_back(all);
    }
    // Different snapshots give different win odds, while 07:00 and 08:30 resolve to the same first
    // snapshot and match.
    EXPECT_NE(winOdds[0], winOdds[1]);
    EXPECT_NE(winOdds[1], winOdds[2]);
    EXPECT_NE(winOdds[1], winOdds[3]);
    EXPECT_EQ(winOdds[3], winOdds[5]); // before the first: the first
}

TEST_F(SampleWeek, RefreshDrawsEveryMatrixAndTheQuinellaLists) {
    OddsViewer viewer(Den(), Den());
    // The first mode set to 1 goes with the bracket matrix checked below, whose columns run by
    // popularity under the heading 人気.
    viewer.Modes() = {1, 0, 0, 0, 0, 0};
    ASSERT_TRUE(viewer.LoadRace(kKey, "11"));
    const RaceReaders& r = viewer.Race().Readers();
    const int n = viewer.Race().Runners();
    ViewerGrids& g = viewer.Grids();
    for (MatrixType t : {MatrixType::Quinella, MatrixType::QuinellaPlace, MatrixType::Exacta,
                         MatrixType::Trio, MatrixType::Trifecta}) {
        EXPECT_EQ(g.Matrix(t).Rows(), n + 1);
    }
    const int favourite = r.wak.SrtTanUma(1);
    EXPECT_EQ(viewer.Axis(MatrixType::Trio), favourite);
    EXPECT_EQ(g.Matrix(MatrixType::Trifecta).Text(favourite, 1), "");
    // The pair and triple lists hold every combination: 16 runners would give 16 * 15 / 2 = 120
    // pairs and 16 * 15 * 14 / 6 = 560 triples.
    EXPECT_EQ(g.PairGrid[1].DataRows(), n * (n - 1) / 2);
    EXPECT_EQ(g.TripleGrid[1].DataRows(), n * (n - 1) * (n - 2) / 6);

    // Bracket matrix by popularity: column k is the bracket at position k.
    const Grid& bracket = g.Matrix(MatrixType::Bracket);
    ASSERT_EQ(bracket.Rows(), 9);
    EXPECT_EQ(bracket.Text(0, 0), "人気");
    // Header column k holds bracket x, and WakNinki(x) gives k back; row 3, column k is the odds
    // of brackets 3 and x, in bracket x's colour.
    for (int k = 1; k <= 8; ++k) {
        const int x = std::stoi(bracket.Text(0, k));
        EXPECT_EQ(r.wak.WakNinki(x), std::to_string(k));
        EXPECT_EQ(bracket.Text(3, k), r.wak.Odds(3, x));
        EXPECT_EQ(bracket.BackColour(0, k), r.wak.WkRenColor(x));
    }

    // With axis 7, row 2, column 9 must equal tan3.Odds(7, 9, 2).
    viewer.SetAxis(MatrixType::Trifecta, 7);
    EXPECT_EQ(g.Matrix(MatrixType::Trifecta).Text(2, 9), r.tan3.Odds(7, 9, 2));
    // Switching to mode 2 keeps axis 7 and orders the columns by tan3.RankUma under "U-O"; exacta
    // mode 1 orders them by win favourite under "U-T".
    viewer.SetMatrixMode(5, 2);
    EXPECT_EQ(viewer.Axis(MatrixType::Trifecta), 7);
    EXPECT_EQ(g.Matrix(MatrixType::Trifecta).Text(0, 0), "U-O");
    EXPECT_EQ(g.Matrix(MatrixType::Trifecta).Text(0, 1), std::to_string(r.tan3.RankUma(1)));
    viewer.SetMatrixMode(3, 1);
    EXPECT_EQ(g.Matrix(MatrixType::Exacta).Text(0, 0), "U-T");
    EXPECT_EQ(g.Matrix(MatrixType::Exacta).Text(0, 1), std::to_string(favourite));

    std::vector<std::string> axis = viewer.AxisEntries(MatrixType::Trio);
    ASSERT_EQ(static_cast<int>(axis.size()), n + 1);
    EXPECT_EQ(axis[0], "３連複");
    EXPECT_EQ(axis[1], "01 " + viewer.Race().Horse(1).name);
}

TEST_F(SampleWeek, ASaturdayRaceWithResultsShowsFinishesAndPayouts) {
    OddsViewer viewer(Den(), Den());
    // The Saturday race already has results, so the third summary grid lists its payouts, with
    // more than 8 rows and the win first.
    ASSERT_TRUE(viewer.LoadRace("202405250611", "11"));
    const ViewerGrids& g = viewer.Grids();
    ASSERT_GT(g.SummaryGrid[2].DataRows(), 8);
    EXPECT_EQ(g.SummaryGrid[2].Text(1, 0), "単勝");
    int winner = 0;
    // The winner is found by finish "1". Its popularity-grid row shows "1" in column 1 on pink in
    // column 2, and the first payout row names it.
    for (int h = 1; h <= viewer.Race().Runners(); ++h) {
        if (viewer.Race().Horse(h).finish == "1") {
            winner = h;
            EXPECT_EQ(g.SummaryGrid[1].Text(h, 1), "1");
            EXPECT_EQ(g.SummaryGrid[1].BackColour(h, 2), Colours::Pink);
        }
    }
    ASSERT_NE(winner, 0);
    EXPECT_EQ(std::stoi(g.SummaryGrid[2].Text(1, 1)), winner);
    EXPECT_GT(g.PrizeGrid[0].DataRows(), 0);
}

TEST_F(SampleWeek, VoteListOfTheRaceFromTheDaysLog) {
    const std::string logDir = home_ + "/LOG/";
    // The day's vote log is copied into the home's LOG directory, which the viewer gets as its
    // second argument.
    std::filesystem::create_directories(logDir);
    std::filesystem::copy_file(tmp_->path() / "S" / "LOG" / "20240526.log", logDir + "20240526.log",
                               std::filesystem::copy_options::overwrite_existing);
    OddsViewer viewer(Den(), logDir);
    ASSERT_TRUE(viewer.LoadRace(kKey, "11"));
    const Grid& votes = viewer.Grids().BetGrid;
    ASSERT_GT(votes.DataRows(), 0);
    EXPECT_EQ(votes.Text(0, 0), "式別");
    EXPECT_EQ(votes.Text(1, 0), "馬連");
    EXPECT_EQ(votes.Text(1, 2), viewer.Race().Readers().uma.Odds(1, 2));

    OddsViewer other(Den(), logDir);
    // Race 1 of the same day has no votes in the log, so the grid has no data rows.
    ASSERT_TRUE(other.LoadRace("202405260601", "01"));
    EXPECT_EQ(other.Grids().BetGrid.DataRows(), 0);
}

std::vector<std::string> Lines(const std::string& text) {
    // getline drops the final newline, so "a\nb\n" gives two lines.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST_F(SampleWeek, CommandsPrintTheGridsAsText) {
    CliResult odds = RunCli({"--home", home_, "odds", kKey, "--before", "30"});
    ASSERT_EQ(odds.status, 0) << odds.err;
    std::vector<std::string> lines = Lines(odds.out);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_TRUE(lines[1].starts_with("単複枠　14:25\t馬連　　14:25")) << lines[1];
    EXPECT_NE(odds.out.find("馬\t馬名\t1着\t2着\t3着\t単勝\t複勝\n"), std::string::npos);
    EXPECT_NE(odds.out.find("No\t◎\t○\t馬連\tワイド\t馬単\t馬単\t枠連\t◎\t○\n"), std::string::npos);
    EXPECT_NE(odds.out.find("式別\t馬番\t人気\t配当\n"), std::string::npos);

    // Matrix 3 in mode 0 prints a header line and one line per runner, with the columns in horse
    // order.
    CliResult matrix = RunCli({"--home", home_, "matrix", kKey, "3", "0"});
    ASSERT_EQ(matrix.status, 0) << matrix.err;
    lines = Lines(matrix.out);
    OddsViewer viewer(Den(), Den());
    ASSERT_TRUE(viewer.LoadRace(kKey, "11"));
    ASSERT_EQ(static_cast<int>(lines.size()), viewer.Race().Runners() + 1);
    EXPECT_TRUE(lines[0].starts_with("標準\t1\t2\t3\t")) << lines[0];
    std::vector<std::string> cells;
    std::istringstream row(lines[3]);
    for (std::string cell; std::getline(row, cell, '\t');) {
        cells.push_back(cell);
    }
    ASSERT_GE(cells.size(), 6u);
    EXPECT_EQ(cells[0], "3");
    EXPECT_EQ(cells[3], "");
    EXPECT_EQ(cells[5], viewer.Race().Readers().tan.Odds(5, 3));

    // With axis 7 in matrix 5, the axis horse's own line holds its number and one empty cell per
    // runner.
    CliResult axis = RunCli({"--home", home_, "matrix", kKey, "5", "0", "--axis", "7"});
    ASSERT_EQ(axis.status, 0) << axis.err;
    EXPECT_EQ(Lines(axis.out)[7], "7" + std::string(static_cast<size_t>(viewer.Race().Runners()), '\t'));

    // Bad arguments exit with status 2: a short key, --at 2500, more than 120 minutes before,
    // matrix type 7, mode 2 for type 6, and --axis on matrix 3. An unknown race exits with 1.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"odds", "2024"},
                                               {"odds", kKey, "--at", "2500"},
                                               {"odds", kKey, "--before", "121"},
                                               {"matrix", kKey, "7", "0"},
                                               {"matrix", kKey, "6", "2"},
                                               {"matrix", kKey, "3", "0", "--axis", "7"}}) {
        std::vector<std::string> args{"--home", home_};
        args.insert(args.end(), bad.begin(), bad.end());
        EXPECT_EQ(RunCli(args).status, 2) << bad[0] << " " << bad.back();
    }
    EXPECT_EQ(RunCli({"--home", home_, "odds", "202405260699"}).status, 1);
}

// getline yields no cell after a trailing separator, so one is added: "a,b," gives three cells,
// the last one empty. An empty line gives no cells.
std::vector<std::vector<std::string>> Cells(const std::string& text, char separator) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Lines(text)) {
        std::vector<std::string> cells;
        std::istringstream in(line);
        for (std::string cell; std::getline(in, cell, separator);) {
            cells.push_back(cell);
        }
        if (!line.empty() && line.back() == separator) {
            cells.emplace_back();
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The first record of a snapshot file: its win/place odds.
std::string WinRecord(const std::filesystem::path& file) {
    const std::string bytes = test::ReadBytes(file);
    return bytes.substr(0, bytes.find("\r\n"));
}

// The odds-trend table and its long form give, for every runner at every
// announcement, the win odds of that announcement's win/place record and the
// money its pool implies; the two agree figure for figure.
TEST_F(SampleWeek, OddsTrendOfEveryAnnouncement) {
    // These layout fields locate the odds, the popularity and the win pool in each O1 record; the
    // first two repeat per horse.
    static constexpr const FieldLayout& kOdds = LayoutField("O1", "単勝オッズ.オッズ");
    static constexpr const FieldLayout& kPopularity = LayoutField("O1", "単勝オッズ.人気順");
    static constexpr const FieldLayout& kPool = LayoutField("O1", "単勝票数合計");
    for (const std::string& key : {kKey, kSaturday}) {
        const auto files = Announcements(Source(), key);
        CliResult table = RunCli({"--home", home_, "odds-trend", key});
        CliResult csv = RunCli({"--home", home_, "odds-trend", key, "--csv"});
        ASSERT_EQ(table.status, 0) << table.err;
        ASSERT_EQ(csv.status, 0) << csv.err;
        const auto rows = Cells(table.out, '\t');
        auto longForm = Cells(csv.out, ',');
        ASSERT_GE(files.size(), 12u);
        // The table has two leading columns, then one per snapshot. Its rows are the header, one
        // per runner and the sales row last.
        ASSERT_EQ(rows.at(0).size(), files.size() + 2) << key;
        const int runners = static_cast<int>(rows.size()) - 2;
        ASSERT_GE(runners, 8);
        ASSERT_EQ(longForm.at(0), (std::vector<std::string>{"time", "runner", "win_odds", "popularity",
                                                            "implied_money", "mark"}));
        ASSERT_EQ(longForm.size(), 1 + files.size() * static_cast<size_t>(runners));
        EXPECT_EQ(rows.back().at(1), "単勝売上(万円)");
        int lateMoney = 0;
        for (size_t s = 0; s < files.size(); ++s) {
            const std::string o1 = WinRecord(files[s]);
            // Byte 2 is the data division, '1' while sales run; any other value marks final odds,
            // which only the Saturday race's last file has.
            const bool final = o1[2] != '1';
            EXPECT_EQ(final, key == kSaturday && s + 1 == files.size());
            const std::string label =
                final ? "確定" : FieldText(o1, 32, 2) + ":" + FieldText(o1, 34, 2); // announced hh:mm
            EXPECT_EQ(rows[0][s + 2], label);
            // The pool field counts units of 100 yen, and the sales row shows units of 10,000 yen:
            // a field of 1,234,500 is 123,450,000 yen, shown as 12,345.
            const long long pool = std::stoll(FieldText(o1, kPool)) * 100;
            EXPECT_EQ(rows.back()[s + 2], FormatNumber(static_cast<double>(pool) / 10000.0, "#,##0"));
            for (int h = 1; h <= runners; ++h) {
                const std::vector<std::string>& line = longForm[1 + s * static_cast<size_t>(runners) + h - 1];
                ASSERT_EQ(line.size(), 6u);
                EXPECT_EQ(line[0], label);
                EXPECT_EQ(line[1], std::to_string(h));
                const OddsField odds = OddsField::Parse(FieldBytes(o1, kOdds, h));
                // Odds are held in tenths, so 123 prints as "12.3" and 50 as "5.0"; a non-number
                // prints as empty.
                const std::string expected =
                    odds.kind == OddsField::Kind::Number
                        ? std::to_string(odds.tenths / 10) + "." + std::to_string(odds.tenths % 10)
                        : "";
                EXPECT_EQ(line[2], expected) << key << " " << label << " " << h;
                // The table shows the same odds, with the marks of the long form.
                std::string cell = rows[static_cast<size_t>(h)][s + 2];
                const bool star = cell.find('*') != std::string::npos;
                const bool bang = cell.find('!') != std::string::npos;
                // Table cells carry '*' for late money and '!' for an odds fall. With these
                // stripped, the cells equal the long form's odds, and the marks must match its
                // mark column.
                cell.erase(
                    std::remove_if(cell.begin(), cell.end(), [](char c) { return c == '*' || c == '!'; }),
                    cell.end());
                EXPECT_EQ(cell, expected);
                EXPECT_EQ(star, line[5].find("late-money") != std::string::npos);
                EXPECT_EQ(bang, line[5].find("odds-fall") != std::string::npos);
                lateMoney += star ? 1 : 0;
                if (expected.empty()) {
                    EXPECT_EQ(line[3] + line[4], "");
                    continue;
                }
                EXPECT_EQ(line[3], std::to_string(std::stoi(FieldText(o1, kPopularity, h))));
                // Implied money is the pool after the win takeout divided by the odds; e.g. tenths
                // 50 divide the net pool by 5.0. The CLI figure may differ from it by at most 0.5.
                const double money = pool * (1 - kWinTakeout) / (odds.tenths / 10.0);
                EXPECT_LE(std::abs(std::stod(line[4]) - money), 0.5) << line[4] << " " << money;
            }
        }
        EXPECT_GE(lateMoney, 1) << key;
    }

    // A race with no snapshot history fails with status 1 and names its key in the error.
    CliResult none = RunCli({"--home", home_, "odds-trend", "202405260601"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("no odds history of 202405260601"), std::string::npos) << none.err;
    // Bad usage exits with 2: no key, a short key, an unknown flag, and an extra argument after
    // --csv.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"odds-trend"},
                                               {"odds-trend", "2024"},
                                               {"odds-trend", kKey, "--tsv"},
                                               {"odds-trend", kKey, "--csv", "x"}}) {
        std::vector<std::string> args{"--home", home_};
        args.insert(args.end(), bad.begin(), bad.end());
        EXPECT_EQ(RunCli(args).status, 2) << bad.back();
    }
}

// Every race of the weekend announces its odds from the morning to the
// last minutes before the post, and the market backs a horse late.
TEST_F(SampleWeek, EveryRaceHasADayOfOddsWithLateMoney) {
    int races = 0;
    // Each race directory in the source gets its own DEN. The first records of its snapshots,
    // joined by CRLF, form the ZO .odz history that ReadOddsTrend reads.
    for (const auto& entry : std::filesystem::directory_iterator(Source() / "0B30")) {
        const std::string key = entry.path().filename().string();
        test::TempDir den;
        std::string history;
        for (const auto& file : Announcements(Source(), key)) {
            history += WinRecord(file) + "\r\n";
        }
        test::WriteBytes(den.path() / ("ZO" + key + ".odz"), history);
        OddsTrend trend = ReadOddsTrend(den.str(), key);
        // Late money is marked with default options. Each race then needs at least 12 non-final
        // snapshots, a first snapshot by 09:00 (minute 540) and one kTrendLateMoney mark.
        MarkLateMoney(trend, {});
        int sales = 0;
        int late = 0;
        for (const TrendSnapshot& s : trend.snapshots) {
            sales += s.final ? 0 : 1;
            for (const TrendPoint& p : s.runners) {
                late += (p.marks & kTrendLateMoney) ? 1 : 0;
            }
        }
        EXPECT_GE(sales, 12) << key;
        EXPECT_LE(trend.snapshots.front().minute, 9 * 60) << key;
        EXPECT_GE(late, 1) << key;
        ++races;
    }
    // The sample source holds 72 race directories under 0B30.
    EXPECT_EQ(races, 72);
}

} // namespace
} // namespace pw
