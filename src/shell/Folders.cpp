#include "shell/Folders.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace pw {

std::string WithSlash(std::string_view path) {
    std::string p(path);
    if (p.empty() || p.back() != '/') {
        p += '/';
    }
    return p;
}

std::string HomePath(std::string_view home, std::string_view name) {
    if (home.empty()) {
        return std::string(name);
    }
    return WithSlash(home) + std::string(name);
}

namespace {

// The first level of a folder that could not be created, with the reason.
struct FolderError {
    std::string level;
    std::error_code error;
};

// Creates every missing level of the folder from the root down, going on
// after a level that cannot be created; gives the folder with its trailing
// "/" and the first failure.
std::string CreateLevels(std::string_view path, FolderError& first) {
    size_t end = path.find_last_not_of(' ');
    std::string p = WithSlash(end == std::string_view::npos ? std::string_view() : path.substr(0, end + 1));
    // The root "/" is never created; every level after it is.
    for (size_t slash = p.find('/', 1); slash != std::string::npos; slash = p.find('/', slash + 1)) {
        std::string level = p.substr(0, slash);
        std::error_code ec;
        if (!std::filesystem::is_directory(level, ec)) {
            std::filesystem::create_directory(level, ec);
            if (ec && !first.error) {
                first = {level, ec};
            }
        }
    }
    return p;
}

} // namespace

bool MakeFolderTree(std::string_view path) {
    FolderError first;
    CreateLevels(path, first);
    return true;
}

void RequireFolderTree(std::string_view path) {
    FolderError first;
    const std::string folder = CreateLevels(path, first);
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        return;
    }
    if (!first.error) {
        first = {folder, ec ? ec : std::make_error_code(std::errc::not_a_directory)};
    }
    throw std::runtime_error(first.level + ": cannot create the folder: " + first.error.message());
}

} // namespace pw
