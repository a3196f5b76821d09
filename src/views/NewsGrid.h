#pragma once
// The newspaper grid: one tall row per runner with bracket and number, the
// name block, silks, rider and trainer blocks, aptitude and statistics, and
// three past-run columns each after a narrow interval column; and the
// headline above it. Shared by kzNEWS (main window) and JvNews (odds
// viewer).

#include "controls/Grid.h"
#include "views/NewsEntries.h"
#include "views/ViewPictures.h"

#include <string>

namespace pw {

// Newspaper columns.
inline constexpr int kNewsCols = 14;
inline constexpr int kNewsRowHeight = 1330;     // twips, a runner row
inline constexpr double kCompactListPoints = 7; // the compact list of past runs 3 to 8
inline constexpr int kNewsHeaderHeight = 1200;  // twips, row 0
inline constexpr int kSeparatorHeight = 40;     // twips, between brackets
inline constexpr Colour kSeparatorColour = Colour::FromRgb(0x0F, 0x0F, 0x0F);

// Empties the grid to one header row (not fixed) of cols columns with the
// newspaper's font size, selection colour and header height; the sheets
// built on the newspaper (newspaper, pedigree) start from it.
void ResetNewsSheet(Grid& grid, int cols);

// Prepares an empty newspaper grid: 14 columns with their widths,
// alignments and header texts in row 0 (a row that is not fixed).
void SetupNewspaperGrid(Grid& grid);

// The caption of the race shown before its entries are read: track, race,
// edition, name and condition, then kind, symbol, course, distance, start
// time and the race's lucky number.
std::string NewsCaption(const JvDen& den);
// Status panel 5 while the newspaper is built.
std::string NewsStatusText(const JvDen& den);
// The headline above the grid, with the odds time when odds were read.
std::string NewsHeadline(const NewsRace& race);

// Fills the grid (set up as above) with the race's entries. pictures names
// the picture lists, denDir the store with the owners' silks.
void FillNewspaperGrid(Grid& grid, const NewsRace& race, int pastMode, const ViewPictures& pictures,
                       const std::string& denDir);

// Before each row from row 1 whose column-0 text differs from the one
// before, an empty row of 40 twips; every row with an empty column 0 then
// gets the dark separator colour in all columns. At most maxRow rows are
// walked.
void AddBracketSeparators(Grid& grid, int maxRow);

// The interval of run i (1..3) in its column (8, 10, 12) with its colours.
void SetIntervalCell(Grid& grid, int row, int col, const std::string& interval);

} // namespace pw
