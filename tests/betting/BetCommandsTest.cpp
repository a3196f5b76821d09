/*
 * Runs the command-line tool through RunCli with a temporary home directory and checks the exact
 * text it prints for bets read, bets save, notebet and payouts, and its exit status on bad input.
 * Each test writes its input files into a fresh TempDir, converted with ToSjis, so the commands
 * read the encoding they would find on disk. As the assertions show, status 0 is success, 1 is a
 * missing, unreadable or refused input, and 2 is a malformed argument such as a badly written
 * date.
 */
#include "BettingFixtures.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

using test::RunCli;

class BetCommands : public ::testing::Test {
protected:
    // dir.str() is joined directly to file names throughout, so it ends in a separator and this
    // gives the home folder inside the temporary directory.
    std::string home() const { return dir.str() + "home"; }
    test::TempDir dir;
};

TEST_F(BetCommands, ReadPrintsElevenColumnsAndTheTotals) {
    test::WriteBytes(dir.path() / "a.bet", ToSjis("TK 11R U 1-2-3 500\r\n"));
    test::WriteBytes(dir.path() / "b.csv", ToSjis("NK,9R,UT,3=7,1000,10:30\r\n"));
    test::CliResult r = RunCli({"--home", home(), "bets", "read", dir.str() + "a.bet", dir.str() + "b.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    // '1-2-3' under 馬連 expands to three pairs at 500 each, and '3=7' under 馬単 expands to both
    // orders at 1000. The footer therefore reads 5 tickets and 3×500 + 2×1000 = 3,500 yen.
    EXPECT_EQ(r.out, "東京\t11\t馬連\t1\t2\t\t\t500\t\t\t\n"
                     "東京\t11\t馬連\t1\t3\t\t\t500\t\t\t\n"
                     "東京\t11\t馬連\t2\t3\t\t\t500\t\t\t\n"
                     "中山\t9\t馬単\t3\t7\t\t\t1000\t\t\t10:30\n"
                     "中山\t9\t馬単\t7\t3\t\t\t1000\t\t\t10:30\n"
                     "   5枚     3,500円\n");
    // A file that cannot be opened gives status 1, and the error text names it.
    r = RunCli({"--home", home(), "bets", "read", dir.str() + "missing.bet"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("missing.bet"), std::string::npos);
}

TEST_F(BetCommands, ReadNamesTheLinesItRefuses) {
    // These lines end in a bare CR, so the line numbers in the messages also show that CR alone
    // counts as a line end.
    test::WriteBytes(dir.path() / "a.bet",
                     ToSjis("TK 11R U 1-2 500\rTK 11R W 3-9 500\rTK 11R U 3-4 123456789\rTK 11R T 7 100\r"));
    test::CliResult r = RunCli({"--home", home(), "bets", "read", dir.str() + "a.bet"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "東京\t11\t馬連\t1\t2\t\t\t500\t\t\t\n"
                     "東京\t11\t単勝\t7\t\t\t\t100\t\t\t\n"
                     "   2枚       600円\n");
    EXPECT_EQ(r.err,
              "pursewright-cli: bets: \"" + dir.str() +
                  "a.bet\" line 2: bracket 9 is not in 1-8; its bets are not read\n"
                  "pursewright-cli: bets: \"" +
                  dir.str() +
                  "a.bet\" line 3: the amount 123456700 has more than 8 digits; its bets are not read\n");
}

TEST_F(BetCommands, SaveWritesTheDaysNextFile) {
    test::WriteBytes(dir.path() / "a.bet", ToSjis("TK 11R U 1-2 500\r\n"));
    test::CliResult r = RunCli({"--home", home(), "bets", "save", "20240526", dir.str() + "a.bet"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The name is the date without the century, 240526, plus a two-digit sequence. The second save
    // finds 01 taken and writes 02.
    EXPECT_EQ(r.out, home() + "/BET/24052601.bet\n");
    r = RunCli({"--home", home(), "bets", "save", "20240526", dir.str() + "a.bet"});
    EXPECT_EQ(r.out, home() + "/BET/24052602.bet\n");
    // A date with separators is an argument error, status 2.
    EXPECT_EQ(RunCli({"--home", home(), "bets", "save", "2024-05-26", dir.str() + "a.bet"}).status, 2);
}

TEST_F(BetCommands, NotebetPrintsTheReportAndPayoutsTheGrid) {
    test::WriteBytes(dir.path() / "20240526.log",
                     test::VoteRecord({{"東京(日)", "11R", "単勝", "7", "100"}}) +
                         test::VoteRecord({{"東京(日)", "12R", "単勝", "3", "200"}}));
    // The log holds two records, 11R and 12R. Argument 2 gives a report with the 12R bet and
    // without 11R, and argument 3 is refused with status 1.
    test::CliResult r = RunCli({"--home", home(), "notebet", dir.str() + "20240526.log", "2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("   1 東京 (日) 12R 単勝    3"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("11R"), std::string::npos) << r.out;
    // The log's records end in CRLF, but the printed report contains no CR.
    EXPECT_EQ(r.out.find('\r'), std::string::npos);
    EXPECT_EQ(RunCli({"--home", home(), "notebet", dir.str() + "20240526.log", "3"}).status, 1);

    RecordBuilder hr("HR");
    hr.SetNum("開催年", 2024).SetNum("開催月日", 526).SetNum("競馬場コード", 5).SetNum("レース番号", 11);
    hr.SetNum("単勝払戻.馬番", 7, 1).SetNum("単勝払戻.払戻金", 350, 1);
    std::filesystem::create_directories(dir.path() / "home/DEN");
    test::WriteBytes(dir.path() / "home/DEN/HR202405260511.txt", hr.Line());
    r = RunCli({"--home", home(), "payouts", "20240526"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the header line is compared exactly. The row check below looks for horse 7 and payout
    // 350 right-aligned in their columns, under the 東京 name the grid shows for course code 5.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "発走\t単勝\t配当\t複勝\t配当\t複勝\t配当\t枠連\t配当\t馬連"
                                                 "\t配当\t馬単\t配当\tワイド\t配当\tワイド\t配当\t"
                                                 "３連複\t配当\t３連単\t配当\t返還");
    EXPECT_NE(r.out.find("東京11R\t 7\t      350\t"), std::string::npos) << r.out;
}

} // namespace
} // namespace pw
