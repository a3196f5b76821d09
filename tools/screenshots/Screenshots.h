#pragma once
// The screenshot tour: drives the desktop program's real main window
// through its commands and saves each view as a PNG picture. Each picture is
// one entry of a table (Screenshots.cpp): a file name and the steps that
// bring the window to show it; add a window by adding an entry.

#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace pw {

class MainWindow;

struct Screenshot {
    QString file; // "main-race.png"
    // Brings the window (or a window it opens) to the picture and returns
    // the widget to grab; the caller deletes nothing. Null: no picture.
    std::function<QWidget*(MainWindow& window)> show;
    // Called after the grab, to close what show opened.
    std::function<void()> done;
    // Writes the file itself instead of a grab (a printed page); true when
    // written. Called after show.
    std::function<bool(MainWindow& window, const QString& path)> write = {};
};

// The pictures, in the order they are taken.
std::vector<Screenshot> Screenshots();
// The pictures of the windows as they open on a small (1366 x 768) screen:
// the main window maximised, the odds viewer at its designed size.
std::vector<Screenshot> SmallScreenShots();

// Takes every picture (or, with smallScreen, the small screen's pictures)
// into the folder (created when missing). True when all were written;
// failures are named on stderr.
bool TakeScreenshots(MainWindow& window, const std::string& folder, bool smallScreen = false);

} // namespace pw
