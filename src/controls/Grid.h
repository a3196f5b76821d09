#pragma once
// A grid of cells, as the program's windows show race cards, odds tables and
// lists: rows x columns of cells with text, colours, font size, bold, a
// picture and an alignment; per-row heights and per-column widths in twips;
// the first rows and columns may be fixed headers. Rows and columns are
// numbered from 0. Any row or column outside the grid throws
// std::out_of_range naming it.

#include "controls/Alignment.h"
#include "controls/CellOrder.h"
#include "controls/Colour.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pw {

// One cell. Unset optionals take the grid's defaults.
struct GridCell {
    std::string text;
    std::optional<Colour> backColour;
    std::optional<Colour> foreColour;
    std::optional<double> fontSize; // points
    bool bold = false;
    std::string picture; // file path or picture handle; empty for none
    Alignment pictureAlignment = Alignment::CentreCentre;
    std::optional<Alignment> alignment; // else the column's alignment
};

struct CellRef {
    int row = 0;
    int col = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

class Grid {
public:
    static constexpr int DefaultRowHeight = 300; // twips
    static constexpr int DefaultColWidth = 1000; // twips
    static constexpr double DefaultFontSize = 10.5;

    // One fixed header row and nothing else.
    Grid() : Grid(1, 1) {}
    // fixedRows and fixedCols at most rows and cols.
    Grid(int rows, int cols, int fixedRows = 1, int fixedCols = 0);

    int Rows() const { return static_cast<int>(cells_.size()); }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // Number of rows below the fixed rows.
    int DataRows() const { return Rows() - fixedRows_; }

    // Size changes keep the content of the cells that remain; new cells are
    // blank, new rows and columns have the default size and alignment. A
    // size below the fixed count lowers the fixed count with it.
    void SetRows(int rows);
    void SetCols(int cols);
    void Resize(int rows, int cols);
    void SetFixedRows(int fixedRows);
    void SetFixedCols(int fixedCols);

    // Inserts a blank row before row `at` (at == Rows() appends).
    void InsertRow(int at);
    void RemoveRow(int row);

    // Blanks every cell (text, colours, fonts, pictures, alignments);
    // sizes, widths, heights and column alignments stay.
    void Clear();

    bool IsFixed(int row, int col) const;

    // The cell itself, with its own settings.
    const GridCell& Cell(int row, int col) const;
    GridCell& Cell(int row, int col);

    const std::string& Text(int row, int col) const { return Cell(row, col).text; }
    void SetText(int row, int col, std::string text) { Cell(row, col).text = std::move(text); }

    // Colours, font size and alignment as shown: the cell's own or the
    // grid's default for fixed or data cells.
    Colour BackColour(int row, int col) const;
    void SetBackColour(int row, int col, Colour colour) { Cell(row, col).backColour = colour; }
    Colour ForeColour(int row, int col) const;
    void SetForeColour(int row, int col, Colour colour) { Cell(row, col).foreColour = colour; }
    double FontSize(int row, int col) const;
    void SetFontSize(int row, int col, double points) { Cell(row, col).fontSize = points; }
    bool Bold(int row, int col) const { return Cell(row, col).bold; }
    void SetBold(int row, int col, bool bold) { Cell(row, col).bold = bold; }
    const std::string& Picture(int row, int col) const { return Cell(row, col).picture; }
    void SetPicture(int row, int col, std::string picture, Alignment alignment = Alignment::CentreCentre);
    Alignment CellAlignment(int row, int col) const;
    void SetCellAlignment(int row, int col, Alignment alignment) { Cell(row, col).alignment = alignment; }

    int RowHeight(int row) const;
    void SetRowHeight(int row, int twips);
    int ColWidth(int col) const;
    void SetColWidth(int col, int twips);
    // Alignment of the column's data cells and of its fixed cells.
    Alignment ColAlignment(int col) const;
    void SetColAlignment(int col, Alignment alignment);
    Alignment FixedAlignment(int col) const;
    void SetFixedAlignment(int col, Alignment alignment);

    // Grid-wide defaults.
    Colour DefaultBackColour() const { return backColour_; }
    void SetDefaultBackColour(Colour colour) { backColour_ = colour; }
    Colour FixedBackColour() const { return fixedBackColour_; }
    void SetFixedBackColour(Colour colour) { fixedBackColour_ = colour; }
    Colour DefaultForeColour() const { return foreColour_; }
    void SetDefaultForeColour(Colour colour) { foreColour_ = colour; }
    Colour FixedForeColour() const { return fixedForeColour_; }
    void SetFixedForeColour(Colour colour) { fixedForeColour_ = colour; }
    Colour SelectionColour() const { return selectionColour_; }
    void SetSelectionColour(Colour colour) { selectionColour_ = colour; }
    double GridFontSize() const { return fontSize_; }
    void SetGridFontSize(double points) { fontSize_ = points; }

    // The current cell; kept inside the grid when it shrinks.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetCurrentCell(int row, int col);

    // Orders the rows below the fixed rows by the texts of column col
    // (numbers by value before other texts); rows move with everything
    // they hold, their height included. Equal texts keep their order.
    void Sort(int col, SortOrder order);

    // A picked cell is a data cell whose back colour is cyan. Toggling
    // turns a data cell cyan, or a cyan one white, and tells whether it is
    // picked now; a fixed cell is left alone (false).
    bool IsPicked(int row, int col) const;
    bool TogglePicked(int row, int col);
    // The picked cells of columns firstCol..lastCol (all columns by
    // default), column by column, each column from the top.
    std::vector<CellRef> PickedCells() const { return PickedCells(0, cols_ - 1); }
    std::vector<CellRef> PickedCells(int firstCol, int lastCol) const;

private:
    struct Column {
        int width = DefaultColWidth;
        Alignment alignment = Alignment::General;
        Alignment fixedAlignment = Alignment::General;
    };

    void CheckCell(int row, int col) const;
    void CheckRow(int row) const;
    void CheckCol(int col) const;

    std::vector<std::vector<GridCell>> cells_;
    std::vector<int> heights_;
    std::vector<Column> columns_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    Colour backColour_ = Colours::White;
    Colour fixedBackColour_ = Colours::ButtonFace;
    Colour foreColour_ = Colours::Black;
    Colour fixedForeColour_ = Colours::Black;
    Colour selectionColour_ = Colours::Blue;
    double fontSize_ = DefaultFontSize;
};

} // namespace pw
