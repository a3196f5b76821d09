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

} // namespace

void DrawCellText(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text) {
    const QFontMetrics fm(painter.font());
    QStringList lines = text.split(QLatin1Char('\n'));
    if (rect.width() < 2 * fm.horizontalAdvance(QChar(0x3042))) {
        QStringList broken;
        for (const QString& line : lines) {
            broken << (fm.horizontalAdvance(line) > rect.width() ? BreakAnywhere(line, fm, rect.width())
                                                                 : QStringList{line});
        }
        lines = broken;
    }
    const int n = static_cast<int>(lines.size());
    if (n == 1) {
        painter.drawText(rect, static_cast<int>(alignment), text);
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
        painter.drawText(QRect(rect.left(), y, rect.width(), pitch), horizontal | Qt::TextDontClip, line);
        y += pitch;
    }
}

} // namespace pw
