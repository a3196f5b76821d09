#include "jvlink/RunnerHistory.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace pw {
namespace {

// Bytes pos .. pos+length-1 (1-based) of a line, what is there of them.
std::string_view Part(std::string_view line, size_t pos, size_t length) {
    return pos - 1 < line.size() ? line.substr(pos - 1, length) : std::string_view{};
}

// The order of the runs: year, month and day, track, meeting, day of the
// meeting and race number (bytes 12..27).
std::string_view RaceOrder(std::string_view line) {
    return Part(line, 12, 16);
}

// The race of a run: date (12, 8), track (20, 2) and race number (26, 2).
std::string RaceOf(std::string_view line) {
    std::string race(Part(line, 12, 8));
    race.append(Part(line, 20, 2)).append(Part(line, 26, 2));
    return race;
}

} // namespace

std::string OneRunPerRace(std::string lines) {
    std::vector<std::string_view> runs;
    for (std::string_view rest = lines; !rest.empty();) {
        size_t end = rest.find("\r\n");
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 2);
        if (!line.empty()) {
            runs.push_back(line);
        }
    }
    // The record delivered last of each race stays.
    std::vector<std::string_view> kept;
    std::unordered_set<std::string> seen;
    for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
        if (seen.insert(RaceOf(*it)).second) {
            kept.push_back(*it);
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](std::string_view a, std::string_view b) { return RaceOrder(a) > RaceOrder(b); });
    std::string out;
    out.reserve(lines.size());
    for (std::string_view line : kept) {
        out.append(line).append("\r\n");
    }
    return out;
}

} // namespace pw
