// The odds viewer's "オッズ推移" page over the sample week's Sunday race with
// every announcement of its day: read only when shown and off the window's
// thread, the table's odds and their colours, the chart's lines in bracket
// colours with the late-money marks and the line of the odds shown, the
// tooltip, and a click on a time that loads the viewer at that snapshot.

#include "oddsviewer/ui/OddsTrendTab.h"
#include "controls/ui/StatusBarWidget.h"
#include "oddsviewer/trend/TrendChart.h"
#include "oddsviewer/trend/TrendTable.h"
#include "oddsviewer/ui/ViewerTestSupport.h"
#include "shell/GlobalState.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTest>
#include <QToolTip>

#include <filesystem>
#include <memory>

using namespace pw;
using namespace pw::ui;
using namespace pw::test;

namespace {

QColor Qc(const Colour& c) {
    return QColor(c.Red(), c.Green(), c.Blue());
}

} // namespace

class OddsTrendTabTest : public QObject {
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

    // The chart's series of a kind named by a runner's number.
    template <class S> static std::vector<S*> Named(QChart* chart, int h) {
        std::vector<S*> found;
        for (QAbstractSeries* s : chart->series()) {
            if (auto* typed = qobject_cast<S*>(s); typed && typed->name() == QString::number(h)) {
                found.push_back(typed);
            }
        }
        return found;
    }

private slots:
    void initTestCase() {
        tmp_ = std::make_unique<test::TempDir>();
        home_ = test::DownloadSampleHome(*tmp_);
        if (QTest::currentTestFailed()) {
            return;
        }
        test::KeepEveryAnnouncement(*tmp_, home_);
    }

    void readWhenShownIntoTableAndChart() {
        auto w = Open();
        auto* tab = Child<OddsTrendTab>(*w, "OddsTrend");
        QCOMPARE(w->rightTab()->tabText(frmODDS::TabTrend), QStringLiteral("オッズ推移"));
        QCOMPARE(w->rightTab()->widget(frmODDS::TabTrend), tab);
        PickRace(*w);
        QApplication::processEvents();
        QVERIFY(!tab->Ready()); // hidden: nothing read

        w->rightTab()->setCurrentIndex(frmODDS::TabTrend);
        QVERIFY(!tab->Ready()); // read off the window's thread
        QTRY_VERIFY(tab->Ready());
        const OddsTrend& t = tab->Trend();
        QVERIFY(t.snapshots.size() >= 12);
        QCOMPARE(t.Runners(), w->viewer().Race().Runners());

        // The table: a column per snapshot, odds coloured by their change.
        GridView* table = tab->Table();
        QCOMPARE(table->model().rowCount(), t.Runners() + 1); // and the pool
        int fell = 0;
        int rose = 0;
        for (size_t s = 0; s < t.snapshots.size(); ++s) {
            const int col = static_cast<int>(s) + 2;
            QCOMPARE(Shown(table, 0, col).toStdString(), t.snapshots[s].Label(kRaceKey));
            for (int h = 1; h <= t.Runners(); ++h) {
                const TrendPoint& p = t.Point(s, h);
                const QString text = Shown(table, h, col);
                if (!p.winOdds) {
                    QCOMPARE(text, QString());
                    continue;
                }
                QVERIFY2(text.startsWith(QString::fromStdString(TrendOddsText(*p.winOdds))),
                         qPrintable(text));
                const QColor colour = table->model()
                                          .index(table->model().ModelRow(h), col)
                                          .data(Qt::ForegroundRole)
                                          .value<QColor>();
                const TrendPoint* was = s > 0 ? &t.Point(s - 1, h) : nullptr;
                if (was && was->winOdds && *p.winOdds < *was->winOdds) {
                    QCOMPARE(colour, QColor(Qt::blue));
                    ++fell;
                } else if (was && was->winOdds && *p.winOdds > *was->winOdds) {
                    QCOMPARE(colour, QColor(Qt::red));
                    ++rose;
                }
            }
        }
        QVERIFY(fell > 0 && rose > 0);
        QCOMPARE(Shown(table, 1, 0), QStringLiteral("1"));
        QCOMPARE(table->model().index(table->model().ModelRow(1), 0).data(Qt::BackgroundRole).value<QColor>(),
                 Qc(t.runners[0].back));

        // The chart: every runner's line in its bracket colour, through all
        // its odds, with its number at the end; the late-money marks; the
        // line of the odds shown at the latest snapshot.
        QChart* chart = tab->Chart()->chart();
        int lateMoney = 0;
        for (int h = 1; h <= t.Runners(); ++h) {
            const auto lines = Named<QLineSeries>(chart, h);
            QVERIFY(!lines.empty());
            qsizetype points = 0;
            for (QLineSeries* line : lines) {
                QCOMPARE(line->pen().color(), Qc(t.runners[static_cast<size_t>(h - 1)].back));
                points += line->count();
            }
            qsizetype odds = 0;
            for (size_t s = 0; s < t.snapshots.size(); ++s) {
                odds += t.Point(s, h).winOdds ? 1 : 0;
                lateMoney += (t.Point(s, h).marks & kTrendLateMoney) ? 1 : 0;
            }
            QCOMPARE(points, odds);
            const auto labels = Named<QScatterSeries>(chart, h);
            QCOMPARE(labels.size(), size_t(1));
            QCOMPARE(labels.front()->pointLabelsFormat(), QString::number(h));
        }
        QVERIFY(lateMoney > 0);
        int triangles = -1;
        for (QAbstractSeries* s : chart->series()) {
            if (auto* marks = qobject_cast<QScatterSeries*>(s);
                marks && marks->markerShape() == QScatterSeries::MarkerShapeTriangle) {
                triangles = static_cast<int>(marks->count());
            }
        }
        QCOMPARE(triangles, lateMoney);
        QCOMPARE(tab->ShownMinute(), std::optional<int>(t.snapshots.back().minute));
        QVERIFY(qobject_cast<QAreaSeries*>(chart->series().front())); // the pool bars
        w->resize(1600, 900);
        QApplication::processEvents();

        // The tooltip of a point of runner 1.
        QLineSeries* first = Named<QLineSeries>(chart, 1).front();
        emit first->hovered(first->at(3), true);
        QCOMPARE(QToolTip::text().toStdString(), TrendTooltip(t, 3, 1));
    }

    void clickOnATimeLoadsThatSnapshot() {
        auto w = Open();
        Child<QRadioButton>(*w, "Option2_0")->click();
        auto* tab = Child<OddsTrendTab>(*w, "OddsTrend");
        w->rightTab()->setCurrentIndex(frmODDS::TabTrend);
        PickRace(*w);
        QTRY_VERIFY(tab->Ready());
        const OddsTrend t = tab->Trend();
        const TrendSnapshot& at = t.snapshots[5];
        const int hour = at.minute / 60;
        const int minute = at.minute % 60;

        QTest::mouseClick(tab->Chart()->viewport(), Qt::LeftButton, {}, tab->ChartPoint(at.minute, 100));
        QVERIFY(Child<QRadioButton>(*w, "Option2_1")->isChecked());
        QCOMPARE(w->viewer().TimeChoice().mode, OddsTimeMode::ClockTime);
        QCOMPARE(w->viewer().Race().Snapshot(), at.at);
        QCOMPARE(Child<QComboBox>(*w, "Combo1")->currentIndex(), hour - 7);
        QCOMPARE(Child<QComboBox>(*w, "Combo2")->currentIndex(), minute / 5);
        QCOMPARE(w->findChild<StatusBarWidget*>()->PanelText(1),
                 QStringLiteral("単複枠　") + QString::fromStdString(at.Label(kRaceKey)));
        QTRY_VERIFY(tab->Ready());
        QCOMPARE(tab->ShownMinute(), std::optional<int>(at.minute));
        // The table shows the odds of that snapshot in bold.
        auto bold = [&](int col) {
            GridView* table = tab->Table();
            return table->model()
                .index(table->model().ModelRow(1), col)
                .data(Qt::FontRole)
                .value<QFont>()
                .bold();
        };
        QVERIFY(bold(5 + 2));
        QVERIFY(!bold(4 + 2) && !bold(6 + 2));
        QCOMPARE(w->rightTab()->currentIndex(), int(frmODDS::TabTrend));

        // A click among the pool bars picks a time too: at the right, the last one.
        QChartView* view = tab->Chart();
        const QRectF area = view->chart()->plotArea();
        QTest::mouseClick(
            view->viewport(), Qt::LeftButton, {},
            view->mapFromScene(view->chart()->mapToScene(QPointF(area.right() - 2, area.bottom() - 4))));
        QTRY_VERIFY(tab->Ready());
        QCOMPARE(w->viewer().Race().Snapshot(), t.snapshots.back().at);
        QCOMPARE(tab->ShownMinute(), std::optional<int>(t.snapshots.back().minute));
    }

    void cleanupTestCase() { tmp_.reset(); }
};

QTEST_MAIN(OddsTrendTabTest)
#include "OddsTrendTabTest.moc"
