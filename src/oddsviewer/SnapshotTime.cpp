/*
 * Maps the viewer's list positions to an odds time choice, and that choice to the snapshot key the
 * odds readers take: empty for the latest odds, else the race date plus hhmm.
 */
#include "oddsviewer/SnapshotTime.h"

#include "text/TwoDigits.h"

#include <algorithm>

namespace pw {
namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string HourEntry(int index) {
    // Index 0 gives "07" and index 9 gives "16".
    return TwoDigits(index + 7);
}

std::string MinuteEntry(int index) {
    return TwoDigits(index * 5);
}

std::string BeforeEntry(int index) {
    return TwoDigits(index * 5) + " 分前";
}

OddsTimeChoice OddsTimeChoice::FromIndexes(int mode, int hourIndex, int minuteIndex, int beforeIndex) {
    OddsTimeChoice c;
    // Any mode other than 1 or 2 falls back to the latest snapshot.
    c.mode = mode == 1   ? OddsTimeMode::ClockTime
             : mode == 2 ? OddsTimeMode::BeforePost
                         : OddsTimeMode::Latest;
    // Out-of-range indexes are clamped to the ends of the lists, so hour index 12 gives 16 and -1
    // gives 7.
    c.hour = std::clamp(hourIndex, 0, kHourEntries - 1) + 7;
    c.minute = std::clamp(minuteIndex, 0, kMinuteEntries - 1) * 5;
    c.minutesBefore = std::clamp(beforeIndex, 0, kBeforeEntries - 1) * 5;
    return c;
}

std::string SnapshotTime(const OddsTimeChoice& choice, std::string_view raceDate,
                         std::string_view startTime) {
    switch (choice.mode) {
    case OddsTimeMode::Latest:
        return {};
    case OddsTimeMode::ClockTime:
        return std::string(raceDate) + TwoDigits(choice.hour) + TwoDigits(choice.minute);
    case OddsTimeMode::BeforePost: {
        // Only an exact five-character "hh:mm" with four digits is read; anything else gives the
        // empty key.
        if (startTime.size() != 5 || startTime[2] != ':' || !Digit(startTime[0]) || !Digit(startTime[1]) ||
            !Digit(startTime[3]) || !Digit(startTime[4])) {
            return {};
        }
        const int post = ((startTime[0] - '0') * 10 + startTime[1] - '0') * 60 + (startTime[3] - '0') * 10 +
                         startTime[4] - '0';
        const int before = std::clamp(choice.minutesBefore, 0, 120);
        // Post "15:40" less 25 minutes: 940 - 25 = 915, giving "1515"; an offset that reaches back
        // past midnight stops at 0000.
        const int at = std::max(0, post - before);
        return std::string(raceDate) + TwoDigits(at / 60) + TwoDigits(at % 60);
    }
    }
    return {};
}

} // namespace pw
