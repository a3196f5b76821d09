/*
 * Builds a race card's key, the date as yyyymmdd followed by two-digit track and race numbers, and
 * counts the runners that were not scratched.
 */
#include "sample/SampleModel.h"

#include <cstdio>

namespace pw::sample {

std::string RaceCard::Key() const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d%02d", track, raceNo);
    return Ymd(date) + buf;
}

int Race::Starters() const {
    int n = 0;
    for (const Runner& r : runners) {
        n += r.scratched ? 0 : 1;
    }
    return n;
}

} // namespace pw::sample
