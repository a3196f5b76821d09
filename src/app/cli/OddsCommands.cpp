// The odds viewer on the command line: a race's odds summary, prize pairs and
// payouts, and one odds matrix.

#include "app/cli/Cli.h"
#include "app/cli/GridOutput.h"
#include "oddsviewer/OddsViewer.h"
#include "shell/GlobalState.h"
#include "text/Digits.h"

#include <ostream>
#include <string>

namespace pw::cli {
namespace {

bool ParseWhole(const std::string& text, int low, int high, int& value) {
    if (text.empty() || text.size() > 3 || !IsDigits(text)) {
        return false;
    }
    value = std::stoi(text);
    return value >= low && value <= high;
}

// The viewer of the home folder with the race loaded; false (with a message)
// when the race has no race card.
bool LoadRace(Context& ctx, OddsViewer& viewer, const std::string& key) {
    if (!viewer.LoadRace(key, key.substr(10, 2))) {
        ctx.err << "pursewright-cli: no race card for " << key << " in " << viewer.Race().DenDir() << "\n";
        return false;
    }
    return true;
}

} // namespace

// odds KEY [--at hhmm | --before MIN]: the status panels, the per-horse odds
// and popularity, the prize pairs and the payouts of a race at a snapshot.
int Odds(Context& ctx) {
    const auto& a = ctx.args;
    const char* usage = "usage: pursewright-cli [--home DIR] odds RACEKEY [--at hhmm | --before MIN]\n";
    if ((a.size() != 1 && a.size() != 3) || !IsDigits(a[0], 12)) {
        ctx.err << usage;
        return 2;
    }
    OddsTimeChoice time;
    if (a.size() == 3) {
        int hh = 0, mm = 0;
        if (a[1] == "--at" && IsDigits(a[2], 4) && ParseWhole(a[2].substr(0, 2), 0, 23, hh) &&
            ParseWhole(a[2].substr(2, 2), 0, 59, mm)) {
            time.mode = OddsTimeMode::ClockTime;
            time.hour = hh;
            time.minute = mm;
        } else if (a[1] == "--before" && ParseWhole(a[2], 0, 120, mm)) {
            time.mode = OddsTimeMode::BeforePost;
            time.minutesBefore = mm;
        } else {
            ctx.err << usage;
            return 2;
        }
    }
    GlobalState state = StartSession(ctx.home);
    OddsViewer viewer(state.DenDir, state.LogDir);
    viewer.TimeChoice() = time;
    if (!LoadRace(ctx, viewer, a[0])) {
        return 1;
    }
    ViewerGrids& g = viewer.Grids();
    ctx.out << viewer.Race().Caption() << "\n";
    for (int p = 1; p <= g.Status.PanelCount(); ++p) {
        ctx.out << (p > 1 ? "\t" : "") << g.Status.Text(p);
    }
    ctx.out << "\n\n";
    for (const Grid* grid : {&g.SummaryGrid[0], &g.SummaryGrid[1], &g.PrizeGrid[1], &g.SummaryGrid[2]}) {
        PrintGrid(ctx.out, *grid);
        ctx.out << "\n";
    }
    return ctx.out ? 0 : 1;
}

// matrix KEY TYPE MODE [--axis H]: one odds matrix of a race at its latest
// snapshot; TYPE 1 quinella, 2 quinella place, 3 exacta, 4 trio, 5 trifecta,
// 6 the bracket matrix; MODE 0..6 (0..1 for the bracket matrix); the trio and
// trifecta around horse H, by default the win favourite.
int Matrix(Context& ctx) {
    const auto& a = ctx.args;
    int type = 0, mode = 0, axis = 0;
    bool valid = (a.size() == 3 || (a.size() == 5 && a[3] == "--axis")) && IsDigits(a[0], 12) &&
                 ParseWhole(a[1], 1, 6, type) && ParseWhole(a[2], 0, type == 6 ? 1 : 6, mode) &&
                 (a.size() == 3 || ((type == 4 || type == 5) && ParseWhole(a[4], 1, 28, axis)));
    if (!valid) {
        ctx.err << "usage: pursewright-cli [--home DIR] matrix RACEKEY 1..6 MODE [--axis H]\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    OddsViewer viewer(state.DenDir, state.LogDir);
    const MatrixType t = static_cast<MatrixType>(type);
    viewer.Modes()[type == 6 ? 0 : static_cast<size_t>(type)] = mode;
    if (!LoadRace(ctx, viewer, a[0])) {
        return 1;
    }
    if (axis != 0) {
        if (axis > viewer.Race().Runners()) {
            ctx.err << "pursewright-cli: horse " << axis << " does not run in " << a[0] << "\n";
            return 1;
        }
        viewer.SetAxis(t, axis);
    }
    PrintGrid(ctx.out, viewer.Grids().Matrix(t));
    return ctx.out ? 0 : 1;
}

} // namespace pw::cli
