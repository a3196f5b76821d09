/*
 * Checks Grid, a table of cells with per-cell text, colours, font, picture and alignment, plus row
 * heights, column widths and leading fixed rows and columns. Sort reorders only the rows below the
 * fixed ones, carrying each row's cell formatting and height along, and keeps equal keys in their
 * order. Picking toggles a non-fixed cell between cyan and white, and PickedCells lists picks
 * column by column. Accessors check their indexes and throw std::out_of_range naming them.
 */
#include "controls/Grid.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace pw {
namespace {

// Returns the texts of one column, top to bottom, so a whole column can be compared at once.
std::vector<std::string> Column(const Grid& grid, int col) {
    std::vector<std::string> texts;
    for (int row = 0; row < grid.Rows(); ++row) {
        texts.push_back(grid.Text(row, col));
    }
    return texts;
}

// A header row and one data row per text in column 1; column 0 numbers the
// rows as they were filled.
Grid GridOf(const std::vector<std::string>& texts) {
    Grid grid(static_cast<int>(texts.size()) + 1, 2);
    grid.SetText(0, 0, "No");
    grid.SetText(0, 1, "オッズ");
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        grid.SetText(i + 1, 0, std::to_string(i + 1));
        grid.SetText(i + 1, 1, texts[i]);
    }
    return grid;
}

// Ascending puts numbers by value, then texts with the empty one first. Descending reverses both
// groups but keeps numbers first, and equal values ("10", "10.0") stay in fill order.
TEST(Grid, SortsNumbersByValueBeforeTexts) {
    const std::vector<std::string> odds = {"12.5", "ﾄﾘｹｼ", "3.4", "", "1,234", "abc", "10", "10.0", "Z"};
    struct Case {
        SortOrder order;
        std::vector<std::string> expected;
    } cases[] = {
        {SortOrder::Ascending, {"オッズ", "3.4", "10", "10.0", "12.5", "1,234", "", "Z", "abc", "ﾄﾘｹｼ"}},
        {SortOrder::Descending, {"オッズ", "1,234", "12.5", "10", "10.0", "3.4", "ﾄﾘｹｼ", "abc", "Z", ""}},
    };
    for (const auto& c : cases) {
        Grid grid = GridOf(odds);
        grid.Sort(1, c.order);
        EXPECT_EQ(Column(grid, 1), c.expected);
        // equal values keep their order: "10" was row 7, "10.0" row 8
        auto rows = Column(grid, 0);
        auto at = std::find(rows.begin(), rows.end(), "7");
        ASSERT_NE(at + 1, rows.end());
        EXPECT_EQ(*(at + 1), "8");
    }
}

TEST(Grid, SortMovesRowsWithAllTheyHold) {
    // Row 1 (5.0) carries formatting on several of its cells; after sorting it becomes row 3.
    Grid grid = GridOf({"5.0", "1.5", "3.2"});
    grid.SetBackColour(1, 0, Colours::Pink);
    grid.SetBold(1, 1, true);
    grid.SetFontSize(1, 1, 9);
    grid.SetPicture(1, 0, "silks/BN000001.bmp", Alignment::CentreTop);
    grid.SetForeColour(1, 0, Colours::Red);
    grid.SetCellAlignment(1, 1, Alignment::RightTop);
    grid.SetRowHeight(1, 1330);
    grid.SetBackColour(0, 1, Colours::Grey);

    grid.Sort(1, SortOrder::Ascending);

    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"No", "2", "3", "1"}));
    EXPECT_EQ(grid.BackColour(3, 0), Colours::Pink);
    EXPECT_TRUE(grid.Bold(3, 1));
    EXPECT_EQ(grid.FontSize(3, 1), 9);
    EXPECT_EQ(grid.Picture(3, 0), "silks/BN000001.bmp");
    EXPECT_EQ(grid.Cell(3, 0).pictureAlignment, Alignment::CentreTop);
    EXPECT_EQ(grid.ForeColour(3, 0), Colours::Red);
    EXPECT_EQ(grid.CellAlignment(3, 1), Alignment::RightTop);
    EXPECT_EQ(grid.RowHeight(3), 1330);
    // Row 1 now holds the old row 2, with default height and colour, so no formatting stayed
    // behind.
    EXPECT_EQ(grid.RowHeight(1), Grid::DefaultRowHeight);
    EXPECT_EQ(grid.BackColour(1, 0), Colours::White);
    EXPECT_FALSE(grid.Bold(1, 1));
    // the header stays where it is
    EXPECT_EQ(grid.BackColour(0, 1), Colours::Grey);
}

TEST(Grid, SortLeavesAllFixedRowsAlone) {
    // The third argument is the fixed row count: rows 0 and 1 keep 9 and 8, and only 7, 6 and 5
    // are sorted.
    Grid grid(5, 1, 2);
    for (int row = 0; row < 5; ++row) {
        grid.SetText(row, 0, std::to_string(9 - row));
    }
    grid.Sort(0, SortOrder::Ascending);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"9", "8", "5", "6", "7"}));
    Grid empty(1, 3);
    empty.Sort(2, SortOrder::Descending); // a header alone is no error
    EXPECT_EQ(empty.Rows(), 1);
}

TEST(Grid, PickToggleBetweenCyanAndWhite) {
    // One fixed row and one fixed column. TogglePicked returns the cell's new picked state.
    Grid grid(4, 6, 1, 1);
    EXPECT_FALSE(grid.IsPicked(1, 3));
    EXPECT_TRUE(grid.TogglePicked(1, 3));
    EXPECT_EQ(grid.BackColour(1, 3), Colours::Cyan);
    EXPECT_TRUE(grid.IsPicked(1, 3));
    EXPECT_FALSE(grid.TogglePicked(1, 3));
    EXPECT_EQ(grid.BackColour(1, 3), Colours::White);
    EXPECT_FALSE(grid.IsPicked(1, 3));

    // a hit colour is no pick; toggling it picks the cell
    grid.SetBackColour(2, 3, Colours::LightCyan);
    EXPECT_FALSE(grid.IsPicked(2, 3));
    EXPECT_TRUE(grid.TogglePicked(2, 3));

    // fixed cells are never picked, even when cyan
    for (CellRef fixed : {CellRef{0, 3}, CellRef{2, 0}}) {
        EXPECT_FALSE(grid.TogglePicked(fixed.row, fixed.col));
        // Fixed cells keep their ButtonFace colour when toggled.
        EXPECT_EQ(grid.BackColour(fixed.row, fixed.col), Colours::ButtonFace);
        grid.SetBackColour(fixed.row, fixed.col, Colours::Cyan);
        EXPECT_FALSE(grid.IsPicked(fixed.row, fixed.col));
    }
}

TEST(Grid, PickedCellsColumnByColumn) {
    Grid grid(5, 6);
    for (CellRef cell : {CellRef{3, 1}, CellRef{2, 4}, CellRef{1, 4}, CellRef{4, 1}, CellRef{1, 5}}) {
        grid.TogglePicked(cell.row, cell.col);
    }
    grid.TogglePicked(1, 5); // picked and un-picked again
    grid.SetBackColour(0, 2, Colours::Cyan);
    // Picks are ordered by column, then row. (1,5) was toggled twice and is gone, and the cyan
    // cell in row 0 is not listed.
    EXPECT_EQ(grid.PickedCells(), (std::vector<CellRef>{{3, 1}, {4, 1}, {1, 4}, {2, 4}}));
    // A range starting at column 3 returns only column 4's picks, and a start past the end returns
    // none.
    EXPECT_EQ(grid.PickedCells(3, 5), (std::vector<CellRef>{{1, 4}, {2, 4}}));
    EXPECT_TRUE(grid.PickedCells(5, 4).empty());
}

// Every bad index throws out_of_range whose message names it, and the size is unchanged
// afterwards. InsertRow(5) fails on four rows, while InsertRow at Rows() appends.
TEST(Grid, OutsideTheGridThrowsNamingTheCell) {
    Grid grid(4, 3);
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"Text", [&] { (void)grid.Text(4, 1); }, "row 4, col 1"},
        {"SetText", [&] { grid.SetText(-1, 0, "x"); }, "row -1, col 0"},
        {"BackColour", [&] { (void)grid.BackColour(0, 3); }, "row 0, col 3"},
        {"SetBold", [&] { grid.SetBold(2, 7, true); }, "row 2, col 7"},
        {"TogglePicked", [&] { grid.TogglePicked(9, 1); }, "row 9, col 1"},
        {"IsPicked", [&] { (void)grid.IsPicked(1, -2); }, "row 1, col -2"},
        {"SetCurrentCell", [&] { grid.SetCurrentCell(4, 0); }, "row 4, col 0"},
        {"RowHeight", [&] { (void)grid.RowHeight(4); }, "row 4"},
        {"RemoveRow", [&] { grid.RemoveRow(-1); }, "row -1"},
        {"InsertRow", [&] { grid.InsertRow(5); }, "row 5"},
        {"ColWidth", [&] { (void)grid.ColWidth(3); }, "col 3"},
        {"SetColAlignment", [&] { grid.SetColAlignment(-1, Alignment::LeftTop); }, "col -1"},
        {"Sort", [&] { grid.Sort(3, SortOrder::Ascending); }, "col 3"},
        {"PickedCells", [&] { (void)grid.PickedCells(0, 3); }, "col 3"},
        {"SetFixedRows", [&] { grid.SetFixedRows(5); }, "fixed rows 5"},
        {"SetFixedCols", [&] { grid.SetFixedCols(-1); }, "fixed columns -1"},
        {"SetRows", [&] { grid.SetRows(-1); }, "row count -1"},
        {"Resize", [&] { grid.Resize(2, -3); }, "column count -3"},
        {"SetColWidth", [&] { grid.SetColWidth(0, -10); }, "column width -10"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << " did not throw";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Cols(), 3);
}

TEST(Grid, ResizeKeepsWhatRemains) {
    Grid grid(3, 3, 1, 1);
    grid.SetText(1, 1, "keep");
    grid.SetText(2, 2, "drop");
    grid.SetColWidth(1, 1800);
    grid.SetColAlignment(1, Alignment::LeftCentre);
    grid.SetCurrentCell(2, 2);

    // Shrinking drops the cells beyond the new size and pulls the current cell (2,2) back into
    // range at (1,1).
    grid.Resize(2, 2);
    EXPECT_EQ(grid.Text(1, 1), "keep");
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);

    // Growing back gives blank cells, so "drop" is gone. Kept columns keep their width and
    // alignment, and new ones get the defaults.
    grid.Resize(4, 5);
    EXPECT_EQ(grid.Text(1, 1), "keep");
    EXPECT_EQ(grid.Text(2, 2), "");
    EXPECT_EQ(grid.ColWidth(1), 1800);
    EXPECT_EQ(grid.ColAlignment(1), Alignment::LeftCentre);
    EXPECT_EQ(grid.ColWidth(4), Grid::DefaultColWidth);
    EXPECT_EQ(grid.ColAlignment(4), Alignment::General);
    EXPECT_EQ(grid.RowHeight(3), Grid::DefaultRowHeight);

    // emptied to nothing, the fixed counts go with it
    grid.Resize(0, 0);
    EXPECT_EQ(grid.FixedRows(), 0);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_TRUE(grid.PickedCells().empty());
}

TEST(Grid, CellsShowTheDefaultsOfTheirKind) {
    // Unset properties show defaults by kind: fixed cells get ButtonFace and the fixed fore colour
    // and alignment, while other cells get white, black and their column's alignment.
    Grid grid(3, 3, 1, 1);
    grid.SetColAlignment(2, Alignment::RightCentre);
    grid.SetFixedAlignment(2, Alignment::CentreCentre);
    grid.SetGridFontSize(10.5);
    grid.SetFixedForeColour(Colours::Blue);

    EXPECT_EQ(grid.BackColour(0, 2), Colours::ButtonFace);
    EXPECT_EQ(grid.BackColour(1, 0), Colours::ButtonFace);
    EXPECT_EQ(grid.BackColour(1, 2), Colours::White);
    EXPECT_EQ(grid.ForeColour(0, 2), Colours::Blue);
    EXPECT_EQ(grid.ForeColour(1, 2), Colours::Black);
    EXPECT_EQ(grid.CellAlignment(0, 2), Alignment::CentreCentre);
    EXPECT_EQ(grid.CellAlignment(1, 2), Alignment::RightCentre);
    EXPECT_EQ(grid.FontSize(1, 1), 10.5);

    // Changing the default back colour recolours non-fixed cells that have no colour of their own.
    grid.SetDefaultBackColour(Colours::PaleCyan);
    EXPECT_EQ(grid.BackColour(2, 2), Colours::PaleCyan);
}

TEST(Grid, ClearBlanksCellsButKeepsTheLayout) {
    Grid grid(2, 2);
    grid.SetText(1, 1, "x");
    grid.SetBackColour(1, 1, Colours::Pink);
    grid.SetPicture(1, 0, "a.bmp");
    grid.SetColWidth(1, 2630);
    grid.SetRowHeight(1, 1200);
    // Clear resets each cell's text, colour and picture, while widths, heights and the row count
    // stay.
    grid.Clear();
    EXPECT_EQ(grid.Cell(1, 1).text, "");
    // After Clear, the back colour is unset rather than set to white.
    EXPECT_FALSE(grid.Cell(1, 1).backColour);
    EXPECT_EQ(grid.Picture(1, 0), "");
    EXPECT_EQ(grid.ColWidth(1), 2630);
    EXPECT_EQ(grid.RowHeight(1), 1200);
    EXPECT_EQ(grid.Rows(), 2);
}

TEST(Grid, InsertAndRemoveRows) {
    Grid grid = GridOf({"a", "b"});
    // InsertRow(i) puts a blank row at i and shifts later rows down; at Rows() it appends.
    grid.InsertRow(2);
    grid.SetRowHeight(2, 40);
    grid.InsertRow(grid.Rows());
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"オッズ", "a", "", "b", ""}));
    EXPECT_EQ(grid.RowHeight(2), 40);
    // Removing row 2 takes its height with it, so the row that moves up has the default height.
    grid.RemoveRow(2);
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"オッズ", "a", "b", ""}));
    EXPECT_EQ(grid.RowHeight(2), Grid::DefaultRowHeight);
}

} // namespace
} // namespace pw
