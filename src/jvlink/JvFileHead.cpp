/*
 * Turns a record id into its store file prefix by looking it up among six odds pairs, and
 * otherwise returns the id unchanged.
 */
#include "jvlink/JvFileHead.h"

namespace pw {

std::string JvFileHead(std::string_view recordId) {
    static constexpr std::string_view kOdds[][2] = {
        {"O1", "ZO"}, {"O2", "UO"}, {"O3", "WO"}, {"O4", "SO"}, {"O5", "YO"}, {"O6", "QO"},
    };
    for (const auto& pair : kOdds) {
        if (recordId == pair[0]) {
            return std::string(pair[1]);
        }
    }
    return std::string(recordId);
}

} // namespace pw
