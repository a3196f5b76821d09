#pragma once
// The process-wide state of the program: constants of this release and the
// home folder, settings file and data folders of the running program.

#include <string>
#include <string_view>

namespace pw {

inline constexpr std::string_view VersionText = "3.3.0";
inline constexpr std::string_view SoftwareId = "QX504731/QK630159/Pursewright/Ver.3.3.0";
inline constexpr std::string_view ProductName = "Pursewright";

// $XDG_DATA_HOME/pursewright, else ~/.local/share/pursewright.
std::string DefaultHome();

} // namespace pw
