#pragma once
// Grids and list views as plain text for the command line: one line per row,
// cells separated by tabs. Inside a cell a line break shows as "\n", a tab
// as "\t" and a backslash as "\\", so every row stays on one line.

#include "controls/Grid.h"
#include "controls/ListView.h"

#include <string>
#include <string_view>

namespace pw {

// A cell text with its line breaks, tabs and backslashes escaped.
std::string EscapeCellText(std::string_view text);

// Every row of the grid, fixed rows included. A cell whose back colour
// differs from the grid's default for its kind (fixed or data) is followed
// by "|#RRGGBB".
std::string RenderGrid(const Grid& grid);

// A line of column captions when the list has columns, then one line per
// item with one cell per column (every text and sub-item when there are no
// columns). With check boxes each line starts with "[x]" or "[ ]" and a tab.
std::string RenderListView(const ListView& list);

} // namespace pw
