// The grid and list widgets drive the toolkit-free models and show what they
// hold: header texts, widths in twips, colours, pictures, clicks by grid
// row and column, check boxes and sorting.

#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "controls/ui/StatusBarWidget.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace pw;
using namespace pw::ui;

class GridViewTest : public QObject {
    Q_OBJECT
private slots:
    void headersWidthsAndCellsComeFromTheGrid() {
        GridView view;
        Grid& g = view.grid();
        g.Resize(3, 3);
        g.SetFixedCols(1);
        g.SetText(0, 1, "馬名");
        g.SetText(0, 2, "上\r\n下");
        g.SetText(1, 0, "1");
        g.SetText(1, 1, "サンプル");
        g.SetColWidth(1, 1800);
        g.SetColWidth(0, 450);
        g.SetRowHeight(0, 600);
        g.SetBackColour(2, 2, Colours::Pink);
        g.SetCellAlignment(1, 1, Alignment::RightCentre);
        view.Refresh();
        GridModel& m = view.model();
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(m.columnCount(), 3);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QString("馬名"));
        QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QString("上\n下"));
        // The fixed column is a column of items with the fixed cells' colour.
        QCOMPARE(m.index(0, 0).data().toString(), QString("1"));
        QCOMPARE(m.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(m.index(0, 1).data().toString(), QString("サンプル"));
        QCOMPARE(m.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(m.index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 192, 192));
        QCOMPARE(view.horizontalHeader()->sectionSize(1), view.Pixels(1800));
        QCOMPARE(view.horizontalHeader()->sectionSize(0), view.Pixels(450));
        QCOMPARE(view.horizontalHeader()->height(), view.Pixels(600));
    }

    void clicksAreReportedByGridRowAndColumnAndResizingKeepsTwips() {
        GridView view;
        Grid& g = view.grid();
        g.Resize(4, 3);
        view.Refresh();
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy clicks(&view, &GridView::cellClicked);
        QSignalSpy doubles(&view, &GridView::cellDoubleClicked);
        QSignalSpy headers(&view, &GridView::headerClicked);
        QRect cell = view.visualRect(view.model().index(2, 1));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks[0][0].toInt(), 3);
        QCOMPARE(clicks[0][1].toInt(), 1);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(doubles[0][0].toInt(), 3);
        QHeaderView* header = view.horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QCOMPARE(headers.count(), 1);
        QCOMPARE(headers[0][0].toInt(), 2);
        header->resizeSection(0, 200);
        QCOMPARE(g.ColWidth(0), static_cast<int>(view.Twips(200)));
    }

    void picturesArePaintedAtTheirPlace() {
        test::TempDir dir;
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QString path = QString::fromStdString(dir.str() + "p.bmp");
        QVERIFY(red.save(path));
        GridView view;
        Grid& g = view.grid();
        g.Resize(2, 1);
        g.SetColWidth(0, 1500);
        g.SetRowHeight(1, 600);
        g.SetPicture(1, 0, path.toStdString(), Alignment::LeftTop);
        view.Refresh();
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QImage shot = view.viewport()->grab().toImage();
        QRect cell = view.visualRect(view.model().index(0, 0));
        QCOMPARE(QColor(shot.pixel(cell.left() + 4, cell.top() + 4)), QColor(Qt::red));
        QCOMPARE(QColor(shot.pixel(cell.right() - 4, cell.bottom() - 4)), QColor(Qt::white));
    }

    void listShowsColumnsChecksAndToggleOnClick() {
        ListViewWidget w;
        ListView& list = w.list();
        list.AddColumn("馬場", 800);
        list.AddColumn("Ｒ", 400, TextAlignment::Centre);
        list.SetCheckBoxes(true);
        list.Add("東京", {"11"});
        list.Add("中山", {"2"});
        w.Refresh();
        w.SetToggleCheckOnClick(true);
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.header()->sectionSize(0), w.Pixels(800));
        QCOMPARE(w.model()->headerData(1, Qt::Horizontal).toString(), QString("Ｒ"));
        QSignalSpy clicks(&w, &ListViewWidget::itemClicked);
        QRect row = w.visualRect(w.model()->index(1, 1));
        QTest::mouseClick(w.viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(clicks.count(), 1);
        QVERIFY(list.Checked(1));
        QCOMPARE(list.Selected().value(), size_t{1});
        QCOMPARE(w.model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        w.Sort(1, SortOrder::Ascending, SortKind::Numeric);
        QCOMPARE(w.model()->index(0, 0).data().toString(), QString("中山"));
        QCOMPARE(list.Selected().value(), size_t{0});
    }

    // Both item models keep Qt's rules for item models (row and column
    // counts, parents, indexes, data of every role) through the changes the
    // windows make: a grid resized and replaced, a list filled, sorted and
    // checked.
    void modelsKeepTheItemModelRules() {
        GridView view;
        QAbstractItemModelTester gridTester(&view.model(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        Grid& g = view.grid();
        g.Resize(4, 3);
        g.SetFixedRows(1);
        g.SetFixedCols(1);
        g.SetText(0, 1, "馬名");
        g.SetText(1, 1, "サンプル");
        g.SetBackColour(2, 2, Colours::Pink);
        view.Refresh();
        QCOMPARE(view.model().rowCount(), 3);
        g.Resize(2, 5);
        view.Refresh();
        QCOMPARE(view.model().columnCount(), 5);
        Grid other;
        other.Resize(6, 2);
        view.model().SetGrid(&other);
        QCOMPARE(view.model().rowCount(), 5);
        view.model().SetGrid(nullptr);
        QCOMPARE(view.model().rowCount(), 0);

        ListViewWidget w;
        QAbstractItemModelTester listTester(w.model(),
                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        ListView& list = w.list();
        list.AddColumn("馬場", 800);
        list.AddColumn("Ｒ", 400, TextAlignment::Centre);
        list.SetCheckBoxes(true);
        list.Add("東京", {"11"});
        list.Add("中山", {"2"});
        w.Refresh();
        QVERIFY(w.model()->setData(w.model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(list.Checked(0));
        w.Sort(1, SortOrder::Ascending, SortKind::Numeric);
        QCOMPARE(w.model()->index(0, 0).data().toString(), QString("中山"));
        list.Clear();
        w.Refresh();
        QCOMPARE(w.model()->rowCount(), 0);
    }

    void statusBarShowsPanels() {
        StatusBar bar(5);
        bar.SetText(3, "ver 3.3.0");
        StatusBarWidget w;
        w.SetBar(bar);
        QCOMPARE(w.PanelText(3), QString("ver 3.3.0"));
        bar.SetText(4, "ダウンロード");
        w.Refresh();
        QCOMPARE(w.PanelText(4), QString("ダウンロード"));
    }
};

QTEST_MAIN(GridViewTest)
#include "GridViewTest.moc"
