#pragma once
// The day summary written from the prediction grid: the races with the
// chosen pairs (all, 本紙 only or 穴党 only) as a fixed-column text or as an
// HTML table with the hits coloured. The texts are UTF-8 with CR LF line
// ends; the writer stores them in Shift-JIS.

#include "controls/Grid.h"

#include <string>
#include <string_view>

namespace pw {

// The summary kinds: 1 all pairs, 2 本紙 only, 3 穴党 only.
struct SummaryColumns {
    int from = 0;
    int to = 0;
};

// Columns 4..15, 4..9 or 10..15; any other kind throws std::invalid_argument.
SummaryColumns SummaryKindColumns(int kind);

// True when the cell text, trimmed of spaces, is empty.
bool BlankCell(const Grid& grid, int row, int col);

// Column 0 of the first race row whose column `from` is not blank; "" when
// there is none (nothing to write).
std::string SummaryDate(const Grid& grid, const SummaryColumns& columns);

// The text summary: for each row (header included) whose column `from` is
// not blank, an empty line before a new date-and-track group, then the date
// in 12 bytes, track in 6, race in 6, name in 22 and each chosen pair in 6;
// after the rows an empty line and "Pursewright ver " + version.
std::string SummaryText(const Grid& grid, const SummaryColumns& columns, std::string_view version);

// The HTML summary: a caption row before each new date-and-track group, a
// row per race with the hit colours of its pair and payout cells, and the
// legend of the colours.
std::string SummaryHtml(const Grid& grid, const SummaryColumns& columns, std::string_view version);

// The closing of a cell's opening tag by its back colour: " bgcolor=#FFFF66>"
// for light yellow and the other colours of the grid, ">" for any other.
std::string HtmlColourText(const Grid& grid, int row, int col);

} // namespace pw
