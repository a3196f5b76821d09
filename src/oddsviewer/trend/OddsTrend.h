#pragma once
// The odds movement of one race: every odds snapshot the store keeps of it
// (the ".odz" histories and the ".txt" latest files of the six bet types) as
// a time series of the runners' win odds, popularity, place odds and implied
// money, with the pools of every bet type. The odds viewer's chart and table
// and the command line's "odds-trend" read it.
//
// A snapshot is one announcement time. The records of every bet type
// announced at the same time make one snapshot (a time counts once, however
// many files or lines hold it); at each snapshot a bet type shows its record
// in force, the last one announced at or before that time. Odds after the
// close of sales (data kinds 3, 4, 5 and 9; of several, the latest stage, so
// confirmed odds win over the final odds of the close) make the last
// snapshot: nothing announced after them counts. Abnormal fields (a runner
// scratched, "----", "****", blanks, zeros, damaged text) are gaps, never
// zeros.

#include "controls/Colour.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// The pools of a race: the vote totals (票数合計) of the odds records.
enum class TrendPool : std::size_t { Win, Place, Bracket, Quinella, Wide, Exacta, Trio, Trifecta };
inline constexpr std::size_t kTrendPools = 8;

// Share of the win pool the totalisator keeps back; the rest is paid out at
// the win odds.
inline constexpr double kWinTakeout = 0.20;

// Yen per vote: the vote totals count 100-yen tickets.
inline constexpr long long kYenPerVote = 100;

// The marks of a runner at a snapshot (bits).
enum TrendMark : unsigned {
    kTrendLateMoney = 1, // its implied money grew far beyond its share of the pool's growth
    kTrendOddsFall = 2,  // its win odds fell sharply within a short time
};

// One runner at one snapshot. Nothing stands for a gap.
struct TrendPoint {
    std::optional<int> winOdds; // tenths (12.3 is 123)
    std::optional<int> popularity;
    std::optional<int> placeLow; // tenths
    std::optional<int> placeHigh;
    // The money the odds imply on the runner: the win pool after the
    // takeout, divided by its win odds (yen).
    std::optional<double> money;
    // Its change since the previous snapshot (yen); nothing at the first
    // snapshot or when either money is a gap.
    std::optional<double> moneyChange;
    bool scratched = false; // the record cancels the runner
    unsigned marks = 0;     // TrendMark bits
};

struct TrendSnapshot {
    // Race year followed by the announcement month, day, hour and minute
    // (12 digits); "" for odds after the close announced without a time.
    std::string at;
    // Minutes from midnight of the race day (below 0 the days before);
    // odds after the close without a time take the minute of the snapshot
    // before them.
    int minute = 0;
    // Odds after the close of sales: the last snapshot of the series.
    bool final = false;
    // Pools of every bet type in force at the snapshot (yen); nothing when
    // that bet type has no record yet or its total is blank or zero.
    std::array<std::optional<long long>, kTrendPools> pools{};
    // By horse number - 1, one per runner of the series.
    std::vector<TrendPoint> runners;

    std::optional<long long> Pool(TrendPool pool) const { return pools[static_cast<std::size_t>(pool)]; }
    // "hh:mm"; "mm/dd hh:mm" for a time on another day than the race's;
    // "確定" for the odds after the close.
    std::string Label(const std::string& raceKey) const;
};

// A runner of the series: its number and bracket, with the bracket's
// background and text colours (the odds records' bracket of the horse under
// the race's runner count).
struct TrendRunner {
    int horse = 0;
    int bracket = 0;
    Colour back;
    Colour fore;
};

struct OddsTrend {
    std::string raceKey;
    std::vector<TrendRunner> runners;     // horse numbers 1.. the registered runners
    std::vector<TrendSnapshot> snapshots; // in time order; a final one last

    bool Empty() const { return snapshots.empty(); }
    int Runners() const { return static_cast<int>(runners.size()); }
    // Runner h (1..Runners()) at snapshot s.
    const TrendPoint& Point(std::size_t s, int h) const;
};

// The odds series of a race (race key: 12 digits) from the race data folder
// (ending "/"). Empty when the race has no odds file, when no file holds a
// record of the race, or when the key is not 12 digits. Lines that are not
// whole records of their file's bet type and race are passed over.
OddsTrend ReadOddsTrend(const std::string& denDir, const std::string& raceKey);

} // namespace pw
