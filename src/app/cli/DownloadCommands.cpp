// The download commands: the meeting download, real-time requests and the
// race list, through the home folder's JV-Link.

#include "app/cli/Cli.h"
#include "app/cli/CliUi.h"
#include "jvlink/JvErrText.h"
#include "jvlink/JvINFO.h"
#include "jvlink/JvKAISAI.h"
#include "jvlink/JvODDS.h"
#include "jvlink/SourceJvLink.h"
#include "jvlink/StandInSettings.h"
#include "jvlink/StoreNames.h"
#include "shell/GlobalState.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>

namespace pw::cli {

bool HasSourceFolder(Context& ctx) {
    StandInSettings settings = ReadStandInSettings(ctx.home);
    std::error_code ec;
    if (std::filesystem::is_directory(settings.source, ec)) {
        return true;
    }
    if (settings.source == DefaultSourceFolder(ctx.home)) {
        ctx.err << "pursewright-cli: no JV-Link source folder is set (" << settings.source
                << " does not exist)\n";
    } else {
        ctx.err << "pursewright-cli: the JV-Link source folder " << settings.source << " does not exist\n";
    }
    ctx.err << "set it with: pursewright-cli jvlink source DIR (for this home: pursewright-cli --home "
            << ctx.home << " jvlink source DIR)\n";
    return false;
}

namespace {

// The session of the home folder and its JV-Link, initialised with the
// program's software identifier.
struct Session {
    GlobalState state;
    std::unique_ptr<JvLink> jvLink;
};

bool OpenSession(Context& ctx, Session& session) {
    if (!HasSourceFolder(ctx)) {
        return false;
    }
    session.state = StartSession(ctx.home);
    session.jvLink = OpenJvLink(session.state.Home);
    int r = session.jvLink->JVInit(SoftwareId);
    if (r != 0) {
        ctx.err << "pursewright-cli: JVInit: " << JvErrText(r) << "\n";
        return false;
    }
    return true;
}

// The exit status of a download; a failure not yet shown goes to stderr.
int Finish(Context& ctx, CliProgress& progress, const CliMessages& messages, const DownloadResult& result) {
    if (result.status == DownloadStatus::NoData) {
        // Nothing to fetch is a success, not an error.
        progress.SetText(4, "該当データなし");
        progress.SetText(5, "");
    }
    progress.Finish();
    if (result.status == DownloadStatus::NoData) {
        ctx.out << "no data\n";
    }
    if (result.Ok()) {
        return 0;
    }
    if (messages.Errors() == 0) {
        ctx.err << "pursewright-cli: " << result.detail << "\n";
    }
    return 1;
}

// Opens the session, runs one download with the command line's progress and
// messages, and gives its exit status.
template <typename Run> int RunDownload(Context& ctx, Run run) {
    Session session;
    if (!OpenSession(ctx, session)) {
        return 1;
    }
    CliProgress progress(ctx.out, IsLiveTerminal(ctx.out));
    CliMessages messages(ctx.err, &progress);
    auto waiting = [&] {
        progress.ClearLine();
        ctx.err << "pursewright-cli: another download is writing to " << session.state.DenDir
                << "; waiting for it to end\n"
                << std::flush;
    };
    DownloadResult result = run(session, progress, messages, waiting);
    const int status = Finish(ctx, progress, messages, result);
    return std::max(status, ExportAfterDownload(ctx, session.state));
}

} // namespace

// download RACE|RCVN|BLOD: the current week's race data, the master data of
// its runners, or the breeding horses of their pedigrees.
int Download(Context& ctx) {
    if (ctx.args.size() != 1 || (ctx.args[0] != "RACE" && ctx.args[0] != "RCVN" && ctx.args[0] != "BLOD")) {
        ctx.err << "usage: pursewright-cli [--home DIR] download RACE|RCVN|BLOD\n";
        return 2;
    }
    return RunDownload(ctx,
                       [&](Session& session, CliProgress& progress, CliMessages& messages, auto waiting) {
                           JvKAISAI kaisai(*session.jvLink, progress, messages, session.state.DenDir);
                           kaisai.OnWaitForStore(waiting);
                           return kaisai.JvOpen(ctx.args[0]);
                       });
}

// realtime SPEC KEY: one real-time request; 0B30 takes a race key
// (yyyymmdd + track code + race number), 0B11 0B12 0B13 0B14 0B17 a date.
int Realtime(Context& ctx) {
    bool valid = ctx.args.size() == 2 && IsDigits(ctx.args[1]);
    if (valid) {
        const std::string& spec = ctx.args[0];
        size_t keyLength = ctx.args[1].size();
        valid = (spec == "0B30" && keyLength == 12) ||
                ((spec == "0B11" || spec == "0B12" || spec == "0B13" || spec == "0B14" || spec == "0B17") &&
                 keyLength == 8);
    }
    if (!valid) {
        ctx.err << "usage: pursewright-cli [--home DIR] realtime 0B30 RACEKEY\n"
                   "       pursewright-cli [--home DIR] realtime 0B11|0B12|0B13|0B14|0B17 YYYYMMDD\n";
        return 2;
    }
    return RunDownload(ctx, [&](Session& session, CliProgress& progress, CliMessages&, auto waiting) {
        JvODDS odds(*session.jvLink, progress, session.state.DenDir, session.state.AppSettings.OdzSave);
        odds.OnWaitForStore(waiting);
        return odds.JvOpen(ctx.args[0], ctx.args[1]);
    });
}

// racelist: the race cards of the current week into Jvinfo.txt of the home
// folder.
int RaceList(Context& ctx) {
    if (!ctx.args.empty()) {
        ctx.err << "usage: pursewright-cli [--home DIR] racelist\n";
        return 2;
    }
    return RunDownload(ctx, [&](Session& session, CliProgress& progress, CliMessages&, auto) {
        JvINFO list(*session.jvLink, progress, session.state.Home);
        return list.JvOpen();
    });
}

} // namespace pw::cli
