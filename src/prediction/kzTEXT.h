#pragma once
// kzTEXT: the day summaries written from the prediction grid as text or
// HTML ("予想テキスト出力", "本紙テキスト出力", "穴党テキスト出力"), the
// grid filling they fall back on when the grid is empty, and the page
// browser's lists of the per-race prediction pages.

#include "controls/Grid.h"
#include "controls/ListView.h"
#include "prediction/Shell.h"
#include "records/Den.h"
#include "text/Progress.h"

#include <string>
#include <string_view>

namespace pw {

struct GlobalState;

class kzTEXT {
public:
    // state: the folders (race data, prediction text, HTML); grid: the
    // prediction grid; races: the race list; progress: the status bar;
    // shell: opens the written summary (none: it is not opened).
    // raceCards: the race cards the race list has read (none: read again).
    kzTEXT(const GlobalState& state, Grid& grid, ListView& races, Progress& progress, Shell* shell = nullptr,
           const RaceCards* raceCards = nullptr);

    // Fills the grid from the checked races (they lose their check mark),
    // with order keys adjusted by scratch and popularity; progress in panel 1.
    void Yosou();

    // Writes the day summary of the grid: kind 1 all pairs, 2 本紙, 3 穴党;
    // fileType "txt" (any case) for text, anything else for HTML. Fills the
    // grid first when it holds only its header row. The file is the
    // prediction text folder + the date of the first race with a pair in the
    // chosen columns as yyyymmdd + "." + fileType; it is replaced. Returns
    // its path, or "" when no race has a pair there (nothing written). A
    // kind other than 1..3, or a file type that is not letters and digits,
    // throws std::invalid_argument; a write failure std::runtime_error
    // naming the file.
    std::string Prize_HTML(int kind, std::string_view fileType);

    // The page browser's date list for a year (newest first, the newest
    // selected; the file list emptied), and its file list for a date.
    void YEAR_FILE(std::string_view year, ListView& dates, ListView& files) const;
    void DATE_FILE(std::string_view date, ListView& files) const;

private:
    const GlobalState& state_;
    Grid& grid_;
    ListView& races_;
    Progress& progress_;
    Shell* shell_;
    const RaceCards* raceCards_;
};

} // namespace pw
