#pragma once
// Whole-file reading and atomic replacing, for store and output files.

#include <optional>
#include <string>

namespace pw {

// The bytes of a file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces (or creates) the file with the bytes: they are written to a
// temporary file in the same folder and renamed over the file, so a crash of
// the program or a full disk never leaves a half-written file (the data are
// not forced to the disk; that would cost a sync per stored record). Throws
// std::runtime_error naming the file on failure; the old file is then unchanged.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

} // namespace pw
