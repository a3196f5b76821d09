#pragma once
// Files shipped with the program (help, notes, start page): a copy in the
// home folder is used first, so a user can replace one; else the copy in the
// program's shared data folder. That folder is share/pursewright above the
// program's folder when installed (<prefix>/bin/pursewright ->
// <prefix>/share/pursewright), else share/pursewright inside the program's
// folder (the build tree: build/pursewright -> build/share/pursewright).

#include <string>
#include <string_view>

namespace pw {

// The user guide, opened by the help menu.
inline constexpr std::string_view HelpFileName = "Pursewright.htm";
// The release history, opened by "補足ファイル".
inline constexpr std::string_view NotesFileName = "Pursewright履歴.txt";
// The program's icon (256 x 256).
inline constexpr std::string_view IconFileName = "pursewright.png";
// The page about the predictions, shown in the HTML tab (CP932, as the race pages).
inline constexpr std::string_view StartPageName = "Pursewright予想.htm";

// The folder of the running program (from /proc/self/exe), without trailing "/";
// "" when unknown.
std::string ProgramFolder();

// The shared data folder for a program folder, without trailing "/"; "" when
// neither place exists.
std::string SharedDataFolder(std::string_view programFolder);

// The path of the shipped file: home + "/" + name when that file exists,
// else the shared data folder's copy when that exists, else "" (the command
// that needs it then does nothing).
std::string ProgramFile(std::string_view home, std::string_view name);
// The same for a given program folder (tests).
std::string ProgramFile(std::string_view home, std::string_view programFolder, std::string_view name);

} // namespace pw
