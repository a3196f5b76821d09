#pragma once
// A horse's career as its master and career-count records state it: prize
// sums and placing counts summed over its past runs.

#include "sample/SampleModel.h"

#include <array>

namespace pw::sample {

using Counts = std::array<int, 6>; // 1st .. 5th, 6th or worse

struct Career {
    long long flatPrize = 0, jumpPrize = 0;   // 本賞金, 100 yen
    long long flatEarned = 0, jumpEarned = 0; // 収得賞金, 100 yen
    Counts total{};
    std::array<Counts, 7> bySurface{};    // 芝直 芝右 芝左 ダ直 ダ右 ダ左 障害
    std::array<Counts, 12> byGoing{};     // 芝良..芝不, ダ良..ダ不, 障良..障不
    std::array<Counts, 9> turfDistance{}; // -1200, -1400, -1600, -1800, -2000, -2200, -2400, -2800, 2801-
    std::array<Counts, 9> dirtDistance{};
    std::array<Counts, 6> masterDistance{}; // 芝16下 芝22下 芝22超 ダ16下 ダ22下 ダ22超
    std::array<Counts, 10> turfTrack{}, dirtTrack{}, jumpTrack{};
    std::array<int, 4> styles{}; // 逃 先 差 追
    int races = 0;
};

Career CareerOf(const SampleWeek& week, const Horse& horse);

} // namespace pw::sample
