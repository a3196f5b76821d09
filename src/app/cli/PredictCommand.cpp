#include "app/cli/Cli.h"

#include "prediction/YosouRow.h"
#include "prediction/kzYosou.h"
#include "shell/GlobalState.h"
#include "text/Progress.h"

#include <ostream>

namespace pw::cli {

// predict KEY... | predict --day yyyymmdd: writes the race pages of the given
// races, or of every race of the day with a race card in the race data
// folder, and prints each page's path, one a line.
int Predict(Context& ctx) {
    const char* usage = "usage: pursewright-cli [--home DIR] predict RACEKEY... | predict --day yyyymmdd\n";
    if (ctx.args.empty()) {
        ctx.err << usage;
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    std::vector<std::string> keys;
    if (ctx.args.front() == "--day") {
        if (ctx.args.size() != 2 || !IsDigits(ctx.args[1], 8)) {
            ctx.err << usage;
            return 2;
        }
        keys = RaceKeysOfDay(state.DenDir, ctx.args[1]);
        if (keys.empty()) {
            ctx.err << "pursewright-cli: predict: no race cards of " << ctx.args[1] << " in " << state.DenDir
                    << "\n";
            return 1;
        }
    } else {
        for (const std::string& key : ctx.args) {
            if (!IsDigits(key, 12)) {
                ctx.err << "pursewright-cli: predict: \"" << key << "\" is not a race key (12 digits)\n";
                return 2;
            }
        }
        keys = ctx.args;
    }
    int status = 0;
    NullProgress progress;
    kzYosou yosou(state);
    for (const std::string& key : keys) {
        if (auto path = yosou.RACE_VIEW(progress, key)) {
            ctx.out << *path << "\n";
        } else {
            ctx.err << "pursewright-cli: predict: no race card " << state.DenDir << "RA" << key << ".txt\n";
            status = 1;
        }
    }
    ctx.out.flush();
    return ctx.out ? status : 1;
}

} // namespace pw::cli
