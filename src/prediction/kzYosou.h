#pragma once
// kzYosou: the prize-index prediction of one race, written as the race's
// HTML page: HTML folder + year + "/" + race date + "/" + track + race
// number + "R.htm" (for example HTM/2024/20240601/東京11R.htm), CP932 with
// CR LF, replaced atomically.
//
// RACE_VIEW reads the race card (RA), payouts (HR), win odds (ZO), each
// runner's SE record and its CK and UM records from the race data folder,
// ranks the runners by their prize index (two decimals), orders them by rank
// and win popularity (scratched runners last), marks them and writes the
// page with the 本紙 and 穴党 pairs. Panel 4 of the progress shows the race.
// A race key that is not 12 digits, or a race without RA file, writes
// nothing and leaves the progress untouched. Errors writing the page are
// thrown (std::runtime_error naming the file).

#include "shell/GlobalState.h"
#include "text/Progress.h"

#include <optional>
#include <string>
#include <vector>

namespace pw {

class kzYosou {
public:
    // The folders of the running program: DenDir (race data) and HtmDir.
    explicit kzYosou(const GlobalState& state);

    // Writes the page of the race; returns its path, or nothing when no page
    // was written.
    std::optional<std::string> RACE_VIEW(Progress& progress, const std::string& raceKey);

private:
    std::string denDir_;
    std::string htmDir_;
};

// The race keys of every race card file ("RA" + key + ".txt") of a day
// (yyyymmdd) in the race data folder, in key order (DayRaceKeys).
std::vector<std::string> RaceKeysOfDay(const std::string& denDir, const std::string& day);

} // namespace pw
