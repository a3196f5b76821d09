/*
 * Drives MainWindow through its own widgets, found by object name, for the window tests and the
 * screenshot tour. One helper picks the race row with the most runners; another ticks the
 * newspaper boxes and shows a race in tab 2. Another prints that tab's grid into a PDF file. The
 * last two click a list item by its row and pump pending events.
 */
#include "driving/WindowDriving.h"

#include "controls/ui/GridView.h"
#include "jvlink/RaceLists.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/PrintGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QTabWidget>

#include <cstdlib>

namespace pw {

int FullestRace(MainWindow& window, MeetingDay day) {
    const ListView& races = window.lists().races;
    if (races.Empty()) {
        return -1;
    }
    // The day is the date of the list's first row or its last row. Rows with any other date are
    // skipped.
    const std::string date = races.Text(day == MeetingDay::First ? 0 : races.Count() - 1, RaceColumn::Date);
    int best = -1;
    // Starts below zero so that a day whose runner counts all read 0 (atof on a non-number) still
    // returns its first row.
    double most = -1;
    for (size_t row = 0; row < races.Count(); ++row) {
        if (races.Text(row, RaceColumn::Date) != date) {
            continue;
        }
        const double runners = std::atof(races.Text(row, RaceColumn::Tosu).c_str());
        // A strict comparison keeps the first of several equal rows: counts of 16, 18 and 18 pick
        // the first 18.
        if (runners > most) {
            most = runners;
            best = static_cast<int>(row);
        }
    }
    return best;
}

void ShowNewspaperOfRow(MainWindow& window, int row, bool eightRuns) {
    auto* news = window.findChild<QCheckBox*>(QStringLiteral("chkNews"));
    auto* eight = window.findChild<QCheckBox*>(QStringLiteral("chkNews38"));
    // Without both boxes (no newspaper view installed), the function does nothing and shows no
    // race.
    if (!news || !eight) {
        return;
    }
    // The boxes are set before ShowRace, as a user ticks them before the double click.
    news->setChecked(true);
    eight->setChecked(eightRuns);
    window.ShowRace(row);
    window.tabs()->setCurrentIndex(2);
}

bool PrintNewspaperPdf(MainWindow& window, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    // The shared grid printer set-up runs first, then its output is turned into a PDF file at the
    // path.
    SetUpGridPrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
    MessageBoxes messages(&window);
    auto* grid = window.findChild<ui::GridView*>(QStringLiteral("MSFlexGrid3"));
    // A missing Label1 only leaves the title empty. A missing MSFlexGrid3 means there is no page,
    // so the result is false.
    if (!grid) {
        return false;
    }
    grid->ScrollToStart();
    return PrintGrid(printer, grid->Picture(), label ? label->text() : QString(), messages);
}

void ClickItem(QListWidget* list, int row) {
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
}

void Settle() {
    // A fixed five passes that never wait. Events posted after the fifth pass are left pending.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

} // namespace pw
