/*
 * Builds the odds viewer's grid models: SetupGrid turns a column list into a grid with one fixed
 * caption row, and each Setup function hands it its own layout. The ViewerGrids constructor lays
 * out every grid once and then calls Reset, which clears data rows while keeping headers and
 * widths. EmptyToHeader is the shared step that cuts a grid back to its caption row.
 */
#include "oddsviewer/ViewerGrids.h"

#include "prediction/PairHits.h"

#include <string>

namespace pw {
namespace {

constexpr double kHeaderFontSize = 10;
constexpr auto L = Alignment::LeftCentre;
constexpr auto C = Alignment::CentreCentre;
constexpr auto R = Alignment::RightCentre;

} // namespace

void SetupGrid(Grid& grid, std::span<const ColumnSpec> columns) {
    // Replaces the whole grid, so earlier rows, texts and colours are dropped: one row, one column
    // per spec, one fixed row and no fixed column.
    grid = Grid(1, static_cast<int>(columns.size()), 1, 0);
    grid.SetGridFontSize(Grid::DefaultFontSize);
    grid.SetSelectionColour(Colours::Blue);
    for (size_t i = 0; i < columns.size(); ++i) {
        const int col = static_cast<int>(i);
        grid.SetText(0, col, std::string(columns[i].caption));
        grid.SetFontSize(0, col, kHeaderFontSize);
        grid.SetColWidth(col, columns[i].width);
        grid.SetColAlignment(col, columns[i].alignment);
        // Header cells stay centred whatever the data alignment of their column.
        grid.SetFixedAlignment(col, C);
    }
}

void SetupSummaryGrid0(Grid& grid) {
    static constexpr ColumnSpec cols[] = {{"馬", 380, C},  {"馬名", 1600, L}, {"1着", 400, C},
                                          {"2着", 400, C}, {"3着", 400, C},   {"単勝", 680, R},
                                          {"複勝", 600, R}};
    SetupGrid(grid, cols);
}

void SetupSummaryGrid1(Grid& grid) {
    static constexpr ColumnSpec cols[] = {{"馬", 350, C},   {"着", 350, C},   {"馬名", 1400, L},
                                          {"単勝", 480, C}, {"複勝", 480, C}, {"馬連", 480, C},
                                          {"ﾜｲﾄﾞ", 480, C}, {"馬単", 480, C}};
    SetupGrid(grid, cols);
}

void SetupPayoutGrid(Grid& grid) {
    static constexpr ColumnSpec cols[] = {
        {"式別", 1000, C}, {"馬番", 1200, C}, {"人気", 600, C}, {"配当", 1200, R}};
    SetupGrid(grid, cols);
}

void SetupPairListGrid(Grid& grid) {
    // Fourteen columns; the bet-type captions come twice, first right-aligned and then centred.
    static constexpr ColumnSpec cols[] = {{"馬", 500, C},      {"単勝人気", 1000, C}, {"馬番連勝", 1000, C},
                                          {"馬連", 1000, R},   {"ワイド", 1000, R},   {"馬単", 1000, R},
                                          {"馬単", 1000, R},   {"枠連", 1000, R},     {"馬連", 1000, C},
                                          {"ワイド", 1000, C}, {"馬単", 1000, C},     {"馬単", 1000, C},
                                          {"枠連", 1000, C},   {"複勝人気", 1000, C}};
    SetupGrid(grid, cols);
}

void SetupTripleListGrid(Grid& grid) {
    // Seventeen columns: ３連複 and the six orders ＡＢＣ to ＣＢＡ appear once right-aligned and once
    // centred.
    static constexpr ColumnSpec cols[] = {{"馬", 600, C},      {"単勝人気", 1200, C}, {"馬番連勝", 1200, C},
                                          {"３連複", 1200, R}, {"ＡＢＣ", 1200, R},   {"ＡＣＢ", 1200, R},
                                          {"ＢＡＣ", 1200, R}, {"ＢＣＡ", 1200, R},   {"ＣＡＢ", 1200, R},
                                          {"ＣＢＡ", 1200, R}, {"３連複", 1200, C},   {"ＡＢＣ", 1200, C},
                                          {"ＡＣＢ", 1200, C}, {"ＢＡＣ", 1200, C},   {"ＢＣＡ", 1200, C},
                                          {"ＣＡＢ", 1200, C}, {"ＣＢＡ", 1200, C}};
    SetupGrid(grid, cols);
}

void SetupPrizeGrid0(Grid& grid) {
    // Unlike the other layouts, these cells sit at the bottom of their rows.
    static constexpr ColumnSpec cols[] = {{"No", 400, Alignment::CentreBottom},
                                          {"馬名", 2000, Alignment::LeftBottom},
                                          {"賞金", 840, Alignment::RightBottom},
                                          {"印", 500, Alignment::CentreBottom},
                                          {"着順", 500, Alignment::CentreBottom}};
    SetupGrid(grid, cols);
}

void SetupPrizeGrid1(Grid& grid) {
    static constexpr ColumnSpec cols[] = {
        {"No", 400, C},    {"◎", 500, C},     {"○", 500, C},    {"馬連", 900, C}, {"ワイド", 900, R},
        {"馬単", 1000, R}, {"馬単", 1000, R}, {"枠連", 800, R}, {"◎", 500, C},    {"○", 500, C}};
    SetupGrid(grid, cols);
}

void SetupBetGrid(Grid& grid) {
    static constexpr ColumnSpec cols[] = {
        {"式別", 900, C}, {"買目", 1000, C}, {"オッズ", 1200, R}, {"金額", 1000, R}};
    SetupGrid(grid, cols);
}

void ResetMatrixGrid(Grid& grid) {
    // With no fixed rows or columns, the one remaining cell is not a header.
    grid = Grid(1, 1, 0, 0);
    grid.SetColWidth(0, 500);
    grid.SetSelectionColour(Colours::Blue);
}

void EmptyToHeader(Grid& grid) {
    // Row 0 is the caption row, so keeping one row keeps only the header; the cursor moves back to
    // it so that it never points at a dropped row.
    grid.SetRows(1);
    grid.SetCurrentCell(0, 0);
}

std::optional<Colour> RankColour(int rank) {
    // The first three take the finishing colours; 4th and 5th have their own.
    switch (rank) {
    case 4:
        return Colours::LightGreen;
    case 5:
        return Colours::Grey;
    default:
        // Ranks 1 to 3, and any other rank, are passed on to PlaceColour.
        return PlaceColour(rank);
    }
}

std::optional<Colour> FinishColour(std::string_view finish) {
    // Only an exact text match counts, so "01" or " 1" gets no colour.
    if (finish == "1") {
        return Colours::Pink;
    }
    if (finish == "2") {
        return Colours::LightCyan;
    }
    if (finish == "3") {
        return Colours::LightYellow;
    }
    return std::nullopt;
}

ViewerGrids::ViewerGrids() {
    SetupSummaryGrid0(SummaryGrid[0]);
    SetupSummaryGrid1(SummaryGrid[1]);
    SetupPayoutGrid(SummaryGrid[2]);
    for (Grid& g : PairGrid) {
        SetupPairListGrid(g);
    }
    for (Grid& g : TripleGrid) {
        SetupTripleListGrid(g);
    }
    SetupPrizeGrid0(PrizeGrid[0]);
    SetupPrizeGrid1(PrizeGrid[1]);
    SetupBetGrid(BetGrid);
    // Status panels 1 to 6 are centred, and panel 7 grows with its text.
    for (int p = 1; p <= 6; ++p) {
        Status.Panel(p).alignment = TextAlignment::Centre;
    }
    Status.Panel(7).autoSize = PanelAutoSize::Contents;
    // Reset runs last, so every grid starts with only its header row and the matrices start as
    // single cells.
    Reset();
}

void ViewerGrids::Reset() {
    EmptyToHeader(OddsGrid[0]);
    // Index 0 is the race card with ordinary columns, so only indexes 1 to 6, the bet matrices,
    // are cut to one cell.
    for (size_t t = 1; t < OddsGrid.size(); ++t) {
        ResetMatrixGrid(OddsGrid[t]);
    }
    for (Grid* g :
         {&PairGrid[0], &PairGrid[1], &TripleGrid[0], &TripleGrid[1], &SummaryGrid[0], &SummaryGrid[1],
          &SummaryGrid[2], &BetGrid, &SilksGrid, &NewsGrid, &PedigreeGrid, &PrizeGrid[0], &PrizeGrid[1]}) {
        EmptyToHeader(*g);
    }
}

} // namespace pw
