#pragma once
// The jockey and trainer lists of the odds viewer and the panels of one
// jockey's or trainer's runners, built from the per-horse race result files
// (SE) of a year in the race data folder, with the jockey changes (JC) of
// the races that have no result yet.

#include "controls/Grid.h"
#include "text/Progress.h"
#include "text/Sort.h"

#include <array>
#include <string>
#include <string_view>

namespace pw {

// The fields of a row of StaffRows, 1..25.
namespace StaffField {
inline constexpr int Place = 1;   // track name + " " + mm/dd
inline constexpr int Race = 2;    // race number without leading zero
inline constexpr int Trainer = 4; // trainer name
inline constexpr int Bracket = 5;
inline constexpr int Horse = 6;  // horse number
inline constexpr int Name = 7;   // horse name
inline constexpr int Weight = 8; // weight carried
inline constexpr int Jockey = 9; // jockey name
inline constexpr int Apprentice = 10;
inline constexpr int SexAge = 11;
inline constexpr int Coat = 12;
inline constexpr int Affiliation = 13; // east or west
inline constexpr int Blinker = 14;
inline constexpr int Style = 15;  // running style; 15 to 22 only with results
inline constexpr int Mining = 16; // data-mining rank
inline constexpr int Popularity = 17;
inline constexpr int Finish = 18; // confirmed finishing position
inline constexpr int Arrival = 19;
inline constexpr int Time = 20;
inline constexpr int Margin = 21;
inline constexpr int Winner = 22;  // the winner, or the second for the winner
inline constexpr int SortKey = 23; // yyyy/mm/dd + " " + track code + race number
inline constexpr int TrainerCode = 24;
inline constexpr int JockeyCode = 25;
inline constexpr int Count = 25;
} // namespace StaffField

class StaffPanels {
public:
    // denDir: the race data folder, ending "/". Sets up the four grids.
    explicit StaffPanels(std::string denDir);

    // The staff scan: every result file of the year of date ("yyyymmdd")
    // becomes a row of StaffRows; then the jockey and trainer lists are
    // filled and the rows put in date, track and race order. Without any
    // result file of that year the rows stay empty, the lists keep what
    // they show, and false is returned.
    bool Scan(std::string_view date);

    // Where the staff scan shows how far it got (status panel 4) and
    // handles window events as it goes; none: nowhere.
    void SetProgress(Progress* progress);

    // The panel of the runners of the jockey (trainer) with the code; the
    // header of column 4 becomes the person's name. Without rows the staff
    // scan runs first with raceDate, the date of the race loaded.
    void JockeyPanel(std::string_view code, std::string_view raceDate);
    void TrainerPanel(std::string_view code, std::string_view raceDate);

    // StaffRows, indexed (row, field); RowCount() 0 until a scan found rows.
    const TextTable& Rows() const { return rows_; }
    int RowCount() const { return rows_.Size1(); }

    // 0: the list of the meeting days, 1: the panel of one person.
    std::array<Grid, 2> JockeyGrid;
    std::array<Grid, 2> TrainerGrid;

private:
    void FillList(Grid& list, int nameField, int thirdField, int codeField);
    void FillPanel(Grid& panel, std::string_view code, int codeField, int otherField, int nameField,
                   std::string_view raceDate);

    std::string denDir_;
    TextTable rows_;
    Progress* progress_ = nullptr;
};

} // namespace pw
