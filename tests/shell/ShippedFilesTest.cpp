/*
 * Checks the files the build ships beside the test program, located through ProgramFile with an
 * empty home. The prediction page must be Shift_JIS text that survives an exact round trip through
 * FromSjis and ToSjis, declare that charset, and hold the listed marks and colours. The UTF-8
 * guide must name the listed commands, windows and setup steps, including the cron and timer
 * schedule. The release notes must mention the Linux release.
 */
#include "shell/ProgramFiles.h"

#include "support/TestSupport.h"
#include "text/Sjis.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// The files the build places beside the programs (share/pursewright).
std::string Shipped(std::string_view name) {
    const std::string path = ProgramFile("", ProgramFolder(), name);
    // The missing file is reported here with its name. Returning an empty string then lets each
    // caller's own ASSERT or find checks fail without reading a file.
    EXPECT_FALSE(path.empty()) << name << " is not beside the program";
    return path.empty() ? std::string() : test::ReadBytes(path);
}

TEST(ShippedFiles, PredictionPageIsCp932AndSaysSo) {
    const std::string bytes = Shipped(StartPageName);
    ASSERT_FALSE(bytes.empty());
    bool exact = false;
    const std::string text = FromSjis(bytes);
    // Decoding and encoding again must give back the same bytes, and ToSjis must also report the
    // conversion as exact.
    EXPECT_EQ(ToSjis(text, &exact), bytes);
    EXPECT_TRUE(exact);
    EXPECT_NE(text.find("charset=Shift_JIS"), std::string::npos);
    for (const char* term :
         {"賞金指数", "◎", "○", "▲", "△", "本紙", "穴党", "#FF99CC", "#66FFFF", "#FFFF66"}) {
        EXPECT_NE(text.find(term), std::string::npos) << term;
    }
}

TEST(ShippedFiles, GuideCoversTheWindowsCommandsAndSetUp) {
    const std::string guide = Shipped(HelpFileName);
    ASSERT_FALSE(guide.empty());
    EXPECT_NE(guide.find("charset=\"utf-8\""), std::string::npos);
    const char* terms[] = {// download frame and race tab
                           "開催読込", "開催情報", "確定情報", "今週レース情報", "全オッズ成績", "成績払戻",
                           "オッズ＋マイニング", "指定レースプリント", "指定レース予想", "全レース予想",
                           "レース別 HTML 予想", "指定買目追加",
                           // tabs and menus
                           "ＢＥＴ形式", "Gallopia仔馬", "総賞金ベース予想", "レース別 HTML", "データ削除",
                           "初期設定", "設定ファイル", "JV-LINK バージョン", "設定内容", "補足ファイル",
                           // the other windows
                           "オッズビュア", "ノートベット", "払戻一覧",
                           // starting and real data
                           "scripts/start.sh", "sample", "jvlink source", "crontab"};
    for (const char* term : terms) {
        EXPECT_NE(guide.find(term), std::string::npos) << term;
    }
}

TEST(ShippedFiles, GuideShowsTheRaceDayAutopilotWithCronAndATimer) {
    const std::string guide = Shipped(HelpFileName);
    // The crontab line escapes its percent signs, because cron treats a bare % as a line break.
    // The terms also include the systemd timer names and a sample status line from the watch
    // window.
    for (const char* term : {"id=\"watch\"", "watch $(date +\\%Y\\%m\\%d) --once", "--once --at $h:$m",
                             "AutoFrom=09:00", "AutoTo=17:00", "WATCH/年月日.txt", "pursewright-watch.timer",
                             "OnCalendar=Sat,Sun", "systemctl --user enable --now pursewright-watch.timer",
                             "id=\"watch-window\"", "自動取得中 次回 12:05 完了 24"}) {
        EXPECT_NE(guide.find(term), std::string::npos) << term;
    }
}

TEST(ShippedFiles, ReleaseNotesStartWithTheLinuxRelease) {
    const std::string notes = Shipped(NotesFileName);
    EXPECT_NE(notes.find("3.3.0"), std::string::npos);
    EXPECT_NE(notes.find("Linux"), std::string::npos);
}

} // namespace
} // namespace pw
