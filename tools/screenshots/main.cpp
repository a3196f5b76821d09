// The screenshot tour: starts the desktop program's windows on a home folder
// as the program does and saves a picture of every window into OUTDIR.
// Meant for the offscreen platform (scripts/screenshots.sh).
//
//   pursewright-screenshots [--home DIR] [--small-screen] OUTDIR
//
// --small-screen takes the pictures of a 1366 x 768 screen instead
// (main-1366.png, odds-1366.png); run it on such a screen.

#include "app/gui/DesktopStart.h"
#include "screenshots/Screenshots.h"
#include "text/FileIO.h"

#include <QApplication>

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    pw::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    std::string home;
    std::string shots;
    bool usage = false;
    bool smallScreen = false;
    QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--home") && i + 1 < args.size()) {
            home = args[++i].toStdString();
        } else if (args[i] == QLatin1String("--small-screen")) {
            smallScreen = true;
        } else if (shots.empty() && !args[i].startsWith(QLatin1Char('-'))) {
            shots = args[i].toStdString();
        } else {
            usage = true;
        }
    }
    if (usage || shots.empty()) {
        std::cerr << "usage: pursewright-screenshots [--home DIR] [--small-screen] OUTDIR\n";
        return 2;
    }
    return pw::RunDesktop(home, [&shots, smallScreen](pw::MainWindow& window, int startErrors) {
        // Pictures of a program that could not start as it should would
        // mislead: the start-up errors were printed.
        if (startErrors > 0) {
            return 1;
        }
        return pw::TakeScreenshots(window, shots, smallScreen) ? 0 : 1;
    });
}
