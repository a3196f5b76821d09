#pragma once
// Printing a grid's picture with a title line: A4 landscape, one copy, high
// quality; the title in "ＭＳ Ｐゴシック" 11 pt on the first line, the picture
// below it at 450 twips from the top of the printable area, as large as the
// printable area allows without changing its shape. Errors are collected and reported once as a warning
// "Print Err " + number + " " + description; nothing is thrown.

#include "text/Messages.h"

#include <QImage>
#include <QSizeF>
#include <QString>

class QPrinter;
class QWidget;

namespace pw {

// The printed size of a picture of pictureSize on a printable area of
// printable, drawn top units below the area's top: the picture keeps its
// shape (a = width / height) and takes the full width when a >= width /
// height left below top, else that full height.
QSizeF PrintedPictureSize(QSizeF pictureSize, QSizeF printable, double top);

// Sets the printer up for a grid printout: A4, landscape, one copy, high
// resolution. When no printer is installed the output goes to a
// PDF file in the user's home folder ("Pursewright.pdf"), so the print dialog
// offers that file.
void SetUpGridPrinter(QPrinter& printer);

// Prints on the printer as it is set up (SetUpGridPrinter first). Returns
// true when the page was printed; a failure goes to messages as a warning.
bool PrintGrid(QPrinter& printer, const QImage& picture, const QString& title, Messages& messages);

// What became of a printout the print dialog was shown for.
enum class PrintOutcome { Printed, Cancelled, Failed };

// Sets a printer up, shows the print dialog over parent and prints when the
// user accepts: Cancelled when the user closed the dialog without printing.
PrintOutcome PrintGridAsked(const QImage& picture, const QString& title, QWidget* parent, Messages& messages);

// The same; true when the page was printed.
bool PrintGrid(const QImage& picture, const QString& title, QWidget* parent, Messages& messages);

} // namespace pw
