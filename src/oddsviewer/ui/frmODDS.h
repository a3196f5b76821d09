#pragma once
// frmODDS, the odds viewer: a second top-level window in which the user picks
// a meeting day and a race and sees its odds at a chosen snapshot time as
// popularity tables, multi odds, matrices, payouts, the prize prediction and
// the newspaper and pedigree views, and fetches the race's latest odds.
// Every rule lives in OddsViewer; the window shows its grids and passes the
// user's clicks on.

#include "jvlink/JvLink.h"
#include "jvlink/RaceLists.h"
#include "oddsviewer/OddsViewer.h"
#include "shell/GlobalState.h"
#include "text/Messages.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace pw {
class BetList;
class OddsTrendTab;
class ViewerPanelsUi;
namespace ui {
class GridView;
class ListViewWidget;
class StatusBarWidget;
} // namespace ui

// What the window asks of its surroundings; tests replace these.
struct OddsViewerHooks {
    // Messages; none: message boxes over the window.
    Messages* messages = nullptr;
    // Prints a grid picture with a title; none: the print dialog.
    std::function<void(const QImage&, const QString&)> print;
    // The JV-Link of the download button; none: the home folder's own.
    JvLink* jvLink = nullptr;
};

class frmODDS : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its load sequence (settings, lists).
    explicit frmODDS(GlobalState& state, OddsViewerHooks hooks = {}, QWidget* parent = nullptr);
    ~frmODDS() override;

    // The tabs of LeftTab and RightTab, by caption.
    enum LeftTabs {
        TabMeetings,
        TabRaces,
        TabOdds,
        TabPopularity,
        TabResults,
        TabVotes,
        TabJockeys,
        TabTrainers,
        TabSilks,
        TabMining,
        TabWatch
    };
    enum RightTabs {
        TabCard,
        TabQuinella,
        TabWide,
        TabExacta,
        TabTrio,
        TabTrifecta,
        TabMulti,
        TabMulti3,
        TabPairList,
        TabTripleList,
        TabBracket,
        TabJockey,
        TabTrainer,
        TabDm,
        TabPrize,
        TabNews,
        TabPedigree,
        TabBet,
        TabTrend
    };

    OddsViewer& viewer() { return viewer_; }
    RaceListWindow& lists() { return lists_; }
    QTabWidget* leftTab() const { return leftTab_; }
    QTabWidget* rightTab() const { return rightTab_; }

    // Picks a race as a click on the race list row does.
    void ClickRace(int row);
    // The race-number list, as a click on List2 entry `index` with List1
    // entry `meeting` selected.
    void ClickRaceNumber(int meeting, int index);
    // Redraws every grid, list and the status bar from the models.
    void RefreshViews();
    // The bet list "買目追加" adds to; without a list the button adds
    // nothing.
    void SetBetList(BetList* bets) { bets_ = bets; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QWidget* BuildLeftSide();
    QWidget* BuildRightTab();
    void Connect();
    void LoadSequence();
    void FillMeetingLabels();
    // Loads a race at the time the options name, or at the time given.
    void LoadAndRefresh(const std::string& key, const std::string& raceNo,
                        const OddsTimeChoice* at = nullptr);
    // Loads the race shown at a time picked in the odds movement, the time
    // options showing it as "指定時間" (or "最新").
    void LoadRaceAt(const OddsTimeChoice& at);
    void RefillAxisLists();
    void EnableMatrixControls(bool on);
    void GridClicked(ui::GridView* view, int row, int col, Qt::MouseButton button);
    void HeaderClicked(ui::GridView* view, int col);
    void GridDoubleClicked(ui::GridView* view, int row, int col);
    // The window's JV-Link, initialised at load (again before a download
    // when that failed).
    JvLink* jvLink();
    void InitJvLink();
    void Download();
    void PrintCurrentMatrix();
    void PrintPicture(ui::GridView* view, const QString& title);
    void ShowNewspaper();
    void ShowPedigree();
    void SaveSettings();
    Messages& messages();
    // Runs a command that may read many files (the staff scan, the
    // newspaper and pedigree views): the window locks its controls and
    // menus, handles its events as the command goes, so that it repaints
    // and shows the progress in the last status panel, and a close waits
    // for the end. The panel shows its text of before again at the end.
    // False, and nothing done, while another one runs.
    bool RunLong(const std::function<void()>& body);
    // The staff scan asked for, when the jockey or trainer list is shown.
    void ScanStaffIfShown();
    // The progress of the long commands.
    Progress& progress();

    class WindowProgress;

    GlobalState& state_;
    OddsViewerHooks hooks_;
    std::unique_ptr<Messages> ownMessages_;
    std::unique_ptr<JvLink> ownJvLink_;
    int jvInit_ = -1; // JVInit's result; 0 once initialised
    OddsViewer viewer_;
    std::unique_ptr<WindowProgress> progress_;
    bool busy_ = false;        // a long command runs
    bool closeWanted_ = false; // closed while one ran
    RaceListWindow lists_;
    std::string watchedName_;
    std::string lastMeetingLabel_;

    QTabWidget* leftTab_ = nullptr;
    QTabWidget* rightTab_ = nullptr;
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    std::array<QRadioButton*, 4> option1_{};
    std::array<QRadioButton*, 3> option2_{};
    std::array<QComboBox*, 5> combo_{}; // Combo1..Combo5
    std::array<QLabel*, 2> labelJV_{};
    std::array<QPushButton*, 6> command1_{};
    std::array<QPushButton*, 2> commandUMA_{};
    std::array<QPushButton*, 2> commandPED_{};
    QLabel* label1_ = nullptr;
    QLabel* labelUMA_ = nullptr;
    QLabel* labelPED_ = nullptr;
    ui::ListViewWidget* listView1_ = nullptr;
    ui::ListViewWidget* listView2_ = nullptr;
    ui::StatusBarWidget* status_ = nullptr;
    std::array<ui::GridView*, 7> oddsGrid_{};
    std::array<ui::GridView*, 3> summaryGrid_{};
    std::array<ui::GridView*, 2> pairGrid_{};
    std::array<ui::GridView*, 2> tripleGrid_{};
    std::array<ui::GridView*, 2> prizeGrid_{};
    ui::GridView* betGrid_ = nullptr;
    ui::GridView* newsGrid_ = nullptr;
    ui::GridView* pedigreeGrid_ = nullptr;
    QMenu* watchMenu_ = nullptr;
    QAction* watchAdd_ = nullptr;
    std::array<QMenu*, 6> matrixMenus_{};
    ViewerPanelsUi* panelsUi_ = nullptr;
    BetList* bets_ = nullptr;
    OddsTrendTab* trendTab_ = nullptr;
};

// Opens the odds viewer over the main window, adding to the bet list, or
// brings the open one to the front; the window is destroyed when it closes.
frmODDS* ShowOddsViewer(GlobalState& state, BetList& bets, QWidget* mainWindow);

} // namespace pw
