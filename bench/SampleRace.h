#pragma once
// The race the odds benchmarks read: the sample week's first race of 18
// runners.

#include "sample/SampleGenerate.h"

#include <stdexcept>

namespace pw::bench {

// The first race of 18 runners of the week; throws when there is none.
inline const sample::Race& EighteenRunnerRace(const sample::SampleWeek& week) {
    for (const sample::Meeting& m : week.meetings) {
        for (const sample::Race& r : m.races) {
            if (r.card.registered == 18) {
                return r;
            }
        }
    }
    throw std::runtime_error("no race of 18 runners in the sample week");
}

} // namespace pw::bench
