/*
 * Installs the main window's newspaper callback. Each call builds a fresh kzNEWS over the state's
 * race data folder and the home's picture folder, with a WindowFetch for forecast downloads. It
 * fills the given grid plus the window's race card and pair grids, then refreshes the views. The
 * callback returns the race's Baba, Race and Yobi, or nothing when no headline came back.
 */
#include "views/ui/NewspaperView.h"

#include "shell/ui/MainWindow.h"
#include "shell/ui/WindowFetch.h"
#include "views/NewsGrid.h"
#include "views/ViewPictures.h"
#include "views/kzNEWS.h"

namespace pw::ui {

void InstallNewspaperView(MainWindow& window) {
    // The window is captured by reference, so it must outlive the installed callback.
    window.extensions().newspaper = [&window](const std::string& key, bool eightRuns, Grid& grid,
                                              std::string& title) -> std::optional<ShownRace> {
        const GlobalState& state = window.state();
        WindowFetch fetch(window);
        // Both fetch and view live only for this call; the view keeps a pointer to fetch, which
        // stays valid because the two die together.
        kzNEWS view(state.DenDir, ViewPictures(PictureFolder(state.Home)), window.progress(), &fetch);
        SetupNewspaperGrid(grid);
        NewsForm form{&grid, &window.raceCardGrid(), &window.pairGrid(), {}, {}};
        // Ticking eight runs selects past mode 1, which shows two detailed runs plus the compact
        // list of runs 3 to 8.
        view.RACE_VIEW(form, key, eightRuns ? 1 : 0);
        window.RefreshViews();
        // An empty headline means RACE_VIEW stopped before FillForm. In that case the title is
        // left as it was and the caller gets no race.
        if (form.headline.empty()) {
            return std::nullopt;
        }
        title = form.headline;
        return ShownRace{view.Baba(), view.Race(), view.Yobi()};
    };
}

} // namespace pw::ui
