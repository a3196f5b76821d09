/*
 * Tests vFuk (trios in any order) and vTan3 (ordered triples) on records built by TrioRecord and
 * opened from a temporary directory. Odds and Uma take three horse numbers and zOdds and zUma take
 * entry positions. Odds_Ninki takes an axis horse and fills the ranking read through Rank and
 * RankUma. The cases cover the first and last entries, blank, zero and cancelled fields, the
 * runner count and unopened instances.
 */
#include "OddsTestRecords.h"
#include "records/vFuk.h"
#include "records/vTan3.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace pw {
namespace {

using test::TempDir;
using test::TrioRecord;
using test::WriteBytes;

// Trio or trifecta a-b-c costs a * 10000 + b * 100 + c tenths: 1-2-3 is
// 1020.3, 18-17-16 is 18171.6.
long long Priced(int a, int b, int c) {
    return a * 10000 + b * 100 + c;
}

// dir precedes record so that it already exists when record's initializer reads dir.str().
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

TEST(vFuk, TriosInAnyOrderReadOneEntry) {
    Opened<vFuk> f(TrioRecord("O5", 18, Priced));
    vFuk& fuk = f.record;
    // The three horses are sorted before lookup, so 18-17-16 reads 16-17-18: 16 * 10000 + 17 * 100
    // + 18 = 161718 tenths. Position 16 is 1-2-18, the last trio starting 1-2, and 817 lies past
    // the 816 entries, so it gives a blank text.
    EXPECT_EQ(fuk.Odds(1, 2, 3), " 1020.3");
    EXPECT_EQ(fuk.Odds(3, 1, 2), " 1020.3");
    EXPECT_EQ(fuk.Odds(1, 2, 18), " 1021.8");
    EXPECT_EQ(fuk.Odds(18, 17, 16), "16171.8");
    EXPECT_EQ(fuk.Odds(3, 3, 7), "");
    EXPECT_EQ(fuk.Odds(1, 2, 19), "");
    EXPECT_EQ(fuk.Uma(12, 3, 7), " 3- 7-12");
    EXPECT_EQ(fuk.zOdds(816), "16171.8");
    EXPECT_EQ(fuk.zUma(816), "16-17-18");
    EXPECT_EQ(fuk.zUma3(16), "18");
    EXPECT_EQ(fuk.zOdds(817), "      ");
}

TEST(vFuk, HorsesAboveTheRunnerCountHaveNoOdds) {
    RecordBuilder b = TrioRecord("O5", 12, Priced);
    b.SetNum("登録頭数", 10);
    Opened<vFuk> f(b);
    // 8-9-10 costs 80910 tenths. Horse 11 is refused although twelve runners were filled, since
    // only ten are registered.
    EXPECT_EQ(f.record.Odds(8, 9, 10), " 8091.0");
    EXPECT_EQ(f.record.Odds(1, 2, 11), "");
}

TEST(vFuk, AxisRankingPutsTheAxisFirstAndCancelledHorsesLast) {
    RecordBuilder b = TrioRecord("O5", 5, [](int a, int c, int d) -> long long { return (a + c + d) * 10; });
    for (int i = 1; i <= 5; ++i) {
        for (int j = i + 1; j <= 5; ++j) {
            if (i != 4 && j != 4) {
                b.SetRaw("3連複オッズ.オッズ", "------", TrioPosition(4, i, j)); // horse 4 is cancelled
            }
        }
    }
    Opened<vFuk> f(b);
    f.record.Odds_Ninki(3);
    // Trio a-b-c costs a + b + c, and every trio with horse 4 is cancelled. The order matches the
    // axis first, then sums over the trios holding both horse 3 and the other horse: horse 1 has 6
    // + 9, horse 2 has 6 + 10 and horse 5 has 9 + 10, each plus one cancelled trio, while horse 4
    // has three cancelled trios.
    EXPECT_EQ(Order(f.record, 5), (std::vector<int>{3, 1, 2, 5, 4}));
    EXPECT_EQ(f.record.Rank(4), 5);
}

TEST(vTan3, OrderedTriplesAtTheCornersOfTheRecord) {
    Opened<vTan3> f(TrioRecord("O6", 18, Priced));
    vTan3& t = f.record;
    // Texts are 8 wide. Position 17 is 1-3-2, after the 16 triples 1-2-x, and 4896 is 18-17-16.
    // Position 1 (1-2-3) gives zUma1 " 1" and zUma3 " 3", while positions 0 and 4897 give empty
    // text.
    EXPECT_EQ(t.Odds(1, 2, 3), "  1020.3");
    EXPECT_EQ(t.Odds(1, 3, 2), "  1030.2");
    EXPECT_EQ(t.zOdds(17), "  1030.2");
    EXPECT_EQ(t.Odds(1, 2, 18), "  1021.8");
    EXPECT_EQ(t.Odds(18, 17, 16), " 18171.6");
    EXPECT_EQ(t.zOdds(4896), " 18171.6");
    EXPECT_EQ(t.zUma(4896), "18-17-16");
    EXPECT_EQ(t.Uma(3, 12, 1), " 3-12- 1");
    EXPECT_EQ(t.zUma1(1), " 1");
    EXPECT_EQ(t.zUma3(1), " 3");
    EXPECT_EQ(t.Odds(2, 2, 3), "");
    EXPECT_EQ(t.Odds(1, 2, 19), "");
    EXPECT_EQ(t.zOdds(0), "");
    EXPECT_EQ(t.zOdds(4897), "");
    EXPECT_EQ(t.zUma(4897), "");
}

TEST(vTan3, BlankZeroCancelledAndUnpaddedFields) {
    RecordBuilder b = TrioRecord("O6", 6, Priced);
    b.SetRaw("3連単オッズ.オッズ", "-------", TrifectaPosition(1, 2, 3))
        .SetRaw("3連単オッズ.オッズ", "0000000", TrifectaPosition(1, 2, 4))
        .SetRaw("3連単オッズ.オッズ", "  12345", TrifectaPosition(1, 2, 5))
        .SetRaw("3連単オッズ.オッズ", "       ", TrifectaPosition(1, 2, 6));
    Opened<vTan3> f(b);
    vTan3& t = f.record;
    // Odds texts are 8 wide, and the cancelled zOdds text is 7 wide. Zero shows as blank in Odds
    // but as 0.0 in zOdds, and a blank field shows as blank in Odds but empty in zOdds. Triple
    // 7-8-9 lies beyond the six runners and reads empty.
    EXPECT_EQ(t.Odds(1, 2, 3), "    ﾄﾘｹｼ");
    EXPECT_EQ(t.zOdds(TrifectaPosition(1, 2, 3)), "   ﾄﾘｹｼ");
    EXPECT_EQ(t.Odds(1, 2, 4), "        ");
    EXPECT_EQ(t.zOdds(TrifectaPosition(1, 2, 4)), "     0.0");
    EXPECT_EQ(t.Odds(1, 2, 5), "  1234.5");
    EXPECT_EQ(t.Odds(1, 2, 6), "        ");
    EXPECT_EQ(t.zOdds(TrifectaPosition(1, 2, 6)), "");
    EXPECT_EQ(t.zOdds(TrifectaPosition(7, 8, 9)), "");
    EXPECT_EQ(t.zUma(TrifectaPosition(7, 8, 9)), "");
}

TEST(vTan3, AxisRankingCountsCancelledTriplesHeavily) {
    // With axis 2 first: triples through horse 1 are cancelled, so horse 1
    // ranks last although its odds would be the lowest.
    RecordBuilder b = TrioRecord("O6", 4, [](int a, int c, int d) -> long long { return (a + c + d) * 10; });
    b.SetRaw("3連単オッズ.オッズ", "-------", TrifectaPosition(2, 1, 3))
        .SetRaw("3連単オッズ.オッズ", "-------", TrifectaPosition(2, 1, 4));
    Opened<vTan3> f(b);
    f.record.Odds_Ninki(2);
    EXPECT_EQ(Order(f.record, 4), (std::vector<int>{2, 3, 4, 1}));
    f.record.Odds_Ninki(9); // no such horse: every sum is 0
    // Equal sums keep the horse order, and the earlier ranking with axis 2 is fully replaced.
    EXPECT_EQ(Order(f.record, 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST(vTan3, ClosedInstance) {
    // The directory does not exist, so the instance stays closed, every lookup gives empty text,
    // and ranking it leaves RankUma at 0.
    vTan3 t("/nonexistent/");
    t.Jv_Open_AUTO("QO202406010511");
    EXPECT_FALSE(t.File());
    EXPECT_EQ(t.Odds(1, 2, 3), "");
    EXPECT_EQ(t.zOdds(1), "");
    EXPECT_EQ(t.zUma(1), "");
    t.Odds_Ninki(1);
    EXPECT_EQ(t.RankUma(1), 0);
}

} // namespace
} // namespace pw
