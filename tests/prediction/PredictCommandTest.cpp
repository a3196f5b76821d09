/*
 * Runs the predict command through RunCli against a temporary home. CliHome writes three
 * one-runner RA records into the default DEN folder. Requesting a day writes that day's pages in
 * race-key order and prints each path. Requesting race keys writes those that exist and reports
 * the missing ones with status 1. A folder that cannot be created reports its first failure.
 * Malformed arguments give status 2 with nothing on stdout.
 */
#include "prediction/RaceFixture.h"
#include "shell/Profile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pw {
namespace {

// A home folder whose race data folder (the default DEN) holds two races of
// 2024/06/01 and one of the next day.
struct CliHome {
    // dir is declared before home and den, so it is already built when they are initialised from
    // it.
    test::TempDir dir;
    std::string home = dir.path().string();
    std::string den = dir.str() + "DEN/";
    CliHome() {
        std::filesystem::create_directories(den + "RCOV");
        // Two races fall on 20240601 (course 05 race 11, course 06 race 01) and one falls on
        // 20240602.
        for (const char* key : {"202406010511", "202406010601", "202406020501"}) {
            test::RaceSpec race;
            race.key = key;
            race.runners = 1;
            test::WriteRace(den, race);
        }
    }
};

TEST(PredictCommandTest, WritesThePagesOfADayInRaceKeyOrder) {
    CliHome h;
    auto r = test::RunCli({"--home", h.home, "predict", "--day", "20240601"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Key ...0511 comes before ...0601, so the page from course 05 is printed first. Each path is
    // followed by a newline.
    EXPECT_EQ(r.out, h.dir.str() + "HTM/2024/20240601/東京11R.htm\n" + h.dir.str() +
                         "HTM/2024/20240601/中山01R.htm\n");
    EXPECT_TRUE(std::filesystem::exists(h.dir.str() + "HTM/2024/20240601/中山01R.htm"));
}

TEST(PredictCommandTest, WritesTheGivenRacesAndReportsMissingOnes) {
    CliHome h;
    // The second key has no RA file, which gives status 1, but the first page is still written and
    // printed.
    auto r = test::RunCli({"--home", h.home, "predict", "202406020501", "202406020502"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, h.dir.str() + "HTM/2024/20240602/東京01R.htm\n");
    EXPECT_NE(r.err.find("RA202406020502.txt"), std::string::npos) << r.err;
}

TEST(PredictCommandTest, AnHtmlFolderThatCannotBeCreatedIsTheErrorReported) {
    CliHome h;
    // A plain file named blocker sits where the ini's HtmDir needs a folder, so creating that
    // folder fails.
    test::WriteBytes(h.dir.path() / "blocker", "a file where the HTML folder should be");
    WriteIni(h.dir.str() + "Pursewright.ini", "Dir Directory", "HtmDir", h.dir.str() + "blocker/HTM/");
    auto r = test::RunCli({"--home", h.home, "predict", "202406010511"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // The first failure, not the missing folder a later file write runs into.
    EXPECT_NE(r.err.find(h.dir.str() + "blocker: cannot create the folder: "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("temporary"), std::string::npos) << r.err;
}

TEST(PredictCommandTest, RefusesWhatIsNotARaceKeyOrADay) {
    CliHome h;
    // Malformed in turn: no key, a ten-digit key, a path, --day with no value, and a dashed date.
    // Each must give status 2, empty stdout and some error text.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"predict"},
                                                 {"predict", "2024060105"},
                                                 {"predict", "../../x/abcdefgh"},
                                                 {"predict", "--day"},
                                                 {"predict", "--day", "2024-06-01"}}) {
        std::vector<std::string> all = {"--home", h.home};
        all.insert(all.end(), args.begin(), args.end());
        auto r = test::RunCli(all);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(r.err.empty());
    }
    // A well-formed day with no races gives status 1 and must not create the HTM folder.
    auto none = test::RunCli({"--home", h.home, "predict", "--day", "20240608"});
    EXPECT_EQ(none.status, 1);
    EXPECT_FALSE(std::filesystem::exists(h.dir.str() + "HTM"));
}

} // namespace
} // namespace pw
