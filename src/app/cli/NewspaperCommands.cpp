// The newspaper and pedigree views of a race as text.

#include "app/cli/Cli.h"
#include "app/cli/JvLinkFetch.h"
#include "controls/Grid.h"
#include "controls/PlainText.h"
#include "prediction/kzRACE.h"
#include "shell/GlobalState.h"
#include "text/Digits.h"
#include "views/JvPED2.h"
#include "views/NewsGrid.h"
#include "views/ViewPictures.h"
#include "views/kzNEWS.h"

#include <filesystem>
#include <ostream>

namespace pw::cli {
namespace {

// True when the race card of the key is in the store; else says so.
bool HasRace(const GlobalState& state, const std::string& key, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::exists(state.DenDir + "RA" + key + ".txt", ec)) {
        err << "pursewright-cli: no race card for " << key << " in " << state.DenDir << "\n";
        return false;
    }
    return true;
}

} // namespace

// newspaper KEY [--past8]: the headline, then the newspaper grid of the race,
// one row a line, cells separated by tabs, a cell's colour after "|" when it
// is not the default. --past8: two detailed past runs and the compact list
// of runs 3 to 8.
int Newspaper(Context& ctx) {
    const auto& a = ctx.args;
    const bool valid = (a.size() == 1 || (a.size() == 2 && a[1] == "--past8")) && IsDigits(a[0], 12);
    if (!valid) {
        ctx.err << "usage: pursewright-cli [--home DIR] newspaper RACEKEY [--past8]\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    if (!HasRace(state, a[0], ctx.err)) {
        return 1;
    }
    Grid news;
    Grid card;
    Grid pairs;
    SetupNewspaperGrid(news);
    SetupRaceCardGrid(card);
    SetupPairGrid(pairs);
    NewsForm form{&news, &card, &pairs, {}, {}};
    NullProgress progress;
    JvLinkFetch fetch(state, ctx.err);
    kzNEWS view(state.DenDir, ViewPictures(PictureFolder(state.Home)), progress, &fetch);
    view.RACE_VIEW(form, a[0], a.size() == 2 ? 1 : 0);
    ctx.out << EscapeCellText(form.headline) << "\n" << RenderGrid(news);
    return ctx.out ? 0 : 1;
}

// pedigree KEY: the headline, then the pedigree grid of the race as text.
int Pedigree(Context& ctx) {
    const auto& a = ctx.args;
    if (a.size() != 1 || !IsDigits(a[0], 12)) {
        ctx.err << "usage: pursewright-cli [--home DIR] pedigree RACEKEY\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    if (!HasRace(state, a[0], ctx.err)) {
        return 1;
    }
    Grid grid;
    SetupPedigreeGrid(grid);
    std::string label;
    NullProgress progress;
    JvPED2 view(state.DenDir, ViewPictures(PictureFolder(state.Home)), progress);
    view.RACE_VIEW("", a[0], grid, label);
    ctx.out << EscapeCellText(label) << "\n" << RenderGrid(grid);
    return ctx.out ? 0 : 1;
}

} // namespace pw::cli
