// The day summary of the prediction grid and the race card of a race.

#include "app/cli/Cli.h"
#include "app/cli/JvLinkFetch.h"
#include "controls/Grid.h"
#include "controls/PlainText.h"
#include "jvlink/RaceLists.h"
#include "prediction/PredictionGrid.h"
#include "prediction/kzHTML.h"
#include "prediction/kzRACE.h"
#include "prediction/kzTEXT.h"
#include "shell/GlobalState.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace pw::cli {
namespace {

bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// summary KIND txt|htm [--all]: the day summary of the races still to come
// (of every race with --all); KIND 1 all pairs, 2 本紙, 3 穴党. Prints the
// path of the file written.
int Summary(Context& ctx) {
    const auto& a = ctx.args;
    bool valid = (a.size() == 2 || (a.size() == 3 && a[2] == "--all")) &&
                 (a[0] == "1" || a[0] == "2" || a[0] == "3") && (a[1] == "txt" || a[1] == "htm");
    if (!valid) {
        ctx.err << "usage: pursewright-cli [--home DIR] summary 1|2|3 txt|htm [--all]\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    RaceListWindow window;
    NullProgress progress;
    RaceCards cards; // read once for the list and the summary
    ListRacesOfDay(window, state.DenDir, "", LocalNow(), progress, &cards);
    Grid grid;
    SetupPredictionGrid(grid);
    if (a.size() == 3) {
        kzHTML(state.DenDir, grid, window.races, progress, &cards).Yosou(1);
    }
    kzTEXT text(state, grid, window.races, progress, nullptr, &cards);
    std::string path = text.Prize_HTML(a[0][0] - '0', a[1]);
    if (path.empty()) {
        ctx.err << "pursewright-cli: no race with pairs to write\n";
        return 1;
    }
    ctx.out << path << "\n";
    return ctx.out ? 0 : 1;
}

// racecard KEY: the race card and the pair grid of a race, one row a line,
// cells separated by tabs, a cell's colour after "|" when it is not the
// default.
int RaceCard(Context& ctx) {
    if (ctx.args.size() != 1 || ctx.args[0].size() != 12 || !AllDigits(ctx.args[0])) {
        ctx.err << "usage: pursewright-cli [--home DIR] racecard RACEKEY\n";
        return 2;
    }
    const std::string& key = ctx.args[0];
    GlobalState state = StartSession(ctx.home);
    std::error_code ec;
    if (!std::filesystem::exists(state.DenDir + "RA" + key + ".txt", ec)) {
        ctx.err << "pursewright-cli: no race card for " << key << " in " << state.DenDir << "\n";
        return 1;
    }
    Grid card;
    Grid pairs;
    SetupRaceCardGrid(card);
    SetupPairGrid(pairs);
    NullProgress progress;
    JvLinkFetch fetch(state, ctx.err);
    kzRACE race(state.DenDir, card, pairs, progress, &fetch);
    race.RACE_VIEW(key);
    ctx.out << RenderGrid(card) << "\n" << RenderGrid(pairs);
    return ctx.out ? 0 : 1;
}

} // namespace pw::cli
