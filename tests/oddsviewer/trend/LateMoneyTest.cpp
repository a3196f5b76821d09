// The late-money marks on made-up odds movements, at and around their
// thresholds, and the thresholds read from the settings file.

#include "oddsviewer/trend/LateMoney.h"
#include "oddsviewer/trend/LateMoneySettings.h"
#include "shell/Profile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace pw {
namespace {

// One snapshot of a made-up movement: its minute, the win pool (yen) and
// the runners' win odds in tenths (0: a gap).
struct Step {
    int minute;
    long long pool;
    std::vector<int> odds;
};

// The series of the steps, with the money the odds imply.
OddsTrend Movement(const std::vector<Step>& steps) {
    OddsTrend t;
    t.raceKey = "202406010511";
    const size_t runners = steps.front().odds.size();
    for (size_t h = 1; h <= runners; ++h) {
        t.runners.push_back({static_cast<int>(h), 1, {}, {}});
    }
    for (const Step& step : steps) {
        TrendSnapshot s;
        s.minute = step.minute;
        s.pools[static_cast<size_t>(TrendPool::Win)] = step.pool;
        for (int odds : step.odds) {
            TrendPoint p;
            if (odds > 0) {
                p.winOdds = odds;
                p.money = static_cast<double>(step.pool) * (1 - kWinTakeout) / (odds / 10.0);
            }
            s.runners.push_back(p);
        }
        t.snapshots.push_back(std::move(s));
    }
    return t;
}

unsigned Marks(const OddsTrend& t, size_t s, int h) {
    return t.Point(s, h).marks;
}

TEST(LateMoney, MoneyFarBeyondTheRunnersShareOfTheGrowth) {
    // The pool grows from 1,000,000 to 1,100,000 yen (80,000 after the
    // takeout). Runner 1 (10.0, a share of 1/10 and 80,000 yen) is marked
    // when its money grows by more than 3 x 1/10 x 80,000 = 24,000 yen;
    // runner 3 (100.0, a share of 1/100) needs more than 2,400 yen but at
    // least 1% of the pool, 11,000 yen.
    struct Case {
        int odds1, odds2;
        bool marked;
    } cases[] = {
        {100, 84, true},    // 104,762 yen: 24,762 more
        {100, 85, false},   // 103,529 yen: 23,529 more
        {1000, 450, true},  // 19,556 yen: 11,556 more
        {1000, 600, false}, // 14,667 yen: 6,667 more, under 1% of the pool
        {100, 0, false},    // a gap
        {0, 84, false},
    };
    for (const Case& c : cases) {
        OddsTrend t = Movement({{600, 1000000, {c.odds1, 30}}, {610, 1100000, {c.odds2, 30}}});
        MarkLateMoney(t, {});
        EXPECT_EQ((Marks(t, 1, 1) & kTrendLateMoney) != 0, c.marked) << c.odds1 << " " << c.odds2;
        EXPECT_EQ(Marks(t, 0, 1), 0u);
        EXPECT_EQ(Marks(t, 1, 2) & kTrendLateMoney, 0u);
    }
    // Without growth of the pool there is no share of it to take.
    OddsTrend flat = Movement({{600, 1000000, {100, 30}}, {610, 1000000, {50, 30}}});
    MarkLateMoney(flat, {});
    EXPECT_EQ(Marks(flat, 1, 1) & kTrendLateMoney, 0u);
}

TEST(LateMoney, OddsFallingByAThirdWithinThirtyMinutes) {
    OddsTrend t = Movement({
        {600, 1000, {90, 90, 90, 90, 90}},
        {620, 2000, {60, 61, 70, 0, 90}},
        {631, 3000, {60, 61, 60, 60, 60}},
        {640, 4000, {59, 61, 60, 60, 60}},
    });
    MarkLateMoney(t, {});
    auto fell = [&](size_t s, int h) { return (Marks(t, s, h) & kTrendOddsFall) != 0; };
    EXPECT_TRUE(fell(1, 1));  // 9.0 to 6.0 in 20 minutes: exactly a third
    EXPECT_FALSE(fell(2, 1)); // no fall at 10:31
    EXPECT_FALSE(fell(3, 1)); // 5.9 at 10:40: 9.0 was 40 minutes before, 6.0 within
    EXPECT_FALSE(fell(1, 2)); // 6.1: less than a third
    EXPECT_FALSE(fell(2, 3)); // 6.0 at 10:31: 9.0 was 31 minutes before, 7.0 within
    EXPECT_FALSE(fell(2, 4)); // a gap before
    EXPECT_TRUE(fell(2, 5));  // 9.0 at 10:20 to 6.0 at 10:31
}

TEST(LateMoney, TheThresholdsFromTheSettingsFile) {
    test::TempDir dir;
    const std::string ini = dir.str() + "Pursewright.ini";
    LateMoneyRules defaults = ReadLateMoneyRules(ini);
    EXPECT_EQ(defaults.shareFactor, 3.0);
    EXPECT_EQ(defaults.minPoolShare, 0.01);
    EXPECT_EQ(defaults.oddsFall, 1.0 / 3.0);
    EXPECT_EQ(defaults.fallMinutes, 30);

    WriteIni(ini, "Odds Viewer", LateMoneyFactorKey, "2");
    WriteIni(ini, "Odds Viewer", LateMoneyPoolPercentKey, "0.5");
    WriteIni(ini, "Odds Viewer", OddsFallPercentKey, "20");
    WriteIni(ini, "Odds Viewer", OddsFallMinutesKey, "60");
    LateMoneyRules rules = ReadLateMoneyRules(ini);
    EXPECT_EQ(rules.shareFactor, 2.0);
    EXPECT_EQ(rules.minPoolShare, 0.005);
    EXPECT_EQ(rules.oddsFall, 0.2);
    EXPECT_EQ(rules.fallMinutes, 60);
    // Marks by these rules: 10.0 to 8.5 (23,529 more, over 2 x 8,000 and
    // 0.5% of the pool) and 10.0 to 8.0 over 45 minutes (a fifth).
    OddsTrend t = Movement({{600, 1000000, {100, 100}}, {645, 1100000, {85, 80}}});
    MarkLateMoney(t, rules);
    EXPECT_TRUE(Marks(t, 1, 1) & kTrendLateMoney);
    EXPECT_TRUE(Marks(t, 1, 2) & kTrendOddsFall);
    MarkLateMoney(t, {});
    EXPECT_FALSE(Marks(t, 1, 1) & kTrendLateMoney);
    EXPECT_FALSE(Marks(t, 1, 2) & kTrendOddsFall);

    // Values that are no numbers of their range keep the defaults.
    for (const char* bad : {"", "abc", "-1", "0", "1e3", "2,5", " .5", "100000"}) {
        WriteIni(ini, "Odds Viewer", LateMoneyFactorKey, bad);
        WriteIni(ini, "Odds Viewer", LateMoneyPoolPercentKey, bad);
        WriteIni(ini, "Odds Viewer", OddsFallPercentKey, bad);
        WriteIni(ini, "Odds Viewer", OddsFallMinutesKey, bad);
        LateMoneyRules r = ReadLateMoneyRules(ini);
        EXPECT_EQ(r.shareFactor, 3.0) << bad;
        EXPECT_EQ(r.minPoolShare, 0.01) << bad;
        EXPECT_EQ(r.oddsFall, 1.0 / 3.0) << bad;
        EXPECT_EQ(r.fallMinutes, 30) << bad;
    }
    WriteIni(ini, "Odds Viewer", OddsFallPercentKey, "100");
    WriteIni(ini, "Odds Viewer", OddsFallMinutesKey, "30.5");
    EXPECT_EQ(ReadLateMoneyRules(ini).oddsFall, 1.0 / 3.0);
    EXPECT_EQ(ReadLateMoneyRules(ini).fallMinutes, 30);
}

} // namespace
} // namespace pw
