/*
 * Turns the filled prediction grid into the day summary, either as fixed-column text or as an HTML
 * table. SummaryKindColumns picks the range of pair columns. Both writers skip rows whose first
 * chosen pair column is blank, and start a new group whenever the date plus track changes.
 * HtmlColourText turns a cell's back colour into a bgcolor attribute through the HtmlColours
 * table. Every line ends with CR LF.
 */
#include "prediction/Summary.h"

#include "prediction/HtmlText.h"
#include "prediction/PredictionGrid.h"
#include "text/FixedText.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace pw {
namespace {

constexpr std::string_view Crlf = "\r\n";

// Windows colour values of the grid's cells and the HTML colours the summary
// shows them in.
constexpr std::pair<int, std::string_view> HtmlColours[] = {
    {8454143, " bgcolor=#FFFF66>"},  {12632319, " bgcolor=#FF99CC>"}, {12640511, " bgcolor=#FFCC00>"},
    {12648384, " bgcolor=#CCFF99>"}, {16761024, " bgcolor=#6699FF>"}, {16777088, " bgcolor=#66FFFF>"},
    {16777152, " bgcolor=#CCFFFF>"},
};

// The date and track texts are concatenated with no separator. Any change between written rows
// starts a new group.
std::string GroupKey(const Grid& grid, int row) {
    return grid.Text(row, PredictionColumn::Date) + grid.Text(row, PredictionColumn::Track);
}

void Line(std::string& out, std::string_view text) {
    out += text;
    out += Crlf;
}

void RowLine(std::string& out, std::string_view text) {
    out += "  ";
    Line(out, text);
}

void CellLine(std::string& out, std::string_view text) {
    out += "    ";
    Line(out, text);
}

} // namespace

SummaryColumns SummaryKindColumns(int kind) {
    switch (kind) {
    case 1:
        return {PredictionColumn::FirstHonshi, PredictionColumn::LastPair};
    case 2:
        // Kind 2 stops one column before the first 穴党 column, so kinds 2 and 3 split kind 1's
        // range without overlap.
        return {PredictionColumn::FirstHonshi, PredictionColumn::FirstAnato - 1};
    case 3:
        return {PredictionColumn::FirstAnato, PredictionColumn::LastPair};
    default:
        throw std::invalid_argument("summary kind " + std::to_string(kind) + " is not 1, 2 or 3");
    }
}

bool BlankCell(const Grid& grid, int row, int col) {
    return grid.Text(row, col).find_first_not_of(' ') == std::string::npos;
}

// Starts at row 1 so the header row is never taken as the date.
std::string SummaryDate(const Grid& grid, const SummaryColumns& columns) {
    for (int row = 1; row < grid.Rows(); ++row) {
        if (!BlankCell(grid, row, columns.from)) {
            return grid.Text(row, PredictionColumn::Date);
        }
    }
    return {};
}

std::string SummaryText(const Grid& grid, const SummaryColumns& columns, std::string_view version) {
    std::string out;
    std::string last;
    // Starts at row 0, so the header row is written too when its from-column is not blank. last
    // starts empty, so the first written row gets a leading empty line unless its date and track
    // are both empty.
    for (int row = 0; row < grid.Rows(); ++row) {
        if (BlankCell(grid, row, columns.from)) {
            continue;
        }
        std::string key = GroupKey(grid, row);
        if (key != last) {
            out += Crlf;
            last = std::move(key);
        }
        // Fixed fields of 12, 6, 6 and 22, then 6 per pair. For kind 1, with its 12 pair columns,
        // that makes 46 + 72 = 118 per line.
        std::string line = FixLeft(grid.Text(row, PredictionColumn::Date), 12) +
                           FixLeft(grid.Text(row, PredictionColumn::Track), 6) +
                           FixLeft(grid.Text(row, PredictionColumn::RaceText), 6) +
                           FixLeft(grid.Text(row, PredictionColumn::Name), 22);
        for (int col = columns.from; col <= columns.to; ++col) {
            line += FixLeft(grid.Text(row, col), 6);
        }
        Line(out, line);
    }
    out += Crlf;
    Line(out, "Pursewright ver " + std::string(version));
    return out;
}

std::string SummaryHtml(const Grid& grid, const SummaryColumns& columns, std::string_view version) {
    std::string title;
    // The title is the date of the first race row containing '/'; it stays empty when there is
    // none.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (grid.Text(row, PredictionColumn::Date).find('/') != std::string::npos) {
            title = grid.Text(row, PredictionColumn::Date);
            break;
        }
    }
    std::string out;
    Line(out, "<TITLE>Pursewright " + HtmlEscape(title) + "</TITLE>");
    Line(out, "<table border=1 cellspacing=0>");

    // The columns of a row: the race, the chosen pairs, the payouts.
    std::vector<int> shown;
    // Shown columns, in order: Date to Name, the chosen pairs, then Exacta to FirstWide + 2. That
    // covers the exacta, quinella and three wide payout columns.
    for (int col = PredictionColumn::Date; col <= PredictionColumn::Name; ++col) {
        shown.push_back(col);
    }
    for (int col = columns.from; col <= columns.to; ++col) {
        shown.push_back(col);
    }
    for (int col = PredictionColumn::Exacta; col <= PredictionColumn::FirstWide + 2; ++col) {
        shown.push_back(col);
    }

    // last starts at the header row's key, unlike the text summary. The first race row therefore
    // gets a caption only when its key differs from row 0's.
    std::string last = grid.Rows() > 0 ? GroupKey(grid, 0) : std::string();
    for (int row = 1; row < grid.Rows(); ++row) {
        if (BlankCell(grid, row, columns.from)) {
            continue;
        }
        std::string key = GroupKey(grid, row);
        if (key != last) {
            RowLine(out, "<tr>");
            for (int col : shown) {
                // The caption repeats grid row 0's texts for the shown columns, on a grey
                // background.
                CellLine(out, "<td nowrap align=Center bgcolor=#EBEBEB>" + HtmlEscape(grid.Text(0, col)) +
                                  "</td>");
            }
            RowLine(out, "</tr>");
            last = std::move(key);
        }
        RowLine(out, "<tr>");
        for (int col : shown) {
            std::string text = HtmlEscape(grid.Text(row, col));
            // The alignment follows the column order. Race columns are centred without colour,
            // pair columns are centred with their hit colour, and payout columns are right-aligned
            // with their colour. This relies on Name < pair columns < Exacta.
            if (col <= PredictionColumn::Name) {
                CellLine(out, "<td nowrap align=Center>" + text + "</td>");
            } else if (col <= PredictionColumn::LastPair) {
                // "&nbsp;" is written before each pair and payout text, so an empty cell still has
                // content.
                CellLine(out, "<td nowrap align=Center" + HtmlColourText(grid, row, col) + "&nbsp;" + text +
                                  "</td>");
            } else {
                CellLine(out, "<td nowrap align=Right" + HtmlColourText(grid, row, col) + "&nbsp;" + text +
                                  "</td>");
            }
        }
        RowLine(out, "</tr>");
    }
    Line(out, "</table>");
    Line(out, "<br>");
    Line(out, "<p>");
    Line(out, "払戻データ的中　　馬単（赤）　：馬連（青）　：ワイド（黄）<br>");
    Line(out, "<br>");
    Line(out, "Pursewright ver " + std::string(version));
    Line(out, "</p>");
    return out;
}

// Compares the cell's Windows colour value with each entry of HtmlColours. No back colour, or a
// value not in the table, gives plain ">".
std::string HtmlColourText(const Grid& grid, int row, int col) {
    const auto& back = grid.Cell(row, col).backColour;
    if (back) {
        for (const auto& [value, text] : HtmlColours) {
            if (back->Windows() == value) {
                return std::string(text);
            }
        }
    }
    return ">";
}

} // namespace pw
