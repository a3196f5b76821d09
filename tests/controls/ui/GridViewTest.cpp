// The grid and list widgets drive the toolkit-free models and show what they
// hold: header texts, widths in twips, colours, pictures, clicks by grid
// row and column, check boxes and sorting.

#include "controls/ui/GridView.h"
#include "controls/ui/CellText.h"
#include "controls/ui/GridPicture.h"
#include "controls/ui/ListViewWidget.h"
#include "controls/ui/StatusBarWidget.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace pw;
using namespace pw::ui;

// Each private slot builds a widget, changes its grid or list model, and checks what the Qt model,
// the header or the painted pixels show. Tests that click, press keys or grab pixels show the
// widget first and wait until it is exposed, since those need a mapped window.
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
        // The grid is edited directly and Refresh comes afterwards. The checks below read the
        // result only through the model and the header.
        view.Refresh();
        GridModel& m = view.model();
        // Grid row 0 becomes the horizontal header, so three grid rows give two model rows, while
        // the fixed column stays a model column.
        QCOMPARE(m.rowCount(), 2);
        QCOMPARE(m.columnCount(), 3);
        QCOMPARE(m.headerData(1, Qt::Horizontal).toString(), QString("馬名"));
        // The grid's CRLF line break reaches the header as a single \n.
        QCOMPARE(m.headerData(2, Qt::Horizontal).toString(), QString("上\n下"));
        // The fixed column is a column of items with the fixed cells' colour.
        QCOMPARE(m.index(0, 0).data().toString(), QString("1"));
        QCOMPARE(m.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(m.index(0, 1).data().toString(), QString("サンプル"));
        // Model row 0 is grid row 1, so the right-centre alignment set on grid cell (1,1) appears
        // as AlignRight | AlignVCenter.
        QCOMPARE(m.index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(m.index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 192, 192));
        // Widths and the header height are the grid's twips converted by the view's own Pixels, so
        // the checks hold at any screen dpi.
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
        // Model row 2 is grid row 3, one fixed row further down.
        QRect cell = view.visualRect(view.model().index(2, 1));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicks.count(), 1);
        // The signal carries grid row 3 and column 1, not the model row.
        QCOMPARE(clicks[0][0].toInt(), 3);
        QCOMPARE(clicks[0][1].toInt(), 1);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(doubles[0][0].toInt(), 3);
        QHeaderView* header = view.horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QCOMPARE(headers.count(), 1);
        // A header click reports the column index.
        QCOMPARE(headers[0][0].toInt(), 2);
        // Resizing a section by hand writes the width back into the grid in twips, truncated to an
        // int.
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
        // The picture is much smaller than its cell, so with LeftTop the cell's bottom-right
        // corner stays white.
        g.SetPicture(1, 0, path.toStdString(), Alignment::LeftTop);
        view.Refresh();
        view.resize(300, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QImage shot = view.viewport()->grab().toImage();
        QRect cell = view.visualRect(view.model().index(0, 0));
        // Both points come from visualRect, so the check does not depend on the header height or
        // the dpi.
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
        // With toggle-on-click, one click on any column of a row both checks and selects it.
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
        // The click at column 1 checked row 1 in the list itself. The model reports the check at
        // column 0, which holds the check box.
        QVERIFY(list.Checked(1));
        QCOMPARE(list.Selected().value(), size_t{1});
        QCOMPARE(w.model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // Sorting through the widget reorders the list numerically, 2 before 11, and the selection
        // moves with 中山 to row 0.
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
        // The tester is attached before any change, so it checks every signal the model sends
        // while the grid is resized and replaced.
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
        // Four grid rows with one fixed row give three model rows.
        QCOMPARE(view.model().rowCount(), 3);
        g.Resize(2, 5);
        view.Refresh();
        QCOMPARE(view.model().columnCount(), 5);
        Grid other;
        other.Resize(6, 2);
        // SetGrid switches the model to another grid: six rows minus the header row give five.
        view.model().SetGrid(&other);
        QCOMPARE(view.model().rowCount(), 5);
        // With no grid, the model has no rows.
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
        // setData with the check-state role writes through to the list and returns true.
        QVERIFY(w.model()->setData(w.model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(list.Checked(0));
        w.Sort(1, SortOrder::Ascending, SortKind::Numeric);
        QCOMPARE(w.model()->index(0, 0).data().toString(), QString("中山"));
        // The list is cleared directly, and only Refresh brings the model down to zero rows under
        // the tester's watch.
        list.Clear();
        w.Refresh();
        QCOMPARE(w.model()->rowCount(), 0);
    }

    // The keyboard on a grid: the arrows walk the cells, Tab goes on to the
    // window's next control.
    void tabLeavesTheGrid() {
        QWidget window;
        // The grid and a button share a layout, so Tab has a next control to go to.
        auto* view = new GridView(&window);
        auto* next = new QPushButton(QStringLiteral("次"), &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        layout->addWidget(next);
        view->grid().Resize(4, 4);
        view->Refresh();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view->setFocus();
        // The current cell is set explicitly so the arrow key starts from a known place.
        view->setCurrentIndex(view->model().index(0, 0));
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->currentIndex().column(), 1);
        // Tab moves focus to the button instead of to the next cell, and the current column stays
        // at 1.
        QTest::keyClick(view, Qt::Key_Tab);
        QVERIFY(next->hasFocus());
        QCOMPARE(view->currentIndex().column(), 1);
    }

    // Header cells show the grid's colours exactly (no style shading), and
    // a cell's text never paints into its neighbour.
    void headerColoursAreExactAndCellsClipTheirText() {
        GridView view;
        Grid& g = view.grid();
        g.Resize(2, 3);
        g.SetColWidth(0, 900);
        g.SetColWidth(1, 900);
        g.SetColWidth(2, 900);
        g.SetBackColour(0, 1, Colours::Red);
        g.SetText(0, 1, "5");
        g.SetCellAlignment(1, 0, Alignment::CentreCentre);
        g.SetText(1, 0, "0-0-0-0右0-0-0-0 0-0-0-0");
        view.Refresh();
        view.resize(400, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QHeaderView* header = view.horizontalHeader();
        // The header is grabbed on its own, so the pixels are those of its sections.
        const QImage top = header->grab().toImage();
        const int x0 = header->sectionViewportPosition(1);
        // Points near the top, near the bottom and in the middle band of section 1 must all be
        // exactly the red set on grid cell (0,1).
        for (QPoint p : {QPoint(x0 + 3, 3), QPoint(x0 + 3, header->height() - 4),
                         QPoint(x0 + header->sectionSize(1) / 3, header->height() / 2)}) {
            QCOMPARE(QColor(top.pixel(p)), QColor(255, 0, 0));
        }
        // Nothing of the long centred text in column 0 reaches column 1.
        const QImage cells = view.viewport()->grab().toImage();
        // Model cell (0,1) is grid cell (1,1), right of the long text.
        const QRect right = view.visualRect(view.model().index(0, 1));
        int ink = 0;
        // The scan stays 2 pixels inside the cell, away from grid lines, and counts a pixel with
        // lightness below 160 as ink.
        for (int y = right.top() + 2; y < right.bottom() - 1; ++y) {
            for (int x = right.left() + 2; x < right.right() - 1; ++x) {
                ink += QColor(cells.pixel(x, y)).lightness() < 160 ? 1 : 0;
            }
        }
        QCOMPARE(ink, 0);
    }

    // The printed picture is what the grid's area shows from the first row
    // and column, never more than the grid's own cells.
    void pictureIsTheShownArea() {
        GridView view;
        Grid& g = view.grid();
        g.Resize(30, 8);
        for (int c = 0; c < 8; ++c) {
            g.SetColWidth(c, 1500);
        }
        view.Refresh();
        view.resize(500, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.ScrollToStart();
        // The picture is taken only after ScrollToStart has put row and column 0 at the top left.
        const QImage shown = view.Picture();
        const int header = view.horizontalHeader()->height();
        // The picture's size is the viewport plus header converted to twips, then to pixels at 15
        // twips a pixel. So it is drawn at 96 dpi whatever the screen, with one pixel allowed for
        // rounding.
        QVERIFY(std::abs(shown.width() - static_cast<int>(view.Twips(view.viewport()->width()) / 15)) <= 1);
        QVERIFY(std::abs(shown.height() -
                         static_cast<int>(view.Twips(header + view.viewport()->height()) / 15)) <= 1);
        // Thirty rows and eight 1500-twip columns do not fit in 500 by 300, so the shown area is
        // smaller than the whole grid's picture.
        QVERIFY(shown.width() < GridPicture(g).width());
        QVERIFY(shown.height() < GridPicture(g).height());

        // A grid smaller than the viewport gives the same size as GridPicture, not the viewport's
        // size.
        g.Resize(3, 2);
        view.Refresh();
        QCOMPARE(view.Picture().size(), GridPicture(g).size());
    }

    // A word a little too wide for a narrow column (a scratched runner's
    // "出走取消" in a 480-twip column) stays on one line inside its cell.
    void aNarrowColumnKeepsAWordOnOneLine() {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(GridCellFont(Grid(1, 1), 0, 0));
        // The cell is 32 pixels wide, from x 14 to 45, and the clip rectangle keeps drawing inside
        // it.
        const QRect cell(14, 0, 32, 40);
        painter.setClipRect(cell);
        // The text is centred, drawn 2 pixels in from each side and 1 from the top and bottom.
        DrawCellText(painter, cell.adjusted(2, 1, -2, -1), Qt::AlignCenter, QStringLiteral("出走取消"));
        painter.end();
        auto inkIn = [&](int x0, int x1, int y0, int y1) {
            int ink = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    ink += QColor(image.pixel(x, y)).lightness() < 128 ? 1 : 0;
                }
            }
            return ink;
        };
        // One line in the middle band: no ink above or below it, and its
        // characters spread over the cell's whole width.
        const int line = QFontMetrics(GridCellFont(Grid(1, 1), 0, 0)).height();
        // The band one centred line can occupy, with a pixel of slack above and two below.
        const int top = (40 - line) / 2 - 1;
        QCOMPARE(inkIn(0, 60, 0, top), 0);
        QCOMPARE(inkIn(0, 60, top + line + 2, 40), 0);
        // Ink near both the left and the right edge shows the characters spread across the cell
        // rather than wrapping.
        QVERIFY(inkIn(16, 24, 0, 40) > 0);
        QVERIFY(inkIn(36, 44, 0, 40) > 0);
    }

    // The keyboard on a list: Up/Down act as clicks when asked for, Space
    // toggles the check boxes of the selected rows, Enter is a double click.
    void listKeys() {
        ListViewWidget w;
        ListView& list = w.list();
        list.AddColumn("馬場", 800);
        list.SetCheckBoxes(true);
        for (const char* track : {"東京", "中山", "京都", "阪神"}) {
            list.Add(track, {});
        }
        w.Refresh();
        w.SetToggleCheckOnClick(true);
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.setFocus();
        QSignalSpy clicks(&w, &ListViewWidget::itemClicked);
        QSignalSpy doubles(&w, &ListViewWidget::itemDoubleClicked);
        QSignalSpy checks(&w, &ListViewWidget::checksChanged);
        // Row 0 is selected through the list and shown by Refresh, so Down starts from there.
        list.Select(0);
        w.Refresh();
        QTest::keyClick(&w, Qt::Key_Down);
        QCOMPARE(list.Selected().value(), size_t{1});
        QCOMPARE(clicks.count(), 0); // not asked for
        // From here on, selection moves also emit itemClicked with the new row.
        w.SetKeyMoveClicks(true);
        QTest::keyClick(&w, Qt::Key_Down);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks[0][0].toInt(), 2);
        QTest::keyClick(&w, Qt::Key_Up);
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(clicks[1][0].toInt(), 1);
        QVERIFY(!list.Checked(1) && !list.Checked(2)); // moving checks nothing

        QTest::keyClick(&w, Qt::Key_Down, Qt::ShiftModifier); // rows 1 and 2 selected
        // Space toggles the check of every selected row together, and checksChanged reports it.
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(list.Checked(1) && list.Checked(2));
        QVERIFY(!list.Checked(0) && !list.Checked(3));
        QVERIFY(checks.count() > 0);
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(!list.Checked(1) && !list.Checked(2));

        // Return acts as a double click on the current row, which Shift+Down left at 2. Keypad
        // Enter does the same.
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(doubles.count(), 1);
        QCOMPARE(doubles[0][0].toInt(), 2);
        QTest::keyClick(&w, Qt::Key_Enter);
        QCOMPARE(doubles.count(), 2);
    }

    // Columns asked to fit show their widest text and caption whole.
    void columnsFitTheirTexts() {
        ListViewWidget w;
        ListView& list = w.list();
        list.AddColumn("馬場", 600);
        list.AddColumn("開催日", 1200);
        list.AddColumn("ファイル", 1500);
        list.AddColumn("Ｒ", 800);
        list.SetCheckBoxes(true);
        list.Add("中山", {"2026/12/12", "202612120601", "01"});
        w.Refresh();
        // Before fitting, column 0 is exactly its designed 600 twips.
        QCOMPARE(w.header()->sectionSize(0), w.Pixels(600));
        w.SetFitColumnsToTexts(true);
        const QFontMetrics fm(w.font());
        for (int c = 0; c < 3; ++c) {
            const QString text = w.model()->index(0, c).data().toString();
            // Each fitted column is wider than its text, and column 0 also leaves 16 pixels for
            // the check box.
            QVERIFY2(w.header()->sectionSize(c) > fm.horizontalAdvance(text) + (c == 0 ? 16 : 0),
                     qPrintable(text));
        }
        // Fitting does not narrow a column that is already wide enough.
        QCOMPARE(w.header()->sectionSize(3), w.Pixels(800)); // wide enough as designed
    }

    void statusBarShowsPanels() {
        StatusBar bar(5);
        bar.SetText(3, "ver 3.3.0");
        StatusBarWidget w;
        w.SetBar(bar);
        QCOMPARE(w.PanelText(3), QString("ver 3.3.0"));
        bar.SetText(4, "ダウンロード");
        // A text set on the bar after SetBar shows after Refresh, so the widget reads the bar
        // itself rather than a snapshot.
        w.Refresh();
        QCOMPARE(w.PanelText(4), QString("ダウンロード"));
    }
};

// Creates the Qt application the widget tests need and runs every private slot of GridViewTest.
QTEST_MAIN(GridViewTest)
#include "GridViewTest.moc"
