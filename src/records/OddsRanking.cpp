#include "records/OddsRanking.h"

#include "records/OddsText.h"
#include "text/Sort.h"

namespace pw {

void OddsRanking::Build(const std::vector<double>& keys) {
    int n = static_cast<int>(keys.size());
    // Fields (1 key, 2 number) by row, as the sort takes them.
    ValueTable table(2, n);
    for (int i = 1; i <= n; ++i) {
        table(1, i) = keys[static_cast<size_t>(i - 1)];
        table(2, i) = i;
    }
    Sort::Sort_Min(table, n, 1, 2);
    order_.assign(static_cast<size_t>(n), 0);
    rank_.assign(static_cast<size_t>(n), 0);
    for (int k = 1; k <= n; ++k) {
        int i = static_cast<int>(table(2, k).Number());
        order_[static_cast<size_t>(k - 1)] = i;
        rank_[static_cast<size_t>(i - 1)] = k;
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

double OddsSumTerm(std::string_view text, double cancelled) {
    if (IsBlankText(text)) {
        return 0.0;
    }
    double value = OddsValue(text);
    return value == 0.0 ? cancelled : value;
}

} // namespace pw
