#pragma once
// The picture of the race-day autopilot: the main window with the menu
// "オッズダウンロード(&D)" open and status panel 6 showing the autopilot at
// noon of the sample's first race day.

#include "screenshots/Screenshots.h"

namespace pw {

Screenshot AutopilotShot();

} // namespace pw
