// The sample week from a seed: the generation steps in their order.

#include "sample/SampleGenerate.h"

namespace pw::sample {

SampleWeek GenerateSampleWeek(unsigned long long seed, const Date& saturday) {
    SampleWeek week;
    week.seed = seed;
    // Any date is moved to the Saturday of its weekend before anything is generated.
    week.saturday = WeekendSaturday(saturday);
    week.sunday = AddDays(week.saturday, 1);
    Rng root(seed);
    // The context takes a copy of root as its generator, and the name maker draws from its own
    // "names" fork.
    gen::Context ctx{week, root, NameMaker(root.Fork("names")), {}, {}, {}, {}, 0, 0, false, false, {}, {}};
    gen::MakePeople(ctx);
    gen::MakeBreedingPool(ctx);
    gen::MakeProgram(ctx);
    gen::MakeRunners(ctx);
    gen::MakeRaceDays(ctx);
    return week;
}

void GenerateSeason(unsigned long long seed, const Date& lastSaturday, int weeks,
                    const std::function<void(const SampleWeek&)>& take) {
    if (weeks <= 1) {
        take(GenerateSampleWeek(seed, lastSaturday));
        return;
    }
    SampleWeek week;
    week.seed = seed;
    Rng root(seed);
    gen::Context ctx{week, root, NameMaker(root.Fork("names")), {}, {}, {}, {}, 0, 0, false, false, {}, {}};
    ctx.season = true;
    const Date last = WeekendSaturday(lastSaturday);
    // People and breeding horses are made once, as of the first weekend of the season.
    week.saturday = AddDays(last, -7 * (weeks - 1)); // people and breeding horses as of the first weekend
    gen::MakePeople(ctx);
    gen::MakeBreedingPool(ctx);
    // k counts down, so the weekends are made in date order and each sees the past races of the
    // ones before it.
    for (int k = weeks - 1; k >= 0; --k) {
        week.saturday = AddDays(last, -7 * k);
        week.sunday = AddDays(week.saturday, 1);
        week.meetings.clear();
        ctx.jockeysOfMeeting.clear();
        // Every weekend except the last has all its races run.
        ctx.allFinished = k > 0;
        // Each weekend's draws come from the seed and its Saturday, not from how many draws
        // earlier weeks used.
        ctx.rng = root.Fork("season week", static_cast<std::uint64_t>(DayNumber(week.saturday)));
        gen::MakeProgram(ctx);
        for (const Meeting& m : week.meetings) {
            // These tracks are recorded so that later weeks' past races on this day reuse them
            // through TracksOfDay.
            ctx.tracksOfDay[DayNumber(m.date)].push_back(m.track);
        }
        gen::MakeRunners(ctx);
        gen::MakeRaceDays(ctx);
        take(week);
        // take receives the weekend before its results are folded into the horses' past runs.
        gen::CarryResults(ctx);
    }
}

} // namespace pw::sample
