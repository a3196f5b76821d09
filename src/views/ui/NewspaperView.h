#pragma once
// The newspaper in the main window: a double click on a race with
// "Gallopia仔馬 同時表示" ticked, and "指定レースプリント", fill the newspaper
// tab (and the race tab's race card and suggestion grids) through kzNEWS.

namespace pw {
class MainWindow;
}

namespace pw::ui {

// Gives the main window its newspaper view.
void InstallNewspaperView(MainWindow& window);

} // namespace pw::ui
