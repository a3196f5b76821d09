/*
 * Checks the settings-file round trip of window places and sizes. Each key set must read a default
 * geometry from a missing file and then read back what it wrote. Width and height come back only
 * for the sets that store a size, and every set's keys sit under "Preview Window". It also checks
 * how negative or unparsable values read, that values are written at single precision, and that a
 * write touches only the set's own keys.
 */
#include "shell/WindowGeometry.h"
#include "shell/Profile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// keepsSize says whether the key set stores width and height; when it is false, both read back as
// 0 and HasSize() is false.
struct WindowKeys {
    const char* window;
    GeometryKeys keys;
    bool keepsSize;
};

const WindowKeys kWindows[] = {
    {"main window", MainGeometryKeys, true},        {"main window at exit", MainPositionKeys, false},
    {"odds viewer", OddsViewerGeometryKeys, true},  {"note-bet window", NoteBetPositionKeys, false},
    {"payout list", PayoutListPositionKeys, false},
};

TEST(WindowGeometryTest, EveryWindowReadsBackWhatItWrote) {
    for (const WindowKeys& w : kWindows) {
        test::TempDir dir;
        const std::string ini = dir.str() + "Pursewright.ini";
        // Each pass makes a new TempDir, so the file does not exist yet and every key set starts
        // from a default WindowGeometry.
        EXPECT_EQ(ReadWindowGeometry(ini, w.keys), WindowGeometry{}) << w.window;
        WriteWindowGeometry(ini, w.keys, {1500, 2250, 15000, 9000});
        const WindowGeometry read = ReadWindowGeometry(ini, w.keys);
        EXPECT_EQ(read, (WindowGeometry{1500, 2250, w.keepsSize ? 15000.0 : 0, w.keepsSize ? 9000.0 : 0}))
            << w.window;
        EXPECT_EQ(read.HasSize(), w.keepsSize) << w.window;
        EXPECT_EQ(ReadIni(ini, "Preview Window", w.keys.top), "1500") << w.window;
    }
}

TEST(WindowGeometryTest, NegativePlacesReadAsZeroAndTheRestAsWritten) {
    test::TempDir dir;
    const std::string ini = dir.str() + "Pursewright.ini";
    WriteIni(ini, "Preview Window", "OddsTop", "-300");
    WriteIni(ini, "Preview Window", "OddsLeft", "abc");
    WriteIni(ini, "Preview Window", "OddsWidth", "12000.5");
    WriteIni(ini, "Preview Window", "OddsHeight", "-1");
    const WindowGeometry g = ReadWindowGeometry(ini, OddsViewerGeometryKeys);
    // Top -300 and the unparsable Left "abc" both read as 0, Width 12000.5 is kept, and Height -1
    // is kept although negative, because only the place is clamped; a height of -1 then makes
    // HasSize() false.
    EXPECT_EQ(g, (WindowGeometry{0, 0, 12000.5, -1}));
    EXPECT_FALSE(g.HasSize());
}

TEST(WindowGeometryTest, WritesSinglePrecisionAndOnlyTheWindowsOwnKeys) {
    test::TempDir dir;
    const std::string ini = dir.str() + "Pursewright.ini";
    WriteWindowGeometry(ini, NoteBetPositionKeys, {0.1, 7.5, 9000, 9000});
    // 0.1 stored as a float and printed as a double gives 0.10000000149011612; 7.5 is exact in a
    // float, so it prints as "7.5".
    EXPECT_EQ(ReadIni(ini, "Preview Window", "NoteTop"), "0.10000000149011612");
    EXPECT_EQ(ReadIni(ini, "Preview Window", "NoteLeft"), "7.5");
    EXPECT_EQ(ReadIni(ini, "Preview Window", "Top"), "");
    EXPECT_EQ(ReadIni(ini, "Preview Window", "Width"), "");
    EXPECT_EQ(ReadIni(ini, "Preview Window", "NoteWidth"), "");
}

} // namespace
} // namespace pw
