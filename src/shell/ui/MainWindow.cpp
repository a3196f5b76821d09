// The main window: start-up, shutdown, locking, progress and the small
// commands of its menus.

#include "shell/ui/MainWindow.h"

#include "betting/BetList.h"
#include "controls/Twips.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "controls/ui/StatusBarWidget.h"
#include "jvlink/JvLink.h"
#include "jvlink/JvLinkInfo.h"
#include "jvlink/JvLinkStart.h"
#include "prediction/MainWindowLayout.h"
#include "prediction/Shell.h"
#include "shell/Folders.h"
#include "shell/ProgramFiles.h"
#include "shell/StatusLines.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/SettingsDialog.h"
#include "shell/ui/StandInSettingsDialog.h"
#include "shell/ui/WindowGeometryUi.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace pw {

// Panels 4 and 5 of the status bar and the event pump of long commands.
class MainWindow::WindowProgress : public Progress {
public:
    // Holds a reference to the window, which owns it through progress_, so it never outlives the
    // window.
    explicit WindowProgress(MainWindow& window) : window_(window) {}
    void SetText(int panel, std::string_view text) override {
        // Panels are numbered from 1; a number outside 1..PanelCount is ignored, and each accepted
        // text is shown at once by refreshing the status widget.
        if (panel >= 1 && panel <= window_.lists_.status.PanelCount()) {
            window_.lists_.status.SetText(panel, std::string(text));
            window_.status_->Refresh();
        }
    }
    // Processes pending events so the window repaints and answers input while a long command runs
    // on this thread.
    void Pump() override { QCoreApplication::processEvents(); }

private:
    MainWindow& window_;
};

// Opens written files (day summaries) with the desktop.
class MainWindow::WindowShell : public Shell {
public:
    explicit WindowShell(MainWindow& window) : window_(window) {}
    // Routes opens through OpenPath, so hooks_.open and the failure message apply to written files
    // too.
    void Open(const std::string& path) override { window_.OpenPath(path); }

private:
    MainWindow& window_;
};

MainWindow::MainWindow(GlobalState& state, JvLink& jvLink, BetList& bets, MainWindowHooks hooks,
                       QWidget* parent)
    : QMainWindow(parent), state_(state), jv_(jvLink), hooks_(std::move(hooks)),
      progress_(std::make_unique<WindowProgress>(*this)), shell_(std::make_unique<WindowShell>(*this)),
      bets_(bets) {
    // ownMessages_ is made only when no Messages hook is given; messages() relies on exactly one
    // of the two being set.
    if (!hooks_.messages) {
        ownMessages_ = std::make_unique<MessageBoxes>(this, QString::fromStdString(MainWindowCaption()));
    }
    setObjectName(QStringLiteral("frmMain"));
    BuildMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(BuildTopRow());
    tabs_ = new QTabWidget(central);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // The order of the tabs matters: Start captions them from TabCaptions by index and picks the
    // start tab by index.
    tabs_->addTab(BuildBetTab(), QString());
    tabs_->addTab(BuildRaceTab(), QString());
    tabs_->addTab(BuildNewspaperTab(), QString());
    tabs_->addTab(BuildPredictionTab(), QString());
    tabs_->addTab(BuildHtmlTab(), QString());
    layout->addWidget(tabs_, 1);
    setCentralWidget(central);
    // The widget draws the lists_.status model; text set on the model shows only after
    // status_->Refresh().
    status_ = new ui::StatusBarWidget(this);
    status_->SetBar(lists_.status);
    setStatusBar(status_);
    setMinimumSize(TwipsToPixels(MainMinWidth, logicalDpiX()), TwipsToPixels(MainMinHeight, logicalDpiY()));
    Connect();
    // The watch repaints the bet list on each change; its handle is kept so the destructor can
    // remove it.
    betsWatch_ = bets_.Watch([this] { listViewBET_->Refresh(); });
}

MainWindow::~MainWindow() {
    // Unwatching comes first so the bet list, which outlives the window, cannot call back into a
    // window being destroyed.
    bets_.Unwatch(betsWatch_);
    // The widgets show models that are members of this window: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

Messages& MainWindow::messages() {
    return hooks_.messages ? *hooks_.messages : *ownMessages_;
}

Progress& MainWindow::progress() {
    return *progress_;
}

Shell* MainWindow::DesktopShell() {
    return shell_.get();
}

Grid& MainWindow::raceCardGrid() {
    return grid1_->grid();
}
Grid& MainWindow::pairGrid() {
    return grid2_->grid();
}
Grid& MainWindow::newspaperGrid() {
    return grid3_->grid();
}
Grid& MainWindow::predictionGrid() {
    return grid4_->grid();
}

void MainWindow::Start() {
    // L1, L2: the position of the last run and the output option.
    ApplyWindowGeometry(*this, ReadWindowGeometry(state_.IniPath, MainPositionKeys));
    textHtml_ = ReadTextHtml(state_.IniPath);
    // The value read selects one of the two option1_ buttons directly as an index.
    option1_[static_cast<size_t>(textHtml_)]->setChecked(true);
    // L4, L5: JV-Link.
    InitJvLink();

    for (int i = 0; i < tabs_->count(); ++i) {
        tabs_->setTabText(i, QString::fromUtf8(TabCaptions[static_cast<size_t>(i)].data(),
                                               static_cast<int>(TabCaptions[static_cast<size_t>(i)].size())));
    }
    tabs_->setCurrentIndex(StartTab(state_.AppSettings.FormTab));

    // Status bar: five panels.
    StatusBar& bar = lists_.status;
    // Going through 0 drops any panels already there before the five below are made.
    bar.SetPanelCount(0);
    bar.SetPanelCount(5);
    // Panel 1 shows "開催" and panel 3 the version; panels 4 and 5 take the texts
    // WindowProgress::SetText writes.
    const int widths[] = {1000, 1500, 800, 3000, 3000};
    const TextAlignment aligns[] = {TextAlignment::Left, TextAlignment::Centre, TextAlignment::Centre,
                                    TextAlignment::Left, TextAlignment::Right};
    for (int i = 0; i < 5; ++i) {
        StatusPanel& p = bar.Panel(i + 1);
        p.width = widths[i];
        p.alignment = aligns[i];
        p.bevel = i == 2 ? PanelBevel::Raised : PanelBevel::Inset;
        // The progress panels grow with their texts instead of cutting them.
        p.autoSize = i >= 3 ? PanelAutoSize::Contents : PanelAutoSize::None;
    }
    bar.SetText(1, "開催");
    bar.SetText(3, "ver " + std::string(VersionText));
    status_->Refresh();

    // Tool tips.
    const char* tips1[] = {"新規", "保存", "追加", "開く"};
    auto tools1 = toolbar1_->actions();
    // Tips go to the first four actions of toolbar1_ and the first three of toolbar2_, in their
    // order.
    for (int i = 0; i < 4; ++i) {
        tools1[i]->setToolTip(QString::fromUtf8(tips1[i]));
    }
    const char* tips2[] = {"オッズビュア", "ノートべっと", "払戻一覧"};
    auto tools2 = toolbar2_->actions();
    for (int i = 0; i < 3; ++i) {
        tools2[i]->setToolTip(QString::fromUtf8(tips2[i]));
    }

    // Geometry of the last close, raised to the minimum size.
    ApplyWindowGeometry(*this, ClampToMinimum(ReadWindowGeometry(state_.IniPath, MainGeometryKeys)));

    setWindowTitle(QString::fromStdString(MainWindowCaption()));
    downloadFrame_->setTitle(
        QString::fromUtf8(DownloadFrameCaption.data(), static_cast<int>(DownloadFrameCaption.size())));
    label1_->clear();
    label2_->clear();
    yearBox_->setText(QString::number(static_cast<int>(
        std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(LocalNow())}.year())));
    chkNews_->setChecked(state_.AppSettings.chkNews != 0);
    chkNews38_->setChecked(state_.AppSettings.chkNews38 != 0);
    oddsMenu_->menuAction()->setVisible(false);
    command1_[0]->setToolTip(QStringLiteral("開催情報の再読込み"));
    command1_[1]->setToolTip(QStringLiteral("開催情報の取得"));
    command1_[2]->setToolTip(QStringLiteral("枠順確定後および全レース確定翌日にクリック"));
    ShowStartPage();

    cmbDATE_->clear();
    // DateBoxEntries builds the date box's choices from today's local date; the first one is
    // selected.
    auto today = std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(LocalNow())};
    for (const std::string& entry : DateBoxEntries(today)) {
        cmbDATE_->addItem(QString::fromStdString(entry));
    }
    cmbDATE_->setCurrentIndex(0);
    text2_->setText(QString::fromStdString(state_.AppSettings.Money));

    // Lists and grids get their columns and layout before RefreshViews shows them and before
    // ListMeetingsNow fills the meeting lists.
    SetupMeetingList(lists_.meetings);
    SetupRaceList(lists_.races);
    SetupPageDateList(pageDates_);
    SetupPageFileList(pageFiles_);
    LayoutRaceCardGrid(raceCardGrid());
    LayoutPairGrid(pairGrid());
    LayoutNewspaperGrid(newspaperGrid());
    LayoutPredictionGrid(predictionGrid());
    RefreshViews();

    ListMeetingsNow();
    // The page browser opens on this year's dates and the newest date's pages.
    RefreshYearNow();
}

void MainWindow::InitJvLink() {
    // StartJvLink receives RunJvLinkSettings as a callback, so any settings dialog it opens during
    // initialisation takes the same hook path.
    StartJvLink(
        jv_, [this] { return RunJvLinkSettings(); }, messages());
}

bool MainWindow::RunJvLinkSettings() {
    if (hooks_.jvLinkSettings) {
        return hooks_.jvLinkSettings();
    }
    if (!EditStandInSettings(state_.Home, this)) {
        return false;
    }
    jv_.JVSetUIProperties();
    return true;
}

void MainWindow::OpenJvLinkSettings() {
    if (RunJvLinkSettings()) {
        // With the settings saved, the link is initialised with SoftwareId and closed again;
        // otherwise nothing happens.
        jv_.JVInit(SoftwareId);
        jv_.JVClose();
    }
}

void MainWindow::ShowJvLinkVersion() {
    messages().Show(JvLinkVersionText(jv_), MessageIcon::Information);
}

void MainWindow::OpenSettingsDialog() {
    SettingsDialog dialog(state_, messages(), PickFolder, this);
    dialog.exec();
}

void MainWindow::RefreshViews() {
    listView1_->Refresh();
    listView2_->Refresh();
    listView3_->Refresh();
    listView4_->Refresh();
    listViewBET_->Refresh();
    grid1_->Refresh();
    grid2_->Refresh();
    grid3_->Refresh();
    grid4_->Refresh();
    status_->Refresh();
}

void MainWindow::SetNewspaperTitle(const QString& title) {
    label1_->setText(title);
}

void MainWindow::ExitProgram() {
    if (extensions_.stopAutopilot) {
        extensions_.stopAutopilot();
    }
    ShowHelp(1);
    ShutdownValues v;
    v.formTab = tabs_->currentIndex();
    // v.normal is true only when a geometry was captured, and mainTop and mainLeft are set only
    // then.
    const std::optional<WindowGeometry> g = CaptureWindowGeometry(*this);
    v.normal = g.has_value();
    if (g) {
        v.mainTop = g->top;
        v.mainLeft = g->left;
    }
    v.chkNews = chkNews_->isChecked() ? 1 : 0;
    v.chkNews38 = chkNews38_->isChecked() ? 1 : 0;
    v.textHtml = textHtml_;
    v.money = state_.AppSettings.Money;
    // A failed write is shown in a message, but shutdown goes on.
    try {
        WriteShutdownSettings(state_.IniPath, v);
    } catch (const std::exception& e) {
        messages().Show(e.what(), MessageIcon::Error);
    }
    if (hooks_.exit) {
        hooks_.exit(0);
        return;
    }
    // _Exit skips destructors and atexit handlers, so all C output streams are flushed by hand
    // first; neither Qt nor this window is torn down.
    std::fflush(nullptr);
    std::_Exit(0);
}

void MainWindow::CloseProgram() {
    // The close handler's keys are written only when a geometry is captured; a write error is
    // shown and ExitProgram still runs.
    if (const std::optional<WindowGeometry> g = CaptureWindowGeometry(*this)) {
        try {
            WriteWindowGeometry(state_.IniPath, MainGeometryKeys, *g);
        } catch (const std::exception& e) {
            messages().Show(e.what(), MessageIcon::Error);
        }
    }
    ExitProgram();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The event is ignored so Qt never closes the window itself; CloseProgram ends the process, or
    // hands the status to hooks_.exit.
    event->ignore();
    CloseProgram();
}

void MainWindow::LockUi(bool on) {
    // false disables these controls and shows the status widget's progress with 0 and 0; true
    // enables them again and hides it.
    tabs_->setEnabled(on);
    optionMenu_->setEnabled(on);
    oddsMenu_->setEnabled(on);
    settingsMenu_->setEnabled(on);
    optionFrame_->setEnabled(on);
    downloadFrame_->setEnabled(on);
    if (on) {
        status_->HideProgress();
    } else {
        status_->ShowProgress(0, 0);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The tip follows the selected race, not the row under the mouse, and is set again on each
    // mouse move over the race list; a selection at or past Count is ignored.
    if (watched == listView2_->viewport() && event->type() == QEvent::MouseMove) {
        auto selected = lists_.races.Selected();
        if (selected && *selected < lists_.races.Count()) {
            listView2_->setToolTip(QString::fromStdString(RaceToolTip(lists_.races, *selected)));
        }
    }
    // The event is always passed on, so the list still handles the mouse move.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::OpenPath(const std::string& path) {
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
    // hooks_.open, when set, replaces QDesktopServices; either way a false result becomes a
    // warning naming the path.
    const bool opened = hooks_.open ? hooks_.open(url) : QDesktopServices::openUrl(url);
    if (!opened) {
        messages().Show(OpenFailedText(path), MessageIcon::Warning);
    }
}

void MainWindow::OpenUrl(const QString& address) {
    const QUrl url(address);
    // The address is parsed as given rather than as a local file, so web and mailto addresses pass
    // through unchanged.
    const bool opened = hooks_.open ? hooks_.open(url) : QDesktopServices::openUrl(url);
    if (!opened) {
        messages().Show(OpenFailedText(address.toStdString()), MessageIcon::Warning);
    }
}

void MainWindow::OpenProgramFile(std::string_view name) {
    // When neither copy exists, the message names the home folder's path: home /home/u with
    // HelpFileName gives /home/u/Pursewright.htm.
    const std::string path = ProgramFile(state_.Home, name);
    if (path.empty()) {
        messages().Show(MissingFileText(WithSlash(state_.Home) + std::string(name)), MessageIcon::Warning);
        return;
    }
    OpenPath(path);
}

void MainWindow::ShowHelp(int mode) {
    // The help file opens in the desktop's viewer; it cannot be closed from
    // here, so mode 1 does nothing.
    if (mode == 0) {
        OpenProgramFile(HelpFileName);
    }
}

void MainWindow::OpenNotes() {
    OpenProgramFile(NotesFileName);
}

void MainWindow::OpenTextFolder() {
    std::error_code ec;
    // An empty or missing folder is skipped silently, so no open-failure message appears for it.
    if (!state_.TxtDir.empty() && std::filesystem::is_directory(state_.TxtDir, ec)) {
        OpenPath(state_.TxtDir);
    }
}

void MainWindow::OpenHtmlFolder() {
    std::error_code ec;
    if (!state_.HtmDir.empty() && std::filesystem::is_directory(state_.HtmDir, ec)) {
        OpenPath(state_.HtmDir);
    }
}

} // namespace pw
