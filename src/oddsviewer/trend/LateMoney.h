#pragma once
// Late money in the odds movement of a race: the runners the market backed
// suddenly, marked on the snapshot where it showed.

#include "oddsviewer/trend/OddsTrend.h"

namespace pw {

struct LateMoneyRules {
    // Money: between two snapshots the win pool grew and the money implied
    // on a runner grew by more than `shareFactor` times its share of the
    // pool before (of the pool after the takeout, the share its odds imply:
    // 1 / odds) of that growth, and by at least `minPoolShare` of the win
    // pool after.
    double shareFactor = 3.0;
    double minPoolShare = 0.01;
    // Odds: the runner's win odds fell at a snapshot, to at most
    // (1 - oddsFall) of its highest odds of the snapshots of the
    // `fallMinutes` before.
    double oddsFall = 1.0 / 3.0;
    int fallMinutes = 30;
};

// Sets the marks of every runner at every snapshot (kTrendLateMoney,
// kTrendOddsFall) by the rules; marks set before are replaced. A gap on
// either side of a comparison marks nothing.
void MarkLateMoney(OddsTrend& trend, const LateMoneyRules& rules);

} // namespace pw
