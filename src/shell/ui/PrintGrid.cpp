/*
 * Prints one page holding a title line and a grid picture scaled to fit below it, reporting any
 * failure through Messages. PrintGridAsked prepares the printer with SetUpGridPrinter, shows the
 * print dialog so the user can change those defaults, and only on acceptance calls PrintGrid.
 * PrintGrid paints the page and turns a failure into a single warning; PrintedPictureSize holds
 * the fitting arithmetic apart from the painting.
 */
#include "shell/ui/PrintGrid.h"

#include "controls/ui/Fonts.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <optional>
#include <string>

namespace pw {

namespace {

// The picture's distance from the top of the printable area.
constexpr double kPictureTopTwips = 450;
constexpr double kTitlePoints = 11;
// Error numbers and descriptions of the printing errors, as the platform's
// printer errors are numbered.
constexpr int kInvalidPicture = 481;
constexpr int kPrinterError = 482;

// Holds one failure until the end, so a printout shows at most one warning.
struct PrintError {
    int number;
    QString description;
};

QString PrinterName(const QPrinter& printer) {
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

} // namespace

// Example: an 800x400 picture (a = 2) on a 1000x700 area with top 100 leaves 1000x600; since 2 >=
// 1000/600 ≈ 1.67, the result is 1000x500, the full width. An empty picture, or no room left below
// top, gives an empty size.
QSizeF PrintedPictureSize(QSizeF pictureSize, QSizeF printable, double top) {
    const double w = printable.width();
    const double h = printable.height() - top;
    if (pictureSize.isEmpty() || w <= 0 || h <= 0) {
        return {};
    }
    const double aspect = pictureSize.width() / pictureSize.height();
    return aspect >= w / h ? QSizeF(w, w / aspect) : QSizeF(h * aspect, h);
}

void SetUpGridPrinter(QPrinter& printer) {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer installed: print to a PDF file, which the print dialog offers.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::home().filePath(QStringLiteral("Pursewright.pdf")));
    }
    // With full page off, painter coordinates start at the printable area's top-left, where the
    // title and the picture are placed.
    printer.setFullPage(false);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    // Margins are set only for PDF output; a real printer keeps its own.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // A file has no unprintable border; keep the usual quarter inch of a printer.
        printer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    }
    printer.setCopyCount(1);
    printer.setResolution(600);
    printer.setColorMode(QPrinter::Color);
}

bool PrintGrid(QPrinter& printer, const QImage& picture, const QString& title, Messages& messages) {
    std::optional<PrintError> error;
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        error = PrintError{kInvalidPicture, QStringLiteral("Invalid picture")};
    } else {
        QPainter painter;
        if (!painter.begin(&printer)) {
            error = PrintError{kPrinterError, QStringLiteral("Printer error (%1)").arg(PrinterName(printer))};
        } else {
            // For example, at 600 dpi one twip is 600/1440 ≈ 0.417 pixels, so the 450-twip gap
            // becomes 187.5 pixels.
            const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
            const double twips = printer.resolution() / 1440.0;
            const double pictureTop = kPictureTopTwips * twips;
            const QSizeF size = PrintedPictureSize(picture.size(), page.size(), pictureTop);

            painter.setFont(ProgramFont(PrintFontFamily, kTitlePoints));
            painter.setPen(Qt::black);
            // Putting the baseline at the font ascent places the title's top at the printable
            // area's top.
            painter.drawText(QPointF(0, painter.fontMetrics().ascent()), title);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, pictureTop), size), picture);
            // A failing end() is reported as the same printer error as a failing begin().
            if (!painter.end()) {
                error =
                    PrintError{kPrinterError, QStringLiteral("Printer error (%1)").arg(PrinterName(printer))};
            }
        }
    }
    if (error) {
        // Example: a failed begin() on printer "P" shows "Print Err 482 Printer error (P)".
        const QString text = QStringLiteral("Print Err %1 %2").arg(error->number).arg(error->description);
        messages.Show(text.toStdString(), MessageIcon::Warning);
        return false;
    }
    return true;
}

PrintOutcome PrintGridAsked(const QImage& picture, const QString& title, QWidget* parent,
                            Messages& messages) {
    QPrinter printer(QPrinter::HighResolution);
    // The printer is set up before the dialog, so the dialog opens with A4 landscape (or the PDF
    // file) and any change the user makes there wins.
    SetUpGridPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return PrintOutcome::Cancelled;
    }
    return PrintGrid(printer, picture, title, messages) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

bool PrintGrid(const QImage& picture, const QString& title, QWidget* parent, Messages& messages) {
    return PrintGridAsked(picture, title, parent, messages) == PrintOutcome::Printed;
}

} // namespace pw
