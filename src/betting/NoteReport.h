#pragma once
// The note-bet window's model: the vote logs of a year, the votes of a log,
// and the profit-and-loss report of one vote or of all votes of a log
// against the payouts and odds of the local store.

#include "betting/pLog.h"

#include <string>
#include <string_view>
#include <vector>

namespace pw {

// The mark of a vote cut short by the end of its log, in the vote list
// ("05/26 11:30受付 途中切れ") and at the end of the vote's header line in the
// report.
inline constexpr std::string_view kCutShortMark = "途中切れ";

// The report of the votes of a log (Tohyo_PL): every vote with its bets,
// their current odds, refunds of scratched runners and payouts, the vote's
// totals, then the running totals. index 0 reports all votes, k the k-th.
// logName is the log's file name ("yyyymmdd.log"), whose date with each
// bet's track and race names the race; denDir is the race data folder.
// Lines end with CR LF. An empty text when the log cannot be opened.
// A vote cut short by the end of the log is marked and reported with the
// bets it holds; its bet count and purchase are those of these bets, so the
// totals never count what the log does not contain.
std::string Tohyo_PL(const std::string& logDir, const std::string& logName, int index,
                     const std::string& denDir);

// A report with LF line ends instead of CR LF, as the command line prints
// it.
std::string WithLfLineEnds(std::string_view report);

// The report file of a log and vote: "LG" + the first 8 characters of the
// log name + (for index > 0) the index as "000" + ".txt".
std::string ReportFileName(const std::string& logName, int index);

// The vote list of a log: "全投票内容", then per vote "mm/dd hh:mm受付",
// followed by " 途中切れ" for a vote cut short by the end of the log.
std::vector<std::string> VoteListEntries(const std::string& logPath);

// The vote logs of a year in the Log folder (names year + "*.log"), newest
// name first.
std::vector<std::string> LogFilesOfYear(const std::string& logDir, int year);

// "保存" of the note-bet window: the first free name of the day,
// betDir + yymmdd + NN + extension, NN = 01..99; "" when all are taken.
// date: yyyymmdd; extension ".bet" or ".csv".
std::string NewNoteFileName(const std::string& betDir, const std::string& date, const std::string& extension);

} // namespace pw
