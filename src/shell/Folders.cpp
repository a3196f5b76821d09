#include "shell/Folders.h"

#include <filesystem>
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

bool MakeFolderTree(std::string_view path) {
    size_t end = path.find_last_not_of(' ');
    std::string p = WithSlash(end == std::string_view::npos ? std::string_view() : path.substr(0, end + 1));
    // The root "/" is never created; every level after it is.
    for (size_t slash = p.find('/', 1); slash != std::string::npos; slash = p.find('/', slash + 1)) {
        std::string level = p.substr(0, slash);
        std::error_code ec;
        if (!std::filesystem::is_directory(level, ec)) {
            std::filesystem::create_directory(level, ec);
        }
    }
    return true;
}

} // namespace pw
