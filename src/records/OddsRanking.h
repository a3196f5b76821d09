#pragma once
// A ranking of horses (or brackets) 1..n by an ascending key, in the order
// of the program's selection sort (Sort::Sort_Min): ties go by that sort's
// exchanges, starting from number order.

#include "records/OddsText.h"

#include <vector>

namespace pw {

class OddsRanking {
public:
    // keys[i - 1] is the key of number i.
    void Build(const std::vector<double>& keys);
    void Clear();

    int Size() const { return static_cast<int>(order_.size()); }
    // The position of number i (1 = lowest key); 0 when i is not ranked.
    int Rank(int i) const;
    // The number at position k; 0 when there is none.
    int At(int k) const;

private:
    std::vector<int> order_; // numbers by position
    std::vector<int> rank_;  // positions by number
};

// The key an odds field adds to a horse's sum, as its display text shows
// it: its value for a number, `cancelled` for a cancelled field ("ﾄﾘｹｼ"),
// nothing for a blank, zero or damaged one (shown blank).
double OddsSumTerm(const OddsField& field, double cancelled);

// Per horse i of 1..n, the sum over every other horse j of term(i, j) (an
// OddsSumTerm).
template <typename F> std::vector<double> PairOddsSums(int n, F term) {
    std::vector<double> sums(static_cast<size_t>(n > 0 ? n : 0), 0.0);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (j != i) {
                sums[static_cast<size_t>(i - 1)] += term(i, j);
            }
        }
    }
    return sums;
}

// Per horse i of 1..n, the sum over every horse j other than i and the axis
// of term(axis, i, j) (an OddsSumTerm); the axis horse's sum is 0.
template <typename F> std::vector<double> AxisOddsSums(int n, int axis, F term) {
    std::vector<double> sums(static_cast<size_t>(n > 0 ? n : 0), 0.0);
    for (int i = 1; i <= n; ++i) {
        if (i == axis) {
            continue;
        }
        for (int j = 1; j <= n; ++j) {
            if (j != i && j != axis) {
                sums[static_cast<size_t>(i - 1)] += term(axis, i, j);
            }
        }
    }
    return sums;
}

} // namespace pw
