/*
 * Builds the settings record from the settings file. LoadSettings first creates the file with
 * empty sections when it is missing, then resolves each folder key through FolderOfSetting and
 * reads the start-up integers and the bet unit. LoadOddsViewerSettings later fills the odds
 * viewer's fields into a record that already exists. Every key is read on its own through the
 * profile calls, so a missing key reads as "" or 0.
 */
#include "shell/AppSettings.h"

#include "shell/Folders.h"
#include "shell/Profile.h"
#include "text/FileIO.h"
#include "text/Val.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace pw {
namespace {

std::string Upper(std::string_view s) {
    std::string r(s);
    // Casting to unsigned char keeps bytes above 0x7F a valid argument for std::toupper.
    std::transform(r.begin(), r.end(), r.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return r;
}

int16_t NotNegative(int16_t n) {
    return n < 0 ? 0 : n;
}

} // namespace

std::string NewSettingsText() {
    std::string text;
    for (auto section : {SectionPursewright, SectionDirectory, SectionNewsViewer, SectionOptionBet,
                         SectionPrinter, SectionPreviewWindow}) {
        // CR LF here sets the new file's line-end style, which later profile writes keep.
        text.append("[").append(section).append("]\r\n");
    }
    return text;
}

std::string FolderOfSetting(std::string_view value, std::string_view home, size_t index) {
    std::string folder = WithSlash(value);
    // Example: "" and "/" both become "/" here, so with home "/h" and index 0 the result is
    // "/h/DEN/".
    if (folder == "/") {
        return WithSlash(HomePath(home, Upper(FolderNames.at(index))));
    }
    if (folder.front() != '/') {
        // A relative folder lies under the home folder, wherever the program was started.
        return HomePath(home, folder);
    }
    return folder;
}

AppSettings LoadSettings(const std::string& iniPath, const std::string& home) {
    std::error_code ec;
    if (!std::filesystem::exists(iniPath, ec)) {
        WriteFileAtomically(iniPath, NewSettingsText());
    }
    AppSettings s;
    for (size_t i = 0; i < FolderNames.size(); ++i) {
        // For example, index 3 reads the key "BetDir".
        s.Folder[i] =
            FolderOfSetting(ReadIni(iniPath, SectionDirectory, std::string(FolderNames[i]) + "Dir"), home, i);
    }
    s.OdzSave = ReadIniInteger(iniPath, SectionOddsDownLoad, "OdzSave");
    s.chkNews = ReadIniInteger(iniPath, SectionNewsViewer, "chkNews");
    s.chkNews38 = ReadIniInteger(iniPath, SectionNewsViewer, "chkNews38");
    // A bet unit of zero or less would make every bet worthless, so it falls back to 1 as well.
    double money = Val(ReadIni(iniPath, SectionOption, "Money"));
    // Example: "abc" reads as 0 and keeps "1"; "2.5" is positive and is stored through NumberText.
    s.Money = money > 0 ? NumberText(money) : "1";
    return s;
}

void LoadOddsViewerSettings(const std::string& iniPath, AppSettings& settings) {
    for (size_t i = 0; i < OddsModeKeys.size(); ++i) {
        settings.OddsMode[i] = ReadIniInteger(iniPath, SectionOddsViewer, OddsModeKeys[i]);
    }
    settings.OdzTime = NotNegative(ReadIniInteger(iniPath, SectionOption, "OdzTime"));
    settings.OdzHour = NotNegative(ReadIniInteger(iniPath, SectionOption, "OdzHour"));
    settings.OdzMinute = NotNegative(ReadIniInteger(iniPath, SectionOption, "OdzMinute"));
    settings.OdzStart = NotNegative(ReadIniInteger(iniPath, SectionOption, "OdzStart"));
}

} // namespace pw
