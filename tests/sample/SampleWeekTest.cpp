// The sample week as a whole: one seed gives one week, the weekend of a date,
// record lengths, and the 'sample' command.

#include "records/layout/RecordLayouts.h"
#include "sample/SampleFolder.h"
#include "sample/SampleGenerate.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pw::sample {
namespace {

const Date kSaturday{2026, 12, 12};

TEST(SampleWeekTest, SameSeedGivesTheSameBytesAndAnotherSeedAnotherWeek) {
    // a and b are built separately from the same seed. Comparing the UM files as well shows that a
    // new seed changes the horses themselves, not only some file.
    SampleFiles a = BuildSampleFiles(GenerateSampleWeek(7, kSaturday));
    SampleFiles b = BuildSampleFiles(GenerateSampleWeek(7, kSaturday));
    SampleFiles c = BuildSampleFiles(GenerateSampleWeek(8, kSaturday));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_NE(a.at("RCVN/UM.txt"), c.at("RCVN/UM.txt"));
}

// A date maps to the latest Saturday on or before it. Monday through Friday fall back to the
// weekend just past, and 2027-01-01 (a Friday) goes back across the year to 2026-12-26.
TEST(SampleWeekTest, ADateStandsForTheWeekendUpToItsSunday) {
    struct Case {
        Date date, saturday;
    } cases[] = {
        {{2026, 12, 12}, {2026, 12, 12}}, // Saturday
        {{2026, 12, 13}, {2026, 12, 12}}, // Sunday
        {{2026, 12, 14}, {2026, 12, 12}}, // Monday
        {{2026, 12, 18}, {2026, 12, 12}}, // Friday
        {{2027, 1, 1}, {2026, 12, 26}},   // across the year
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeekendSaturday(c.date), c.saturday) << Ymd(c.date);
    }
    // GenerateSampleWeek applies the same rule to a Wednesday.
    SampleWeek w = GenerateSampleWeek(1, {2026, 12, 16});
    EXPECT_EQ(w.saturday, (Date{2026, 12, 12}));
    EXPECT_EQ(w.sunday, (Date{2026, 12, 13}));
}

TEST(SampleWeekTest, EveryRecordHasItsLayoutsLength) {
    // A different date and seed from the other tests, so the length check does not rest on one
    // week's data.
    SampleFiles files = BuildSampleFiles(GenerateSampleWeek(3, {2027, 3, 6}));
    std::map<std::string, int> ids;
    for (const auto& [path, bytes] : files) {
        ASSERT_FALSE(bytes.empty()) << path;
        ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << path;
        size_t at = 0;
        while (at < bytes.size()) {
            size_t end = bytes.find("\r\n", at);
            // Without this check, a record missing its CRLF would make end + 2 wrap around.
            ASSERT_NE(end, std::string::npos) << path;
            std::string_view line(bytes.data() + at, end + 2 - at);
            ASSERT_TRUE(HasExpectedLength(line)) << path << " record at byte " << at;
            ++ids[std::string(line.substr(0, 2))];
            at = end + 2;
        }
    }
    // Each of these 24 record kinds must appear somewhere in the week.
    for (const char* id : {"RA", "SE", "HR", "O1", "O2", "O3", "O4", "O5", "O6", "DM", "TM", "WH",
                           "AV", "JC", "TC", "CC", "WE", "UM", "CK", "HN", "KS", "CH", "BR", "BN"}) {
        EXPECT_GT(ids[id], 0) << id;
    }
}

TEST(SampleWeekTest, CommandWritesTheFolderAndRefusesOneInUse) {
    test::TempDir tmp;
    std::string dir = (tmp.path() / "week").string();
    // A Sunday given with --date still picks the weekend of 12 and 13 December.
    test::CliResult r = test::RunCli({"sample", dir, "--seed", "5", "--date", "20261213"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("2026/12/12"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2026/12/13"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("races: 72"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "week/RACE/RA20261212K7.txt"));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "week/RCVN/UM.txt"));
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "week/BLOD/HN.txt"));
    // The command must write exactly the bytes that the library builds for the same seed and
    // weekend.
    EXPECT_EQ(test::ReadBytes(tmp.path() / "week/RCVN/UM.txt"),
              BuildSampleFiles(GenerateSampleWeek(5, kSaturday)).at("RCVN/UM.txt"));

    // Writing into the folder just filled fails with status 1.
    test::CliResult again = test::RunCli({"sample", dir});
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("not an empty folder"), std::string::npos) << again.err;
}

TEST(SampleWeekTest, CommandRejectsBadArguments) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"sample"}, "usage"},
        {{"sample", "x", "--date", "20261332"}, "not a date"},
        {{"sample", "x", "--seed", "-3"}, "not a whole number"},
        {{"sample", "x", "--seed"}, "needs a value"},
        {{"sample", "x", "--colour"}, "unknown option"},
    };
    for (const Case& c : cases) {
        test::CliResult r = test::RunCli(c.args);
        // Argument errors exit with 2, kept apart from the 1 for a folder in use.
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Rejected arguments must not create the folder named "x" in the working directory.
        EXPECT_FALSE(std::filesystem::exists("x"));
    }
}

} // namespace
} // namespace pw::sample
