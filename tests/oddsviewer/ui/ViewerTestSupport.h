#pragma once
// What the odds viewer's window tests share: the home with the downloaded
// sample week, the Sunday race they open, messages that are counted, and
// finding, reading and clicking the window's widgets.

#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "oddsviewer/ui/frmODDS.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

namespace pw::test {

inline const std::string kRaceKey = "202405260611"; // Sunday 中山 11R, post 14:55

// Messages that are counted; questions are answered no.
class CountedMessages : public Messages {
public:
    void Show(std::string_view, MessageIcon) override { ++shown; }
    bool Ask(std::string_view) override { return false; }
    int shown = 0;
};

template <class T> T* Child(QWidget& w, const char* name) {
    T* child = w.findChild<T*>(QString::fromUtf8(name));
    if (!child) {
        qFatal("no child %s", name);
    }
    return child;
}

// The text a grid widget shows in a cell (grid row and column); the header
// row is the widget's header.
inline QString Shown(ui::GridView* view, int row, int col) {
    if (row < view->grid().FixedRows()) {
        return view->model().headerData(col, Qt::Horizontal).toString();
    }
    return view->model().index(view->model().ModelRow(row), col).data().toString();
}

// A left click on a cell of a grid widget, on its tab.
inline void ClickCell(QTabWidget* tabs, int tab, ui::GridView* view, int row, int col) {
    tabs->setCurrentIndex(tab);
    QApplication::processEvents();
    const QModelIndex index = view->model().index(view->model().ModelRow(row), col);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Clicks the race list row of the Sunday race; the viewer loads it.
inline void PickRace(frmODDS& w) {
    auto* races = Child<ui::ListViewWidget>(w, "ListView2");
    const auto row = w.lists().races.Find(kRaceKey, RaceColumn::RaceKey);
    QVERIFY(row.has_value());
    emit races->itemClicked(static_cast<int>(*row));
    QVERIFY(w.viewer().Race().Loaded());
}

// A home in tmp ("H") with the sample week of 2024-05-26 ("RACE" and
// "RCVN") downloaded from a JV-Link source in tmp ("S"); returns the home.
// A failure is recorded in the running test (QTest::currentTestFailed()).
inline std::string DownloadSampleHome(const TempDir& tmp) {
    const std::string source = (tmp.path() / "S").string();
    const std::string home = (tmp.path() / "H").string();
    [&] {
        QCOMPARE(RunCli({"sample", source, "--date", "20240526"}).status, 0);
        QCOMPARE(RunCli({"--home", home, "jvlink", "source", source}).status, 0);
        for (const char* spec : {"RACE", "RCVN"}) {
            QCOMPARE(RunCli({"--home", home, "download", spec}).status, 0);
        }
    }();
    return home;
}

// Requests the Sunday race's odds once per announcement of its day from the
// home's JV-Link source in tmp ("S"), so that the home keeps every snapshot
// (12, from 08:30 to 14:53). A failure is recorded in the running test.
inline void KeepEveryAnnouncement(const TempDir& tmp, const std::string& home) {
    const auto announcements =
        std::distance(std::filesystem::directory_iterator(tmp.path() / "S" / "0B30" / kRaceKey), {});
    QCOMPARE(announcements, std::ptrdiff_t(12));
    for (long i = 0; i < announcements; ++i) {
        QCOMPARE(RunCli({"--home", home, "realtime", "0B30", kRaceKey}).status, 0);
    }
}

} // namespace pw::test
