#pragma once
// The odds movement of a race as a table (the odds viewer's and the command
// line's) and as comma-separated values in long form, one line per runner
// and snapshot.

#include "controls/Grid.h"
#include "oddsviewer/trend/OddsTrend.h"

#include <string>
#include <vector>

namespace pw {

// A mark after the odds in the table: "*" late money, "!" odds fall.
inline constexpr std::string_view kLateMoneyMark = "*";
inline constexpr std::string_view kOddsFallMark = "!";

// The runners' names from their race records ("SE" files of the race data
// folder), by horse number - 1; "" for a runner without one.
std::vector<std::string> TrendRunnerNames(const std::string& denDir, const OddsTrend& trend);

// The table: a header row ("馬番", "馬名", then each snapshot's label), a
// row per runner (its number in its bracket's colours, its name, its win
// odds at each snapshot as "12.3", followed by the marks it got there, blue
// when they fell since the snapshot before and red when they rose; a gap
// stays blank), and last the win pool ("単勝売上(万円)", in ten thousands of
// yen as "#,##0").
Grid TrendGrid(const OddsTrend& trend, const std::vector<std::string>& names);

// The long form: the line "time,runner,win_odds,popularity,implied_money,mark",
// then for every snapshot (in order) and runner (by number) the snapshot's
// label, the horse number, the win odds ("12.3"), the popularity, the
// implied money in whole yen and the marks ("late-money", "odds-fall" or
// both separated by a space); a gap is an empty field. Lines end with LF.
std::string TrendCsv(const OddsTrend& trend);

// Win odds in tenths as "12.3".
std::string TrendOddsText(int tenths);

} // namespace pw
