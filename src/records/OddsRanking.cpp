#include "records/OddsRanking.h"

#include <utility>

namespace pw {

void OddsRanking::Build(const std::vector<double>& keys) {
    // The program's selection sort (Sort::Sort_Min over key and number), on
    // plain numbers: the smallest remaining key is exchanged into place, the
    // first of equal keys kept.
    const size_t n = keys.size();
    std::vector<double> key = keys;
    order_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        order_[i] = static_cast<int>(i) + 1;
    }
    for (size_t i = 0; i < n; ++i) {
        size_t least = i;
        for (size_t j = i + 1; j < n; ++j) {
            if (key[j] < key[least]) {
                least = j;
            }
        }
        if (least != i) {
            std::swap(key[i], key[least]);
            std::swap(order_[i], order_[least]);
        }
    }
    rank_.assign(n, 0);
    for (size_t k = 0; k < n; ++k) {
        rank_[static_cast<size_t>(order_[k] - 1)] = static_cast<int>(k) + 1;
    }
}

void OddsRanking::Clear() {
    order_.clear();
    rank_.clear();
}

int OddsRanking::Rank(int i) const {
    return i >= 1 && i <= Size() ? rank_[static_cast<size_t>(i - 1)] : 0;
}

int OddsRanking::At(int k) const {
    return k >= 1 && k <= Size() ? order_[static_cast<size_t>(k - 1)] : 0;
}

double OddsSumTerm(const OddsField& field, double cancelled) {
    switch (field.kind) {
    case OddsField::Kind::Number:
        return field.tenths / 10.0;
    case OddsField::Kind::Cancelled:
        return cancelled;
    default:
        return 0.0;
    }
}

} // namespace pw
