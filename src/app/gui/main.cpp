// The desktop program: start-up in the order of the program's Main
// procedure, then the main window's event loop.
//
//   pursewright [--home DIR] [--version]

#include "app/gui/DesktopStart.h"
#include "shell/GlobalState.h"
#include "shell/ui/MainWindow.h"
#include "text/FileIO.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <string_view>

namespace {

// True when the arguments ask for the version: "--version" anywhere but as
// the folder of --home. Answered before the toolkit starts, so it needs no
// display.
bool AsksForVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--home") {
            ++i;
        } else if (a == "--version") {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // A write beyond the file-size limit is reported like a full disk.
    pw::IgnoreFileSizeSignal();
    if (AsksForVersion(argc, argv)) {
        std::cout << "pursewright " << pw::VersionText << "\n";
        return 0;
    }
    QApplication app(argc, argv);
    std::string home;
    QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--home") && i + 1 < args.size()) {
            home = args[++i].toStdString();
        } else {
            std::cerr << "usage: pursewright [--home DIR] [--version]\n";
            return 2;
        }
    }
    return pw::RunDesktop(home, [](pw::MainWindow& window, int) {
        // 23.
        QCoreApplication::processEvents();
        window.show();
        return QApplication::exec();
    });
}
