#pragma once
// Folder paths of the program: the folder form with a trailing "/", files of
// the home folder, and creating a folder with all its missing parents.

#include <string>
#include <string_view>

namespace pw {

// The path with a trailing "/" (unchanged when it already ends with one).
std::string WithSlash(std::string_view path);

// A file or folder name inside the home folder (which may end with "/" or not).
std::string HomePath(std::string_view home, std::string_view name);

// Creates the folder and every missing folder above it, from the root down.
// Trailing spaces are ignored. A level that cannot be created (no permission,
// a file in the way) is skipped and the walk goes on, so the caller's later
// file operation reports the problem. Always returns true.
bool MakeFolderTree(std::string_view path);

// Creates the folder as MakeFolderTree does, for a writer that needs it:
// when the folder does not exist afterwards, throws std::runtime_error naming
// the first level that could not be created and the system's reason (a
// read-only disk, no permission), the cause a later file operation in the
// folder would hide.
void RequireFolderTree(std::string_view path);

} // namespace pw
