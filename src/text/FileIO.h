#pragma once
// Whole-file reading and atomic replacing, for store and output files.

#include <optional>
#include <string>
#include <string_view>

namespace pw {

// The bytes of a file, or nothing when it does not exist, cannot be read or
// is not a regular file (a folder, a FIFO, a device: such a file is never
// opened for reading, so a reader never waits on it).
std::optional<std::string> ReadFileBytes(const std::string& path);
// The same; on failure *error says why, naming the file ("PATH: not a
// regular file", "PATH: No such file or directory", ...).
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error);

// Replaces (or creates) the file with the bytes: they are written to a
// temporary file in the same folder and renamed over the file, so a crash of
// the program or a full disk never leaves a half-written file (the data are
// not forced to the disk; that would cost a sync per stored record). Throws
// std::runtime_error naming the file on failure; the old file is then unchanged.
// A write beyond the process's file-size limit fails like one on a full disk.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

// Every temporary file the program makes is named kTemporaryPrefix, the
// name of the file it stands in for, "." and six random letters or digits;
// no other program's files have such names.
inline constexpr std::string_view kTemporaryPrefix = ".pursewright-";

// Whether a file name (without folder) is one of the program's temporary
// files.
bool IsTemporaryFileName(std::string_view name);

// Removes the program's temporary files that a killed or crashed write left
// in the folder (not in its sub folders). A temporary file that a running
// write (of this or another process) still holds is left alone; other
// files are never touched. Returns how many were removed.
int RemoveLeftoverTemporaries(const std::string& folder);

// Makes a write beyond the process's file-size limit fail with EFBIG, so it
// is reported as a file error instead of ending the program. Every program
// calls it first thing; WriteFileAtomically makes sure of it too.
void IgnoreFileSizeSignal();

} // namespace pw
