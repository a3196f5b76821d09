/*
 * Renders a Grid to a stream as plain text, taking each cell's text, or its picture's file stem
 * when the text is empty.
 */
#include "app/cli/GridOutput.h"

#include "controls/PlainText.h"

#include <filesystem>
#include <ostream>
#include <string>

namespace pw::cli {

void PrintGrid(std::ostream& out, const Grid& grid) {
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) {
            if (col > 0) {
                out << '\t';
            }
            const std::string& text = grid.Text(row, col);
            const std::string& picture = grid.Picture(row, col);
            // A cell with both text and a picture prints the text only; stem() drops folder and
            // extension, so a picture path "pics/up.png" prints as "[up]".
            if (text.empty() && !picture.empty()) {
                out << '[' << std::filesystem::path(picture).stem().string() << ']';
            } else {
                out << EscapeCellText(text);
            }
        }
        out << '\n';
    }
}

} // namespace pw::cli
