#pragma once
// The prize-index prediction of the loaded race: PrizeGrid(0), the index and
// mark of every runner with its finish, and PrizeGrid(1), the 本紙 and 穴党
// pairs with their current odds, the pairs that hit coloured.

#include "controls/Grid.h"
#include "prediction/Pairs.h"

#include <vector>

namespace pw {

class OddsRace;

// The 穴党 position pairs of the viewer by k, the number of indexed runners:
// 5-7: positions 1 and 2 each with 3, 4, 5; 8-12: with 5, 6, 7, 8; 13-18:
// with 7, 8, 9, 10; none for any other k. Position 1's pairs first.
std::vector<Pair> ViewerAnatoPositions(int k);

// Fills both grids (set up by SetupPrizeGrid0/1) for the loaded race; their
// data rows are emptied first.
void FillPrizeGrids(const OddsRace& race, Grid& byHorse, Grid& pairs);

} // namespace pw
