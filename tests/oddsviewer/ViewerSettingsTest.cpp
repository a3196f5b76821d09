// The odds viewer's start settings: time options held to the window's lists
// and matrix modes not below 0, whatever the settings file says.

#include "oddsviewer/ViewerSettings.h"
#include "oddsviewer/SnapshotTime.h"
#include "shell/Profile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(ViewerSettings, TimeOptionsAreHeldToTheListsAndModesToZeroAndAbove) {
    struct Case {
        const char* value; // written to all four time keys
        int time, hour, minute, before;
    };
    const Case cases[] = {
        {"", 0, 0, 0, 0},
        {"-5", 0, 0, 0, 0},
        {"1", 1, 1, 1, 1},
        {"2", 2, 2, 2, 2},
        {"11", 2, kHourEntries - 1, 11, 11},
        {"99", 2, kHourEntries - 1, kMinuteEntries - 1, kBeforeEntries - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        test::TempDir dir;
        const std::string ini = dir.str() + "Pursewright.ini";
        for (const char* key : {"OdzTime", "OdzHour", "OdzMinute", "OdzStart"}) {
            WriteIni(ini, "Option", key, c.value);
        }
        WriteIni(ini, "Odds Viewer", "Wak", "-1");
        WriteIni(ini, "Odds Viewer", "SanTan", "1");
        AppSettings s;
        const std::array<int, 6> modes = LoadViewerStartSettings(ini, s);
        EXPECT_EQ(modes, (std::array<int, 6>{0, 0, 0, 0, 0, 1}));
        EXPECT_EQ(s.OdzTime, c.time);
        EXPECT_EQ(s.OdzHour, c.hour);
        EXPECT_EQ(s.OdzMinute, c.minute);
        EXPECT_EQ(s.OdzStart, c.before);
    }
}

} // namespace
} // namespace pw
