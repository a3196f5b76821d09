// The odds movement chart's rules on a made-up series: tooltips, the
// snapshot of a clicked time and the time choice it loads, where the line of
// the odds shown stands, and the dashes of runners sharing a bracket.

#include "oddsviewer/trend/TrendChart.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pw {
namespace {

// Race of 2024-05-26; snapshots at 23:50 the day before, 9:00, 9:30, 9:31
// and the close at 9:40; runner 2 scratched at 9:30.
OddsTrend Series() {
    OddsTrend t;
    t.raceKey = "202405260611";
    t.runners = {{1, 1, {}, {}}, {2, 1, {}, {}}, {3, 2, {}, {}}, {4, 1, {}, {}}};
    const struct {
        const char* at;
        int minute;
        bool final;
    } times[] = {{"202405252350", -10, false},
                 {"202405260900", 540, false},
                 {"202405260930", 570, false},
                 {"202405260931", 571, false},
                 {"202405260940", 580, true}};
    for (const auto& time : times) {
        TrendSnapshot s;
        s.at = time.at;
        s.minute = time.minute;
        s.final = time.final;
        s.runners.resize(4);
        s.runners[0].winOdds = 123;
        s.runners[0].popularity = 3;
        if (time.minute < 570) {
            s.runners[1].winOdds = 45;
        } else {
            s.runners[1].scratched = true;
        }
        t.snapshots.push_back(std::move(s));
    }
    return t;
}

TEST(TrendChart, TooltipShowsTimeOddsAndPopularityOrTheGap) {
    const OddsTrend t = Series();
    EXPECT_EQ(TrendTooltip(t, 1, 1), "09:00\n1番 12.3倍\n3番人気");
    EXPECT_EQ(TrendTooltip(t, 0, 2), "05/25 23:50\n2番 4.5倍");
    EXPECT_EQ(TrendTooltip(t, 2, 2), "09:30\n2番 取消");
    EXPECT_EQ(TrendTooltip(t, 4, 3), "確定\n3番 --");
}

TEST(TrendChart, AClickedTimeLoadsTheNearestSnapshotAsAClockTime) {
    const OddsTrend t = Series();
    const struct {
        double minute;
        std::optional<size_t> snapshot;
    } near[] = {{-500, 0}, {300, 1}, {555, 1}, {555.5, 2}, {570.4, 2}, {570.6, 3}, {9999, 4}};
    for (const auto& c : near) {
        EXPECT_EQ(NearestSnapshot(t, c.minute), c.snapshot) << c.minute;
    }
    EXPECT_EQ(NearestSnapshot(OddsTrend{}, 0), std::nullopt);

    const auto at = SnapshotChoice(t, 3);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->mode, OddsTimeMode::ClockTime);
    EXPECT_EQ(SnapshotTime(*at, "20240526", ""), "202405260931");
    EXPECT_EQ(SnapshotChoice(t, 4)->mode, OddsTimeMode::Latest); // the close
    EXPECT_EQ(SnapshotChoice(t, 0), std::nullopt);               // the day before
    EXPECT_EQ(SnapshotChoice(t, 5), std::nullopt);

    // The hour and minute lists: 07..16, 00..55 by five.
    const struct {
        int hour, minute;
        std::optional<int> hourEntry, minuteEntry;
    } entries[] = {{9, 31, 2, 6}, {7, 0, 0, 0}, {16, 59, 9, 11}, {6, 59, {}, {}}, {17, 0, {}, {}}};
    for (const auto& c : entries) {
        OddsTimeChoice choice;
        choice.mode = OddsTimeMode::ClockTime;
        choice.hour = c.hour;
        choice.minute = c.minute;
        const auto e = ClockTimeEntries(choice);
        ASSERT_EQ(e.has_value(), c.hourEntry.has_value()) << c.hour;
        if (e) {
            EXPECT_EQ(e->hour, *c.hourEntry);
            EXPECT_EQ(e->minute, *c.minuteEntry);
        }
    }
}

TEST(TrendChart, TheLineOfTheOddsShownStandsAtTheChosenTimeWithinTheSeries) {
    const OddsTrend t = Series();
    const struct {
        std::string time;
        std::optional<int> minute;
        std::optional<size_t> snapshot;
    } cases[] = {
        {"", 580, 4},             // the latest: the close
        {"202405260915", 555, 1}, // between snapshots: the one before is shown
        {"202405260931", 571, 3},
        {"202405260945", 580, 4}, // after the close
        {"202405250000", -10, 0}, // before all: the first is shown
        {"2024052609", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownMinute(t, c.time), c.minute) << c.time;
        EXPECT_EQ(ShownSnapshot(t, c.time), c.snapshot) << c.time;
    }
    EXPECT_EQ(ShownMinute(OddsTrend{}, ""), std::nullopt);
    EXPECT_EQ(ShownSnapshot(OddsTrend{}, ""), std::nullopt);
}

TEST(TrendChart, RunnersOfOneBracketEachHaveTheirPlace) {
    const OddsTrend t = Series();
    EXPECT_EQ(PlaceInBracket(t, 1), 0);
    EXPECT_EQ(PlaceInBracket(t, 2), 1);
    EXPECT_EQ(PlaceInBracket(t, 3), 0);
    EXPECT_EQ(PlaceInBracket(t, 4), 2);
}

} // namespace
} // namespace pw

namespace pw {
namespace {

TEST(TrendChart, AxesOfRoundOddsAndTimes) {
    using Ticks = std::vector<double>;
    EXPECT_EQ(OddsAxisTicks(3.4, 83), (Ticks{5, 7, 10, 15, 20, 30, 50, 70}));
    EXPECT_EQ(OddsAxisTicks(1.0, 9.9), (Ticks{1, 1.5, 2, 3, 5, 7}));
    EXPECT_EQ(OddsAxisTicks(1.1, 999.9), (Ticks{2, 5, 10, 20, 50, 100, 200, 500}));
    EXPECT_EQ(OddsAxisTicks(0, 10), Ticks{});
    EXPECT_EQ(PoolAxisTicks(103186), (Ticks{0, 50000, 100000}));
    EXPECT_EQ(PoolAxisTicks(59999), (Ticks{0, 20000, 40000}));
    EXPECT_EQ(PoolAxisTicks(30), (Ticks{0, 10, 20, 30}));
    EXPECT_EQ(PoolAxisTicks(0), Ticks{});

    const struct {
        int first, last;
        int axisFirst, axisLast, step;
    } times[] = {
        {510, 893, 480, 900, 60},   // 8:30 .. 14:53 by the hour
        {540, 600, 540, 610, 10},   // an hour by ten minutes
        {540, 780, 540, 840, 60},   // four hours by the hour
        {540, 740, 540, 750, 30},   // three hours and a bit by half hours
        {-10, 893, -180, 900, 180}, // from the day before
        {-200, 893, -360, 900, 180},
    };
    for (const auto& c : times) {
        const TrendTimeAxis a = TimeAxisOf(c.first, c.last);
        EXPECT_EQ(a.first, c.axisFirst) << c.first;
        EXPECT_EQ(a.last, c.axisLast) << c.first;
        EXPECT_EQ(a.step, c.step) << c.first;
    }
}

} // namespace
} // namespace pw
