#pragma once
// The meeting list (one row per meeting day with the tracks racing that day)
// and the race list (one row per race with the key data of its race card) of
// a window, filled from the race card files of the local store.

#include "controls/ListView.h"
#include "controls/StatusBar.h"
#include "jvlink/RaceColumns.h"
#include "records/Den.h"
#include "text/Progress.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// The two lists and the status bar of a window that shows what the store
// holds (the main window or the odds viewer).
struct RaceListWindow {
    // ListView1: text = meeting date "yyyy/mm/dd", sub-item 1 = the names of
    // the day's tracks separated by one space.
    ListView meetings;
    // ListView2: text = track name; sub-items 1 race number, 2 class,
    // 3 short name, 4 runner count, 5 distance and surface ("1600芝"),
    // 6 start time, 7 date "yyyy/mm/dd", 8 race key. The check box is set
    // for races that have not started yet.
    ListView races;
    // Panel 4 shows the race being read and then the totals, panel 5 a hint.
    StatusBar status{5};
    // The race files of the last fill that hold no whole, well-formed race
    // card record (damaged, cut short, unreadable): they give no row and are
    // counted in panel 4.
    std::vector<std::string> skipped;
    // False while a list is being filled.
    bool enabled = true;
    bool waitCursor = false;
};

// The start of a race row: its date (column 7, "yyyy/mm/dd") and start
// time (column 6, "hh:mm"); nothing when either cannot be read.
std::optional<std::chrono::local_seconds> RaceRowStart(const ListView& races, std::size_t row);

// The local wall-clock time now.
std::chrono::local_seconds LocalNow();

// Rebuilds both lists of the window from every race card file of the race
// data folder denDir (ending with "/"). Races starting at `now` or later are
// checked. Returns the meeting date: the date of the first race (the oldest),
// or the day of `now` when there is none; the caller keeps it as the
// program's meeting date.
std::chrono::year_month_day ListMeetings(RaceListWindow& window, const std::string& denDir,
                                         std::chrono::local_seconds now, Progress& progress);
std::chrono::year_month_day ListMeetings(RaceListWindow& window, const std::string& denDir,
                                         std::chrono::local_seconds now);

// Rebuilds only the race list, for one meeting day given as yyyymmdd, or for
// all days when date is empty.
// The race cards read are kept in *cards when given.
void ListRacesOfDay(RaceListWindow& window, const std::string& denDir, std::string_view date,
                    std::chrono::local_seconds now, Progress& progress, RaceCards* cards = nullptr);
void ListRacesOfDay(RaceListWindow& window, const std::string& denDir, std::string_view date,
                    std::chrono::local_seconds now);

} // namespace pw
