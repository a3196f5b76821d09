#pragma once
// The odds viewer's panel pages: the jockey and trainer lists ("騎手",
// "調教師"), the silks list ("勝負服") and the data-mining list ("ＤＭ") of
// the left tab control, and the jockey and trainer panels and the
// data-mining chart of the right one. The pages show the viewer's panel
// grids and pass the user's clicks on; the rules live in ViewerPanels.

#include "oddsviewer/OddsViewer.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <string>

class QWidget;

namespace pw {

namespace ui {
class GridView;
}

class ViewerPanelsUi : public QObject {
    Q_OBJECT
public:
    // What may read many files: runs the body as a long command of the
    // window.
    using LongCommand = std::function<void(const std::function<void()>& body)>;

    // showPanel: brings the jockey (true) or trainer (false) panel to the
    // front after a double click opened it; runLong runs the double clicks
    // on the lists, which may run the staff scan.
    ViewerPanelsUi(OddsViewer& viewer, QWidget* parent, std::function<void(bool jockey)> showPanel,
                   LongCommand runLong);

    // The pages, in the order of their tabs.
    QWidget* JockeyList() const;
    QWidget* TrainerList() const;
    QWidget* SilksList() const;
    QWidget* MiningList() const;
    QWidget* JockeyPanel() const;
    QWidget* TrainerPanel() const;
    QWidget* MiningChart() const;

    // Asks for the staff scan of a meeting day (ViewerPanels::WantStaff).
    void WantStaff(const std::string& yyyymmdd);
    void WantStaff(std::chrono::year_month_day day);
    // Runs the staff scan asked for, then shows the lists again; false when
    // none was asked for.
    bool ScanWantedStaff();

    // A double click on the race card: the jockey (column 15) or trainer
    // (column 18) panel of the row's horse; false for other columns.
    bool CardDoubleClicked(int row, int col);

    // Shows every panel grid as its model is now.
    void Refresh();

private:
    void ListDoubleClicked(bool jockey, int row);

    OddsViewer& viewer_;
    std::function<void(bool)> showPanel_;
    LongCommand runLong_;
    ui::GridView* jockeyList_;
    ui::GridView* trainerList_;
    ui::GridView* silks_;
    ui::GridView* miningList_;
    ui::GridView* jockeyPanel_;
    ui::GridView* trainerPanel_;
    ui::GridView* miningChart_;
};

} // namespace pw
