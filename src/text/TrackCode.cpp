/*
 * Looks up a track name's code by a linear search through ten fixed pairs. The comparison is
 * exact, so a name with padding gives "00".
 */
#include "text/TrackCode.h"

#include <array>
#include <utility>

namespace pw {

std::string JyoCode(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kTracks{{
        {"札幌", "01"},
        {"函館", "02"},
        {"福島", "03"},
        {"新潟", "04"},
        {"東京", "05"},
        {"中山", "06"},
        {"中京", "07"},
        {"京都", "08"},
        {"阪神", "09"},
        {"小倉", "10"},
    }};
    for (const auto& [track, code] : kTracks) {
        if (track == name) {
            return std::string(code);
        }
    }
    return "00";
}

} // namespace pw
