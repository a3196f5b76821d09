// The odds viewer over the downloaded sample week: a Sunday race with three
// real-time odds snapshots, read at the latest one and at earlier times,
// and the 'odds' and 'matrix' commands.

#include "oddsviewer/OddsMatrices.h"
#include "oddsviewer/OddsViewer.h"
#include "records/vWak.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace pw {
namespace {

using test::CliResult;
using test::RunCli;

const std::string kKey = "202405260611"; // Sunday, 中山 11R, post 14:55

class SampleWeek : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tmp_ = new test::TempDir;
        const std::string source = (tmp_->path() / "S").string();
        home_ = (tmp_->path() / "H").string();
        ASSERT_EQ(RunCli({"sample", source, "--date", "20240526"}).status, 0);
        ASSERT_EQ(RunCli({"--home", home_, "jvlink", "source", source}).status, 0);
        for (const char* spec : {"RACE", "RCVN"}) {
            CliResult r = RunCli({"--home", home_, "download", spec});
            ASSERT_EQ(r.status, 0) << r.err;
        }
        // Three requests keep the race's three snapshots (13:55, 14:25, 14:45).
        for (int i = 0; i < 3; ++i) {
            CliResult r = RunCli({"--home", home_, "realtime", "0B30", kKey});
            ASSERT_EQ(r.status, 0) << r.err;
        }
    }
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

OddsTimeChoice At(int hour, int minute) {
    OddsTimeChoice c;
    c.mode = OddsTimeMode::ClockTime;
    c.hour = hour;
    c.minute = minute;
    return c;
}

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
    for (const Case& c : {Case{{}, "14:45"}, Case{At(14, 0), "13:55"}, Case{Before(30), "14:25"},
                          Case{At(7, 0), "13:55"}, Case{Before(5), "14:45"}}) {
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
    EXPECT_NE(winOdds[0], winOdds[1]);
    EXPECT_NE(winOdds[1], winOdds[2]);
    EXPECT_EQ(winOdds[1], winOdds[3]);
}

TEST_F(SampleWeek, RefreshDrawsEveryMatrixAndTheQuinellaLists) {
    OddsViewer viewer(Den(), Den());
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
    EXPECT_EQ(g.PairGrid[1].DataRows(), n * (n - 1) / 2);
    EXPECT_EQ(g.TripleGrid[1].DataRows(), n * (n - 1) * (n - 2) / 6);

    // Bracket matrix by popularity: column k is the bracket at position k.
    const Grid& bracket = g.Matrix(MatrixType::Bracket);
    ASSERT_EQ(bracket.Rows(), 9);
    EXPECT_EQ(bracket.Text(0, 0), "人気");
    for (int k = 1; k <= 8; ++k) {
        const int x = std::stoi(bracket.Text(0, k));
        EXPECT_EQ(r.wak.WakNinki(x), std::to_string(k));
        EXPECT_EQ(bracket.Text(3, k), r.wak.Odds(3, x));
        EXPECT_EQ(bracket.BackColour(0, k), r.wak.WkRenColor(x));
    }

    viewer.SetAxis(MatrixType::Trifecta, 7);
    EXPECT_EQ(g.Matrix(MatrixType::Trifecta).Text(2, 9), r.tan3.Odds(7, 9, 2));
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
    ASSERT_TRUE(viewer.LoadRace("202405250611", "11"));
    const ViewerGrids& g = viewer.Grids();
    ASSERT_GT(g.SummaryGrid[2].DataRows(), 8);
    EXPECT_EQ(g.SummaryGrid[2].Text(1, 0), "単勝");
    int winner = 0;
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
    ASSERT_TRUE(other.LoadRace("202405260601", "01"));
    EXPECT_EQ(other.Grids().BetGrid.DataRows(), 0);
}

std::vector<std::string> Lines(const std::string& text) {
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

    CliResult axis = RunCli({"--home", home_, "matrix", kKey, "5", "0", "--axis", "7"});
    ASSERT_EQ(axis.status, 0) << axis.err;
    EXPECT_EQ(Lines(axis.out)[7], "7" + std::string(static_cast<size_t>(viewer.Race().Runners()), '\t'));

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

} // namespace
} // namespace pw
