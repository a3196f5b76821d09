#pragma once
// One race of the prediction grid as the grid fillers read it from the
// store: the race's texts and, per horse number, the win odds and popularity
// and the prize index kept to one decimal.

#include "prediction/PrizeIndex.h"
#include "records/Den.h"
#include "records/StorePaths.h"

#include <map>
#include <optional>

#include <string>
#include <vector>

namespace pw {

struct YosouHorse {
    bool entered = false;   // the runner's SE record exists
    std::string odds;       // win odds text
    std::string popularity; // win popularity text
    double index = 0;       // the prize index to one decimal; 0 for none
    double starts = 0;      // N of the index
};

// The race record of the prediction grid (one per race of the race list).
struct YosouRace {
    bool processed = false;
    std::string key;      // race key, 12 digits
    std::string date;     // yyyy/mm/dd
    std::string track;    // track name
    std::string raceText; // race number followed by "R"
    std::string name;     // short race name, or the condition
    int runners = 0;
    std::vector<YosouHorse> horses; // horse number h at h - 1
    std::string progressText;       // date, track, race and short name for the status bar
};

// Reads the race of race.key from the race data folder (ending "/"). When
// its race card exists the race's texts are replaced by the card's, the
// runners are read and the race is marked processed; otherwise the race is
// left as it is. Odds come from the win odds snapshot, or from the runner's
// final result; the index from the runner's career record (CK) when its file
// exists, else from its master record (UM), each only when it holds the
// runner. A key that is not 12 digits reads as a missing race card.
// With reads, a race card found in reads->raceCards is taken from there and
// each horse's career is read once for all the races it runs in.
struct YosouReads {
    const RaceCards* raceCards = nullptr;                       // by file path
    std::map<std::string, std::optional<CareerPrizes>> careers; // by pedigree number
};
void ReadYosouRace(const std::string& denDir, YosouRace& race, YosouReads* reads = nullptr);

} // namespace pw
