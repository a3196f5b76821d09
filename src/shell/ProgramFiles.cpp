/*
 * Finds a named program file: the home folder's own copy first, then the shared data folder
 * located relative to the running executable. An empty result means no file was found.
 */
#include "shell/ProgramFiles.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace pw {

namespace {

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

} // namespace

std::string ProgramFolder() {
    std::error_code ec;
    // On Linux /proc/self/exe links to the running executable; on any error the folder is "".
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string SharedDataFolder(std::string_view programFolder) {
    if (programFolder.empty()) {
        return {};
    }
    const fs::path program(programFolder);
    for (const fs::path& candidate :
         {program.parent_path() / "share" / "pursewright", program / "share" / "pursewright"}) {
        if (IsFolder(candidate)) {
            return candidate.lexically_normal().string();
        }
    }
    return {};
}

std::string ProgramFile(std::string_view home, std::string_view programFolder, std::string_view name) {
    // Only a bare file name is looked up; an empty name or one containing "/" gives "".
    if (name.empty() || name.find('/') != std::string_view::npos) {
        return {};
    }
    if (!home.empty()) {
        const fs::path own = fs::path(home) / name;
        if (IsFile(own)) {
            return own.string();
        }
    }
    const std::string shared = SharedDataFolder(programFolder);
    if (!shared.empty()) {
        const fs::path copy = fs::path(shared) / name;
        if (IsFile(copy)) {
            return copy.string();
        }
    }
    return {};
}

std::string ProgramFile(std::string_view home, std::string_view name) {
    return ProgramFile(home, ProgramFolder(), name);
}

} // namespace pw
