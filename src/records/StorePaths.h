#pragma once
// Paths of the store files that the views read per runner. A field that does
// not hold the digits its name needs gives "" (no file), so no record text
// can name a path outside the store.

#include <string>

namespace pw {

// denDir + "SE" + race key + horse number in two digits + ".txt".
std::string RunnerFile(const std::string& denDir, const std::string& raceKey, int horse);

// denDir + "RCOV/CK" + pedigree number + ".txt" (career counts) and
// denDir + "RCOV/UM" + pedigree number + ".txt" (horse master).
std::string CareerFile(const std::string& denDir, const std::string& kettoNo);
std::string MasterFile(const std::string& denDir, const std::string& kettoNo);

} // namespace pw
