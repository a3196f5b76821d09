/*
 * Parses, formats and stores the autopilot's clock times as minutes after midnight. ParseClock
 * only checks the colon and leaves the digits and ranges to ParseClockDigits, so "hh:mm" from the
 * settings and "hhmm" from the records share one rule. ClockText is the inverse used both for
 * display and for writing the settings file, so hours that are written read back unchanged.
 */
#include "autopilot/AutopilotHours.h"

#include "shell/AppSettings.h"
#include "shell/Profile.h"
#include "text/Digits.h"

#include <stdexcept>

namespace pw {

using std::chrono::minutes;

std::optional<minutes> ParseClock(std::string_view hhmm) {
    if (hhmm.size() != 5 || hhmm[2] != ':') {
        return std::nullopt;
    }
    return ParseClockDigits(std::string(hhmm.substr(0, 2)) + std::string(hhmm.substr(3)));
}

std::optional<minutes> ParseClockDigits(std::string_view hhmm) {
    if (!IsDigits(hhmm, 4)) {
        return std::nullopt;
    }
    // Plain digit arithmetic, since IsDigits has already passed all four characters: "0905" gives
    // h = 9, m = 5, and 9 * 60 + 5 = 545 minutes.
    const int h = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
    const int m = (hhmm[2] - '0') * 10 + (hhmm[3] - '0');
    if (h > 23 || m > 59) {
        return std::nullopt;
    }
    return minutes{h * 60 + m};
}

minutes TimeOfDay(std::chrono::local_seconds t) {
    using namespace std::chrono;
    return duration_cast<minutes>(floor<minutes>(t) - floor<days>(t));
}

std::string ClockText(minutes sinceMidnight) {
    const long long total = sinceMidnight.count();
    const long long h = total / 60;
    const long long m = total % 60;
    std::string text;
    // For 725 minutes, h = 12 and m = 5, giving "1" "2" ":" "0" "5", that is "12:05".
    text += static_cast<char>('0' + h / 10 % 10);
    text += static_cast<char>('0' + h % 10);
    text += ':';
    text += static_cast<char>('0' + m / 10);
    text += static_cast<char>('0' + m % 10);
    return text;
}

std::string HoursText(const AutopilotHours& hours) {
    return ClockText(hours.from) + "～" + ClockText(hours.to);
}

AutopilotHours ReadAutopilotHours(const std::string& iniPath) {
    AutopilotHours hours;
    const AutopilotHours defaults;
    hours.from = ParseClock(ReadIni(iniPath, SectionOddsDownLoad, AutopilotFromKey)).value_or(defaults.from);
    hours.to = ParseClock(ReadIni(iniPath, SectionOddsDownLoad, AutopilotToKey)).value_or(defaults.to);
    // Each key falls back to its default on its own, so the pair is checked afterwards: AutoFrom
    // "18:00" with AutoTo missing gives 18:00 >= 17:00, and both defaults are returned.
    if (hours.from >= hours.to) {
        return defaults;
    }
    return hours;
}

void WriteAutopilotHours(const std::string& iniPath, const AutopilotHours& hours) {
    // These are the ranges ParseClock accepts, so whatever is written here is read back by
    // ReadAutopilotHours as the same hours.
    if (hours.from >= hours.to || hours.from < minutes{0} || hours.to >= minutes{24 * 60}) {
        throw std::invalid_argument("the autopilot's hours must start before they end, within one day");
    }
    WriteIni(iniPath, SectionOddsDownLoad, AutopilotFromKey, ClockText(hours.from));
    WriteIni(iniPath, SectionOddsDownLoad, AutopilotToKey, ClockText(hours.to));
}

} // namespace pw
