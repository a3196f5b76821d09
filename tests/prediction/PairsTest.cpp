/*
 * Tests the choice of position pairs for a given k, their mapping to horse numbers through a
 * key-sorted OrderTable, and the hit kind a pair gets against a PayoutFacts record. PayoutFacts
 * holds the place horses, one exacta combination and three wide combinations. HitOf, WideHit,
 * HitColour and ProvisionalFinishes each read that record.
 */
#include "prediction/Pairs.h"
#include "prediction/PairHits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pw {
namespace {

// Writes labels without zero padding, unlike PairLabel.
std::vector<std::string> Labels(const std::vector<Pair>& pairs) {
    std::vector<std::string> v;
    for (const Pair& p : pairs) {
        v.push_back(std::to_string(p.first) + "-" + std::to_string(p.second));
    }
    return v;
}

TEST(PairsTest, PositionPairsByK) {
    using L = std::vector<std::string>;
    // honshi needs k of at least 4 and pairs every two of the top four. anato pairs positions 1
    // and 2 with a band of three that moves with k: 3–5 for k 5 to 7, 5–7 for 8 to 12, 7–9 for 13
    // to 18, and no pairs outside 5 to 18.
    EXPECT_EQ(Labels(HonshiPositions(3)), L{});
    EXPECT_EQ(Labels(HonshiPositions(4)), (L{"1-2", "1-3", "1-4", "2-3", "2-4", "3-4"}));
    const std::pair<int, L> anato[] = {
        {4, {}},
        {5, {"1-3", "1-4", "1-5", "2-3", "2-4", "2-5"}},
        {7, {"1-3", "1-4", "1-5", "2-3", "2-4", "2-5"}},
        {8, {"1-5", "1-6", "1-7", "2-5", "2-6", "2-7"}},
        {10, {"1-5", "1-6", "1-7", "2-5", "2-6", "2-7"}},
        {12, {"1-5", "1-6", "1-7", "2-5", "2-6", "2-7"}},
        {13, {"1-7", "1-8", "1-9", "2-7", "2-8", "2-9"}},
        {18, {"1-7", "1-8", "1-9", "2-7", "2-8", "2-9"}},
        {19, {}},
    };
    for (const auto& [k, labels] : anato) {
        EXPECT_EQ(Labels(AnatoPositions(k)), labels) << k;
    }
}

TEST(PairsTest, PositionsBecomeHorseNumbersWithTwoDigitLabels) {
    // Horses 1..10: horse 7 first, 3 second, then 10, 9, 8, 6, 5, 4, 2, 1.
    std::vector<OrderRunner> runners;
    // Horse 7 (99) and horse 3 (90) rank first and second. The rest follow by falling index.
    const double indexes[] = {1, 2, 90, 4, 5, 6, 99, 8, 9, 10};
    for (int h = 1; h <= 10; ++h) {
        runners.push_back({h, h, "", indexes[h - 1]});
    }
    OrderTable t(runners, "#0.0");
    t.SortByKey();
    // Each position is replaced by the horse at that row of the sorted table. For anato at k=10,
    // positions 5, 6, 7 become horses 8, 6, 5.
    auto honshi = HorsePairs(t, HonshiPositions(10));
    ASSERT_EQ(honshi.size(), 6u);
    EXPECT_EQ(PairLabel(honshi[0]), "07-03");
    // The last honshi pair is positions 3-4, that is horses 10 and 9.
    EXPECT_EQ(PairLabel(honshi[5]), "10-09");
    auto anato = HorsePairs(t, AnatoPositions(10));
    EXPECT_EQ(Labels(anato), (std::vector<std::string>{"7-8", "7-6", "7-5", "3-8", "3-6", "3-5"}));
}

// Fills only what the hit checks read: the record-present flag, three place horses with places 4
// and 5 zero, the exacta, and the wide combinations.
PayoutFacts Payouts(int w1, int w2, int w3, std::string exacta, std::array<std::string, 3> wide) {
    PayoutFacts p;
    p.file = true;
    p.places = {w1, w2, w3, 0, 0};
    p.exacta = std::move(exacta);
    p.wide = std::move(wide);
    return p;
}

TEST(PairHitsTest, PairsAgainstPayouts) {
    // 7-3 matches the exacta in order. 3-7 matches it reversed, giving Quinella. 7-12 and 12-3
    // match wide entries in either order.
    PayoutFacts p = Payouts(7, 3, 12, " 7- 3", {" 3- 7", " 7-12", " 3-12"});
    struct Case {
        int a, b;
        PairHit hit;
    } const cases[] = {
        {7, 3, PairHit::Exacta},         {3, 7, PairHit::Quinella}, {7, 12, PairHit::QuinellaPlace},
        {12, 3, PairHit::QuinellaPlace}, {7, 1, PairHit::None},     {1, 2, PairHit::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HitOf(c.a, c.b, p), c.hit) << c.a << "-" << c.b;
    }
    // A default record has no file, so even the exacta pair gives None.
    EXPECT_EQ(HitOf(7, 3, PayoutFacts{}), PairHit::None) << "no payout record";
    // 7-12 is the second wide entry, so it counts when the last argument is 2 but not when it is
    // 1.
    EXPECT_TRUE(WideHit(12, 7, p, 2));
    EXPECT_FALSE(WideHit(12, 7, p, 1));
    EXPECT_EQ(HitColour(PairHit::Exacta), Colours::Pink);
    EXPECT_EQ(HitColour(PairHit::Quinella), Colours::LightCyan);
    EXPECT_EQ(HitColour(PairHit::QuinellaPlace), Colours::LightYellow);
    EXPECT_FALSE(HitColour(PairHit::None));
}

TEST(PairHitsTest, ProvisionalFinishesFromPlacePayouts) {
    PayoutFacts p = Payouts(5, 2, 0, "", {});
    p.places[3] = 30; // outside the runners: ignored
    // The horse in places[i] gets finish i+1 as text in slot horse-1. Place 3 is 0 and gives
    // nothing.
    EXPECT_EQ(ProvisionalFinishes(p, 6), (std::vector<std::string>{"", "2", "", "", "1", ""}));
    EXPECT_EQ(ProvisionalFinishes(PayoutFacts{}, 3), (std::vector<std::string>{"", "", ""}));
}

} // namespace
} // namespace pw
