/*
 * Answers course lookups from a fixed table of the ten central racecourses and classifies トラックコード
 * values by number. Track range-checks a 競馬場コード and indexes the table by code minus one, so rows
 * must stay in code order; SurfaceOf and DirectionOf use only numeric ranges and cases.
 */
#include "sample/SampleTracks.h"

#include <stdexcept>
#include <string>

namespace pw::sample {
namespace {

// Built once on first call; each row pairs turf course 17 with dirt 24, or 11 with 23.
const std::vector<TrackInfo>& Tracks() {
    static const std::vector<TrackInfo> tracks = {
        {1, 17, 24, {1200, 1500, 1800, 2000, 2600}, {1000, 1700, 2400}, {}},
        {2, 17, 24, {1200, 1800, 2000, 2600}, {1000, 1700, 2400}, {}},
        {3, 17, 24, {1200, 1800, 2000, 2600}, {1150, 1700, 2400}, {2750, 3380}},
        {4, 11, 23, {1200, 1400, 1600, 1800, 2000, 2200, 2400}, {1200, 1800, 2500}, {2890, 3250}},
        {5, 11, 23, {1400, 1600, 1800, 2000, 2300, 2400, 3400}, {1300, 1400, 1600, 2100}, {3000, 3110}},
        {6, 17, 24, {1200, 1600, 1800, 2000, 2200, 2500, 3600}, {1200, 1800, 2400}, {2880, 3200, 3350}},
        {7, 11, 23, {1200, 1400, 1600, 2000, 2200}, {1200, 1400, 1800, 1900}, {3000, 3300}},
        {8, 17, 24, {1200, 1400, 1600, 1800, 2000, 2200, 2400, 3000}, {1200, 1400, 1800, 1900}, {2910, 3170}},
        {9, 17, 24, {1200, 1400, 1600, 1800, 2000, 2200, 2400, 3000}, {1200, 1400, 1800, 2000}, {2970, 3140}},
        {10, 17, 24, {1200, 1700, 1800, 2000, 2600}, {1000, 1700, 2400}, {2860, 3390}},
    };
    return tracks;
}

} // namespace

const TrackInfo& Track(int code) {
    if (code < 1 || code > 10) {
        throw std::out_of_range("no central racecourse " + std::to_string(code));
    }
    return Tracks()[static_cast<size_t>(code - 1)];
}

Surface SurfaceOf(int trackCode) {
    // 51 and above are jump courses, 22 and below turf, and 23 to 50 dirt.
    if (trackCode >= 51) {
        return Surface::Jump;
    }
    return trackCode <= 22 ? Surface::Turf : Surface::Dirt;
}

int DirectionOf(int trackCode) {
    // Turf 17 and dirt 24 fall to the default and give 1; 11 and 23 give 2.
    switch (trackCode) {
    case 10:
    case 29:
        return 0;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 23:
    case 25:
    case 27:
        return 2;
    default:
        return trackCode >= 51 ? 0 : 1;
    }
}

} // namespace pw::sample
