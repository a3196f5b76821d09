/*
 * Pure helpers behind the odds chart, none of them touching a widget. They find the snapshot
 * nearest a time or in force at the viewer's snapshot time, and turn a snapshot into the time
 * choice and list entries that reload the viewer there. They also lay out the chart's three axes
 * and pick a runner's dash style within its bracket. Each takes the OddsTrend by reference and
 * keeps no state of its own.
 */
#include "oddsviewer/trend/TrendChart.h"

#include "oddsviewer/trend/OddsHistory.h"
#include "oddsviewer/trend/TrendTable.h"

#include <algorithm>
#include <cmath>

namespace pw {

std::string TrendTooltip(const OddsTrend& trend, std::size_t s, int h) {
    // Point needs s within the snapshots and h within 1..Runners().
    const TrendPoint& p = trend.Point(s, h);
    std::string text = trend.snapshots[s].Label(trend.raceKey) + "\n" + std::to_string(h) + "番 ";
    if (p.winOdds) {
        text += TrendOddsText(*p.winOdds) + "倍";
    } else {
        // A scratched runner's gap reads "取消", any other gap "--", so the tooltip tells the two
        // apart.
        text += p.scratched ? "取消" : "--";
    }
    if (p.popularity) {
        text += "\n" + std::to_string(*p.popularity) + "番人気";
    }
    return text;
}

std::optional<std::size_t> NearestSnapshot(const OddsTrend& trend, double minute) {
    std::optional<std::size_t> nearest;
    double best = 0;
    for (std::size_t s = 0; s < trend.snapshots.size(); ++s) {
        const double distance = std::abs(trend.snapshots[s].minute - minute);
        // The strict "<" keeps the earlier of two equally near snapshots, because the scan runs in
        // time order.
        if (!nearest || distance < best) {
            nearest = s;
            best = distance;
        }
    }
    return nearest;
}

std::optional<OddsTimeChoice> SnapshotChoice(const OddsTrend& trend, std::size_t s) {
    if (s >= trend.snapshots.size()) {
        return std::nullopt;
    }
    const TrendSnapshot& snapshot = trend.snapshots[s];
    OddsTimeChoice choice;
    if (snapshot.final) {
        // A default OddsTimeChoice stands for the latest odds, so a final snapshot needs no clock
        // time.
        return choice; // the latest odds: those after the close
    }
    // Only minutes 0 to 1439 name a clock time of the race day; earlier days give negative
    // minutes.
    if (snapshot.minute < 0 || snapshot.minute >= 24 * 60) {
        return std::nullopt;
    }
    choice.mode = OddsTimeMode::ClockTime;
    choice.hour = snapshot.minute / 60;
    choice.minute = snapshot.minute % 60;
    return choice;
}

std::optional<ClockEntries> ClockTimeEntries(const OddsTimeChoice& choice) {
    // The hour list starts at 7 o'clock. For example, 9:37 gives hour entry 2 and minute entry 7,
    // the 35-minute entry.
    const int hour = choice.hour - 7;
    if (hour < 0 || hour >= kHourEntries || choice.minute < 0 || choice.minute > 59) {
        return std::nullopt;
    }
    return ClockEntries{hour, choice.minute / 5};
}

std::optional<std::size_t> ShownSnapshot(const OddsTrend& trend, const std::string& snapshotTime) {
    if (trend.Empty()) {
        return std::nullopt;
    }
    if (snapshotTime.empty()) {
        return trend.snapshots.size() - 1;
    }
    const std::optional<int> minute = AnnouncementMinute(trend.raceKey, snapshotTime);
    if (!minute) {
        return std::nullopt;
    }
    std::size_t shown = 0;
    for (std::size_t s = 0; s < trend.snapshots.size(); ++s) {
        const TrendSnapshot& snapshot = trend.snapshots[s];
        // A final snapshot without a time copies the minute of the one before it. Skipping it
        // keeps a clock time on that minute at the earlier snapshot, so such a final snapshot is
        // reached only through "". A time before every snapshot leaves shown at 0.
        if ((!snapshot.final || !snapshot.at.empty()) && snapshot.minute <= *minute) {
            shown = s;
        }
    }
    return shown;
}

std::optional<int> ShownMinute(const OddsTrend& trend, const std::string& snapshotTime) {
    if (trend.Empty()) {
        return std::nullopt;
    }
    const int first = trend.snapshots.front().minute;
    const int last = trend.snapshots.back().minute;
    if (snapshotTime.empty()) {
        return last;
    }
    const std::optional<int> minute = AnnouncementMinute(trend.raceKey, snapshotTime);
    if (!minute) {
        return std::nullopt;
    }
    // A time outside the series is pinned to the series' ends, so the line stays inside the time
    // axis Draw builds from the same ends.
    return std::clamp(*minute, first, last);
}

std::vector<double> OddsAxisTicks(double low, double high) {
    std::vector<double> ticks;
    // The "!" forms also reject NaN, and low must be positive for the logarithm.
    if (!(low > 0) || !(high >= low)) {
        return ticks;
    }
    for (const std::vector<double>& steps :
         {std::vector<double>{1, 1.5, 2, 3, 5, 7}, std::vector<double>{1, 2, 5}}) {
        ticks.clear();
        // Powers start at the decade of low; rounding to tenths removes drift from the repeated
        // *10. For example, low 1.5 and high 50 with the fine steps give 1.5, 2, 3, 5, 7, 10, 15,
        // 20, 30 and 50, which is ten ticks, so the fine set is kept.
        for (double power = std::pow(10.0, std::floor(std::log10(low))); power <= high; power *= 10) {
            for (double step : steps) {
                const double tick = std::round(step * power * 10) / 10;
                if (tick >= low - 1e-9 && tick <= high + 1e-9) {
                    ticks.push_back(tick);
                }
            }
        }
        if (ticks.size() <= 12) {
            break;
        }
    }
    return ticks;
}

std::vector<double> PoolAxisTicks(double largest) {
    std::vector<double> ticks;
    if (!(largest > 0)) {
        return ticks;
    }
    // The start step is the power of ten at or below a third of largest, so the factor 10 always
    // meets the limit. For example, largest 2500 starts at 100, and 1, 2 and 5 give 25, 12.5 and 5
    // steps; 10 gives 2.5, so the ticks are 0, 1000 and 2000.
    double step = std::pow(10.0, std::floor(std::log10(largest / 3)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (largest / (step * factor) <= 3) {
            step *= factor;
            break;
        }
    }
    for (double tick = 0; tick <= largest + 1e-9; tick += step) {
        ticks.push_back(tick);
    }
    return ticks;
}

TrendTimeAxis TimeAxisOf(int firstMinute, int lastMinute) {
    auto floorTo = [](int m, int step) {
        // Rounds toward minus infinity, also for minutes of earlier days: -25 with step 10 gives
        // -30.
        return m >= 0 ? m / step * step : -((-m + step - 1) / step * step);
    };
    TrendTimeAxis axis;
    for (int step : {10, 30, 60, 120, 180}) {
        axis.step = step;
        axis.first = floorTo(firstMinute, step);
        axis.last = floorTo(lastMinute, step) + step;
        // For example, 540 to 960 gives 43 steps of 10 and 15 of 30, but 8 of 60 (540 to 1020). If
        // even 180 gives more than 8, 180 is kept.
        if ((axis.last - axis.first) / step <= 8) {
            break;
        }
    }
    return axis;
}

int PlaceInBracket(const OddsTrend& trend, int h) {
    int place = 0;
    // Counts the lower-numbered runners with the same bracket. Horses 3 and 4 in one bracket give
    // horse 4 the place 1.
    for (int k = 1; k < h && k <= trend.Runners(); ++k) {
        if (trend.runners[static_cast<std::size_t>(k - 1)].bracket ==
            trend.runners[static_cast<std::size_t>(h - 1)].bracket) {
            ++place;
        }
    }
    return place;
}

} // namespace pw
