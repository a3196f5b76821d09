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
        }
    }
}

} // namespace pw::sample::gen
