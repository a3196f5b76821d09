#pragma once
// The odds snapshot a race is shown at: the latest one, the one in force at a
// clock time of the race day, or the one in force some minutes before the
// post.

#include <string>
#include <string_view>

namespace pw {

// The odds viewer's time options: 0 "最新", 1 "指定時間", 2 "発走前".
enum class OddsTimeMode { Latest = 0, ClockTime = 1, BeforePost = 2 };

// The entries of the hour and minute lists ("07".."16", "00".."55" by 5) and
// of the minutes-before list ("00 分前".."90 分前" by 5).
inline constexpr int kHourEntries = 10;
inline constexpr int kMinuteEntries = 12;
inline constexpr int kBeforeEntries = 19;
std::string HourEntry(int index);
std::string MinuteEntry(int index);
std::string BeforeEntry(int index);

struct OddsTimeChoice {
    OddsTimeMode mode = OddsTimeMode::Latest;
    int hour = 7;          // clock time, 0..23
    int minute = 0;        // 0..59
    int minutesBefore = 0; // before the post, 0..120

    // The choice of the viewer's lists: hour index + 7, minute index * 5,
    // minutes-before index * 5.
    static OddsTimeChoice FromIndexes(int mode, int hourIndex, int minuteIndex, int beforeIndex);
};

// The snapshot time handed to the odds readers: "" for the latest snapshot;
// else the race date (yyyymmdd) followed by hhmm: the chosen clock time, or
// the post time ("hh:mm") less the chosen minutes (held to 0..120; the time
// stays on the race day, 0000 at the earliest). "" when the post time cannot
// be read.
std::string SnapshotTime(const OddsTimeChoice& choice, std::string_view raceDate, std::string_view startTime);

} // namespace pw
