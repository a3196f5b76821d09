#pragma once
// The race-day autopilot's schedule: which real-time requests are due at a
// given time for the races of one day. Plain rules over a clock passed in;
// the times are compared in whole minutes.
//
//   "0B30" of a race not yet started: every 30 minutes until 60 minutes
//     before its post, every 5 minutes from then, every minute in its last
//     10 minutes (its post minute included); none after its post.
//   "0B11" (body weights) and "0B14" (change notices) of the day: every 10
//     minutes while a race of the day is still to start.
//   "0B12" (results and payouts) of the day: at most every 5 minutes while a
//     race is 10 minutes or more past its post without its payout in the store.
//   Nothing outside the hours (AutopilotHours). A request never made is due
//   at once; a request that failed is not a request made, so it is due again
//   at the next round.

#include "autopilot/AutopilotHours.h"
#include "jvlink/RaceRequests.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

struct ScheduledRace {
    std::string raceKey;               // yyyymmdd + track code + race number
    std::chrono::local_seconds post{}; // the post time, on the race day
    bool payoutIn = false;             // the race's payout is in the store
};

struct RaceDay {
    std::chrono::local_days date{};
    std::vector<ScheduledRace> races;
};

// The day as yyyymmdd, and back (nothing for text that is not a real date).
std::string DayKey(std::chrono::local_days date);
std::optional<std::chrono::local_days> ParseDayKey(std::string_view yyyymmdd);

// The last time each request was made (answered with data or with none).
using MadeTimes = std::map<RealtimeRequest, std::chrono::local_seconds>;

// The spacing of a race's odds requests `left` minutes before its post.
std::chrono::minutes OddsSpacing(std::chrono::minutes left);
inline constexpr std::chrono::minutes kDaySpacing{10};   // "0B11", "0B14"
inline constexpr std::chrono::minutes kPayoutSpacing{5}; // "0B12"
inline constexpr std::chrono::minutes kPayoutDelay{10};  // after the post

// Whether the time falls within the hours of the day (both ends included).
bool WithinHours(const RaceDay& day, const AutopilotHours& hours, std::chrono::local_seconds now);

// The requests due at `now`: "0B30" of the races, nearest post first, then
// "0B11", "0B14" and "0B12" of the day.
std::vector<RealtimeRequest> DueRequests(const RaceDay& day, const AutopilotHours& hours,
                                         const MadeTimes& made, std::chrono::local_seconds now);

// The first whole minute after `now` at which a request falls due, as things
// stand (no further request made, no payout arriving); nothing when none
// falls due before the hours end.
std::optional<std::chrono::local_seconds> NextRequestTime(const RaceDay& day, const AutopilotHours& hours,
                                                          const MadeTimes& made,
                                                          std::chrono::local_seconds now);

} // namespace pw
