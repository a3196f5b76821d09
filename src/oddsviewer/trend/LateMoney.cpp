/*
 * Marks late money on an odds trend. MarkLateMoney visits each runner at each snapshot and sets
 * two independent flags. kTrendLateMoney is set when MoneyCameLate finds that the implied money
 * jumped against the snapshot before. kTrendOddsFall is set when OddsFell finds the win odds well
 * under their recent high. Both tests look backward, so the snapshots must be in time order.
 */
#include "oddsviewer/trend/LateMoney.h"

#include <algorithm>
#include <vector>

namespace pw {
namespace {

// Tolerance of the comparisons of odds and money, far below their units.
constexpr double kEpsilon = 1e-9;

bool MoneyCameLate(const TrendSnapshot& before, const TrendSnapshot& after, const TrendPoint& was,
                   const TrendPoint& now, const LateMoneyRules& rules) {
    const auto p1 = before.Pool(TrendPool::Win);
    const auto p2 = after.Pool(TrendPool::Win);
    // Both pools are needed, the pool must have grown strictly, and money and earlier odds must be
    // present.
    if (!p1 || !p2 || *p2 <= *p1 || !was.money || !now.money || !was.winOdds) {
        return false;
    }
    const double growth = static_cast<double>(*p2 - *p1) * (1.0 - kWinTakeout);
    const double gained = *now.money - *was.money;
    // winOdds is in tenths, so 50 (odds 5.0) gives a share of 0.2. With the default factor 3 the
    // runner then needs more than 0.6 times the net pool growth, and at least 1% of the new pool.
    const double share = 10.0 / *was.winOdds; // of the pool after the takeout
    return gained > rules.shareFactor * share * growth + kEpsilon &&
           gained + kEpsilon >= rules.minPoolShare * static_cast<double>(*p2);
}

bool OddsFell(const std::vector<TrendSnapshot>& snapshots, size_t s, size_t runner,
              const LateMoneyRules& rules) {
    const TrendPoint& now = snapshots[s].runners[runner];
    if (!now.winOdds || s == 0 || runner >= snapshots[s - 1].runners.size()) {
        return false;
    }
    const TrendPoint& previous = snapshots[s - 1].runners[runner];
    if (!previous.winOdds || *now.winOdds >= *previous.winOdds) {
        return false; // the odds did not fall at this snapshot
    }
    // The window of the fall: with fallMinutes 30 and this snapshot at minute 600, earlier
    // snapshots from minute 570 on count.
    const int from = snapshots[s].minute - rules.fallMinutes;
    int highest = 0;
    // Walks back from s - 1 and stops at the first snapshot outside the window or without this
    // runner. If even the previous snapshot is too old, highest stays 0 and nothing is marked.
    for (size_t k = s; k-- > 0 && snapshots[k].minute >= from && runner < snapshots[k].runners.size();) {
        const TrendPoint& p = snapshots[k].runners[runner];
        if (p.winOdds) {
            highest = std::max(highest, *p.winOdds);
        }
    }
    // For example, a high of 100 (10.0) and odds of 60 now: 60 <= 100 × 2/3 ≈ 66.7, so it is
    // marked.
    return highest > 0 && *now.winOdds <= highest * (1.0 - rules.oddsFall) + kEpsilon;
}

} // namespace

void MarkLateMoney(OddsTrend& trend, const LateMoneyRules& rules) {
    std::vector<TrendSnapshot>& snapshots = trend.snapshots;
    for (size_t s = 0; s < snapshots.size(); ++s) {
        for (size_t r = 0; r < snapshots[s].runners.size(); ++r) {
            unsigned marks = 0;
            // A runner absent from the previous snapshot gets no money test.
            if (s > 0 && r < snapshots[s - 1].runners.size() &&
                MoneyCameLate(snapshots[s - 1], snapshots[s], snapshots[s - 1].runners[r],
                              snapshots[s].runners[r], rules)) {
                marks |= kTrendLateMoney;
            }
            if (OddsFell(snapshots, s, r, rules)) {
                marks |= kTrendOddsFall;
            }
            // Assigned, not or-ed, so marks from an earlier run are cleared.
            snapshots[s].runners[r].marks = marks;
        }
    }
}

} // namespace pw
