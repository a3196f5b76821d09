// The race days: weather and going, notices, body weights, data-mining
// forecasts, odds snapshots through the day and the results of the races
// already run.

#include "sample/SampleGenerate.h"
#include "sample/SampleOdds.h"

#include <algorithm>
#include <cmath>

namespace pw::sample::gen {
namespace {

std::vector<double> WinChances(const Race& race, double noise, Rng& rng) {
    std::vector<double> p(race.runners.size(), 0.0);
    double sum = 0;
    for (size_t i = 0; i < race.runners.size(); ++i) {
        const Runner& r = race.runners[i];
        if (r.scratched) {
            continue;
        }
        p[i] = std::exp(2.4 * r.strength + noise * (rng.Unit() * 2 - 1));
        sum += p[i];
    }
    for (double& v : p) {
        v /= sum;
    }
    return p;
}

// A finishing order drawn from the win chances: the winner by its chance,
// then the next among the rest, and so on.
std::vector<int> DrawOrder(const std::vector<double>& win, Rng& rng) {
    std::vector<int> order;
    std::vector<double> left = win;
    for (;;) {
        double sum = 0;
        for (double v : left) {
            sum += v;
        }
        if (sum <= 0) {
            break;
        }
        double x = rng.Unit() * sum;
        size_t pick = 0;
        for (size_t i = 0; i < left.size(); ++i) {
            if (left[i] <= 0) {
                continue;
            }
            pick = i;
            x -= left[i];
            if (x < 0) {
                break;
            }
        }
        order.push_back(static_cast<int>(pick) + 1);
        left[pick] = 0;
    }
    return order;
}

// Win chances renormalised to sum 1; scratched horses (0) stay 0.
void Normalise(std::vector<double>& p) {
    double sum = 0;
    for (double v : p) {
        sum += v;
    }
    for (double& v : p) {
        v = sum > 0 ? v / sum : 0;
    }
}

// Each horse's chance moved by a random factor of up to e^spread either way.
std::vector<double> Jitter(std::vector<double> p, double spread, Rng& rng) {
    for (double& v : p) {
        if (v > 0) {
            v *= std::exp(spread * (rng.Unit() * 2 - 1));
        }
    }
    Normalise(p);
    return p;
}

// The chances the fraction f of the way from a to b (geometrically).
std::vector<double> Blend(const std::vector<double>& a, const std::vector<double>& b, double f) {
    std::vector<double> p(a.size(), 0.0);
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] > 0 && b[i] > 0) {
            p[i] = std::exp((1 - f) * std::log(a[i]) + f * std::log(b[i]));
        }
    }
    Normalise(p);
    return p;
}

// The horse the late money goes to: not the favourite, with a chance of at
// least 3% ten minutes before the post; of a race already run the one whose
// final chance grew most over it, else one drawn. -1 when none fits.
int LateMoneyHorse(const Race& race, const std::vector<double>& before, Rng& rng) {
    const size_t favourite =
        static_cast<size_t>(std::max_element(before.begin(), before.end()) - before.begin());
    std::vector<int> fit;
    for (size_t i = 0; i < before.size(); ++i) {
        if (i != favourite && before[i] >= 0.03) {
            fit.push_back(static_cast<int>(i));
        }
    }
    if (fit.empty()) {
        return -1;
    }
    if (!race.finished) {
        return rng.Pick(fit);
    }
    const std::vector<double>& final = race.snapshots.back().win;
    return *std::max_element(fit.begin(), fit.end(), [&](int a, int b) {
        return final[static_cast<size_t>(a)] / before[static_cast<size_t>(a)] <
               final[static_cast<size_t>(b)] / before[static_cast<size_t>(b)];
    });
}

// The announcements of a race day between the three of 60, 30 and 10
// minutes before the post (and the final odds of a race already run):
// four from the morning's first at 8:30 on, then 45, 20, 15, 5 and 2 minutes
// before the post. The chances wander in the morning, move smoothly from
// one announcement to the next, and in the last minutes a horse is backed
// heavily (its chance grows by 80%). The votes grow from 4% of the day's
// at 8:30 to 40% an hour before the post, 60%, 80% and all of them at the
// post. The three announcements and the final odds keep their chances.
void AddDaySnapshots(Race& race, long long votes, Rng& rng) {
    const Date date = race.card.date;
    const int start = Minutes(race.card.startTime);
    const int morning = 8 * 60 + 30;
    const std::vector<double>& a60 = race.snapshots[0].win;
    const std::vector<double>& a30 = race.snapshots[1].win;
    const std::vector<double>& a10 = race.snapshots[2].win;
    auto permille = [&](int t) {
        if (t <= start - 60) {
            return 40 + 360 * (t - morning) / std::max(1, start - 60 - morning);
        }
        if (t <= start - 30) {
            return 400 + 200 * (t - (start - 60)) / 30;
        }
        if (t <= start - 10) {
            return 600 + 200 * (t - (start - 30)) / 20;
        }
        return 800 + 200 * (t - (start - 10)) / 10;
    };
    std::vector<OddsSnapshot> added;
    auto add = [&](int t, std::vector<double> win) {
        OddsSnapshot snap;
        snap.at = {date, Hhmm(t)};
        snap.kind = '1';
        snap.win = std::move(win);
        snap.votes = votes * permille(t) / 1000;
        added.push_back(std::move(snap));
    };
    std::vector<double> wander = a60;
    for (int i = 3; i >= 0; --i) {
        wander = Jitter(wander, 0.12, rng);
        add(morning + i * (start - 60 - morning) / 4, wander);
    }
    add(start - 45, Jitter(Blend(a60, a30, 0.5), 0.03, rng));
    add(start - 20, Jitter(Blend(a30, a10, 0.5), 0.03, rng));
    add(start - 15, Jitter(Blend(a30, a10, 0.75), 0.03, rng));
    const int backed = LateMoneyHorse(race, a10, rng);
    for (int before : {5, 2}) {
        std::vector<double> p = race.finished ? Blend(a10, race.snapshots.back().win, (10.0 - before) / 10.0)
                                              : Jitter(a10, 0.03, rng);
        if (backed >= 0) {
            p[static_cast<size_t>(backed)] *= 1.8;
            Normalise(p);
        }
        add(start - before, std::move(p));
    }
    for (OddsSnapshot& s : race.snapshots) {
        added.push_back(std::move(s));
    }
    std::stable_sort(added.begin(), added.end(), [](const OddsSnapshot& a, const OddsSnapshot& b) {
        return Minutes(a.at.hhmm) < Minutes(b.at.hhmm);
    });
    race.snapshots = std::move(added);
}

} // namespace

void MakeRaceDays(Context& ctx) {
    SampleWeek& w = ctx.week;
    for (size_t m = 0; m < w.meetings.size(); ++m) {
        Meeting& meeting = w.meetings[m];
        Rng rng = ctx.rng.Fork("raceday", m);
        GoingChange morning;
        morning.at = {meeting.date, 810};
        morning.weather = rng.Pick(std::vector<int>{1, 1, 1, 2, 2});
        morning.turf = rng.Chance(0.75) ? 1 : 2;
        morning.dirt = rng.Chance(0.6) ? 1 : 2;
        meeting.going.push_back(morning);
        if (m == 2 || m == 4) {
            GoingChange rain = morning;
            rain.at = {meeting.date, m == 2 ? 1230 : 1130};
            rain.weather = 3;
            rain.turf = std::min(4, morning.turf + 1);
            rain.dirt = std::min(4, morning.dirt + 2);
            meeting.going.push_back(rain);
        }
        for (Race& race : meeting.races) {
            RaceCard& c = race.card;
            Rng rr = rng.Fork("race", static_cast<unsigned long long>(c.raceNo));
            const GoingChange* now = &meeting.going.front();
            for (const GoingChange& g : meeting.going) {
                if (g.at.hhmm <= c.startTime) {
                    now = &g;
                }
            }
            c.weather = now->weather;
            c.turfGoing = now->turf;
            c.dirtGoing = now->dirt;
            const int start = Minutes(c.startTime);
            race.changeAt = {meeting.date, Hhmm(8 * 60 + 15 + c.raceNo)};
            race.weighedAt = {meeting.date, Hhmm(start - 65)};
            race.miningAt =
                race.finished ? Moment{meeting.date, Hhmm(start - 20)} : Moment{meeting.date, 800};

            // Forecasts: predicted times by ability.
            const int n = c.registered;
            std::vector<std::pair<double, int>> byStrength;
            for (int i = 0; i < n; ++i) {
                byStrength.emplace_back(-race.runners[static_cast<size_t>(i)].strength, i);
            }
            std::sort(byStrength.begin(), byStrength.end());
            double per200 = c.IsJump() ? 138 : c.IsTurf() ? 119 : 126;
            int base = static_cast<int>(std::lround(c.distance / 200.0 * per200 * 10)); // hundredths
            race.miningTime.assign(static_cast<size_t>(n), 0);
            race.miningError.assign(static_cast<size_t>(n), 0);
            race.matchScore.assign(static_cast<size_t>(n), 0);
            for (int k = 0; k < n; ++k) {
                int i = byStrength[static_cast<size_t>(k)].second;
                int t = base + k * 11 + rr.Between(0, 9);
                race.miningTime[static_cast<size_t>(i)] = t / 6000 * 10000 + t % 6000;
                race.miningError[static_cast<size_t>(i)] = rr.Between(25, 140);
                race.matchScore[static_cast<size_t>(i)] = std::clamp(
                    static_cast<int>(std::lround(250 + race.runners[static_cast<size_t>(i)].strength * 300)),
                    0, 999);
            }

            // Odds through the day; the last one of a race already run is final.
            static const int kBefore[] = {60, 30, 10};
            static const double kNoise[] = {0.35, 0.2, 0.1};
            long long votes = 1500000 + rr.Below(2000000) + (c.raceNo >= 11 ? 8000000 : 0);
            for (int s = 0; s < 3; ++s) {
                OddsSnapshot snap;
                snap.at = {meeting.date, Hhmm(start - kBefore[s])};
                snap.kind = '1';
                snap.win = WinChances(race, kNoise[s], rr);
                snap.votes = votes * (s + 2) / 5;
                race.snapshots.push_back(std::move(snap));
            }
            if (race.finished) {
                OddsSnapshot final;
                final.at = {meeting.date, c.startTime};
                final.kind = '3';
                final.win = WinChances(race, 0.05, rr);
                final.votes = votes;
                race.snapshots.push_back(final);

                std::vector<int> order = DrawOrder(final.win, rr);
                race.result = MakeResult(c, order, rr);
                OddsTables odds = ComputeOdds(final.win, n);
                for (Finish& f : race.result.finishers) {
                    const OddsCell& cell = odds.win[static_cast<size_t>(f.horseNumber - 1)];
                    f.odds = cell.odds;
                    f.popularity = cell.popularity;
                    if (f.position <= 5) {
                        f.prize = c.prizes[static_cast<size_t>(f.position - 1)];
                    }
                }
            }
            // The weekend to come (not the earlier ones of a season) has
            // the announcements of a whole race day.
            if (!ctx.allFinished) {
                Rng day = rng.Fork("odds day", static_cast<unsigned long long>(c.raceNo));
                AddDaySnapshots(race, votes, day);
            }
        }
    }
}

} // namespace pw::sample::gen
