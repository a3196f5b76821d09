#pragma once
// The odds viewer's panels beside its odds tables: the jockey and trainer
// lists and panels, the race card with odds, the silks list and the
// data-mining list and chart. The viewer refreshes them with every race it
// loads; the staff scan runs when the user picks a meeting day.

#include "controls/Grid.h"
#include "oddsviewer/StaffPanels.h"

#include <optional>
#include <string>
#include <string_view>

namespace pw {

class OddsRace;
struct ViewerGrids;

class ViewerPanels {
public:
    // denDir: the race data folder, ending "/".
    explicit ViewerPanels(std::string denDir);

    // Sets up the columns of the race card with odds (OddsGrid(0)) and of
    // the silks list, which the viewer's grids hold.
    static void Prepare(ViewerGrids& grids);

    // The data-mining panels, the silks list and the race card with odds,
    // in that order; nothing without a race card.
    void Refresh(const OddsRace& race, ViewerGrids& grids);

    // The staff scan of a meeting day ("yyyymmdd"), now.
    bool ScanStaff(std::string_view date);
    // Asks for the staff scan of a meeting day without running it: it runs
    // when the window shows the jockey or trainer list (ScanWantedStaff) or
    // a panel needs the rows, so that the window opens and shows a meeting
    // day without reading a year of result files first.
    void WantStaff(std::string date);
    bool StaffWanted() const { return wanted_.has_value(); }
    // Runs the staff scan asked for; false when none was.
    bool ScanWantedStaff();

    // The panel of the jockey (trainer) of list row `row` (its code in
    // column 4); false for a header or missing row. The panels run the
    // staff scan asked for first.
    bool JockeyOfList(int row, const OddsRace& race);
    bool TrainerOfList(int row, const OddsRace& race);
    // The panel of the jockey (trainer) of horse h of the loaded race;
    // false when the race has no such horse.
    bool JockeyOfHorse(int h, const OddsRace& race);
    bool TrainerOfHorse(int h, const OddsRace& race);

    StaffPanels& Staff() { return staff_; }
    const StaffPanels& Staff() const { return staff_; }
    Grid MiningList;
    Grid MiningChart;

private:
    StaffPanels staff_;
    std::optional<std::string> wanted_; // the date of the staff scan asked for
};

} // namespace pw
