#pragma once
// The race-day autopilot: rounds of the real-time requests its schedule
// finds due for the races of one day, made through JV-Link into the local
// store and each recorded in the day's request log, so that rounds of any
// process keep to one schedule. A window runs a round from a timer (once a
// minute), the command line from its loop or once.
//
// A round holds the lock of the race data folder from its first request to
// its last, so a download started elsewhere waits for the round (and the
// round for it). One request failing never stops the others; it is due
// again at the next round.

#include "autopilot/AutopilotHours.h"
#include "autopilot/RaceDaySchedule.h"
#include "autopilot/RequestLog.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace pw {

class JvLink;
class Progress;

enum class RoundEnd {
    Done,         // every due request was made or failed (possibly none was due)
    OutsideHours, // the time is not within the hours: nothing is due
    NoRaces,      // the store holds no race card of the day
    StoreBusy,    // another download held the race data folder and the round did not wait
    Interrupted,  // stopped before all due requests were made; the rest are due at the next round
    LogFailed,    // the request log could not be read or written; the round stopped
};

struct RoundReport {
    RoundEnd end = RoundEnd::Done;
    int made = 0;        // requests answered, with data or with none
    int failed = 0;      // requests that failed
    std::string message; // why the round did not run or stopped, naming the day, file or folder
};

struct AutopilotStatus {
    int made = 0;   // requests of the day made so far
    int failed = 0; // requests of the day that failed
    // The time of the next request: now when requests are due, nothing when
    // none will fall due before the hours end.
    std::optional<std::chrono::local_seconds> next;
};

class Autopilot {
public:
    // home: the home folder (the request log); denDir: the race data folder,
    // ending with "/"; odzSave: the setting OdzSave.
    Autopilot(std::string home, std::string denDir, int odzSave, std::chrono::local_days day,
              AutopilotHours hours);

    std::chrono::local_days Day() const { return day_; }
    const AutopilotHours& Hours() const { return hours_; }

    // Called after every request with what was recorded.
    void OnRequest(std::function<void(const LoggedRequest&)> onRequest) { onRequest_ = std::move(onRequest); }
    // Asked before every request and while waiting for the store; true stops the round.
    void StopWhen(std::function<bool()> stop) { stop_ = std::move(stop); }
    // When another download holds the store: wait for it (notice called once
    // per round) or give the round up (RoundEnd::StoreBusy). Waits by default.
    void WaitForStore(bool wait, std::function<void()> notice = {}) {
        waitForStore_ = wait;
        onWait_ = std::move(notice);
    }
    // The time each request is recorded at; without a clock, the round's time
    // (a round "as if the clock read" a time).
    void Clock(std::function<std::chrono::local_seconds()> clock) { clock_ = std::move(clock); }

    // One round at `now` through an initialised JV-Link; progress texts of
    // the requests go to panels 4 and 5.
    RoundReport RunRound(JvLink& jvLink, std::chrono::local_seconds now, Progress& progress);

    // The day's requests and the next request time, as the request log and
    // the store stand at `now`. Throws std::runtime_error naming the log
    // when it cannot be read.
    AutopilotStatus Status(std::chrono::local_seconds now) const;

private:
    std::string home_;
    std::string denDir_;
    int odzSave_;
    std::chrono::local_days day_;
    AutopilotHours hours_;
    std::function<void(const LoggedRequest&)> onRequest_;
    std::function<bool()> stop_;
    bool waitForStore_ = true;
    std::function<void()> onWait_;
    std::function<std::chrono::local_seconds()> clock_;
};

// The date "yyyy/mm/dd".
std::string SlashDay(std::chrono::local_days day);

// "12:05" for a time on the day, "2024/05/26 09:00" for one on another day.
std::string WhenText(std::chrono::local_seconds t, std::chrono::local_days day);

// The status panel while the autopilot runs: "自動取得中 次回 12:05 完了 24",
// with " 失敗 N" when requests failed; without "次回" when no more fall due.
std::string StatusText(const AutopilotStatus& status, std::chrono::local_days day);

} // namespace pw
