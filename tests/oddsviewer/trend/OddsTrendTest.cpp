// The odds movement of a race read from made-up odds files: gaps for
// abnormal fields, one snapshot per announcement time, a runner scratched
// during the day, a single snapshot, the latest file without a history, the
// close ending the series, the implied money and the pools of every bet
// type.

#include "oddsviewer/trend/OddsTrend.h"
#include "oddsviewer/trend/OddsHistory.h"
#include "records/OddsTestRecords.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pw {
namespace {

using test::OddsRecordHeader;
using test::TempDir;
using test::WriteBytes;

// The key does double duty: it names the files the reader opens (a two-letter prefix, the key,
// then .odz for the history or .txt for the latest file), and it picks out the lines of this race,
// so a line of another race is passed over even inside these files.
const std::string kKey = "202406010511"; // the race of OddsRecordHeader

// One runner's fields of a win/place record, as stored.
struct Fields {
    // Odds are stored in tenths, so "0100" reads as 100 and shows as 10.0. By default every runner
    // is most popular, with place odds of 11.0 to 13.0.
    std::string win = "0100";
    std::string popularity = "01";
    std::string low = "0110";
    std::string high = "0130";
};

// A win/place record of the race: the runners' fields (horse numbers
// 1..n), the win pool in votes (a number, or raw text) and the data kind.
std::string Win(std::string_view announced, const std::vector<Fields>& runners, std::string_view winPool,
                char kind = '1') {
    // The announcement time is month, day, hour and minute. With the race's year, "06011010"
    // becomes the snapshot time "202406011010" and minute 610.
    RecordBuilder b = OddsRecordHeader("O1", static_cast<int>(runners.size()), announced);
    // The tests pass '3' for the final odds of the close, '4' for confirmed odds and '0' for a
    // line the reader must pass over.
    b.Set("データ区分", std::string(1, kind));
    for (size_t i = 0; i < runners.size(); ++i) {
        const int h = static_cast<int>(i) + 1;
        // Entries are numbered from 1 by horse number. The odds go in by SetRaw as the test gives
        // them, so texts such as "----" and blanks are stored as they stand.
        b.Set("単勝オッズ.馬番", test::Two(h), h).SetRaw("単勝オッズ.オッズ", runners[i].win, h);
        b.SetRaw("単勝オッズ.人気順", runners[i].popularity, h);
        b.Set("複勝オッズ.馬番", test::Two(h), h).SetRaw("複勝オッズ.最低オッズ", runners[i].low, h);
        b.SetRaw("複勝オッズ.最高オッズ", runners[i].high, h);
    }
    // The win pool is raw text so that zeros and blanks can be tried. The place pool is always 700
    // votes, which is why every series here has a place pool of 70,000 yen.
    b.SetRaw("単勝票数合計", winPool).SetNum("複勝票数合計", 700);
    return b.Line();
}

// Win odds fields (4 digits) of runners 1..n with popularity by order given.
std::vector<Fields> Odds(const std::vector<std::string>& win) {
    std::vector<Fields> runners;
    for (size_t i = 0; i < win.size(); ++i) {
        // Popularity follows the order given, not the odds, and the place fields stay fixed.
        runners.push_back({win[i], test::Two(static_cast<int>(i) + 1), "0110", "0130"});
    }
    return runners;
}

std::string Pool(long long votes) {
    std::string digits = std::to_string(votes);
    // The field is eleven digits wide: Pool(5000) gives "00000005000".
    return std::string(11 - digits.size(), '0') + digits;
}

class OddsTrendTest : public ::testing::Test {
protected:
    // Each test has its own TempDir, so the files of one test never reach another. Writing a name
    // again replaces the file, which the latest-file test relies on.
    void Put(const std::string& name, const std::string& bytes) { WriteBytes(dir_.path() / name, bytes); }
    OddsTrend Read() { return ReadOddsTrend(dir_.str(), kKey); }
    std::vector<std::string> Labels(const OddsTrend& t) {
        std::vector<std::string> labels;
        for (const TrendSnapshot& s : t.snapshots) {
            // The label needs the race key because a snapshot from another day carries its date,
            // as in "05/31 18:00".
            labels.push_back(s.Label(t.raceKey));
        }
        return labels;
    }

    TempDir dir_;
};

TEST_F(OddsTrendTest, AbnormalFieldsAreGapsNeverZeros) {
    std::vector<Fields> runners = {
        {"0123", "01", "0110", "0150"}, // odds
        {"----", "--", "----", "----"}, // scratched
        {"****", "**", "****", "****"}, // scratched
        {"    ", "  ", "    ", "    "}, // blank
        {"0000", "00", "0000", "0000"}, // zero
        {"1x3 ", "0a", "12.3", "-12 "}, // damaged
    };
    // The same runners appear at three times, with the win pool as zeros, as 5,000 votes and as
    // blanks.
    Put("ZO" + kKey + ".odz", Win("06011000", runners, "00000000000") + Win("06011030", runners, Pool(5000)) +
                                  Win("06011040", runners, "           "));
    OddsTrend t = Read();
    ASSERT_EQ(t.snapshots.size(), 3u);
    ASSERT_EQ(t.Runners(), 6);
    for (size_t s = 0; s < 3; ++s) {
        const TrendPoint& ok = t.Point(s, 1);
        EXPECT_EQ(ok.winOdds, 123);
        EXPECT_EQ(ok.popularity, 1);
        EXPECT_EQ(ok.placeLow, 110);
        EXPECT_EQ(ok.placeHigh, 150);
        EXPECT_FALSE(ok.scratched);
        for (int h = 2; h <= 6; ++h) {
            const TrendPoint& p = t.Point(s, h);
            EXPECT_FALSE(p.winOdds) << h;
            EXPECT_FALSE(p.popularity) << h;
            EXPECT_FALSE(p.placeLow) << h;
            EXPECT_FALSE(p.placeHigh) << h;
            EXPECT_FALSE(p.money) << h;
            EXPECT_FALSE(p.moneyChange) << h;
            // Only dashes and stars count as scratched. Blanks, zeros and damaged text leave a
            // plain gap.
            EXPECT_EQ(p.scratched, h == 2 || h == 3) << h;
        }
    }
    // A win pool of zeros or blanks is a gap, and so is the money it would imply.
    EXPECT_FALSE(t.snapshots[0].Pool(TrendPool::Win));
    EXPECT_FALSE(t.snapshots[0].runners[0].money);
    EXPECT_EQ(t.snapshots[1].Pool(TrendPool::Win), 5000 * kYenPerVote);
    // Money needs both odds and a pool, so only the middle snapshot has it. A change also needs
    // money at the snapshot before, and none of the three has that.
    EXPECT_TRUE(t.snapshots[1].runners[0].money);
    EXPECT_FALSE(t.snapshots[1].runners[0].moneyChange); // no money before
    EXPECT_FALSE(t.snapshots[2].Pool(TrendPool::Win));
    EXPECT_FALSE(t.snapshots[2].runners[0].money);
    EXPECT_FALSE(t.snapshots[2].runners[0].moneyChange);
    // Bet types without a file have no pool.
    EXPECT_EQ(t.snapshots[1].Pool(TrendPool::Place), 700 * kYenPerVote);
    EXPECT_FALSE(t.snapshots[1].Pool(TrendPool::Quinella));
}

TEST_F(OddsTrendTest, ImpliedMoneyIsThePoolAfterTheTakeoutOverTheOdds) {
    Put("ZO" + kKey + ".odz", Win("06011000", Odds({"0040", "0100", "0250"}), Pool(1000000)) +
                                  Win("06011010", Odds({"0032", "0125", "0250"}), Pool(1200000)));
    OddsTrend t = Read();
    ASSERT_EQ(t.snapshots.size(), 2u);
    // 100,000,000 yen, 80% paid out: 4.0 implies 20,000,000 yen.
    EXPECT_DOUBLE_EQ(*t.Point(0, 1).money, 20000000.0);
    EXPECT_DOUBLE_EQ(*t.Point(0, 2).money, 8000000.0);
    EXPECT_DOUBLE_EQ(*t.Point(1, 1).money, 30000000.0);
    EXPECT_DOUBLE_EQ(*t.Point(1, 1).moneyChange, 10000000.0);
    // At 10:10, 1,200,000 votes make 120,000,000 yen, of which 96,000,000 is paid out. At 12.5,
    // runner 2 implies 7,680,000 yen, down from 80,000,000 / 10.0 at 10:00.
    EXPECT_DOUBLE_EQ(*t.Point(1, 2).moneyChange, 7680000.0 - 8000000.0);
    // At 25.0, 96,000,000 yen implies 3,840,000, against 3,200,000 before.
    EXPECT_DOUBLE_EQ(*t.Point(1, 3).moneyChange, 3840000.0 - 3200000.0);
    // A snapshot's minute counts from midnight of the race day.
    EXPECT_EQ(t.snapshots[0].minute, 10 * 60);
    EXPECT_EQ(t.snapshots[1].at, "202406011010");
    EXPECT_FALSE(t.snapshots[1].final);
}

TEST_F(OddsTrendTest, AnAnnouncementTimeCountsOnce) {
    // The history repeats 10:30 (a download arriving twice), the latest file
    // holds it again: its record wins. The quinella is announced at 10:45
    // too: one more snapshot, where the win odds in force are those of 10:30.
    Put("ZO" + kKey + ".odz", Win("06011000", Odds({"0050", "0060"}), Pool(100)) +
                                  Win("06011030", Odds({"0040", "0070"}), Pool(200)) +
                                  Win("06011030", Odds({"0045", "0065"}), Pool(210)));
    Put("ZO" + kKey + ".txt", Win("06011030", Odds({"0042", "0068"}), Pool(220)));
    // A quinella record here carries only its pool.
    auto quinella = [](std::string_view at, long long votes) {
        return OddsRecordHeader("O2", 2, at).SetNum("馬連票数合計", votes).Line();
    };
    Put("UO" + kKey + ".odz", quinella("06011030", 300) + quinella("06011045", 400));
    OddsTrend t = Read();
    EXPECT_EQ(Labels(t), (std::vector<std::string>{"10:00", "10:30", "10:45"}));
    EXPECT_EQ(t.Point(1, 1).winOdds, 42);
    EXPECT_EQ(t.snapshots[1].Pool(TrendPool::Win), 220 * kYenPerVote);
    EXPECT_EQ(t.Point(2, 1).winOdds, 42);
    EXPECT_EQ(t.snapshots[2].Pool(TrendPool::Win), 220 * kYenPerVote);
    // The odds and pool carried to 10:45 are the same as at 10:30, so the change is zero, not a
    // gap.
    EXPECT_DOUBLE_EQ(*t.Point(2, 1).moneyChange, 0.0);
    // Before its first announcement the quinella has no pool.
    EXPECT_FALSE(t.snapshots[0].Pool(TrendPool::Quinella));
    EXPECT_EQ(t.snapshots[1].Pool(TrendPool::Quinella), 300 * kYenPerVote);
    EXPECT_EQ(t.snapshots[2].Pool(TrendPool::Quinella), 400 * kYenPerVote);
}

TEST_F(OddsTrendTest, ARunnerScratchedDuringTheDayBecomesAGap) {
    Put("ZO" + kKey + ".odz", Win("06011000", Odds({"0030", "0050", "0080"}), Pool(1000)) +
                                  Win("06011100", Odds({"0025", "----", "0060"}), Pool(2000)) +
                                  Win("06011200", Odds({"0024", "----", "0055"}), Pool(3000)));
    OddsTrend t = Read();
    ASSERT_EQ(t.snapshots.size(), 3u);
    ASSERT_EQ(t.Runners(), 3);
    EXPECT_EQ(t.Point(0, 2).winOdds, 50);
    EXPECT_TRUE(t.Point(0, 2).money);
    for (size_t s = 1; s < 3; ++s) {
        EXPECT_TRUE(t.Point(s, 2).scratched);
        EXPECT_FALSE(t.Point(s, 2).winOdds);
        EXPECT_FALSE(t.Point(s, 2).money);
        EXPECT_FALSE(t.Point(s, 2).moneyChange);
        // A runner's scratch does not break the changes of the other runners.
        EXPECT_TRUE(t.Point(s, 1).moneyChange);
        EXPECT_TRUE(t.Point(s, 3).moneyChange);
    }
}

TEST_F(OddsTrendTest, AHistoryOfOneSnapshot) {
    Put("ZO" + kKey + ".odz", Win("06011000", Odds({"0030", "0050"}), Pool(1000)));
    OddsTrend t = Read();
    ASSERT_EQ(t.snapshots.size(), 1u);
    EXPECT_EQ(Labels(t), (std::vector<std::string>{"10:00"}));
    EXPECT_TRUE(t.Point(0, 1).money);
    // With one snapshot there is money but nothing to compare it with.
    EXPECT_FALSE(t.Point(0, 1).moneyChange);
}

TEST_F(OddsTrendTest, TheLatestFileWithoutAHistory) {
    // Odds during sales.
    Put("ZO" + kKey + ".txt", Win("06011000", Odds({"0030", "0050"}), Pool(1000)));
    OddsTrend t = Read();
    ASSERT_EQ(t.snapshots.size(), 1u);
    EXPECT_FALSE(t.snapshots[0].final);
    EXPECT_EQ(t.Point(0, 2).winOdds, 50);
    // Confirmed odds announced without a time.
    Put("ZO" + kKey + ".txt", Win("00000000", Odds({"0031", "0049"}), Pool(1500), '4'));
    t = Read();
    ASSERT_EQ(t.snapshots.size(), 1u);
    EXPECT_TRUE(t.snapshots[0].final);
    EXPECT_EQ(t.snapshots[0].at, "");
    EXPECT_EQ(Labels(t), (std::vector<std::string>{"確定"}));
    EXPECT_EQ(t.Point(0, 2).winOdds, 49);
}

TEST_F(OddsTrendTest, TheCloseEndsTheSeriesWithItsLatestStage) {
    // The history ends with the final odds of the close (kind 3, 15:40);
    // the latest file holds the confirmed odds (kind 4, no time) and a
    // stray snapshot after the close.
    Put("ZO" + kKey + ".odz", Win("06011500", Odds({"0030", "0050"}), Pool(1000)) +
                                  Win("06011540", Odds({"0028", "0052"}), Pool(2000), '3'));
    Put("ZO" + kKey + ".txt", Win("00000000", Odds({"0027", "0053"}), Pool(2100), '4') +
                                  Win("06011545", Odds({"0099", "0099"}), Pool(2200)));
    OddsTrend t = Read();
    // The kind-3 close at 15:40 and the confirmed odds make a single final snapshot. The 15:45
    // line after the close is dropped.
    EXPECT_EQ(Labels(t), (std::vector<std::string>{"15:00", "確定"}));
    EXPECT_TRUE(t.snapshots[1].final);
    EXPECT_EQ(t.snapshots[1].at, "202406011540");
    EXPECT_EQ(t.snapshots[1].minute, 15 * 60 + 40);
    // The values are the confirmed ones, 2.7 and a pool of 2,100 votes, while the time stays that
    // of the close.
    EXPECT_EQ(t.Point(1, 1).winOdds, 27);
    EXPECT_EQ(t.snapshots[1].Pool(TrendPool::Win), 2100 * kYenPerVote);
}

TEST_F(OddsTrendTest, PoolsOfEveryBetTypeAndTheRunnersBrackets) {
    const std::string at = "06011000";
    Put("ZO" + kKey + ".odz", Win(at, Odds(std::vector<std::string>(10, "0100")), Pool(1000)));
    // Each bet type comes from its own file prefix and record type. The trifecta is read from the
    // latest file alone.
    Put("UO" + kKey + ".odz", OddsRecordHeader("O2", 10, at).SetNum("馬連票数合計", 2000).Line());
    Put("WO" + kKey + ".odz", OddsRecordHeader("O3", 10, at).SetNum("ワイド票数合計", 3000).Line());
    Put("SO" + kKey + ".odz", OddsRecordHeader("O4", 10, at).SetNum("馬単票数合計", 4000).Line());
    Put("YO" + kKey + ".odz", OddsRecordHeader("O5", 10, at).SetNum("3連複票数合計", 5000).Line());
    Put("QO" + kKey + ".txt", OddsRecordHeader("O6", 10, at).SetNum("3連単票数合計", 6000).Line());
    OddsTrend t = Read();
    ASSERT_EQ(t.snapshots.size(), 1u);
    const TrendSnapshot& s = t.snapshots[0];
    EXPECT_EQ(s.Pool(TrendPool::Win), 100000);
    EXPECT_EQ(s.Pool(TrendPool::Place), 70000);
    // No file here holds a bracket pool.
    EXPECT_FALSE(s.Pool(TrendPool::Bracket));
    EXPECT_EQ(s.Pool(TrendPool::Quinella), 200000);
    EXPECT_EQ(s.Pool(TrendPool::Wide), 300000);
    EXPECT_EQ(s.Pool(TrendPool::Exacta), 400000);
    EXPECT_EQ(s.Pool(TrendPool::Trio), 500000);
    EXPECT_EQ(s.Pool(TrendPool::Trifecta), 600000);
    // With 10 runners brackets 7 and 8 hold two horses each.
    ASSERT_EQ(t.Runners(), 10);
    const int brackets[] = {1, 2, 3, 4, 5, 6, 7, 7, 8, 8};
    for (int h = 1; h <= 10; ++h) {
        EXPECT_EQ(t.runners[static_cast<size_t>(h - 1)].horse, h);
        EXPECT_EQ(t.runners[static_cast<size_t>(h - 1)].bracket, brackets[h - 1]) << h;
    }
    // Runner 3 is in bracket 3, shown red with white numbers. Runner 1 in bracket 1 is shown with
    // black numbers.
    EXPECT_EQ(t.runners[2].back, Colours::Red);
    EXPECT_EQ(t.runners[2].fore, Colours::White);
    EXPECT_EQ(t.runners[0].fore, Colours::Black);
}

TEST_F(OddsTrendTest, LinesOfOtherRacesTypesOrKindsArePassedOver) {
    std::string otherRace = Win("06011000", Odds({"0010"}), Pool(1));
    // Bytes 25 and 26 hold the race number; writing "12" there moves the line to race 12.
    otherRace.replace(25, 2, "12"); // race 12
    std::string deleted = Win("06011005", Odds({"0011"}), Pool(1), '0');
    std::string damagedTime = Win("0601xx10", Odds({"0012"}), Pool(1));
    Put("ZO" + kKey + ".odz", otherRace + deleted + damagedTime + Win("06011010", Odds({"0013"}), Pool(1)));
    // A record is taken only from the file of its own bet type.
    Put("UO" + kKey + ".odz", Win("06011020", Odds({"0014"}), Pool(1))); // a win record in the quinella file
    OddsTrend t = Read();
    EXPECT_EQ(Labels(t), (std::vector<std::string>{"10:10"}));
    EXPECT_EQ(t.Point(0, 1).winOdds, 13);
}

TEST_F(OddsTrendTest, ARaceWithoutOddsHasNoSeries) {
    EXPECT_TRUE(Read().Empty());
    Put("ZO" + kKey + ".odz", Win("06011000", Odds({"0030"}), Pool(1)));
    EXPECT_FALSE(Read().Empty());
    // A key that is not a race key gives no series, whatever it names.
    EXPECT_TRUE(ReadOddsTrend(dir_.str(), "../../etc/pa").Empty());
    // A key of ten digits is too short and gives no series.
    EXPECT_TRUE(ReadOddsTrend(dir_.str(), "2024060105").Empty());
}

TEST_F(OddsTrendTest, SalesOfTheDayBeforeAreLabelledWithTheirDate) {
    Put("ZO" + kKey + ".odz",
        Win("05311800", Odds({"0030"}), Pool(1)) + Win("06010930", Odds({"0031"}), Pool(2)));
    OddsTrend t = Read();
    EXPECT_EQ(Labels(t), (std::vector<std::string>{"05/31 18:00", "09:30"}));
    // Minutes before the race day are negative: 18:00 the day before is 1080 - 1440 = -360.
    EXPECT_EQ(t.snapshots[0].minute, 18 * 60 - 24 * 60);
    // An announcement dated 12/31 for a race of 01/04 counts as four days before, across the year
    // end: 1200 - 5760 = -4560.
    EXPECT_EQ(AnnouncementMinute("202601040611", "202612312000"), 20 * 60 - 4 * 24 * 60);
    // Dates and times that do not exist give no minute.
    EXPECT_FALSE(AnnouncementMinute("202406010511", "202402301000"));
    EXPECT_FALSE(AnnouncementMinute("202406010511", "202406012400"));
}

} // namespace
} // namespace pw
