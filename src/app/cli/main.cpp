// pursewright-cli: the program's work without windows, for scripts and cron.

#include "app/cli/Cli.h"
#include "shell/GlobalState.h"
#include "text/FileIO.h"

#include <cstring>
#include <iostream>
#include <map>
#include <string_view>

namespace {

// A command's function paired with its line in the usage text.
struct Entry {
    pw::cli::Command run;
    const char* usage;
};

// Built on the first call and kept; the keys are string_views over literals, so the lookup
// compares text, and the map's order lists the commands alphabetically in Usage.
const std::map<std::string_view, Entry>& Commands() {
    static const std::map<std::string_view, Entry> commands = {
        {"jvlink", {pw::cli::Jvlink, "jvlink source|save DIR|show  set or print the JV-Link folders"}},
        {"download",
         {pw::cli::Download,
          "download RACE|RCVN|BLOD  download the week's races, runners or breeding horses"}},
        {"realtime",
         {pw::cli::Realtime, "realtime SPEC KEY        real-time data: 0B30 RACEKEY, 0B11..0B17 YYYYMMDD"}},
        {"racelist",
         {pw::cli::RaceList, "racelist                 write this week's race cards to Jvinfo.txt"}},
        {"meetings",
         {pw::cli::Meetings, "meetings                 list the meeting days of the local store"}},
        {"races", {pw::cli::Races, "races [yyyymmdd]         races of a day (of every day without one)"}},
        {"record",
         {pw::cli::Record, "record FILE              print the properties of a store file's record"}},
        {"predict",
         {pw::cli::Predict, "predict KEY...|--day yyyymmdd  write the race pages, print their paths"}},
        {"summary",
         {pw::cli::Summary,
          "summary 1|2|3 txt|htm [--all]  write the day summary of the races to come, print its path"}},
        {"newspaper",
         {pw::cli::Newspaper,
          "newspaper RACEKEY [--past8]  print the newspaper grid of a race (past runs 3-8 listed)"}},
        {"pedigree", {pw::cli::Pedigree, "pedigree RACEKEY         print the pedigree grid of a race"}},
        {"racecard",
         {pw::cli::RaceCard, "racecard RACEKEY         print the race card and pair grid of a race"}},
        {"odds",
         {pw::cli::Odds, "odds RACEKEY [--at hhmm|--before MIN]  odds, prize pairs and payouts of a race"}},
        {"matrix", {pw::cli::Matrix, "matrix RACEKEY 1..6 MODE [--axis H]  an odds matrix of a race"}},
        {"odds-trend",
         {pw::cli::Trend, "odds-trend RACEKEY [--csv]  win odds of a race at every snapshot of the day "
                          "(* late money, ! odds fall)"}},
        {"staff",
         {pw::cli::Staff,
          "staff yyyymmdd [--jockey|--trainer CODE]  jockey and trainer lists, or one panel"}},
        {"mining", {pw::cli::Mining, "mining RACEKEY           data-mining list and chart of a race"}},
        {"bets",
         {pw::cli::Bets,
          "bets read FILE...|save yyyymmdd FILE...  read bet files into one list; print or save it"}},
        {"notebet",
         {pw::cli::NoteBet, "notebet LOG [N]          print the profit-and-loss report of a vote log"}},
        {"payouts", {pw::cli::Payouts, "payouts yyyymmdd         print the payout list of a day"}},
        {"export",
         {pw::cli::Export, "export sqlite FILE [--since yyyymmdd]  write the local store into an SQLite "
                           "database, or bring it up to date"}},
        {"watch",
         {pw::cli::Watch, "watch yyyymmdd [--from hh:mm] [--to hh:mm] [--once [--at hh:mm]]  the day's odds, "
                          "weights, notices and payouts as each post comes near"}},
        {"settings",
         {pw::cli::Settings, "settings                 create the settings file when missing and print it"}},
        {"sample",
         {pw::cli::Sample, "sample DIR [--seed N] [--date yyyymmdd] [--weeks N]  write sample race weekends "
                           "as a source folder"}},
    };
    return commands;
}

// Returns 2 so callers can return it as the exit status; --help prints it to stdout and exits 0
// instead.
int Usage(std::ostream& os) {
    os << "usage: pursewright-cli [--home DIR] [--version] COMMAND [ARGS...]\n\ncommands:\n";
    for (const auto& [name, entry] : Commands()) {
        os << "  " << entry.usage << "\n";
    }
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // A write beyond the file-size limit is reported like a full disk.
    pw::IgnoreFileSizeSignal();
    std::string home;
    int i = 1;
    // Options are read only before the command name: the loop stops at the first argument that is
    // not --version, --help, -h or --home, and everything after it belongs to the command.
    for (; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--version") {
            // --version and --help answer at once, before any command is looked up or any folder
            // is touched.
            std::cout << pw::VersionText << "\n";
            return 0;
        }
        if (a == "--help" || a == "-h") {
            Usage(std::cout);
            return 0;
        }
        if (a == "--home") {
            // --home as the last argument has no folder to take and ends with status 2.
            if (i + 1 >= argc) {
                std::cerr << "pursewright-cli: --home needs a folder\n";
                return 2;
            }
            home = argv[++i];
            continue;
        }
        break;
    }
    // Options with no command after them print the usage to stderr with status 2.
    if (i >= argc) {
        return Usage(std::cerr);
    }
    auto it = Commands().find(argv[i]);
    if (it == Commands().end()) {
        std::cerr << "pursewright-cli: unknown command \"" << argv[i] << "\"\n";
        return Usage(std::cerr);
    }
    // The default home is looked up only once the command is known to exist.
    if (home.empty()) {
        home = pw::DefaultHome();
    }
    // Trailing slashes are cut but a lone "/" is kept, so "/data/pw//" becomes "/data/pw".
    while (home.size() > 1 && home.back() == '/') {
        home.pop_back();
    }
    // The command gets only the arguments after its own name.
    pw::cli::Context ctx{home, std::vector<std::string>(argv + i + 1, argv + argc), std::cout, std::cerr};
    // Stays 1 when the command throws; the exception's message is printed instead.
    int status = 1;
    try {
        status = it->second.run(ctx);
    } catch (const std::exception& e) {
        std::cerr << "pursewright-cli: " << e.what() << "\n";
    }
    // Output that could not be written (a full disk, the file-size limit)
    // is a failure too.
    if (!std::cout.flush()) {
        // A failed flush turns even a successful command's status into 1.
        std::cerr << "pursewright-cli: the output could not be written\n";
        return 1;
    }
    return status;
}
