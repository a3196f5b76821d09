#pragma once
// The payout list window's model (frmPay): the days of a year that have
// payout files of the JRA tracks, and the payouts of every race of a day in
// a grid of 22 columns, three rows per race.

#include "controls/Grid.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// Sets the grid's 22 columns: headers, widths, alignments and fonts; one
// header row and no data rows.
void PreparePayGrid(Grid& grid);

// The days (yyyymmdd, ascending, each once) of the year in the year box
// that have payout files "HR" + race key + ".txt" of the tracks 01 to 10 in
// the race data folder; nothing when the text is no number or below 1986
// (the day list then keeps its content).
std::optional<std::vector<std::string>> PayDays(const std::string& denDir, std::string_view yearText);

// The year box's up-down buttons: the year (full-width digits read too)
// plus delta (up -1, down +1), as text; the text unchanged when it holds no
// number.
std::string StepYear(std::string_view yearText, int delta);

// Fills the grid with the payouts of every JRA race of the day (yyyymmdd):
// three rows per race, every second race (up to the 48th) shaded light
// cyan. A race whose file cannot be read keeps its rows empty. Returns the
// number of races.
int FillPayGrid(Grid& grid, const std::string& denDir, const std::string& day);

} // namespace pw
