#pragma once
// The races of a day as the local store holds them, for the autopilot's
// schedule: every race card of the day ("RA" files), its post time (from a
// stored post-time change notice "TC" of the race when there is one, else
// from the race card) and whether its payout ("HR") is in the store.

#include "autopilot/RaceDaySchedule.h"

#include <chrono>
#include <string>
#include <vector>

namespace pw {

struct StoredRaceDay {
    RaceDay day;
    // Race card files of the day that give no race: damaged, cut short, or
    // without a readable post time.
    std::vector<std::string> skipped;
};

// denDir is the race data folder, ending with "/".
StoredRaceDay ReadRaceDay(const std::string& denDir, std::chrono::local_days date);

} // namespace pw
