// The desktop program: start-up in the order of the program's Main
// procedure, then the main window's event loop.
//
//   pursewright [--home DIR] [--screenshots OUTDIR]

#include "betting/ui/BetTab.h"
#include "controls/ui/Fonts.h"
#include "jvlink/SourceJvLink.h"
#include "oddsviewer/ui/frmODDS.h"
#include "shell/Folders.h"
#include "shell/GlobalState.h"
#include "shell/InstanceLock.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/Screenshots.h"
#include "text/FileIO.h"
#include "views/ui/NewspaperView.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv) {
    // A write beyond the file-size limit is reported like a full disk.
    pw::IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pursewright"));
    QApplication::setApplicationVersion(QString::fromUtf8(pw::VersionText.data()));
    std::string home;
    std::string shots;
    QStringList args = QApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--home") && i + 1 < args.size()) {
            home = args[++i].toStdString();
        } else if (args[i] == QLatin1String("--screenshots") && i + 1 < args.size()) {
            shots = args[++i].toStdString();
        } else if (args[i] == QLatin1String("--version")) {
            std::cout << "pursewright " << pw::VersionText << "\n";
            return 0;
        } else {
            std::cerr << "usage: pursewright [--home DIR] [--screenshots OUTDIR]\n";
            return 2;
        }
    }
    if (home.empty()) {
        home = pw::DefaultHome();
    }

    // 1, 2: one program per home folder.
    QCoreApplication::processEvents();
    pw::MakeFolderTree(home);
    pw::InstanceLock lock(home);
    if (!lock.Held()) {
        // Without a screen (offscreen platform) nobody could answer the box.
        std::cerr << "pursewright: 実行されています\n";
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            QMessageBox::information(nullptr, QStringLiteral("Pursewright"),
                                     QStringLiteral("実行されています"), QMessageBox::Ok);
        }
        return 1;
    }

    // 3..7: the settings and the state of this run.
    pw::InstallFontSubstitutes();
    QApplication::setFont(pw::ProgramFont(pw::PrintFontFamily, 9));
    pw::GlobalState state;
    try {
        state = pw::StartSession(home);
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Pursewright"), QString::fromUtf8(e.what()));
        return 1;
    }
    std::unique_ptr<pw::JvLink> jvLink = pw::OpenJvLink(state.Home);

    // 8..22: the main window.
    pw::MainWindow window(state, *jvLink);
    pw::ui::InstallNewspaperView(window);
    pw::InstallBetting(window);
    window.extensions().oddsViewer = [&state, &window] { pw::ShowOddsViewer(state, &window); };
    window.Start();
    if (!shots.empty()) {
        return pw::TakeScreenshots(window, shots) ? 0 : 1;
    }
    // 23.
    QCoreApplication::processEvents();
    window.show();
    return app.exec();
}
