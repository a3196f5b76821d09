#include "jvlink/RaceLists.h"

#include "jvlink/StoreNames.h"
#include "records/Den.h"
#include "records/StorePaths.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

namespace pw {
namespace {

using namespace std::chrono;

constexpr std::string_view kHint = "リストにマウスを合わせダブルクリック";

bool Contains(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// The race card files a list reads, sorted by name: those of one day
// (yyyymmdd), looked up by the names the day can have, or with an empty
// date every "RA*.txt" of the folder but "RA.txt" (skipBareRa) and names
// with "00.txt". A missing or unreadable folder holds none.
std::vector<std::string> RaceFiles(const std::string& denDir, std::string_view date, bool skipBareRa) {
    std::vector<std::string> paths;
    if (!date.empty()) {
        for (const std::string& key : DayRaceKeys(denDir, date)) {
            paths.push_back(denDir + "RA" + key + ".txt");
        }
        return paths;
    }
    paths = FolderFileNames(denDir, [skipBareRa](std::string_view name) {
        return name.starts_with("RA") && name.ends_with(".txt") && !Contains(name, "00.txt") &&
               !(skipBareRa && Contains(name, "RA.txt"));
    });
    for (auto& path : paths) {
        path = denDir + path;
    }
    return paths;
}

bool AllDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "yyyy/mm/dd" as a date.
std::optional<year_month_day> ParseDate(std::string_view s) {
    if (s.size() != 10 || s[4] != '/' || s[7] != '/' || !AllDigits(s.substr(0, 4)) ||
        !AllDigits(s.substr(5, 2)) || !AllDigits(s.substr(8, 2))) {
        return std::nullopt;
    }
    year_month_day d{year{static_cast<int>(Val(s.substr(0, 4)))},
                     month{static_cast<unsigned>(Val(s.substr(5, 2)))},
                     day{static_cast<unsigned>(Val(s.substr(8, 2)))}};
    return d.ok() ? std::optional(d) : std::nullopt;
}

// The start of a race from its date "yyyy/mm/dd" and time "hh:mm".
std::optional<local_seconds> ParseStart(std::string_view date, std::string_view time) {
    auto d = ParseDate(date);
    if (!d || time.size() != 5 || time[2] != ':' || !AllDigits(time.substr(0, 2)) ||
        !AllDigits(time.substr(3, 2))) {
        return std::nullopt;
    }
    int h = static_cast<int>(Val(time.substr(0, 2)));
    int m = static_cast<int>(Val(time.substr(3, 2)));
    if (h > 23 || m > 59) {
        return std::nullopt;
    }
    return local_days{*d} + hours{h} + minutes{m};
}

// Shows the wait cursor while a list is built and leaves the window
// enabled with its normal cursor however the build ends.
class BusyWindow {
public:
    explicit BusyWindow(RaceListWindow& window) : window_(window) { window_.waitCursor = true; }
    ~BusyWindow() {
        window_.waitCursor = false;
        window_.enabled = true;
    }
    BusyWindow(const BusyWindow&) = delete;
    BusyWindow& operator=(const BusyWindow&) = delete;
    void Disable() { window_.enabled = false; }

private:
    RaceListWindow& window_;
};

struct FillResult {
    long long runners = 0;
    std::string lastDate; // JvDate of the last race read
};

// Whether a file's record can be listed: a whole RA record whose date,
// track and race number name a race, as a download would store it.
bool IsListableRaceCard(std::string_view record) {
    return record.starts_with("RA") && IsWholeRecord(record) && !StoreFileName(record).empty();
}

// Adds a race row for every file that holds a race card and orders the rows
// by race key.
FillResult FillRaces(RaceListWindow& window, const std::vector<std::string>& paths, local_seconds now,
                     Progress& progress, RaceCards* cards = nullptr) {
    FillResult result;
    window.races.SetCheckBoxes(true);
    for (const auto& path : paths) {
        JvDen den;
        den.Jv_Open(path);
        // A file without a whole race card record (damaged, cut short, not a
        // race card) gives no row and is counted.
        if (!IsListableRaceCard(den.Bytes())) {
            window.skipped.push_back(path);
            progress.Pump();
            continue;
        }
        window.status.SetText(4, den.Baba() + " " + den.Race() + "R " +
                                     std::string(TrimSpaces(den.Ryakusyo6())));
        progress.Pump();
        std::vector<std::string> sub = {den.Race(),
                                        den.Class(),
                                        std::string(TrimSpaces(den.Ryakusyo6())),
                                        den.Tosu(),
                                        den.Kyori() + den.TrackRyaku(),
                                        den.StartTime(),
                                        den.JvDate(),
                                        den.DateBabaRace()};
        auto start = ParseStart(sub[RaceColumn::Date - 1], sub[RaceColumn::StartTime - 1]);
        size_t row = window.races.Add(den.Baba(), std::move(sub));
        window.races.SetChecked(row, start && *start >= now);
        result.runners += static_cast<long long>(Val(den.Tosu()));
        result.lastDate = den.JvDate();
        if (cards) {
            cards->insert_or_assign(path, std::move(den));
        }
    }
    window.races.Sort(RaceColumn::RaceKey, SortOrder::Ascending);
    return result;
}

// Panel 4 after a list was filled; the files skipped are counted after the
// totals, as the downloads count the records they cannot store.
std::string Totals(size_t files, long long runners, size_t skipped) {
    std::string text = "開催 " + std::to_string(files) + "レース　" + std::to_string(runners) + " 頭";
    if (skipped > 0) {
        text += "　壊れたレースデータ " + std::to_string(skipped) + " 件をスキップ";
    }
    return text;
}

} // namespace

std::optional<local_seconds> RaceRowStart(const ListView& races, std::size_t row) {
    return ParseStart(races.Text(row, RaceColumn::Date), races.Text(row, RaceColumn::StartTime));
}

local_seconds LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    local_days d{year{tm.tm_year + 1900} / month{static_cast<unsigned>(tm.tm_mon + 1)} /
                 day{static_cast<unsigned>(tm.tm_mday)}};
    return d + hours{tm.tm_hour} + minutes{tm.tm_min} + seconds{tm.tm_sec};
}

year_month_day ListMeetings(RaceListWindow& window, const std::string& denDir, local_seconds now,
                            Progress& progress) {
    year_month_day meetingDate{floor<days>(now)};
    BusyWindow busy(window);
    auto paths = RaceFiles(denDir, "", true);
    window.races.Clear();
    window.meetings.Clear();
    window.skipped.clear();
    if (paths.empty()) {
        return meetingDate;
    }
    busy.Disable();
    FillResult filled = FillRaces(window, paths, now, progress);

    // One meeting row per day, listing the day's tracks in race key order.
    std::string date;
    std::string previousTrack;
    std::optional<size_t> meeting;
    for (size_t i = 0; i < window.races.Count(); ++i) {
        const std::string& raceDate = window.races.Text(i, RaceColumn::Date);
        const std::string& track = window.races.Text(i, 0);
        if (!meeting || raceDate != date) {
            date = raceDate;
            meeting = window.meetings.Add(date, {""});
            previousTrack.clear();
        } else if (track == previousTrack) {
            continue;
        }
        previousTrack = track;
        std::string tracks = std::string(TrimSpaces(window.meetings.Text(*meeting, 1) + " " + track));
        window.meetings.SetText(*meeting, 1, std::move(tracks));
    }
    if (!window.races.Empty()) {
        if (auto first = ParseDate(window.races.Text(0, RaceColumn::Date))) {
            meetingDate = *first;
        }
    }
    window.meetings.Sort(0, SortOrder::Descending);

    window.status.SetText(4, Totals(paths.size(), filled.runners, window.skipped.size()));
    window.status.SetText(5, std::string(kHint));
    return meetingDate;
}

year_month_day ListMeetings(RaceListWindow& window, const std::string& denDir, local_seconds now) {
    NullProgress progress;
    return ListMeetings(window, denDir, now, progress);
}

void ListRacesOfDay(RaceListWindow& window, const std::string& denDir, std::string_view date,
                    local_seconds now, Progress& progress, RaceCards* cards) {
    BusyWindow busy(window);
    auto paths = RaceFiles(denDir, date, false);
    window.races.Clear();
    window.skipped.clear();
    if (paths.empty()) {
        return;
    }
    busy.Disable();
    FillResult filled = FillRaces(window, paths, now, progress, cards);
    window.status.SetText(4, Totals(paths.size(), filled.runners, window.skipped.size()));
    window.status.SetText(5, filled.lastDate + "　" + std::string(kHint));
}

void ListRacesOfDay(RaceListWindow& window, const std::string& denDir, std::string_view date,
                    local_seconds now) {
    NullProgress progress;
    ListRacesOfDay(window, denDir, date, now, progress);
}

} // namespace pw
