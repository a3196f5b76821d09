/*
 * Fills the prediction grid for the main window's race-list buttons, handing the stored folder,
 * grid, list, progress and optional race cards to FillPredictionGrid with this window's fixed
 * options.
 */
#include "prediction/kzHTML.h"

#include "prediction/PredictionGridFill.h"

#include <utility>

namespace pw {

kzHTML::kzHTML(std::string denDir, Grid& grid, ListView& races, Progress& progress,
               const RaceCards* raceCards)
    : denDir_(std::move(denDir)), grid_(grid), races_(races), progress_(progress), raceCards_(raceCards) {}

void kzHTML::Yosou(int mode) {
    GridFillOptions options;
    options.raceCards = raceCards_;
    options.allRaces = mode == 1;
    options.popularityKey = false;
    options.raceLabel = true;
    options.statusPanel = 4;
    FillPredictionGrid(denDir_, grid_, races_, progress_, options);
}

} // namespace pw
