#pragma once
// Drawing a cell's text as the program's grids show it: lines broken at
// "\n"; in a column narrower than one and a half full-width characters, a line with
// Japanese text that does not fit is broken after every character that
// fills the width (the newspaper's interval columns, about one character
// wide, read top to bottom;
// numbers stay on one line); and when the lines are more than the cell's
// height holds at the font's line spacing, they are drawn closer together
// so every line stays inside the cell. In wider columns a line never
// breaks: one a little too wide is drawn narrower to fit, one much too wide
// shows its beginning (the cell clips the rest).

#include <QRect>
#include <QString>

class QPainter;

namespace pw {

// Draws text with the painter's font and pen inside rect at the alignment.
void DrawCellText(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text);

} // namespace pw
