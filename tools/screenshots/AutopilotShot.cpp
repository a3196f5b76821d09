#include "screenshots/AutopilotShot.h"

#include "autopilot/ui/AutopilotMenu.h"
#include "jvlink/RaceLists.h"
#include "shell/ui/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>

#include <memory>
#include <thread>

namespace pw {

using namespace std::chrono;

namespace {

// The window's events handled for a while, so that what was started is
// drawn.
void Handle(milliseconds time) {
    const auto end = steady_clock::now() + time;
    while (steady_clock::now() < end) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(milliseconds(10));
    }
}

// The day of the race list's first row ("yyyy/mm/dd" in sub-item 7).
std::optional<local_days> FirstListedDay(MainWindow& w) {
    if (w.lists().races.Count() == 0) {
        return std::nullopt;
    }
    std::string digits;
    for (char c : w.lists().races.Text(0, 7)) {
        if (c != '/') {
            digits += c;
        }
    }
    return ParseDayKey(digits);
}

} // namespace

Screenshot AutopilotShot() {
    auto pilot = std::make_shared<QPointer<AutopilotMenu>>();
    return {
        QStringLiteral("main-autopilot.png"),
        [pilot](MainWindow& w) -> QWidget* {
            *pilot = w.findChild<AutopilotMenu*>();
            const std::optional<local_days> day = FirstListedDay(w);
            if (!*pilot || !day) {
                return nullptr;
            }
            const local_seconds noon = *day + hours{12};
            (*pilot)->SetClock([noon] { return noon; });
            w.tabs()->setCurrentIndex(1);
            (*pilot)->item(0)->trigger();
            // The first round, on its own thread.
            const auto deadline = steady_clock::now() + seconds{60};
            while ((*pilot)->session().InRound() && steady_clock::now() < deadline) {
                QCoreApplication::processEvents();
                std::this_thread::sleep_for(milliseconds(10));
            }
            return nullptr;
        },
        [pilot] {
            if (*pilot) {
                (*pilot)->StopAutopilot();
            }
        },
        [pilot](MainWindow& w, const QString& path) {
            if (!*pilot || !(*pilot)->session().Running()) {
                return false;
            }
            // The menu opened from its title; the popup is a window of its
            // own, drawn over the window's picture below the title.
            QMenu* menu = w.oddsMenu();
            w.menuBar()->setActiveAction(menu->menuAction());
            Handle(milliseconds(200));
            QPixmap picture = w.grab();
            const QRect title = w.menuBar()->actionGeometry(menu->menuAction());
            QPainter painter(&picture);
            painter.drawPixmap(w.menuBar()->mapTo(&w, title.bottomLeft()), menu->grab());
            painter.end();
            menu->hide();
            Handle(milliseconds(50));
            return picture.save(path);
        },
    };
}

} // namespace pw
