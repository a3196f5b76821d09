#include "app/cli/Cli.h"

#include "betting/BetFiles.h"
#include "betting/BetList.h"
#include "betting/KaimeYomi.h"
#include "betting/NoteReport.h"
#include "betting/PayList.h"
#include "controls/PlainText.h"
#include "shell/GlobalState.h"
#include "text/Digits.h"
#include "text/FileIO.h"

#include <filesystem>
#include <ostream>

namespace pw::cli {
namespace {

int BetsUsage(std::ostream& err) {
    err << "usage: pursewright-cli [--home DIR] bets read FILE...\n"
           "       pursewright-cli [--home DIR] bets save yyyymmdd FILE...\n";
    return 2;
}

// Reads the files in order into the list, as "追加" does. Files that are
// missing or not bet files, and lines whose bets were refused, are named on
// stderr; false when there was one.
bool ReadFiles(Context& ctx, const std::vector<std::string>& files, BetList& bets, StatusBar& status) {
    bool ok = true;
    for (const std::string& file : files) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            ctx.err << "pursewright-cli: bets: \"" << file << "\" is not a readable file\n";
            ok = false;
        } else if (!BetFileSeparator(file)) {
            ctx.err << "pursewright-cli: bets: \"" << file << "\" is neither a .bet nor a .csv file\n";
            ok = false;
        }
        std::vector<RefusedBetLine> refused;
        bets.Read(status, file, true, refused);
        for (const RefusedBetLine& r : refused) {
            ctx.err << "pursewright-cli: bets: \"" << file << "\" line " << r.line << ": ";
            if (r.why == RefusedBetLine::Why::Amount) {
                ctx.err << "the amount " << r.value << " has more than 8 digits";
            } else {
                ctx.err << (r.highest == 8 ? "bracket " : "horse ") << r.value << " is not in 1-"
                        << r.highest;
            }
            ctx.err << "; its bets are not read\n";
            ok = false;
        }
    }
    return ok;
}

} // namespace

// bets read FILE... | bets save yyyymmdd FILE...: reads bet files into one
// list; prints the list and its totals, or saves it as the day's next
// ".bet" file of the Bet folder and prints the path.
int Bets(Context& ctx) {
    const std::vector<std::string>& a = ctx.args;
    if (a.size() < 2 || (a[0] != "read" && a[0] != "save")) {
        return BetsUsage(ctx.err);
    }
    const bool save = a[0] == "save";
    if (save && (a.size() < 3 || !IsDigits(a[1], 8))) {
        return BetsUsage(ctx.err);
    }
    GlobalState state = StartSession(ctx.home);
    BetList bets(state.AppSettings.Money);
    const ListView& list = bets.Rows();
    StatusBar status(5);
    const bool ok =
        ReadFiles(ctx, std::vector<std::string>(a.begin() + (save ? 2 : 1), a.end()), bets, status);
    if (save) {
        if (list.Empty()) {
            ctx.err << "pursewright-cli: bets: the files hold no bets, nothing saved\n";
            return 1;
        }
        ctx.out << bets.Save(state.BetDir, a[1]) << "\n";
        return ok && ctx.out ? 0 : 1;
    }
    for (size_t i = 0; i < list.Count(); ++i) {
        for (int c = 0; c < BetColumn::Count; ++c) {
            ctx.out << (c ? "\t" : "") << EscapeCellText(list.Text(i, c));
        }
        ctx.out << "\n";
    }
    ctx.out << status.Text(5) << "\n";
    return ok && ctx.out ? 0 : 1;
}

// notebet LOG [N]: the profit-and-loss report of a vote log, of all votes
// or of vote N.
int NoteBet(Context& ctx) {
    const std::vector<std::string>& a = ctx.args;
    if (a.empty() || a.size() > 2 || (a.size() == 2 && (!IsDigits(a[1]) || a[1].size() > 6))) {
        ctx.err << "usage: pursewright-cli [--home DIR] notebet LOG [N]\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    const std::filesystem::path path(a[0]);
    std::string dir = path.parent_path().string();
    dir = dir.empty() ? "./" : dir + "/";
    const std::string name = path.filename().string();
    pLog log;
    log.LOG_Open(a[0]);
    if (!log.File()) {
        // Why, naming the file: missing, not a regular file (a FIFO is never opened), ...
        std::string why;
        ReadFileBytes(a[0], &why);
        ctx.err << "pursewright-cli: notebet: cannot read the vote log: " << why << "\n";
        return 1;
    }
    const int index = a.size() == 2 ? std::stoi(a[1]) : 0;
    if (index > log.Count()) {
        ctx.err << "pursewright-cli: notebet: the log holds " << log.Count() << " votes, not " << index
                << "\n";
        return 1;
    }
    ctx.out << WithLfLineEnds(Tohyo_PL(dir, name, index, state.DenDir)) << "\n";
    return ctx.out ? 0 : 1;
}

// payouts yyyymmdd: the payout list of a day as the payout window shows it.
int Payouts(Context& ctx) {
    if (ctx.args.size() != 1 || !IsDigits(ctx.args[0], 8)) {
        ctx.err << "usage: pursewright-cli [--home DIR] payouts yyyymmdd\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    Grid grid;
    PreparePayGrid(grid);
    FillPayGrid(grid, state.DenDir, ctx.args[0]);
    ctx.out << RenderGrid(grid);
    return ctx.out ? 0 : 1;
}

} // namespace pw::cli
