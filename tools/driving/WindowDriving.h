#pragma once
// Drives the desktop program's real windows from outside, as a user would:
// clicks, ticks and prints through the windows' own controls. Used by the
// screenshot tour and the window tests.

#include <QString>

class QListWidget;

namespace pw {

class MainWindow;

// Which meeting day of the race list.
enum class MeetingDay { First, Last };

// The row of the race list with the most runners among the races of the
// first or last day listed (the first of them); -1 for an empty list.
int FullestRace(MainWindow& window, MeetingDay day);

// Shows the newspaper of a race-list row in the newspaper tab, as a double
// click with the newspaper ticked does; eightRuns: two detailed past runs
// and the compact list of runs 3 to 8.
void ShowNewspaperOfRow(MainWindow& window, int row, bool eightRuns);

// Prints the newspaper page shown (its picture under Label1's text) into a
// PDF file, as "プリント" prints it. True when the page was written.
bool PrintNewspaperPdf(MainWindow& window, const QString& path);

// Clicks an item of a list box.
void ClickItem(QListWidget* list, int row);

// Handles the pending window events a few times over, so that what a click
// started is drawn.
void Settle();

} // namespace pw
