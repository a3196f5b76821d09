/*
 * Removes store files by extension from the race data folder and clears its "RCOV/" folder,
 * setting progress panels and pumping events after each removal. In ClearForNewWeek the weekday
 * alone decides on ".odz" and "RCOV/"; DeleteStoreData does everything only when ".txt" files
 * exist. Filesystem errors end a listing or skip a file through error codes rather than
 * exceptions.
 */
#include "shell/StoreCleanup.h"

#include "text/FileIO.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace pw {
namespace {

// Removes the plain files of the folder whose extension is `extension`
// and, when withTemporaries, the program's own leftover temporary files.
// Errors leave the file.
int RemoveFiles(const std::string& folder, std::string_view extension, bool withTemporaries,
                Progress& progress) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        // A symlink counts as a file here; fs::remove deletes the link itself, not its target.
        if (!it->is_regular_file(ec) && !it->is_symlink(ec)) {
            continue;
        }
        if (p.extension() == extension) {
            std::error_code removeError;
            // A failed removal, or a file already gone, adds 0 and the loop goes on.
            removed += fs::remove(p, removeError) ? 1 : 0;
            progress.Pump();
        }
    }
    if (withTemporaries) {
        removed += RemoveLeftoverTemporaries(folder);
    }
    return removed;
}

// Removes everything below the folder, keeping the folder itself.
int ClearFolder(const std::string& folder, Progress& progress) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code removeError;
        auto n = fs::remove_all(it->path(), removeError);
        // On error remove_all returns -1 as uintmax_t, which adds nothing; otherwise its count
        // includes the folders removed as well as the files.
        if (n != static_cast<std::uintmax_t>(-1)) {
            removed += static_cast<int>(n);
        }
        progress.Pump();
    }
    return removed;
}

bool FolderHasEntries(const std::string& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    return !ec && it != fs::directory_iterator();
}

} // namespace

bool HasFilesWithExtension(const std::string& folder, std::string_view extension) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == extension && !it->is_directory(ec)) {
            return true;
        }
    }
    return false;
}

int ClearForNewWeek(const std::string& denDir, std::chrono::weekday today, Progress& progress) {
    int removed = 0;
    if (HasFilesWithExtension(denDir, ".txt")) {
        progress.SetText(4, "旧データ削除中。。。");
        removed += RemoveFiles(denDir, ".txt", true, progress);
    }
    // c_encoding numbers Sunday 0 to Saturday 6, so 2 to 5 is Tuesday to Friday.
    unsigned day = today.c_encoding();
    if (day >= 2 && day <= 5) {
        progress.SetText(5, "旧出走馬データ削除中。。。");
        removed += RemoveFiles(denDir, ".odz", true, progress);
        removed += ClearFolder(denDir + "RCOV/", progress);
    }
    return removed;
}

int DeleteStoreData(const std::string& denDir, Progress& progress) {
    int removed = 0;
    if (HasFilesWithExtension(denDir, ".txt")) {
        progress.SetText(4, "旧データ削除中。。。");
        removed += RemoveFiles(denDir, ".txt", true, progress);
        // The temporaries are not removed a second time; the ".txt" pass has already removed them.
        removed += RemoveFiles(denDir, ".odz", false, progress);
        std::string rcov = denDir + "RCOV/";
        if (FolderHasEntries(rcov)) {
            progress.SetText(5, "旧出走馬データ削除中。。。");
            removed += ClearFolder(rcov, progress);
        }
    }
    // Both panels are blanked even when nothing was removed.
    progress.SetText(4, "");
    progress.SetText(5, "");
    return removed;
}

} // namespace pw
