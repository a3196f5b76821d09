// The picture of a whole grid: sizes in twips at 15 twips a pixel, cell
// colours, pictures with their alignment, multi-line texts, every row.

#include "controls/ui/GridPicture.h"
#include "controls/ui/Fonts.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pw {

namespace {

// Pixels of the rectangle that are darker than mid grey.
int DarkPixels(const QImage& image, const QRect& rect) {
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++dark;
            }
        }
    }
    return dark;
}

void SavePicture(const QImage& image, const QString& name) {
    const QString dir = qEnvironmentVariable("PW_UI_PNG_DIR");
    if (!dir.isEmpty()) {
        image.save(QDir(dir).filePath(name));
    }
}

} // namespace

class GridPictureTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void sizeFollowsTwips() {
        Grid grid(3, 2);
        grid.SetColWidth(0, 1500);
        grid.SetColWidth(1, 400);
        grid.SetRowHeight(0, 600);
        const QImage image = GridPicture(grid);
        QCOMPARE(image.width(), 100 + 27);     // 400 twips = 26.7 pixels
        QCOMPARE(image.height(), 40 + 2 * 20); // default rows 300 twips
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 96);
        QCOMPARE(TwipsToPixels(15), 1);
        QCOMPARE(TwipsToPixels(-30), 0);
    }

    void cellColoursWhereExpected() {
        Grid grid(3, 3, 1, 1);
        for (int c = 0; c < 3; ++c) {
            grid.SetColWidth(c, 1500); // 100 pixels
        }
        for (int r = 0; r < 3; ++r) {
            grid.SetRowHeight(r, 600); // 40 pixels
        }
        grid.SetBackColour(1, 1, Colours::Pink);
        grid.SetBackColour(2, 2, Colours::LightCyan);
        grid.SetForeColour(1, 2, Colours::Red);
        grid.SetText(1, 2, "■■■");
        grid.SetFontSize(1, 2, 14);
        const QImage image = GridPicture(grid);
        SavePicture(image, "grid-colours.png");

        QCOMPARE(QColor(image.pixel(150, 60)), QColor(0xFF, 0xC0, 0xC0));  // (1,1) pink
        QCOMPARE(QColor(image.pixel(250, 100)), QColor(0x80, 0xFF, 0xFF)); // (2,2) light cyan
        QCOMPARE(QColor(image.pixel(250, 60 + 15)),
                 QColor(Qt::white)); // (1,2) left of nothing: white below text
        QCOMPARE(QColor(image.pixel(50, 20)), QColor(0xF0, 0xF0, 0xF0)); // fixed cell
        QCOMPARE(QColor(image.pixel(50, 60)), QColor(0xF0, 0xF0, 0xF0)); // fixed column
        QCOMPARE(QColor(image.pixel(150, 5)), QColor(0xF0, 0xF0, 0xF0)); // header row

        // The red text of (1,2), at its left (general alignment of text).
        int red = 0;
        for (int y = 40; y < 80; ++y) {
            for (int x = 200; x < 300; ++x) {
                const QColor p(image.pixel(x, y));
                red += p.red() > 200 && p.green() < 80 && p.blue() < 80;
            }
        }
        QVERIFY2(red > 50, qPrintable(QString::number(red)));
        // Grid lines between the cells.
        QVERIFY(qGray(image.pixel(199, 60)) < 230);
        QVERIFY(qGray(image.pixel(150, 79)) < 230);
    }

    void multiLineTextAndAlignment() {
        Grid grid(2, 2);
        grid.SetColWidth(0, 3000); // 200 pixels
        grid.SetColWidth(1, 3000);
        grid.SetRowHeight(1, 1200); // 80 pixels
        grid.SetText(1, 0, "上段\r\n\r\n\r\n下段");
        grid.SetCellAlignment(1, 0, Alignment::LeftTop);
        grid.SetText(1, 1, "12,345");
        grid.SetColAlignment(1, Alignment::General); // a number goes to the right
        const QImage image = GridPicture(grid);
        SavePicture(image, "grid-lines.png");

        const int top = 20;                                          // below the header row
        QVERIFY(DarkPixels(image, QRect(2, top + 1, 60, 16)) > 10);  // first line at the top
        QCOMPARE(DarkPixels(image, QRect(2, top + 20, 60, 18)), 0);  // empty lines between
        QVERIFY(DarkPixels(image, QRect(2, top + 40, 60, 39)) > 10); // last line far below
        QCOMPARE(DarkPixels(image, QRect(202, top, 100, 79)), 0);    // number not at the left
        QVERIFY(DarkPixels(image, QRect(300, top, 98, 79)) > 10);    // but at the right
    }

    void picturesWithTheirAlignment() {
        test::TempDir dir;
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString png = QString::fromStdString((dir.path() / "silks.png").string());
        const QString bmp = QString::fromStdString((dir.path() / "silks.bmp").string());
        QVERIFY(red.save(png));
        QVERIFY(red.save(bmp));

        Grid grid(2, 2);
        grid.SetColWidth(0, 1500);
        grid.SetColWidth(1, 1500);
        grid.SetRowHeight(1, 600);
        grid.SetPicture(1, 0, png.toStdString(), Alignment::LeftTop);
        grid.SetPicture(1, 1, bmp.toStdString(), Alignment::RightBottom);
        const QImage image = GridPicture(grid);

        QCOMPARE(QColor(image.pixel(3, 20 + 3)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(50, 40)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(200 - 4, 60 - 4)), QColor(Qt::red));
        QCOMPARE(QColor(image.pixel(110, 25)), QColor(Qt::white));
    }

    void aFifoInPlaceOfAPictureIsPassedOverAtOnce() {
        test::TempDir dir;
        const std::string fifo = (dir.path() / "BN000001.bmp").string();
        QCOMPARE(::mkfifo(fifo.c_str(), 0644), 0);
        Grid grid(2, 1);
        grid.SetColWidth(0, 1500);
        grid.SetRowHeight(1, 600);
        grid.SetPicture(1, 0, fifo, Alignment::LeftTop);
        // Opening the FIFO would wait for a writer: the child ends by its alarm then.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::alarm(20);
            const QImage image = GridPicture(grid);
            ::_exit(QColor(image.pixel(3, 23)) == QColor(Qt::white) ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        QVERIFY2(WIFEXITED(status), "the picture waited on the FIFO");
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    void everyRowIsDrawn() {
        Grid grid(61, 2);
        grid.SetBackColour(60, 1, Colours::LightYellow);
        const QImage image = GridPicture(grid);
        QCOMPARE(image.height(), 61 * 20);
        QCOMPARE(QColor(image.pixel(100, 60 * 20 + 10)), QColor(0xFF, 0xFF, 0x80));
    }

    void emptyGridGivesAWhitePixel() {
        Grid grid(1, 1);
        grid.SetColWidth(0, 0);
        const QImage image = GridPicture(grid);
        QCOMPARE(image.size(), QSize(1, 1));
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::white));
    }
};

} // namespace pw

QTEST_MAIN(pw::GridPictureTest)
#include "GridPictureTest.moc"
