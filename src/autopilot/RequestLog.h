#pragma once
// The requests the race-day autopilot made on a day, kept in the home folder
// so that rounds of separate processes (a terminal, cron, the window) keep to
// one schedule: home + "/WATCH/" + yyyymmdd + ".txt", one line per request in
// the order made, "hh:mm:ss", data spec, key and result separated by tabs
// (UTF-8, LF). The file is replaced atomically at every request, so a round
// that is killed leaves the requests it made before, whole.

#include "autopilot/RaceDaySchedule.h"
#include "jvlink/RaceRequests.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

struct LoggedRequest {
    std::chrono::local_seconds at{};
    RealtimeRequest request;
    // "ok", "ok, N records skipped", "no data" (made), or "failed: " and
    // what failed (due again).
    std::string result;

    // Made, with or without data; a failed request was not made.
    bool Made() const;
};

// The result text of a request that failed.
inline constexpr std::string_view kFailedResult = "failed: ";

// home + "/WATCH/".
std::string RequestLogFolder(const std::string& home);
// home + "/WATCH/" + yyyymmdd + ".txt".
std::string RequestLogPath(const std::string& home, std::chrono::local_days day);

// The time of day "hh:mm:ss".
std::string TimeOfDayText(std::chrono::local_seconds at);

// A request as one line (without line end): time, spec, key and result
// separated by `separator`. A tab or line end inside the result becomes a space.
std::string RequestLine(const LoggedRequest& entry, std::string_view separator = "\t");

class RequestLog {
public:
    RequestLog(const std::string& home, std::chrono::local_days day);

    const std::string& Path() const { return path_; }

    // The requests of the file in the order made; a line that is not a whole
    // request (time, a known data spec with its key, a result) is passed
    // over. Nothing when the file is missing; throws std::runtime_error
    // naming the file when it exists but cannot be read.
    std::vector<LoggedRequest> Read() const;

    // Adds a request at the end. Throws std::runtime_error naming the file
    // when it cannot be read or written (the file is then unchanged).
    void Add(const LoggedRequest& entry);

private:
    std::string folder_;
    std::string path_;
    std::chrono::local_days day_;
};

// The last time each request was made; failed requests do not count.
MadeTimes LastMade(const std::vector<LoggedRequest>& entries);

} // namespace pw
