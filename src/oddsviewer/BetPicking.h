#pragma once
// Bet picking in the odds viewer: the user picks odds cells (cyan) and
// "買目追加" turns every picked cell of the viewer's odds grids into a row
// of the main window's bet list, un-picking it.

namespace pw {

class BetKaime;
class OddsRace;
struct ViewerGrids;

// Scans, column by column and each column from the top, the picked cells
// of SummaryGrid(0), PairGrid(0), TripleGrid(0), PairGrid(1),
// TripleGrid(1), the race card OddsGrid(0), the matrices OddsGrid(1..6)
// and PrizeGrid(1), in that order, and adds the bet each cell stands for:
// the place label and race of the loaded race card, the bet type of the
// cell's column (or matrix), its numbers and its odds. The trio and
// trifecta matrix cells bet the axis horse (the index of the axis lists;
// 0, the lists' caption, names no horse) with the column and row horses.
// Every picked cell turns white, also when the bet was refused. Returns the
// number of rows added.
int PickBets(ViewerGrids& grids, const OddsRace& race, BetKaime& bets, int trioAxis, int trifectaAxis);

} // namespace pw
