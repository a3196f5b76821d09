#pragma once
// What the odds viewer's chart of the odds movement shows and does, without
// the window: the tooltip of a runner at a snapshot, the snapshot of a
// clicked time and the time choice that loads the viewer there, where the
// line of the odds shown stands, and the line style of a runner.

#include "oddsviewer/SnapshotTime.h"
#include "oddsviewer/trend/OddsTrend.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// The tooltip of runner h (1..Runners()) at snapshot s: the snapshot's
// label, "5番", the win odds ("12.3倍") and the popularity ("3番人気"),
// one to a line; a gap shows "取消" for a scratched runner, else "--".
std::string TrendTooltip(const OddsTrend& trend, std::size_t s, int h);

// The snapshot nearest to a time (minutes from midnight of the race day;
// of two as near, the earlier); nothing for an empty series.
std::optional<std::size_t> NearestSnapshot(const OddsTrend& trend, double minute);

// The time choice that loads the viewer at snapshot s as "指定時間" does:
// the clock time of its announcement; "最新" for the odds after the close.
// Nothing for a snapshot announced on another day than the race's (the
// clock time names a time of the race day) or outside the series.
std::optional<OddsTimeChoice> SnapshotChoice(const OddsTrend& trend, std::size_t s);

// The entries of the viewer's hour and minute lists that show a clock time:
// its hour, and the last five minutes at or before its minute; nothing for
// an hour the list does not hold.
struct ClockEntries {
    int hour = 0;
    int minute = 0;
};
std::optional<ClockEntries> ClockTimeEntries(const OddsTimeChoice& choice);

// Where the line of the odds the viewer shows stands: the minute of its
// snapshot time (race year + month, day, hour, minute; "" for the latest:
// the last snapshot), held within the series' first and last snapshots.
// Nothing for an empty series or a time that cannot be read.
std::optional<int> ShownMinute(const OddsTrend& trend, const std::string& snapshotTime);

// The snapshot in force at the viewer's snapshot time: the last one at or
// before it ("" the last one; a time before all: the first). Nothing for an
// empty series or a time that cannot be read.
std::optional<std::size_t> ShownSnapshot(const OddsTrend& trend, const std::string& snapshotTime);

// The labels of the logarithmic odds axis from low to high odds: 1, 1.5,
// 2, 3, 5 and 7 times the powers of ten within the range, or only 1, 2 and
// 5 times them when those would be more than 12.
std::vector<double> OddsAxisTicks(double low, double high);

// The labels of the pool axis (ten thousands of yen) up to the largest
// pool: whole multiples of a step of 1, 2 or 5 times a power of ten, the
// smallest that gives at most three labels above 0; nothing for no pool.
std::vector<double> PoolAxisTicks(double largest);

// The time axis of a series from its first to its last minute: a step of
// 10, 30, 60, 120 or 180 minutes (the smallest that gives at most 8) and
// the whole steps at or before the first and after the last minute.
struct TrendTimeAxis {
    int first = 0;
    int last = 0;
    int step = 0;
};
TrendTimeAxis TimeAxisOf(int firstMinute, int lastMinute);

// Runner h's place among the runners of its bracket, 0 for the first: the
// chart draws the runners of one bracket colour each with its own dashes.
int PlaceInBracket(const OddsTrend& trend, int h);

} // namespace pw
