#pragma once
// Filling the prediction grid from the races of the race list: the pairs of
// each processed race, its payouts and the pairs that hit.

#include "controls/Grid.h"
#include "controls/ListView.h"
#include "jvlink/RaceColumns.h"
#include "prediction/SummaryRace.h"
#include "records/Den.h"
#include "text/Progress.h"

#include <string>

namespace pw {

// The two grid fillers differ only in these points.
struct GridFillOptions {
    bool allRaces = false;                // process every race, checked or not
    bool popularityKey = false;           // order key adjusted by scratch and popularity
    bool raceLabel = false;               // write column 21 "mm/dd track race"
    int statusPanel = 4;                  // progress text in this panel; it and the next are cleared
    const RaceCards* raceCards = nullptr; // race cards the race list has read, by path
};

// Fills the grid (made the prediction grid when it is not one) with one row
// per race of the list, in list order. The races chosen (checked ones, or
// all) lose their check mark; those with a race card are processed. Reads
// the race data folder denDir (ending "/").
void FillPredictionGrid(const std::string& denDir, Grid& grid, ListView& races, Progress& progress,
                        const GridFillOptions& options);

// Writes one race into grid row `row`: its texts, and for a processed race
// its pairs, payouts and hit colours (the payouts read from denDir).
void WritePredictionRow(const std::string& denDir, Grid& grid, int row, const YosouRace& race,
                        const GridFillOptions& options);

} // namespace pw
