#pragma once
// The ten central racecourses as the sample week lays out their races:
// turf and dirt direction, usual distances, jump courses.

#include <vector>

namespace pw::sample {

struct TrackInfo {
    int code;     // 競馬場コード 1..10
    int turfCode; // トラックコード of its turf course
    int dirtCode; // of its dirt course
    std::vector<int> turf;
    std::vector<int> dirt;
    std::vector<int> jump; // empty: no jump races
};

const TrackInfo& Track(int code); // code 1..10

// Surface groups of a トラックコード.
enum class Surface { Turf, Dirt, Jump };
Surface SurfaceOf(int trackCode);
// 0 straight, 1 right, 2 left (flat courses); jump courses give 0.
int DirectionOf(int trackCode);

} // namespace pw::sample
