/*
 * Fills the page browser's date and file lists from the folder tree under the HTML folder. Names
 * walks one folder using error-code iteration and keeps the entry names that a test accepts.
 * ListPageYear lists the date folders of a year and selects the newest, and ListPageDate lists the
 * .htm pages of one date together with their folder.
 */
#include "prediction/PageList.h"

#include "controls/CellOrder.h"
#include "shell/Folders.h"
#include "text/Val.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace pw {
namespace {

namespace fs = std::filesystem;

bool AllDigits(std::string_view text) {
    // Empty text is not counted as all digits, so an empty year or date is rejected.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The names of the entries of a folder that pass the test; none when the
// folder cannot be read.
template <class Test> std::vector<std::string> Names(const fs::path& folder, Test test) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    // Any error ends the walk quietly, and the names gathered so far are returned.
    for (; !ec && it != end; it.increment(ec)) {
        if (test(*it)) {
            names.push_back(it->path().filename().string());
        }
    }
    return names;
}

} // namespace

void ListPageYear(std::string_view htmDir, std::string_view year, ListView& dates, ListView& files) {
    // The check comes before clearing, so a rejected year leaves both lists as they were.
    if (!AllDigits(year) || Val(year) < 1985) {
        return;
    }
    dates.Clear();
    files.Clear();
    fs::path folder = WithSlash(htmDir) + std::string(year) + "/";
    auto names = Names(folder, [](const fs::directory_entry& e) {
        std::error_code ec;
        if (!e.is_directory(ec)) {
            return false;
        }
        double value = Val(e.path().filename().string());
        return value >= 19000101 && value <= 99999999;
    });
    for (auto& name : names) {
        dates.Add(std::move(name));
    }
    // Directory order is unspecified, so the list sorts itself; descending text order puts the
    // newest date first among names of equal length.
    if (!dates.Empty()) {
        dates.Sort(0, SortOrder::Descending, SortKind::Text);
        dates.Select(0);
    }
}

void ListPageDate(std::string_view htmDir, std::string_view date, ListView& files) {
    files.Clear();
    if (date.size() != 8 || !AllDigits(date)) {
        return;
    }
    std::string folder = WithSlash(htmDir) + std::string(date.substr(0, 4)) + "/" + std::string(date) + "/";
    auto names = Names(folder, [](const fs::directory_entry& e) {
        std::error_code ec;
        if (!e.is_regular_file(ec)) {
            return false;
        }
        std::string name = e.path().filename().string();
        // Requiring more than four characters means something precedes ".htm"; "R" may appear
        // anywhere in the name.
        return name.size() > 4 && name.ends_with(".htm") && name.find('R') != std::string::npos;
    });
    // The names are put in byte order, since directory order is not fixed.
    std::sort(names.begin(), names.end());
    for (auto& name : names) {
        files.Add(std::move(name), {folder});
    }
}

} // namespace pw
