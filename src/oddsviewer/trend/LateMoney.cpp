#include "oddsviewer/trend/LateMoney.h"

#include <algorithm>

namespace pw {
namespace {

// Tolerance of the comparisons of odds and money, far below their units.
constexpr double kEpsilon = 1e-9;

bool MoneyCameLate(const TrendSnapshot& before, const TrendSnapshot& after, const TrendPoint& was,
                   const TrendPoint& now, const LateMoneyRules& rules) {
    const auto p1 = before.Pool(TrendPool::Win);
    const auto p2 = after.Pool(TrendPool::Win);
    if (!p1 || !p2 || *p2 <= *p1 || !was.money || !now.money || !was.winOdds) {
        return false;
    }
    const double growth = static_cast<double>(*p2 - *p1) * (1.0 - kWinTakeout);
    const double gained = *now.money - *was.money;
    const double share = 10.0 / *was.winOdds; // of the pool after the takeout
    return gained > rules.shareFactor * share * growth + kEpsilon &&
           gained + kEpsilon >= rules.minPoolShare * static_cast<double>(*p2);
}

bool OddsFell(const OddsTrend& trend, size_t s, int h, const LateMoneyRules& rules) {
    const TrendPoint& now = trend.Point(s, h);
    if (!now.winOdds || s == 0) {
        return false;
    }
    const TrendPoint& previous = trend.Point(s - 1, h);
    if (!previous.winOdds || *now.winOdds >= *previous.winOdds) {
        return false; // the odds did not fall at this snapshot
    }
    const int from = trend.snapshots[s].minute - rules.fallMinutes;
    int highest = 0;
    for (size_t k = s; k-- > 0 && trend.snapshots[k].minute >= from;) {
        const TrendPoint& p = trend.Point(k, h);
        if (p.winOdds) {
            highest = std::max(highest, *p.winOdds);
        }
    }
    return highest > 0 && *now.winOdds <= highest * (1.0 - rules.oddsFall) + kEpsilon;
}

} // namespace

void MarkLateMoney(OddsTrend& trend, const LateMoneyRules& rules) {
    for (size_t s = 0; s < trend.snapshots.size(); ++s) {
        for (int h = 1; h <= trend.Runners(); ++h) {
            unsigned marks = 0;
            if (s > 0 && MoneyCameLate(trend.snapshots[s - 1], trend.snapshots[s], trend.Point(s - 1, h),
                                       trend.Point(s, h), rules)) {
                marks |= kTrendLateMoney;
            }
            if (OddsFell(trend, s, h, rules)) {
                marks |= kTrendOddsFall;
            }
            trend.snapshots[s].runners[static_cast<size_t>(h - 1)].marks = marks;
        }
    }
}

} // namespace pw
