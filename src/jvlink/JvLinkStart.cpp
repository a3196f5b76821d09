/*
 * Starts the control with two JVInit calls, opening its settings dialog in between when the first
 * call threw or the save folder is not an existing directory, and reports a failing second call.
 */
#include "jvlink/JvLinkStart.h"

#include "shell/GlobalState.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace pw {

int StartJvLink(JvLink& jv, const std::function<bool()>& settingsDialog, Messages& messages) {
    bool failed = false;
    try {
        // Only an exception marks this call as failed; its returned code is not looked at.
        jv.JVInit(SoftwareId);
    } catch (const std::exception&) {
        failed = true;
    }
    std::error_code ec;
    const std::string save = jv.SavePath();
    // The error_code overload does not throw; a folder that cannot be checked counts as missing.
    if (failed || save.empty() || !std::filesystem::is_directory(save + "/", ec)) {
        settingsDialog();
    }
    int r = 0;
    try {
        r = jv.JVInit(SoftwareId);
    } catch (const std::exception&) {
        r = -1;
    }
    if (r != 0) {
        messages.Show("JvInitエラー:" + std::to_string(r), MessageIcon::Error);
    }
    jv.JVClose();
    return r;
}

} // namespace pw
