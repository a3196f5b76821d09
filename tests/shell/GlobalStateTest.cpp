/*
 * Checks StartSession, which turns a home folder into a GlobalState. On a fresh home it creates
 * the folder and a settings file holding only empty section headers. It drops the home's trailing
 * slash and takes the five data folders from the Dir Directory section, or else from the home's
 * defaults, each ending in a slash. CopyFolders later pushes AppSettings.Folder back into those
 * fields.
 */
#include "shell/GlobalState.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(StartSession, FreshHomeGetsItsFolderAndSettingsFile) {
    test::TempDir dir;
    std::string home = dir.str() + "new/home";
    // The home is passed with a trailing slash and comes back without one, created two levels deep
    // under the temporary folder.
    GlobalState state = StartSession(home + "/");
    EXPECT_EQ(state.Home, home);
    EXPECT_EQ(state.IniPath, home + "/Pursewright.ini");
    EXPECT_EQ(test::ReadBytes(state.IniPath), "[Pursewright]\r\n[Dir Directory]\r\n[News Viewer]\r\n"
                                              "[Option Bet]\r\n[Printer]\r\n[Preview Window]\r\n");
    EXPECT_EQ(state.DenDir, home + "/DEN/");
    EXPECT_EQ(state.TxtDir, home + "/TXT/");
    EXPECT_EQ(state.HtmDir, home + "/HTM/");
    EXPECT_EQ(state.BetDir, home + "/BET/");
    EXPECT_EQ(state.LogDir, home + "/LOG/");
    EXPECT_EQ(state.AppSettings.Money, "1");
}

TEST(StartSession, FoldersAndSavedTabComeFromTheFile) {
    test::TempDir dir;
    test::WriteBytes(dir.path() / "Pursewright.ini",
                     "[Dir Directory]\nDenDir=/r\nTxtDir=/t\nHtmDir=/h/\nBetDir=/b\nLogDir=/l\n"
                     "[Preview Window]\nFormTab=4\n");
    GlobalState state = StartSession(dir.path().string());
    // "/r" gains a slash, while "/h/" already has one and is kept as it is, not doubled.
    EXPECT_EQ(state.DenDir, "/r/");
    EXPECT_EQ(state.TxtDir, "/t/");
    EXPECT_EQ(state.HtmDir, "/h/");
    EXPECT_EQ(state.BetDir, "/b/");
    EXPECT_EQ(state.LogDir, "/l/");
    EXPECT_EQ(state.AppSettings.FormTab, 4);

    // Index 0 of AppSettings.Folder feeds DenDir; without CopyFolders, DenDir would keep the value
    // read at start.
    state.AppSettings.Folder[0] = "/elsewhere/";
    CopyFolders(state);
    EXPECT_EQ(state.DenDir, "/elsewhere/");
}

} // namespace
} // namespace pw
