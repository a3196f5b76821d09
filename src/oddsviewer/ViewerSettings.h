#pragma once
// The odds viewer's settings in the settings file: its odds time options and
// matrix modes (read into the settings record by LoadOddsViewerSettings) and
// its place and size.

#include "shell/AppSettings.h"
#include "shell/MainWindowState.h"

#include <optional>
#include <string>

namespace pw {

// "OddsTop", "OddsLeft", "OddsWidth", "OddsHeight" of section "Preview
// Window", in twips; nothing when width or height is missing or not above 0.
// A negative top or left reads as 0.
std::optional<WindowGeometry> ReadOddsViewerGeometry(const std::string& iniPath);

// Writes the six matrix modes ("Wak" .. "SanTan" of "Odds Viewer"), the
// odds time options ("OdzHour", "OdzMinute", "OdzStart", "OdzTime" of
// "Option") and, when given, the window's place and size.
void SaveOddsViewerSettings(const std::string& iniPath, const AppSettings& settings,
                            const std::optional<WindowGeometry>& geometry);

} // namespace pw
