/*
 * Picks predicted-position pairs by the count of indexed runners, then turns them into
 * horse-number pairs and labels.
 */
#include "prediction/Pairs.h"

#include "prediction/NumberFormat.h"

namespace pw {

std::vector<Pair> HonshiPositions(int k) {
    if (k < 4) {
        return {};
    }
    return {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
}

std::vector<Pair> AnatoPositions(int k) {
    int x = 0;
    // k = 10 gives x = 5, so the pairs are (1,5), (1,6), (1,7), (2,5), (2,6) and (2,7).
    if (k >= 5 && k <= 7) {
        x = 3;
    } else if (k >= 8 && k <= 12) {
        x = 5;
    } else if (k >= 13 && k <= 18) {
        x = 7;
    } else {
        return {};
    }
    return {{1, x}, {1, x + 1}, {1, x + 2}, {2, x}, {2, x + 1}, {2, x + 2}};
}

std::vector<Pair> HorsePairs(const OrderTable& byKey, const std::vector<Pair>& positions) {
    std::vector<Pair> horses;
    horses.reserve(positions.size());
    for (const Pair& p : positions) {
        // Row p must hold the runner at position p, so the table has to be sorted by key first.
        horses.push_back({byKey.Horse(p.first), byKey.Horse(p.second)});
    }
    return horses;
}

std::string PairLabel(const Pair& horses) {
    return FormatNumber(horses.first, "00") + "-" + FormatNumber(horses.second, "00");
}

} // namespace pw
