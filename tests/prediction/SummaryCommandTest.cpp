/*
 * Runs the command-line tool against a temporary home folder and checks its exit status, stdout,
 * stderr and the files it writes. The fixture uses SummaryStore to build two races on one day in
 * that folder. Each test adds the forecasts or payouts it needs and then calls RunCli with
 * "--home" pointing at the folder. The day summary is compared byte for byte with a reference file
 * in the data folder next to this source. The race card is checked line by line as tab-separated
 * text, where a cell may carry a "|#RRGGBB" colour suffix.
 */
#include "SummaryTestStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pw {
namespace {

using test::RunCli;
using test::StoreRunner;
using test::SummaryStore;

// A home folder whose race data folder holds two past Tokyo races.
class SummaryCommandTest : public ::testing::Test {
protected:
    // home is built from store.Dir(), so store must be declared before home; members are
    // initialised in declaration order. Brackets are (h + 1) / 2, so horses 1–2 are in bracket 1,
    // 3–4 in bracket 2 and 5–6 in bracket 3. Horse 6 has prize 0, so it gets no career record.
    SummaryCommandTest() : home(store.Dir().path().string()) {
        store.Race("202405260511", 6, "テスト特別");
        const long long prizes[] = {1200, 1000, 800, 600, 400, 0};
        for (int h = 1; h <= 6; ++h) {
            store.Runner("202405260511", {h, (h + 1) / 2, "ウマ", 4, prizes[h - 1], 10});
        }
        // In the second race each bracket equals the horse number, and the prizes run 400, 800,
        // 1200 and 1600.
        store.Race("202405260512", 4, "最終レース");
        for (int h = 1; h <= 4; ++h) {
            store.Runner("202405260512", {h, h, "ウマ", 4, 400LL * h, 10});
        }
    }

    SummaryStore store;
    std::string home;
};

TEST_F(SummaryCommandTest, AllRacesWritesTheDaySummary) {
    // Kind "1" with "--all" takes every race of the folder. On success, stdout holds only the
    // written path and a newline.
    auto r = RunCli({"--home", home, "summary", "1", "txt", "--all"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string path = home + "/TXT/20240526.txt";
    EXPECT_EQ(r.out, path + "\n");
    EXPECT_EQ(test::ReadBytes(path),
              test::ReadBytes(std::filesystem::path(__FILE__).parent_path() / "data/summary_day.txt"));
}

// Without "--all" no race is taken, so the command fails with status 1 and a "no race" message,
// and no file appears.
TEST_F(SummaryCommandTest, PastRacesAreNotCheckedSoNothingIsWritten) {
    auto r = RunCli({"--home", home, "summary", "2", "htm"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no race"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(home + "/TXT/20240526.htm"));
}

TEST_F(SummaryCommandTest, RaceCardPrintsBothGridsWithColours) {
    store.DataMining("202405260511", {"13456", "13500", "13420", "13550", "13600", "13700"});
    // Places are horses 1, 2 and 3. The exacta is 1→2, paying 1230, with a quinella of 560 and
    // three quinella-place pairs.
    store.Payout("202405260511", {1, 2, 3}, {1, 2}, 1230, 560, {{{1, 2}, 300}, {{1, 3}, 450}, {{2, 3}, 780}});
    auto r = RunCli({"--home", home, "racecard", "202405260511"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    // The output is split at each '\n'. Because it ends with '\n', no empty last element is added.
    for (size_t start = 0; start < r.out.size();) {
        size_t end = r.out.find('\n', start);
        lines.push_back(r.out.substr(start, end - start));
        start = end + 1;
    }
    // Header and six runners, an empty line, header and twelve pairs.
    ASSERT_EQ(lines.size(), 7u + 1u + 13u);
    EXPECT_EQ(lines[0], "No\t馬名\t着\tKZ指数\t印\tDM指数\t印\t単勝\t人気\t数歴");
    // The substring is 8 bytes: "1\t" plus "ウマ" in UTF-8. The horse-number cell of bracket 1 has
    // no colour suffix.
    EXPECT_EQ(lines[1].substr(0, 8), "1\tウマ"); // bracket 1 is white, the grid's own colour
    // Horse 3 is in bracket 2, and its horse-number cell carries "|#404040".
    EXPECT_EQ(lines[3].substr(0, 10), "3|#404040\t");
    // The cells of the winning horse 1, from finish to the DM mark, all carry the pink suffix.
    EXPECT_NE(lines[1].find("\t1|#FFC0C0\t30.0|#FFC0C0\t◎|#FFC0C0\t1.34:56|#FFC0C0\t○|#FFC0C0\t"),
              std::string::npos);
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "No\t◎\t○\t馬連\tワイド\t馬単\t馬単\t枠連\t◎\t○");
    EXPECT_EQ(lines[9], "1\t1|#FFC0C0\t2|#FFC0C0\t\t\t\t\t\t1\t1");
}

// A forecast time whose bytes are not CP932 (the same five bytes) reads as
// no forecast: the record shows empty fields, the race card leaves the
// runner's forecast out and the others keep theirs.
TEST_F(SummaryCommandTest, ADamagedForecastTimeIsNoForecast) {
    const std::string damaged = {'1', '\xFF', '\xFF', '5', '6'};
    store.DataMining("202405260511", {damaged, "13500", "13420", "13550", "13600", "13700"});
    // This checks that the builder stored the bytes untouched, so the checks below test the reader
    // and not the writer.
    ASSERT_NE(test::ReadBytes(home + "/DEN/DM202405260511.txt").find(damaged), std::string::npos);
    // The "record" command takes a file path and prints one "Name(n)=value" line per field. It
    // needs no home folder.
    auto rec = RunCli({"record", home + "/DEN/DM202405260511.txt"});
    ASSERT_EQ(rec.status, 0) << rec.err;
    for (const char* line : {"DataMiningTime(1)=\n", "DataMiningValue(1)=\n", "DataMiningGosaP(1)=\n",
                             "DataMiningTime(2)=1.35:00\n"}) {
        EXPECT_NE(rec.out.find(line), std::string::npos) << line;
    }
    auto card = RunCli({"--home", home, "racecard", "202405260511"});
    ASSERT_EQ(card.status, 0) << card.err;
    // A damaged time gives no warning on stderr.
    EXPECT_EQ(card.err, "");
    EXPECT_EQ(card.out.find("1.34:56"), std::string::npos);
    EXPECT_NE(card.out.find("1.35:00"), std::string::npos);
}

// Each case is run after "--home", and c.args[1] goes into the failure message, so every case has
// at least two arguments. Malformed arguments give status 2, and an unknown race key gives status
// 1.
TEST_F(SummaryCommandTest, ErrorsGoToStderr) {
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    const std::vector<Case> cases = {
        {{"summary", "4", "txt"}, 2},           {{"summary", "1", "pdf"}, 2},
        {{"summary", "1", "txt", "--some"}, 2}, {{"racecard", "2024052605"}, 2},
        {{"racecard", "202405260599"}, 1},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--home", home};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = RunCli(args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << c.args[1];
        EXPECT_FALSE(r.err.empty());
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace
} // namespace pw
