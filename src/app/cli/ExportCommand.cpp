// export sqlite: the local store as an SQLite database for analysis, and the
// export that ends every download when the settings ask for it.

#include "app/cli/Cli.h"
#include "app/cli/CliUi.h"
#include "export/ExportSetting.h"
#include "export/SqliteExport.h"
#include "shell/GlobalState.h"
#include "text/Digits.h"

#include <ostream>

namespace pw::cli {

// export sqlite FILE [--since yyyymmdd]: writes the store into the database
// FILE, or brings it up to date; damaged records are named on stderr.
int Export(Context& ctx) {
    const auto& a = ctx.args;
    const bool since = a.size() == 4 && a[2] == "--since" && IsDigits(a[3], 8);
    if (a.empty() || a[0] != "sqlite" || (a.size() != 2 && !since) || a[1].empty()) {
        ctx.err << "usage: pursewright-cli [--home DIR] export sqlite FILE [--since yyyymmdd]\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    CliProgress progress(ctx.out, IsLiveTerminal(ctx.out));
    CliMessages messages(ctx.err, &progress);
    SqliteExportOptions options;
    if (since) {
        options.since = a[3];
    }
    SqliteExportResult result =
        ExportSqlite(state.DenDir, a[1], options, progress,
                     [&](const std::string& problem) { messages.Show(problem, MessageIcon::Warning); });
    progress.ClearLine();
    if (!result.written) {
        ctx.out << a[1] << " is up to date\n";
    } else {
        ctx.out << (result.created ? "created " : "updated ") << a[1] << ": " << result.filesRead
                << " store files read, " << result.rowsChanged << " rows written\n";
    }
    if (result.recordsSkipped > 0) {
        ctx.out << result.recordsSkipped << " damaged records skipped\n";
    }
    return ctx.out ? 0 : 1;
}

int ExportAfterDownload(Context& ctx, const GlobalState& state) {
    CliProgress progress(ctx.out, IsLiveTerminal(ctx.out));
    CliMessages messages(ctx.err, &progress);
    const bool ok = pw::ExportAfterDownload(state, progress, messages);
    progress.Finish();
    return ok ? 0 : 1;
}

} // namespace pw::cli
