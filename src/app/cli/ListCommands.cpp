#include "app/cli/Cli.h"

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
    PrintRows(ctx.out, window.races, RaceColumn::RaceKey, true);
    return ctx.out ? 0 : 1;
}

} // namespace pw::cli
