#pragma once
// The odds matrices of the loaded race: the 8 x 8 bracket quinella matrix and
// one square matrix per two- and three-horse bet type (rows and columns
// ordered by horse number, win odds or the bet type's own popularity), and
// the payout table.

#include "controls/Grid.h"
#include "oddsviewer/ViewerGrids.h"

#include <string_view>

namespace pw {

class OddsRace;

inline constexpr int kMatrixModes = 7;
inline constexpr int kBracketModes = 2;

// The corner text of a matrix mode 0..6 ("標準", "U-T", "U-O", "O-T", "T-O",
// "T-T", "O-O") and of a bracket mode 0..1 ("標準", "人気").
std::string_view MatrixCorner(int mode);
std::string_view BracketCorner(int mode);

// The bracket matrix in mode 0 (brackets in order) or 1 (columns by bracket
// popularity). Without the win odds the grid becomes a single empty cell.
void FillBracketMatrix(const OddsRace& race, int mode, Grid& grid);

// The matrix of a bet type (quinella to trifecta) in mode 0..6; trio and
// trifecta around the axis horse. Without the win odds the grid becomes a
// single empty cell; without the type's odds it is left as it is (false).
// The trio and trifecta rankings of the race are rebuilt for the axis.
bool FillMatrix(OddsRace& race, MatrixType type, int mode, int axis, Grid& grid);

// The paid combinations of the race, then a "返還" row per refunded horse.
// Emptied to its header first; filled only when the payouts are loaded.
void FillPayoutTable(const OddsRace& race, Grid& grid);

} // namespace pw
