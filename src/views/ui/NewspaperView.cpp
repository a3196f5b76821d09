#include "views/ui/NewspaperView.h"

#include "controls/ui/GridPicture.h"
#include "jvlink/RaceLists.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/PrintGrid.h"
#include "shell/ui/WindowFetch.h"
#include "views/NewsGrid.h"
#include "views/ViewPictures.h"
#include "views/kzNEWS.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QTabWidget>

#include <cstdlib>

namespace pw::ui {

void InstallNewspaperView(MainWindow& window) {
    window.extensions().newspaper = [&window](const std::string& key, bool eightRuns, Grid& grid,
                                              std::string& title) -> std::optional<ShownRace> {
        const GlobalState& state = window.state();
        WindowFetch fetch(window);
        kzNEWS view(state.DenDir, ViewPictures(PictureFolder(state.Home)), window.progress(), &fetch);
        SetupNewspaperGrid(grid);
        NewsForm form{&grid, &window.raceCardGrid(), &window.pairGrid(), {}, {}};
        view.RACE_VIEW(form, key, eightRuns ? 1 : 0);
        window.RefreshViews();
        if (form.headline.empty()) {
            return std::nullopt;
        }
        title = form.headline;
        return ShownRace{view.Baba(), view.Race(), view.Yobi()};
    };
}

int FullestRaceOfLastDay(MainWindow& window) {
    const ListView& races = window.lists().races;
    if (races.Empty()) {
        return -1;
    }
    const std::string lastDay = races.Text(races.Count() - 1, RaceColumn::Date);
    int best = -1;
    double most = -1;
    for (size_t row = 0; row < races.Count(); ++row) {
        if (races.Text(row, RaceColumn::Date) != lastDay) {
            continue;
        }
        const double runners = std::atof(races.Text(row, RaceColumn::Tosu).c_str());
        if (runners > most) {
            most = runners;
            best = static_cast<int>(row);
        }
    }
    return best;
}

void ShowNewspaperOfRow(MainWindow& window, int row, bool eightRuns) {
    auto* news = window.findChild<QCheckBox*>(QStringLiteral("chkNews"));
    auto* eight = window.findChild<QCheckBox*>(QStringLiteral("chkNews38"));
    if (!news || !eight) {
        return;
    }
    news->setChecked(true);
    eight->setChecked(eightRuns);
    window.ShowRace(row);
    window.tabs()->setCurrentIndex(2);
}

bool PrintNewspaperPdf(MainWindow& window, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpGridPrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
    MessageBoxes messages(&window);
    return PrintGrid(printer, GridPicture(window.newspaperGrid()), label ? label->text() : QString(),
                     messages);
}

} // namespace pw::ui
