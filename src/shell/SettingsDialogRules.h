#pragma once
// The rules of the settings dialog "初期設定": its five folder rows (race
// data, prediction text, HTML, bet, log), what the folder picker starts at
// and gives back, and what "OK" stores for each row. The dialog shows the
// rows and applies these rules; nothing here knows of windows.

#include "shell/GlobalState.h"
#include "text/Messages.h"

#include <array>
#include <string>
#include <string_view>

namespace pw {

inline constexpr std::string_view SettingsDialogCaption = "初期設定";

// Frame caption of each row.
inline constexpr std::array<std::string_view, 5> FolderRowCaptions = {
    "レースデータ保存先", "総賞金ベース予想保存先", "レース別（HTML）保存先", "BETファイル保存先",
    "LOGファイル保存先"};

// Prompt of each row's "参照" button.
inline constexpr std::array<std::string_view, 5> FolderRowPrompts = {
    "レースデータフォルダを選択してください。", "総賞金ベース予想フォルダを選択してください。",
    "レース別（HTML）フォルダを選択してください。", "ベットファイルフォルダを選択してください。",
    "ログファイルフォルダを選択してください。"};

// Where "参照" opens the picker: the saved folder without its trailing "/"
// ("/" stays "/").
std::string PickerStartFolder(std::string_view savedFolder);

// The text a picked folder puts into its row: trimmed, ending with "/"; ""
// (row left unchanged) when the picker was cancelled or gave "/" alone.
std::string PickedFolderText(std::string_view picked);

// The value "OK" takes from a row's text: trimmed, ending with "/"; "" for
// an empty text or "/" alone.
std::string FolderRowValue(std::string_view text);

// The question asked before a missing folder is created.
std::string CreateFolderQuestion(std::string_view folder);

// "OK": for each row in order, the folder the row's value names (a relative
// folder under the home folder, FolderOfSetting); a folder that does not
// exist is created (MakeFolderTree) when messages answers the question with
// yes. An empty row, and a folder the user declined to create, give the
// default folder under the home folder and an empty key, so the program never
// works in a folder nobody chose. The folders are stored in the settings
// record, copied into the folder variables and written as the five folder
// keys of the settings file; a key that cannot be written is skipped (the
// others are still written).
void ApplyFolderRows(const std::array<std::string, 5>& rowTexts, GlobalState& state, Messages& messages);

} // namespace pw
