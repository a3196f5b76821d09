// The table and the long form of an odds movement.

#include "oddsviewer/trend/TrendTable.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

// Three runners at two snapshots and the confirmed odds; runner 3 is
// scratched after the first.
OddsTrend Sample() {
    OddsTrend t;
    t.raceKey = "202406010511";
    // Each runner is given as horse number, bracket, background colour and number colour. The
    // colours fill the horse-number cell of that runner's row.
    t.runners = {{1, 1, Colours::White, Colours::Black},
                 {2, 2, Colour::FromRgb(0x40, 0x40, 0x40), Colours::White},
                 {3, 3, Colours::Red, Colours::White}};
    struct Step {
        const char* at;
        long long pool;
        int odds[3];
    } steps[] = {{"202406011000", 1234500, {25, 40, 80}},
                 {"202405311800", 2000000, {21, 45, 0}},
                 {"", 3000000, {21, 40, 0}}};
    int minute = 0;
    for (const Step& step : steps) {
        TrendSnapshot s;
        s.at = step.at;
        s.final = s.at.empty();
        s.minute = minute++;
        s.pools[static_cast<size_t>(TrendPool::Win)] = step.pool;
        for (int i = 0; i < 3; ++i) {
            TrendPoint p;
            if (step.odds[i]) {
                p.winOdds = step.odds[i];
                p.popularity = i + 1;
                // For example, 1,234,500 × 0.8 / 2.5 = 395,040, the first implied money in the
                // long form.
                p.money = step.pool * 0.8 / (step.odds[i] / 10.0);
            }
            s.runners.push_back(p);
        }
        t.snapshots.push_back(std::move(s));
    }
    // In the table a late-money mark adds "*" and an odds fall adds "!". In the long form they are
    // written as words.
    t.snapshots[1].runners[0].marks = kTrendLateMoney | kTrendOddsFall;
    t.snapshots[2].runners[1].marks = kTrendOddsFall;
    return t;
}

TEST(TrendTable, OddsAtEverySnapshotWithTheirChangeAndThePoolLast) {
    const Grid g = TrendGrid(Sample(), {"アオ", "", "ミドリ"});
    ASSERT_EQ(g.Rows(), 5);
    ASSERT_EQ(g.Cols(), 5);
    // The pool row is in units of ten thousand yen: 1,234,500 yen shows as 123.
    const std::vector<std::vector<std::string>> expected = {
        {"馬番", "馬名", "10:00", "05/31 18:00", "確定"},
        {"1", "アオ", "2.5", "2.1*!", "2.1"},
        {"2", "", "4.0", "4.5", "4.0!"},
        {"3", "ミドリ", "8.0", "", ""},
        {"", "単勝売上(万円)", "123", "200", "300"},
    };
    for (int r = 0; r < g.Rows(); ++r) {
        for (int c = 0; c < g.Cols(); ++c) {
            EXPECT_EQ(g.Text(r, c), expected[static_cast<size_t>(r)][static_cast<size_t>(c)])
                << r << "," << c;
        }
    }
    EXPECT_EQ(g.BackColour(3, 0), Colours::Red);
    EXPECT_EQ(g.ForeColour(3, 0), Colours::White);
    // A colour compares each cell with the snapshot before. From 2.5 to 2.1 the odds fell, and
    // from 4.0 to 4.5 they rose; the first column and unchanged odds keep the default colour.
    EXPECT_EQ(g.ForeColour(1, 3), Colours::Blue); // fell
    EXPECT_EQ(g.ForeColour(2, 3), Colours::Red);  // rose
    EXPECT_EQ(g.ForeColour(1, 4), g.DefaultForeColour());
    EXPECT_EQ(g.ForeColour(1, 2), g.DefaultForeColour());
}

TEST(TrendTable, TheLongFormHasALinePerRunnerAndSnapshot) {
    // Money is written as whole yen: 2,000,000 × 0.8 / 2.1 = 761,904.8 gives 761905. A gap leaves
    // every field after the runner empty.
    EXPECT_EQ(TrendCsv(Sample()), "time,runner,win_odds,popularity,implied_money,mark\n"
                                  "10:00,1,2.5,1,395040,\n"
                                  "10:00,2,4.0,2,246900,\n"
                                  "10:00,3,8.0,3,123450,\n"
                                  "05/31 18:00,1,2.1,1,761905,late-money odds-fall\n"
                                  "05/31 18:00,2,4.5,2,355556,\n"
                                  "05/31 18:00,3,,,,\n"
                                  "確定,1,2.1,1,1142857,\n"
                                  "確定,2,4.0,2,600000,odds-fall\n"
                                  "確定,3,,,,\n");
    // Tenths are always shown: 5 gives "0.5" and 99999 gives "9999.9".
    EXPECT_EQ(TrendOddsText(5), "0.5");
    EXPECT_EQ(TrendOddsText(99999), "9999.9");
}

} // namespace
} // namespace pw
