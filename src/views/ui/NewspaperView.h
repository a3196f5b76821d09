#pragma once
// The newspaper in the main window: a double click on a race with
// "Gallopia仔馬 同時表示" ticked, and "指定レースプリント", fill the newspaper
// tab (and the race tab's race card and suggestion grids) through kzNEWS.

#include <QString>

namespace pw {
class MainWindow;
}

namespace pw::ui {

// Gives the main window its newspaper view.
void InstallNewspaperView(MainWindow& window);

// The row of the race list with the most runners on the last meeting day
// listed (the first of them); -1 for an empty list.
int FullestRaceOfLastDay(MainWindow& window);

// Shows the newspaper of a race-list row in the newspaper tab, as a double
// click with the newspaper ticked does; eightRuns: two detailed past runs
// and the compact list of runs 3 to 8.
void ShowNewspaperOfRow(MainWindow& window, int row, bool eightRuns);

// Prints the newspaper page shown (its picture under Label1's text) into a
// PDF file, as "プリント" prints it. True when the page was written.
bool PrintNewspaperPdf(MainWindow& window, const QString& path);

} // namespace pw::ui
