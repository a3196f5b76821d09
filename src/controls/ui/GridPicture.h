#pragma once
// A printable picture of a whole grid, as the printing commands send it to
// the printer: every row and column (not only what a window shows), drawn at
// 96 dots per inch (15 twips a pixel) with the cells' back and fore colours,
// the fixed cells, grid lines, font sizes and bold, multi-line texts,
// pictures (BMP or PNG files) and alignments.

#include "controls/Grid.h"
#include "controls/Twips.h"
#include "controls/ui/Fonts.h"

#include <QFont>
#include <QImage>
#include <QString>

class QPainter;
class QRect;

namespace pw {

// Twips per pixel of the grid pictures.
inline constexpr int TwipsPerPixel = 15;

// The text of a cell with its line breaks (CR LF) as "\n".
QString GridCellText(const Grid& grid, int row, int col);
// The font of a cell: the family (the grid font unless given) at the cell's
// size and weight.
QFont GridCellFont(const Grid& grid, int row, int col, const QString& family = GridFontFamily);
// Draws one cell (background, picture, text; no grid lines) into rect, as
// the picture draws it; grid widgets may draw their cells with it.
void PaintGridCell(QPainter& painter, const QRect& rect, const Grid& grid, int row, int col);

// The picture of the grid; a grid of no width or height gives a 1 x 1 white picture.
QImage GridPicture(const Grid& grid);

} // namespace pw
