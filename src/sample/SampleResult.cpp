// Running a race: times, margins, corner positions and lap times for a
// finishing order.

#include "sample/SampleGenerate.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace pw::sample::gen {
namespace {

// Maps a gap in tenths to a three-character margin: 0 or less picks one of three close codes, 1 to
// 14 index kByGap (its slot 0 is never read), 15 to 25 give "Z  " and anything longer "T  ".
std::string MarginFor(int gap, Rng& rng) {
    static const char* const kClose[] = {"H  ", "A  ", "K  "};
    static const char* const kByGap[] = {nullptr, " 12", "1  ", "112", "2  ", "3  ", "312", "4  ",
                                         "5  ",   "5  ", "6  ", "6  ", "7  ", "8  ", "9  "};
    if (gap <= 0) {
        return rng.Pick(kClose);
    }
    if (gap < 15) {
        return kByGap[gap];
    }
    return gap <= 25 ? "Z  " : "T  ";
}

} // namespace

// order[k] is the horse number placed k+1. Draws from rng in a fixed sequence, so one seed and
// card give the same result.
RaceResult MakeResult(const RaceCard& card, const std::vector<int>& order, Rng& rng) {
    RaceResult r;
    const int n = static_cast<int>(order.size());
    const bool jump = card.IsJump();
    const bool turf = card.IsTurf();
    int going = turf || jump ? card.turfGoing : card.dirtGoing;
    double per200 = jump ? 138 : turf ? 119 : 126;
    per200 += going >= 3 ? 2.5 : going == 2 ? 1.0 : 0.0;
    // Winner's time in tenths, from a per-200 m pace slowed on heavier going: 1600 m turf at going
    // 1 gives 8 * 119 = 952, then up to 1 s either way.
    int winner = static_cast<int>(std::lround(card.distance / 200.0 * per200)) + rng.Between(-10, 10);

    if (jump) {
        r.mileTime = rng.Between(1450, 1560);
        r.laps.assign(25, 0);
    } else {
        // Sections of 200 m, rounded up: 1800 m gives 9, and 1500 m gives 8 with an odd 100 m
        // opening that is reweighted below.
        int count = (card.distance + 199) / 200;
        std::vector<double> raw(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            double base = i == 0 ? 126 : i == count - 1 ? 121 : 116;
            raw[static_cast<size_t>(i)] = base + rng.Between(-8, 8);
        }
        if (card.distance % 200 == 100) {
            raw[0] = 66 + rng.Between(-3, 3);
        }
        double sum = std::accumulate(raw.begin(), raw.end(), 0.0);
        int total = 0;
        for (int i = 0; i < count; ++i) {
            // Scales each weight to the winner's time; rounding leaves a remainder of a few tenths
            // at most.
            int lap = static_cast<int>(std::lround(raw[static_cast<size_t>(i)] * winner / sum));
            r.laps.push_back(lap);
            total += lap;
        }
        r.laps.back() += winner - total; // the laps add up to the winner's time
        auto sumOf = [&](int from, int k) {
            int s = 0;
            for (int i = from; i < from + k && i < count; ++i) {
                s += r.laps[static_cast<size_t>(std::max(0, i))];
            }
            return s;
        };
        // Splits need at least four sections; otherwise they stay as RaceResult holds them.
        if (count >= 4) {
            r.first3f = sumOf(0, 3);
            r.first4f = sumOf(0, 4);
            r.last3f = sumOf(count - 3, 3);
            r.last4f = sumOf(count - 4, 4);
        }
        // Pads to 25 laps with zeros, the same length as for jumps.
        r.laps.resize(25, 0);
    }

    // Early speed decides the positions at the corners; the finishing order
    // weighs more towards the end.
    std::vector<double> early(static_cast<size_t>(n));
    for (auto& e : early) {
        e = rng.Unit();
    }
    const bool sprint = !jump && card.distance <= 1400;
    std::vector<std::array<int, 4>> corners(static_cast<size_t>(n));
    // Each corner sorts runners by early speed mixed with finishing order, weighted 0.15, 0.35,
    // 0.55, 0.75 from the first corner to the fourth; a lower key runs nearer the front. Sprints
    // skip the first two corners, leaving them 0.
    for (int c = 0; c < 4; ++c) {
        if (sprint && c < 2) {
            continue;
        }
        double w = 0.15 + 0.2 * c;
        std::vector<std::pair<double, int>> keyed;
        for (int k = 0; k < n; ++k) {
            keyed.emplace_back(early[static_cast<size_t>(k)] * (1 - w) + (k + 0.5) / n * w, k);
        }
        std::sort(keyed.begin(), keyed.end());
        for (int p = 0; p < n; ++p) {
            corners[static_cast<size_t>(keyed[static_cast<size_t>(p)].second)][static_cast<size_t>(c)] =
                p + 1;
        }
    }

    int time = winner;
    int winnerLast3f = jump ? rng.Between(375, 410) : turf ? rng.Between(333, 358) : rng.Between(358, 385);
    for (int k = 0; k < n; ++k) {
        Finish f;
        f.position = k + 1;
        f.horseNumber = order[static_cast<size_t>(k)];
        int gap = 0;
        if (k > 0) {
            int roll = rng.Below(100);
            // Gap behind the runner ahead: 15% 0, 25% 1, 20% 2, 15% 3, 15% 4 to 6 and 10% 7 to 18
            // tenths.
            gap = roll < 15   ? 0
                  : roll < 40 ? 1
                  : roll < 60 ? 2
                  : roll < 75 ? 3
                  : roll < 90 ? rng.Between(4, 6)
                              : rng.Between(7, 18);
            time += gap;
            f.margin = MarginFor(gap, rng);
        } else {
            f.margin = "   ";
        }
        f.timeTenths = time;
        f.corners = corners[static_cast<size_t>(k)];
        int first = sprint ? f.corners[2] : f.corners[0];
        // 1 when leading at the first counted corner, else 2, 3 or 4 by thirds of the field: with
        // 12 runners, 4th gives 2 and 5th gives 3.
        f.style = first == 1 ? 1 : first * 3 <= n ? 2 : first * 3 <= 2 * n ? 3 : 4;
        f.last3f = winnerLast3f + (time - winner) / 3 + rng.Between(-4, 6) + (f.style <= 2 ? 4 : -2);
        f.last4f = f.last3f + rng.Between(112, 124);
        r.finishers.push_back(f);
    }
    return r;
}

} // namespace pw::sample::gen
