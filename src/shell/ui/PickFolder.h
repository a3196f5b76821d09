#pragma once
// The folder picker of the settings dialogs.

#include <functional>
#include <string>

namespace pw {

// Asks for a folder: (prompt, initial folder) -> the folder ending with "/",
// or "" when cancelled. Dialogs take one so tests can answer it.
using FolderPicker = std::function<std::string(const std::string& prompt, const std::string& initial)>;

// The system folder dialog with the prompt as its title ("フォルダを選択して下さい。"
// when empty), opened at the initial folder when one is given; the chosen
// folder ending with "/", or "" when the user cancels.
std::string PickFolder(const std::string& prompt, const std::string& initial);

} // namespace pw
