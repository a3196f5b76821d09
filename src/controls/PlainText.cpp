/*
 * Writes grids and list views as tab-separated lines and passes every cell through EscapeCellText,
 * so tabs and line breaks inside a cell cannot split a row.
 */
#include "controls/PlainText.h"

namespace pw {

std::string EscapeCellText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            // A CR LF pair becomes a single "\n", as does a lone CR or LF.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            out += "\\n";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\') {
            // Doubling the backslash keeps an escaped line break distinct from a cell that really
            // holds a backslash followed by n.
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

std::string RenderGrid(const Grid& grid) {
    std::string out;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) {
            if (col > 0) {
                out += '\t';
            }
            out += EscapeCellText(grid.Text(row, col));
            Colour normal = grid.IsFixed(row, col) ? grid.FixedBackColour() : grid.DefaultBackColour();
            Colour back = grid.BackColour(row, col);
            // The comparison is with the default for the cell's kind, so an own colour equal to
            // that default prints nothing, such as a data cell toggled back to white on a white
            // grid.
            if (back != normal) {
                out += '|';
                out += back.Html();
            }
        }
        out += '\n';
    }
    return out;
}

std::string RenderListView(const ListView& list) {
    std::string out;
    int columns = list.ColumnCount();
    if (columns > 0) {
        if (list.CheckBoxes()) {
            // The leading tab leaves an empty caption above the check box cells, so the captions
            // line up with the item cells.
            out += '\t';
        }
        for (int col = 0; col < columns; ++col) {
            if (col > 0) {
                out += '\t';
            }
            out += EscapeCellText(list.Column(col).caption);
        }
        out += '\n';
    }
    for (std::size_t i = 0; i < list.Count(); ++i) {
        if (list.CheckBoxes()) {
            out += list.Checked(i) ? "[x]\t" : "[ ]\t";
        }
        // Without columns, each item prints its text and all its sub-items, so lines can differ in
        // cell count.
        int cells = columns > 0 ? columns : 1 + static_cast<int>(list.Item(i).subItems.size());
        for (int col = 0; col < cells; ++col) {
            if (col > 0) {
                out += '\t';
            }
            out += EscapeCellText(list.Text(i, col));
        }
        out += '\n';
    }
    return out;
}

} // namespace pw
