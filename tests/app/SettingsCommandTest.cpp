/*
 * Runs the settings command against a fresh home, a home with its own settings file, a home that
 * cannot be created and an extra argument, checking the file it writes, what it prints and its
 * exit status.
 */
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(SettingsCommand, FreshHomeGetsTheSettingsFileAndDefaultFolders) {
    test::TempDir dir;
    std::string home = dir.str() + "home";
    auto r = test::RunCli({"--home", home, "settings"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The new file holds only section headers with CR LF line ends, while stdout lists the default
    // folders under the home and Money=1.
    EXPECT_EQ(test::ReadBytes(home + "/Pursewright.ini"),
              "[Pursewright]\r\n[Dir Directory]\r\n[News Viewer]\r\n"
              "[Option Bet]\r\n[Printer]\r\n[Preview Window]\r\n");
    for (std::string line :
         {"DenDir=" + home + "/DEN/", "TxtDir=" + home + "/TXT/", "HtmDir=" + home + "/HTM/",
          "BetDir=" + home + "/BET/", "LogDir=" + home + "/LOG/", std::string("Money=1")}) {
        EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line << "\n" << r.out;
    }
}

TEST(SettingsCommand, PrintsTheFileValuesAndLeavesTheFileAlone) {
    test::TempDir dir;
    const std::string text = "[Dir Directory]\r\nDenDir=/srv/race\r\n[Option]\r\nMoney=200\r\nOdzTime=2\r\n"
                             "[Mine]\nfoo=bar\n";
    test::WriteBytes(dir.path() / "Pursewright.ini", text);
    auto r = test::RunCli({"--home", dir.path().string(), "settings"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The DenDir value in the file has no trailing slash, but the printed value has one.
    EXPECT_NE(r.out.find("DenDir=/srv/race/\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Money=200\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("OdzTime=2\n"), std::string::npos) << r.out;
    // The file is compared byte for byte, so the LF-ended unknown section and every value must
    // stay as written.
    EXPECT_EQ(test::ReadBytes(dir.path() / "Pursewright.ini"), text);
}

TEST(SettingsCommand, HomeThatCannotHoldTheFileFailsWithTheFileName) {
    test::TempDir dir;
    test::WriteBytes(dir.path() / "plainfile", "x");
    // The home would sit under a regular file and cannot be created, so the error must name the
    // settings file it could not write.
    std::string home = dir.str() + "plainfile/home";
    auto r = test::RunCli({"--home", home, "settings"});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find(home + "/Pursewright.ini"), std::string::npos) << r.err;
}

TEST(SettingsCommand, ExtraArgumentsAreRefused) {
    test::TempDir dir;
    auto r = test::RunCli({"--home", dir.path().string(), "settings", "extra"});
    // Status 2 for the extra argument, and no settings file is created.
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Pursewright.ini"));
}

} // namespace
} // namespace pw
