#pragma once
// Grids of the odds viewer's panels on the command line.

#include "controls/Grid.h"

#include <iosfwd>

namespace pw::cli {

// One grid row a line, cells separated by tabs, texts as the grid shows them
// (escaped as in PlainText.h); a cell showing only a picture shows the
// picture's name in brackets, as "[name]".
void PrintGrid(std::ostream& out, const Grid& grid);

} // namespace pw::cli
