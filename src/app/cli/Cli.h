#pragma once
// The command line: shared context of the commands of pursewright-cli.

#include <iosfwd>
#include <string>
#include <vector>

namespace pw {
struct GlobalState;
}

namespace pw::cli {

struct Context {
    std::string home;              // the program's home folder, without trailing "/"
    std::vector<std::string> args; // the command's arguments, after its name
    std::ostream& out;
    std::ostream& err;
};

// Every command returns the process exit status.
using Command = int (*)(Context&);

int Settings(Context& ctx);
int Sample(Context& ctx);
int Predict(Context& ctx);
int Download(Context& ctx);
int Realtime(Context& ctx);
int RaceList(Context& ctx);
int Summary(Context& ctx);
int RaceCard(Context& ctx);
int Record(Context& ctx);
int Jvlink(Context& ctx);
int Meetings(Context& ctx);
int Races(Context& ctx);
int Odds(Context& ctx);
int Matrix(Context& ctx);
int Trend(Context& ctx);
int Newspaper(Context& ctx);
int Pedigree(Context& ctx);
int Bets(Context& ctx);
int NoteBet(Context& ctx);
int Payouts(Context& ctx);
int Staff(Context& ctx);
int Mining(Context& ctx);
int Export(Context& ctx);
int Watch(Context& ctx);

// True when the JV-Link's source folder exists; otherwise says so on stderr
// with the command that sets it.
bool HasSourceFolder(Context& ctx);

// After a download: the export the settings ask for (key exportSqlite), if
// any; 1 when it failed, 0 otherwise.
int ExportAfterDownload(Context& ctx, const GlobalState& state);

} // namespace pw::cli
