#pragma once
// The settings of the source-folder JV-Link, kept in a file of its own in the
// program's home folder ("JVLinkStandIn.ini"), apart from the program's own
// settings, as the data service's control keeps its settings outside the
// program.
//
// SourcePath: the folder the data are served from (RACE/, RCVN/, BLOD/,
// 0B11/ .. 0B30/ below it). SavePath: the folder in which downloaded copies
// and the delivered-snapshot counts are kept. A relative value is taken
// relative to the home folder; a missing value gives the default.

#include <string>

namespace pw {

struct StandInSettings {
    std::string source; // absolute folder, without trailing "/"
    std::string save;   // absolute folder, without trailing "/"
};

// home + "/JVLinkStandIn.ini".
std::string StandInIniPath(const std::string& home);
// home + "/JVSource": the folder a new home serves from.
std::string DefaultSourceFolder(const std::string& home);
// home + "/JVData": the default save folder.
std::string DefaultSaveFolder(const std::string& home);

// The settings of the home folder; defaults where the file or a key is missing.
StandInSettings ReadStandInSettings(const std::string& home);

// Set the source or save folder. The folder is stored as an absolute path
// (a relative one is taken from the current directory). Throws
// std::invalid_argument for an empty folder or one longer than a settings
// value can hold, std::runtime_error naming the file when it cannot be written.
void WriteStandInSource(const std::string& home, const std::string& folder);
void WriteStandInSave(const std::string& home, const std::string& folder);

} // namespace pw
