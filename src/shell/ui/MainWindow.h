#pragma once
// The main window: the download frame, the five tabs (bets, races,
// newspaper, prize prediction, per-race HTML pages), the menus, the tool
// bars and the status bar. Its commands call the plain code of the
// downloads, lists, race card and prediction pages; while one runs the
// window locks its tabs, menus and frames (LockUi) and pumps its events.
//
// Start-up: construct, then Start() (JV-Link initialisation and the set-up
// of every control, the meeting lists filled), then show(). The process
// ends through ExitProgram (menu "閉じる(&X)" and closing the window).

#include "controls/Grid.h"
#include "controls/ListView.h"
#include "jvlink/JvKAISAI.h"
#include "jvlink/RaceLists.h"
#include "jvlink/RaceRequests.h"
#include "shell/GlobalState.h"
#include "shell/MainWindowState.h"
#include "text/Messages.h"
#include "text/Progress.h"

#include <QMainWindow>
#include <QString>
#include <QUrl>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextBrowser;
class QToolBar;

namespace pw {

class BetList;
class DownloadReport;
class JvLink;
class Shell;

namespace ui {
class GridView;
class ListViewWidget;
class StatusBarWidget;
} // namespace ui

// Addresses the menus open in the browser.
inline constexpr const char* JvLinkDownloadPage = "https://jra-van.jp/dlb/";
inline constexpr const char* RacingAuthorityPage = "https://www.jra.go.jp/";
inline constexpr const char* MakerPage = "https://jra-van.jp/";
inline constexpr const char* MakerMail = "mailto:";

// The race last shown, kept for the bet buttons.
struct ShownRace {
    std::string baba; // track name
    std::string race; // race number
    std::string yobi; // weekday
};

// What the window asks of its surroundings; tests replace these.
struct MainWindowHooks {
    // Messages and questions; none: message boxes over the window.
    Messages* messages = nullptr;
    // Ends the process with the status; none: at once, without further
    // handlers.
    std::function<void(int)> exit;
    // Opens a file or address with the desktop's default program; false
    // when the desktop could not. None: QDesktopServices.
    std::function<bool(const QUrl&)> open;
    // JV-Link's own settings dialog; none: the stand-in's settings dialog.
    // True when the settings were saved.
    std::function<bool()> jvLinkSettings;
    // Prints a grid picture with a title; false when the user cancelled the
    // printout. None: the print dialog.
    std::function<bool(const QImage&, const QString&)> print;
};

// The windows and views other parts of the program add to the main window.
// A missing one leaves its button or menu item without action.
struct MainWindowExtensions {
    // Fills the newspaper grid (laid out already) for a race key, with eight
    // (true) or three past runs, and gives the race shown and the title for
    // Label1; nothing when the race has no race card.
    std::function<std::optional<ShownRace>(const std::string& raceKey, bool eightRuns, Grid& grid,
                                           std::string& title)>
        newspaper;
    // cmdTuika(kind): adds the bets of a kind for the race last shown to the
    // bet list.
    std::function<void(int kind, const ShownRace& race)> addBets;
    // Bet tab: "保存", and "追加" (true) or "開く" (false).
    std::function<void()> saveBets;
    std::function<void(bool add)> readBets;
    // The secondary windows: odds viewer, note-bet window, payout list.
    std::function<void()> oddsViewer;
    std::function<void()> noteBet;
    std::function<void()> payoutList;
    // Called first when the program ends: the race-day autopilot stops and
    // its request in progress ends.
    std::function<void()> stopAutopilot;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // bets: the bet list the bet tab shows; it outlives the window.
    MainWindow(GlobalState& state, JvLink& jvLink, BetList& bets, MainWindowHooks hooks = {},
               QWidget* parent = nullptr);
    ~MainWindow() override;

    MainWindowExtensions& extensions() { return extensions_; }

    // The load handler and the window's part of start-up: JV-Link
    // initialisation, captions, start tab, status bar, tool tips, saved
    // geometry, date and amount boxes, lists and grids, the meeting lists.
    void Start();

    // Shutdown: writes the program's state to the settings file and ends
    // the process.
    void ExitProgram();
    // The close handler's keys (Top, Left, Width, Height), then ExitProgram.
    void CloseProgram();

    // Locks (off = false) or unlocks the tabs, menus and frames.
    void LockUi(bool on);
    bool Busy() const { return busy_; }

    // The commands, as the buttons, lists and menus run them.
    void ReloadMeetings();                             // "開催読込"
    void FetchRaceList();                              // "開催情報"
    void FetchResults();                               // "確定情報"
    void ThisWeekRaceInfo(std::chrono::weekday today); // "今週レース情報"
    void AllOddsAndResults();                          // "全オッズ成績"
    void ResultsAndPayouts();                          // "成績払戻"
    void OddsAndMining();                              // "オッズ＋マイニング"
    void PrintCheckedRaces();                          // "指定レースプリント"
    void Predict(int mode);        // "指定レース予想" (0), "全レース予想" (1)
    void WriteRacePages();         // "レース別 HTML 予想"
    void ShowRace(int row);        // double click on the race list
    void ListDay(int row);         // click on the meeting list
    void DeleteData();             // menu "データ削除"
    void WriteSummary(int kind);   // "予想テキスト出力" .. "穴党テキスト出力"
    void RefreshYear();            // "更新"
    void StepYear(int step);       // up-down: -1 up arrow, +1 down arrow
    void ShowPage(int row);        // click on the file list
    void ListPagesOfDate(int row); // click on the date list
    void ShowStartPage();          // "ヘルプ"
    void ShowHelp(int mode);       // help menu "開く" (0), "閉じる" (1)

    // The models and controls, for the other windows and for tests.
    GlobalState& state() { return state_; }
    RaceListWindow& lists() { return lists_; }
    Grid& raceCardGrid();
    Grid& pairGrid();
    Grid& newspaperGrid();
    Grid& predictionGrid();
    ListView& pageDates() { return pageDates_; }
    ListView& pageFiles() { return pageFiles_; }
    BetList& bets() { return bets_; }
    const ShownRace& shownRace() const { return shown_; }
    // The date of the first race after the meeting lists were last built
    // (today when there is none); bet files and the odds viewer use it.
    std::chrono::year_month_day MeetingDate() const { return meetingDate_; }
    QTabWidget* tabs() const { return tabs_; }
    QTextBrowser* pageView() const { return pageView_; }
    QLineEdit* yearBox() const { return yearBox_; }
    QMenu* oddsMenu() const { return oddsMenu_; } // "オッズダウンロード(&D)"
    ui::StatusBarWidget* statusBarWidget() const { return status_; }
    // Shows the models' current content in every list, grid and panel.
    void RefreshViews();
    // Sets Label1, the newspaper title.
    void SetNewspaperTitle(const QString& title);

    // Status panels 4 and 5 with the window's event pump, and the
    // real-time download of a data spec and key, for the views the window
    // runs.
    Progress& progress();
    DownloadResult Realtime(const std::string& spec, const std::string& key);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class WindowProgress;
    class WindowShell;
    friend class WindowProgress;

    void BuildMenus();
    QWidget* BuildTopRow();
    QWidget* BuildBetTab();
    QWidget* BuildRaceTab();
    QWidget* BuildNewspaperTab();
    QWidget* BuildPredictionTab();
    QWidget* BuildHtmlTab();
    void Connect();
    void InitJvLink();

    // Runs a command between LockUi off and on; a second command while one
    // runs is refused.
    void Locked(const std::function<void()>& body);
    void MakeStoreFolders(bool withRcov);
    // The status bar's line after the panels: what the last command did.
    void ShowLine(const std::string& line);
    // The downloads of the commands; each notes its result in the report the
    // command shows when it ends.
    void MeetingDownload(const char* spec, DownloadReport& report);
    void RunRequests(const std::vector<RealtimeRequest>& requests, DownloadReport& report);
    void FetchRaceListNow(DownloadReport& report);
    void ListMeetingsNow();
    void RefreshYearNow();
    Shell* DesktopShell();
    void ClickPairGrid(int row, int col);
    void OpenSettingsDialog();
    void ShowJvLinkVersion();
    bool RunJvLinkSettings();
    void OpenJvLinkSettings();
    void OpenNotes();
    void OpenTextFolder();
    void OpenHtmlFolder();
    void OpenSelectedPage();
    void SortPageFiles(int column);
    void ShowPageFile(const QString& path);
    // False when the user cancelled the printout.
    bool PrintNewspaper();
    // Open with the desktop; a target the desktop cannot open is named in a
    // message. A program file that is missing is named as missing.
    void OpenPath(const std::string& path);
    void OpenUrl(const QString& url);
    void OpenProgramFile(std::string_view name);
    Messages& messages();

    GlobalState& state_;
    JvLink& jv_;
    MainWindowHooks hooks_;
    MainWindowExtensions extensions_;
    std::unique_ptr<Messages> ownMessages_;
    std::unique_ptr<WindowProgress> progress_;
    std::unique_ptr<WindowShell> shell_;

    RaceListWindow lists_;
    ListView pageDates_;
    ListView pageFiles_;
    BetList& bets_;
    int betsWatch_ = 0;
    ShownRace shown_;
    std::chrono::year_month_day meetingDate_{};
    int textHtml_ = 0;
    bool busy_ = false;
    bool downloaded_ = false; // the command in progress downloaded: it ends with the settings' export
    std::array<bool, 2> fileSortDescending_{}; // next order of each file-list column

    // Controls, named as the window names them.
    QGroupBox* downloadFrame_ = nullptr;
    std::array<QPushButton*, 4> command1_{};
    QPushButton* cmdOddsDL_ = nullptr;
    QToolBar* toolbar2_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    ui::StatusBarWidget* status_ = nullptr;
    // Bet tab.
    QToolBar* toolbar1_ = nullptr;
    QComboBox* cmbDATE_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label2_ = nullptr;
    ui::ListViewWidget* listViewBET_ = nullptr;
    // Race tab.
    ui::ListViewWidget* listView1_ = nullptr;
    ui::ListViewWidget* listView2_ = nullptr;
    QCheckBox* chkNews_ = nullptr;
    QCheckBox* chkNews38_ = nullptr;
    QPushButton* cmdSeiDL_ = nullptr;
    QPushButton* cmdOdzDL_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    std::array<QPushButton*, 2> cmdYosou_{};
    QPushButton* cmdHTM_ = nullptr;
    std::array<QPushButton*, 2> cmdCHK_{};
    std::array<QPushButton*, 6> cmdTuika_{};
    ui::GridView* grid1_ = nullptr;
    ui::GridView* grid2_ = nullptr;
    // Newspaper tab.
    QPushButton* cmdPrint1_ = nullptr;
    QLabel* label1_ = nullptr;
    ui::GridView* grid3_ = nullptr;
    // Prediction tab.
    QGroupBox* optionFrame_ = nullptr;
    std::array<QRadioButton*, 2> option1_{};
    std::array<QPushButton*, 4> command2_{};
    ui::GridView* grid4_ = nullptr;
    // HTML tab.
    QLineEdit* yearBox_ = nullptr;
    std::array<QPushButton*, 4> command3_{};
    ui::ListViewWidget* listView3_ = nullptr;
    ui::ListViewWidget* listView4_ = nullptr;
    QTextBrowser* pageView_ = nullptr;
    // Menus locked by LockUi.
    QMenu* optionMenu_ = nullptr;
    QMenu* oddsMenu_ = nullptr;
    QMenu* settingsMenu_ = nullptr;
};

} // namespace pw
