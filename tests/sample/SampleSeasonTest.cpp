// A season of sample weekends: the same horses run again with their careers
// carried forward, one delivery of horse data a week, and one week is the
// sample week itself.

#include "sample/SampleFolder.h"
#include "sample/SampleGenerate.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace pw::sample {
namespace {

const Date kSaturday{2026, 12, 12};

std::vector<SampleWeek> Season(int weeks) {
    std::vector<SampleWeek> season;
    GenerateSeason(3, kSaturday, weeks, [&](const SampleWeek& w) { season.push_back(w); });
    return season;
}

TEST(SampleSeasonTest, OneWeekIsTheSampleWeek) {
    auto season = Season(1);
    ASSERT_EQ(season.size(), 1u);
    EXPECT_TRUE(BuildSampleFiles(season[0]) == BuildSampleFiles(GenerateSampleWeek(3, kSaturday)));
}

TEST(SampleSeasonTest, WeekendsInDateOrderWithEveryRaceRunButTheLastSunday) {
    auto season = Season(3);
    ASSERT_EQ(season.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(season[k].saturday, AddDays(kSaturday, -7 * static_cast<int>(2 - k)));
        for (const Meeting& m : season[k].meetings) {
            const bool lastSunday = k == 2 && m.date == season[k].sunday;
            for (const Race& r : m.races) {
                EXPECT_EQ(r.finished, !lastSunday) << r.card.Key();
                EXPECT_EQ(r.result.finishers.size(), r.finished ? static_cast<size_t>(r.Starters()) : 0u);
                // The weekend to come has the odds of a whole race day; the
                // earlier ones keep three announcements and the final odds.
                const size_t sales = r.snapshots.size() - (r.finished ? 1 : 0);
                if (k == 2) {
                    EXPECT_GE(sales, 12u) << r.card.Key();
                } else {
                    EXPECT_EQ(sales, 3u) << r.card.Key();
                }
            }
        }
    }
}

// A horse that ran earlier in the season runs again with that race as its
// newest past run, at the position it finished, after two weeks' rest.
TEST(SampleSeasonTest, HorsesRunAgainWithTheirSeasonRunsCarried) {
    auto season = Season(3);
    const SampleWeek& last = season.back();
    std::map<std::string, const Race*> earlier; // race key -> race of an earlier weekend
    for (size_t k = 0; k + 1 < season.size(); ++k) {
        for (const Meeting& m : season[k].meetings) {
            for (const Race& r : m.races) {
                earlier[r.card.Key()] = &r;
            }
        }
    }
    int again = 0;
    std::set<int> seen;
    for (const Meeting& m : last.meetings) {
        for (const Race& race : m.races) {
            for (const Runner& runner : race.runners) {
                EXPECT_TRUE(seen.insert(runner.horse).second) << "a horse runs twice in a weekend";
                const Horse& h = last.horses[static_cast<size_t>(runner.horse)];
                ASSERT_FALSE(h.runs.empty());
                const PastRace& newest = last.pastRaces[static_cast<size_t>(h.runs.front().race)];
                auto it = earlier.find(newest.card.Key());
                if (it == earlier.end()) {
                    continue;
                }
                ++again;
                EXPECT_GE(DayNumber(race.card.date) - DayNumber(newest.card.date), 14);
                const Finish& f =
                    it->second->result.finishers[static_cast<size_t>(h.runs.front().position - 1)];
                EXPECT_EQ(it->second->runners[static_cast<size_t>(f.horseNumber - 1)].horse, runner.horse);
                EXPECT_EQ(newest.result.finishers[static_cast<size_t>(h.runs.front().position - 1)].prize,
                          f.prize);
            }
        }
    }
    EXPECT_GT(again, 100);
}

TEST(SampleSeasonTest, EachWeekHasItsOwnDelivery) {
    test::TempDir dir;
    auto out = dir.path() / "season";
    SampleSummary s = WriteSampleSeason(out.string(), 3, kSaturday, 2);
    EXPECT_EQ(s.saturday, AddDays(kSaturday, -7));
    EXPECT_EQ(s.sunday, AddDays(kSaturday, 1));
    EXPECT_EQ(s.races, 144);
    for (const char* name :
         {"RCVN/20261204UM.txt", "RCVN/20261211UM.txt", "RCVN/20261211CK.txt", "BLOD/20261204HN.txt",
          "BLOD/20261211HN.txt", "RACE/RA20261206K7.txt", "RACE/HR20261206.txt", "RACE/RA20261213K2.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(out / "RCVN/UM.txt"));
    EXPECT_FALSE(std::filesystem::exists(out / "RACE/RA20261213K7.txt"));
}

} // namespace
} // namespace pw::sample
