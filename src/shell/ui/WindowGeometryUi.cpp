/*
 * Converts saved twip geometry to pixels at the window's own logical DPI, and pixels back to
 * twips, and keeps windows inside the usable area of the nearest screen. ApplyWindowGeometry moves
 * and sizes the window, then hands it to FitWindowToScreen. FitWindowToScreen fits it at once
 * through FitNow. For a window not yet visible, it also attaches a one-shot FitWhenShown filter
 * that fits again on the first Show event, when the frame is known. FitNow passes the screen area
 * and frame sizes to ScreenFit's FitMinimum and FitOnScreen and changes the window only where
 * their results differ from its current state.
 */
#include "shell/ui/WindowGeometryUi.h"

#include "controls/Twips.h"
#include "shell/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pw {
namespace {

// Declared ahead so that FitWhenShown, defined above its body, can call it.
void FitNow(QWidget& window);

// Fits a window once more when it is first shown, when the window system
// has given it its frame.
class FitWhenShown : public QObject {
public:
    // The object name by which FitWindowToScreen finds a filter already attached, so that repeated
    // calls before the first show add only one.
    static constexpr const char* Name = "FitWhenShown";
    // Parented to the window, so a filter whose window is never shown goes with the window.
    explicit FitWhenShown(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QLatin1String(Name));
        window.installEventFilter(this);
    }
    // Always returns false, so the Show event still reaches the window; on it the filter unhooks
    // itself before fitting and then schedules its own deletion, so the fit runs once.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            FitNow(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

// The screen the window is on or nearest to: the one holding its centre,
// else the primary screen.
QScreen* NearestScreen(const QWidget& window) {
    // screenAt gives null when the centre lies on no screen, as with a place saved on a screen no
    // longer present.
    if (QScreen* s = QGuiApplication::screenAt(window.geometry().center())) {
        return s;
    }
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

} // namespace

// The place is always applied, the size only when HasSize, so a geometry without a size keeps the
// window's current size; each axis uses its own DPI.
void ApplyWindowGeometry(QWidget& window, const WindowGeometry& g) {
    const double dpiX = window.logicalDpiX();
    const double dpiY = window.logicalDpiY();
    window.move(TwipsToPixels(g.left, dpiX), TwipsToPixels(g.top, dpiY));
    if (g.HasSize()) {
        window.resize(TwipsToPixels(g.width, dpiX), TwipsToPixels(g.height, dpiY));
    }
    FitWindowToScreen(window);
}

void FitWindowToScreen(QWidget& window) {
    FitNow(window);
    if (!window.isVisible() &&
        !window.findChild<QObject*>(QLatin1String(FitWhenShown::Name), Qt::FindDirectChildrenOnly)) {
        new FitWhenShown(window);
    }
}

namespace {

void FitNow(QWidget& window) {
    QScreen* screen = NearestScreen(window);
    if (!screen) {
        return;
    }
    // The available geometry leaves out the parts of the screen that taskbars and docks reserve.
    const QRect a = screen->availableGeometry();
    const ScreenRect area{a.x(), a.y(), a.width(), a.height()};
    // The frame's width and height beside the client area; none before the
    // window system has framed the window.
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    const int frameW = std::max(0, frame.width() - inner.width());
    const int frameH = std::max(0, frame.height() - inner.height());
    const QSize designed = window.minimumSize();
    // The designed minimum is a client size; setMinimumSize is called only when FitMinimum returns
    // something else, so a minimum the screen can hold stays as set.
    const MinimumSize minimum = FitMinimum({designed.width(), designed.height()}, area, frameW, frameH);
    if (minimum.width != designed.width() || minimum.height != designed.height()) {
        window.setMinimumSize(minimum.width, minimum.height);
    }
    // The outer rectangle is fitted: x() and y() are the frame's corner for a top-level window,
    // and the frame is added to the client size, then taken off again; e.g. a client of 800x600
    // with a 10x30 frame is fitted as 810x630, and a fitted 810x600 resizes the client to 800x570.
    const ScreenRect fitted =
        FitOnScreen({window.x(), window.y(), inner.width() + frameW, inner.height() + frameH}, area);
    if (fitted.width - frameW != inner.width() || fitted.height - frameH != inner.height()) {
        window.resize(fitted.width - frameW, fitted.height - frameH);
    }
    if (fitted.x != window.x() || fitted.y != window.y()) {
        window.move(fitted.x, fitted.y);
    }
}

} // namespace

// pos() is the frame's corner, the same point ApplyWindowGeometry moves, so a captured place comes
// back to where it was, apart from twip rounding.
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
