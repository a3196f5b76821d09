#pragma once
// The bet list's files: saving the list as a fixed-width ".bet" file with the
// day's numbering, reading bet files into it (the tool bar's "追加" and
// "開く"), and the filters of the open-file dialog.

#include "betting/KaimeYomi.h"
#include "controls/ListView.h"
#include "controls/StatusBar.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// The date a saved bet file is named after and the open-file dialog starts
// with: the earliest day (yyyymmdd) of the meeting list, whose rows begin
// with the day as "yyyy/mm/dd"; nothing when no meeting is listed.
std::optional<std::string> ListedDate(const ListView& meetings);

// One saved line of a list row, without CR LF (UTF-8; the file holds it in
// CP932).
std::string BetFileLine(const ListView& list, std::size_t row);

// The path the next save of a day writes: betDir + yymmdd + NN + ".bet",
// NN = 1 + the number of the day's 12-character ".bet" files, moved on to
// the next free number when a file of that name exists. date: yyyymmdd.
std::string NextBetFileName(const std::string& betDir, const std::string& date);

// Saves the list for the races of date (yyyymmdd) in the Bet folder and
// returns the path written; "" for an empty list. Throws
// std::runtime_error naming the file when it cannot be written.
std::string SaveBetList(const ListView& list, const std::string& betDir, const std::string& date);

// "追加" (keepRows) and "開く": reads a bet file into the list, showing
// "BET読込中。。。" and then "開催" in panel 1 and the totals in panel 5.
// A file whose name ends neither in "bet" nor in "csv" is not read; an empty
// path (a cancelled dialog) only refreshes the totals. Returns the rows added.
std::size_t ReadBetFile(ListView& list, StatusBar& status, const std::string& path, bool keepRows);
// The same, listing the lines of the file whose bets were refused.
std::size_t ReadBetFile(ListView& list, StatusBar& status, const std::string& path, bool keepRows,
                        std::vector<RefusedBetLine>& refused);

// The message of the lines of a bet file whose bets were refused, each
// line named with what is wrong in it (the first ten; then how many more).
std::string RefusedLinesMessage(const std::string& path, const std::vector<RefusedBetLine>& refused);

// Status-bar panel 5 of the bet tab after a change of the list.
void ShowBetTotals(const ListView& list, StatusBar& status);

struct FileFilter {
    std::string label;
    std::string pattern;
};

// The filters of the bet tab's open-file dialog: the listed races' day
// (yymmdd), the month (yymm) and all files.
std::vector<FileFilter> BetOpenFilters(const std::string& dayYymmdd, const std::string& monthYymm);

} // namespace pw
