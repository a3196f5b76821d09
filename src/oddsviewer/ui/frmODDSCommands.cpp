// The odds viewer's commands that reach beyond its grids: the download of
// the race's latest odds, printing, and the newspaper and pedigree views.

#include "controls/ui/GridView.h"
#include "export/ExportSetting.h"
#include "jvlink/DownloadReport.h"
#include "jvlink/JvErrText.h"
#include "jvlink/JvODDS.h"
#include "jvlink/SourceJvLink.h"
#include "oddsviewer/ui/frmODDS.h"
#include "shell/ui/PrintGrid.h"
#include "views/JvPED2.h"
#include "views/NewsGrid.h"
#include "views/kzNEWS.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>

namespace pw {
namespace {

// Progress of the download in the two LabelJV labels.
class LabelProgress : public Progress {
public:
    LabelProgress(QLabel* first, QLabel* second) : labels_{first, second} {}
    void SetText(int panel, std::string_view text) override {
        // Panel 4 goes to the first label and panel 5 to the second; text for any other panel is
        // dropped.
        QLabel* label = panel == 4 ? labels_[0] : panel == 5 ? labels_[1] : nullptr;
        if (label) {
            label->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        }
    }
    // Handles pending events so that the labels repaint while the download loop blocks.
    void Pump() override { QApplication::processEvents(); }

private:
    QLabel* labels_[2];
};

} // namespace

// The hook's JV-Link comes first. Otherwise one is opened from the home folder on first use and
// kept for later calls.
JvLink* frmODDS::jvLink() {
    if (hooks_.jvLink) {
        return hooks_.jvLink;
    }
    if (!ownJvLink_) {
        ownJvLink_ = OpenJvLink(state_.Home);
    }
    return ownJvLink_.get();
}

void frmODDS::InitJvLink() {
    // The result is kept so that Download retries JVInit only when this call failed.
    jvInit_ = jvLink()->JVInit(SoftwareId);
}

void frmODDS::Download() {
    const OddsRace& race = viewer_.Race();
    if (!race.Loaded()) {
        return;
    }
    JvLink* jv = jvLink();
    // One retry when the earlier initialisation failed; if it fails again, the error text is shown
    // and nothing is downloaded.
    if (jvInit_ != 0) {
        jvInit_ = jv->JVInit(SoftwareId);
    }
    if (jvInit_ != 0) {
        messages().Show("JVInit: " + JvErrText(jvInit_), MessageIcon::Error);
        return;
    }
    LabelProgress progress(labelJV_[0], labelJV_[1]);
    // The first eight characters of the race key are the key of the four day-wide requests; 0B30
    // takes the whole race key.
    const std::string date = race.RaceKey().substr(0, 8);
    const std::pair<const char*, std::string> requests[] = {
        {"0B30", race.RaceKey()}, {"0B11", date}, {"0B12", date}, {"0B13", date}, {"0B14", date}};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DownloadReport report;
    // Each request gets its own JvODDS, and every result goes into the report, so one failure does
    // not stop the later requests.
    for (const auto& [spec, key] : requests) {
        progress.SetText(4, std::string(spec) + " " + key);
        progress.Pump();
        JvODDS odds(*jv, progress, state_.DenDir, state_.AppSettings.OdzSave);
        report.Add(odds.JvOpen(spec, key));
    }
    ExportAfterDownload(state_, progress, messages());
    QApplication::restoreOverrideCursor();
    // Reloads the race so that the downloaded odds appear.
    LoadAndRefresh(race.RaceKey(), race.RaceNo());
    labelJV_[0]->clear();
    labelJV_[1]->clear();
    // A failed request stays in the progress labels and is shown once.
    report.Show(progress, messages());
}

void frmODDS::PrintPicture(ui::GridView* view, const QString& title) {
    // Nothing is printed when the grid has no data rows and at most its header row.
    if (view->grid().DataRows() == 0 && view->grid().Rows() <= 1) {
        return;
    }
    // Scrolls first so that the picture starts at the grid's first row and column.
    view->ScrollToStart();
    const QImage picture = view->Picture();
    if (hooks_.print) {
        hooks_.print(picture, title);
    } else {
        PrintGrid(picture, title, this, messages());
    }
}

void frmODDS::PrintCurrentMatrix() {
    const int tab = rightTab_->currentIndex();
    // Tabs TabCard to TabTrifecta map to oddsGrid_ 0 to 5, and TabBracket to 6; for example
    // TabWide prints oddsGrid_[2], and TabMulti prints nothing.
    const int grid = tab <= TabTrifecta ? tab : tab == TabBracket ? 6 : -1;
    if (grid < 0 || !viewer_.Race().Loaded()) {
        return;
    }
    PrintPicture(oddsGrid_[static_cast<size_t>(grid)], QString::fromStdString(viewer_.Race().PrintTitle()));
}

void frmODDS::ShowNewspaper() {
    if (!viewer_.Race().Loaded()) {
        return;
    }
    // While another long command runs, RunLong does nothing, so the click is ignored.
    RunLong([this] {
        Grid& grid = viewer_.Grids().NewsGrid;
        SetupNewspaperGrid(grid);
        NewsForm form;
        form.news = &grid;
        JvNews view(state_.DenDir, ViewPictures(PictureFolder(state_.Home)), progress());
        // The chkNews38 setting is passed as 1 when nonzero and 0 otherwise.
        view.RACE_VIEW(form, viewer_.Race().RaceKey(), state_.AppSettings.chkNews38 != 0 ? 1 : 0);
        newsGrid_->Refresh();
        // The race's caption replaces the tab's help text; the printout takes it as its title.
        if (!form.caption.empty()) {
            labelUMA_->setText(QString::fromStdString(form.caption));
        }
    });
}

void frmODDS::ShowPedigree() {
    // Unlike the newspaper, the pedigree view also needs a non-empty race list.
    if (!viewer_.Race().Loaded() || lists_.races.Empty()) {
        return;
    }
    RunLong([this] {
        Grid& grid = viewer_.Grids().PedigreeGrid;
        SetupPedigreeGrid(grid);
        std::string label;
        JvPED2 view(state_.DenDir, ViewPictures(PictureFolder(state_.Home)), progress());
        // The view fills the grid and the label; the label replaces the tab's text only when it is
        // non-empty.
        view.RACE_VIEW("", viewer_.Race().RaceKey(), grid, label);
        pedigreeGrid_->Refresh();
        if (!label.empty()) {
            labelPED_->setText(QString::fromStdString(label));
        }
    });
}

} // namespace pw
