#pragma once
// Drawing a cell's text as the program's grids show it: lines broken at
// "\n"; in a column too narrow for two full-width characters, a line with
// Japanese text that does not fit is broken after every character that
// fills the width (the newspaper's interval columns read top to bottom;
// numbers stay on one line); and when the lines are more than the cell's
// height holds at the font's line spacing, they are drawn closer together
// so every line stays inside the cell.

#include <QRect>
#include <QString>

class QPainter;

namespace pw {

// Draws text with the painter's font and pen inside rect at the alignment.
void DrawCellText(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text);

} // namespace pw
