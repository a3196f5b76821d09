/*
 * The schedule as plain functions over a RaceDay, the made times and a moment. DueRequests applies
 * the rules, and NextRequestTime finds the next due time by asking DueRequests minute by minute.
 * Every time is floored to the minute.
 */
#include "autopilot/RaceDaySchedule.h"

#include "text/Digits.h"

#include <algorithm>
#include <cstdio>

namespace pw {

using namespace std::chrono;

namespace {

// Whether the request, last made at made[request] (if ever), is due at the
// minute t with the given spacing.
bool Spaced(const MadeTimes& made, const RealtimeRequest& request, local_seconds t, minutes spacing) {
    // Both times are floored, so a request made at 10:12:59 counts from 10:12: at 10:17 with a
    // 5-minute spacing it is due again.
    auto it = made.find(request);
    return it == made.end() || t - floor<minutes>(it->second) >= spacing;
}

} // namespace

std::string DayKey(local_days date) {
    const year_month_day ymd{date};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::optional<local_days> ParseDayKey(std::string_view yyyymmdd) {
    if (!IsDigits(yyyymmdd, 8)) {
        return std::nullopt;
    }
    auto number = [&](size_t pos, size_t length) {
        int n = 0;
        for (char c : yyyymmdd.substr(pos, length)) {
            n = n * 10 + (c - '0');
        }
        return n;
    };
    const year_month_day ymd{year{number(0, 4)}, month{static_cast<unsigned>(number(4, 2))},
                             day{static_cast<unsigned>(number(6, 2))}};
    if (!ymd.ok()) {
        return std::nullopt;
    }
    return local_days{ymd};
}

minutes OddsSpacing(minutes left) {
    // The bounds are strict: exactly 60 minutes left gives 5-minute spacing, and exactly 10 left
    // gives 1-minute spacing.
    if (left > minutes{60}) {
        return minutes{30};
    }
    if (left > minutes{10}) {
        return minutes{5};
    }
    return minutes{1};
}

bool WithinHours(const RaceDay& day, const AutopilotHours& hours, local_seconds now) {
    const local_seconds t = floor<minutes>(now);
    return t >= day.date + hours.from && t <= day.date + hours.to;
}

std::vector<RealtimeRequest> DueRequests(const RaceDay& day, const AutopilotHours& hours,
                                         const MadeTimes& made, local_seconds now) {
    std::vector<RealtimeRequest> due;
    if (!WithinHours(day, hours, now)) {
        return due;
    }
    const local_seconds t = floor<minutes>(now);

    std::vector<const ScheduledRace*> coming;
    bool payoutMissing = false;
    for (const ScheduledRace& race : day.races) {
        const local_seconds post = floor<minutes>(race.post);
        // The post minute itself counts as coming, so a race gets an odds request in its post
        // minute and none after it.
        if (post >= t) {
            coming.push_back(&race);
        } else if (!race.payoutIn && t - post >= kPayoutDelay) {
            payoutMissing = true;
        }
    }
    // Sorting by post, then by key, puts the nearest post first and gives races that share a post
    // time a fixed order.
    std::stable_sort(coming.begin(), coming.end(), [](const ScheduledRace* a, const ScheduledRace* b) {
        return a->post != b->post ? a->post < b->post : a->raceKey < b->raceKey;
    });
    for (const ScheduledRace* race : coming) {
        RealtimeRequest odds{"0B30", race->raceKey};
        // The spacing comes from the whole minutes left: a post at 11:00 with t at 10:05 leaves 55
        // minutes, so the spacing is 5.
        if (Spaced(made, odds, t, OddsSpacing(duration_cast<minutes>(floor<minutes>(race->post) - t)))) {
            due.push_back(std::move(odds));
        }
    }
    const std::string date = DayKey(day.date);
    // Body weights and change notices are due only while some race of the day is still to start.
    if (!coming.empty()) {
        for (const char* spec : {"0B11", "0B14"}) {
            RealtimeRequest request{spec, date};
            if (Spaced(made, request, t, kDaySpacing)) {
                due.push_back(std::move(request));
            }
        }
    }
    if (payoutMissing) {
        RealtimeRequest payouts{"0B12", date};
        if (Spaced(made, payouts, t, kPayoutSpacing)) {
            due.push_back(std::move(payouts));
        }
    }
    return due;
}

std::optional<local_seconds> NextRequestTime(const RaceDay& day, const AutopilotHours& hours,
                                             const MadeTimes& made, local_seconds now) {
    const local_seconds end = day.date + hours.to;
    // The scan starts a minute after now, or at the start of the hours, and calls DueRequests for
    // each minute up to the end of the hours.
    for (local_seconds t =
             std::max(local_seconds{floor<minutes>(now) + minutes{1}}, local_seconds{day.date + hours.from});
         t <= end; t += minutes{1}) {
        if (!DueRequests(day, hours, made, t).empty()) {
            return t;
        }
    }
    return std::nullopt;
}

} // namespace pw
