#pragma once
// The hours of the race-day autopilot: the clock times of the day between
// which it makes requests, kept in the settings file (section "Odds
// DownLoad", keys AutoFrom and AutoTo, "hh:mm"; 09:00 and 17:00 by default).

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pw {

inline constexpr std::string_view AutopilotFromKey = "AutoFrom";
inline constexpr std::string_view AutopilotToKey = "AutoTo";

struct AutopilotHours {
    // Minutes after midnight; from is before to. Both ends belong to the hours.
    std::chrono::minutes from{9 * 60};
    std::chrono::minutes to{17 * 60};
    friend bool operator==(const AutopilotHours&, const AutopilotHours&) = default;
};

// A clock time "hh:mm" (00:00 to 23:59, two digits each) as minutes after
// midnight; nothing for any other text.
std::optional<std::chrono::minutes> ParseClock(std::string_view hhmm);

// "hhmm" (four digits, as the records give a post time) as minutes after
// midnight; nothing for any other text.
std::optional<std::chrono::minutes> ParseClockDigits(std::string_view hhmm);

// The time of day of a moment, in whole minutes after midnight.
std::chrono::minutes TimeOfDay(std::chrono::local_seconds t);

// Minutes after midnight as "hh:mm".
std::string ClockText(std::chrono::minutes sinceMidnight);

// "09:00～17:00".
std::string HoursText(const AutopilotHours& hours);

// The hours of the settings file: a value that is missing or not a clock
// time gives its default, and hours whose start is not before their end
// give both defaults.
AutopilotHours ReadAutopilotHours(const std::string& iniPath);

// Writes both keys. Throws std::invalid_argument for hours whose start is not
// before their end, std::runtime_error naming the file when it cannot be
// written.
void WriteAutopilotHours(const std::string& iniPath, const AutopilotHours& hours);

} // namespace pw
