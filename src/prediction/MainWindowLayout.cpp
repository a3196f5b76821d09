/*
 * Lays out the prediction window's lists and grids. List columns are set by caption, width and
 * alignment; grid columns by width, data alignment and header style. Each grid's Layout function
 * first rebuilds the grid through its Setup function when the column count or header row is wrong,
 * then applies the shared Layout step. The newspaper grid instead sets its 14 columns and captions
 * itself. ClickPairGrid turns a click on the pair grid into a sort when it hits the header row, or
 * into a toggled pick when it hits an odds cell.
 */
#include "prediction/MainWindowLayout.h"

#include "prediction/PairColumns.h"
#include "prediction/PredictionGrid.h"
#include "prediction/kzRACE.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace pw {
namespace {

// One list column; alignment is left unless given.
struct Col {
    std::string_view caption;
    int width;
    TextAlignment alignment = TextAlignment::Left;
};

// All old columns are dropped first, so the order of the entries is the column order.
void Columns(ListView& list, std::initializer_list<Col> columns) {
    list.ClearColumns();
    for (const Col& c : columns) {
        list.AddColumn(std::string(c.caption), c.width, c.alignment);
    }
}

constexpr auto Centre = TextAlignment::Centre;

// What every grid of the window shares: one header row, header cells
// centred, blue selection; widths and data alignments by column.
void Layout(Grid& grid, int fixedCols, const std::vector<int>& widths, const std::vector<Alignment>& aligns,
            double headerFont) {
    // The widths decide the column count; aligns is read at every index of widths, so it needs at
    // least as many entries.
    if (grid.Cols() != static_cast<int>(widths.size())) {
        grid.SetCols(static_cast<int>(widths.size()));
    }
    // Keeps a row to hold the single fixed header row set next.
    if (grid.Rows() < 1) {
        grid.SetRows(1);
    }
    grid.SetFixedRows(1);
    grid.SetFixedCols(fixedCols);
    grid.SetGridFontSize(Grid::DefaultFontSize);
    grid.SetSelectionColour(Colours::Blue);
    for (int col = 0; col < grid.Cols(); ++col) {
        grid.SetColWidth(col, widths[static_cast<size_t>(col)]);
        grid.SetColAlignment(col, aligns[static_cast<size_t>(col)]);
        grid.SetFixedAlignment(col, Alignment::CentreCentre);
        // Only the header row (row 0) gets the header font size; data rows keep the grid font.
        grid.SetFontSize(0, col, headerFont);
    }
}

constexpr auto L = Alignment::LeftCentre;
constexpr auto C = Alignment::CentreCentre;
constexpr auto R = Alignment::RightCentre;

} // namespace

void SetupMeetingList(ListView& list) {
    Columns(list, {{"開催日", 1400}, {"馬場", 3000}});
}

void SetupRaceList(ListView& list) {
    Columns(list, {{"馬場", 800},
                   {"Ｒ", 400, Centre},
                   {"条件", 800, Centre},
                   {"特別", 1350, Centre},
                   {"頭", 400, Centre},
                   {"距離", 800, Centre},
                   {"発走", 800, Centre},
                   {"開催日", 1300, Centre},
                   {"ファイル", 1500, Centre}});
    // Race rows get check boxes.
    list.SetCheckBoxes(true);
}

void SetupPageDateList(ListView& list) {
    Columns(list, {{"開催日", 1000}});
}

void SetupPageFileList(ListView& list) {
    Columns(list, {{"ファイル", 2100}, {"フォルダ", 2000}});
}

void LayoutRaceCardGrid(Grid& grid) {
    // A grid with other than 10 columns or no header row is rebuilt before the widths are applied.
    if (grid.Cols() != 10 || grid.Rows() < 1) {
        SetupRaceCardGrid(grid);
    }
    Layout(grid, 1, {400, 1800, 500, 900, 500, 900, 500, 900, 500, 500}, {C, L, C, R, C, R, C, R, C, C}, 10);
}

void LayoutPairGrid(Grid& grid) {
    if (grid.Cols() != 10 || grid.Rows() < 1) {
        SetupPairGrid(grid);
    }
    Layout(grid, 0, {400, 500, 500, 900, 900, 1000, 1000, 800, 500, 500}, {C, C, C, C, R, R, R, R, C, C}, 10);
}

void LayoutNewspaperGrid(Grid& grid) {
    static const std::array<std::string_view, 14> captions = {
        "枠",
        "馬",
        "　　父系統　　　　オッズ\r\n　　馬　名　　　　予　想\r\n　　母　　　　　　Ｂ　　\r\n"
        "　　母の父　　　　脚　質\r\n　　馬　主　　　　逃先差追",
        "勝負服\r\n予想指数\r\n生産者\r\n産地",
        "斤量\r\n騎手\r\n性年\r\n毛色\r\n本賞金",
        "調教師\r\n所属\r\n誕生日\r\nLuckeyNo\r\n総賞金",
        "馬場別成績\r\n距離別成績\r\n\r\n左右廻直線",
        "全　　成績\r\n芝ダ　障害\r\n短中長距離\r\n稍重不馬場",
        "間隔",
        "Gallopia仔馬　\r\n\r\n前　走　☆：１㌔減　　\r\n△：２㌔減　　\r\n▲：３㌔減　　",
        "間隔",
        "by Pursewright　\r\n\r\n前々走　短～１６００ｍ　\r\n中～２２００ｍ　\r\n長～３６００ｍ　",
        "間隔",
        "３走前            ",
    };
    constexpr auto CB = Alignment::CentreBottom;
    if (grid.Rows() < 1) {
        grid.SetRows(1);
    }
    // The count is set to 14 here; the 14 widths passed to Layout then match it, so Layout does
    // not change it again.
    grid.SetCols(14);
    Layout(grid, 1, {300, 300, 3000, 1000, 1000, 1000, 1700, 1700, 280, 2630, 280, 2630, 280, 2630},
           {C, C, L, CB, C, C, C, C, C, L, C, L, C, L}, Grid::DefaultFontSize);
    for (int col = 0; col < 14; ++col) {
        grid.SetText(0, col, std::string(captions[static_cast<size_t>(col)]));
    }
    // Overrides the centred header alignment that Layout gave: the third column's header goes
    // left, and the three wide past-race headers go right.
    grid.SetFixedAlignment(2, Alignment::LeftCentre);
    for (int col : {9, 11, 13}) {
        grid.SetFixedAlignment(col, Alignment::RightCentre);
    }
    for (int col : {8, 10, 12}) {
        // The three narrow interval columns, 280 wide, get a 9-point header.
        grid.SetFontSize(0, col, 9);
    }
    // The captions hold up to five lines split by line breaks, so the header row is made tall.
    grid.SetRowHeight(0, 1200);
    grid.SetFixedBackColour(Colour::FromRgb(240, 240, 240));
    grid.SetSelectionColour(Colours::Magenta);
}

void LayoutPredictionGrid(Grid& grid) {
    if (grid.Cols() != 22 || grid.Rows() < 1) {
        SetupPredictionGrid(grid);
    }
    // Gives 4 + 12 + 6 = 22 widths, matching the 22 columns checked above.
    std::vector<int> widths = {1300, 800, 800, 2000};
    widths.insert(widths.end(), 12, 800);
    widths.insert(widths.end(), {900, 900, 900, 900, 900, 1800});
    std::vector<Alignment> aligns(22, C);
    // Indices 16 to 20 are the five 900-wide columns; they are right-aligned, and every other
    // column is centred.
    for (int col = 16; col <= 20; ++col) {
        aligns[static_cast<size_t>(col)] = R;
    }
    Layout(grid, 0, widths, aligns, 10);
    // Layout has just set the default grid font size; this replaces it with 10.
    grid.SetGridFontSize(10);
}

bool ClickPairGrid(Grid& grid, int row, int col) {
    // An empty grid, or a column outside the grid, leaves the grid unchanged and reports the click
    // as unhandled.
    if (grid.DataRows() <= 0 || col < 0 || col >= grid.Cols()) {
        return false;
    }
    // A header click sorts ascending by any column, odds or not, and counts as handled.
    if (row == 0) {
        grid.Sort(col, SortOrder::Ascending);
        return true;
    }
    // Only cells from PairColumn::FirstOdds to LastOdds, on a row inside the grid, toggle a pick.
    if (col < PairColumn::FirstOdds || col > PairColumn::LastOdds || row >= grid.Rows()) {
        return false;
    }
    grid.TogglePicked(row, col);
    return true;
}

} // namespace pw
