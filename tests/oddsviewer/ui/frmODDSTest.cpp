// The odds viewer window over the downloaded sample week: a Sunday race at
// its latest and at an earlier snapshot, the mark cells and the multi-odds
// modes, the exacta matrix from its menu, and the options and modes kept
// across a reopening.

#include "oddsviewer/ui/frmODDS.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "controls/ui/StatusBarWidget.h"
#include "oddsviewer/ui/ViewerTestSupport.h"
#include "records/vTan.h"
#include "records/vWak.h"
#include "shell/GlobalState.h"
#include "shell/Profile.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <memory>

using namespace pw;
using namespace pw::ui;
using namespace pw::test;

namespace {

// Matches top-level menus and their items by exact text, including the "&" accelerator mark. It
// triggers the first matching item and returns. If nothing matches, qFatal aborts the whole test
// run, because a later check would otherwise fail for an unrelated reason.
void TriggerMenu(QMainWindow& w, const QString& menu, const QString& item) {
    for (QAction* top : w.menuBar()->actions()) {
        if (top->text() == menu && top->menu()) {
            for (QAction* a : top->menu()->actions()) {
                if (a->text() == item) {
                    a->trigger();
                    return;
                }
            }
        }
    }
    qFatal("no menu item %s", qPrintable(item));
}

} // namespace

// All slots share home_ and messages_. messages_ is never reset, so its count grows in slot order:
// tests either compare it with a count taken before acting or expect it to still be 0.
class frmODDSTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> tmp_;
    std::string home_;
    GlobalState state_;
    CountedMessages messages_;

    // Left empty when the print hook gets a null picture, so an empty image counts as no printout.
    QString printed_; // the title of the last printout

    // Every call starts a new session, so settings that an earlier window saved when it closed are
    // read again. WA_DeleteOnClose is turned off so that close() leaves the object alive for the
    // unique_ptr that owns it.
    std::unique_ptr<frmODDS> Open() {
        state_ = StartSession(home_);
        auto print = [this](const QImage& picture, const QString& title) {
            printed_ = picture.isNull() ? QString() : title;
        };
        auto w = std::make_unique<frmODDS>(state_, OddsViewerHooks{&messages_, print, nullptr});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        return w;
    }

    // The win odds column of SummaryGrid(0) against the snapshot of a time.
    void ExpectWinOdds(frmODDS& w, const std::string& time, const QString& shownTime) {
        auto* status = w.findChild<StatusBarWidget*>();
        QCOMPARE(status->PanelText(1), QStringLiteral("単複枠　") + shownTime);
        // A separate reader opens the stored snapshot for the same time, so the grid is checked
        // against the data files rather than against the window's own state.
        vWak wak(state_.DenDir);
        wak.Jv_Open_Time("ZO" + kRaceKey, time);
        auto* summary = Child<GridView>(w, "SummaryGrid0");
        QCOMPARE(summary->model().rowCount(), w.viewer().Race().Runners());
        // Column 5 of each runner row must equal that reader's win odds for the same horse number.
        for (int h = 1; h <= w.viewer().Race().Runners(); ++h) {
            QCOMPARE(Shown(summary, h, 5).toStdString(), wak.Tan(h));
        }
    }

private slots:
    // If the download fails, the failure is already recorded, and requesting announcements would
    // only add noise. KeepEveryAnnouncement stores all 12 snapshots, so earlier times have data to
    // resolve to.
    void initTestCase() {
        tmp_ = std::make_unique<test::TempDir>();
        home_ = test::DownloadSampleHome(*tmp_);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Every snapshot of the day: .. 13:55, 14:10, 14:25, 14:35, 14:40,
        // 14:45, 14:50, 14:53.
        test::KeepEveryAnnouncement(*tmp_, home_);
    }

    void latestAndEarlierSnapshots() {
        auto w = Open();
        QCOMPARE(w->windowTitle(), QStringLiteral("オッズビュア"));
        QVERIFY(Child<QRadioButton>(*w, "Option2_0")->isChecked());
        PickRace(*w);
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("中山 11R")));
        QCOMPARE(w->leftTab()->currentIndex(), int(frmODDS::TabOdds));
        // In the latest mode the status shows 14:53, the last of the 12 snapshots.
        ExpectWinOdds(*w, "", QStringLiteral("14:53"));

        // 指定時間 14:00: the snapshot of 13:55.
        Child<QRadioButton>(*w, "Option2_1")->click();
        auto* hour = Child<QComboBox>(*w, "Combo1");
        auto* minute = Child<QComboBox>(*w, "Combo2");
        // Item 7 holds "14". setCurrentIndex does not emit activated, which Qt sends only for user
        // choices, so the test emits it itself.
        QCOMPARE(hour->itemText(7), QStringLiteral("14"));
        hour->setCurrentIndex(7);
        emit hour->activated(7);
        minute->setCurrentIndex(0);
        emit minute->activated(0);
        // The race is picked again so it is reloaded under the new time choice.
        PickRace(*w);
        // The request for 14:00 resolves to 13:55, the latest snapshot not after that time.
        ExpectWinOdds(*w, "202405261400", QStringLiteral("13:55"));

        // 発走前 30 分: the snapshot of 14:25.
        Child<QRadioButton>(*w, "Option2_2")->click();
        auto* before = Child<QComboBox>(*w, "Combo3");
        // Item 6 is 30 minutes before the 14:55 post time, which gives 14:25, itself a snapshot
        // time.
        QCOMPARE(before->itemText(6), QStringLiteral("30 分前"));
        before->setCurrentIndex(6);
        emit before->activated(6);
        PickRace(*w);
        ExpectWinOdds(*w, "202405261425", QStringLiteral("14:25"));
    }

    // In the summary grid, column 2 holds ◎, column 3 holds ○ and column 4 holds △. Option1_0 to
    // Option1_3 choose box, formation, two-axis and one-axis.
    void markCellsAndMultiOddsModes() {
        auto w = Open();
        Child<QRadioButton>(*w, "Option2_0")->click();
        PickRace(*w);
        const int n = w->viewer().Race().Runners();
        auto* summary = Child<GridView>(*w, "SummaryGrid0");
        auto* pairs = Child<GridView>(*w, "PairGrid0");
        auto* triples = Child<GridView>(*w, "TripleGrid0");
        QTabWidget* left = w->leftTab();

        // Box: two ◎ give one pair and no triple; three ◎ give three and one.
        ClickCell(left, frmODDS::TabOdds, summary, 5, 2);
        ClickCell(left, frmODDS::TabOdds, summary, 8, 2);
        QCOMPARE(Shown(summary, 5, 2), QStringLiteral("◎"));
        QCOMPARE(pairs->model().rowCount(), 1);
        QCOMPARE(Shown(pairs, 1, 2), QStringLiteral("05-08"));
        QCOMPARE(Shown(pairs, 1, 3).toStdString(), w->viewer().Race().Readers().uma.Odds(5, 8));
        // A box of two ◎ gives C(2,2) = 1 pair and no triple. A third ◎ gives C(3,2) = 3 pairs and
        // C(3,3) = 1 triple.
        QCOMPARE(triples->model().rowCount(), 0);
        ClickCell(left, frmODDS::TabOdds, summary, 9, 2);
        QCOMPARE(pairs->model().rowCount(), 3);
        QCOMPARE(triples->model().rowCount(), 1);
        QCOMPARE(Shown(triples, 1, 2), QStringLiteral("05-08-09"));

        // Two-axis: ◎ 5 and ○ 8 list 5-8-9 .. 5-8-n.
        ClickCell(left, frmODDS::TabOdds, summary, 8, 2);
        ClickCell(left, frmODDS::TabOdds, summary, 9, 2);
        ClickCell(left, frmODDS::TabOdds, summary, 8, 3);
        QCOMPARE(Shown(summary, 8, 3), QStringLiteral("○"));
        Child<QRadioButton>(*w, "Option1_2")->click();
        // Only third horses numbered above 8 are listed, so horses 9..n give n - 8 rows, starting
        // at 05-08-09.
        QCOMPARE(triples->model().rowCount(), n - 8);
        QCOMPARE(Shown(triples, 1, 2), QStringLiteral("05-08-09"));
        QCOMPARE(pairs->model().rowCount(), n - 1);

        // Formation without △: pairs only (5-8); with △ on 1: 1-5-8.
        Child<QRadioButton>(*w, "Option1_1")->click();
        QCOMPARE(pairs->model().rowCount(), 1);
        QCOMPARE(triples->model().rowCount(), 0);
        ClickCell(left, frmODDS::TabOdds, summary, 1, 4);
        QCOMPARE(Shown(summary, 1, 4), QStringLiteral("△"));
        QCOMPARE(triples->model().rowCount(), 1);
        QCOMPARE(Shown(triples, 1, 2), QStringLiteral("01-05-08"));
        // Odds are looked up in ◎, ○, △ order (5, 8, 1), while the row label is sorted ascending.
        QCOMPARE(Shown(triples, 1, 4).toStdString(), w->viewer().Race().Readers().tan3.Odds(5, 8, 1));

        // One axis: ◎ 5 with every other horse.
        Child<QRadioButton>(*w, "Option1_3")->click();
        QCOMPARE(pairs->model().rowCount(), n - 1);
        // ◎ 5 with every pair of the other n - 1 horses. For example, 16 runners give 15 × 14 / 2
        // = 105 triples.
        QCOMPARE(triples->model().rowCount(), (n - 1) * (n - 2) / 2);

        // ◎○△クリア empties the marks; the next mark starts afresh.
        Child<QPushButton>(*w, "Command1_4")->click();
        QCOMPARE(Shown(summary, 5, 2), QString());
        QCOMPARE(w->viewer().Marks().Count(0), 0);
        Child<QRadioButton>(*w, "Option1_0")->click();
        ClickCell(left, frmODDS::TabOdds, summary, 2, 2);
        ClickCell(left, frmODDS::TabOdds, summary, 3, 2);
        QCOMPARE(pairs->model().rowCount(), 1);
        QCOMPARE(Shown(pairs, 1, 2), QStringLiteral("02-03"));
    }

    void exactaMatrixFromItsMenu() {
        auto w = Open();
        PickRace(*w);
        // The exacta file for the same race is opened independently as the reference.
        vTan tan(state_.DenDir);
        tan.Jv_Open_AUTO("SO" + kRaceKey);
        auto* exacta = Child<GridView>(*w, "OddsGrid3");
        TriggerMenu(*w, QStringLiteral("馬単(&S)"), QStringLiteral("標準"));
        QCOMPARE(w->rightTab()->currentIndex(), int(frmODDS::TabExacta));
        QCOMPARE(Shown(exacta, 0, 0), QStringLiteral("標準"));
        // In 標準, the cell at row 3, column 5 is the odds of 5 then 3, so the column horse comes
        // first. The diagonal cell at 4,4 stays empty.
        QCOMPARE(Shown(exacta, 3, 5).toStdString(), tan.Odds(5, 3));
        QCOMPARE(Shown(exacta, 4, 4), QString());

        TriggerMenu(*w, QStringLiteral("馬単(&S)"), QStringLiteral("馬番×単勝"));
        const int favourite = w->viewer().Race().Readers().wak.SrtTanUma(1);
        QCOMPARE(Shown(exacta, 0, 0), QStringLiteral("U-T"));
        QCOMPARE(Shown(exacta, 0, 1), QString::number(favourite));
        // The row avoids the favourite's own number, so the pair never pairs the favourite with
        // itself.
        const int row = favourite == 3 ? 4 : 3;
        QCOMPARE(Shown(exacta, row, 1).toStdString(), tan.Odds(favourite, row));

        // "プリント" prints the matrix of the tab shown with the race's title.
        Child<QPushButton>(*w, "Command1_0")->click();
        // The print hook receives the race's print title as the title of a non-null picture.
        QCOMPARE(printed_.toStdString(), w->viewer().Race().PrintTitle());

        // A click on an odds cell picks it (cyan) and a second one drops it.
        ClickCell(w->rightTab(), frmODDS::TabExacta, exacta, row, 1);
        // The first click picks the cell and the second click on the same cell unpicks it.
        QVERIFY(exacta->grid().IsPicked(row, 1));
        ClickCell(w->rightTab(), frmODDS::TabExacta, exacta, row, 1);
        QVERIFY(!exacta->grid().IsPicked(row, 1));
    }

    // "表示" on the newspaper and pedigree tabs puts the race's title over
    // the grid, and "プリント" prints the grid under that title.
    void newspaperAndPedigreePrintUnderTheRaceTitle_data() {
        // Each row gives the tab, the show button, the print button and the label that receives
        // the title.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("label");
        QTest::newRow("newspaper") << int(frmODDS::TabNews) << "CommandUMA_0"
                                   << "CommandUMA_1"
                                   << "LabelUMA";
        QTest::newRow("pedigree") << int(frmODDS::TabPedigree) << "CommandPED_0"
                                  << "CommandPED_1"
                                  << "LabelPED";
    }
    void newspaperAndPedigreePrintUnderTheRaceTitle() {
        QFETCH(int, tab);
        QFETCH(QString, show);
        QFETCH(QString, print);
        QFETCH(QString, label);
        auto w = Open();
        PickRace(*w);
        w->rightTab()->setCurrentIndex(tab);
        Child<QPushButton>(*w, show.toUtf8().constData())->click();
        // Cleared so that only the print click below can set the title that is checked.
        printed_.clear();
        Child<QPushButton>(*w, print.toUtf8().constData())->click();
        QVERIFY2(printed_.contains(QStringLiteral("中山 11R")), qPrintable(printed_));
        QVERIFY(!printed_.contains(QStringLiteral("プリントは用紙Ａ４使用します")));
        // The label over the grid shows exactly the printed title.
        QCOMPARE(Child<QLabel>(*w, label.toUtf8().constData())->text(), printed_);
    }

    // The matrix menus show the mode of each matrix with a check mark, from
    // the start (saved modes) and after a choice.
    void matrixMenusCheckTheModeShown() {
        auto w = Open();
        // Returns the single checked item's text, or "N checked" when zero or several are checked,
        // so a failure shows the count.
        auto checkedItem = [&w](const QString& menu) {
            QString checked;
            int count = 0;
            for (QAction* top : w->menuBar()->actions()) {
                if (top->text() == menu && top->menu()) {
                    for (QAction* a : top->menu()->actions()) {
                        if (a->isCheckable() && a->isChecked()) {
                            checked = a->text();
                            ++count;
                        }
                    }
                }
            }
            return count == 1 ? checked : QStringLiteral("%1 checked").arg(count);
        };
        const QStringList quinella = {"標準",      "馬番×単勝", "馬番×馬連", "単勝×馬連",
                                      "馬連×単勝", "単勝×単勝", "馬連×馬連"};
        // The list must follow the menu's item order, because Modes()[1] indexes it as the
        // quinella mode.
        QCOMPARE(checkedItem(QStringLiteral("馬連(&U)")), quinella[w->viewer().Modes()[1]]);
        PickRace(*w);
        TriggerMenu(*w, QStringLiteral("馬連(&U)"), QStringLiteral("単勝×馬連"));
        QCOMPARE(checkedItem(QStringLiteral("馬連(&U)")), QStringLiteral("単勝×馬連"));
        TriggerMenu(*w, QStringLiteral("枠連(&Z)"), QStringLiteral("枠番×人気"));
        QCOMPARE(checkedItem(QStringLiteral("枠連(&Z)")), QStringLiteral("枠番×人気"));
        QCOMPARE(checkedItem(QStringLiteral("馬連(&U)")), QStringLiteral("単勝×馬連"));
        // Closing saves the modes. Assigning the new window to w destroys the old one.
        w->close();
        auto again = Open();
        w = std::move(again);
        QCOMPARE(checkedItem(QStringLiteral("馬連(&U)")), QStringLiteral("単勝×馬連"));
        QCOMPARE(checkedItem(QStringLiteral("枠連(&Z)")), QStringLiteral("枠番×人気"));
        // Resets both menus to 標準 so that the modes saved at the next close are the standard ones.
        TriggerMenu(*w, QStringLiteral("馬連(&U)"), QStringLiteral("標準"));
        TriggerMenu(*w, QStringLiteral("枠連(&Z)"), QStringLiteral("標準"));
        w->close();
    }

    // Before any race is loaded the grids show their column captions.
    void gridsShowTheirCaptionsBeforeARace() {
        auto w = Open();
        // The headers get their real height and section sizes only after the window has been
        // exposed and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (const char* name : {"SummaryGrid0", "SummaryGrid1", "SummaryGrid2", "OddsGrid0", "PairGrid0",
                                 "TripleGrid0", "PrizeGrid0", "PrizeGrid1", "BetGrid"}) {
            auto* view = Child<GridView>(*w, name);
            QVERIFY2(view->horizontalHeader()->isVisibleTo(view), name);
            QVERIFY2(view->horizontalHeader()->height() > 10, name);
            QVERIFY2(!view->model().headerData(0, Qt::Horizontal).toString().isEmpty(), name);
            QVERIFY2(view->horizontalHeader()->sectionSize(0) > 10, name);
        }
    }

    void downloadFetchesTheRacesOdds() {
        auto w = Open();
        Child<QRadioButton>(*w, "Option2_0")->click();
        // No odds have been requested for this race, so at first it loads without a snapshot.
        const std::string key = "202405260811"; // 京都 11R: no odds requested yet
        const auto row = w->lists().races.Find(key, RaceColumn::RaceKey);
        QVERIFY(row.has_value());
        emit Child<ListViewWidget>(*w, "ListView2")->itemClicked(static_cast<int>(*row));
        auto* status = w->findChild<StatusBarWidget*>();
        // With no snapshot, the panel shows only its caption and OddsGrid1 has a single column.
        QCOMPARE(status->PanelText(1), QStringLiteral("単複枠　"));
        QCOMPARE(Child<GridView>(*w, "OddsGrid1")->model().columnCount(), 1);
        Child<QPushButton>(*w, "Command1_3")->click();
        QCOMPARE(w->viewer().Race().RaceKey(), key);
        QVERIFY(status->PanelText(1).size() > QStringLiteral("単複枠　").size());
        // After the download, OddsGrid1 has one column per runner plus one.
        QCOMPARE(Child<GridView>(*w, "OddsGrid1")->model().columnCount(), w->viewer().Race().Runners() + 1);
        // LabelJV_0 stays empty after a successful download.
        QCOMPARE(Child<QLabel>(*w, "LabelJV_0")->text(), QString());
        QCOMPARE(messages_.shown, 0);
    }

    // Requests whose store files cannot be written: the first failure stays
    // in the progress label and one message box shows it.
    void aFailedDownloadIsReportedOnce() {
        auto w = Open();
        PickRace(*w);
        // A regular file stands where the race folder's parent should be, so the "DEN" folder
        // under it cannot be created.
        const std::filesystem::path blocker = tmp_->path() / "blocker";
        test::WriteBytes(blocker, "a file where the race data folder should be");
        const std::string den = state_.DenDir;
        state_.DenDir = (blocker / "DEN").string() + "/";
        const int before = messages_.shown;
        Child<QPushButton>(*w, "Command1_3")->click();
        // DenDir is restored right after the click so that later steps and slots use the real
        // folder.
        state_.DenDir = den;
        // Exactly one message box appears, however many requests failed.
        QCOMPARE(messages_.shown, before + 1);
        QVERIFY(Child<QLabel>(*w, "LabelJV_0")->text().contains(QString::fromStdString(blocker.string())));
    }

    // On a 1366 x 768 screen the viewer opens whole, at its designed size as
    // far as the screen holds it and wherever its place was saved; a race
    // shown does not push it past the screen.
    void opensWholeOnTheScreen_data() {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::newRow("designed size") << ""
                                       << ""
                                       << ""
                                       << "";
        QTest::newRow("saved on a larger screen") << "9000"
                                                  << "22000"
                                                  << "21000"
                                                  << "16000";
        QTest::newRow("saved off the screen") << "-3000"
                                              << "-5000"
                                              << "12000"
                                              << "8000";
    }
    void opensWholeOnTheScreen() {
        QFETCH(QString, top);
        QFETCH(QString, left);
        QFETCH(QString, width);
        QFETCH(QString, height);
        // This session is started only for its settings path. Open starts another one, which reads
        // the values written here.
        state_ = StartSession(home_);
        const char* keys[] = {"OddsTop", "OddsLeft", "OddsWidth", "OddsHeight"};
        const QString values[] = {top, left, width, height};
        for (int i = 0; i < 4; ++i) {
            WriteIni(state_.IniPath, "Preview Window", keys[i], values[i].toStdString());
        }
        auto w = Open();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        PickRace(*w);
        QCoreApplication::processEvents();
        const QRect screen = w->screen()->availableGeometry();
        // The checks assume the available screen area is 1366 × 768, and the test fails on any
        // other size.
        QCOMPARE(screen.size(), QSize(1366, 768));
        QVERIFY2(screen.contains(w->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(w->frameGeometry().x())
                                                                     .arg(w->frameGeometry().y())
                                                                     .arg(w->frameGeometry().width())
                                                                     .arg(w->frameGeometry().height())));
        QVERIFY(w->minimumSizeHint().height() <= screen.height());
        QVERIFY(w->minimumHeight() <= screen.height());
        auto* status = w->findChild<StatusBarWidget*>();
        QVERIFY(status->isVisible());
        // The status bar's rectangle, mapped into the window, must lie wholly inside it.
        QVERIFY(w->rect().contains(QRect(status->mapTo(w.get(), QPoint(0, 0)), status->size())));
        w->close();
    }

    // The block ends the first window, so everything it saves on close is written before the
    // reopening.
    void reopeningRestoresModesAndTimes() {
        {
            auto w = Open();
            PickRace(*w);
            Child<QRadioButton>(*w, "Option2_2")->click();
            auto* before = Child<QComboBox>(*w, "Combo3");
            before->setCurrentIndex(4);
            emit before->activated(4);
            auto* hour = Child<QComboBox>(*w, "Combo1");
            hour->setCurrentIndex(3);
            emit hour->activated(3);
            TriggerMenu(*w, QStringLiteral("馬単(&S)"), QStringLiteral("馬単×馬単"));
            TriggerMenu(*w, QStringLiteral("枠連(&Z)"), QStringLiteral("枠番×人気"));
            w->resize(1320, 700);
            w->close();
        }
        auto w = Open();
        QVERIFY(Child<QRadioButton>(*w, "Option2_2")->isChecked());
        QCOMPARE(Child<QComboBox>(*w, "Combo3")->currentIndex(), 4);
        QCOMPARE(Child<QComboBox>(*w, "Combo1")->currentIndex(), 3);
        // Mode 6 of the exacta menu is 馬単×馬単, whose grid caption is "O-O". Mode 1 of the bracket
        // menu is 枠番×人気, captioned "人気".
        QCOMPARE(w->viewer().Modes()[3], 6);
        QCOMPARE(w->viewer().Modes()[0], 1);
        QCOMPARE(w->size(), QSize(1320, 700));
        PickRace(*w);
        QCOMPARE(Shown(Child<GridView>(*w, "OddsGrid3"), 0, 0), QStringLiteral("O-O"));
        QCOMPARE(Shown(Child<GridView>(*w, "OddsGrid6"), 0, 0), QStringLiteral("人気"));
        // 20 minutes before 14:55: the snapshot of 14:35.
        QCOMPARE(w->findChild<StatusBarWidget*>()->PanelText(1), QStringLiteral("単複枠　14:35"));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared.
QTEST_MAIN(frmODDSTest)
#include "frmODDSTest.moc"
