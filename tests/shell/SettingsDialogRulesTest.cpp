/*
 * Tests the folder rules of the settings dialog. It covers how a typed row becomes a stored value,
 * where the folder picker starts, and the question asked about a missing folder. It also covers
 * ApplyFolderRows, which asks through a Messages object before creating each missing folder,
 * updates GlobalState and writes the Dir Directory section. Answering replies to every question
 * the same way and records it, and Session gives each test a fresh home started by StartSession.
 */
#include "shell/SettingsDialogRules.h"

#include "shell/Profile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace pw {
namespace {

// Answers every question with the same answer and keeps the questions.
class Answering : public Messages {
public:
    explicit Answering(bool answer) : answer_(answer) {}
    void Show(std::string_view text, MessageIcon) override { shown.emplace_back(text); }
    // Questions are kept in the order asked, so tests can check which rows were asked about and in
    // what order.
    bool Ask(std::string_view text) override {
        asked.emplace_back(text);
        return answer_;
    }
    std::vector<std::string> shown;
    std::vector<std::string> asked;

private:
    bool answer_;
};

TEST(SettingsDialogRules, RowValuesEndWithASlashAndASlashAloneIsEmpty) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"/data/race", "/data/race/"},
        {"  /data/race/  ", "/data/race/"},
        {"/", ""},
        {"  / ", ""},
        {"", ""},
        {"   ", ""},
        {"rel", "rel/"},
    };
    // FolderRowValue and PickedFolderText agree on every case. Spaces are trimmed and a slash is
    // added, while blank text or a lone slash becomes empty, so no row can name the root.
    for (const auto& c : cases) {
        EXPECT_EQ(FolderRowValue(c.text), c.value) << "'" << c.text << "'";
        EXPECT_EQ(PickedFolderText(c.text), c.value) << "'" << c.text << "'";
    }
}

// One trailing slash is dropped, but the root stays "/".
TEST(SettingsDialogRules, PickerStartsAtTheSavedFolderWithoutItsSlash) {
    EXPECT_EQ(PickerStartFolder("/home/u/DEN/"), "/home/u/DEN");
    EXPECT_EQ(PickerStartFolder("/home/u/DEN"), "/home/u/DEN");
    EXPECT_EQ(PickerStartFolder("/"), "/");
    EXPECT_EQ(PickerStartFolder(""), "");
}

TEST(SettingsDialogRules, QuestionNamesTheFolderTwice) {
    EXPECT_EQ(CreateFolderQuestion("/x/y/"), "/x/y/フォルダが見つかりません\n/x/y/フォルダを作成しますか");
}

struct Session {
    test::TempDir dir;
    // Members are built in declaration order, so dir exists before StartSession runs on it.
    GlobalState state = StartSession(dir.path().string());
    std::string Folder(const char* name) const { return (dir.path() / name).string() + "/"; }
};

TEST(SettingsDialogRules, YesCreatesTheMissingFolderAndStoresIt) {
    Session s;
    const std::string missing = s.Folder("new/deep/DEN");
    std::filesystem::create_directories(s.Folder("TXT"));
    Answering yes(true);
    // The rows are, in order, the DEN, TXT, HTM, BET and LOG folders. Rows 2 and 3, empty and a
    // slash alone, fall back to the home's defaults.
    ApplyFolderRows({missing, s.Folder("TXT"), "", "  /  ", s.Folder("LOG")}, s.state, yes);

    EXPECT_TRUE(std::filesystem::is_directory(missing));
    ASSERT_EQ(yes.asked.size(), 2u); // the missing race data and log folders, in row order
    EXPECT_EQ(yes.asked[0], CreateFolderQuestion(missing));
    EXPECT_EQ(yes.asked[1], CreateFolderQuestion(s.Folder("LOG")));
    EXPECT_EQ(s.state.AppSettings.Folder[0], missing);
    EXPECT_EQ(s.state.DenDir, missing);
    EXPECT_EQ(s.state.TxtDir, s.Folder("TXT"));
    // Empty rows and "/" alone: the default folders, never the root.
    EXPECT_EQ(s.state.HtmDir, s.Folder("HTM"));
    EXPECT_EQ(s.state.BetDir, s.Folder("BET"));
    EXPECT_EQ(s.state.AppSettings.Folder[3], s.Folder("BET"));
    EXPECT_EQ(s.state.LogDir, s.Folder("LOG"));
    EXPECT_EQ(ReadIni(s.state.IniPath, "Dir Directory", "DenDir"), missing);
    EXPECT_EQ(ReadIni(s.state.IniPath, "Dir Directory", "TxtDir"), s.Folder("TXT"));
    // The HTM row was empty, so an empty value is written and the next start uses the default
    // again.
    EXPECT_EQ(ReadIni(s.state.IniPath, "Dir Directory", "HtmDir"), "");
    EXPECT_EQ(ReadIni(s.state.IniPath, "Dir Directory", "LogDir"), s.Folder("LOG"));
}

TEST(SettingsDialogRules, NoKeepsTheDefaultFolderForThisRunAndTheNext) {
    Session s;
    const std::string missing = s.Folder("nowhere");
    Answering no(false);
    std::array<std::string, 5> rows = s.state.AppSettings.Folder;
    rows[2] = missing;
    ApplyFolderRows(rows, s.state, no);

    // The declined folder is not created, and both the setting and HtmDir keep the home default.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(s.state.AppSettings.Folder[2], s.Folder("HTM"));
    EXPECT_EQ(s.state.HtmDir, s.Folder("HTM"));
    EXPECT_EQ(ReadIni(s.state.IniPath, "Dir Directory", "HtmDir"), "");
    // The other rows named default folders that did not exist yet: asked too, declined too.
    EXPECT_EQ(no.asked.size(), 5u);

    // Since the stored HtmDir stays empty, a fresh start also chooses the default folder.
    GlobalState next = StartSession(s.dir.path().string());
    EXPECT_EQ(next.HtmDir, s.Folder("HTM"));
}

TEST(SettingsDialogRules, ARelativeFolderLiesUnderTheHomeNowAndAtTheNextStart) {
    Session s;
    Answering yes(true);
    std::array<std::string, 5> rows = s.state.AppSettings.Folder;
    rows[1] = "  texts/day ";
    // The relative row is trimmed and placed under the home before the question is asked, so the
    // question and the new folder both name home/texts/day.
    ApplyFolderRows(rows, s.state, yes);

    // Index 1 is the TXT row's question, because row 0's missing default DEN folder is asked about
    // first.
    EXPECT_EQ(yes.asked.at(1), CreateFolderQuestion(s.Folder("texts/day")));
    EXPECT_TRUE(std::filesystem::is_directory(s.Folder("texts/day")));
    EXPECT_EQ(s.state.TxtDir, s.Folder("texts/day"));
    EXPECT_EQ(StartSession(s.dir.path().string()).TxtDir, s.Folder("texts/day"));
}

TEST(SettingsDialogRules, FolderSettingsNeverNameTheRoot) {
    const struct {
        const char* value;
        size_t index;
        const char* folder;
    } cases[] = {
        {"", 0, "/h/DEN/"},     {"/", 2, "/h/HTM/"},        {"rel", 1, "/h/rel/"},
        {"a/b/", 4, "/h/a/b/"}, {"/data/x", 3, "/data/x/"},
    };
    for (const auto& c : cases) {
        // Relative values are joined under the home "/h" and given a slash. An empty value or "/"
        // gives the row's default folder, DEN for index 0 and HTM for index 2.
        EXPECT_EQ(FolderOfSetting(c.value, "/h", c.index), c.folder) << "'" << c.value << "'";
    }
}

TEST(SettingsDialogRules, UnwritableSettingsFileStillAppliesTheFolders) {
    Session s;
    std::filesystem::remove(s.state.IniPath);
    std::filesystem::create_directory(s.state.IniPath); // a folder in the file's way
    Answering yes(true);
    // The settings file cannot be written, yet the call returns normally and the new folders still
    // reach the state.
    ApplyFolderRows({s.Folder("a"), s.Folder("b"), s.Folder("c"), s.Folder("d"), s.Folder("e")}, s.state,
                    yes);
    EXPECT_EQ(s.state.DenDir, s.Folder("a"));
    EXPECT_EQ(s.state.LogDir, s.Folder("e"));
}

} // namespace
} // namespace pw
