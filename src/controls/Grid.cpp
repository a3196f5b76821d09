/*
 * Keeps the cells as a vector of rows, each cols_ cells wide, beside per-row heights and
 * per-column settings that every resize, insertion, removal and sort must keep the same length as
 * the rows and columns. Setters check their row or column before touching any vector, so a bad
 * index throws before anything changes. Display queries fall back from a cell's own optional
 * setting to the grid's defaults, and IsFixed decides whether the fixed or the data default
 * applies. A cell counts as picked purely because of its back colour.
 */
#include "controls/Grid.h"

#include <algorithm>
#include <stdexcept>

namespace pw {

namespace {

// Zero passes and only negatives throw, so grids, sizes and counts of zero are allowed.
void CheckCount(const char* what, int count) {
    if (count < 0) {
        throw std::out_of_range(std::string("grid ") + what + " " + std::to_string(count) + " is negative");
    }
}

} // namespace

// The fixed counts start at 0, so Resize cannot clip them. The SetFixed calls come after it
// because they throw when a count exceeds the new size; Grid(0, 0) with its default of one fixed
// row throws.
Grid::Grid(int rows, int cols, int fixedRows, int fixedCols) {
    Resize(rows, cols);
    SetFixedRows(fixedRows);
    SetFixedCols(fixedCols);
}

void Grid::SetRows(int rows) {
    CheckCount("row count", rows);
    cells_.resize(rows, std::vector<GridCell>(cols_));
    heights_.resize(rows, DefaultRowHeight);
    fixedRows_ = std::min(fixedRows_, rows);
    // With no rows the clamp range is 0..0, so the current row becomes 0 even though no row 0
    // exists.
    row_ = std::clamp(row_, 0, std::max(rows - 1, 0));
}

void Grid::SetCols(int cols) {
    CheckCount("column count", cols);
    for (auto& row : cells_) {
        row.resize(cols);
    }
    columns_.resize(cols);
    // cols_ is stored apart from the rows so that the width stays known when there are no rows.
    cols_ = cols;
    fixedCols_ = std::min(fixedCols_, cols);
    col_ = std::clamp(col_, 0, std::max(cols - 1, 0));
}

void Grid::Resize(int rows, int cols) {
    CheckCount("row count", rows);
    CheckCount("column count", cols);
    SetCols(cols);
    SetRows(rows);
}

void Grid::SetFixedRows(int fixedRows) {
    if (fixedRows < 0 || fixedRows > Rows()) {
        throw std::out_of_range("grid fixed rows " + std::to_string(fixedRows) + " outside 0.." +
                                std::to_string(Rows()));
    }
    fixedRows_ = fixedRows;
}

void Grid::SetFixedCols(int fixedCols) {
    if (fixedCols < 0 || fixedCols > cols_) {
        throw std::out_of_range("grid fixed columns " + std::to_string(fixedCols) + " outside 0.." +
                                std::to_string(cols_));
    }
    fixedCols_ = fixedCols;
}

void Grid::InsertRow(int at) {
    if (at < 0 || at > Rows()) {
        throw std::out_of_range("grid row " + std::to_string(at) + " outside 0.." + std::to_string(Rows()) +
                                " for insertion");
    }
    cells_.insert(cells_.begin() + at, std::vector<GridCell>(cols_));
    heights_.insert(heights_.begin() + at, DefaultRowHeight);
}

void Grid::RemoveRow(int row) {
    CheckRow(row);
    cells_.erase(cells_.begin() + row);
    heights_.erase(heights_.begin() + row);
    // Removing a row can leave fewer rows than the fixed count, so the count is lowered: one row,
    // one fixed, remove row 0, and fixedRows_ becomes 0.
    fixedRows_ = std::min(fixedRows_, Rows());
    row_ = std::clamp(row_, 0, std::max(Rows() - 1, 0));
}

void Grid::Clear() {
    for (auto& row : cells_) {
        // Assigning a default GridCell resets every optional, so each cell takes the grid defaults
        // again; heights and column settings live in other vectors and stay.
        std::fill(row.begin(), row.end(), GridCell{});
    }
}

bool Grid::IsFixed(int row, int col) const {
    CheckCell(row, col);
    // A cell is fixed if it lies in a fixed row or in a fixed column.
    return row < fixedRows_ || col < fixedCols_;
}

const GridCell& Grid::Cell(int row, int col) const {
    CheckCell(row, col);
    return cells_[row][col];
}

GridCell& Grid::Cell(int row, int col) {
    CheckCell(row, col);
    return cells_[row][col];
}

Colour Grid::BackColour(int row, int col) const {
    const auto& cell = Cell(row, col);
    return cell.backColour.value_or(IsFixed(row, col) ? fixedBackColour_ : backColour_);
}

Colour Grid::ForeColour(int row, int col) const {
    const auto& cell = Cell(row, col);
    return cell.foreColour.value_or(IsFixed(row, col) ? fixedForeColour_ : foreColour_);
}

double Grid::FontSize(int row, int col) const {
    return Cell(row, col).fontSize.value_or(fontSize_);
}

void Grid::SetPicture(int row, int col, std::string picture, Alignment alignment) {
    auto& cell = Cell(row, col);
    cell.picture = std::move(picture);
    cell.pictureAlignment = alignment;
}

Alignment Grid::CellAlignment(int row, int col) const {
    const auto& cell = Cell(row, col);
    if (cell.alignment) {
        return *cell.alignment;
    }
    // Only fixed rows choose the fixed alignment, so a cell in a fixed column below the fixed rows
    // takes the column's data alignment.
    return row < fixedRows_ ? columns_[col].fixedAlignment : columns_[col].alignment;
}

int Grid::RowHeight(int row) const {
    CheckRow(row);
    return heights_[row];
}

void Grid::SetRowHeight(int row, int twips) {
    CheckRow(row);
    CheckCount("row height", twips);
    heights_[row] = twips;
}

int Grid::ColWidth(int col) const {
    CheckCol(col);
    return columns_[col].width;
}

void Grid::SetColWidth(int col, int twips) {
    CheckCol(col);
    CheckCount("column width", twips);
    columns_[col].width = twips;
}

Alignment Grid::ColAlignment(int col) const {
    CheckCol(col);
    return columns_[col].alignment;
}

void Grid::SetColAlignment(int col, Alignment alignment) {
    CheckCol(col);
    columns_[col].alignment = alignment;
}

Alignment Grid::FixedAlignment(int col) const {
    CheckCol(col);
    return columns_[col].fixedAlignment;
}

void Grid::SetFixedAlignment(int col, Alignment alignment) {
    CheckCol(col);
    columns_[col].fixedAlignment = alignment;
}

void Grid::SetCurrentCell(int row, int col) {
    CheckCell(row, col);
    row_ = row;
    col_ = col;
}

void Grid::Sort(int col, SortOrder order) {
    CheckCol(col);
    std::vector<CellSortKey> keys;
    // Only rows from fixedRows_ down get a key, so keys[k] belongs to row fixedRows_ + k.
    keys.reserve(DataRows());
    for (int row = fixedRows_; row < Rows(); ++row) {
        keys.push_back(MakeSortKey(cells_[row][col].text));
    }
    // positions[i] is the data row that lands in data slot i. With fixedRows_ 1 and positions
    // {2,0,1}, row 1 becomes old row 3, row 2 becomes old row 1 and row 3 becomes old row 2.
    auto positions = SortedOrder(keys, order);
    std::vector<std::vector<GridCell>> cells;
    std::vector<int> heights;
    cells.reserve(positions.size());
    heights.reserve(positions.size());
    for (auto position : positions) {
        // The rows are gathered in a scratch vector first, because moving them in place would
        // overwrite rows that have not been read yet.
        cells.push_back(std::move(cells_[fixedRows_ + position]));
        heights.push_back(heights_[fixedRows_ + position]);
    }
    std::move(cells.begin(), cells.end(), cells_.begin() + fixedRows_);
    std::copy(heights.begin(), heights.end(), heights_.begin() + fixedRows_);
}

bool Grid::IsPicked(int row, int col) const {
    // A data cell with no colour of its own also counts as picked when the grid's data default is
    // cyan.
    return !IsFixed(row, col) && BackColour(row, col) == Colours::Cyan;
}

bool Grid::TogglePicked(int row, int col) {
    if (IsFixed(row, col)) {
        return false;
    }
    bool picked = !IsPicked(row, col);
    // Unpicking stores white as the cell's own colour, so afterwards the cell no longer follows
    // the grid default.
    SetBackColour(row, col, picked ? Colours::Cyan : Colours::White);
    return picked;
}

std::vector<CellRef> Grid::PickedCells(int firstCol, int lastCol) const {
    std::vector<CellRef> picked;
    // This test runs before the column checks, so an empty range never throws; PickedCells() on a
    // grid with no columns asks for 0..-1 and gets an empty list.
    if (firstCol > lastCol) {
        return picked;
    }
    CheckCol(firstCol);
    CheckCol(lastCol);
    for (int col = firstCol; col <= lastCol; ++col) {
        for (int row = fixedRows_; row < Rows(); ++row) {
            if (IsPicked(row, col)) {
                picked.push_back({row, col});
            }
        }
    }
    return picked;
}

void Grid::CheckCell(int row, int col) const {
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_) {
        throw std::out_of_range("grid cell (row " + std::to_string(row) + ", col " + std::to_string(col) +
                                ") outside " + std::to_string(Rows()) + " rows x " + std::to_string(cols_) +
                                " cols");
    }
}

void Grid::CheckRow(int row) const {
    if (row < 0 || row >= Rows()) {
        throw std::out_of_range("grid row " + std::to_string(row) + " outside " + std::to_string(Rows()) +
                                " rows");
    }
}

void Grid::CheckCol(int col) const {
    if (col < 0 || col >= cols_) {
        throw std::out_of_range("grid col " + std::to_string(col) + " outside " + std::to_string(cols_) +
                                " cols");
    }
}

} // namespace pw
