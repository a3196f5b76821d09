/*
 * Runs rounds of real-time requests for one race day and reports on them. RunRound checks the
 * watched hours, reads the day's stored races and the request log to find what is due, takes the
 * store lock and reads what is due again. It then sends each request through JvODDS, appends each
 * result to the request log and passes each entry to the onRequest hook. Status reads the same log
 * and race day to count made and failed requests and to find when the next one falls due.
 * SlashDay, WhenText and StatusText format days, times and that status for the terminal and the
 * status line.
 */
#include "autopilot/Autopilot.h"

#include "autopilot/RaceDayStore.h"
#include "jvlink/JvODDS.h"
#include "jvlink/StoreLock.h"
#include "shell/Folders.h"
#include "text/FileIO.h"

#include <stdexcept>

namespace pw {

using namespace std::chrono;

namespace {

// What a request gave, as the request log keeps it.
std::string ResultText(const RealtimeRequest& request, const DownloadResult& result) {
    // NoData is tested before Ok(), so it is logged as "no data" whatever Ok() says of it.
    if (result.status == DownloadStatus::NoData) {
        return "no data";
    }
    if (result.Ok()) {
        return result.skipped > 0 ? "ok, " + std::to_string(result.skipped) + " records skipped" : "ok";
    }
    std::string_view detail = result.detail;
    // The failure detail may repeat the request as "SPEC KEY: "; that prefix is cut because the
    // log entry already holds the request, so for spec 0B30 the detail "0B30 KEY: text" is logged
    // as just "text".
    const std::string prefix = request.spec + " " + request.key + ": ";
    if (detail.starts_with(prefix)) {
        detail.remove_prefix(prefix.size());
    }
    // An empty detail becomes "error", so a failed result never ends at the bare failure prefix.
    return std::string(kFailedResult) + (detail.empty() ? "error" : std::string(detail));
}

} // namespace

std::string SlashDay(local_days day) {
    const std::string key = DayKey(day);
    // The substrings assume an eight-character yyyymmdd key, which is cut into yyyy/mm/dd.
    return key.substr(0, 4) + "/" + key.substr(4, 2) + "/" + key.substr(6, 2);
}

std::string WhenText(local_seconds t, local_days day) {
    const std::string clock = ClockText(TimeOfDay(t));
    // The date is added only when t falls on a day other than `day`, so a time after midnight
    // following the watched day reads as "yyyy/mm/dd hh:mm" and any time on the day itself as just
    // "hh:mm".
    return floor<days>(t) == day ? clock : SlashDay(floor<days>(t)) + " " + clock;
}

std::string StatusText(const AutopilotStatus& status, local_days day) {
    std::string text = "自動取得中";
    if (status.next) {
        text += " 次回 " + WhenText(*status.next, day);
    }
    // The made count is always shown; the failed count only when it is above zero.
    text += " 完了 " + std::to_string(status.made);
    if (status.failed > 0) {
        text += " 失敗 " + std::to_string(status.failed);
    }
    return text;
}

Autopilot::Autopilot(std::string home, std::string denDir, int odzSave, local_days day, AutopilotHours hours)
    : home_(std::move(home)), denDir_(WithSlash(denDir)), odzSave_(odzSave), day_(day), hours_(hours) {}

RoundReport Autopilot::RunRound(JvLink& jvLink, local_seconds now, Progress& progress) {
    RoundReport report;
    // The hours are checked against a RaceDay holding only the watched day, before any store file
    // or the request log is read.
    const RaceDay hoursDay{day_, {}};
    if (!WithinHours(hoursDay, hours_, now)) {
        report.end = RoundEnd::OutsideHours;
        report.message = SlashDay(floor<days>(now)) + " " + ClockText(TimeOfDay(now)) +
                         " is outside the hours " + HoursText(hours_) + " of " + SlashDay(day_) +
                         ": nothing is due";
        return report;
    }
    RequestLog log(home_, day_);
    // What is due, read again once the store is ours: another process may
    // have made requests while this one waited.
    auto due = [&](std::vector<RealtimeRequest>& requests) {
        StoredRaceDay stored = ReadRaceDay(denDir_, day_);
        if (stored.day.races.empty()) {
            report.end = RoundEnd::NoRaces;
            report.message = "the race data folder " + denDir_ + " holds no race card of " + SlashDay(day_);
            return false;
        }
        try {
            requests = DueRequests(stored.day, hours_, LastMade(log.Read()), now);
        } catch (const std::exception& e) {
            report.end = RoundEnd::LogFailed;
            report.message = std::string("the request log cannot be read: ") + e.what();
            return false;
        }
        return true;
    };
    std::vector<RealtimeRequest> requests;
    // Nothing due means the round returns without taking the store lock or touching the store.
    if (!due(requests) || requests.empty()) {
        return report;
    }

    MakeFolderTree(denDir_);
    // The lock waits only while waiting is allowed and no stop has been asked for.
    auto keepWaiting = [this] { return waitForStore_ && !(stop_ && stop_()); };
    StoreLock lock(denDir_, progress, onWait_, keepWaiting);
    if (lock.Busy()) {
        // With waiting allowed, a lock left busy means the wait was cut short by the stop hook, so
        // the round counts as interrupted; without waiting the round is just left out.
        report.end = waitForStore_ ? RoundEnd::Interrupted : RoundEnd::StoreBusy;
        report.message = "another download is writing to " + denDir_ +
                         (waitForStore_ ? "; stopped while waiting for it" : "; this round is left out");
        return report;
    }
    // Read again under the lock, so requests another process made meanwhile drop out of the list.
    if (!due(requests)) {
        return report;
    }
    RemoveLeftoverTemporaries(RequestLogFolder(home_));

    for (const RealtimeRequest& request : requests) {
        // The stop hook is checked between requests only; the requests not yet sent stay unlogged
        // and so fall due again at the next round.
        if (stop_ && stop_()) {
            report.end = RoundEnd::Interrupted;
            report.message = "stopped after " + std::to_string(report.made + report.failed) + " of " +
                             std::to_string(requests.size()) +
                             " requests; the rest are due at the next round";
            return report;
        }
        // The clock hook, when set, stamps each entry at its own send time; otherwise every entry
        // of the round carries `now`.
        LoggedRequest entry{clock_ ? clock_() : now, request, {}};
        DownloadResult result;
        try {
            JvODDS odds(jvLink, progress, denDir_, odzSave_);
            result = odds.JvOpen(request.spec, request.key);
        } catch (const std::exception& e) {
            // An exception from a request becomes a FileError result, so one failing request does
            // not end the round.
            result = {DownloadStatus::FileError, 0, e.what()};
        }
        entry.result = ResultText(request, result);
        // Whether an entry counts as made or failed is decided by the entry's Made() from its
        // logged result.
        ++(entry.Made() ? report.made : report.failed);
        try {
            log.Add(entry);
        } catch (const std::exception& e) {
            // A log write failure ends the round, but the hook still gets the entry so the request
            // that was sent is shown.
            report.end = RoundEnd::LogFailed;
            report.message = std::string("the request cannot be recorded: ") + e.what();
            if (onRequest_) {
                onRequest_(entry);
            }
            return report;
        }
        if (onRequest_) {
            onRequest_(entry);
        }
    }
    return report;
}

AutopilotStatus Autopilot::Status(local_seconds now) const {
    AutopilotStatus status;
    // Every logged entry of the day counts, from all earlier rounds and from any process that
    // wrote the same log.
    const std::vector<LoggedRequest> entries = RequestLog(home_, day_).Read();
    for (const LoggedRequest& entry : entries) {
        ++(entry.Made() ? status.made : status.failed);
    }
    const RaceDay day = ReadRaceDay(denDir_, day_).day;
    const MadeTimes made = LastMade(entries);
    // When something is already due, the next request time is the current minute rather than a
    // later one.
    if (!DueRequests(day, hours_, made, now).empty()) {
        status.next = floor<minutes>(now);
    } else {
        status.next = NextRequestTime(day, hours_, made, now);
    }
    return status;
}

} // namespace pw
