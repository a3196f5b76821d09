/*
 * Lists the screenshot tour's pictures and takes them. TakeScreenshots runs each entry's show,
 * grabs the widget it returns, calls write for printed files and then calls done. All entries
 * share one main window and the state each leaves behind, so their order matters. The message box
 * and settings dialog entries keep their objects in a shared Dialog struct, so done can free what
 * show made.
 */
#include "screenshots/Screenshots.h"

#include "betting/BetFiles.h"
#include "betting/BetList.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "controls/ui/StatusBarWidget.h"
#include "driving/WindowDriving.h"
#include "jvlink/RaceLists.h"
#include "oddsviewer/ui/OddsTrendTab.h"
#include "oddsviewer/ui/frmODDS.h"
#include "screenshots/AutopilotShot.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/SettingsDialog.h"
#include "text/Sjis.h"
#include "views/ui/NewspaperView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <fstream>

#include <algorithm>
#include <iostream>
#include <memory>

namespace pw {
namespace {

QWidget* Tab(MainWindow& w, int tab) {
    // The main window itself is returned as the widget to grab, with the given tab current.
    w.tabs()->setCurrentIndex(tab);
    return &w;
}

// The race tab with the race card of the fullest race of the first day.
QWidget* RaceCardShot(MainWindow& w) {
    // On an empty list (-1), nothing is selected and the race tab is shown as it is.
    int row = FullestRace(w, MeetingDay::First);
    if (row >= 0) {
        // Selects the row and refreshes the views before ShowRace, so the list and the race card
        // agree in the picture.
        w.lists().races.Select(static_cast<size_t>(row));
        w.RefreshViews();
        w.ShowRace(row);
    }
    return Tab(w, 1);
}

// Bet notes for the first race day of the meeting list: a box, a multi
// exacta, a trifecta formation and a place bet.
std::string ShotBetNotes(MainWindow& w) {
    const ListView& races = w.lists().races;
    std::string text;
    // Uses at most the first three race rows, with two lines for each. atoi drops leading zeros,
    // so a race column of "05" gives "5R". The lines end in CRLF and pass through ToSjis.
    for (size_t row = 0; row < races.Count() && row < 3; ++row) {
        const std::string track = races.Text(row, 0);
        const std::string race = std::to_string(std::atoi(races.Text(row, RaceColumn::Race).c_str()));
        text += track + " " + race + "R U 1-3-5-7 200\r\n" + track + " " + race + "R UT 2=6 100\r\n";
    }
    text += "HN 11R ST 1-2,5,6,8 100\r\nHN 11R F 4 500\r\n";
    return ToSjis(text);
}

// The odds viewer opened as its tool-bar button does, with the fullest race
// of the first day loaded, showing the given tabs; `button` (an object name)
// is clicked last. Null when the program has no odds viewer.
QWidget* OddsViewerShot(MainWindow& w, int leftTab, int rightTab, const char* button = nullptr,
                        bool designedSize = false) {
    // Opens the viewer through the extension hook, as its tool-bar button does. Without that hook
    // or the viewer's race list, the function returns null.
    if (!w.extensions().oddsViewer) {
        return nullptr;
    }
    w.extensions().oddsViewer();
    auto* viewer = w.findChild<QMainWindow*>(QStringLiteral("frmODDS"));
    auto* races = viewer ? viewer->findChild<ui::ListViewWidget*>(QStringLiteral("ListView2")) : nullptr;
    if (!races) {
        return nullptr;
    }
    if (!designedSize) {
        // 1400 x 900 unless the designed size is asked for, as the small-screen picture asks.
        viewer->resize(1400, 900);
    }
    // std::max turns a -1 from an empty list into row 0.
    emit races->itemClicked(std::max(0, FullestRace(w, MeetingDay::First)));
    viewer->findChild<QTabWidget*>(QStringLiteral("LeftTab"))->setCurrentIndex(leftTab);
    viewer->findChild<QTabWidget*>(QStringLiteral("RightTab"))->setCurrentIndex(rightTab);
    if (button) {
        // A button name that matches no button is skipped without a word.
        if (auto* b = viewer->findChild<QPushButton*>(QString::fromUtf8(button))) {
            b->click();
        }
    }
    return viewer;
}

// The odds viewer's odds movement of the fullest race of the first day,
// once it has been read (off the window's thread; at most ten seconds).
QWidget* OddsTrendShot(MainWindow& w) {
    QWidget* viewer = OddsViewerShot(w, 2, frmODDS::TabTrend);
    auto* trend = viewer ? viewer->findChild<OddsTrendTab*>(QStringLiteral("OddsTrend")) : nullptr;
    // Pumps events in 50 ms slices until the trend reports Ready or 10000 ms pass. The viewer is
    // returned either way, so a trend that is still not ready is grabbed as it is.
    for (QDeadlineTimer deadline(10000); trend && !trend->Ready() && !deadline.hasExpired();) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return viewer;
}

} // namespace

std::vector<Screenshot> Screenshots() {
    // The settings dialog lives from its picture's show to its done.
    struct Dialog {
        std::unique_ptr<MessageBoxes> messages;
        std::unique_ptr<SettingsDialog> settings;
        std::unique_ptr<QMessageBox> box;
    };
    auto dialog = std::make_shared<Dialog>();
    // Entries run in order and share the window's state. The newspaper.pdf entry returns no
    // widget, so only its write runs. It prints what main-newspaper.png left in tab 2.
    return {
        {QStringLiteral("main-race.png"), RaceCardShot, {}},
        {QStringLiteral("main-newspaper.png"),
         [](MainWindow& w) {
             ShowNewspaperOfRow(w, FullestRace(w, MeetingDay::Last), false);
             return Tab(w, 2);
         },
         {}},
        {QStringLiteral("newspaper.pdf"), [](MainWindow&) { return nullptr; }, {}, PrintNewspaperPdf},
        {QStringLiteral("main-newspaper8.png"),
         [](MainWindow& w) {
             ShowNewspaperOfRow(w, FullestRace(w, MeetingDay::Last), true);
             return Tab(w, 2);
         },
         {}},
        {QStringLiteral("main-prediction.png"),
         [](MainWindow& w) {
             w.Predict(1);
             return Tab(w, 3);
         },
         {}},
        {QStringLiteral("main-html.png"),
         [](MainWindow& w) {
             w.RefreshYear();
             // When the year has no page dates, tab 4 is shown as it is. The same happens when the
             // date has no page files.
             if (!w.pageDates().Empty()) {
                 // The oldest date of the year: the sample Saturday.
                 w.ListPagesOfDate(static_cast<int>(w.pageDates().Count()) - 1);
                 if (!w.pageFiles().Empty()) {
                     w.pageFiles().Select(0);
                     w.RefreshViews();
                     w.ShowPage(0);
                 }
             }
             return Tab(w, 4);
         },
         {}},
        {QStringLiteral("main-bet.png"),
         [](MainWindow& w) {
             // Bet notes of the first meeting day, read as "開く" reads a file.
             QTemporaryDir dir;
             const std::string notes = dir.filePath(QStringLiteral("notes.bet")).toStdString();
             // The temporary stream is flushed and closed at the end of this statement, before
             // ReadBetFile opens the file.
             std::ofstream(notes, std::ios::binary) << ShotBetNotes(w);
             ReadBetFile(w.bets().Rows(), w.statusBarWidget()->bar(), notes, false);
             w.RefreshViews();
             return Tab(w, 0);
         },
         {}},
        {QStringLiteral("note.png"),
         [](MainWindow& w) -> QWidget* {
             if (!w.extensions().noteBet) {
                 return nullptr;
             }
             w.extensions().noteBet();
             auto* note = w.findChild<QWidget*>(QStringLiteral("frmNote"));
             auto* logs = note ? note->findChild<QListWidget*>(QStringLiteral("LogList")) : nullptr;
             auto* votes = note ? note->findChild<QListWidget*>(QStringLiteral("VoteList")) : nullptr;
             // Clicks the last log and the first vote only when both lists exist and the log list
             // has entries. Otherwise the note window is grabbed as it opened.
             if (logs && votes && logs->count() > 0) {
                 // The oldest log of the year: the sample Saturday's.
                 ClickItem(logs, logs->count() - 1);
                 ClickItem(votes, 0);
             }
             if (note) {
                 note->resize(1150, 700);
             }
             return note;
         },
         {}},
        {QStringLiteral("payouts.png"),
         [](MainWindow& w) -> QWidget* {
             if (!w.extensions().payoutList) {
                 return nullptr;
             }
             w.extensions().payoutList();
             auto* pay = w.findChild<QWidget*>(QStringLiteral("frmPay"));
             auto* days = pay ? pay->findChild<QListWidget*>(QStringLiteral("List1")) : nullptr;
             // The first day is clicked only when the list exists and has items.
             if (days && days->count() > 0) {
                 ClickItem(days, 0);
             }
             if (pay) {
                 pay->resize(1200, 700);
             }
             return pay;
         },
         {}},
        // The odds viewer: summary with the prize grids, the exacta matrix,
        // the trifecta matrix, the newspaper and pedigree tabs.
        {QStringLiteral("odds-summary.png"), [](MainWindow& w) { return OddsViewerShot(w, 2, 14); }, {}},
        {QStringLiteral("odds-matrix.png"), [](MainWindow& w) { return OddsViewerShot(w, 3, 3); }, {}},
        {QStringLiteral("odds-trifecta.png"), [](MainWindow& w) { return OddsViewerShot(w, 4, 5); }, {}},
        {QStringLiteral("odds-newspaper.png"),
         [](MainWindow& w) { return OddsViewerShot(w, 1, 15, "CommandUMA_0"); },
         {}},
        // The jockey list with the panel of the first horse's jockey, the
        // silks list beside the race card, the data-mining list and chart.
        {QStringLiteral("odds-jockey.png"),
         [](MainWindow& w) -> QWidget* {
             QWidget* viewer = OddsViewerShot(w, 6, 11);
             if (auto* card =
                     viewer ? viewer->findChild<ui::GridView*>(QStringLiteral("OddsGrid0")) : nullptr) {
                 // The signal is emitted directly, with no mouse event, so the card need not be
                 // visible or laid out.
                 emit card->cellDoubleClicked(1, 15);
             }
             return viewer;
         },
         {}},
        {QStringLiteral("odds-silks.png"), [](MainWindow& w) { return OddsViewerShot(w, 8, 0); }, {}},
        {QStringLiteral("odds-mining.png"), [](MainWindow& w) { return OddsViewerShot(w, 9, 13); }, {}},
        {QStringLiteral("odds-pedigree.png"),
         [](MainWindow& w) { return OddsViewerShot(w, 0, 16, "CommandPED_0"); },
         {}},
        {QStringLiteral("odds-trend.png"), OddsTrendShot, {}},
        {QStringLiteral("message-yesno.png"),
         [dialog](MainWindow& w) -> QWidget* {
             dialog->messages = std::make_unique<MessageBoxes>(&w, w.windowTitle());
             dialog->box = dialog->messages->QuestionBox("ファイルを削除しますか");
             // Shown without a modal loop, so the tour goes on and grabs the box while it is open.
             dialog->box->show();
             return dialog->box.get();
         },
         [dialog] {
             dialog->box.reset();
             dialog->messages.reset();
         }},
        {QStringLiteral("settings.png"),
         [dialog](MainWindow& w) -> QWidget* {
             dialog->messages = std::make_unique<MessageBoxes>(&w);
             dialog->settings =
                 std::make_unique<SettingsDialog>(w.state(), *dialog->messages, PickFolder, &w);
             dialog->settings->show();
             return dialog->settings.get();
         },
         [dialog] {
             dialog->settings.reset();
             dialog->messages.reset();
         }},
        // Last: its rounds add odds to the store.
        AutopilotShot(),
    };
}

// The same race card and odds summary shots. Here the viewer keeps its designed size instead of
// 1400 x 900.
std::vector<Screenshot> SmallScreenShots() {
    return {
        {QStringLiteral("main-1366.png"), RaceCardShot, {}},
        {QStringLiteral("odds-1366.png"),
         [](MainWindow& w) { return OddsViewerShot(w, 2, 14, nullptr, true); },
         {}},
    };
}

// Creates the folder first and gives up at once if that fails. The window is maximised for the
// small screen, or set to 1280 x 860 and shown otherwise. It is settled before the first shot.
bool TakeScreenshots(MainWindow& window, const std::string& folder, bool smallScreen) {
    QDir dir(QString::fromStdString(folder));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::cerr << "pursewright-screenshots: cannot create " << folder << "\n";
        return false;
    }
    if (smallScreen) {
        window.showMaximized();
    } else {
        window.resize(1280, 860);
        window.show();
    }
    Settle();
    bool ok = true;
    // A failed write or grab only sets the result to false. The loop goes on, and done still runs
    // for that entry.
    for (const Screenshot& shot : smallScreen ? SmallScreenShots() : Screenshots()) {
        QWidget* widget = shot.show(window);
        Settle();
        if (shot.write && !shot.write(window, dir.filePath(shot.file))) {
            std::cerr << "pursewright-screenshots: cannot write " << dir.filePath(shot.file).toStdString()
                      << "\n";
            ok = false;
        }
        if (widget) {
            QString path = dir.filePath(shot.file);
            if (!widget->grab().save(path)) {
                std::cerr << "pursewright-screenshots: cannot write " << path.toStdString() << "\n";
                ok = false;
            }
        }
        if (shot.done) {
            shot.done();
        }
    }
    return ok;
}

} // namespace pw
