/*
 * Reads and writes the odds viewer's settings. LoadViewerStartSettings reads them through
 * LoadOddsViewerSettings, clamps the time options to the lengths of the window's lists and floors
 * the matrix modes at 0. SaveOddsViewerSettings writes the modes, the time options and, when
 * given, the window geometry.
 */
#include "oddsviewer/ViewerSettings.h"

#include "oddsviewer/SnapshotTime.h"
#include "shell/Profile.h"

#include <algorithm>

namespace pw {
namespace {

int16_t Clamp(int16_t value, int entries) {
    // Holds value to 0..entries - 1, so OdzTime 5 with 3 entries becomes 2 and -1 becomes 0.
    return static_cast<int16_t>(std::clamp<int>(value, 0, entries - 1));
}

} // namespace

std::array<int, 6> LoadViewerStartSettings(const std::string& iniPath, AppSettings& settings) {
    LoadOddsViewerSettings(iniPath, settings);
    ClampOddsTimeSettings(settings);
    std::array<int, 6> modes{};
    for (size_t i = 0; i < modes.size(); ++i) {
        // Only negative modes change; the upper end of a mode is not checked here.
        modes[i] = std::max<int>(0, settings.OddsMode[i]);
    }
    return modes;
}

void ClampOddsTimeSettings(AppSettings& s) {
    s.OdzTime = Clamp(s.OdzTime, 3);
    s.OdzHour = Clamp(s.OdzHour, kHourEntries);
    s.OdzMinute = Clamp(s.OdzMinute, kMinuteEntries);
    s.OdzStart = Clamp(s.OdzStart, kBeforeEntries);
}

void SaveOddsViewerSettings(const std::string& iniPath, const AppSettings& settings,
                            const std::optional<WindowGeometry>& geometry) {
    if (geometry) {
        WriteWindowGeometry(iniPath, OddsViewerGeometryKeys, *geometry);
    }
    // One key per entry of OddsModeKeys, taken from OddsMode at the same index.
    for (size_t i = 0; i < OddsModeKeys.size(); ++i) {
        WriteIni(iniPath, SectionOddsViewer, OddsModeKeys[i], std::to_string(settings.OddsMode[i]));
    }
    WriteIni(iniPath, SectionOption, "OdzHour", std::to_string(settings.OdzHour));
    WriteIni(iniPath, SectionOption, "OdzMinute", std::to_string(settings.OdzMinute));
    WriteIni(iniPath, SectionOption, "OdzStart", std::to_string(settings.OdzStart));
    WriteIni(iniPath, SectionOption, "OdzTime", std::to_string(settings.OdzTime));
}

} // namespace pw
