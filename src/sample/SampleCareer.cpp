/*
 * Tallies a horse's career from its past runs. Each run's race is looked up by index in
 * week.pastRaces, and its finisher by position. The run is counted into the overall, surface,
 * going, distance-band and track tables under a place bucket. Prize money comes from the finisher
 * row, and earned money is computed from the card for wins only. Jump runs fill the jump columns
 * and flat runs the turf or dirt ones, so no run counts in both.
 */
#include "sample/SampleCareer.h"

#include "sample/SampleTracks.h"

namespace pw::sample {
namespace {

// Gives the index of the first upper bound that is at least the distance, or 8 above 2800; 1700 m
// gives 3, and 1200 m gives 0.
int Band9(int distance) {
    static const int kUpper[] = {1200, 1400, 1600, 1800, 2000, 2200, 2400, 2800};
    for (int i = 0; i < 8; ++i) {
        if (distance <= kUpper[i]) {
            return i;
        }
    }
    return 8;
}

int Band3(int distance) {
    // 1600 m gives 0, 2000 m gives 1, 2400 m gives 2.
    return distance <= 1600 ? 0 : distance <= 2200 ? 1 : 2;
}

} // namespace

Career CareerOf(const SampleWeek& week, const Horse& horse) {
    Career c;
    for (const PastRun& run : horse.runs) {
        const PastRace& race = week.pastRaces[static_cast<size_t>(run.race)];
        const RaceCard& card = race.card;
        const Finish& f = race.result.finishers[static_cast<size_t>(run.position - 1)];
        // Places 1 to 5 map to indices 0 to 4 and any worse place to 5, so a 9th place lands in
        // index 5.
        const size_t place = static_cast<size_t>(run.position <= 5 ? run.position - 1 : 5);
        // Track numbers start at 1; the track tables start at 0.
        const size_t track = static_cast<size_t>(card.track - 1);
        ++c.races;
        ++c.total[place];
        if (f.style >= 1 && f.style <= 4) {
            ++c.styles[static_cast<size_t>(f.style - 1)];
        }
        long long earned = 0;
        if (run.position == 1) {
            // Condition 703, the class SetConditions names 未勝利, earns a flat 40000. Otherwise a
            // win earns half the first prize, rounded down to 1000; for a 155000 first prize that
            // is 77500, stored as 77000.
            earned = card.conditions[4] == 703 ? 40000 : card.prizes[0] / 2 / 1000 * 1000;
        }
        switch (SurfaceOf(card.trackCode)) {
        case Surface::Jump:
            c.jumpPrize += f.prize;
            c.jumpEarned += earned;
            ++c.bySurface[6][place];
            // Jump goings use rows 8 to 11 and take their grade from the turf going.
            ++c.byGoing[static_cast<size_t>(8 + card.turfGoing - 1)][place];
            ++c.jumpTrack[track][place];
            break;
        case Surface::Turf: {
            c.flatPrize += f.prize;
            c.flatEarned += earned;
            static const size_t kTurfDir[] = {0, 1, 2};
            // Turf directions 0 to 2 fill rows 0 to 2; dirt below adds 3 for rows 3 to 5.
            ++c.bySurface[kTurfDir[DirectionOf(card.trackCode)]][place];
            ++c.byGoing[static_cast<size_t>(card.turfGoing - 1)][place];
            ++c.turfDistance[static_cast<size_t>(Band9(card.distance))][place];
            ++c.masterDistance[static_cast<size_t>(Band3(card.distance))][place];
            ++c.turfTrack[track][place];
            break;
        }
        case Surface::Dirt:
            c.flatPrize += f.prize;
            c.flatEarned += earned;
            ++c.bySurface[static_cast<size_t>(3 + DirectionOf(card.trackCode))][place];
            ++c.byGoing[static_cast<size_t>(4 + card.dirtGoing - 1)][place];
            ++c.dirtDistance[static_cast<size_t>(Band9(card.distance))][place];
            // masterDistance keeps turf in rows 0 to 2 and dirt in rows 3 to 5.
            ++c.masterDistance[static_cast<size_t>(3 + Band3(card.distance))][place];
            ++c.dirtTrack[track][place];
            break;
        }
    }
    return c;
}

} // namespace pw::sample
