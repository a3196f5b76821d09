#pragma once
// The grids and the status bar of the odds viewer as toolkit-free models,
// with the column layouts they are prepared with.

#include "controls/Grid.h"
#include "controls/StatusBar.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace pw {

struct ColumnSpec {
    std::string_view caption;
    int width; // twips
    Alignment alignment;
};

// One fixed header row with the captions (10 point, centred), no fixed
// column, the columns' widths and alignments, "ＭＳ ゴシック" 10.5 point,
// blue selection; no data rows.
void SetupGrid(Grid& grid, std::span<const ColumnSpec> columns);

void SetupSummaryGrid0(Grid& grid);   // per-horse odds with the mark cells
void SetupSummaryGrid1(Grid& grid);   // per-horse popularity
void SetupPayoutGrid(Grid& grid);     // SummaryGrid(2)
void SetupPairListGrid(Grid& grid);   // PairGrid(0), PairGrid(1)
void SetupTripleListGrid(Grid& grid); // TripleGrid(0), TripleGrid(1)
void SetupPrizeGrid0(Grid& grid);     // prize index per horse
void SetupPrizeGrid1(Grid& grid);     // pair suggestions
void SetupBetGrid(Grid& grid);        // the day's votes of the race
// A matrix cut back to a single empty cell (one row, one column).
void ResetMatrixGrid(Grid& grid);

// Empties the data rows of a grid, keeping its header row and columns.
void EmptyToHeader(Grid& grid);

// The background of popularity rank 1..5 (pink, light cyan, light yellow,
// light green, grey); nothing for other ranks.
std::optional<Colour> RankColour(int rank);
// The background of finish "1", "2", "3"; nothing for another text.
std::optional<Colour> FinishColour(std::string_view finish);

// Bet types of the matrices, numbered as OddsGrid(1..6).
enum class MatrixType { Quinella = 1, QuinellaPlace = 2, Exacta = 3, Trio = 4, Trifecta = 5, Bracket = 6 };

struct ViewerGrids {
    ViewerGrids();

    // Every grid back to its header row, the matrices to a single empty
    // cell; the jockey, trainer and data-mining grids are not touched.
    void Reset();

    Grid& Matrix(MatrixType t) { return OddsGrid[static_cast<size_t>(t)]; }

    std::array<Grid, 7> OddsGrid;    // 0 race card with odds, 1..6 matrices
    std::array<Grid, 3> SummaryGrid; // odds, popularity, payouts
    std::array<Grid, 2> PairGrid;    // multi odds, popularity list
    std::array<Grid, 2> TripleGrid;  // multi odds, popularity list
    std::array<Grid, 2> PrizeGrid;   // index per horse, pair suggestions
    Grid BetGrid;
    Grid SilksGrid;
    Grid NewsGrid;
    Grid PedigreeGrid;
    StatusBar Status{7};
};

} // namespace pw
