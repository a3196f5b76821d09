// The autopilot's hours in the settings file.

#include "autopilot/AutopilotHours.h"
#include "shell/Profile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pw::test {
namespace {

using std::chrono::minutes;

// No file gives the defaults 09:00 to 17:00 (540 and 1020 minutes). "8:30" and "24:00" fall back
// to the default of their own end, and a start that is not before its end ("17:00"/"09:00",
// "12:00"/"12:00") gives both defaults.
TEST(AutopilotHours, ReadFromTheSettingsFileWithDefaults) {
    TempDir tmp;
    const std::string ini = tmp.str() + "Pursewright.ini";
    EXPECT_EQ(ReadAutopilotHours(ini), AutopilotHours{}) << "no file: 09:00 to 17:00";
    struct Case {
        const char* from;
        const char* to;
        int fromMinutes;
        int toMinutes;
    };
    const Case cases[] = {
        {"08:30", "16:45", 510, 1005}, {"8:30", "16:45", 540, 1005},  {"08:30", "24:00", 510, 1020},
        {"17:00", "09:00", 540, 1020}, {"12:00", "12:00", 540, 1020}, {"", "18:00", 540, 1080},
    };
    for (const Case& c : cases) {
        // The settings file uses CRLF line ends under the [Odds DownLoad] section.
        WriteBytes(ini, std::string("[Odds DownLoad]\r\nAutoFrom=") + c.from + "\r\nAutoTo=" + c.to + "\r\n");
        EXPECT_EQ(ReadAutopilotHours(ini), (AutopilotHours{minutes{c.fromMinutes}, minutes{c.toMinutes}}))
            << c.from << " " << c.to;
    }
}

TEST(AutopilotHours, WrittenHoursAreReadBack) {
    TempDir tmp;
    const std::string ini = tmp.str() + "Pursewright.ini";
    WriteBytes(ini, "[Pursewright]\r\n[Odds DownLoad]\r\nOdzSave=0\r\n");
    // 07:05 and 23:59 are 425 and 1439 minutes; the keys are written zero-padded at the end of the
    // existing section, after OdzSave, whose lines stay as they were.
    WriteAutopilotHours(ini, AutopilotHours{minutes{7 * 60 + 5}, minutes{23 * 60 + 59}});
    EXPECT_EQ(ReadBytes(ini),
              "[Pursewright]\r\n[Odds DownLoad]\r\nOdzSave=0\r\nAutoFrom=07:05\r\nAutoTo=23:59\r\n");
    EXPECT_EQ(HoursText(ReadAutopilotHours(ini)), "07:05～23:59");
    // A start equal to its end throws, and the file still reads back the hours written before.
    EXPECT_THROW(WriteAutopilotHours(ini, AutopilotHours{minutes{600}, minutes{600}}), std::invalid_argument);
    EXPECT_EQ(HoursText(ReadAutopilotHours(ini)), "07:05～23:59");
}

} // namespace
} // namespace pw::test
