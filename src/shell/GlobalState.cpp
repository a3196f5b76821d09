/*
 * Creates the running program's state. StartSession normalises the home folder, makes sure it
 * exists, loads the settings file inside it and copies the five resolved folders into the state's
 * own fields.
 */
#include "shell/GlobalState.h"

#include "shell/Folders.h"
#include "shell/Profile.h"

#include <cstdlib>

namespace pw {

std::string DefaultHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset.
    if (xdg && *xdg) {
        return std::string(xdg) + "/pursewright";
    }
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/pursewright";
}

void CopyFolders(GlobalState& state) {
    const auto& f = state.AppSettings.Folder;
    state.DenDir = f[0];
    state.TxtDir = f[1];
    state.HtmDir = f[2];
    state.BetDir = f[3];
    state.LogDir = f[4];
}

GlobalState StartSession(const std::string& home) {
    GlobalState state;
    state.Home = home;
    // A lone "/" is kept so the root stays a usable home.
    while (state.Home.size() > 1 && state.Home.back() == '/') {
        state.Home.pop_back();
    }
    // Must run before LoadSettings, which may create the settings file here. A folder that cannot
    // be made surfaces there.
    MakeFolderTree(state.Home);
    state.IniPath = HomePath(state.Home, "Pursewright.ini");
    state.AppSettings = LoadSettings(state.IniPath, state.Home);
    state.AppSettings.FormTab = ReadIniInteger(state.IniPath, SectionPreviewWindow, "FormTab");
    CopyFolders(state);
    return state;
}

} // namespace pw
