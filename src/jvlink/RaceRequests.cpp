/*
 * Turns the rows of a race list into the ordered real-time requests that the download buttons
 * make, and builds the list's tool tip. Each public builder passes a row filter and a set of date
 * specs to Requests. Requests walks the rows from top to bottom, optionally emits one per-race
 * request for each chosen row, and emits the date specs whenever the date changes from the
 * previous chosen row. RaceRowWanted is the shared filter: a row is chosen when it is checked, or
 * when its start read by RaceRowStart is not before now.
 */
#include "jvlink/RaceRequests.h"

#include "jvlink/RaceLists.h"

#include <initializer_list>
#include <string_view>

namespace pw {
namespace {

// The row's date as yyyymmdd: the first eight characters of its race key.
std::string RowDate(const ListView& races, std::size_t row) {
    // A race key shorter than eight characters gives the whole key.
    return races.Text(row, RaceColumn::RaceKey).substr(0, 8);
}

// Requests for the rows chosen by `wanted`: 0B30 per row when raceSpec, and
// the date specs once per change of date.
template <typename Wanted>
std::vector<RealtimeRequest> Requests(const ListView& races, Wanted wanted, bool raceSpec,
                                      std::initializer_list<std::string_view> dateSpecs) {
    std::vector<RealtimeRequest> out;
    std::string previous;
    bool first = true;
    for (std::size_t row = 0; row < races.Count(); ++row) {
        if (!wanted(row)) {
            continue;
        }
        if (raceSpec) {
            out.push_back({"0B30", races.Text(row, RaceColumn::RaceKey)});
        }
        std::string date = RowDate(races, row);
        // Only consecutive chosen rows are compared, so a date that comes back after another gets
        // its specs again: rows dated A, A, B, A give the date specs for A, then B, then A.
        if (first || date != previous) {
            for (std::string_view spec : dateSpecs) {
                out.push_back({std::string(spec), date});
            }
        }
        previous = date;
        first = false;
    }
    return out;
}

} // namespace

bool RaceRowWanted(const ListView& races, std::size_t row, std::chrono::local_seconds now) {
    if (races.Checked(row)) {
        return true;
    }
    auto start = RaceRowStart(races, row);
    // A row whose date or time cannot be read is wanted only when it is checked.
    return start && *start >= now;
}

std::vector<RealtimeRequest> ResultRequests(const ListView& races, std::chrono::local_seconds now) {
    return Requests(races, [&](std::size_t row) { return RaceRowWanted(races, row, now); }, false,
                    {"0B12", "0B13"});
}

std::vector<RealtimeRequest> OddsMiningRequests(const ListView& races, std::chrono::local_seconds now) {
    return Requests(races, [&](std::size_t row) { return RaceRowWanted(races, row, now); }, true,
                    {"0B11", "0B12", "0B13", "0B14", "0B17"});
}

std::vector<RealtimeRequest> AllOddsRequests(const ListView& races) {
    return Requests(races, [](std::size_t) { return true; }, true, {"0B11", "0B12", "0B13", "0B14"});
}

std::string RaceToolTip(const ListView& races, std::size_t row) {
    return races.Text(row, RaceColumn::Date) + " " + races.Text(row, 0) + " " +
           races.Text(row, RaceColumn::Race) + "R  発走" + races.Text(row, RaceColumn::StartTime);
}

} // namespace pw
