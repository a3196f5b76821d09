/*
 * Tests the text report that Tohyo_PL builds from a day's PAT vote log and from the payout and
 * odds files in a data folder. It covers bet lines with odds, payout and profit, refunds for
 * scratched horses, each vote's summary with the running totals, and votes cut short by the end of
 * the log. It also covers report file names, the entries of the vote list, CR LF to LF conversion,
 * listing a year's logs, numbering new note files, and the odds viewer's Pat_Log grid. The fixture
 * writes the payouts, the win and place odds and the pair odds of one race into a temporary folder
 * before each test writes its log.
 */
#include "betting/NoteReport.h"
#include "BettingFixtures.h"
#include "betting/PatLog.h"
#include "records/OddsTestRecords.h"
#include "records/layout/RecordBuilder.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "support/TestSupport.h"
#include "text/FixedText.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

using test::VoteRecord;
using test::VoteSlot;

// Rule of dashes that closes a vote's bet lines before its summary.
const std::string kLine58 = std::string(58, '-');

// Row of 58 half-width middle dots that separates a vote's summary from the running totals.
std::string Dots() {
    std::string s;
    for (int i = 0; i < 58; ++i) {
        s += "･";
    }
    return s;
}

// The payouts of Tokyo race 11 on 2024-05-26: quinella 3-7 at 1,230 yen,
// win 7 at 350 yen.
std::string Payouts() {
    RecordBuilder hr("HR");
    // Year 2024, month-day 526, track 5 and race 11 give the HR202405260511 name that SetUp
    // writes. The pair 0307 is quinella 3-7.
    hr.Set("データ区分", "2").SetNum("開催年", 2024).SetNum("開催月日", 526).SetNum("競馬場コード", 5);
    hr.SetNum("レース番号", 11);
    hr.SetNum("単勝払戻.馬番", 7, 1).SetNum("単勝払戻.払戻金", 350, 1);
    hr.Set("馬連払戻.組番", "0307", 1).SetNum("馬連払戻.払戻金", 1230, 1);
    return hr.Line();
}

// Win and place odds of 10 runners; horses 4 and 6 scratched.
std::string WinPlaceOdds() {
    RecordBuilder o1 = test::OddsRecordHeader("O1", 10);
    for (int h = 1; h <= 10; ++h) {
        o1.SetNum("単勝オッズ.馬番", h, h).SetNum("複勝オッズ.馬番", h, h);
        if (h == 4 || h == 6) {
            // A ---- field marks a scratched horse, and the report shows bets on it as ﾄﾘｹｼ.
            o1.SetRaw("単勝オッズ.オッズ", "----", h).SetRaw("複勝オッズ.最低オッズ", "----", h);
            o1.SetRaw("複勝オッズ.最高オッズ", "----", h);
        } else {
            // Win odds are stored as 10h+5 tenths, so horse 5 reads 5.5. Place odds run from 1.1
            // up to 2.h.
            o1.SetNum("単勝オッズ.オッズ", 10 * h + 5, h).SetNum("複勝オッズ.最低オッズ", 11, h);
            o1.SetNum("複勝オッズ.最高オッズ", 20 + h, h);
        }
    }
    return o1.Line();
}

class NoteReport : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteBytes(den.path() / "HR202405260511.txt", Payouts());
        test::WriteBytes(den.path() / "ZO202405260511.txt", WinPlaceOdds());
        // Pair odds of a-b are 100a+b tenths, so 3-7 is 307 and prints as 30.7.
        test::WriteBytes(den.path() / "UO202405260511.txt",
                         test::PairRecord("O2", 10, [](int a, int b) { return 100 * a + b; }).Line());
    }
    void WriteLog(const std::string& bytes) { test::WriteBytes(log.path() / "20240526.log", bytes); }
    // Index 0 reports every vote in the log. A positive index picks one vote counting from 1, so
    // Report(2) holds only the second vote.
    std::string Report(int index) { return Tohyo_PL(log.str(), "20240526.log", index, den.str()); }

    test::TempDir den, log;
};

TEST_F(NoteReport, AWinningQuinellaShowsPayoutAndProfit) {
    WriteLog(VoteRecord({{"東京(日)", "11R", "馬連", "3-7", "200"},
                         {"東京(日)", "11R", "単勝", "5", "100"},
                         {"東京(日)", "11R", "ワイド", "1-2", "100"}}));
    const std::string r = Report(0);
    // The bet line shows the 1,230 yen paid per 100 yen. Its profit is 1,230 × 2 − 200 = 2,260 for
    // the 200 yen staked.
    EXPECT_NE(r.find("   1 東京 (日) 11R 馬連    3- 7   " + FixRight("30.7", 16) + "     200 払戻 " +
                     FixRight("1230", 10) + " 利益 " + FixRight("2260", 12) + "\r\n"),
              std::string::npos)
        << r;
    // Win 5 loses, so its line has odds but no payout or profit.
    EXPECT_NE(r.find("   2 東京 (日) 11R 単勝    5      " + FixRight("5.5", 16) + "     100\r\n"),
              std::string::npos)
        << r;
    // The vote paid 2,460 yen against 400 yen bought, a profit of 2,060.
    EXPECT_NE(r.find(" 払戻" + std::string(41, ' ') + FixRight("2,460円", 12) + "\r\n"), std::string::npos)
        << r;
    EXPECT_NE(r.find(" 利益" + std::string(41, ' ') + FixRight("2,060円", 12) + "\r\n"), std::string::npos)
        << r;
    EXPECT_NE(r.find(" 収支計算高" + std::string(35, ' ') + FixRight("2,060円", 12)), std::string::npos) << r;
}

TEST_F(NoteReport, TwoScratchedBetsAreRefunded) {
    WriteLog(VoteRecord({{"東京(日)", "11R", "単勝", "4", "100"}, {"東京(日)", "11R", "複勝", "6", "300"}},
                        "1005") +
             VoteRecord({{"東京(日)", "11R", "単勝", "7", "100"}}, "1010", "0013"));
    const std::string r = Report(0);
    const std::string note = std::string(10, ' ') + " 返還あり\r\n";
    // Bets on horses 4 and 6 are refunded, 100 + 300 = 400 yen. Only the win on 7 pays (350 yen),
    // and the purchase still counts all 500 yen.
    EXPECT_NE(r.find("   1 東京 (日) 11R 単勝    4      " + FixRight("ﾄﾘｹｼ", 16) + "     100" + note),
              std::string::npos)
        << r;
    // A refunded place bet shows ﾄﾘｹｼ in both halves of the odds range.
    EXPECT_NE(r.find("   2 東京 (日) 11R 複勝    6      " + FixRight("ﾄﾘｹｼ-   ﾄﾘｹｼ", 16) + "     300" + note),
              std::string::npos)
        << r;
    EXPECT_NE(r.find(" 返還" + std::string(41, ' ') + FixRight("400円", 12)), std::string::npos) << r;
    EXPECT_NE(r.find(" 累計返還額" + std::string(35, ' ') + FixRight("400円", 12)), std::string::npos) << r;
    EXPECT_NE(r.find(" 累計払戻金" + std::string(35, ' ') + FixRight("350円", 12)), std::string::npos) << r;
    EXPECT_NE(r.find(" 累計購入額" + std::string(35, ' ') + FixRight("500円", 12)), std::string::npos) << r;
    // Only the second vote.
    const std::string second = Report(2);
    // The second vote alone carries neither the refund note nor the first vote's receipt number.
    EXPECT_EQ(second.find("返還あり"), std::string::npos);
    EXPECT_NE(second.find("受付番号 0013"), std::string::npos);
    EXPECT_EQ(second.find("受付番号 0012"), std::string::npos);
}

TEST_F(NoteReport, TheWholeReportOfOneVoteByteForByte) {
    // A race the store does not hold: no odds, no payout.
    WriteLog(
        VoteRecord({{"中山(土)", "9R", "３連単", "1→12→3", "1200"}, {"中山(土)", "", "馬単", "5→1", "100"}},
                   "0930", "0007"));
    const std::string eq(58, '=');
    // The race is absent from the data folder, so the 16-wide odds column stays blank and profit
    // is −1,300. Race 9 pads to 09R, the empty race prints 00R, and 1→12→3 prints as 1-12- 3. The
    // report starts with CR LF and has no line end after its last line.
    const std::string expected =
        "\r\n" + eq + "\r\n" + " 2024年 05月 26日 09時 30分 受付番号 0007 (00000345) PAT 1 \r\n" + eq +
        "\r\n" + "   1 中山 (土) 09R ３連単  1-12- 3" + std::string(16, ' ') + "    1200\r\n" +
        "   2 中山 (土) 00R 馬単    5- 1   " + std::string(16, ' ') + "     100\r\n" + "\r\n" + kLine58 +
        "\r\n" + " 受付ベット数" + std::string(34, ' ') + "    2ベット\r\n" + " 購入" + std::string(41, ' ') +
        "     1,300円\r\n" + " 払戻" + std::string(41, ' ') + "         0円\r\n" + " 返還" +
        std::string(41, ' ') + "         0円\r\n" + " 利益" + std::string(41, ' ') + "    -1,300円\r\n" +
        "\r\n" + Dots() + "\r\n" + " 累計購入額" + std::string(35, ' ') + "     1,300円\r\n" + " 累計払戻金" +
        std::string(35, ' ') + "         0円\r\n" + " 累計返還額" + std::string(35, ' ') +
        "         0円\r\n" + " 収支計算高" + std::string(35, ' ') + "    -1,300円";
    EXPECT_EQ(Report(1), expected);
}

TEST_F(NoteReport, NamesListsAndTruncatedLogs) {
    // The whole day's report takes the log's date, and index 2 appends 002.
    EXPECT_EQ(ReportFileName("20240526.log", 0), "LG20240526.txt");
    EXPECT_EQ(ReportFileName("20240526.log", 2), "LG20240526002.txt");

    WriteLog("");
    // An empty log still lists the entry for all votes.
    EXPECT_EQ(VoteListEntries(log.str() + "20240526.log"), std::vector<std::string>{"全投票内容"});

    // Two votes, the second cut after its tenth bet slot.
    std::vector<VoteSlot> many;
    for (int k = 0; k < 20; ++k) {
        many.push_back({"東京(日)", "11R", "単勝", std::to_string(k % 10 + 1), "100"});
    }
    std::string second = VoteRecord(many, "1130", "0013");
    // Keeping 40 + 42 × 10 = 460 bytes of the second record leaves its header and ten whole bet
    // slots.
    WriteLog(VoteRecord({{"東京(日)", "11R", "単勝", "7", "100"}}) + second.substr(0, 40 + 42 * 10));
    EXPECT_EQ(VoteListEntries(log.str() + "20240526.log"),
              (std::vector<std::string>{"全投票内容", "05/26 10:05受付", "05/26 11:30受付 途中切れ"}));
    const std::string r = Report(2);
    // The tenth slot has k = 9, so it bets on horse 9 % 10 + 1 = 10.
    EXPECT_NE(r.find("  10 東京 (日) 11R 単勝   10"), std::string::npos) << r;
    EXPECT_EQ(r.find("  11 東京"), std::string::npos) << r;
    // A line end left over after the last record is no vote.
    WriteLog(VoteRecord({{"東京(日)", "11R", "単勝", "7", "100"}}) + "\r\n");
    // One entry for all votes plus one for the single vote.
    EXPECT_EQ(VoteListEntries(log.str() + "20240526.log").size(), 2u);
    // A log that does not exist yields an empty report.
    EXPECT_EQ(Tohyo_PL(log.str(), "missing.log", 0, den.str()), "");
}

// A vote cut short by the end of the log (its header says 49 bets and
// 5,000 yen; the log holds ten bets and part of the eleventh) is marked, and
// its bets, purchase and the running totals count only the ten bets held.
TEST_F(NoteReport, AVoteCutShortIsMarkedAndCountsOnlyWhatTheLogHolds) {
    std::vector<VoteSlot> many(49, VoteSlot{"東京(日)", "11R", "馬連", "3-7", "100"});
    const std::string cut = VoteRecord(many, "1130", "0013", "5000");
    const std::string first = VoteRecord({{"東京(日)", "11R", "単勝", "7", "100"}});
    // 40 + 42 × 10 + 20 = 480 bytes: the header, ten slots and 20 bytes of the eleventh.
    WriteLog(first + cut.substr(0, 40 + 42 * 10 + 20));
    EXPECT_EQ(VoteListEntries(log.str() + "20240526.log"),
              (std::vector<std::string>{"全投票内容", "05/26 10:05受付", "05/26 11:30受付 途中切れ"}));
    const std::string r = Report(2);
    EXPECT_NE(r.find(" 2024年 05月 26日 11時 30分 受付番号 0013 (00000345) PAT 1 途中切れ\r\n"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find("  10 東京 (日) 11R 馬連    3- 7"), std::string::npos) << r;
    EXPECT_EQ(r.find("  11 東京"), std::string::npos) << r;
    // Ten quinella bets of 100 yen cost 1,000 yen. The 3-7 quinella pays 1,230 per 100, so 12,300
    // yen comes back, a profit of 11,300.
    const std::string summary = "\r\n" + kLine58 + "\r\n" + " 受付ベット数" + std::string(34, ' ') +
                                "   10ベット\r\n" + " 購入" + std::string(41, ' ') + FixRight("1,000円", 12) +
                                "\r\n" + " 払戻" + std::string(41, ' ') + FixRight("12,300円", 12) + "\r\n" +
                                " 返還" + std::string(41, ' ') + FixRight("0円", 12) + "\r\n" + " 利益" +
                                std::string(41, ' ') + FixRight("11,300円", 12) + "\r\n";
    EXPECT_NE(r.find(summary), std::string::npos) << r;
    // The running totals add the first vote: bought 100 + 1,000 = 1,100, paid 350 + 12,300 =
    // 12,650, balance 11,550.
    const std::string all = Report(0);
    EXPECT_NE(all.find(" 累計購入額" + std::string(35, ' ') + FixRight("1,100円", 12)), std::string::npos)
        << all;
    EXPECT_NE(all.find(" 累計払戻金" + std::string(35, ' ') + FixRight("12,650円", 12)), std::string::npos)
        << all;
    EXPECT_NE(all.find(" 収支計算高" + std::string(35, ' ') + FixRight("11,550円", 12)), std::string::npos)
        << all;
    // The odds viewer lists the bets held, not the one cut in half.
    Grid grid(1, 4);
    // Eleven rows: the first vote's win bet plus the ten whole quinella slots. The half slot adds
    // nothing.
    EXPECT_EQ(Pat_Log(log.str() + "20240526.log", grid, "東京", 11, {}), 11);

    // Cut inside the header: the fields it holds, no bets, nothing bought.
    WriteLog(first + cut.substr(0, 30));
    EXPECT_EQ(VoteListEntries(log.str() + "20240526.log").back(), "05/26 11:30受付 途中切れ");
    const std::string head = Report(2);
    EXPECT_NE(head.find(" 受付番号 0013 (00000345) PAT 1 途中切れ\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find(" 受付ベット数" + std::string(34, ' ') + "    0ベット\r\n"), std::string::npos)
        << head;
    EXPECT_NE(head.find(" 購入" + std::string(41, ' ') + FixRight("0円", 12)), std::string::npos) << head;

    // A last vote without its line end is whole.
    WriteLog(first + cut.substr(0, cut.size() - 2));
    EXPECT_EQ(VoteListEntries(log.str() + "20240526.log").back(), "05/26 11:30受付");
    // When the vote is whole, its purchase is the header's 5,000 yen, not 49 × 100 = 4,900.
    EXPECT_NE(Report(2).find(" 購入" + std::string(41, ' ') + FixRight("5,000円", 12)), std::string::npos);
}

TEST(NoteReportLines, TheCommandLineEndsLinesWithLf) {
    EXPECT_EQ(WithLfLineEnds("\r\n===\r\n 受付\r\n\r\n 収支"), "\n===\n 受付\n\n 収支");
    // In "\n\r\r\n" the LF and the first CR stay, and only the final CR LF pair becomes one LF.
    EXPECT_EQ(WithLfLineEnds("a\rb\n\r\r\n"), "a\rb\n\r\n"); // only CR LF pairs change
    EXPECT_EQ(WithLfLineEnds(""), "");
}

TEST_F(NoteReport, LogsOfAYearNewestFirstAndNewNoteFiles) {
    for (const char* name : {"20240518.log", "20240526.log", "20231230.log", "20240601.txt"}) {
        test::WriteBytes(log.path() / name, "");
    }
    // Only .log files of the asked year are listed, newest first. The 2023 log and the .txt file
    // are left out.
    EXPECT_EQ(LogFilesOfYear(log.str(), 2024), (std::vector<std::string>{"20240526.log", "20240518.log"}));
    test::TempDir bet;
    // The name is the date's last six digits plus a two-digit serial. The lowest free serial wins,
    // so with 01 and 03 taken it picks 02. Serials are counted per extension.
    EXPECT_EQ(NewNoteFileName(bet.str(), "20240526", ".bet"), bet.str() + "24052601.bet");
    test::WriteBytes(bet.path() / "24052601.bet", "");
    test::WriteBytes(bet.path() / "24052603.bet", "");
    EXPECT_EQ(NewNoteFileName(bet.str(), "20240526", ".bet"), bet.str() + "24052602.bet");
    EXPECT_EQ(NewNoteFileName(bet.str(), "20240526", ".csv"), bet.str() + "24052601.csv");
}

TEST_F(NoteReport, TheOddsViewerListsTheVotesOfItsRace) {
    WriteLog(VoteRecord({{"東京(日)", "11R", "馬連", "3-7", "200"},
                         {"東京(日)", "10R", "単勝", "5", "100"},
                         {"中山(日)", "11R", "単勝", "5", "100"},
                         {"東京(日)", "11R", "単勝", "4", "300"}}));
    vWak wak(den.str());
    wak.Jv_Open_AUTO("ZO202405260511");
    vUma uma(den.str());
    uma.Jv_Open_AUTO("UO202405260511");
    // Row 1 starts with stale text. Afterwards the grid has three rows: the header and one row for
    // each of the two matching bets.
    Grid grid(3, 4);
    grid.SetText(1, 0, "old");
    // Only the two bets on Tokyo race 11 are listed. The race 10 bet and the Nakayama bet are
    // skipped.
    EXPECT_EQ(Pat_Log(log.str() + "20240526.log", grid, "東京", 11, {&wak, &uma}), 2);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Text(1, 0) + "|" + grid.Text(1, 1) + "|" + grid.Text(1, 2) + "|" + grid.Text(1, 3),
              "馬連|3- 7|   30.7|200");
    EXPECT_EQ(grid.FontSize(1, 0), 9);
    // Horse 4 is scratched in the win odds read through wak.
    EXPECT_EQ(grid.Text(2, 0) + "|" + grid.Text(2, 1) + "|" + grid.Text(2, 2), "単勝|4| ﾄﾘｹｼ");
    EXPECT_EQ(Pat_Log(log.str() + "missing.log", grid, "東京", 11, {}), 0);
    // A missing log lists nothing and cuts the grid back to its header row.
    EXPECT_EQ(grid.Rows(), 1);
}

} // namespace
} // namespace pw
