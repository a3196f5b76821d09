/*
 * Tests the pair-odds readers vUma, vTan and vWide on records built by PairRecord and opened from
 * a temporary directory through Opened. Odds and Uma take horse numbers and return empty text for
 * invalid or out-of-range pairs, while zOdds and zUma take entry positions in record order.
 * Odds_Ninki fills a ranking that Rank and RankUma read back, and Order collects RankUma(1..n) so
 * that a whole ranking can be compared in one assertion.
 */
#include "OddsTestRecords.h"
#include "records/vTan.h"
#include "records/vUma.h"
#include "records/vWide.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace pw {
namespace {

using test::PairRecord;
using test::TempDir;
using test::WriteBytes;

// Pair a-b (a first) costs a * 100 + b tenths: 1-2 is 10.2, 17-18 is 171.8.
long long Priced(int a, int b) {
    return a * 100 + b;
}

// dir must be declared before record: members are built in declaration order, and record's
// initializer reads dir.str(). The file always carries the XO prefix and is opened by its stem,
// whatever the record kind.
template <typename Record> struct Opened {
    TempDir dir;
    Record record{dir.str()};

    explicit Opened(const RecordBuilder& b) {
        WriteBytes(dir.path() / "XO202406010511.txt", b.Line());
        record.Jv_Open_AUTO("XO202406010511");
    }
};

std::vector<int> Order(auto& record, int n) {
    std::vector<int> order;
    for (int k = 1; k <= n; ++k) {
        order.push_back(record.RankUma(k));
    }
    return order;
}

TEST(vUma, OddsAndPairsAtTheCornersOfTheRecord) {
    Opened<vUma> f(PairRecord("O2", 18, Priced));
    vUma& uma = f.record;
    // Odds texts are 7 wide and blank zOdds texts 6 wide. Pair 2-1 reads the same entry as 1-2,
    // and position 154 lies past the last pair, 17-18 at 153. Position 17 is pair 1-18, hence
    // zUma1 gives " 1" and zUma2 gives "18".
    EXPECT_EQ(uma.Odds(1, 2), "   10.2");
    EXPECT_EQ(uma.Odds(2, 1), "   10.2");
    EXPECT_EQ(uma.Odds(1, 18), "   11.8");
    EXPECT_EQ(uma.Odds(17, 18), "  171.8");
    EXPECT_EQ(uma.Odds(5, 5), "");
    EXPECT_EQ(uma.Odds(0, 5), "");
    EXPECT_EQ(uma.Odds(1, 19), "");
    EXPECT_EQ(uma.Uma(12, 3), " 3-12");
    EXPECT_EQ(uma.zOdds(1), "   10.2");
    EXPECT_EQ(uma.zOdds(153), "  171.8");
    EXPECT_EQ(uma.zOdds(154), "      ");
    EXPECT_EQ(uma.zUma(153), "17-18");
    EXPECT_EQ(uma.zUma1(17), " 1");
    EXPECT_EQ(uma.zUma2(17), "18");
}

TEST(vUma, HorsesAboveTheRunnerCountHaveNoOdds) {
    RecordBuilder b = PairRecord("O2", 18, Priced);
    b.SetNum("登録頭数", 10);
    Opened<vUma> f(b);
    // With 10 registered runners, 9-10 costs 9 * 100 + 10 = 910 tenths; horse 11 is refused by
    // Odds and Uma even though its entry is filled.
    EXPECT_EQ(f.record.Odds(9, 10), "   91.0");
    EXPECT_EQ(f.record.Odds(1, 11), "");
    EXPECT_EQ(f.record.Uma(1, 11), "");
    EXPECT_EQ(f.record.zOdds(PairPosition(1, 11)), "   11.1"); // the record order still reads it
}

TEST(vUma, PositionOddsOfBlankZeroAndCancelledEntries) {
    RecordBuilder b = PairRecord("O2", 4, Priced);
    b.SetRaw("馬連オッズ.オッズ", "------", 1).SetRaw("馬連オッズ.オッズ", "000000", 2);
    Opened<vUma> f(b);
    // Entry 1 (1-2) is cancelled and entry 2 (1-3) is all zeros: Odds shows zero as blank while
    // zOdds shows 0.0. Position 100 is unfilled in a four-runner record, so its odds are blank and
    // its combination is empty.
    EXPECT_EQ(f.record.zOdds(1), "  ﾄﾘｹｼ");
    EXPECT_EQ(f.record.Odds(1, 2), "   ﾄﾘｹｼ");
    EXPECT_EQ(f.record.zOdds(2), "    0.0");
    EXPECT_EQ(f.record.Odds(1, 3), "       ");
    EXPECT_EQ(f.record.zOdds(100), "      ");
    EXPECT_EQ(f.record.zUma(100), "");
    EXPECT_EQ(f.record.zUma1(100), "");
}

TEST(vUma, CancelledHorseRanksLastAndBlankPairsAddNothing) {
    // Pair odds a + b; horse 3 is cancelled; horse 5's pairs are blank.
    RecordBuilder b =
        PairRecord("O2", 5, [](int a, int c) -> long long { return a == 5 || c == 5 ? -1 : (a + c) * 10; });
    for (int h : {1, 2, 4, 5}) {
        b.SetRaw("馬連オッズ.オッズ", "------", PairPosition(3, h));
    }
    Opened<vUma> g(b);
    g.record.Odds_Ninki();
    // Pair a-b costs a + b. Horse 5 adds nothing and leads. Horse 1 adds 3 + 5, horse 2 adds 3 + 6
    // and horse 4 adds 5 + 6, each plus one cancelled pair with horse 3. Horse 3 has four
    // cancelled pairs and ranks last. Horse 6 is beyond the runners, so both lookups give 0.
    EXPECT_EQ(Order(g.record, 5), (std::vector<int>{5, 1, 2, 4, 3}));
    EXPECT_EQ(g.record.Rank(3), 5);
    EXPECT_EQ(g.record.Rank(5), 1);
    EXPECT_EQ(g.record.Rank(6), 0);
    EXPECT_EQ(g.record.RankUma(6), 0);
}

TEST(vUma, ClosedInstance) {
    // A directory that does not exist leaves the instance closed; every call must still answer,
    // and ranking it leaves all ranks at 0.
    vUma uma("/nonexistent/");
    uma.Jv_Open_AUTO("UO202406010511");
    EXPECT_FALSE(uma.File());
    EXPECT_EQ(uma.Odds(1, 2), "");
    EXPECT_EQ(uma.zOdds(1), "      ");
    EXPECT_EQ(uma.zUma(1), "");
    uma.Odds_Ninki();
    EXPECT_EQ(uma.RankUma(1), 0);
    EXPECT_EQ(uma.Rank(1), 0);
}

TEST(vTan, OrderedPairsReadTheirOwnEntries) {
    Opened<vTan> f(PairRecord("O4", 18, Priced));
    vTan& tan = f.record;
    // Ordered pairs: 2-1 has its own entry at position 18, after the 17 entries that start with
    // horse 1, and Uma keeps the given order.
    EXPECT_EQ(tan.Odds(1, 2), "   10.2");
    EXPECT_EQ(tan.Odds(2, 1), "   20.1");
    EXPECT_EQ(tan.zOdds(18), "   20.1");
    EXPECT_EQ(tan.Odds(1, 18), "   11.8");
    EXPECT_EQ(tan.Odds(18, 17), "  181.7");
    EXPECT_EQ(tan.zUma(306), "18-17");
    EXPECT_EQ(tan.Uma(2, 1), " 2- 1");
    EXPECT_EQ(tan.Odds(4, 4), "");
    EXPECT_EQ(tan.Odds(1, 19), "");
}

TEST(vTan, ReadsEntriesBeyondTheRunnerCount) {
    Opened<vTan> f(PairRecord("O4", 10, Priced));
    // The header registers ten runners, yet vTan still reads the entry of 1-12: it is unfilled and
    // gives a full-width blank, where vUma returns empty text above the runner count.
    EXPECT_EQ(f.record.Odds(1, 12), "       ");
    EXPECT_EQ(f.record.Odds(10, 9), "  100.9");
}

TEST(vTan, TiesFollowTheSelectionSort) {
    // Sums 20, 20, 10: the sort yields 3, 2, 1 (the swap moves 1 behind 2).
    Opened<vTan> f(PairRecord("O4", 3, [](int a, int) -> long long { return a == 3 ? 50 : 100; }));
    f.record.Odds_Ninki();
    // A stable sort would keep horse 1 before horse 2; the expected order follows the swaps
    // instead, so horse 1 gets Rank 3.
    EXPECT_EQ(Order(f.record, 3), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(f.record.Rank(1), 3);
}

TEST(vWide, LowestAndHighestOdds) {
    RecordBuilder b = PairRecord("O3", 18, Priced);
    b.SetRaw("ワイドオッズ.最低オッズ", "00000", PairPosition(2, 3));
    b.SetRaw("ワイドオッズ.最低オッズ", "     ", PairPosition(2, 4));
    Opened<vWide> f(b);
    vWide& wide = f.record;
    // The highest odds are the lowest + 10 tenths, so 1-2 shows 10.2 and 11.2; Odds reads the
    // lowest odds in either order, at width 6.
    EXPECT_EQ(wide.WideL(1, 2), "  10.2");
    EXPECT_EQ(wide.WideH(1, 2), "  11.2");
    EXPECT_EQ(wide.Odds(2, 1), "  10.2");
    EXPECT_EQ(wide.WideL(17, 18), " 171.8");
    EXPECT_EQ(wide.WideL(2, 3), "   0.0");
    EXPECT_EQ(wide.Odds(2, 3), "      "); // blank, as the quinella shows an all-zero field
    EXPECT_EQ(wide.WideL(2, 4), "      ");
    EXPECT_EQ(wide.Uma(18, 17), "17-18");
    EXPECT_EQ(wide.WideL(3, 3), "");
    EXPECT_EQ(wide.WideH(1, 19), "");
}

TEST(vWide, RanksByLowestOdds) {
    Opened<vWide> f(PairRecord("O3", 4, [](int a, int b) -> long long { return (5 - a) * (5 - b) * 10; }));
    // Pair a-b costs (5 - a) * (5 - b), so the sums are 24, 21, 16 and 9 for horses 1 to 4, and
    // the ranking runs from horse 4 down to horse 1.
    f.record.Odds_Ninki();
    EXPECT_EQ(Order(f.record, 4), (std::vector<int>{4, 3, 2, 1}));
}

// An all-zero lowest odds adds nothing to either horse's sum, as a blank one;
// a cancelled pair adds 9999.9.
TEST(vWide, AllZeroOddsAddNothingToTheRanking) {
    // Pair a-b costs (5 - a) * (5 - b): sums 1: 12 + 8 + 4, 2: 12 + 6 + 3,
    // 3: 16, 4: 9. Without pair 1-2 horse 2 ties horse 4 at 9 and goes first.
    auto priced = [](int a, int b) -> long long { return (5 - a) * (5 - b) * 10; };
    struct Case {
        const char* low; // the lowest odds of pair 1-2
        std::vector<int> order;
    } cases[] = {
        {"00000", {2, 4, 1, 3}},
        {"     ", {2, 4, 1, 3}},
        {"-----", {4, 3, 2, 1}}, // both carry 9999.9; 2 has the smaller rest
    };
    // A fresh builder for each case keeps every pair except 1-2 as PairRecord filled it.
    for (const Case& c : cases) {
        RecordBuilder b = PairRecord("O3", 4, priced);
        b.SetRaw("ワイドオッズ.最低オッズ", c.low, PairPosition(1, 2));
        Opened<vWide> f(b);
        f.record.Odds_Ninki();
        EXPECT_EQ(Order(f.record, 4), c.order) << c.low;
    }
}

} // namespace
} // namespace pw
