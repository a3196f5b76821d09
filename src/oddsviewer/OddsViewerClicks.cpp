// The odds viewer's rules for the mouse on its grids: which cells may be
// picked for bets, which carry the marks, which headers sort and which
// double clicks open another list.

#include "oddsviewer/OddsViewer.h"

#include <algorithm>
#include <cstdlib>

namespace pw {

// True only for the odds grids after the first, matched by address, so a copy of a grid never
// counts.
bool OddsViewer::IsMatrix(const Grid& grid) const {
    return std::any_of(grids_.OddsGrid.begin() + 1, grids_.OddsGrid.end(),
                       [&grid](const Grid& matrix) { return &matrix == &grid; });
}

// Judged by grid identity and column. The first odds grid allows columns 5 to 7; the other odds
// grids allow every column after 0; both pair grids allow column 3 up to but not including the
// last; the triple grids and the second prize grid allow column 3 on; the first summary grid
// allows columns 5 and 6. Any other grid allows none.
bool OddsViewer::Pickable(const Grid& grid, int col) const {
    const ViewerGrids& g = grids_;
    if (&grid == &g.OddsGrid[0]) {
        return col >= 5 && col <= 7;
    }
    if (IsMatrix(grid)) {
        return col >= 1;
    }
    if (&grid == &g.PairGrid[0] || &grid == &g.PairGrid[1]) {
        return col >= 3 && col < grid.Cols() - 1;
    }
    if (&grid == &g.TripleGrid[0] || &grid == &g.TripleGrid[1] || &grid == &g.PrizeGrid[1]) {
        return col >= 3;
    }
    if (&grid == &g.SummaryGrid[0]) {
        return col == 5 || col == 6;
    }
    return false;
}

// The header row and empty grids do nothing. Columns 2 to 4 of the first summary grid toggle marks
// before the pick test, which would refuse those columns.
OddsViewer::CellClick OddsViewer::ClickCell(Grid& grid, int row, int col) {
    if (grid.DataRows() == 0 || row < 1) {
        return CellClick::None;
    }
    if (&grid == &grids_.SummaryGrid[0] && col >= 2 && col <= 4) {
        ToggleMarkCell(row, col);
        return CellClick::Mark;
    }
    if (!Pickable(grid, col)) {
        return CellClick::None;
    }
    grid.TogglePicked(row, col);
    return CellClick::Pick;
}

// Only the listed grids sort, and always ascending on the clicked column. With no data rows
// nothing happens and the result is false.
bool OddsViewer::ClickHeader(Grid& grid, int col) {
    const ViewerGrids& g = grids_;
    const bool sorts = &grid == &g.OddsGrid[0] || &grid == &g.SummaryGrid[0] || &grid == &g.PairGrid[0] ||
                       &grid == &g.PairGrid[1] || &grid == &g.TripleGrid[0] || &grid == &g.TripleGrid[1] ||
                       &grid == &g.PrizeGrid[1];
    if (!sorts || grid.DataRows() == 0) {
        return false;
    }
    grid.Sort(col, SortOrder::Ascending);
    return true;
}

// Card columns 15 and 18 ask for the staff panel. Otherwise the horse number is read from column 0
// of the summary grid, or column 1 of the card, and passed to OneHorse; text that atoi cannot read
// gives 0.
OddsViewer::CellDoubleClick OddsViewer::DoubleClickCell(const Grid& grid, int row, int col) {
    if (grid.DataRows() == 0 || row < 1) {
        return CellDoubleClick::None;
    }
    const bool card = &grid == &grids_.OddsGrid[0];
    if (card && (col == 15 || col == 18)) {
        return CellDoubleClick::StaffPanel;
    }
    if (&grid == &grids_.SummaryGrid[0] || (card && (col == 1 || col == 3))) {
        OneHorse(std::atoi(grid.Text(row, card ? 1 : 0).c_str()));
        return CellDoubleClick::HorseLists;
    }
    return CellDoubleClick::None;
}

// Returns column 1 of a data row of the first summary grid or first odds grid, and nothing for any
// other grid or for the header.
std::optional<std::string> OddsViewer::WatchedName(const Grid& grid, int row) const {
    if (grid.DataRows() == 0 || row < 1 ||
        (&grid != &grids_.SummaryGrid[0] && &grid != &grids_.OddsGrid[0])) {
        return std::nullopt;
    }
    return grid.Text(row, 1);
}

} // namespace pw
