// The horses' past races: race cards of earlier weekends, created on first
// use and shared by every horse of the sample that ran in them.

#include "sample/SampleGenerate.h"
#include "sample/SampleTracks.h"

#include <algorithm>
#include <cmath>

namespace pw::sample::gen {
namespace {

// Returns the winner's prize for a class, in the 100-yen units of the card's prizes.
long long PrizeOfClass(int condition, bool jump) {
    if (jump) {
        return condition == 703 ? 80000 : 190000;
    }
    switch (condition) {
    case 703:
        return 55000;
    case 5:
        return 80000;
    case 10:
        return 110000;
    case 16:
        return 150000;
    default:
        return 240000;
    }
}

// The three racecourses of a past race day.
std::vector<int> TracksOfDay(const Context& ctx, const Date& date) {
    if (auto it = ctx.tracksOfDay.find(DayNumber(date)); it != ctx.tracksOfDay.end()) {
        // Season race days keep the tracks they were run at.
        return it->second; // a race day of the season
    }
    // The generator is forked by day number, so every horse asking about the same date gets the
    // same three tracks.
    Rng rng = ctx.rng.Fork("pastday", static_cast<unsigned long long>(DayNumber(date)));
    std::vector<int> pool = {3, 4, 5, 6, 7, 8, 9, 10};
    // From July to September a different pool of tracks is used.
    if (date.month >= 7 && date.month <= 9) {
        pool = {1, 2, 3, 4, 7, 10};
    }
    rng.Shuffle(pool);
    pool.resize(3);
    return pool;
}

} // namespace

void SetPrizes(RaceCard& card, long long first) {
    // Example with a 150000 winner's prize: second place gets 60000 and third gets 37500, which is
    // rounded down to 37000.
    static const int kShare[] = {100, 40, 25, 15, 10};
    for (int i = 0; i < 5; ++i) {
        card.prizes[static_cast<size_t>(i)] = first * kShare[i] / 100 / 1000 * 1000;
    }
}

void SetConditions(RaceCard& card, int condition) {
    // Index 4 always holds the class. For kind 12 only index 1 is also set. Kinds 14 and 19 set
    // indices 2 and 3, and every other kind sets 1, 2 and 3.
    card.conditions = {0, 0, 0, 0, condition};
    bool three = card.kind == 12;
    bool fourUp = card.kind == 14 || card.kind == 19;
    if (three) {
        card.conditions[1] = condition;
    } else {
        if (!fourUp) {
            card.conditions[1] = condition;
        }
        card.conditions[2] = condition;
        card.conditions[3] = condition;
    }
    switch (condition) {
    case 703:
        card.conditionName = "未勝利";
        break;
    case 5:
        card.conditionName = "１勝クラス";
        break;
    case 10:
        card.conditionName = "２勝クラス";
        break;
    case 16:
        card.conditionName = "３勝クラス";
        break;
    default:
        card.conditionName = "オープン";
        break;
    }
}

// The past race of a race key, created with its card and full result on
// first use.
int PastRaceAt(Context& ctx, const Date& date, int track, int raceNo) {
    RaceCard card;
    card.date = date;
    card.track = track;
    card.raceNo = raceNo;
    // Only the date, track and race number are filled in first, so the key can be built before the
    // cache lookup.
    std::string key = card.Key();
    auto it = ctx.pastByKey.find(key);
    if (it != ctx.pastByKey.end()) {
        return it->second;
    }
    // The race's draws come from a fork named by its key, independent of the order in which horses
    // ask for it.
    Rng rng = ctx.rng.Fork("past:" + key);
    const TrackInfo& info = Track(track);
    const int dayNumber = DayNumber(date);
    const bool sunday = Weekday(date) == 0;
    // The meeting number cycles 1 to 5 with the month. The day number also uses the week, giving
    // for example 5 on a Saturday and 6 on a Sunday when dayNumber / 7 % 4 is 2.
    card.kaiji = 1 + (date.month - 1) % 5;
    card.nichi = 1 + (dayNumber / 7 % 4) * 2 + (sunday ? 1 : 0);
    // Races start 30 minutes apart from 10:00, so race 5 is at 1200.
    card.startTime = Hhmm(Minutes(1000) + 30 * (raceNo - 1));
    const bool jump = raceNo == 4 && !info.jump.empty();
    // Races 1 to 4 get 703, races 5 to 8 get 5, race 11 gets 999 or 16 at even odds, and races 9,
    // 10 and 12 get 10.
    int condition = raceNo <= 4 ? 703 : raceNo <= 8 ? 5 : raceNo == 11 ? (rng.Chance(0.5) ? 999 : 16) : 10;
    if (jump) {
        condition = rng.Chance(0.6) ? 703 : 999;
        card.kind = date.month >= 7 ? 18 : 19;
        card.trackCode = rng.Pick(std::vector<int>{51, 53, 54, 55, 57});
        card.distance = rng.Pick(info.jump);
        card.weightRule = condition == 703 ? 4 : 2;
    } else {
        // The table is indexed by race number 1 to 12, and entry 0 is not used.
        static const bool kTurf[] = {false, false, true, false, true, true, false,
                                     false, true,  true, false, true, false};
        bool turf = kTurf[raceNo];
        card.kind = raceNo <= 3 && date.month <= 8 ? 12 : date.month >= 6 ? 13 : 14;
        card.trackCode = turf ? info.turfCode : info.dirtCode;
        card.distance = turf ? rng.Pick(info.turf) : rng.Pick(info.dirt);
        card.weightRule = card.kind == 12 ? 3 : 4;
        if (raceNo >= 9 && raceNo <= 11) {
            // Race 10 at track 5 gets special number 205.
            card.specialNo = 100 + raceNo * 10 + track;
            const auto& [word, end] =
                ctx.specialNames[static_cast<size_t>(rng.Below(static_cast<int>(ctx.specialNames.size())))];
            NameRace(card, word, end);
            card.grade = 'E';
            card.weightRule = rng.Chance(0.25) ? 1 : 2;
        }
    }
    card.symbol = card.kind == 12 ? "A00" : "A01";
    SetConditions(card, condition);
    SetPrizes(card, PrizeOfClass(condition, jump));
    card.registered = jump ? rng.Between(8, 14) : rng.Between(10, 16);
    card.weather = rng.Pick(std::vector<int>{1, 1, 1, 2, 2, 3});
    // Weather 3 gives going grades 2 to 4 on both surfaces; otherwise the grade is 1 or 2.
    card.turfGoing = card.weather == 3 ? rng.Between(2, 4) : rng.Chance(0.8) ? 1 : 2;
    card.dirtGoing = card.weather == 3 ? rng.Between(2, 4) : rng.Chance(0.7) ? 1 : 2;

    PastRace past;
    past.card = card;
    // The order lists horse numbers 1 to n by finishing position, shuffled, for MakeResult.
    std::vector<int> order(static_cast<size_t>(card.registered));
    for (int i = 0; i < card.registered; ++i) {
        order[static_cast<size_t>(i)] = i + 1;
    }
    rng.Shuffle(order);
    past.result = MakeResult(card, order, rng);

    // Popularity leans towards the finishing order; odds grow with it.
    std::vector<std::pair<double, int>> market;
    for (int k = 0; k < card.registered; ++k) {
        // Each finisher index gets a score of k * 0.45 plus up to 4 of noise. Sorting the scores
        // ascending makes the front finishers tend to be more popular.
        market.emplace_back(k * 0.45 + rng.Unit() * 4.0, k);
    }
    std::sort(market.begin(), market.end());
    double odds = 18 + rng.Below(15);
    for (int p = 0; p < card.registered; ++p) {
        Finish& f = past.result.finishers[static_cast<size_t>(market[static_cast<size_t>(p)].second)];
        f.popularity = p + 1;
        f.odds = std::min(9999, static_cast<int>(odds));
        // Each less popular horse's odds grow by a factor of 1.25 to 1.55 plus 1, capped at 9999
        // when stored.
        odds = odds * (1.25 + rng.Unit() * 0.3) + 1;
    }
    for (int k = 0; k < 5 && k < card.registered; ++k) {
        // Prize money goes to the first five finishers, or to fewer when fewer ran.
        past.result.finishers[static_cast<size_t>(k)].prize = card.prizes[static_cast<size_t>(k)];
    }
    // -1 marks a finishing slot that no sample horse has taken.
    past.horseAt.assign(static_cast<size_t>(card.registered), -1);
    for (int k = 0; k < 2; ++k) {
        // Requires others to be non-empty.
        const auto& other = ctx.others[static_cast<size_t>(rng.Below(static_cast<int>(ctx.others.size())))];
        past.otherName[static_cast<size_t>(k)] = other.first;
        past.otherKettoNo[static_cast<size_t>(k)] = other.second;
    }
    ctx.week.pastRaces.push_back(std::move(past));
    int index = static_cast<int>(ctx.week.pastRaces.size()) - 1;
    // The new race's index is cached under its key, so later calls for the same day, track and
    // race return it.
    ctx.pastByKey.emplace(key, index);
    return index;
}

void MakeHistory(Context& ctx, int horseIndex, const RaceCard& race, double ability, Rng& rng) {
    SampleWeek& w = ctx.week;
    // A horse can have run from 1 June of the year it turns two.
    const Date debut{w.horses[static_cast<size_t>(horseIndex)].birth.year + 2, 6, 1};
    const Date weekend = WeekendSaturday(race.date);
    const int condition = race.conditions[4];
    const bool jumpHorse = race.IsJump();
    const bool turfHorse = race.IsTurf();
    // A horse's wins fit the class it runs in today: a maiden has none, a
    // 1勝クラス horse one, and so on; jump classes count jump wins only.
    const int maxWins = jumpHorse          ? (condition == 703 ? 0 : 99)
                        : condition == 703 ? 0
                        : condition == 5   ? 1
                        : condition == 10  ? 2
                        : condition == 16  ? 3
                                           : 99;
    const int wanted = rng.Between(3, 10);
    const int weeksAvailable = (DayNumber(weekend) - DayNumber(debut)) / 7;
    // The largest gap between runs spreads the wanted runs over the weeks available, kept within 1
    // to 9. For example, 100 weeks and 5 runs give 20, which is clamped to 9.
    const int maxGap = std::clamp(weeksAvailable / wanted, 1, 9);

    std::vector<PastRun> runs;
    int week = 0;
    int wins = 0;     // in the races that count for today's class
    int flatWins = 0; // jump horses' flat wins
    // The loop stops after 200 attempts even if fewer runs were found.
    for (int attempt = 0; static_cast<int>(runs.size()) < wanted && attempt < 200; ++attempt) {
        week += rng.Between(1, maxGap);
        // The run falls on the Saturday or the Sunday of that week.
        Date date = AddDays(weekend, -7 * week + (rng.Chance(0.5) ? 1 : 0));
        if (DayNumber(date) < DayNumber(debut)) {
            if (runs.size() >= 3) {
                break;
            }
            // With fewer than three runs the search goes back near the race and steps weekly
            // again, instead of giving up.
            week = static_cast<int>(runs.size()) + 1; // start again closer in, weekly
            continue;
        }
        std::vector<int> tracks = TracksOfDay(ctx, date);
        // Jump horses are steered to jump races more strongly for their first two runs found,
        // which are the newest.
        bool wantJump = jumpHorse && rng.Chance(runs.size() < 2 ? 0.9 : 0.6);
        bool wantTurf = rng.Chance(turfHorse ? 0.8 : 0.2);
        int chosen = -1;
        for (int tries = 0; tries < 12 && chosen < 0; ++tries) {
            int track = tracks[static_cast<size_t>(rng.Below(3))];
            int raceNo = wantJump ? 4 : rng.Between(1, 12);
            int pr = PastRaceAt(ctx, date, track, raceNo);
            const RaceCard& card = w.pastRaces[static_cast<size_t>(pr)].card;
            // After eight tries a race on the other surface is accepted rather than none.
            if (card.IsJump() != wantJump || (!wantJump && card.IsTurf() != wantTurf && tries < 8)) {
                continue;
            }
            chosen = pr;
        }
        if (chosen < 0) {
            continue;
        }
        PastRace& past = w.pastRaces[static_cast<size_t>(chosen)];
        const int n = past.card.registered;
        // A higher ability raises the exponent, which lowers the power of the draw and so improves
        // the place. For example, with n = 12, a draw of 0.25 and ability 0.5, 0.25 to the power 1
        // times 12 is 3, giving place 4.
        int desired = 1 + static_cast<int>(std::floor(n * std::pow(rng.Unit(), 0.5 + ability)));
        // For a jump horse only jump races count toward its class, and it may win at most one flat
        // race.
        const bool counts = !jumpHorse || past.card.IsJump();
        const bool mayWin = counts ? wins < maxWins : flatWins < 1;
        int position = 0;
        // The search moves outward from the wanted place to the nearest free slot, skipping first
        // place when no further win is allowed.
        for (int d = 0; d < n && position == 0; ++d) {
            for (int cand : {desired - d, desired + d}) {
                if (cand < 1 || cand > n || cand > static_cast<int>(past.result.finishers.size()) ||
                    past.horseAt[static_cast<size_t>(cand - 1)] >= 0 || (cand == 1 && !mayWin)) {
                    continue;
                }
                position = cand;
                break;
            }
        }
        if (position == 0) {
            continue;
        }
        // The slot is claimed so that no other sample horse is placed there.
        past.horseAt[static_cast<size_t>(position - 1)] = horseIndex;
        if (position == 1) {
            ++(counts ? wins : flatWins);
        }
        PastRun run;
        run.race = chosen;
        run.position = position;
        runs.push_back(run);
    }

    // Weights, jockeys and weight carried, from the oldest run on.
    Horse& h = w.horses[static_cast<size_t>(horseIndex)];
    int weight = (h.sex == 2 ? 440 : 470) + rng.Between(-30, 40);
    // Body weights are kept even.
    weight -= weight % 2;
    bool blinker = rng.Chance(0.15);
    int regular = rng.Below(static_cast<int>(w.jockeys.size()));
    // Runs are listed newest first, so walking backwards builds weights forward from the oldest
    // run, whose change is 0.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        int change = it == runs.rbegin() ? 0 : rng.Between(-4, 5) * 2;
        weight += change;
        it->bodyWeight = weight;
        it->change = change;
        it->blinker = blinker;
        // A rider is the horse's regular rider with a chance of 0.6.
        it->jockey = rng.Chance(0.6) ? regular : rng.Below(static_cast<int>(w.jockeys.size()));
        it->carried = (h.sex == 2 ? 540 : 560) + rng.Between(-2, 2) * 10;
    }
    h.runs = std::move(runs);
}

} // namespace pw::sample::gen
