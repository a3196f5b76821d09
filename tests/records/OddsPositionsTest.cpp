/*
 * Pins the position functions that turn horse numbers into one-based entry numbers of the bracket,
 * quinella, exacta, trio and trifecta odds records. The first test checks corner cases and the 0
 * returned for repeated or out-of-range horses, and the second checks the trio offsets. The third
 * walks every combination of 18 horses in ascending order and requires the positions to count up
 * without gaps to each record's size.
 */
#include "records/OddsPositions.h"

#include <gtest/gtest.h>

#include <functional>

namespace pw {
namespace {

// Pair 2-3 is 18 because pairs 1-2 to 1-18 take 17 entries, and exacta 2-1 is 18 for the same
// reason. Trio 1-3-4 is 17, after the 16 trios 1-2-x, and bracket 2-2 is 9, after 1-1 to 1-8.
// Unordered kinds accept either order, so bracket 8-1 equals 1-8.
TEST(OddsPositions, CornersOfEveryBetType) {
    struct Case {
        const char* what;
        int position;
        int expected;
    } cases[] = {
        {"bracket 1-1", BracketPairPosition(1, 1), 1},
        {"bracket 1-8", BracketPairPosition(1, 8), 8},
        {"bracket 8-1", BracketPairPosition(8, 1), 8},
        {"bracket 2-2", BracketPairPosition(2, 2), 9},
        {"bracket 8-8", BracketPairPosition(8, 8), 36},
        {"bracket 0-1", BracketPairPosition(0, 1), 0},
        {"bracket 1-9", BracketPairPosition(1, 9), 0},
        {"pair 1-2", PairPosition(1, 2), 1},
        {"pair 2-1", PairPosition(2, 1), 1},
        {"pair 1-18", PairPosition(1, 18), 17},
        {"pair 2-3", PairPosition(2, 3), 18},
        {"pair 17-18", PairPosition(17, 18), 153},
        {"pair 5-5", PairPosition(5, 5), 0},
        {"pair 1-19", PairPosition(1, 19), 0},
        {"pair 0-3", PairPosition(0, 3), 0},
        {"exacta 1-2", ExactaPosition(1, 2), 1},
        {"exacta 1-18", ExactaPosition(1, 18), 17},
        {"exacta 2-1", ExactaPosition(2, 1), 18},
        {"exacta 18-17", ExactaPosition(18, 17), 306},
        {"exacta 3-3", ExactaPosition(3, 3), 0},
        {"exacta 19-1", ExactaPosition(19, 1), 0},
        {"trio 1-2-3", TrioPosition(1, 2, 3), 1},
        {"trio 3-1-2", TrioPosition(3, 1, 2), 1},
        {"trio 1-2-18", TrioPosition(1, 2, 18), 16},
        {"trio 1-3-4", TrioPosition(1, 3, 4), 17},
        {"trio 16-17-18", TrioPosition(16, 17, 18), 816},
        {"trio 3-3-7", TrioPosition(3, 3, 7), 0},
        {"trio 1-2-19", TrioPosition(1, 2, 19), 0},
        {"trifecta 1-2-3", TrifectaPosition(1, 2, 3), 1},
        {"trifecta 1-2-18", TrifectaPosition(1, 2, 18), 16},
        {"trifecta 1-3-2", TrifectaPosition(1, 3, 2), 17},
        {"trifecta 18-17-16", TrifectaPosition(18, 17, 16), 4896},
        {"trifecta 2-2-3", TrifectaPosition(2, 2, 3), 0},
        {"trifecta 1-2-1", TrifectaPosition(1, 2, 1), 0},
        {"trifecta 0-1-2", TrifectaPosition(0, 1, 2), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.position, c.expected) << c.what;
    }
}

TEST(OddsPositions, TrioOffsetsAreTheFirstEntryOfEachLowestHorse) {
    // TrioOffset(h) counts the trios whose lowest horse is below h: lowest horse 1 has C(17, 2) =
    // 136 trios, and lowest horse 2 adds 120 more, giving 256.
    const int expected[] = {0, 136, 256, 361, 452, 530, 596, 651, 696, 732, 760, 781, 796, 806, 812, 815};
    for (int h = 1; h <= 16; ++h) {
        EXPECT_EQ(TrioOffset(h), expected[h - 1]) << h;
        EXPECT_EQ(TrioPosition(h, h + 1, h + 2), expected[h - 1] + 1) << h;
    }
}

// The records list their combinations in ascending horse order (first horse,
// then second, then third); every combination of 18 horses has its own
// entry, numbered 1, 2, 3, ... in that order.
TEST(OddsPositions, CombinationsInRecordOrderNumberTheEntriesOneByOne) {
    struct Kind {
        const char* what;
        int entries;
        std::function<int(int, int, int)> position; // 0 for a combination the kind skips
        int horses;                                 // numbers per combination
    } kinds[] = {
        {"bracket", 36, [](int a, int b, int) { return a <= b && b <= 8 ? BracketPairPosition(a, b) : -1; },
         2},
        {"quinella", 153, [](int a, int b, int) { return a < b ? PairPosition(a, b) : -1; }, 2},
        {"exacta", 306, [](int a, int b, int) { return a != b ? ExactaPosition(a, b) : -1; }, 2},
        {"trio", 816, [](int a, int b, int c) { return a < b && b < c ? TrioPosition(a, b, c) : -1; }, 3},
        {"trifecta", 4896,
         [](int a, int b, int c) { return a != b && a != c && b != c ? TrifectaPosition(a, b, c) : -1; }, 3},
    };
    // Combinations the kind does not list return -1 and leave next unchanged. For two-horse kinds
    // the inner loop runs once with c = 1, which the lambdas ignore. ASSERT_EQ ends the test at
    // the first misnumbered combination instead of reporting every later one.
    for (const Kind& k : kinds) {
        int next = 1;
        for (int a = 1; a <= 18; ++a) {
            for (int b = 1; b <= 18; ++b) {
                for (int c = 1; c <= (k.horses == 3 ? 18 : 1); ++c) {
                    int p = k.position(a, b, c);
                    if (p == -1) {
                        continue;
                    }
                    ASSERT_EQ(p, next) << k.what << " " << a << "-" << b << "-" << c;
                    ++next;
                }
            }
        }
        // The totals are 36 brackets, C(18, 2) = 153, 18 * 17 = 306, C(18, 3) = 816 and 18 * 17 *
        // 16 = 4896.
        EXPECT_EQ(next - 1, k.entries) << k.what;
    }
}

} // namespace
} // namespace pw
