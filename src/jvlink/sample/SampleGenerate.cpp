// The sample week from a seed: the generation steps in their order.

#include "jvlink/sample/SampleGenerate.h"

namespace pw::sample {

SampleWeek GenerateSampleWeek(unsigned long long seed, const Date& saturday) {
    SampleWeek week;
    week.seed = seed;
    week.saturday = WeekendSaturday(saturday);
    week.sunday = AddDays(week.saturday, 1);
    Rng root(seed);
    gen::Context ctx{week, root, NameMaker(root.Fork("names")), {}, {}, {}, {}, 0, 0};
    gen::MakePeople(ctx);
    gen::MakeBreedingPool(ctx);
    gen::MakeProgram(ctx);
    gen::MakeRunners(ctx);
    gen::MakeRaceDays(ctx);
    return week;
}

} // namespace pw::sample
