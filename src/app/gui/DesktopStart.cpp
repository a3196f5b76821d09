#include "app/gui/DesktopStart.h"

#include "betting/ui/BetTab.h"
#include "controls/ui/Fonts.h"
#include "jvlink/SourceJvLink.h"
#include "oddsviewer/ui/frmODDS.h"
#include "shell/Folders.h"
#include "shell/GlobalState.h"
#include "shell/InstanceLock.h"
#include "shell/ui/MainWindow.h"
#include "views/ui/NewspaperView.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace pw {
namespace {

// Messages where nobody can answer a box (the offscreen platform): each goes
// to stderr; questions take the safe answer, no.
class StderrMessages : public Messages {
public:
    void Show(std::string_view text, MessageIcon icon) override {
        std::cerr << "pursewright: " << text << "\n" << std::flush;
        if (icon == MessageIcon::Error) {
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

int RunDesktop(std::string home, const std::function<int(MainWindow& window, int startErrors)>& run) {
    QApplication::setApplicationName(QStringLiteral("Pursewright"));
    QApplication::setApplicationVersion(QString::fromUtf8(VersionText.data()));
    if (home.empty()) {
        home = DefaultHome();
    }
    // Without a screen (offscreen platform) nobody could answer a box: the
    // messages go to stderr instead.
    const bool boxes = QGuiApplication::platformName() != QLatin1String("offscreen");

    // 1, 2: one program per home folder.
    QCoreApplication::processEvents();
    MakeFolderTree(home);
    InstanceLock lock(home);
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
    InstallFontSubstitutes();
    QApplication::setFont(ProgramFont(PrintFontFamily, 9));
    GlobalState state;
    try {
        state = StartSession(home);
    } catch (const std::exception& e) {
        std::cerr << "pursewright: " << e.what() << "\n";
        if (boxes) {
            QMessageBox::critical(nullptr, QStringLiteral("Pursewright"), QString::fromUtf8(e.what()));
        }
        return 1;
    }
    std::unique_ptr<JvLink> jvLink = OpenJvLink(state.Home);

    // 8..22: the main window.
    StderrMessages printed;
    MainWindowHooks hooks;
    if (!boxes) {
        hooks.messages = &printed;
        // JV-Link's settings dialog would wait as well: its want is printed.
        hooks.jvLinkSettings = [&printed, &jvLink] {
            printed.Show("JV-Link の保存先フォルダがありません: " + jvLink->SavePath(), MessageIcon::Error);
            return false;
        };
    }
    MainWindow window(state, *jvLink, hooks);
    ui::InstallNewspaperView(window);
    InstallBetting(window);
    window.extensions().oddsViewer = [&state, &window] { ShowOddsViewer(state, &window); };
    window.Start();
    return run(window, printed.Errors());
}

} // namespace pw
