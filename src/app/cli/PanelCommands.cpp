// The odds viewer's panels on the command line: the jockey and trainer lists
// of the meeting days and the data-mining list and chart of a race.

#include "app/cli/Cli.h"
#include "app/cli/GridOutput.h"
#include "oddsviewer/OddsViewer.h"
#include "shell/GlobalState.h"
#include "text/Digits.h"

#include <ostream>
#include <string>

namespace pw::cli {

// staff yyyymmdd [--jockey CODE | --trainer CODE]: the jockey and trainer
// lists of the year's result files in the store, or one person's panel.
int Staff(Context& ctx) {
    const auto& a = ctx.args;
    const bool panel = a.size() == 3 && (a[1] == "--jockey" || a[1] == "--trainer") && IsDigits(a[2]);
    if ((a.size() != 1 && !panel) || !IsDigits(a[0], 8)) {
        ctx.err << "usage: pursewright-cli [--home DIR] staff yyyymmdd [--jockey CODE | --trainer CODE]\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    StaffPanels staff(state.DenDir);
    if (!staff.Scan(a[0])) {
        ctx.err << "pursewright-cli: no result files of " << a[0].substr(0, 4) << " in " << state.DenDir
                << "\n";
        return 1;
    }
    if (!panel) {
        PrintGrid(ctx.out, staff.JockeyGrid[0]);
        ctx.out << "\n";
        PrintGrid(ctx.out, staff.TrainerGrid[0]);
    } else if (a[1] == "--jockey") {
        staff.JockeyPanel(a[2], a[0]);
        PrintGrid(ctx.out, staff.JockeyGrid[1]);
    } else {
        staff.TrainerPanel(a[2], a[0]);
        PrintGrid(ctx.out, staff.TrainerGrid[1]);
    }
    return ctx.out ? 0 : 1;
}

// mining RACEKEY: the data-mining list and chart of a race at its latest
// snapshot.
int Mining(Context& ctx) {
    const auto& a = ctx.args;
    if (a.size() != 1 || !IsDigits(a[0], 12)) {
        ctx.err << "usage: pursewright-cli [--home DIR] mining RACEKEY\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    OddsViewer viewer(state.DenDir, state.LogDir);
    if (!viewer.LoadRace(a[0], a[0].substr(10, 2))) {
        ctx.err << "pursewright-cli: no race card for " << a[0] << " in " << state.DenDir << "\n";
        return 1;
    }
    const ViewerPanels& panels = viewer.Panels();
    if (panels.MiningList.DataRows() == 0) {
        ctx.err << "pursewright-cli: " << a[0] << " has neither a data-mining forecast nor results\n";
        return 1;
    }
    PrintGrid(ctx.out, panels.MiningList);
    ctx.out << "\n";
    PrintGrid(ctx.out, panels.MiningChart);
    return ctx.out ? 0 : 1;
}

} // namespace pw::cli
