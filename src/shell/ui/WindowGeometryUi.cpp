#include "shell/ui/WindowGeometryUi.h"

#include "controls/Twips.h"

#include <QWidget>

namespace pw {

void ApplyWindowGeometry(QWidget& window, const WindowGeometry& g) {
    const double dpiX = window.logicalDpiX();
    const double dpiY = window.logicalDpiY();
    window.move(TwipsToPixels(g.left, dpiX), TwipsToPixels(g.top, dpiY));
    if (g.HasSize()) {
        window.resize(TwipsToPixels(g.width, dpiX), TwipsToPixels(g.height, dpiY));
    }
}

std::optional<WindowGeometry> CaptureWindowGeometry(const QWidget& window) {
    if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return std::nullopt;
    }
    const double dpiX = window.logicalDpiX();
    const double dpiY = window.logicalDpiY();
    const QPoint p = window.pos();
    return WindowGeometry{PixelsToTwips(p.y(), dpiY), PixelsToTwips(p.x(), dpiX),
                          PixelsToTwips(window.width(), dpiX), PixelsToTwips(window.height(), dpiY)};
}

} // namespace pw
