/*
 * Runs the command-line program against a fresh temporary home folder and checks its exit status,
 * stdout and stderr. DenDir asks the settings command where race data lives; each test writes race
 * card files there with RecordBuilder and then runs the meetings or races command. The commands
 * are called with the same home, so what one test writes is seen only by the commands of that
 * test.
 */
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

// Fields come out in the listing as set here: grade "C" shows as G3, distance 2000 with track code
// 17 as "2000芝", start 1545 as "15:45", and 12 entries in the runners column.
std::string RaceCard(int year, int monthDay, int track, int race, int start) {
    RecordBuilder ra("RA");
    ra.SetNum("開催年", year).SetNum("開催月日", monthDay).SetNum("競馬場コード", track);
    ra.SetNum("レース番号", race).Set("競走名略称6文字", "テスト特別").Set("グレードコード", "C");
    ra.SetNum("距離", 2000).SetNum("トラックコード", 17).SetNum("発走時刻", start).SetNum("登録頭数", 12);
    return std::move(ra).Line();
}

// The race data folder of a home folder, from the settings the command
// line prints.
std::string DenDir(const std::string& home) {
    test::CliResult r = test::RunCli({"--home", home, "settings"});
    EXPECT_EQ(r.status, 0) << r.err;
    size_t p = r.out.find("DenDir=");
    EXPECT_NE(p, std::string::npos);
    // The value runs from just past "DenDir=" (7 characters) up to the end of that output line.
    return r.out.substr(p + 7, r.out.find('\n', p) - p - 7);
}

// The 2099 meeting lists before the 2024 one, and the two tracks of 2024/05/25 share one line in
// race key order. With a date only that day's races are printed; without one, every race is
// printed, and the 2099 race leads with 1 where the 2024 races lead with 0.
TEST(RaceListsCli, MeetingsAndRacesOfTheLocalStore) {
    test::TempDir home;
    std::string den = DenDir(home.str());
    test::WriteBytes(den + "RA202405250511.txt", RaceCard(2024, 525, 5, 11, 1545));
    test::WriteBytes(den + "RA202405250801.txt", RaceCard(2024, 525, 8, 1, 1000));
    test::WriteBytes(den + "RA209905260601.txt", RaceCard(2099, 526, 6, 1, 1000));

    test::CliResult meetings = test::RunCli({"--home", home.str(), "meetings"});
    EXPECT_EQ(meetings.status, 0) << meetings.err;
    EXPECT_EQ(meetings.out, "2099/05/26\t中山\n2024/05/25\t東京 京都\n");

    test::CliResult day = test::RunCli({"--home", home.str(), "races", "20240525"});
    EXPECT_EQ(day.status, 0) << day.err;
    EXPECT_EQ(day.out, "0\t東京\t11\tG3\tテスト特別\t12\t2000芝\t15:45\t2024/05/25\t202405250511\n"
                       "0\t京都\t01\tG3\tテスト特別\t12\t2000芝\t10:00\t2024/05/25\t202405250801\n");

    test::CliResult all = test::RunCli({"--home", home.str(), "races"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_NE(all.out.find("1\t中山\t01\t"), std::string::npos) << all.out;
}

TEST(RaceListsCli, DamagedRaceCardsAreNamedOnStderrAndListNothing) {
    test::TempDir home;
    std::string den = DenDir(home.str());
    test::WriteBytes(den + "RA202405250511.txt", RaceCard(2024, 525, 5, 11, 1545));
    // A file of a race card's length holding only control bytes, starting with an escape sequence,
    // so the test can catch any of them reaching the terminal.
    std::string noise(1272, '\x07');
    noise.replace(0, 2, "\x1b]");
    test::WriteBytes(den + "RA202405250512.txt", noise);

    // Each of the three listing commands must skip the file, name it once on stderr with the exact
    // message, still exit 0 and keep its bytes out of stdout.
    for (auto args : {std::vector<std::string>{"meetings"}, {"races"}, {"races", "20240525"}}) {
        args.insert(args.begin(), {"--home", home.str()});
        test::CliResult r = test::RunCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.find('\x07'), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
        EXPECT_EQ(r.err,
                  "pursewright-cli: " + den + "RA202405250512.txt: no whole race card record, skipped\n");
    }
    // The good card in the same folder is still listed.
    EXPECT_EQ(test::RunCli({"--home", home.str(), "meetings"}).out, "2024/05/25\t東京\n");
}

TEST(RaceListsCli, BadArgumentsAreRefused) {
    test::TempDir home;
    // A date with dashes, a path instead of a date, and an extra argument after either command are
    // all refused.
    for (auto args : {std::vector<std::string>{"races", "2024-05-25"},
                      {"races", "../../etc"},
                      {"races", "20240525", "x"},
                      {"meetings", "x"}}) {
        args.insert(args.begin(), {"--home", home.str()});
        test::CliResult r = test::RunCli(args);
        // args[3] is the first argument after the command name, which tells the failing case apart
        // in the message.
        EXPECT_EQ(r.status, 2) << args[3];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

} // namespace
} // namespace pw
