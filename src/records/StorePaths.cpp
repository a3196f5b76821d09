/*
 * Builds the paths of per-runner and per-horse store files, and lists store files without walking
 * whole folders. RunnerFile, CareerFile and MasterFile give "" unless their key has the digits it
 * needs. DayFileKeys opens the folder once and probes only the exact names a day's per-race files
 * can have, then returns their keys sorted. DayRaceKeys runs it with the race-card prefix "RA" and
 * the codes of BabaCodes. FolderFileNames reads a folder once, filters names with the caller's
 * predicate and keeps regular files, following links.
 */
#include "records/StorePaths.h"

#include "text/Cvt.h"
#include "text/Digits.h"
#include "text/TwoDigits.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pw {

// Example: raceKey "202405050511" and horse 7 give denDir + "SE20240505051107.txt". An 11-digit
// key or horse 100 gives "".
std::string RunnerFile(const std::string& denDir, const std::string& raceKey, int horse) {
    if (!IsDigits(raceKey, 12) || horse < 0 || horse > 99) {
        return {};
    }
    return denDir + "SE" + raceKey + TwoDigits(horse) + ".txt";
}

std::string CareerFile(const std::string& denDir, const std::string& kettoNo) {
    return IsDigits(kettoNo, 10) ? denDir + "RCOV/CK" + kettoNo + ".txt" : std::string();
}

std::string MasterFile(const std::string& denDir, const std::string& kettoNo) {
    return IsDigits(kettoNo, 10) ? denDir + "RCOV/UM" + kettoNo + ".txt" : std::string();
}

namespace {

bool IsRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A folder stream closed when it goes.
struct Folder {
    explicit Folder(const std::string& dir) : handle(::opendir(dir.c_str())) {}
    ~Folder() {
        if (handle) {
            ::closedir(handle);
        }
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    DIR* handle;
};

} // namespace

std::vector<std::string> DayRaceKeys(const std::string& denDir, std::string_view day) {
    return DayFileKeys(denDir, "RA", day, BabaCodes());
}

std::vector<std::string> DayFileKeys(const std::string& denDir, std::string_view prefix, std::string_view day,
                                     const std::vector<std::string_view>& tracks) {
    std::vector<std::string> keys;
    const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto code = [&letter](std::string_view s) {
        return s.size() == 2 &&
               std::all_of(s.begin(), s.end(), [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
    };
    // The checked day and two-capital prefix fix where each part sits in the name: prefix at 0-1,
    // day at 2-9, track at 10-11, race at 12-13.
    if (!IsDigits(day, 8) || prefix.size() != 2 || !letter(prefix[0]) || !letter(prefix[1])) {
        return keys;
    }
    const std::string folder = denDir.empty() ? "." : denDir;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        return keys;
    }
    constexpr int kRacesOfADay = 12;
    std::string name = std::string(prefix) + std::string(day) + "0000.txt";
    for (std::string_view track : tracks) {
        // A track that is not exactly two capitals or digits is skipped, so the replace at offset
        // 10 keeps the name's length and layout.
        if (!code(track)) {
            continue;
        }
        name.replace(10, 2, track);
        for (int race = 1; race <= 99; ++race) {
            name[12] = static_cast<char>('0' + race / 10);
            name[13] = static_cast<char>('0' + race % 10);
            struct stat st {};
            // fstatat with flags 0 follows links. A missing race below 12 is passed over, but from
            // race 12 on the first missing number ends the track: races 1-12 present and 13 absent
            // stop at 13.
            if (::fstatat(dir, name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode)) {
                keys.push_back(name.substr(2, 12));
            } else if (race >= kRacesOfADay) {
                break;
            }
        }
    }
    ::close(dir);
    // Keys are day + track + race, so sorting orders them by track code, then race number.
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<std::string> FolderFileNames(const std::string& dir,
                                         const std::function<bool(std::string_view)>& keep) {
    std::vector<std::string> names;
    // A trailing "/" is ensured so that folder + name is an entry's path for stat.
    const std::string folder = dir.empty() ? "./" : dir.back() == '/' ? dir : dir + "/";
    Folder f(folder);
    if (!f.handle) {
        return names;
    }
    while (const dirent* entry = ::readdir(f.handle)) {
        std::string_view name = entry->d_name;
        if (!keep(name)) {
            continue;
        }
        bool regular = entry->d_type == DT_REG;
        // Some file systems report no type, and links need their target's type; stat follows the
        // link in both cases.
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            regular = IsRegularFile(folder + std::string(name));
        }
        if (regular) {
            names.emplace_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace pw
