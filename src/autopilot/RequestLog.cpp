/*
 * Keeps one text file per day in the home folder, one tab-separated line for each request: its
 * time of day, spec, key and result. Read skips lines it cannot use, so a damaged line does not
 * stop a round. Add reads the whole file, appends one line and writes the file again with
 * WriteFileAtomically. LastMade turns the entries into the times the schedule spaces its requests
 * by.
 */
#include "autopilot/RequestLog.h"

#include "shell/Folders.h"
#include "text/Digits.h"
#include "text/FileIO.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace pw {

using namespace std::chrono;

namespace {

constexpr std::string_view kFolder = "WATCH";

// Splits a line at tabs.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        size_t tab = line.find('\t');
        // A line without tabs gives one field, and "a\tb\t" gives three, the last one empty.
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

// "hh:mm:ss" as the time after midnight.
std::optional<seconds> ParseTimeOfDay(std::string_view text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':' || !IsDigits(text.substr(0, 2), 2) ||
        !IsDigits(text.substr(3, 2), 2) || !IsDigits(text.substr(6, 2), 2)) {
        return std::nullopt;
    }
    auto two = [&](size_t pos) { return (text[pos] - '0') * 10 + (text[pos + 1] - '0'); };
    if (two(0) > 23 || two(3) > 59 || two(6) > 59) {
        return std::nullopt;
    }
    return hours{two(0)} + minutes{two(3)} + seconds{two(6)};
}

// A data spec the autopilot requests, with a key of its kind.
bool KnownRequest(std::string_view spec, std::string_view key) {
    if (spec == "0B30") {
        return IsDigits(key, 12);
    }
    return (spec == "0B11" || spec == "0B12" || spec == "0B14") && IsDigits(key, 8);
}

} // namespace

bool LoggedRequest::Made() const {
    // A failed or empty result is not a request made, so the schedule finds it due again at the
    // next round.
    return !result.starts_with(kFailedResult) && !result.empty();
}

std::string RequestLogFolder(const std::string& home) {
    return HomePath(home, kFolder) + "/";
}

std::string RequestLogPath(const std::string& home, local_days day) {
    return RequestLogFolder(home) + DayKey(day) + ".txt";
}

std::string TimeOfDayText(local_seconds at) {
    // Only the time of day is written, with fractions of a second dropped; Read adds the log's day
    // back.
    const hh_mm_ss<seconds> t{floor<seconds>(at - floor<days>(at))};
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(t.hours().count()),
                  static_cast<int>(t.minutes().count()), static_cast<int>(t.seconds().count()));
    return text;
}

std::string RequestLine(const LoggedRequest& entry, std::string_view separator) {
    std::string result = entry.result;
    // Tabs and line breaks in the result would split the line or add fields, and Read would then
    // skip the entry.
    for (char& c : result) {
        if (c == '\t' || c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    std::string line = TimeOfDayText(entry.at);
    line.append(separator).append(entry.request.spec);
    line.append(separator).append(entry.request.key);
    line.append(separator).append(result);
    return line;
}

RequestLog::RequestLog(const std::string& home, local_days day)
    : folder_(RequestLogFolder(home)), path_(RequestLogPath(home, day)), day_(day) {}

std::vector<LoggedRequest> RequestLog::Read() const {
    std::vector<LoggedRequest> entries;
    std::string error;
    std::optional<std::string> bytes = ReadFileBytes(path_, &error);
    if (!bytes) {
        std::error_code ec;
        // A missing file means no requests yet; a file that exists but cannot be read throws, so
        // the round does not treat its requests as never made.
        if (!std::filesystem::exists(path_, ec) && !std::filesystem::is_symlink(path_, ec)) {
            return entries;
        }
        throw std::runtime_error(error);
    }
    std::string_view text = *bytes;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::vector<std::string_view> f = Fields(line);
        // A line with an empty result is skipped, as Made would not count it anyway.
        if (f.size() != 4 || f[3].empty()) {
            continue;
        }
        std::optional<seconds> at = ParseTimeOfDay(f[0]);
        if (!at || !KnownRequest(f[1], f[2])) {
            continue;
        }
        entries.push_back({day_ + *at, {std::string(f[1]), std::string(f[2])}, std::string(f[3])});
    }
    return entries;
}

void RequestLog::Add(const LoggedRequest& entry) {
    std::string error;
    std::optional<std::string> bytes = ReadFileBytes(path_, &error);
    if (!bytes) {
        std::error_code ec;
        // Only a missing file starts from empty, creating the folder; one that exists but cannot
        // be read throws instead of being overwritten by a log of one line.
        if (std::filesystem::exists(path_, ec) || std::filesystem::is_symlink(path_, ec)) {
            throw std::runtime_error(error);
        }
        bytes.emplace();
        RequireFolderTree(folder_);
    }
    // A last line without a line break is ended first, so the new entry starts on a line of its
    // own.
    if (!bytes->empty() && bytes->back() != '\n') {
        bytes->push_back('\n');
    }
    bytes->append(RequestLine(entry)).push_back('\n');
    WriteFileAtomically(path_, *bytes);
}

MadeTimes LastMade(const std::vector<LoggedRequest>& entries) {
    MadeTimes made;
    for (const LoggedRequest& entry : entries) {
        if (!entry.Made()) {
            continue;
        }
        auto [it, inserted] = made.emplace(entry.request, entry.at);
        // The latest time of each request wins, whatever the order of the lines in the file.
        if (!inserted && entry.at > it->second) {
            it->second = entry.at;
        }
    }
    return made;
}

} // namespace pw
