/*
 * Builds one grid view for each of the viewer's seven panel grids and passes the user's clicks on
 * to ViewerPanels. The jockey and trainer lists sort on a header click. On a double click they ask
 * ViewerPanels for the staff member of the row, wrapped in runLong; when a panel was filled, every
 * view is refreshed and showPanel brings that panel forward. CardDoubleClicked does the same from
 * the race card's horse number. WantStaff only records the day, and ScanWantedStaff runs that scan
 * later and then redraws the two lists.
 */
#include "oddsviewer/ui/ViewerPanelsUi.h"

#include "controls/ui/GridView.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace pw {
namespace {

// Each view gets an object name and is filled from its model right away, before any tab page holds
// it.
ui::GridView* View(Grid& model, QWidget* parent, const char* name) {
    auto* view = new ui::GridView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->SetGrid(&model);
    view->Refresh();
    return view;
}

} // namespace

ViewerPanelsUi::ViewerPanelsUi(OddsViewer& viewer, QWidget* parent, std::function<void(bool)> showPanel,
                               LongCommand runLong)
    : QObject(parent), viewer_(viewer), showPanel_(std::move(showPanel)), runLong_(std::move(runLong)) {
    ViewerPanels& p = viewer_.Panels();
    StaffPanels& staff = p.Staff();
    // Index 0 of each staff grid pair is the list on the left tab; index 1, used below, is the
    // panel on the right tab.
    jockeyList_ = View(staff.JockeyGrid[0], parent, "JockeyGrid0");
    trainerList_ = View(staff.TrainerGrid[0], parent, "TrainerGrid0");
    silks_ = View(viewer_.Grids().SilksGrid, parent, "SilksGrid");
    miningList_ = View(p.MiningList, parent, "MiningList");
    jockeyPanel_ = View(staff.JockeyGrid[1], parent, "JockeyGrid1");
    trainerPanel_ = View(staff.TrainerGrid[1], parent, "TrainerGrid1");
    miningChart_ = View(p.MiningChart, parent, "MiningChart");

    // Both lists share one setup; jockey is fixed per list when connecting and tells the double
    // click which kind of staff the row is.
    for (ui::GridView* list : {jockeyList_, trainerList_}) {
        const bool jockey = list == jockeyList_;
        connect(list, &ui::GridView::headerClicked, this, [list](int col) {
            // An empty list is not sorted; a header click always sorts that column descending, so
            // a second click on the same header does not reverse the order.
            if (list->grid().DataRows() > 0) {
                list->grid().Sort(col, SortOrder::Descending);
                list->Refresh();
            }
        });
        connect(list, &ui::GridView::cellDoubleClicked, this,
                [this, jockey](int row, int) { runLong_([&] { ListDoubleClicked(jockey, row); }); });
    }
}

QWidget* ViewerPanelsUi::JockeyList() const {
    return jockeyList_;
}
QWidget* ViewerPanelsUi::TrainerList() const {
    return trainerList_;
}
QWidget* ViewerPanelsUi::SilksList() const {
    return silks_;
}
QWidget* ViewerPanelsUi::MiningList() const {
    return miningList_;
}
QWidget* ViewerPanelsUi::JockeyPanel() const {
    return jockeyPanel_;
}
QWidget* ViewerPanelsUi::TrainerPanel() const {
    return trainerPanel_;
}
QWidget* ViewerPanelsUi::MiningChart() const {
    return miningChart_;
}

void ViewerPanelsUi::WantStaff(const std::string& yyyymmdd) {
    viewer_.Panels().WantStaff(yyyymmdd);
}

// Pads the year to four digits and the month and day to two, with no separators, and passes the
// text to the string overload.
void ViewerPanelsUi::WantStaff(std::chrono::year_month_day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    WantStaff(std::string(text));
}

bool ViewerPanelsUi::ScanWantedStaff() {
    if (!viewer_.Panels().ScanWantedStaff()) {
        return false;
    }
    jockeyList_->Refresh();
    trainerList_->Refresh();
    return true;
}

void ViewerPanelsUi::ListDoubleClicked(bool jockey, int row) {
    ViewerPanels& p = viewer_.Panels();
    // The ViewerPanels call fills the panel for that list row and the race shown; when it returns
    // false, the pages and tabs stay as they are.
    const bool shown = jockey ? p.JockeyOfList(row, viewer_.Race()) : p.TrainerOfList(row, viewer_.Race());
    if (shown) {
        Refresh();
        showPanel_(jockey);
    }
}

bool ViewerPanelsUi::CardDoubleClicked(int row, int col) {
    if (col != 15 && col != 18) {
        return false;
    }
    const Grid& card = viewer_.Grids().OddsGrid[0];
    // The header row and rows past the card are ignored, but the click still counts as a staff
    // column, so true is returned.
    if (row < 1 || row >= card.Rows()) {
        return true;
    }
    // Column 1 of the card holds the horse number; atoi gives 0 for text that is not a number, and
    // that 0 is passed on as it is.
    const int h = std::atoi(card.Text(row, 1).c_str());
    ViewerPanels& p = viewer_.Panels();
    const bool jockey = col == 15;
    if (jockey ? p.JockeyOfHorse(h, viewer_.Race()) : p.TrainerOfHorse(h, viewer_.Race())) {
        Refresh();
        showPanel_(jockey);
    }
    return true;
}

// All seven views are redrawn, whichever grid the last action changed.
void ViewerPanelsUi::Refresh() {
    for (ui::GridView* view :
         {jockeyList_, trainerList_, silks_, miningList_, jockeyPanel_, trainerPanel_, miningChart_}) {
        view->Refresh();
    }
}

} // namespace pw
