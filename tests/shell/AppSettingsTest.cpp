/*
 * Tests LoadSettings and its neighbours on a settings file in a temporary home folder. A missing
 * file is created holding only six section headers, and an existing file is never rewritten by
 * loading. Folder keys are trimmed and given a trailing slash, with relative paths put under the
 * home folder and blanks falling back to defaults. Money, number keys and odds viewer keys are
 * read by a leading-number rule, with bad, zero or negative values falling back. A broken file
 * still loads, and WriteIni then changes only the one line it sets.
 */
#include "shell/AppSettings.h"

#include "shell/Profile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// The exact bytes of a newly created file: CRLF line ends and no keys.
const std::string SixSections = "[Pursewright]\r\n[Dir Directory]\r\n[News Viewer]\r\n"
                                "[Option Bet]\r\n[Printer]\r\n[Preview Window]\r\n";

// Members initialise in declaration order, so dir must come before home and ini, which are built
// from its path. Each test gets its own home folder.
class LoadSettingsTest : public testing::Test {
protected:
    test::TempDir dir;
    std::string home = dir.path().string();
    std::string ini = home + "/Pursewright.ini";

    AppSettings LoadWith(const std::string& text) {
        test::WriteBytes(ini, text);
        return LoadSettings(ini, home);
    }
};

TEST_F(LoadSettingsTest, MissingFileIsCreatedWithTheSixSectionsAndDefaultsApply) {
    AppSettings s = LoadSettings(ini, home);
    EXPECT_EQ(test::ReadBytes(ini), SixSections);
    const char* names[] = {"DEN", "TXT", "HTM", "BET", "LOG"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.Folder[i], home + "/" + names[i] + "/");
        // Defaults are home/NAME/, but loading never creates those folders.
        EXPECT_FALSE(std::filesystem::exists(s.Folder[i])) << "no data folder is created";
    }
    EXPECT_EQ(s.Money, "1");
    EXPECT_EQ(s.OdzSave, 0);
    EXPECT_EQ(s.chkNews, 0);
    EXPECT_EQ(s.chkNews38, 0);
}

TEST_F(LoadSettingsTest, ExistingFileIsNotRewritten) {
    // A file with LF line ends and a single key stays byte for byte as written.
    const std::string text = "[Dir Directory]\nDenDir=/Race\n";
    LoadWith(text);
    EXPECT_EQ(test::ReadBytes(ini), text);
}

struct FolderCase {
    const char* value;
    const char* expected; // "~" stands for the home folder
};

class FolderKey : public LoadSettingsTest, public testing::WithParamInterface<FolderCase> {};

// DenDir goes to Folder[0] and LogDir to Folder[4]. The second key shows that another key in the
// same section is unaffected. For example, " /data/jv " is trimmed to "/data/jv/", "Race" becomes
// home + "/Race/", and "/" or blanks give the default.
TEST_P(FolderKey, GetsATrailingSlashOrTheDefault) {
    AppSettings s =
        LoadWith(std::string("[Dir Directory]\r\nDenDir=") + GetParam().value + "\r\nLogDir=/v/\r\n");
    std::string expected = GetParam().expected;
    if (expected.front() == '~') {
        expected = home + expected.substr(1);
    }
    EXPECT_EQ(s.Folder[0], expected);
    EXPECT_EQ(s.Folder[4], "/v/");
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderKey,
                         testing::Values(FolderCase{"/Race", "/Race/"}, FolderCase{"/Race/", "/Race/"},
                                         FolderCase{"", "~/DEN/"}, FolderCase{"  ", "~/DEN/"},
                                         FolderCase{"/", "~/DEN/"}, FolderCase{" /data/jv ", "/data/jv/"},
                                         FolderCase{"Race", "~/Race/"}, FolderCase{"data/jv/", "~/data/jv/"},
                                         FolderCase{"../Race", "~/../Race/"}));

struct MoneyCase {
    const char* line;
    const char* expected;
};

class MoneyKey : public LoadSettingsTest, public testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyKey, IsADecimalAmountNeverZero) {
    // The key sits under [Option]. For example, "0200yen" gives "200" from its leading digits and
    // "1.50" gives "1.5", while zero, negative, non-numeric or missing values give "1".
    EXPECT_EQ(LoadWith(std::string("[Option]\n") + GetParam().line + "\n").Money, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyKey,
                         testing::Values(MoneyCase{"Money=0", "1"}, MoneyCase{"Money=abc", "1"},
                                         MoneyCase{"Other=5", "1"}, MoneyCase{"Money=200", "200"},
                                         MoneyCase{"Money=0200yen", "200"}, MoneyCase{"Money=1.50", "1.5"},
                                         MoneyCase{"Money=-100", "1"}));

TEST_F(LoadSettingsTest, ReadsNumbersByTheLeadingNumberRule) {
    // "1x" reads as 1 and "yes" as 0. The second load shows that section and key names match
    // regardless of case.
    AppSettings s = LoadWith("[News Viewer]\nchkNews=1\nchkNews38=1x\n[Odds DownLoad]\nOdzSave=yes\n");
    EXPECT_EQ(s.chkNews, 1);
    EXPECT_EQ(s.chkNews38, 1);
    EXPECT_EQ(s.OdzSave, 0);
    s = LoadWith("[odds download]\nodzsave=2\n");
    EXPECT_EQ(s.OdzSave, 2);
}

TEST_F(LoadSettingsTest, OddsViewerSettingsAreNeverNegative) {
    // Negative and non-numeric values read as 0. SanTan=99999, beyond the range of int16_t, also
    // reads as 0.
    test::WriteBytes(ini, "[Option]\nOdzTime=-1\nOdzHour=3\nOdzMinute=-20\nOdzStart=abc\n"
                          "[Odds Viewer]\nWak=1\nUma=2\nWide=3\nUmaTan=4\nSanFuk=5\nSanTan=99999\n");
    AppSettings s;
    LoadOddsViewerSettings(ini, s);
    EXPECT_EQ(s.OdzTime, 0);
    EXPECT_EQ(s.OdzHour, 3);
    EXPECT_EQ(s.OdzMinute, 0);
    EXPECT_EQ(s.OdzStart, 0);
    EXPECT_EQ(s.OddsMode, (std::array<int16_t, 6>{1, 2, 3, 4, 5, 0}));
}

TEST_F(LoadSettingsTest, BadFileLoadsWithDefaultsAndSurvivesARewrite) {
    // The text has junk before any section, a 4000-character value, a 300-character folder, a key
    // without '=', a non-numeric Money, an oversized number and a last line with no newline.
    const std::string bad = "garbage before any section\r\n"
                            "[Unknown Section]\n"
                            "Key=" +
                            std::string(4000, 'z') +
                            "\r\n"
                            "[Dir Directory]\r\n"
                            "DenDir=" +
                            std::string(300, 'd') +
                            "\n"
                            "TxtDir\r\n"
                            "[Option]\n"
                            "Money=lots\r\n"
                            "[News Viewer]\r\n"
                            "chkNews=99999999999\n"
                            "[Another]\r\n"
                            "x=1";
    AppSettings s = LoadWith(bad);
    // The folder value is cut to 255 characters and, being relative, placed under the home folder.
    EXPECT_EQ(s.Folder[0], home + "/" + std::string(255, 'd') + "/"); // relative: under the home
    EXPECT_EQ(s.Folder[1], home + "/TXT/");
    EXPECT_EQ(s.Money, "1");
    EXPECT_EQ(s.chkNews, 0);

    // Only the Money line changes; every other byte, including mixed line ends and junk, stays as
    // it was. The 10 is the length of "Money=lots".
    WriteIni(ini, SectionOption, "Money", "300");
    std::string expected = bad;
    expected.replace(expected.find("Money=lots"), 10, "Money=300");
    EXPECT_EQ(test::ReadBytes(ini), expected);
    EXPECT_EQ(LoadSettings(ini, home).Money, "300");
}

TEST_F(LoadSettingsTest, SettingsFileThatCannotBeCreatedIsReported) {
    // The parent folders do not exist, so the file cannot be created, and the error message must
    // name its path.
    std::string missing = home + "/no/such/folder/Pursewright.ini";
    try {
        LoadSettings(missing, home);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace pw
