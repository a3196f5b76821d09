#include "jvlink/StandInSettings.h"

#include "shell/Profile.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace pw {

namespace {

constexpr std::string_view kSection = "JVLink";
constexpr std::string_view kSourceKey = "SourcePath";
constexpr std::string_view kSaveKey = "SavePath";

// The folder as an absolute, normal path without trailing "/"; a relative
// folder is taken from base.
std::string Absolute(const std::filesystem::path& base, const std::string& folder) {
    // Example: base "/h" and folder "a/../b/" give "/h/a/../b/", which is normalised to "/h/b/"
    // and then stripped to "/h/b".
    std::filesystem::path p(folder);
    if (p.is_relative()) {
        p = base / p;
    }
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(p, ec);
    // When the path cannot be made absolute (the error code is set), the joined path is normalised
    // as it stands.
    std::string text = (ec ? p : absolute).lexically_normal().string();
    // The size check keeps a lone "/", so the root folder never becomes an empty text.
    while (text.size() > 1 && text.back() == '/') {
        text.pop_back();
    }
    return text;
}

std::string Folder(const std::string& home, std::string_view key, const std::string& fallback) {
    std::string value = ReadIni(StandInIniPath(home), kSection, key);
    // An empty value selects the fallback, and the defaults are already absolute.
    return value.empty() ? fallback : Absolute(home, value);
}

void WriteFolder(const std::string& home, std::string_view key, const std::string& folder) {
    if (folder.empty()) {
        throw std::invalid_argument("the folder is empty");
    }
    std::string absolute = Absolute(std::filesystem::current_path(), folder);
    // The limit is checked on the absolute form, because that is the text actually stored.
    if (absolute.size() > ProfileValueMax) {
        throw std::invalid_argument("the folder name is longer than " + std::to_string(ProfileValueMax) +
                                    " bytes: " + absolute);
    }
    if (absolute.find_first_of("\r\n") != std::string::npos) {
        throw std::invalid_argument("the folder name holds a line break");
    }
    WriteIni(StandInIniPath(home), kSection, key, absolute);
}

} // namespace

std::string StandInIniPath(const std::string& home) {
    return home + "/JVLinkStandIn.ini";
}

std::string DefaultSourceFolder(const std::string& home) {
    return Absolute(home, "JVSource");
}

std::string DefaultSaveFolder(const std::string& home) {
    return Absolute(home, "JVData");
}

StandInSettings ReadStandInSettings(const std::string& home) {
    return {Folder(home, kSourceKey, DefaultSourceFolder(home)),
            Folder(home, kSaveKey, DefaultSaveFolder(home))};
}

void WriteStandInSource(const std::string& home, const std::string& folder) {
    WriteFolder(home, kSourceKey, folder);
}

void WriteStandInSave(const std::string& home, const std::string& folder) {
    WriteFolder(home, kSaveKey, folder);
}

} // namespace pw
