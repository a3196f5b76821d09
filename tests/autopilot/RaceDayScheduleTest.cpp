// The autopilot's schedule driven by a clock over a whole made-up race day.

#include "autopilot/RaceDaySchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace pw {
namespace {

using namespace std::chrono;

const local_days kDay{year{2024} / 5 / 26};

local_seconds At(int h, int m, int s = 0) {
    return kDay + hours{h} + minutes{m} + seconds{s};
}

// "hh:mm" of a time on the day.
std::string Hm(local_seconds t) {
    const auto m = duration_cast<minutes>(t - kDay).count();
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(m / 60), static_cast<int>(m % 60));
    return text;
}

// The rule for a race's odds, written out by its three stretches.
minutes RuleSpacing(minutes left) {
    if (left <= minutes{10}) {
        return minutes{1};
    }
    if (left <= minutes{60}) {
        return minutes{5};
    }
    return minutes{30};
}

struct Made {
    local_seconds at;
    RealtimeRequest request;
    bool ok;
};

// A race day played minute by minute: every due request is made; those
// listed in `failures` ("hh:mm spec key") fail; a payout comes in with the
// first successful "0B12" made 15 minutes or more after its race's post.
class PlayedDay {
public:
    PlayedDay(std::vector<ScheduledRace> races, std::set<std::string> failures,
              AutopilotHours hours = AutopilotHours{})
        : hours_(hours), failures_(std::move(failures)) {
        day_.date = kDay;
        day_.races = std::move(races);
    }

    void Play(local_seconds from, local_seconds to, minutes step = minutes{1}) {
        for (local_seconds t = from; t <= to; t += step) {
            for (const RealtimeRequest& r : DueRequests(day_, hours_, made_, t)) {
                const bool ok = !failures_.count(Hm(t) + " " + r.spec + " " + r.key);
                log_.push_back({t, r, ok});
                if (!ok) {
                    continue;
                }
                made_[r] = t;
                if (r.spec == "0B12") {
                    for (ScheduledRace& race : day_.races) {
                        if (t - race.post >= minutes{15}) {
                            race.payoutIn = true;
                        }
                    }
                }
            }
        }
    }

    // "hh:mm" of every request of spec and key, with "!" after a failed one.
    std::vector<std::string> Times(const std::string& spec, const std::string& key) const {
        std::vector<std::string> times;
        for (const Made& m : log_) {
            if (m.request.spec == spec && m.request.key == key) {
                times.push_back(Hm(m.at) + (m.ok ? "" : "!"));
            }
        }
        return times;
    }

    RaceDay day_;
    AutopilotHours hours_;
    std::set<std::string> failures_;
    MadeTimes made_;
    std::vector<Made> log_;
};

std::vector<std::string> Every(int fromMinute, int toMinute, int step) {
    std::vector<std::string> times;
    for (int m = fromMinute; m <= toMinute; m += step) {
        times.push_back(Hm(kDay + minutes{m}));
    }
    return times;
}

std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

const std::vector<ScheduledRace> kRaces = {
    {"202405260501", At(9, 5)},   {"202405260502", At(10, 0)}, {"202405260503", At(11, 40)},
    {"202405260504", At(12, 0)},  {"202405260801", At(12, 0)}, {"202405260505", At(13, 17)},
    {"202405260511", At(15, 55)},
};

TEST(RaceDaySchedule, WholeDayKeepsEveryRuleAndRetriesFailures) {
    PlayedDay day(kRaces, {"12:17 0B30 202405260505", "10:00 0B11 20240526", "09:15 0B12 20240526"});
    day.Play(At(7, 0), At(19, 0));

    // A race with nothing failing, post 12:00: every 30 minutes from the
    // start of the hours, every 5 from 60 minutes before, every minute in
    // the last 10, the post minute included.
    EXPECT_EQ(day.Times("0B30", "202405260504"),
              Join({Every(9 * 60, 10 * 60 + 30, 30), Every(11 * 60, 11 * 60 + 45, 5),
                    Every(11 * 60 + 50, 12 * 60, 1)}));
    // Post 11:40: the dense stretch starts exactly 60 minutes before.
    EXPECT_EQ(day.Times("0B30", "202405260503"),
              Join({Every(9 * 60, 10 * 60 + 30, 30), Every(10 * 60 + 40, 11 * 60 + 25, 5),
                    Every(11 * 60 + 30, 11 * 60 + 40, 1)}));
    // Post 13:17, the first request of the dense stretch failing: made
    // again at the next round, and the next ones spaced from that one.
    EXPECT_EQ(day.Times("0B30", "202405260505"), Join({Every(9 * 60, 12 * 60, 30),
                                                       {"12:17!"},
                                                       Every(12 * 60 + 18, 13 * 60 + 3, 5),
                                                       Every(13 * 60 + 7, 13 * 60 + 17, 1)}));
    // Post 09:05, within 10 minutes of the start of the hours.
    EXPECT_EQ(day.Times("0B30", "202405260501"), Every(9 * 60, 9 * 60 + 5, 1));

    // Weights and notices every 10 minutes while a race is to start (the
    // last post is 15:55); the failed 10:00 weights come again at 10:01.
    EXPECT_EQ(day.Times("0B14", "20240526"), Every(9 * 60, 15 * 60 + 50, 10));
    EXPECT_EQ(day.Times("0B11", "20240526"),
              Join({Every(9 * 60, 9 * 60 + 50, 10), {"10:00!"}, Every(10 * 60 + 1, 15 * 60 + 51, 10)}));

    // Payouts: from 10 minutes after the first post, at most every 5
    // minutes while one is missing; the failed first one again at once.
    EXPECT_EQ(day.Times("0B12", "20240526"),
              (std::vector<std::string>{"09:15!", "09:16", "09:21", "10:10", "10:15", "11:50", "11:55",
                                        "12:10", "12:15", "13:27", "13:32", "16:05", "16:10"}));
    EXPECT_TRUE(std::all_of(day.day_.races.begin(), day.day_.races.end(),
                            [](const ScheduledRace& r) { return r.payoutIn; }));
}

// Every request of the played day against the rules, in both directions:
// each one made was due, and at every minute each due one was made.
TEST(RaceDaySchedule, EveryMinuteOfTheDayMakesExactlyTheRequestsTheRulesCallFor) {
    PlayedDay day(kRaces, {"12:17 0B30 202405260505", "12:00 0B30 202405260801", "10:00 0B11 20240526",
                           "09:15 0B12 20240526", "16:05 0B12 20240526"});
    std::map<RealtimeRequest, local_seconds> last; // successful requests so far
    std::vector<ScheduledRace> races = kRaces;
    size_t next = 0;
    day.Play(At(7, 0), At(19, 0));
    for (local_seconds t = At(7, 0); t <= At(19, 0); t += minutes{1}) {
        const bool within = t >= At(9, 0) && t <= At(17, 0);
        std::set<RealtimeRequest> expected;
        bool toStart = false;
        bool payoutMissing = false;
        for (const ScheduledRace& race : races) {
            toStart = toStart || race.post >= t;
            payoutMissing = payoutMissing || (!race.payoutIn && t - race.post >= minutes{10});
            RealtimeRequest odds{"0B30", race.raceKey};
            if (within && t <= race.post &&
                (!last.count(odds) || t - last[odds] >= RuleSpacing(duration_cast<minutes>(race.post - t)))) {
                expected.insert(odds);
            }
        }
        for (const char* spec : {"0B11", "0B14"}) {
            RealtimeRequest r{spec, "20240526"};
            if (within && toStart && (!last.count(r) || t - last[r] >= minutes{10})) {
                expected.insert(r);
            }
        }
        RealtimeRequest payouts{"0B12", "20240526"};
        if (within && payoutMissing && (!last.count(payouts) || t - last[payouts] >= minutes{5})) {
            expected.insert(payouts);
        }

        std::set<RealtimeRequest> made;
        for (; next < day.log_.size() && day.log_[next].at == t; ++next) {
            made.insert(day.log_[next].request);
            if (day.log_[next].ok) {
                last[day.log_[next].request] = t;
                if (day.log_[next].request.spec == "0B12") {
                    for (ScheduledRace& race : races) {
                        race.payoutIn = race.payoutIn || t - race.post >= minutes{15};
                    }
                }
            }
        }
        EXPECT_EQ(made, expected) << Hm(t);
    }
    EXPECT_EQ(next, day.log_.size());
}

TEST(RaceDaySchedule, NothingOutsideTheHoursAndNothingAfterThePost) {
    // A race after the end of the hours is asked for until the hours end;
    // the day's weights and notices too, as it is still to start.
    std::vector<ScheduledRace> races = {{"202405260512", At(17, 30)}};
    PlayedDay day(races, {}, AutopilotHours{minutes{10 * 60}, minutes{17 * 60}});
    day.Play(At(0, 0), At(23, 59));
    EXPECT_EQ(day.Times("0B30", "202405260512"),
              Join({Every(10 * 60, 16 * 60, 30), Every(16 * 60 + 30, 17 * 60, 5)}));
    EXPECT_EQ(day.Times("0B11", "20240526"), Every(10 * 60, 17 * 60, 10));
    EXPECT_TRUE(day.Times("0B12", "20240526").empty());

    // Rounds only now and then: what is due is made at the next round.
    PlayedDay sparse(kRaces, {});
    sparse.Play(At(9, 0), At(17, 0), minutes{25});
    EXPECT_EQ(sparse.Times("0B30", "202405260504"),
              (std::vector<std::string>{"09:00", "09:50", "10:40", "11:05", "11:30", "11:55"}));
    EXPECT_EQ(sparse.Times("0B30", "202405260511").back(), "15:40");
}

TEST(RaceDaySchedule, DueRequestsAtTheEdges) {
    const RaceDay day{kDay, {{"202405260504", At(12, 0)}, {"202405260502", At(10, 0), true}}};
    const RealtimeRequest odds{"0B30", "202405260504"};
    struct Case {
        const char* what;
        std::vector<std::pair<RealtimeRequest, local_seconds>> made;
        local_seconds now;
        bool due;
    };
    const Case cases[] = {
        {"never made", {}, At(10, 0), true},
        {"61 minutes before: every 30", {{odds, At(10, 30)}}, At(10, 59), false},
        {"60 minutes before: every 5", {{odds, At(10, 55)}}, At(11, 0), true},
        {"11 minutes before: every 5", {{odds, At(11, 45)}}, At(11, 49), false},
        {"10 minutes before: every minute", {{odds, At(11, 49)}}, At(11, 50), true},
        {"the post minute", {{odds, At(11, 59)}}, At(12, 0, 40), true},
        {"after the post", {}, At(12, 1), false},
        {"whole minutes count", {{odds, At(11, 58, 59)}}, At(11, 59, 0), true},
        {"the same minute", {{odds, At(11, 59, 0)}}, At(11, 59, 59), false},
        {"made after now (clock set back)", {{odds, At(11, 0)}}, At(10, 0), false},
        {"before the hours", {}, At(8, 59, 59), false},
        {"the first minute of the hours", {}, At(9, 0), true},
        {"another day", {}, At(10, 0) + days{1}, false},
    };
    for (const Case& c : cases) {
        MadeTimes made(c.made.begin(), c.made.end());
        auto due = DueRequests(day, AutopilotHours{}, made, c.now);
        EXPECT_EQ(std::count(due.begin(), due.end(), odds), c.due ? 1 : 0) << c.what;
    }

    // The last minute of the hours belongs to them.
    const RaceDay late{kDay, {{"202405260512", At(17, 30)}}};
    EXPECT_FALSE(DueRequests(late, AutopilotHours{}, {}, At(17, 0, 59)).empty());
    EXPECT_TRUE(DueRequests(late, AutopilotHours{}, {}, At(17, 1)).empty());
}

TEST(RaceDaySchedule, NearestPostFirstThenTheDayRequests) {
    const RaceDay day{kDay,
                      {{"202405260511", At(15, 55)},
                       {"202405260801", At(12, 0)},
                       {"202405260504", At(12, 0)},
                       {"202405260502", At(10, 0)}}};
    auto due = DueRequests(day, AutopilotHours{}, {}, At(11, 0));
    std::vector<std::string> order;
    for (const RealtimeRequest& r : due) {
        order.push_back(r.spec + " " + r.key);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"0B30 202405260504", "0B30 202405260801", "0B30 202405260511",
                                               "0B11 20240526", "0B14 20240526", "0B12 20240526"}));
}

TEST(RaceDaySchedule, NextRequestTime) {
    const RaceDay day{kDay, {{"202405260504", At(12, 0)}}};
    MadeTimes made;
    EXPECT_EQ(NextRequestTime(day, AutopilotHours{}, made, At(7, 30)), At(9, 0));
    made[{"0B30", "202405260504"}] = At(11, 30);
    made[{"0B11", "20240526"}] = At(11, 30);
    made[{"0B14", "20240526"}] = At(11, 32);
    EXPECT_EQ(NextRequestTime(day, AutopilotHours{}, made, At(11, 32, 10)), At(11, 35));
    // After the last post nothing more falls due, all payouts being in.
    made[{"0B30", "202405260504"}] = At(12, 0);
    EXPECT_EQ(NextRequestTime(RaceDay{kDay, {{"202405260504", At(12, 0), true}}}, AutopilotHours{}, made,
                              At(12, 0)),
              std::nullopt);
    // A missing payout keeps 0B12 coming, but never after the hours.
    EXPECT_EQ(NextRequestTime(day, AutopilotHours{}, made, At(12, 0)), At(12, 10));
    EXPECT_EQ(NextRequestTime(day, AutopilotHours{}, made, At(17, 0)), std::nullopt);
}

TEST(RaceDaySchedule, DayKeys) {
    EXPECT_EQ(DayKey(kDay), "20240526");
    EXPECT_EQ(ParseDayKey("20240526"), kDay);
    for (const char* bad : {"20240230", "2024052", "202405261", "2024-5-26", "", "abcdefgh"}) {
        EXPECT_EQ(ParseDayKey(bad), std::nullopt) << bad;
    }
}

} // namespace
} // namespace pw
