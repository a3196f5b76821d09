// The desktop program: start-up in the order of the program's Main
// procedure, then the main window's event loop.
//
//   pursewright [--home DIR] [--screenshots OUTDIR] [--version]

#include "autopilot/ui/AutopilotMenu.h"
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
#include <string_view>

namespace {

// True when the arguments ask for the version: "--version" anywhere but as
// the folder of --home or --screenshots. Answered before the toolkit starts,
// so it needs no display.
bool AsksForVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--home" || a == "--screenshots") {
            ++i;
        } else if (a == "--version") {
            return true;
        }
    }
    return false;
}

// Messages where nobody can answer a box (the offscreen platform): each goes
// to stderr; questions take the safe answer, no.
class StderrMessages : public pw::Messages {
public:
    void Show(std::string_view text, pw::MessageIcon icon) override {
        std::cerr << "pursewright: " << text << "\n" << std::flush;
        if (icon == pw::MessageIcon::Error) {
            ++errors_;
        }
    }
    bool Ask(std::string_view text) override {
        std::cerr << "pursewright: " << text << " -> no\n" << std::flush;
        return false;
    }
    int Errors() const { return errors_; }

private:
    int errors_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    // A write beyond the file-size limit is reported like a full disk.
    pw::IgnoreFileSizeSignal();
    if (AsksForVersion(argc, argv)) {
        std::cout << "pursewright " << pw::VersionText << "\n";
        return 0;
    }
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
        } else {
            std::cerr << "usage: pursewright [--home DIR] [--screenshots OUTDIR] [--version]\n";
            return 2;
        }
    }
    if (home.empty()) {
        home = pw::DefaultHome();
    }
    // Without a screen (offscreen platform) nobody could answer a box: the
    // messages go to stderr instead.
    const bool boxes = QGuiApplication::platformName() != QLatin1String("offscreen");

    // 1, 2: one program per home folder.
    QCoreApplication::processEvents();
    pw::MakeFolderTree(home);
    pw::InstanceLock lock(home);
    if (!lock.Held()) {
        const QString problem = QString::fromStdString(lock.Problem());
        std::cerr << "pursewright: " << problem.toStdString() << "\n";
        if (boxes) {
            if (lock.Busy()) {
                QMessageBox::information(nullptr, QStringLiteral("Pursewright"), problem, QMessageBox::Ok);
            } else {
                QMessageBox::critical(nullptr, QStringLiteral("Pursewright"), problem);
            }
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
        std::cerr << "pursewright: " << e.what() << "\n";
        if (boxes) {
            QMessageBox::critical(nullptr, QStringLiteral("Pursewright"), QString::fromUtf8(e.what()));
        }
        return 1;
    }
    std::unique_ptr<pw::JvLink> jvLink = pw::OpenJvLink(state.Home);

    // 8..22: the main window.
    StderrMessages printed;
    pw::MainWindowHooks hooks;
    if (!boxes) {
        hooks.messages = &printed;
        // JV-Link's settings dialog would wait as well: its want is printed.
        hooks.jvLinkSettings = [&printed, &jvLink] {
            printed.Show("JV-Link の保存先フォルダがありません: " + jvLink->SavePath(),
                         pw::MessageIcon::Error);
            return false;
        };
    }
    pw::MainWindow window(state, *jvLink, hooks);
    pw::ui::InstallNewspaperView(window);
    pw::InstallBetting(window);
    window.extensions().oddsViewer = [&state, &window] { pw::ShowOddsViewer(state, &window); };
    window.Start();
    pw::AutopilotMenuHooks autopilot;
    autopilot.messages = boxes ? nullptr : &printed;
    pw::InstallAutopilot(window, autopilot);
    if (!shots.empty()) {
        // Pictures of a program that could not start as it should would
        // mislead: the start-up errors were printed.
        if (printed.Errors() > 0) {
            return 1;
        }
        return pw::TakeScreenshots(window, shots) ? 0 : 1;
    }
    // 23.
    QCoreApplication::processEvents();
    window.show();
    return app.exec();
}
