#pragma once
// The pair selections of a prediction, by predicted position: 本紙 (the top
// four among themselves) and 穴党 (the top two with horses further down,
// chosen by k, the number of indexed runners).

#include "prediction/OrderTable.h"

#include <string>
#include <vector>

namespace pw {

// Two predicted positions, or two horse numbers, higher-placed first.
struct Pair {
    int first = 0;
    int second = 0;
    friend bool operator==(const Pair&, const Pair&) = default;
};

// The six 本紙 position pairs (1,2), (1,3), (1,4), (2,3), (2,4), (3,4) when
// k >= 4; none otherwise.
std::vector<Pair> HonshiPositions(int k);

// The six 穴党 position pairs by k: 5-7: 1 and 2 each with 3, 4, 5; 8-12:
// with 5, 6, 7; 13-18: with 7, 8, 9; any other k: none. Order (1, x), (1, y),
// (1, z), (2, x), (2, y), (2, z).
std::vector<Pair> AnatoPositions(int k);

// The position pairs as horse numbers, from a table sorted by key (row p
// holds the runner at position p).
std::vector<Pair> HorsePairs(const OrderTable& byKey, const std::vector<Pair>& positions);

// Both horse numbers in two digits joined by "-", first horse first: "07-03".
std::string PairLabel(const Pair& horses);

} // namespace pw
