#pragma once
// kzHTML: the prediction grid filled by the main window's "全レース予想"
// (all races) and "指定レース予想" (checked races) buttons.

#include "controls/Grid.h"
#include "controls/ListView.h"
#include "records/Den.h"
#include "text/Progress.h"

#include <string>

namespace pw {

class kzHTML {
public:
    // denDir: the race data folder (ending "/"); grid: the prediction grid;
    // races: the race list; progress: the status bar (panels 4 and 5).
    // raceCards: the race cards the race list has read (none: read again).
    kzHTML(std::string denDir, Grid& grid, ListView& races, Progress& progress,
           const RaceCards* raceCards = nullptr);

    // mode 1: every race of the list; anything else: the checked races. The
    // races processed lose their check mark. Order keys are the plain
    // ranks, and column 21 names each race by date, track and race.
    void Yosou(int mode);

private:
    std::string denDir_;
    Grid& grid_;
    ListView& races_;
    Progress& progress_;
    const RaceCards* raceCards_;
};

} // namespace pw
