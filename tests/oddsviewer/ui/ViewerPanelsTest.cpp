// The odds viewer's panels in the real window over the downloaded sample
// week: the jockey and trainer lists of the window load and of a meeting
// click, the panels opened by double clicks on the lists and on the race
// card, the silks list and the data-mining chart of a Sunday race, and
// "買目追加" adding the picked cells to the bet list, the trio matrix with
// and without an axis.

#include "betting/BetList.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "controls/ui/StatusBarWidget.h"
#include "oddsviewer/ui/ViewerTestSupport.h"
#include "oddsviewer/ui/frmODDS.h"
#include "shell/GlobalState.h"

#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

using namespace pw;
using namespace pw::ui;
using namespace pw::test;

namespace {

// The row of a grid whose column `col` shows `text`; 0 when none does.
int RowWith(GridView* view, int col, const QString& text) {
    for (int row = 1; row < view->grid().Rows(); ++row) {
        if (Shown(view, row, col) == text) {
            return row;
        }
    }
    return 0;
}

} // namespace

class ViewerPanelsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> tmp_;
    std::string home_;
    GlobalState state_;
    CountedMessages messages_;

    std::unique_ptr<frmODDS> Open() {
        state_ = StartSession(home_);
        auto w = std::make_unique<frmODDS>(state_, OddsViewerHooks{&messages_, {}, nullptr});
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        return w;
    }

private slots:
    void initTestCase() {
        tmp_ = std::make_unique<test::TempDir>();
        home_ = test::DownloadSampleHome(*tmp_);
        if (QTest::currentTestFailed()) {
            return;
        }
        QCOMPARE(test::RunCli({"--home", home_, "realtime", "0B30", kRaceKey}).status, 0);
        QCOMPARE(test::RunCli({"--home", home_, "realtime", "0B13", "20240526"}).status, 0);
    }

    void jockeyListsAndPanels() {
        auto w = Open();
        auto* list = Child<GridView>(*w, "JockeyGrid0");
        auto* trainers = Child<GridView>(*w, "TrainerGrid0");
        auto* left = Child<QTabWidget>(*w, "LeftTab");
        // The list shown scans the year's results of the meeting date the
        // window load chose: every runner of the weekend is counted once.
        left->setCurrentIndex(frmODDS::TabJockeys);
        QVERIFY(list->grid().DataRows() > 5);
        int rides = 0;
        for (int row = 1; row < list->grid().Rows(); ++row) {
            rides += Shown(list, row, 2).toInt();
        }
        QCOMPARE(rides, w->viewer().Panels().Staff().RowCount());
        QCOMPARE(Shown(list, 0, 1), QStringLiteral("騎手"));
        QVERIFY(trainers->grid().DataRows() > 5);

        // A double click on a list row opens that jockey's panel.
        const QString name = Shown(list, 1, 1);
        const QString count = Shown(list, 1, 2);
        emit list->cellDoubleClicked(1, 1);
        auto* panel = Child<GridView>(*w, "JockeyGrid1");
        auto* right = Child<QTabWidget>(*w, "RightTab");
        QCOMPARE(right->currentIndex(), static_cast<int>(frmODDS::TabJockey));
        QCOMPARE(Shown(panel, 0, 4), name);
        QCOMPARE(panel->model().rowCount(), count.toInt());

        // A header click sorts the list descending.
        emit list->headerClicked(2);
        for (int row = 2; row < list->grid().Rows(); ++row) {
            QVERIFY(Shown(list, row - 1, 2).toInt() >= Shown(list, row, 2).toInt());
        }

        // A meeting click scans again with the same year's results.
        const int rows = list->grid().DataRows();
        emit Child<ListViewWidget>(*w, "ListView1")->itemClicked(0);
        QCOMPARE(list->grid().DataRows(), rows);
        QVERIFY(!w->viewer().Panels().StaffWanted());
    }

    void staffListsAreReadWhenFirstShown() {
        auto w = Open();
        auto* list = Child<GridView>(*w, "JockeyGrid0");
        auto* left = Child<QTabWidget>(*w, "LeftTab");
        auto* status = w->findChild<StatusBarWidget*>();
        QVERIFY(status);
        // The window opens without reading a result file.
        QCOMPARE(w->viewer().Panels().Staff().RowCount(), 0);
        QCOMPARE(list->grid().DataRows(), 0);
        // A meeting day picked on its own tab reads none either.
        left->setCurrentIndex(frmODDS::TabMeetings);
        emit Child<ListViewWidget>(*w, "ListView1")->itemClicked(0);
        QCOMPARE(w->viewer().Panels().Staff().RowCount(), 0);
        QVERIFY(w->viewer().Panels().StaffWanted());

        // While the list is read the window handles its events: a timer
        // fires, the last status panel (the others hold the odds times)
        // tells how far the scan got, the controls are locked, and a close
        // waits for the end.
        w->viewer().Grids().Status.SetText(7, "前の表示");
        status->Refresh();
        QStringList shown;
        bool locked = true;
        QTimer tick;
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, [&] {
            shown << status->PanelText(7);
            locked = locked && !w->centralWidget()->isEnabled() && !w->menuBar()->isEnabled();
            if (shown.size() == 1) {
                w->close();
            }
        });
        tick.start();
        left->setCurrentIndex(frmODDS::TabTrainers);
        tick.stop();
        QVERIFY2(shown.size() > 3, qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY(locked);
        QVERIFY(shown.first().startsWith(QStringLiteral("騎手・調教師 読込み中．．．(0/")));
        const int files = shown.last().section(QLatin1Char('/'), 1).chopped(1).toInt();
        QVERIFY(files > 64);
        QCOMPARE(shown.last(), QStringLiteral("騎手・調教師 読込み中．．．(%1/%1)").arg(files));
        QVERIFY(w->isVisible());
        // Afterwards: the lists filled, the panel text of before, the
        // controls free, and the close done.
        QVERIFY(Child<GridView>(*w, "TrainerGrid0")->grid().DataRows() > 5);
        QVERIFY(list->grid().DataRows() > 5);
        QCOMPARE(status->PanelText(7), QStringLiteral("前の表示"));
        QVERIFY(w->centralWidget()->isEnabled());
        QTRY_VERIFY(!w->isVisible());
    }

    void raceCardOpensPanels() {
        auto w = Open();
        PickRace(*w);
        auto* card = Child<GridView>(*w, "OddsGrid0");
        QCOMPARE(card->model().columnCount(), 19);
        QCOMPARE(card->model().rowCount(), w->viewer().Race().Runners());
        const RaceHorse& third = w->viewer().Race().Horse(3);
        QCOMPARE(Shown(card, 3, 3).toStdString(), third.name);
        QCOMPARE(Shown(card, 3, 15).toStdString(), third.jockey);

        auto* right = Child<QTabWidget>(*w, "RightTab");
        emit card->cellDoubleClicked(3, 15);
        QCOMPARE(right->currentIndex(), static_cast<int>(frmODDS::TabJockey));
        auto* jockey = Child<GridView>(*w, "JockeyGrid1");
        QCOMPARE(Shown(jockey, 0, 4).toStdString(), third.jockey);
        QVERIFY(RowWith(jockey, 4, QString::fromStdString(third.name)) > 0);

        emit card->cellDoubleClicked(3, 18);
        QCOMPARE(right->currentIndex(), static_cast<int>(frmODDS::TabTrainer));
        auto* trainer = Child<GridView>(*w, "TrainerGrid1");
        QCOMPARE(Shown(trainer, 0, 4).toStdString(), third.trainer);
        const int row = RowWith(trainer, 4, QString::fromStdString(third.name));
        QVERIFY(row > 0);
        QCOMPARE(Shown(trainer, row, 6).toStdString(), third.jockey);

        // The silks list and the chart of the day's forecast.
        auto* silks = Child<GridView>(*w, "SilksGrid");
        QCOMPARE(silks->model().rowCount(), w->viewer().Race().Runners());
        QVERIFY(!silks->grid().Picture(1, 2).empty());
        auto* chart = Child<GridView>(*w, "MiningChart");
        QCOMPARE(chart->model().rowCount(), w->viewer().Race().Runners());
        QVERIFY(Shown(chart, 0, 6).endsWith(QStringLiteral("Ｇ")));
        QCOMPARE(Child<GridView>(*w, "MiningList")->model().rowCount(), w->viewer().Race().Runners());
    }

    void addPickedBets() {
        auto w = Open();
        BetList list(state_.AppSettings.Money);
        const ListView& bets = list.Rows();
        int added = 0;
        list.Watch([&added] { ++added; });
        w->SetBetList(&list);
        PickRace(*w);
        auto* left = Child<QTabWidget>(*w, "LeftTab");
        auto* right = Child<QTabWidget>(*w, "RightTab");
        auto* summary = Child<GridView>(*w, "SummaryGrid0");
        auto* card = Child<GridView>(*w, "OddsGrid0");
        auto* trio = Child<GridView>(*w, "OddsGrid4");

        // The trio matrix shows the favourite as axis, but the axis list
        // shows its caption: the pick adds nothing and is cleared.
        ClickCell(left, frmODDS::TabOdds, summary, 5, 5);
        ClickCell(right, frmODDS::TabCard, card, 2, 6);
        ClickCell(right, frmODDS::TabTrio, trio, 2, 1);
        QVERIFY(trio->grid().IsPicked(2, 1));
        Child<QPushButton>(*w, "Command1_5")->click();
        QCOMPARE(added, 1);
        QCOMPARE(bets.Count(), size_t{2});
        const std::string place = w->viewer().Race().Readers().den.Baba() + "(日)";
        QCOMPARE(bets.Text(0), place);
        QCOMPARE(bets.Text(0, 1), std::string("11"));
        QCOMPARE(bets.Text(0, 2), std::string("単勝"));
        QCOMPARE(bets.Text(0, 3), std::string("5"));
        QCOMPARE(bets.Text(0, 6), summary->grid().Text(5, 5));
        QCOMPARE(bets.Text(1, 2), std::string("複勝"));
        QCOMPARE(bets.Text(1, 3), std::string("2"));
        QCOMPARE(bets.Text(1, 6), card->grid().Text(2, 6));
        QVERIFY(!trio->grid().IsPicked(2, 1));
        QVERIFY(summary->grid().PickedCells().empty());
        QVERIFY(card->grid().PickedCells().empty());

        // With horse 7 chosen as axis the trio cell bets 7 with its row and
        // column horses.
        auto* combo4 = Child<QComboBox>(*w, "Combo4");
        combo4->setCurrentIndex(7);
        emit combo4->activated(7);
        QCOMPARE(right->currentIndex(), static_cast<int>(frmODDS::TabTrio));
        const Grid& m = trio->grid();
        int row = 0, col = 0;
        for (int r = 1; r < m.Rows() && row == 0; ++r) {
            for (int c = 1; c < m.Cols() && row == 0; ++c) {
                if (!m.Text(r, c).empty()) {
                    row = r;
                    col = c;
                }
            }
        }
        QVERIFY(row > 0);
        ClickCell(right, frmODDS::TabTrio, trio, row, col);
        Child<QPushButton>(*w, "Command1_5")->click();
        QCOMPARE(bets.Count(), size_t{3});
        QCOMPARE(bets.Text(2, 2), std::string("３連複"));
        std::vector<int> horses = {7, std::stoi(m.Text(0, col)), std::stoi(m.Text(row, 0))};
        std::sort(horses.begin(), horses.end());
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(bets.Text(2, 3 + k), std::to_string(horses[static_cast<size_t>(k)]));
        }
        QCOMPARE(bets.Text(2, 6), m.Text(row, col));
        QCOMPARE(messages_.shown, 0);
    }
};

QTEST_MAIN(ViewerPanelsTest)
#include "ViewerPanelsTest.moc"
