/*
 * Renders a Grid into a QImage for printing. GridPicture works out the pixel edges of every column
 * and row from their twips sizes. For each cell it then calls PaintGridCell, which draws the
 * background, picture and text clipped to the cell, and it adds the cell's right and bottom grid
 * lines. Widgets can also call PaintGridCell on its own. Texts get "\n" breaks from GridCellText
 * and fonts from GridCellFont, and General alignment is settled by a number pattern match on the
 * text.
 */
#include "controls/ui/GridPicture.h"

#include "controls/ui/CellText.h"
#include "controls/ui/Fonts.h"
#include "controls/ui/GridModel.h"
#include "text/FileIO.h"

#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace pw {

namespace {

// Dots per inch of the picture: 1440 twips an inch, 15 twips a pixel.
constexpr double kDotsPerMetre = 96.0 / 0.0254;
// Space between a cell's border and its text, in pixels.
constexpr int kTextMargin = 2;

const QColor kFixedLine(0x80, 0x80, 0x80);
const QColor kDataLine(0xC0, 0xC0, 0xC0);

// A text General alignment puts at the right: a number such as "-1,234.5".
bool LooksNumeric(const QString& text) {
    // Matches "-1,234.5", " 42 " and ",5". "12." does not match, because a digit must end the
    // number.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?[0-9,]*\\.?[0-9]+\\s*$"));
    return number.match(text).hasMatch();
}

// Where a picture of the size goes inside the cell.
QPoint PicturePlace(const QRect& cell, const QSize& size, Alignment alignment) {
    // General counts as not numeric here, so it places the picture at the left, vertically
    // centred.
    const Qt::Alignment a = ui::ToQt(alignment, false);
    int x = cell.left();
    if (a & Qt::AlignHCenter) {
        x = cell.left() + (cell.width() - size.width()) / 2;
    } else if (a & Qt::AlignRight) {
        // right() is left() + width() - 1, hence the + 1: a 40 pixel picture in a cell from x 0 to
        // 99 starts at 60.
        x = cell.right() + 1 - size.width();
    }
    int y = cell.top() + (cell.height() - size.height()) / 2;
    if (a & Qt::AlignTop) {
        y = cell.top();
    } else if (a & Qt::AlignBottom) {
        y = cell.bottom() + 1 - size.height();
    }
    return {x, y};
}

} // namespace

QString GridCellText(const Grid& grid, int row, int col) {
    QString text = QString::fromStdString(grid.Text(row, col));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QFont GridCellFont(const Grid& grid, int row, int col, const QString& family) {
    return ProgramFont(family, grid.FontSize(row, col), grid.Bold(row, col));
}

void PaintGridCell(QPainter& painter, const QRect& rect, const Grid& grid, int row, int col) {
    painter.save();
    // Clipping keeps an oversized picture or a long text inside the cell. Save and restore leave
    // the caller's painter state as it was.
    painter.setClipRect(rect);
    painter.fillRect(rect, ui::ToQt(grid.BackColour(row, col)));

    const GridCell& cell = grid.Cell(row, col);
    if (!cell.picture.empty()) {
        // Read as a regular file only: a FIFO in its place never blocks the printout.
        QImage picture;
        if (auto bytes = ReadFileBytes(cell.picture)) {
            picture.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                                 static_cast<int>(bytes->size()));
        }
        // A missing, unreadable or undecodable file leaves the image null and no picture is drawn.
        // A loaded picture is drawn unscaled and cut by the clip.
        if (!picture.isNull()) {
            painter.drawImage(PicturePlace(rect, picture.size(), cell.pictureAlignment), picture);
        }
    }

    const QString text = GridCellText(grid, row, col);
    if (!text.isEmpty()) {
        painter.setFont(GridCellFont(grid, row, col));
        painter.setPen(ui::ToQt(grid.ForeColour(row, col)));
        // The margin applies only at the left and right; vertical alignment uses the full cell
        // height.
        const QRect inner = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
        DrawCellText(painter, inner, ui::ToQt(grid.CellAlignment(row, col), LooksNumeric(text)), text);
    }
    painter.restore();
}

QImage GridPicture(const Grid& grid) {
    // These are prefix sums of pixel widths: left[c] is column c's left edge and left.back() the
    // total width. With 15 twips a pixel, columns of 1500 and 750 twips give {0, 100, 150}.
    std::vector<int> left(grid.Cols() + 1, 0);
    for (int c = 0; c < grid.Cols(); ++c) {
        left[c + 1] = left[c] + TwipsToPixels(grid.ColWidth(c));
    }
    std::vector<int> top(grid.Rows() + 1, 0);
    for (int r = 0; r < grid.Rows(); ++r) {
        top[r + 1] = top[r] + TwipsToPixels(grid.RowHeight(r));
    }
    const int width = left.back();
    const int height = top.back();

    const bool empty = width == 0 || height == 0;
    // A grid with no width or height still gives a 1 x 1 white image rather than a null one.
    QImage image(empty ? 1 : width, empty ? 1 : height, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(kDotsPerMetre)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kDotsPerMetre)));
    image.fill(Qt::white);
    if (empty) {
        return image;
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c) {
            const QRect rect(left[c], top[r], left[c + 1] - left[c], top[r + 1] - top[r]);
            // Columns or rows of zero pixels are skipped, with neither cell nor line drawn.
            if (rect.isEmpty()) {
                continue;
            }
            PaintGridCell(painter, rect, grid, r, c);
            // Each cell draws its right and bottom line; fixed cells darker.
            painter.setPen(grid.IsFixed(r, c) ? kFixedLine : kDataLine);
            painter.drawLine(rect.topRight(), rect.bottomRight());
            painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        }
    }
    painter.setPen(kFixedLine);
    // The cells draw only their right and bottom lines, so this frame supplies the outer left and
    // top edges.
    painter.drawRect(0, 0, width - 1, height - 1);
    return image;
}

} // namespace pw
