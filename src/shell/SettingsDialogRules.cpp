/*
 * Turns the texts of the settings dialog's folder rows into stored folders. FolderRowValue trims a
 * row and adds the slash, and PickedFolderText shares it. ApplyFolderRows resolves each row, asks
 * before creating a missing folder, stores the folders, copies them into the state and writes the
 * folder keys.
 */
#include "shell/SettingsDialogRules.h"

#include "shell/AppSettings.h"
#include "shell/Folders.h"
#include "shell/Profile.h"
#include "text/Trim.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace pw {

namespace {

bool FolderExists(const std::string& folder) {
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

} // namespace

std::string PickerStartFolder(std::string_view savedFolder) {
    std::string folder(savedFolder);
    // size > 1 keeps a lone "/" as "/" instead of turning it into "".
    if (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

std::string PickedFolderText(std::string_view picked) {
    return FolderRowValue(picked);
}

std::string FolderRowValue(std::string_view text) {
    const std::string_view trimmed = TrimSpacesTabs(text);
    if (trimmed.empty()) {
        return {};
    }
    std::string value = WithSlash(trimmed);
    // "/" alone counts as empty, so that row falls back to the default folder instead of naming
    // the root.
    return value == "/" ? std::string() : value;
}

std::string CreateFolderQuestion(std::string_view folder) {
    std::string text(folder);
    text += "フォルダが見つかりません\n";
    text += folder;
    text += "フォルダを作成しますか";
    return text;
}

void ApplyFolderRows(const std::array<std::string, 5>& rowTexts, GlobalState& state, Messages& messages) {
    // The keys' values; "" stands for the default folder.
    std::array<std::string, 5> keys;
    for (size_t i = 0; i < rowTexts.size(); ++i) {
        const std::string value = FolderRowValue(rowTexts[i]);
        if (!value.empty()) {
            const std::string folder = FolderOfSetting(value, state.Home, i);
            if (FolderExists(folder)) {
                keys[i] = folder;
            } else if (messages.Ask(CreateFolderQuestion(folder))) {
                MakeFolderTree(folder);
                keys[i] = folder;
            }
        }
        // keys[i] stays "" for an empty row or a declined creation, so FolderOfSetting gives the
        // default folder while the key written below stays empty.
        state.AppSettings.Folder[i] = FolderOfSetting(keys[i], state.Home, i);
    }
    // CopyFolders runs only after all five rows are stored in the settings record, so the folder
    // variables see every row's result.
    CopyFolders(state);
    for (size_t i = 0; i < FolderNames.size(); ++i) {
        try {
            WriteIni(state.IniPath, SectionDirectory, std::string(FolderNames[i]) + "Dir", keys[i]);
        } catch (const std::runtime_error&) {
            // A key that cannot be written keeps its old value; the folder
            // still applies for this run.
        }
    }
}

} // namespace pw
