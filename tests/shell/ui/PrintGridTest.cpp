// Printing a grid's picture: an A4 landscape PDF page with the title line and
// the picture; failures reported once as "Print Err" warnings.

#include "shell/ui/PrintGrid.h"
#include "controls/ui/Fonts.h"
#include "controls/ui/GridPicture.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QtTest>

#include <utility>
#include <vector>

namespace pw {

namespace {

// A Messages that keeps each Show call's text and icon in order, so tests can count warnings;
// every Ask answers no.
class RecordingMessages : public Messages {
public:
    void Show(std::string_view text, MessageIcon icon) override {
        shown.emplace_back(std::string(text), icon);
    }
    bool Ask(std::string_view) override { return false; }
    std::vector<std::pair<std::string, MessageIcon>> shown;
};

// A small newspaper-like grid: multi-line header, coloured marks, a silks picture column.
Grid NewspaperGrid() {
    // The text below fills rows 0 to 3 and columns 0 to 4, matching the first two arguments.
    Grid grid(4, 5, 1, 2);
    const int widths[] = {300, 300, 3000, 1000, 2630};
    for (int c = 0; c < 5; ++c) {
        grid.SetColWidth(c, widths[c]);
    }
    // The header row is taller (1200) than the data rows (1000) so its three-line headings fit.
    grid.SetRowHeight(0, 1200);
    grid.SetFixedBackColour(Colour::FromRgb(240, 240, 240));
    grid.SetText(0, 0, "枠");
    grid.SetText(0, 1, "馬");
    // "\r\n" splits a cell into lines, and the full-width spaces line the headings up.
    grid.SetText(0, 2, "　　父系統　　　　オッズ\r\n　　馬　名　　　　予　想\r\n　　母　　　　　　Ｂ");
    grid.SetText(0, 3, "斤量\r\n騎手\r\n性年");
    grid.SetText(0, 4, "前　走");
    for (int r = 1; r < 4; ++r) {
        grid.SetRowHeight(r, 1000);
        grid.SetText(r, 0, std::to_string(r));
        grid.SetText(r, 1, std::to_string(r));
        grid.SetText(r, 2, "サンプルホース" + std::to_string(r) + "\r\n母ハハ\r\n（父チチ）");
        grid.SetText(r, 3, "57.0\r\n騎手名\r\n牡4");
        grid.SetText(r, 4, "東京 芝1600 良\r\n1着 1:33.5");
    }
    // A few coloured backgrounds, a red foreground and a bold cell give the picture the marks a
    // real sheet carries.
    grid.SetBackColour(1, 2, Colours::Pink);
    grid.SetBackColour(2, 2, Colours::LightCyan);
    grid.SetForeColour(1, 3, Colours::Red);
    grid.SetBold(1, 2, true);
    return grid;
}

// A summary-like grid: one row per race, wide and low.
Grid SummaryGrid() {
    // Row 0 holds the headings and rows 1 to 12 hold one race each.
    Grid grid(13, 12);
    grid.SetText(0, 0, "開催日");
    grid.SetText(0, 1, "馬場");
    grid.SetText(0, 2, "RACE");
    for (int r = 1; r < 13; ++r) {
        grid.SetText(r, 0, "2024/05/26");
        grid.SetText(r, 1, "東京");
        grid.SetText(r, 2, std::to_string(r));
        for (int c = 3; c < 12; ++c) {
            grid.SetText(r, c, std::to_string(c));
        }
        // 3 + r % 9 moves the yellow cell through columns 3 to 11. Row 1 gets column 4, row 8 gets
        // column 11, row 9 wraps to column 3 and row 12 gets column 6.
        grid.SetBackColour(r, 3 + r % 9, Colours::LightYellow);
    }
    return grid;
}

// Gives an empty array when the file cannot be opened, so a missing PDF fails the "%PDF-" check
// instead of throwing.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PrintGridTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test draws text, so every grid picture and title is drawn with the same
    // substitute fonts.
    void initTestCase() { InstallFontSubstitutes(); }

    void setUpIsA4LandscapeOneCopy() {
        QPrinter printer(QPrinter::HighResolution);
        SetUpGridPrinter(printer);
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        QCOMPARE(printer.copyCount(), 1);
        // HighResolution must give at least 300 dpi so the picture prints sharply.
        QVERIFY(printer.resolution() >= 300);
        // Only when no printer is installed does setup fall back to a PDF named Pursewright.pdf in
        // the home folder.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
            QCOMPARE(printer.outputFileName(), QDir::home().filePath(QStringLiteral("Pursewright.pdf")));
        }
    }

    void pictureKeepsItsShapeAndFitsBelowTheTitle() {
        // The page is 1000 x 700 with a title 100 high, which leaves a 1000 x 600 area below the
        // title. So 2000x500 scales by 0.5 to 1000x250, 300x600 reaches the height limit unscaled,
        // and 100x1000 scales by 0.6 to 60x600.
        const QSizeF page(1000, 700);
        // Wider than the area: full width.
        QCOMPARE(PrintedPictureSize(QSizeF(2000, 500), page, 100), QSizeF(1000, 250));
        // Exactly the area's shape: full width and height.
        QCOMPARE(PrintedPictureSize(QSizeF(500, 300), page, 100), QSizeF(1000, 600));
        // Taller: the full height left below the title, never past the page's bottom.
        QCOMPARE(PrintedPictureSize(QSizeF(300, 600), page, 100), QSizeF(300, 600));
        QCOMPARE(PrintedPictureSize(QSizeF(100, 1000), page, 100), QSizeF(60, 600));
        // A picture with no width gives an empty size, and so does a page 50 high, which leaves no
        // room under a title 100 high.
        QVERIFY(PrintedPictureSize(QSizeF(0, 10), page, 100).isEmpty());
        QVERIFY(PrintedPictureSize(QSizeF(10, 10), QSizeF(1000, 50), 100).isEmpty());
    }

    // Kind 0 prints the newspaper grid and kind 1 the summary grid.
    void printsGridsToAnA4LandscapePdf_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("newspaper") << 0;
        QTest::newRow("summary") << 1;
    }

    void printsGridsToAnA4LandscapePdf() {
        QFETCH(int, kind);
        const QImage picture = GridPicture(kind == 0 ? NewspaperGrid() : SummaryGrid());
        test::TempDir dir;
        const QString pdf = QString::fromStdString((dir.path() / "grid.pdf").string());
        QPrinter printer(QPrinter::HighResolution);
        // Setup comes first and the PDF output is set after it, so setup cannot send this page to
        // a real printer or to the home folder.
        SetUpGridPrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        RecordingMessages messages;

        // Success returns true and shows no message at all.
        QVERIFY(PrintGrid(printer, picture, QStringLiteral("2024年5月26日 東京 11R 日本ダービー"), messages));
        QVERIFY(messages.shown.empty());

        const QByteArray bytes = ReadAll(pdf);
        // When PW_UI_PNG_DIR is set, copies of the PDF and picture are kept for inspection; the
        // result does not depend on it.
        if (const QString keep = qEnvironmentVariable("PW_UI_PNG_DIR"); !keep.isEmpty()) {
            QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("print-%1.pdf").arg(kind)));
            picture.save(QDir(keep).filePath(QStringLiteral("print-%1.png").arg(kind)));
        }
        QVERIFY(bytes.startsWith("%PDF-"));
        // More than 2000 bytes shows the page holds content, not just an empty page.
        QVERIFY(bytes.size() > 2000);
        // One page, A4 landscape: 842 x 595 points.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
        // Accepts 842 or 842.0 and so on, because PDF writers may print the numbers with decimals.
        static const QRegularExpression a4Landscape(
            QStringLiteral("/MediaBox \\[0 0 842(\\.0+)? 595(\\.0+)?\\]"));
        // Latin-1 maps each byte to one character, so the binary parts of the PDF cannot spoil the
        // text search.
        QVERIFY(a4Landscape.match(QString::fromLatin1(bytes)).hasMatch());
        // The picture is embedded as an image; the title in the proportional
        // Gothic font that stands in for "ＭＳ Ｐゴシック".
        QVERIFY(bytes.contains("/Subtype /Image"));
        QVERIFY(bytes.contains("/BaseFont /IPAPGothic"));
    }

    // A file in a folder that does not exist makes printing fail. That gives false and exactly one
    // warning, which starts with "Print Err 482 " and names the path.
    void printerErrorIsOneWarning() {
        QPrinter printer(QPrinter::HighResolution);
        SetUpGridPrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/sub/grid.pdf"));
        RecordingMessages messages;

        QVERIFY(!PrintGrid(printer, GridPicture(SummaryGrid()), QStringLiteral("title"), messages));
        QCOMPARE(messages.shown.size(), size_t(1));
        QVERIFY(QString::fromStdString(messages.shown[0].first).startsWith(QStringLiteral("Print Err 482 ")));
        QVERIFY(messages.shown[0].first.find("/nonexistent-folder/sub/grid.pdf") != std::string::npos);
        QCOMPARE(messages.shown[0].second, MessageIcon::Warning);
    }

    // A null image is refused with code 481 before anything is printed.
    void emptyPictureIsOneWarning() {
        test::TempDir dir;
        QPrinter printer(QPrinter::HighResolution);
        SetUpGridPrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((dir.path() / "grid.pdf").string()));
        RecordingMessages messages;

        QVERIFY(!PrintGrid(printer, QImage(), QStringLiteral("title"), messages));
        QCOMPARE(messages.shown.size(), size_t(1));
        QCOMPARE(messages.shown[0].first, std::string("Print Err 481 Invalid picture"));
    }

    void printDialogOffersAPdfInTheHomeFolder() {
        // With a printer installed the dialog would target it instead of the home-folder PDF, so
        // the test is skipped.
        if (!QPrinterInfo::availablePrinters().isEmpty()) {
            QSKIP("a printer is installed");
        }
        test::TempDir home;
        const QByteArray oldHome = qgetenv("HOME");
        // HOME points at a temporary folder, so QDir::home() and the default PDF land there and
        // not in the real home.
        qputenv("HOME", QByteArray::fromStdString(home.path().string()));
        const QString pdf = QDir::home().filePath(QStringLiteral("Pursewright.pdf"));

        bool sawDialog = false;
        // A zero timer fires inside the dialog's own event loop, once the dialog is the active
        // modal widget, and accepts it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                sawDialog = true;
                dialog->accept();
            }
        });
        RecordingMessages messages;
        const bool printed =
            PrintGrid(GridPicture(NewspaperGrid()), QStringLiteral("新聞"), nullptr, messages);
        // HOME is restored before the checks, because a failing QVERIFY returns at once and would
        // otherwise leave it changed.
        qputenv("HOME", oldHome);

        QVERIFY(sawDialog);
        QVERIFY(printed);
        QVERIFY(messages.shown.empty());
        QVERIFY(ReadAll(pdf).startsWith("%PDF-"));
    }

    // Cancelling the print dialog is not an error: it gives false and shows no message.
    void cancelledPrintDialogPrintsNothing() {
        QTimer::singleShot(0, [] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                qobject_cast<QDialog*>(dialog)->reject();
            }
        });
        RecordingMessages messages;
        QVERIFY(!PrintGrid(GridPicture(SummaryGrid()), QStringLiteral("t"), nullptr, messages));
        QVERIFY(messages.shown.empty());
    }
};

} // namespace pw

QTEST_MAIN(pw::PrintGridTest)
#include "PrintGridTest.moc"
