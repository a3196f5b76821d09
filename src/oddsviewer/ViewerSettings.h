#pragma once
// The odds viewer's settings in the settings file: its odds time options and
// matrix modes (read into the settings record by LoadOddsViewerSettings, then
// held to what the window's lists offer) and its place and size.

#include "shell/AppSettings.h"
#include "shell/WindowGeometry.h"

#include <array>
#include <optional>
#include <string>

namespace pw {

// The viewer's settings as it starts with them: the odds time options and
// the matrix modes read into the record (LoadOddsViewerSettings), the time
// mode held to 0..2 and the hour, minute and minutes-before indexes to their
// lists (a value beyond a list takes its last entry). Returns the six matrix
// modes, a negative one as 0.
std::array<int, 6> LoadViewerStartSettings(const std::string& iniPath, AppSettings& settings);

// The odds time options of the record held to the window's lists, as above.
void ClampOddsTimeSettings(AppSettings& settings);

// Writes the six matrix modes ("Wak" .. "SanTan" of "Odds Viewer"), the
// odds time options ("OdzHour", "OdzMinute", "OdzStart", "OdzTime" of
// "Option") and, when given, the window's place and size
// (OddsViewerGeometryKeys).
void SaveOddsViewerSettings(const std::string& iniPath, const AppSettings& settings,
                            const std::optional<WindowGeometry>& geometry);

} // namespace pw
