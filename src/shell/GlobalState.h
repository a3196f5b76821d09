#pragma once
// The process-wide state of the program: constants of this release and the
// home folder, settings file and data folders of the running program.

#include "shell/AppSettings.h"

#include <string>
#include <string_view>

namespace pw {

inline constexpr std::string_view VersionText = "3.3.0";
inline constexpr std::string_view SoftwareId = "QX504731/QK630159/Pursewright/Ver.3.3.0";
inline constexpr std::string_view ProductName = "Pursewright";

// $XDG_DATA_HOME/pursewright, else ~/.local/share/pursewright.
std::string DefaultHome();

// The state of one running program, created once at start-up and handed to
// the code that needs it.
struct GlobalState {
    std::string Home;    // the home folder, without trailing "/"
    std::string IniPath; // Home + "/Pursewright.ini"
    pw::AppSettings AppSettings;
    // Copies of the five folders of AppSettings, each ending with "/".
    std::string DenDir; // race data: the local store
    std::string TxtDir; // prediction texts
    std::string HtmDir; // per-race HTML pages
    std::string BetDir; // bet files
    std::string LogDir; // vote logs
};

// Refreshes the five folder variables from AppSettings (at start-up and after
// the folders were changed).
void CopyFolders(GlobalState& state);

// Starts the session of a home folder: creates the home folder when missing,
// sets IniPath, loads the settings (creating the settings file when missing),
// reads the saved tab "FormTab" and copies the folders. Throws
// std::runtime_error naming the file when the settings file cannot be created.
GlobalState StartSession(const std::string& home);

} // namespace pw
