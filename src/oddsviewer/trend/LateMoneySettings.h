#pragma once
// The thresholds of the late-money marks in the settings file, section
// "Odds Viewer". A key that is missing or holds no valid value keeps its
// default (LateMoneyRules).

#include "oddsviewer/trend/LateMoney.h"

#include <string>
#include <string_view>

namespace pw {

// A multiple above 0 of the runner's share of the pool (default 3).
inline constexpr std::string_view LateMoneyFactorKey = "LateMoneyFactor";
// Percent of the win pool, above 0 and at most 100 (default 1).
inline constexpr std::string_view LateMoneyPoolPercentKey = "LateMoneyPoolPercent";
// Percent the win odds fall by, above 0 and below 100 (default a third).
inline constexpr std::string_view OddsFallPercentKey = "OddsFallPercent";
// Minutes, a whole number from 1 to 1440 (default 30).
inline constexpr std::string_view OddsFallMinutesKey = "OddsFallMinutes";

// The rules of the settings file (missing file: the defaults). Numbers are
// written with digits and at most one decimal point ("2.5").
LateMoneyRules ReadLateMoneyRules(const std::string& iniPath);

} // namespace pw
