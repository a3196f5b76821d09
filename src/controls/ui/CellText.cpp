#include "controls/ui/CellText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace pw {
namespace {

// The line broken into pieces no wider than width, character by character.
QStringList BreakAnywhere(const QString& line, const QFontMetrics& fm, int width) {
    QStringList pieces;
    QString piece;
    for (QChar c : line) {
        if (!piece.isEmpty() && fm.horizontalAdvance(piece + c) > width) {
            pieces << piece;
            piece.clear();
        }
        piece += c;
    }
    pieces << piece;
    return pieces;
}

// Draws one line; a line a little too wide for the rectangle is drawn
// narrower to fit (down to kLeastStretch of its width), a line wider still
// starts at the left so that its beginning shows.
constexpr double kLeastStretch = 0.45;

void DrawLine(QPainter& painter, const QRect& rect, int flags, const QString& line) {
    const int width = painter.fontMetrics().horizontalAdvance(line);
    if (width <= rect.width() || rect.width() <= 0) {
        painter.drawText(rect, flags, line);
        return;
    }
    const double stretch = static_cast<double>(rect.width()) / width;
    if (stretch < kLeastStretch) {
        painter.drawText(rect, (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft, line);
        return;
    }
    painter.save();
    painter.translate(rect.left(), 0);
    painter.scale(stretch, 1.0);
    painter.drawText(QRectF(0, rect.top(), width, rect.height()),
                     (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft, line);
    painter.restore();
}

} // namespace

void DrawCellText(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text) {
    const QFontMetrics fm(painter.font());
    QStringList lines = text.split(QLatin1Char('\n'));
    // A column about one full-width character wide reads top to bottom;
    // wider columns keep each line on one line.
    if (2 * rect.width() < 3 * fm.horizontalAdvance(QChar(0x3042))) {
        QStringList broken;
        for (const QString& line : lines) {
            broken << (fm.horizontalAdvance(line) > rect.width() ? BreakAnywhere(line, fm, rect.width())
                                                                 : QStringList{line});
        }
        lines = broken;
    }
    const int n = static_cast<int>(lines.size());
    if (n == 1) {
        DrawLine(painter, rect, static_cast<int>(alignment), lines.front());
        return;
    }
    int pitch = fm.lineSpacing();
    if (n * pitch > rect.height()) {
        pitch = std::max(1, rect.height() / n);
    }
    const int total = n * pitch;
    int y = rect.top() + (rect.height() - total) / 2;
    if (alignment & Qt::AlignTop) {
        y = rect.top();
    } else if (alignment & Qt::AlignBottom) {
        y = rect.top() + rect.height() - total;
    }
    const int horizontal = static_cast<int>(alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    for (const QString& line : lines) {
        DrawLine(painter, QRect(rect.left(), y, rect.width(), pitch), horizontal | Qt::TextDontClip, line);
        y += pitch;
    }
}

} // namespace pw
