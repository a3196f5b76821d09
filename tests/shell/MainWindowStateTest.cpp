/*
 * Tests the main window's start and shutdown rules and the store cleanup. Window geometry is read
 * from the Preview Window section of the settings file, and ClampToMinimum then raises only a size
 * below the minimum. WriteShutdownSettings writes its own keys into several sections and leaves
 * every other key alone. The date, amount and year boxes are filled by pure helpers.
 * ClearForNewWeek and DeleteStoreData delete store files by name and weekday, but spare temporary
 * files that do not carry the program's own prefix.
 */
#include "shell/MainWindowState.h"
#include "shell/Profile.h"
#include "shell/StoreCleanup.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace pw {
namespace {

TEST(MainWindowStateTest, StartTabRestoresOnlyTheRaceAndPageTabs) {
    // Every saved value other than 1 and 4, including negative and far out-of-range ones, falls
    // back to tab 1.
    for (int saved : {-1, 0, 2, 3, 5, 99}) {
        EXPECT_EQ(StartTab(saved), 1) << saved;
    }
    EXPECT_EQ(StartTab(1), 1);
    EXPECT_EQ(StartTab(4), 4);
}

TEST(MainWindowStateTest, GeometryReadsNegativePositionsAsZeroAndRaisesTheSize) {
    test::TempDir dir;
    std::string ini = dir.str() + "Pursewright.ini";
    // With no file, every value reads as 0, and ClampToMinimum lifts only the width and height, to
    // 13000 and 9420.
    EXPECT_EQ(ClampToMinimum(ReadWindowGeometry(ini, MainGeometryKeys)), (WindowGeometry{0, 0, 13000, 9420}));
    WriteIni(ini, "Preview Window", "Top", "-120");
    WriteIni(ini, "Preview Window", "Left", "1500.5");
    WriteIni(ini, "Preview Window", "Width", "20000");
    WriteIni(ini, "Preview Window", "Height", "abc");
    WriteIni(ini, "Preview Window", "MainTop", "-1");
    WriteIni(ini, "Preview Window", "MainLeft", "30");
    // Top -120 reads as 0, Left keeps its fraction 1500.5, and Height "abc" reads as 0.
    // MainGeometryKeys ignores the Main* keys, which MainPositionKeys reads instead: there MainTop
    // -1 becomes 0 and MainLeft 30 lands in the left field.
    EXPECT_EQ(ReadWindowGeometry(ini, MainGeometryKeys), (WindowGeometry{0, 1500.5, 20000, 0}));
    // Only the height, read as 0, is raised; the width of 20000 is already above 13000 and stays.
    EXPECT_EQ(ClampToMinimum(ReadWindowGeometry(ini, MainGeometryKeys)),
              (WindowGeometry{0, 1500.5, 20000, 9420}));
    EXPECT_EQ(ReadWindowGeometry(ini, MainPositionKeys), (WindowGeometry{0, 30, 0, 0}));
}

TEST(MainWindowStateTest, ShutdownWritesItsKeysAndLeavesTheCloseHandlersKeys) {
    test::TempDir dir;
    std::string ini = dir.str() + "Pursewright.ini";
    WriteIni(ini, "Preview Window", "Top", "600");
    ShutdownValues v;
    v.formTab = 3;
    v.mainTop = 1234.5;
    v.mainLeft = 0.1; // kept in single precision
    v.chkNews = 1;
    v.textHtml = 1;
    v.money = "500";
    WriteShutdownSettings(ini, v);
    EXPECT_EQ(ReadIni(ini, "Pursewright", "version"), "3.3.0");
    EXPECT_EQ(ReadIni(ini, "Preview Window", "FormTab"), "3");
    EXPECT_EQ(ReadIni(ini, "Preview Window", "MainTop"), "1234.5");
    // As a float, 0.1 becomes 0.100000001490116..., and it is written with 17 significant digits,
    // so the string shows the single-precision error.
    EXPECT_EQ(ReadIni(ini, "Preview Window", "MainLeft"), "0.10000000149011612");
    // Top was written before the shutdown and is not one of its keys, so it survives the rewrite.
    EXPECT_EQ(ReadIni(ini, "Preview Window", "Top"), "600");
    EXPECT_EQ(ReadIni(ini, "News Viewer", "chkNews"), "1");
    // chkNews38 is written as 0 even though v never sets it.
    EXPECT_EQ(ReadIni(ini, "News Viewer", "chkNews38"), "0");
    EXPECT_EQ(ReadIni(ini, "Option", "TextHtml"), "1");
    EXPECT_EQ(ReadIni(ini, "Option", "Money"), "500");

    // A maximised window keeps the saved position.
    v.normal = false;
    v.mainTop = 9;
    WriteShutdownSettings(ini, v);
    // With normal false, MainTop stays at the earlier 1234.5 rather than taking 9.
    EXPECT_EQ(ReadIni(ini, "Preview Window", "MainTop"), "1234.5");
}

TEST(MainWindowStateTest, DateBoxHoldsTheCaptionAndEightDays) {
    using namespace std::chrono;
    // Starting on 28 December 2024, the eight days cross the year end. Each date is written as
    // yy/mm/dd after the caption at index 0.
    auto entries = DateBoxEntries(2024y / December / 28);
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[0], "開催日");
    EXPECT_EQ(entries[1], "24/12/28");
    EXPECT_EQ(entries[4], "24/12/31");
    EXPECT_EQ(entries[5], "25/01/01");
    EXPECT_EQ(entries[8], "25/01/04");
}

TEST(MainWindowStateTest, AmountAndYearBoxes) {
    EXPECT_EQ(AmountText("200"), "200");
    // Zero, text and negative amounts all become 1.
    EXPECT_EQ(AmountText("0"), "1");
    EXPECT_EQ(AmountText("abc"), "1");
    EXPECT_EQ(AmountText("-5"), "1");
    EXPECT_EQ(StepYear("2024", -1, 2030), "2023");
    EXPECT_EQ(StepYear("2024", 1, 2030), "2025");
    // A year that is zero or empty jumps to the given latest year, 2030, whichever way it steps.
    EXPECT_EQ(StepYear("0", -1, 2030), "2030");
    EXPECT_EQ(StepYear("", 1, 2030), "2030");
}

// A store with race data, odds, runner files, leftovers of the program's
// killed writes and another program's temporary files.
struct Store {
    // Deletion candidates are the RA, SE and ZO files, the runner files under RCOV including a
    // nested folder, and a leftover with the .pursewright- prefix. The files that must survive are
    // thesis.tmpAB12CD and notes.tmp, which belong to another program.
    Store() {
        fs::create_directories(dir.path() / "RCOV" / "0001");
        for (const char* f : {"RA202401010101.txt", "SE20240101010101.txt", "ZO202401010101.odz",
                              ".pursewright-RA202401010102.txt.AB12CD", "thesis.tmpAB12CD", "notes.tmp",
                              "RCOV/UM0000000001.txt", "RCOV/0001/HN0001.txt"}) {
            test::WriteBytes(dir.path() / f, "x");
        }
    }
    bool Has(const char* f) const { return fs::exists(dir.path() / f); }
    test::TempDir dir;
    NullProgress progress;
};

TEST(StoreCleanupTest, NewWeekKeepsOddsAndRunnersFromSaturdayToMonday) {
    using namespace std::chrono;
    // Saturday to Monday keep the odds file and the RCOV runner files, but still delete the race
    // data and the program's own leftovers.
    for (weekday day : {Saturday, Sunday, Monday}) {
        Store s;
        ClearForNewWeek(s.dir.str(), day, s.progress);
        EXPECT_FALSE(s.Has("RA202401010101.txt"));
        EXPECT_FALSE(s.Has(".pursewright-RA202401010102.txt.AB12CD"));
        EXPECT_TRUE(s.Has("thesis.tmpAB12CD"));
        EXPECT_TRUE(s.Has("notes.tmp"));
        EXPECT_TRUE(s.Has("ZO202401010101.odz")) << day.c_encoding();
        EXPECT_TRUE(s.Has("RCOV/UM0000000001.txt"));
    }
    // Tuesday to Friday also clear the odds file and everything under RCOV, nested folders
    // included, but keep the RCOV folder itself.
    for (weekday day : {Tuesday, Wednesday, Thursday, Friday}) {
        Store s;
        ClearForNewWeek(s.dir.str(), day, s.progress);
        EXPECT_FALSE(s.Has("ZO202401010101.odz")) << day.c_encoding();
        EXPECT_FALSE(s.Has("RCOV/UM0000000001.txt"));
        EXPECT_FALSE(s.Has("RCOV/0001"));
        EXPECT_TRUE(s.Has("RCOV"));
        EXPECT_TRUE(s.Has("thesis.tmpAB12CD"));
    }
}

TEST(StoreCleanupTest, DeleteDataNeedsRaceDataFiles) {
    Store s;
    fs::remove(s.dir.path() / "RA202401010101.txt");
    fs::remove(s.dir.path() / "SE20240101010101.txt");
    // With no RA or SE file left, nothing is deleted and the result is 0, even though odds and
    // runner files remain.
    EXPECT_EQ(DeleteStoreData(s.dir.str(), s.progress), 0);
    EXPECT_TRUE(s.Has("ZO202401010101.odz"));
    EXPECT_TRUE(s.Has("RCOV/UM0000000001.txt"));

    Store full;
    EXPECT_EQ(DeleteStoreData(full.dir.str(), full.progress), 7);
    for (const char* f : {"RA202401010101.txt", "ZO202401010101.odz",
                          ".pursewright-RA202401010102.txt.AB12CD", "RCOV/UM0000000001.txt", "RCOV/0001"}) {
        EXPECT_FALSE(full.Has(f)) << f;
    }
    EXPECT_TRUE(full.Has("RCOV"));
    EXPECT_TRUE(full.Has("thesis.tmpAB12CD"));
    EXPECT_TRUE(full.Has("notes.tmp"));
}

} // namespace
} // namespace pw
