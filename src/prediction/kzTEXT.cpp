/*
 * Writes day summaries from the prediction grid and serves the page browser's lists. Yosou fills
 * the grid from the checked races, with popularity-adjusted keys and progress in panel 1.
 * Prize_HTML checks the file type and fills the grid when it is empty. It names the file from the
 * grid's first race date, renders text or HTML, converts the text with ToSjis and writes it
 * atomically, then hands the path to the shell if one was given. YEAR_FILE and DATE_FILE forward
 * to the listing functions over the HTML folder.
 */
#include "prediction/kzTEXT.h"

#include "prediction/PageList.h"
#include "prediction/PredictionGrid.h"
#include "prediction/PredictionGridFill.h"
#include "prediction/Summary.h"
#include "shell/Folders.h"
#include "shell/GlobalState.h"
#include "text/FileIO.h"
#include "text/Sjis.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace pw {

kzTEXT::kzTEXT(const GlobalState& state, Grid& grid, ListView& races, Progress& progress, Shell* shell,
               const RaceCards* raceCards)
    : state_(state), grid_(grid), races_(races), progress_(progress), shell_(shell), raceCards_(raceCards) {}

void kzTEXT::Yosou() {
    GridFillOptions options;
    options.raceCards = raceCards_;
    options.allRaces = false;
    options.popularityKey = true;
    options.raceLabel = false;
    options.statusPanel = 1;
    FillPredictionGrid(state_.DenDir, grid_, races_, progress_, options);
}

std::string kzTEXT::Prize_HTML(int kind, std::string_view fileType) {
    // The kind's columns are resolved before any folder is made or any grid is filled.
    const SummaryColumns columns = SummaryKindColumns(kind);
    // The type must be non-empty letters and digits because it becomes the file extension; "Txt"
    // passes, while "t.x" or "" throws.
    if (fileType.empty() || !std::all_of(fileType.begin(), fileType.end(),
                                         [](unsigned char c) { return std::isalnum(c) != 0; })) {
        throw std::invalid_argument("summary file type \"" + std::string(fileType) +
                                    "\" is not a file extension");
    }
    // The lower-case copy only chooses text or HTML; the written name keeps the given case.
    std::string lower(fileType);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });

    MakeFolderTree(state_.TxtDir);
    const std::string version = SummaryVersion(VersionText);
    // An empty grid is filled once; if it is still empty, "" is returned and nothing is written.
    if (PredictionGridEmpty(grid_)) {
        Yosou();
        if (PredictionGridEmpty(grid_)) {
            return {};
        }
    }
    const std::string date = SummaryDate(grid_, columns);
    if (date.empty()) {
        return {};
    }
    // A date the grid holds but that cannot be turned into digits is an error, not an empty
    // result.
    const auto digits = DateDigits(date);
    if (!digits) {
        throw std::runtime_error("the prediction grid's date \"" + date + "\" is no date");
    }
    const std::string path = WithSlash(state_.TxtDir) + *digits + "." + std::string(fileType);
    const std::string text =
        lower == "txt" ? SummaryText(grid_, columns, version) : SummaryHtml(grid_, columns, version);
    // Leftover temporaries in the folder are removed before the new file is written atomically in
    // their place.
    RemoveLeftoverTemporaries(state_.TxtDir);
    WriteFileAtomically(path, ToSjis(text));
    grid_.SetCurrentCell(0, 0);
    if (shell_) {
        shell_->Open(path);
    }
    return path;
}

void kzTEXT::YEAR_FILE(std::string_view year, ListView& dates, ListView& files) const {
    ListPageYear(state_.HtmDir, year, dates, files);
}

void kzTEXT::DATE_FILE(std::string_view date, ListView& files) const {
    ListPageDate(state_.HtmDir, date, files);
}

} // namespace pw
