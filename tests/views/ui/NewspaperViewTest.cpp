// The newspaper in the main window over the downloaded sample week: a double
// click with "Gallopia仔馬 同時表示" ticked fills the newspaper tab, the race
// card and the suggestions; "プリント" and "指定レースプリント" print it; tall
// rows show every line of their cells.

#include "views/ui/NewspaperView.h"
#include "betting/BetList.h"
#include "controls/Twips.h"
#include "controls/ui/CellText.h"
#include "controls/ui/GridPicture.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "driving/WindowDriving.h"
#include "jvlink/RaceLists.h"
#include "jvlink/SourceJvLink.h"
#include "shell/GlobalState.h"
#include "shell/ui/MainWindow.h"
#include "support/TestSupport.h"
#include "text/Messages.h"
#include "views/NewsGrid.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace pw;

namespace {

// Stands in for the window's message boxes: nothing is shown and every question is answered no, so
// no modal box can stop the test run.
class QuietMessages : public Messages {
public:
    void Show(std::string_view, MessageIcon) override {}
    bool Ask(std::string_view) override { return false; }
};

} // namespace

class NewspaperViewTest : public QObject {
    Q_OBJECT
private slots:
    // Builds the sample week once for all tests: the command line writes a sample source dated
    // 20240526, points a fresh home at it and downloads the RACE, RCVN and BLOD specs. Each step
    // must exit with status 0 before the next runs. The session, the link and the bet list are
    // made before the window because MainWindow is given references to them.
    void initTestCase() {
        const std::string source = (tmp_.path() / "S").string();
        home_ = (tmp_.path() / "H").string();
        QCOMPARE(test::RunCli({"sample", source, "--date", "20240526"}).status, 0);
        QCOMPARE(test::RunCli({"--home", home_, "jvlink", "source", source}).status, 0);
        for (const char* spec : {"RACE", "RCVN", "BLOD"}) {
            QCOMPARE(test::RunCli({"--home", home_, "download", spec}).status, 0);
        }
        state_ = StartSession(home_);
        jvLink_ = OpenJvLink(state_.Home);
        MainWindowHooks hooks;
        hooks.messages = &messages_;
        // The exit hook does nothing with the code it is given.
        hooks.exit = [](int) {};
        // Records each page and its title instead of printing it, and answers true so the window
        // counts every print as done. The print test counts pages through printed_ and titles_.
        hooks.print = [this](const QImage& picture, const QString& title) {
            printed_.push_back(picture);
            titles_.push_back(title);
            return true;
        };
        bets_ = std::make_unique<BetList>(state_.AppSettings.Money);
        window_ = std::make_unique<MainWindow>(state_, *jvLink_, *bets_, hooks);
        ui::InstallNewspaperView(*window_);
        window_->Start();
        // The same 1280 x 860 size the screenshot tour uses.
        window_->resize(1280, 860);
    }

    // The last day's fullest race is expected on 2024/05/26, the date given to the sample. Its
    // newspaper has 27 rows and no fixed rows. Ticking the eight-run box widens column 13 from
    // 2630 to 2710 twips and fills it with a compact list that starts with "3".
    void doubleClickFillsTheNewspaperRaceCardAndSuggestions() {
        MainWindow& w = *window_;
        const int row = FullestRace(w, MeetingDay::Last);
        QVERIFY(row >= 0);
        QCOMPARE(w.lists().races.Text(static_cast<size_t>(row), RaceColumn::Date), std::string("2024/05/26"));
        ShowNewspaperOfRow(w, row, false);
        const Grid& news = w.newspaperGrid();
        // A first row, 18 runner rows and 8 bracket separator rows, which are the rows with an
        // empty column 0 that the cell test skips.
        QCOMPARE(news.Rows(), 1 + 18 + 8);
        QCOMPARE(news.FixedRows(), 0);
        QVERIFY(w.findChild<QLabel*>("Label1")->text().startsWith("      2024/05/26 ["));
        QCOMPARE(w.raceCardGrid().Rows(), 19);
        QVERIFY(w.pairGrid().Rows() > 1);
        QVERIFY(!w.shownRace().baba.empty());
        auto* view = w.findChild<ui::GridView*>("MSFlexGrid3");
        QCOMPARE(view->model().rowCount(), 27);
        // A runner row is 1330 twips high on the screen.
        QCOMPARE(view->rowHeight(2), view->Pixels(kNewsRowHeight));
        QCOMPARE(news.ColWidth(13), 2630);

        // Shows the same race again with eight runs, so the widths are compared on the same grid.
        ShowNewspaperOfRow(w, row, true);
        QCOMPARE(news.ColWidth(13), 2710);
        QVERIFY(QString::fromStdString(news.Text(2, 13)).startsWith("3"));
    }

    // "プリント" (cmdPrint1) prints one page, titled with Label1's text. The height bound is (1200 +
    // 18 × 1330) / 15 = 25140 / 15 = 1676 pixels.
    void printButtonsPrintTheNewspaperPage() {
        MainWindow& w = *window_;
        printed_.clear();
        titles_.clear();
        w.findChild<QPushButton*>("cmdPrint1")->click();
        QCOMPARE(printed_.size(), size_t(1));
        QCOMPARE(titles_[0], w.findChild<QLabel*>("Label1")->text());
        // The whole grid: 14 columns and 27 rows at 15 twips a pixel.
        QVERIFY(printed_[0].height() > (1200 + 18 * 1330) / 15);

        // Ticks two rows of the race list; "指定レースプリント" (cmdPrint) prints one page per ticked row,
        // which takes the count from 1 to 3, and then leaves the rows unticked.
        const int row = FullestRace(w, MeetingDay::Last);
        w.lists().races.SetChecked(static_cast<size_t>(row), true);
        w.lists().races.SetChecked(static_cast<size_t>(row - 1), true);
        w.findChild<QPushButton*>("cmdPrint")->click();
        QCOMPARE(printed_.size(), size_t(3));
        QVERIFY(titles_[1] != titles_[2]);
        QVERIFY(!w.lists().races.Checked(static_cast<size_t>(row)));

        const QString pdf = QString::fromStdString((tmp_.path() / "newspaper.pdf").string());
        // A PDF of more than 10000 bytes shows that the page's content was written and not only an
        // empty file.
        QVERIFY(PrintNewspaperPdf(w, pdf));
        QVERIFY(QFileInfo(pdf).size() > 10000);
    }

    // The sex mark sits in the blank start of the sire line, clear of the
    // odds at its end; the compact list's seven lines fit a runner row.
    void nameBlockAndCompactListFitTheirCells() {
        // Every runner row must have a picture in column 2, placed at the left top.
        MainWindow& w = *window_;
        const int row = FullestRace(w, MeetingDay::Last);
        ShowNewspaperOfRow(w, row, true);
        const Grid& news = w.newspaperGrid();
        int compact = 0;
        for (int r = 1; r < news.Rows(); ++r) {
            if (news.Text(r, 0).empty()) {
                continue; // bracket separator
            }
            QVERIFY(!news.Picture(r, 2).empty());
            QCOMPARE(news.Cell(r, 2).pictureAlignment, Alignment::LeftTop);
            // The picture (16 pixels) covers only spaces of the first line.
            const QFont font = GridCellFont(news, r, 2);
            const QString first = GridCellText(news, r, 2).section(QLatin1Char('\n'), 0, 0);
            // Counts the leading spaces as the length of the line minus its length after "^ +" is
            // stripped: "   Sire" gives 3.
            const int blank =
                static_cast<int>(first.size() - QString(first).remove(QRegularExpression("^ +")).size());
            // The width of those spaces plus 2 pixels of slack must reach the picture's 16 pixels.
            QVERIFY(QFontMetrics(font).horizontalAdvance(QString(blank, QLatin1Char(' '))) + 2 >= 16);
            const QString list = GridCellText(news, r, 13);
            if (list.isEmpty()) {
                continue;
            }
            ++compact;
            const int lines = static_cast<int>(list.count(QLatin1Char('\n'))) + 1;
            QVERIFY(lines <= 7);
            // The row's height in pixels, less 2, must hold seven line spacings of column 13's
            // font. On failure, that font size is printed.
            const int height = TwipsToPixels(news.RowHeight(r)) - 2;
            QVERIFY2(7 * QFontMetrics(GridCellFont(news, r, 13)).lineSpacing() <= height,
                     qPrintable(QString::number(news.FontSize(r, 13))));
        }
        // At least one row must carry a compact list, so the check above did run.
        QVERIFY(compact > 0);
    }

    // Up/Down in the meeting list list that day's races as a click does.
    void arrowKeysInTheMeetingListListTheDaysRaces() {
        // Needs at least two meetings. The window is shown and the test waits until it is exposed,
        // because key clicks go to the focused widget. Clicking meeting 0 sets a known starting
        // date before Down and Up are pressed.
        MainWindow& w = *window_;
        auto* meetings = w.findChild<ui::ListViewWidget*>("ListView1");
        QVERIFY(w.lists().meetings.Count() >= 2);
        w.tabs()->setCurrentIndex(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        meetings->setFocus();
        emit meetings->itemClicked(0);
        const std::string first = w.lists().races.Text(0, RaceColumn::Date);
        QTest::keyClick(meetings, Qt::Key_Down);
        QCOMPARE(w.lists().meetings.Selected().value(), size_t{1});
        const std::string second = w.lists().races.Text(0, RaceColumn::Date);
        QVERIFY(second != first);
        // Every race row must carry the second meeting's date, not just the first row.
        for (size_t r = 0; r < w.lists().races.Count(); ++r) {
            QCOMPARE(w.lists().races.Text(r, RaceColumn::Date), second);
        }
        QTest::keyClick(meetings, Qt::Key_Up);
        QCOMPARE(w.lists().races.Text(0, RaceColumn::Date), first);
        // Hidden again, so the window is back in the unshown state the other tests use.
        w.hide();
    }

    void tallCellsKeepEveryLineInside() {
        // Six lines in a 1330-twip row: each line drawn inside the cell.
        QImage image(200, 89, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font(QStringLiteral("IPAGothic"));
        font.setPixelSize(14);
        painter.setFont(font);
        DrawCellText(painter, QRect(0, 0, 200, 89), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("田\n田\n田\n田\n田\n田"));
        painter.end();
        // Counts the dark pixels (lightness below 128) in the leftmost 20 columns of the given
        // pixel rows, where the left-aligned text is drawn.
        auto inkRows = [&](int from, int to) {
            int ink = 0;
            for (int y = from; y < to; ++y) {
                for (int x = 0; x < 20; ++x) {
                    ink += image.pixelColor(x, y).lightness() < 128 ? 1 : 0;
                }
            }
            return ink;
        };
        // Ink in the top and bottom sixths, none on the edges: the first and
        // last lines show whole.
        QVERIFY(inkRows(0, 14) > 0);
        QVERIFY(inkRows(75, 89) > 0);
        QCOMPARE(inkRows(0, 1), 0);
        QCOMPARE(inkRows(88, 89), 0);
    }

private:
    test::TempDir tmp_;
    std::string home_;
    GlobalState state_;
    std::unique_ptr<JvLink> jvLink_;
    std::unique_ptr<BetList> bets_;
    QuietMessages messages_;
    std::unique_ptr<MainWindow> window_;
    std::vector<QImage> printed_;
    std::vector<QString> titles_;
};

QTEST_MAIN(NewspaperViewTest)
#include "NewspaperViewTest.moc"
