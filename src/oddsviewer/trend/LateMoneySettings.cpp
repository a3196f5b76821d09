/*
 * Reads the late-money thresholds from the "Odds Viewer" section. Each LateMoneyRules default is
 * overridden only when its key holds a plain decimal number inside its range. The percent keys are
 * divided by 100 to become fractions.
 */
#include "oddsviewer/trend/LateMoneySettings.h"

#include "shell/AppSettings.h"
#include "shell/Profile.h"
#include "text/Digits.h"
#include "text/Val.h"

#include <optional>

namespace pw {
namespace {

// A number of digits with at most one decimal point, above low and at most
// high (below high when `below`); nothing for any other text.
std::optional<double> Setting(const std::string& iniPath, std::string_view key, double low, double high,
                              bool below) {
    const std::string text = ReadIni(iniPath, SectionOddsViewer, key);
    // "2.5" splits into whole "2" and decimals "5"; without a point the whole text is the whole
    // part.
    const size_t point = text.find('.');
    const std::string_view whole = std::string_view(text).substr(0, point);
    const std::string_view decimals =
        point == std::string::npos ? std::string_view() : std::string_view(text).substr(point + 1);
    // Rejects ".5" (empty whole part), signs, other characters and texts over 12 characters. A
    // minus sign cannot pass, so `low` of 0 only shuts out zero.
    if (whole.empty() || !IsDigits(whole) || (point != std::string::npos && !IsDigits(decimals)) ||
        text.size() > 12) {
        return std::nullopt;
    }
    const double value = Val(text);
    // low is exclusive; high is inclusive unless `below`, so OddsFallPercent 100 is refused while
    // LateMoneyPoolPercent 100 is taken.
    if (value <= low || value > high || (below && value >= high)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

LateMoneyRules ReadLateMoneyRules(const std::string& iniPath) {
    LateMoneyRules rules;
    if (auto v = Setting(iniPath, LateMoneyFactorKey, 0, 1000, false)) {
        rules.shareFactor = *v;
    }
    if (auto v = Setting(iniPath, LateMoneyPoolPercentKey, 0, 100, false)) {
        // "2.5" percent becomes 0.025.
        rules.minPoolShare = *v / 100.0;
    }
    if (auto v = Setting(iniPath, OddsFallPercentKey, 0, 100, true)) {
        rules.oddsFall = *v / 100.0;
    }
    // Only whole numbers: "30.0" passes as 30, while "30.5" keeps the default.
    if (auto v = Setting(iniPath, OddsFallMinutesKey, 0, 1440, false); v && *v == static_cast<int>(*v)) {
        rules.fallMinutes = static_cast<int>(*v);
    }
    return rules;
}

} // namespace pw
