#include "app/cli/Cli.h"

#include "jvlink/SourceJvLink.h"
#include "jvlink/StandInSettings.h"

#include <filesystem>
#include <ostream>

namespace pw::cli {

namespace {

constexpr const char* kUsage = "usage: pursewright-cli [--home DIR] jvlink source DIR | save DIR | show\n";

} // namespace

// jvlink: the settings of the program's JV-Link (the source-folder stand-in):
// "source DIR" sets the folder the data are served from and starts the replay
// of every race's odds snapshots from the first one again, "save DIR" the
// folder of its downloaded copies, "show" prints both, the version and the
// snapshots served of each race.
int Jvlink(Context& ctx) {
    const std::vector<std::string>& args = ctx.args;
    if (args.size() == 1 && args[0] == "show") {
        StandInSettings settings = ReadStandInSettings(ctx.home);
        ctx.out << "source=" << settings.source << "\n";
        ctx.out << "save=" << settings.save << "\n";
        ctx.out << "version=" << OpenJvLink(ctx.home)->Version() << "\n";
        for (const ServedSnapshots& race : SnapshotsServed(ctx.home)) {
            ctx.out << "snapshots " << race.raceKey << "=" << race.served << "/" << race.total << "\n";
        }
        return ctx.out ? 0 : 1;
    }
    if (args.size() == 2 && (args[0] == "source" || args[0] == "save")) {
        if (args[1].empty()) {
            ctx.err << "pursewright-cli: jvlink " << args[0] << ": the folder is empty\n";
            return 2;
        }
        std::error_code ec;
        std::filesystem::create_directories(ctx.home, ec);
        if (args[0] == "source") {
            WriteStandInSource(ctx.home, args[1]);
            RestartSnapshots(ctx.home);
        } else {
            WriteStandInSave(ctx.home, args[1]);
        }
        StandInSettings settings = ReadStandInSettings(ctx.home);
        ctx.out << args[0] << "=" << (args[0] == "source" ? settings.source : settings.save) << "\n";
        return ctx.out ? 0 : 1;
    }
    ctx.err << kUsage;
    return 2;
}

} // namespace pw::cli
