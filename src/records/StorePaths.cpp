#include "records/StorePaths.h"

#include "text/Digits.h"

namespace pw {

std::string RunnerFile(const std::string& denDir, const std::string& raceKey, int horse) {
    if (!IsDigits(raceKey, 12) || horse < 0 || horse > 99) {
        return {};
    }
    return denDir + "SE" + raceKey + (horse < 10 ? "0" : "") + std::to_string(horse) + ".txt";
}

std::string CareerFile(const std::string& denDir, const std::string& kettoNo) {
    return IsDigits(kettoNo, 10) ? denDir + "RCOV/CK" + kettoNo + ".txt" : std::string();
}

std::string MasterFile(const std::string& denDir, const std::string& kettoNo) {
    return IsDigits(kettoNo, 10) ? denDir + "RCOV/UM" + kettoNo + ".txt" : std::string();
}

} // namespace pw
