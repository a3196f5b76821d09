/*
 * Runs the command-line record command on odds files and other record files and checks its output
 * line by line. The file name's prefix picks the record class, and a file with several snapshots
 * prints the last one. An unknown prefix, a missing or empty file, or a missing argument gives a
 * non-zero status and an error message.
 */
#include "OddsTestRecords.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

using test::RunCli;
using test::TempDir;
using test::WriteBytes;

// Prepending a newline lets the first line match, and requiring one after the line makes the match
// whole, so "File=-1" cannot match inside "File=-10". A last line without its newline is not
// found.
bool HasLine(const std::string& out, const std::string& line) {
    return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

TEST(RecordCommand, PrintsTheOddsOfTheLastSnapshot) {
    TempDir dir;
    RecordBuilder early = test::OddsRecordHeader("O1", 3, "06011000");
    RecordBuilder late = test::OddsRecordHeader("O1", 3, "06011130");
    late.SetNum("単勝オッズ.オッズ", 25, 1)
        .SetRaw("単勝オッズ.オッズ", "----", 2)
        .SetNum("単勝オッズ.オッズ", 123, 3);
    std::string file = dir.str() + "ZO2024060105111.odz";
    WriteBytes(file, early.Line() + late.Line());
    test::CliResult r = RunCli({"record", file});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(HasLine(r.out, "File=-1")) << r.out;
    // The second record, announced 06011130, supplies the time. Horse 1 at 2.5 ranks first, and
    // cancelled horse 2 comes third, after horse 3 at 12.3.
    EXPECT_TRUE(HasLine(r.out, "OddsTime=11:30"));
    EXPECT_TRUE(HasLine(r.out, "Tan(2)= ﾄﾘｹｼ"));
    EXPECT_TRUE(HasLine(r.out, "SrtTanUma(1)=1"));
    EXPECT_TRUE(HasLine(r.out, "SrtTanUma(3)=2"));
    EXPECT_TRUE(HasLine(r.out, "WkRenColor(8)=#FF80FF"));
}

TEST(RecordCommand, EachPrefixHasItsClass) {
    struct Case {
        const char* name;
        std::string line;
        const char* expected; // a line of the output
    } cases[] = {
        {"QO2024060105111.txt", test::TrioRecord("O6", 3, [](int, int, int) { return 55LL; }).Line(),
         "zUma(1)= 1- 2- 3"},
        {"UO2024060105111.txt", test::PairRecord("O2", 3, [](int, int) { return 55LL; }).Line(),
         "zOdds(1)=    5.5"},
        {"RA2024060105111.txt", RecordBuilder("RA").Line(), "File=-1"},
        {"SE202406010511101.txt", RecordBuilder("SE").Line(), "Count=1"},
        {"WH2024060105111.txt", RecordBuilder("WH").Line(), "File=-1"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        WriteBytes(dir.path() / c.name, c.line);
        test::CliResult r = RunCli({"record", (dir.path() / c.name).string()});
        EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
        EXPECT_TRUE(HasLine(r.out, c.expected)) << c.name << ":\n" << r.out.substr(0, 2000);
    }
}

TEST(RecordCommand, UnknownPrefixMissingAndEmptyFilesFail) {
    TempDir dir;
    WriteBytes(dir.path() / "XX1.txt", "XX\r\n");
    WriteBytes(dir.path() / "ZO1.txt", "");
    struct Case {
        std::vector<std::string> args;
        bool printsFileFalse;
    } cases[] = {
        {{"record", (dir.path() / "XX1.txt").string()}, false},
        {{"record", (dir.path() / "ZO9.txt").string()}, false},
        {{"record", (dir.path() / "ZO1.txt").string()}, true},
        {{"record"}, false},
    };
    for (const Case& c : cases) {
        test::CliResult r = RunCli(c.args);
        EXPECT_NE(r.status, 0) << c.args.back();
        EXPECT_FALSE(r.err.empty()) << c.args.back();
        // Only the empty file gets as far as printing File=0 before failing; the other cases print
        // no such line.
        EXPECT_EQ(HasLine(r.out, "File=0"), c.printsFileFalse) << c.args.back();
    }
}

} // namespace
} // namespace pw
