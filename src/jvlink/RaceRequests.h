#pragma once
// The real-time requests the main window's download buttons make for the
// rows of its race list, in the order they are made, and the race list's
// tool tip.

#include "controls/ListView.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace pw {

struct RealtimeRequest {
    std::string spec; // "0B30" with a race key, the others with a date yyyymmdd
    std::string key;
    friend bool operator==(const RealtimeRequest&, const RealtimeRequest&) = default;
    friend auto operator<=>(const RealtimeRequest&, const RealtimeRequest&) = default;
};

// A race row the result and odds buttons work on: checked, or unchecked
// with a start (date and time of the row) not yet passed at `now`.
bool RaceRowWanted(const ListView& races, std::size_t row, std::chrono::local_seconds now);

// "成績払戻": for the wanted rows, "0B12" and "0B13" with the date whenever
// the date differs from the previous wanted row's.
std::vector<RealtimeRequest> ResultRequests(const ListView& races, std::chrono::local_seconds now);

// "オッズ＋マイニング": for every wanted row "0B30" with its race key, then,
// whenever the date differs from the previous wanted row's, "0B11", "0B12",
// "0B13", "0B14" and "0B17" with the date.
std::vector<RealtimeRequest> OddsMiningRequests(const ListView& races, std::chrono::local_seconds now);

// "全オッズ成績": for every row "0B30" with its race key, then, whenever the
// date differs from the previous row's, "0B11", "0B12", "0B13", "0B14".
std::vector<RealtimeRequest> AllOddsRequests(const ListView& races);

// The race list's tool tip for a row: date, track, race number, "R  発走"
// and the start time ("2024/06/01 東京 11R  発走15:40").
std::string RaceToolTip(const ListView& races, std::size_t row);

} // namespace pw
