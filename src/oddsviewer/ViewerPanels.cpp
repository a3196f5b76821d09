/*
 * Owns the odds viewer's side panels and fills them from the race it is given. The constructor
 * sets up the mining list and chart, Prepare sets up the grids the viewer holds, and Refresh fills
 * mining, silks and odds card only once a race card file is open. The staff scan can wait:
 * WantStaff stores a date, and every jockey or trainer request first calls ScanWantedStaff, which
 * takes the stored date so the scan runs at most once per request.
 */
#include "oddsviewer/ViewerPanels.h"

#include "oddsviewer/OddsRace.h"
#include "oddsviewer/RaceCardPanels.h"
#include "oddsviewer/ViewerGrids.h"

#include <utility>

namespace pw {
namespace {

// Row 0 is the header, so data rows run from 1 to Rows() - 1.
bool IsDataRow(const Grid& list, int row) {
    return row >= 1 && row < list.Rows();
}

// Empty when no race card file is open.
std::string RaceDate(const OddsRace& race) {
    return race.Readers().den.File() ? race.Readers().den.xDate() : std::string();
}

bool HasHorse(const OddsRace& race, int h) {
    return race.Loaded() && h >= 1 && h <= race.Runners();
}

} // namespace

ViewerPanels::ViewerPanels(std::string denDir) : staff_(std::move(denDir)) {
    SetupMiningList(MiningList);
    SetupMiningChart(MiningChart);
}

void ViewerPanels::Prepare(ViewerGrids& grids) {
    SetupOddsCardGrid(grids.OddsGrid[0]);
    SetupSilksGrid(grids.SilksGrid);
}

void ViewerPanels::Refresh(const OddsRace& race, ViewerGrids& grids) {
    if (!race.Readers().den.File()) {
        return;
    }
    FillMiningPanels(race, MiningList, MiningChart);
    FillSilksGrid(race, grids.SilksGrid);
    FillOddsCard(race, grids.OddsGrid[0]);
}

bool ViewerPanels::ScanStaff(std::string_view date) {
    // A direct scan clears any pending date, so a later panel request does not scan again.
    wanted_.reset();
    return staff_.Scan(date);
}

void ViewerPanels::WantStaff(std::string date) {
    wanted_ = std::move(date);
}

bool ViewerPanels::ScanWantedStaff() {
    if (!wanted_) {
        return false;
    }
    // The date is moved into a local first because ScanStaff resets wanted_, which destroys the
    // stored string.
    const std::string date = std::move(*wanted_);
    ScanStaff(date);
    return true;
}

bool ViewerPanels::JockeyOfList(int row, const OddsRace& race) {
    if (!IsDataRow(staff_.JockeyGrid[0], row)) {
        return false;
    }
    const std::string code = staff_.JockeyGrid[0].Text(row, 4); // a scan may refill the list
    // Its result is ignored: the panel opens whether or not a scan was pending.
    ScanWantedStaff();
    staff_.JockeyPanel(code, RaceDate(race));
    return true;
}

bool ViewerPanels::TrainerOfList(int row, const OddsRace& race) {
    if (!IsDataRow(staff_.TrainerGrid[0], row)) {
        return false;
    }
    const std::string code = staff_.TrainerGrid[0].Text(row, 4); // a scan may refill the list
    ScanWantedStaff();
    staff_.TrainerPanel(code, RaceDate(race));
    return true;
}

bool ViewerPanels::JockeyOfHorse(int h, const OddsRace& race) {
    // Needs a loaded race and h within 1..Runners().
    if (!HasHorse(race, h)) {
        return false;
    }
    ScanWantedStaff();
    staff_.JockeyPanel(race.Horse(h).jockeyCode, RaceDate(race));
    return true;
}

bool ViewerPanels::TrainerOfHorse(int h, const OddsRace& race) {
    if (!HasHorse(race, h)) {
        return false;
    }
    ScanWantedStaff();
    staff_.TrainerPanel(race.Horse(h).trainerCode, RaceDate(race));
    return true;
}

} // namespace pw
