#include "app/cli/Cli.h"
#include "app/cli/CliUi.h"

#include "controls/PlainText.h"
#include "jvlink/RaceLists.h"
#include "shell/GlobalState.h"

#include <algorithm>
#include <ostream>

namespace pw::cli {
namespace {

// One line per row: the item's text and its sub-items, separated by tabs.
void PrintRows(std::ostream& out, const ListView& list, int subItems, bool checkMark) {
    for (size_t i = 0; i < list.Count(); ++i) {
        if (checkMark) {
            out << (list.Checked(i) ? "1" : "0") << "\t";
        }
        out << EscapeCellText(list.Text(i, 0));
        for (int k = 1; k <= subItems; ++k) {
            out << "\t" << EscapeCellText(list.Text(i, k));
        }
        out << "\n";
    }
}

// The captions of the lists' columns, as the main window shows them; the
// races start with the mark of the races still to start.
constexpr std::string_view kMeetingCaptions = "開催日\t馬場";
constexpr std::string_view kRaceCaptions = "発走前\t馬場\tＲ\t条件\t特別\t頭\t距離\t発走\t開催日\tファイル";

// The race files the lists skipped, one line each on stderr.
void ReportSkipped(std::ostream& err, const RaceListWindow& window) {
    for (const std::string& path : window.skipped) {
        err << "pursewright-cli: " << path << ": no whole race card record, skipped\n";
    }
}

// The captions as a first line for a reader at a terminal; a pipe gets the
// rows only.
void PrintCaptions(std::ostream& out, std::string_view captions) {
    if (IsLiveTerminal(out)) {
        out << captions << "\n";
    }
}

} // namespace

// meetings: the meeting days the local store holds, newest first, each with
// the day's tracks.
int Meetings(Context& ctx) {
    if (!ctx.args.empty()) {
        ctx.err << "usage: pursewright-cli [--home DIR] meetings\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    RaceListWindow window;
    ListMeetings(window, state.DenDir, LocalNow());
    ReportSkipped(ctx.err, window);
    PrintCaptions(ctx.out, kMeetingCaptions);
    PrintRows(ctx.out, window.meetings, 1, false);
    return ctx.out ? 0 : 1;
}

// races [yyyymmdd]: the races of one meeting day (of every day without a
// date), oldest first, with "1" before the races still to start.
int Races(Context& ctx) {
    std::string date = ctx.args.empty() ? std::string() : ctx.args[0];
    bool dateOk = date.empty() || (date.size() == 8 && std::all_of(date.begin(), date.end(), [](char c) {
                                       return c >= '0' && c <= '9';
                                   }));
    if (ctx.args.size() > 1 || !dateOk) {
        ctx.err << "usage: pursewright-cli [--home DIR] races [yyyymmdd]\n";
        return 2;
    }
    GlobalState state = StartSession(ctx.home);
    RaceListWindow window;
    ListRacesOfDay(window, state.DenDir, date, LocalNow());
    ReportSkipped(ctx.err, window);
    PrintCaptions(ctx.out, kRaceCaptions);
    PrintRows(ctx.out, window.races, RaceColumn::RaceKey, true);
    return ctx.out ? 0 : 1;
}

} // namespace pw::cli
