#pragma once
// The main window's rules that need no window: its captions, the start tab,
// the saved geometry, the date box, the amount box, the year box, and the
// keys written when the program ends.

#include "shell/WindowGeometry.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// Captions offered to the main window's tabs (the window has five: 0..4).
inline constexpr std::array<std::string_view, 12> TabCaptions = {
    "ＢＥＴ形式",    "レース",       "Gallopia仔馬", "総賞金ベース予想",
    "レース別 HTML", "開催情報",     "天候馬場状態", "出走取消・競走除外",
    "騎手変更",      "発走時刻変更", "コース変更",   "ダウンロード"};
inline constexpr int MainTabCount = 5;

inline constexpr std::string_view DownloadFrameCaption =
    "データダウンロード（開催日別データ保存形式）非JvCorral";

// Minimum size of the main window in twips.
inline constexpr double MainMinWidth = 13000;
inline constexpr double MainMinHeight = 9420;

// "Pursewright for JRA-VAN".
std::string MainWindowCaption();

// The tab shown at start: the saved one when it is 1 or 4, else 1.
int StartTab(int formTab);

// The main window's geometry (MainGeometryKeys) with top and left at least 0
// and the size at least the minimum.
WindowGeometry ClampToMinimum(WindowGeometry geometry, double minWidth = MainMinWidth,
                              double minHeight = MainMinHeight);

// "TextHtml" of section "Option": 1 for HTML output; any other value 0.
int ReadTextHtml(const std::string& iniPath);

// The entries of the date box: "開催日", then today and the seven days after
// it as "yy/mm/dd".
std::vector<std::string> DateBoxEntries(std::chrono::year_month_day today);

// The amount kept for a text typed into the amount box: its number as text;
// "1" for zero, a negative or no number.
std::string AmountText(std::string_view text);

// The year box after an up-down arrow: step -1 (up arrow) or +1 (down
// arrow) from the year in the text; a text holding 0 or no number gives
// the current year instead.
std::string StepYear(std::string_view text, int step, int currentYear);

// What the program writes when it ends.
struct ShutdownValues {
    int formTab = 0;     // the current tab
    bool normal = true;  // neither minimised nor maximised
    double mainTop = 0;  // twips
    double mainLeft = 0; // twips
    int chkNews = 0;
    int chkNews38 = 0;
    int textHtml = 0;
    std::string money = "1";
};

// Writes, in this order: "version" (section "Pursewright"), "FormTab", and
// when the window is in normal state "MainTop" and "MainLeft" (section
// "Preview Window"), "chkNews" and "chkNews38" ("News Viewer"), "TextHtml"
// and "Money" ("Option"). Throws std::runtime_error naming the file when it
// cannot be written.
void WriteShutdownSettings(const std::string& iniPath, const ShutdownValues& values);

} // namespace pw
