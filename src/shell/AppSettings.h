#pragma once
// The settings record and its loading from the settings file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pw {

// Sections of the settings file.
inline constexpr std::string_view SectionPursewright = "Pursewright";
inline constexpr std::string_view SectionDirectory = "Dir Directory";
inline constexpr std::string_view SectionNewsViewer = "News Viewer";
inline constexpr std::string_view SectionOptionBet = "Option Bet";
inline constexpr std::string_view SectionPrinter = "Printer";
inline constexpr std::string_view SectionPreviewWindow = "Preview Window";
inline constexpr std::string_view SectionOption = "Option";
inline constexpr std::string_view SectionOddsDownLoad = "Odds DownLoad";
inline constexpr std::string_view SectionOddsViewer = "Odds Viewer";

// The content of a new settings file: its six sections, empty.
std::string NewSettingsText();

// Folder index 0..4: race data (the local store), prediction text, HTML, bet, log.
// The keys of section "Dir Directory" are these names followed by "Dir"; the
// default folders are the names in capitals under the home folder.
inline constexpr std::array<std::string_view, 5> FolderNames = {"Den", "Txt", "Htm", "Bet", "Log"};

// Odds-viewer matrix index 0..5: bracket quinella, quinella, wide, exacta, trio,
// trifecta; the keys of their display modes in section "Odds Viewer".
inline constexpr std::array<std::string_view, 6> OddsModeKeys = {"Wak",    "Uma",    "Wide",
                                                                 "UmaTan", "SanFuk", "SanTan"};

// The folder of index 0..4 that a folder setting names: "" or "/" alone is
// the default folder, the name in capitals under the home folder; a relative
// folder lies under the home folder. Ends with "/"; never empty, never "/".
std::string FolderOfSetting(std::string_view value, std::string_view home, size_t index);

struct AppSettings {
    std::array<std::string, 5> Folder; // each ends with "/" (FolderOfSetting)
    int16_t FormTab = 0;
    int16_t chkNews = 0;
    int16_t chkNews38 = 0;
    std::string Money = "1"; // bet unit amount as decimal text, never "0"
    int16_t OdzSave = 0;     // non-zero: an odds download replaces a race's odds history
    std::array<int16_t, 6> OddsMode{};
    int16_t OdzTime = 0; // the odds viewer's time mode and drop-down indexes, never negative
    int16_t OdzHour = 0;
    int16_t OdzMinute = 0;
    int16_t OdzStart = 0;
};

// Reads the start-up settings (the five folders, OdzSave, chkNews, chkNews38,
// Money) from the settings file of the home folder, first creating the file
// with its six empty sections when it is missing. The folders follow
// FolderOfSetting; a Money
// amount that is missing, not a number, zero or negative becomes "1". Creates
// no data folder. Throws std::runtime_error naming the file when a missing
// settings file cannot be created.
AppSettings LoadSettings(const std::string& iniPath, const std::string& home);

// Reads the odds viewer's own settings into the record: the six display modes
// and OdzTime, OdzHour, OdzMinute, OdzStart (a negative value reads as 0).
void LoadOddsViewerSettings(const std::string& iniPath, AppSettings& settings);

} // namespace pw
