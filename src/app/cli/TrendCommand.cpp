// The odds movement of a race on the command line.

#include "app/cli/Cli.h"
#include "app/cli/GridOutput.h"
#include "oddsviewer/trend/LateMoney.h"
#include "oddsviewer/trend/LateMoneySettings.h"
#include "oddsviewer/trend/OddsTrend.h"
#include "oddsviewer/trend/TrendTable.h"
#include "shell/GlobalState.h"
#include "text/Digits.h"

#include <ostream>

namespace pw::cli {

// odds-trend KEY [--csv]: the win odds of every runner at every stored
// snapshot of a race, with the win pool and the late-money marks; --csv the
// long form.
int Trend(Context& ctx) {
    const auto& a = ctx.args;
    if (a.empty() || a.size() > 2 || !IsDigits(a[0], 12) || (a.size() == 2 && a[1] != "--csv")) {
        ctx.err << "usage: pursewright-cli [--home DIR] odds-trend RACEKEY [--csv]\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    OddsTrend trend = ReadOddsTrend(state.DenDir, a[0]);
    if (trend.Empty()) {
        ctx.err << "pursewright-cli: no odds history of " << a[0] << " in " << state.DenDir << "\n";
        return 1;
    }
    MarkLateMoney(trend, ReadLateMoneyRules(state.IniPath));
    if (a.size() == 2) {
        ctx.out << TrendCsv(trend);
    } else {
        PrintGrid(ctx.out, TrendGrid(trend, TrendRunnerNames(state.DenDir, trend)));
    }
    return ctx.out ? 0 : 1;
}

} // namespace pw::cli
