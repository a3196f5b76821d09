/*
 * Maps combinations of horse or bracket numbers to 1-based entry positions in an odds record using
 * closed formulas. Each function first rejects out-of-range or repeated numbers with 0, then
 * counts the entries that come before the combination. kTrioOffsets is built at compile time and
 * holds the counts of trios that lie before each lowest horse.
 */
#include "records/OddsPositions.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace pw {

namespace {

constexpr int kMaxHorse = 18;

constexpr bool IsHorse(int h) {
    return h >= 1 && h <= kMaxHorse;
}

// offset(1) = 0, offset(h) = offset(h - 1) + (19 - h)(18 - h) / 2.
constexpr std::array<int, 17> kTrioOffsets = [] {
    std::array<int, 17> offsets{};
    for (int h = 2; h <= 16; ++h) {
        // (19 - h)(18 - h) / 2 counts the trios whose lowest horse is h - 1. For h = 2 that is 17
        // × 16 / 2 = 136.
        offsets[h] = offsets[h - 1] + (19 - h) * (18 - h) / 2;
    }
    return offsets;
}();

// 815 trios lie before lowest horse 16, and 16-17-18 is the single trio after them.
static_assert(kTrioOffsets[16] == 815);

} // namespace

int BracketPairPosition(int x, int y) {
    if (x < 1 || x > 8 || y < 1 || y > 8) {
        return 0;
    }
    int s = std::min(x, y);
    int d = std::abs(x - y);
    // s is the lower bracket and d the gap. For 2-2 this gives 16 - 1 - 6 + 0 = 9, and for 1-8 it
    // gives 8 - 0 - 7 + 7 = 8.
    return 8 * s - s * (s - 1) / 2 - (8 - s) + d;
}

int PairPosition(int a, int b) {
    if (!IsHorse(a) || !IsHorse(b) || a == b) {
        return 0;
    }
    int s = std::min(a, b);
    int d = std::abs(a - b);
    // This is the bracket formula for 18 numbers without repeats. For 2-3 it gives 34 - 1 - 16 + 1
    // = 18.
    return 17 * s - s * (s - 1) / 2 - (18 - s) + d;
}

int ExactaPosition(int a, int b) {
    if (!IsHorse(a) || !IsHorse(b) || a == b) {
        return 0;
    }
    // Each first horse has 17 seconds, and the first horse's own number is skipped. For 2-1 this
    // gives 34 + 1 - 17 = 18.
    return b < a ? 17 * a + b - 17 : 17 * a + b - 18;
}

int TrioOffset(int h) {
    return h >= 1 && h <= 16 ? kTrioOffsets[h] : 0;
}

int TrioPosition(int a, int b, int c) {
    if (!IsHorse(a) || !IsHorse(b) || !IsHorse(c) || a == b || a == c || b == c) {
        return 0;
    }
    std::array<int, 3> s{a, b, c};
    std::sort(s.begin(), s.end());
    int h = s[0];
    int x = s[1] - h;
    int y = s[2] - h;
    int n = 18 - h;
    // Within one lowest horse, the two higher horses form a pair among n = 18 - h. For 1-3-4 this
    // gives 0 + 32 - 1 - 15 + 1 = 17.
    return TrioOffset(h) + (n - 1) * x - x * (x - 1) / 2 - (n - x) + (y - x);
}

int TrifectaPosition(int a, int b, int c) {
    if (!IsHorse(a) || !IsHorse(b) || !IsHorse(c) || a == b || a == c || b == c) {
        return 0;
    }
    int b2 = b > a ? b - 1 : b;
    int c2 = c > a ? c - 1 : c;
    // There are 272 (17 × 16) entries per first horse. b2 and c2 renumber the other horses without
    // a. For 1-3-2 this gives 0 + 32 + 1 - 16 = 17.
    return c2 < b2 ? 272 * (a - 1) + 16 * b2 + c2 - 16 : 272 * (a - 1) + 16 * b2 + c2 - 17;
}

} // namespace pw
