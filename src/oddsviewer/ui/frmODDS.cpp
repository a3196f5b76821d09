/*
 * Builds and runs the odds viewer window. The left side holds race pickers, the odds time options,
 * the multi-odds and axis choices, the command buttons and a tab of lists; the right side is a tab
 * of odds matrices, staff panels and the odds trend page, and all of these show grids owned by the
 * OddsViewer member. User actions change the viewer or the shared AppSettings, and RefreshViews
 * then redraws every grid from its model. A race load goes through LoadAndRefresh, which sets the
 * odds time, loads, refills the axis lists and hands the race to the trend page. Long commands go
 * through RunLong, which disables the window, lets WindowProgress pump events only while busy and
 * delays a close asked for meanwhile.
 */
#include "oddsviewer/ui/frmODDS.h"

#include "betting/BetList.h"
#include "controls/ui/Fonts.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "controls/ui/QtText.h"
#include "controls/ui/StatusBarWidget.h"
#include "oddsviewer/BetPicking.h"
#include "oddsviewer/ViewerLists.h"
#include "oddsviewer/ViewerSettings.h"
#include "oddsviewer/trend/TrendChart.h"
#include "oddsviewer/ui/OddsTrendTab.h"
#include "oddsviewer/ui/ViewerPanelsUi.h"
#include "shell/ui/MessageBoxes.h"
#include "shell/ui/WindowGeometryUi.h"
#include "text/DateText.h"
#include "text/FullWidth.h"
#include "text/TwoDigits.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace pw {
namespace {

// Short alias for ui::FromUtf8, used wherever model text reaches a widget.
constexpr auto& Q = ui::FromUtf8;

// Lines of the help page on the left tab, joined with newlines in exactly this order.
constexpr const char* kLabel1Lines[] = {"穴党専科：上位２頭から下位へ８点",
                                        "本紙予想：上位４頭の組合せ６点",
                                        "Pursewright （賞金ベース予想）",
                                        "",
                                        "投票はホロンのアイコンをクリック",
                                        "買目追加ボタンでIPATリストへ",
                                        "解除するときはもう一度クリック",
                                        "セルのバックカラーを青色に",
                                        "オッズをクリックし",
                                        "買い目追加",
                                        "",
                                        "指定されている時間のオッズを表示",
                                        "オッズ読込時間",
                                        "",
                                        "◎○△の付いている組合せを表示",
                                        "オッズページ１２３着セルに",
                                        "マルチオッズの表示",
                                        "",
                                        "表示するレースをクリック",
                                        "レース選択ページで",
                                        "上のリストの開催日をクリック",
                                        "開催日別に表示する場合は"};

// Notes shared by the newspaper page, which shows all three lines, and the pedigree page, which
// shows the last two.
constexpr const char* kLabelUMALines[] = {"短：～１６００ｍ　中：～２２００ｍ　長：２２００ｍ超～",
                                          "プリントは用紙Ａ４使用します",
                                          "サイズ調整のためプリンターのフィットページを指定してください"};

// Tab captions, matched by position to the page arrays: BuildLeftSide adds 11 pages and
// BuildRightTab 19, so each array must keep that many entries in that order.
constexpr const char* kLeftTabs[] = {"開催", "レース", "オッズ", "人気", "成績",  "投票券",
                                     "騎手", "調教師", "勝負服", "ＤＭ", "注目馬"};
constexpr const char* kRightTabs[] = {
    "出馬表", "馬連", "ワイド", "馬単", "３連複", "３連単",   "マルチ",   "マルチ３", "人気",      "人気３",
    "枠連",   "騎手", "調教師", "ＤＭ", "予想",   "Gallopia", "３代血統", "ＢＥＴ",   "オッズ推移"};

// The matrix menus: caption and the bet type's name in the items.
struct MatrixMenu {
    // Menu title in which the letter after & becomes the menu's keyboard accelerator.
    const char* caption;
    // Bet type name that MatrixItems joins into the mode captions.
    const char* type;
};
// The position 0 to 5 is the matrix number passed to SetMatrixMode and the index into the saved
// OddsMode.
constexpr MatrixMenu kMatrixMenus[] = {{"枠連(&Z)", "枠連"},     {"馬連(&U)", "馬連"},
                                       {"ワイド(&W)", "ワイド"}, {"馬単(&S)", "馬単"},
                                       {"３連複(&Y)", "３連複"}, {"３連単(&Q)", "３連単"}};

// Builds the mode captions of one matrix menu; an item's position is the mode number that is
// stored. Bracket quinella (index 0) has two modes and the others have seven; for 馬連, for example,
// item 2 reads "馬番×馬連".
QStringList MatrixItems(int index) {
    if (index == 0) {
        return {QStringLiteral("標準"), QStringLiteral("枠番×人気")};
    }
    const QString t = QString::fromUtf8(kMatrixMenus[index].type);
    return {QStringLiteral("標準"),      QStringLiteral("馬番×単勝"), QStringLiteral("馬番×") + t,
            QStringLiteral("単勝×") + t, t + QStringLiteral("×単勝"), QStringLiteral("単勝×単勝"),
            t + QStringLiteral("×") + t};
}

// The same newline join as the help label, for a short fixed list of lines.
QString JoinLines(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* l : lines) {
        list << QString::fromUtf8(l);
    }
    return list.join(QLatin1Char('\n'));
}

// Unnamed form of the view helper: callers set the object name afterwards.
ui::GridView* NewGrid(Grid& model, QWidget* parent) {
    auto* view = new ui::GridView(parent);
    view->SetGrid(&model);
    view->Refresh();
    return view;
}

// A tab page with a row of controls above a grid that takes the rest.
QWidget* Page(QWidget* controls, QWidget* grid) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The controls row keeps its natural height (stretch 0), and the grid below takes all spare
    // height (stretch 1).
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(controls, 0);
    layout->addWidget(grid, 1);
    return page;
}

} // namespace

// The progress panel and the event pump of the window's long commands;
// outside them it pumps nothing, so no click can reach the window halfway
// through another command. Panels 1 to 6 of this window hold the times of
// the odds shown, so the texts of the progress panels 4 and 5 go to the last
// panel, which takes the width of its text.
class frmODDS::WindowProgress : public Progress {
public:
    // The last status panel. It takes the progress text of panels 4 and 5, and RunLong saves and
    // restores its text around each command.
    static constexpr int kPanel = 7;
    explicit WindowProgress(frmODDS& window) : window_(window) {}
    void SetText(int panel, std::string_view text) override {
        if (panel == 4 || panel == 5) {
            window_.viewer_.Grids().Status.SetText(kPanel, std::string(text));
            // status_ is checked because progress can arrive before the constructor has built the
            // status bar; until then the text waits in the model.
            if (window_.status_) {
                window_.status_->Refresh();
            }
        }
    }
    // processEvents also delivers clicks, which is why RunLong disables the central widget and
    // menu bar before any command can pump.
    void Pump() override {
        if (window_.busy_) {
            QCoreApplication::processEvents();
        }
    }

private:
    frmODDS& window_;
};

// The order of the steps matters: the progress object exists before the staff scan receives it,
// and every widget exists before Connect and LoadSequence use it.
frmODDS::frmODDS(GlobalState& state, OddsViewerHooks hooks, QWidget* parent)
    : QMainWindow(parent), state_(state), hooks_(std::move(hooks)), viewer_(state.DenDir, state.LogDir),
      progress_(std::make_unique<WindowProgress>(*this)) {
    setObjectName(QStringLiteral("frmODDS"));
    // The staff scan reports through this window, so its texts reach the status bar; the
    // destructor takes the progress back.
    viewer_.Panels().Staff().SetProgress(progress_.get());
    // A closed window is deleted, so ShowOddsViewer afterwards finds no child and builds a new
    // window.
    setAttribute(Qt::WA_DeleteOnClose);
    BuildMenus();
    auto* split = new QSplitter(Qt::Horizontal, this);
    // On a low screen the left side's frames and lists scroll instead of
    // holding the window taller than the screen.
    auto* left = new QScrollArea(split);
    left->setObjectName(QStringLiteral("LeftSide"));
    left->setWidgetResizable(true);
    left->setFrameShape(QFrame::NoFrame);
    left->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // BuildLeftSide must run before BuildRightTab, because it creates panelsUi_, whose panel pages
    // the right tab adds.
    left->setWidget(BuildLeftSide());
    // Minimum width is the content's own minimum plus the vertical scroll bar; with horizontal
    // scrolling off, the bar would otherwise cover the controls.
    left->setMinimumWidth(left->widget()->minimumSizeHint().width() +
                          left->verticalScrollBar()->sizeHint().width());
    split->addWidget(left);
    split->addWidget(BuildRightTab());
    // Only the right tab grows when the window is widened.
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
    status_ = new ui::StatusBarWidget(this);
    status_->SetBar(viewer_.Grids().Status);
    setStatusBar(status_);
    Connect();
    LoadSequence();
}

frmODDS::~frmODDS() {
    // Tabs going with their widgets change the current tab: nothing may run.
    disconnect(leftTab_, nullptr, this, nullptr);
    // The staff scan must not report to a progress object that is about to be destroyed.
    viewer_.Panels().Staff().SetProgress(nullptr);
    // The widgets show models of this window: they go before the models do.
    delete takeCentralWidget();
    delete status_;
}

// Uses the hooks' messages when they are given; otherwise creates the window's own message boxes
// once, on first use, and keeps them for the window's lifetime.
Messages& frmODDS::messages() {
    if (hooks_.messages) {
        return *hooks_.messages;
    }
    if (!ownMessages_) {
        ownMessages_ = std::make_unique<MessageBoxes>(this, QStringLiteral("オッズビュア"));
    }
    return *ownMessages_;
}

void frmODDS::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Raises the parent window; when the window has no parent, the item does nothing.
    connect(bar->addAction(QStringLiteral("メインメニュー(&M)")), &QAction::triggered, this, [this] {
        if (QWidget* main = parentWidget()) {
            main->raise();
            main->activateWindow();
        }
    });
    // The menu's entry on the bar is hidden; the menu appears only as a popup from a right click
    // in GridClicked, with search and delete disabled.
    watchMenu_ = bar->addMenu(QStringLiteral("注目馬(&C)"));
    watchAdd_ = watchMenu_->addAction(QStringLiteral("追加"));
    watchMenu_->addAction(QStringLiteral("検索"))->setEnabled(false);
    watchMenu_->addSeparator();
    watchMenu_->addAction(QStringLiteral("削除"))->setEnabled(false);
    watchMenu_->menuAction()->setVisible(false);
    // Adds the name from the last right click, in full-width form, to list1_; nothing happens
    // before any name has been picked.
    connect(watchAdd_, &QAction::triggered, this, [this] {
        if (!watchedName_.empty()) {
            list1_->addItem(Q(ToFullWidth(watchedName_)));
        }
    });
    for (int i = 0; i < 6; ++i) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(kMatrixMenus[i].caption));
        matrixMenus_[static_cast<size_t>(i)] = menu;
        const QStringList items = MatrixItems(i);
        // The mode shown carries the check mark.
        auto* modes = new QActionGroup(menu);
        for (int mode = 0; mode < items.size(); ++mode) {
            QAction* item = modes->addAction(menu->addAction(items[mode]));
            item->setCheckable(true);
            // Choosing a mode sets it in the viewer, stores it in the settings and shows that
            // matrix's tab. Menu i matches right tab i, except bracket quinella (0), which shows
            // the card tab.
            connect(item, &QAction::triggered, this, [this, i, mode] {
                viewer_.SetMatrixMode(i, mode);
                state_.AppSettings.OddsMode[static_cast<size_t>(i)] = static_cast<int16_t>(mode);
                rightTab_->setCurrentIndex(i == 0 ? TabCard : i);
                RefreshViews();
            });
        }
    }
    connect(bar->addAction(QStringLiteral("閉じる(&X)")), &QAction::triggered, this, &QWidget::close);
}

QWidget* frmODDS::BuildLeftSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(2, 2, 2, 2);

    auto* frame4 = new QGroupBox(QStringLiteral("レース選択"), side);
    frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QHBoxLayout(frame4);
    list1_ = new QListWidget(frame4);
    list1_->setObjectName(QStringLiteral("List1"));
    list2_ = new QListWidget(frame4);
    list2_->setObjectName(QStringLiteral("List2"));
    // Race numbers 1 to 12, each as two digits plus "R"; ClickRaceNumber reads back only the first
    // two characters.
    for (int r = 1; r <= 12; ++r) {
        list2_->addItem(Q(TwoDigits(r) + "R"));
    }
    list1_->setMaximumHeight(110);
    list2_->setMaximumHeight(110);
    f4->addWidget(list1_, 2);
    f4->addWidget(list2_, 1);
    layout->addWidget(frame4);

    auto* frame2 = new QGroupBox(QStringLiteral("オッズ読込時間指定"), side);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QGridLayout(frame2);
    const char* times[] = {"最新", "指定時間", "発走前"};
    auto* timeGroup = new QButtonGroup(frame2);
    // The button id is the OdzTime value that is saved, so the order of the three options must
    // stay as it is.
    for (int i = 0; i < 3; ++i) {
        option2_[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(times[i]), frame2);
        option2_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        timeGroup->addButton(option2_[static_cast<size_t>(i)], i);
        f2->addWidget(option2_[static_cast<size_t>(i)], i, 0);
    }
    // combo_ 0 to 2 hold the hour, minute and before-start entries; 3 and 4 are the trio and
    // trifecta axis lists placed in Frame3.
    for (int i = 0; i < 5; ++i) {
        combo_[static_cast<size_t>(i)] = new QComboBox(side);
        combo_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
    }
    for (int i = 0; i < kHourEntries; ++i) {
        combo_[0]->addItem(Q(HourEntry(i)));
    }
    for (int i = 0; i < kMinuteEntries; ++i) {
        combo_[1]->addItem(Q(MinuteEntry(i)));
    }
    for (int i = 0; i < kBeforeEntries; ++i) {
        combo_[2]->addItem(Q(BeforeEntry(i)));
    }
    f2->addWidget(combo_[0], 1, 1);
    f2->addWidget(combo_[1], 1, 2);
    f2->addWidget(combo_[2], 2, 1, 1, 2);
    for (int i = 0; i < 2; ++i) {
        labelJV_[static_cast<size_t>(i)] = new QLabel(frame2);
        labelJV_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("LabelJV_%1").arg(i));
        f2->addWidget(labelJV_[static_cast<size_t>(i)], 3 + i, 0, 1, 3);
    }
    layout->addWidget(frame2);

    auto* frame1 = new QGroupBox(QStringLiteral("マルチオッズ"), side);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QGridLayout(frame1);
    const char* modes[] = {"ボックス", "フォーメーション", "軸２頭ながし", "軸１頭ながし"};
    auto* multiGroup = new QButtonGroup(frame1);
    // Connect casts the button id to MultiMode, so the button order follows that cast.
    for (int i = 0; i < 4; ++i) {
        option1_[static_cast<size_t>(i)] = new QRadioButton(QString::fromUtf8(modes[i]), frame1);
        option1_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        multiGroup->addButton(option1_[static_cast<size_t>(i)], i);
        f1->addWidget(option1_[static_cast<size_t>(i)], i / 2, i % 2);
    }
    layout->addWidget(frame1);

    auto* frame3 = new QGroupBox(QStringLiteral("３連複・３連単　軸指定"), side);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QHBoxLayout(frame3);
    f3->addWidget(combo_[3]);
    f3->addWidget(combo_[4]);
    layout->addWidget(frame3);

    auto* buttons = new QGridLayout;
    const char* captions[] = {"プリント", "馬複人気", "馬単人気", "ダウンロード", "◎○△クリア", "買目追加"};
    // Connect wires these buttons by position: 0 prints, 1 and 2 show popularity, 3 downloads, 4
    // clears the marks and 5 adds bets.
    for (int i = 0; i < 6; ++i) {
        command1_[static_cast<size_t>(i)] = new QPushButton(QString::fromUtf8(captions[i]), side);
        command1_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        buttons->addWidget(command1_[static_cast<size_t>(i)], i / 3, i % 3);
    }
    layout->addLayout(buttons);

    ViewerGrids& g = viewer_.Grids();
    leftTab_ = new QTabWidget(side);
    leftTab_->setObjectName(QStringLiteral("LeftTab"));
    listView1_ = new ui::ListViewWidget(leftTab_);
    listView1_->setObjectName(QStringLiteral("ListView1"));
    listView1_->SetList(lists_.meetings);
    listView1_->SetKeyMoveClicks(true);
    listView2_ = new ui::ListViewWidget(leftTab_);
    listView2_->setObjectName(QStringLiteral("ListView2"));
    listView2_->SetList(lists_.races);
    listView2_->SetFitColumnsToTexts(true);
    for (int i = 0; i < 3; ++i) {
        summaryGrid_[static_cast<size_t>(i)] = NewGrid(g.SummaryGrid[static_cast<size_t>(i)], leftTab_);
        summaryGrid_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("SummaryGrid%1").arg(i));
    }
    betGrid_ = NewGrid(g.BetGrid, leftTab_);
    betGrid_->setObjectName(QStringLiteral("BetGrid"));
    label1_ = new QLabel(leftTab_);
    label1_->setObjectName(QStringLiteral("Label1"));
    QStringList lines;
    for (const char* l : kLabel1Lines) {
        lines << QString::fromUtf8(l);
    }
    label1_->setText(lines.join(QLatin1Char('\n')));
    label1_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The show callback reads rightTab_, which BuildRightTab builds later; it runs only on a
    // double click, when both tabs already exist. RunLong serves as the long command for the list
    // double clicks.
    panelsUi_ = new ViewerPanelsUi(
        viewer_, leftTab_,
        [this](bool jockey) { rightTab_->setCurrentIndex(jockey ? TabJockey : TabTrainer); },
        [this](const std::function<void()>& body) { RunLong(body); });
    QWidget* pages[] = {listView1_,
                        listView2_,
                        summaryGrid_[0],
                        summaryGrid_[1],
                        summaryGrid_[2],
                        betGrid_,
                        panelsUi_->JockeyList(),
                        panelsUi_->TrainerList(),
                        panelsUi_->SilksList(),
                        panelsUi_->MiningList(),
                        label1_};
    // Eleven pages, matched by position to kLeftTabs.
    for (int i = 0; i < 11; ++i) {
        leftTab_->addTab(pages[i], QString::fromUtf8(kLeftTabs[i]));
    }
    layout->addWidget(leftTab_, 1);
    side->setMinimumWidth(380);
    return side;
}

QWidget* frmODDS::BuildRightTab() {
    ViewerGrids& g = viewer_.Grids();
    rightTab_ = new QTabWidget(this);
    rightTab_->setObjectName(QStringLiteral("RightTab"));
    for (int i = 0; i < 7; ++i) {
        oddsGrid_[static_cast<size_t>(i)] = NewGrid(g.OddsGrid[static_cast<size_t>(i)], rightTab_);
        oddsGrid_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("OddsGrid%1").arg(i));
    }
    for (int i = 0; i < 2; ++i) {
        pairGrid_[static_cast<size_t>(i)] = NewGrid(g.PairGrid[static_cast<size_t>(i)], rightTab_);
        pairGrid_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("PairGrid%1").arg(i));
        tripleGrid_[static_cast<size_t>(i)] = NewGrid(g.TripleGrid[static_cast<size_t>(i)], rightTab_);
        tripleGrid_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("TripleGrid%1").arg(i));
        prizeGrid_[static_cast<size_t>(i)] = NewGrid(g.PrizeGrid[static_cast<size_t>(i)], rightTab_);
        prizeGrid_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("PrizeGrid%1").arg(i));
    }
    newsGrid_ = NewGrid(g.NewsGrid, rightTab_);
    newsGrid_->setObjectName(QStringLiteral("NewsGrid"));
    pedigreeGrid_ = NewGrid(g.PedigreeGrid, rightTab_);
    pedigreeGrid_->setObjectName(QStringLiteral("PedigreeGrid"));
    const char* show[] = {"表示", "プリント"};
    for (int i = 0; i < 2; ++i) {
        commandUMA_[static_cast<size_t>(i)] = new QPushButton(QString::fromUtf8(show[i]), rightTab_);
        commandUMA_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("CommandUMA_%1").arg(i));
        commandPED_[static_cast<size_t>(i)] = new QPushButton(QString::fromUtf8(show[i]), rightTab_);
        commandPED_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("CommandPED_%1").arg(i));
    }
    // The newspaper page shows all three note lines; the pedigree page shows only the two printing
    // notes.
    labelUMA_ = new QLabel(JoinLines({kLabelUMALines[0], kLabelUMALines[1], kLabelUMALines[2]}), rightTab_);
    labelUMA_->setObjectName(QStringLiteral("LabelUMA"));
    labelPED_ = new QLabel(JoinLines({kLabelUMALines[1], kLabelUMALines[2]}), rightTab_);
    labelPED_->setObjectName(QStringLiteral("LabelPED"));

    // A row of show and print buttons, followed by a label that takes the spare width.
    auto buttonRow = [this](QPushButton* a, QPushButton* b, QLabel* label) {
        auto* row = new QWidget(rightTab_);
        auto* l = new QHBoxLayout(row);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a);
        l->addWidget(b);
        l->addWidget(label, 1);
        return row;
    };
    auto* prize = new QWidget(rightTab_);
    auto* prizeLayout = new QHBoxLayout(prize);
    prizeLayout->setContentsMargins(2, 2, 2, 2);
    prizeLayout->addWidget(prizeGrid_[0], 1);
    prizeLayout->addWidget(prizeGrid_[1], 2);
    // A time clicked in the trend chart reloads the current race at that snapshot through
    // LoadRaceAt.
    trendTab_ = new OddsTrendTab(
        state_.IniPath, [this](const OddsTimeChoice& at) { LoadRaceAt(at); }, rightTab_);

    // The position must match kRightTabs: pairGrid_ and tripleGrid_ fill the multi and popularity
    // tabs, oddsGrid_[6] the bracket tab, and the tab at index 17 is an empty widget.
    QWidget* pages[] = {oddsGrid_[0],
                        oddsGrid_[1],
                        oddsGrid_[2],
                        oddsGrid_[3],
                        oddsGrid_[4],
                        oddsGrid_[5],
                        pairGrid_[0],
                        tripleGrid_[0],
                        pairGrid_[1],
                        tripleGrid_[1],
                        oddsGrid_[6],
                        panelsUi_->JockeyPanel(),
                        panelsUi_->TrainerPanel(),
                        panelsUi_->MiningChart(),
                        prize,
                        Page(buttonRow(commandUMA_[0], commandUMA_[1], labelUMA_), newsGrid_),
                        Page(buttonRow(commandPED_[0], commandPED_[1], labelPED_), pedigreeGrid_),
                        new QWidget(rightTab_),
                        trendTab_};
    for (int i = 0; i < 19; ++i) {
        rightTab_->addTab(pages[i], QString::fromUtf8(kRightTabs[i]));
    }
    return rightTab_;
}

void frmODDS::Connect() {
    // A meeting click lists that day's races, asks for that day's staff scan, rebuilds the meeting
    // labels and redraws. The scan runs now only if a staff list is in front; otherwise it waits
    // until one is chosen.
    connect(listView1_, &ui::ListViewWidget::itemClicked, this, [this](int row) {
        const std::string date = lists_.meetings.Text(static_cast<size_t>(row));
        const std::string ymd = DateWithoutSlashes(date);
        ListRacesOfDay(lists_, state_.DenDir, ymd, LocalNow());
        panelsUi_->WantStaff(ymd);
        FillMeetingLabels();
        RefreshViews();
        ScanStaffIfShown();
    });
    // Switching left tabs is the other trigger for a staff scan that is waiting.
    connect(leftTab_, &QTabWidget::currentChanged, this, &frmODDS::ScanStaffIfShown);
    connect(listView2_, &ui::ListViewWidget::itemClicked, this, &frmODDS::ClickRace);
    // A race number click pairs with whichever meeting is currently selected in list1_.
    connect(list2_, &QListWidget::itemClicked, this,
            [this] { ClickRaceNumber(list1_->currentRow(), list2_->currentRow()); });
    for (int i = 0; i < 4; ++i) {
        connect(option1_[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            viewer_.SetMultiMode(static_cast<MultiMode>(i));
            RefreshViews();
        });
    }
    // The time options and hour, minute and before-start combos only store settings; they take
    // effect at the next race load, when LoadAndRefresh reads them.
    for (int i = 0; i < 3; ++i) {
        connect(option2_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { state_.AppSettings.OdzTime = static_cast<int16_t>(i); });
    }
    connect(combo_[0], &QComboBox::activated, this,
            [this](int i) { state_.AppSettings.OdzHour = static_cast<int16_t>(i); });
    connect(combo_[1], &QComboBox::activated, this,
            [this](int i) { state_.AppSettings.OdzMinute = static_cast<int16_t>(i); });
    connect(combo_[2], &QComboBox::activated, this,
            [this](int i) { state_.AppSettings.OdzStart = static_cast<int16_t>(i); });
    for (int k = 0; k < 2; ++k) {
        const MatrixType type = k == 0 ? MatrixType::Trio : MatrixType::Trifecta;
        connect(combo_[static_cast<size_t>(3 + k)], &QComboBox::activated, this, [this, type](int i) {
            // Entry 0 sets no axis; any other entry sets the axis and shows that matrix's tab.
            if (i > 0) {
                viewer_.SetAxis(type, i);
                rightTab_->setCurrentIndex(type == MatrixType::Trio ? TabTrio : TabTrifecta);
                RefreshViews();
            }
        });
    }
    connect(command1_[0], &QPushButton::clicked, this, &frmODDS::PrintCurrentMatrix);
    connect(command1_[1], &QPushButton::clicked, this, [this] {
        viewer_.Popularity(PopularityKind::Quinella);
        rightTab_->setCurrentIndex(TabPairList);
        RefreshViews();
    });
    connect(command1_[2], &QPushButton::clicked, this, [this] {
        viewer_.Popularity(PopularityKind::Exacta);
        rightTab_->setCurrentIndex(TabPairList);
        RefreshViews();
    });
    connect(command1_[3], &QPushButton::clicked, this, &frmODDS::Download);
    connect(command1_[4], &QPushButton::clicked, this, [this] {
        viewer_.ClearMarks();
        leftTab_->setCurrentIndex(TabOdds);
        RefreshViews();
    });
    // Bets are added only when a bet list has been attached; the two axis combos' current entries
    // are passed to PickBets. The views are redrawn either way.
    connect(command1_[5], &QPushButton::clicked, this, [this] {
        if (bets_) {
            const int trioAxis = combo_[3]->currentIndex();
            const int trifectaAxis = combo_[4]->currentIndex();
            bets_->Add(messages(), [&](BetKaime& kaime) {
                return PickBets(viewer_.Grids(), viewer_.Race(), kaime, trioAxis, trifectaAxis);
            });
        }
        RefreshViews();
    });
    connect(commandUMA_[0], &QPushButton::clicked, this, &frmODDS::ShowNewspaper);
    connect(commandPED_[0], &QPushButton::clicked, this, &frmODDS::ShowPedigree);
    connect(commandUMA_[1], &QPushButton::clicked, this,
            [this] { PrintPicture(newsGrid_, labelUMA_->text()); });
    connect(commandPED_[1], &QPushButton::clicked, this,
            [this] { PrintPicture(pedigreeGrid_, labelPED_->text()); });

    // Click handlers go to all seven odds grids plus the summary, multi, popularity and second
    // prize grids; the other grids get none of these handlers.
    std::vector<ui::GridView*> grids(oddsGrid_.begin(), oddsGrid_.end());
    grids.insert(grids.end(), {summaryGrid_[0], pairGrid_[0], pairGrid_[1], tripleGrid_[0], tripleGrid_[1],
                               prizeGrid_[1]});
    for (ui::GridView* view : grids) {
        connect(view, &ui::GridView::cellClicked, this,
                [this, view](int row, int col, Qt::MouseButton b) { GridClicked(view, row, col, b); });
        connect(view, &ui::GridView::headerClicked, this,
                [this, view](int col) { HeaderClicked(view, col); });
        connect(view, &ui::GridView::cellDoubleClicked, this,
                [this, view](int row, int col) { GridDoubleClicked(view, row, col); });
    }
}

void frmODDS::LoadSequence() {
    // Loads the saved matrix modes and settings; each menu checks its saved mode, and a mode past
    // the menu's items checks nothing.
    viewer_.Modes() = LoadViewerStartSettings(state_.IniPath, state_.AppSettings);
    for (size_t i = 0; i < viewer_.Modes().size(); ++i) {
        const QList<QAction*> items = matrixMenus_[i]->actions();
        if (viewer_.Modes()[i] < items.size()) {
            items[viewer_.Modes()[i]]->setChecked(true);
        }
    }
    const AppSettings& s = state_.AppSettings;
    const WindowGeometry place = ReadWindowGeometry(state_.IniPath, OddsViewerGeometryKeys);
    // Saved geometry wins; without it the window starts at 1280 by 800 and FitWindowToScreen is
    // applied.
    if (place.HasSize()) {
        ApplyWindowGeometry(*this, place);
    } else {
        resize(1280, 800);
        FitWindowToScreen(*this);
    }
    setWindowTitle(Q(kOddsViewerCaption));
    // OdzTime indexes option2_ directly, so it must be 0, 1 or 2.
    option2_[static_cast<size_t>(s.OdzTime)]->setChecked(true);
    combo_[0]->setCurrentIndex(s.OdzHour);
    combo_[1]->setCurrentIndex(s.OdzMinute);
    combo_[2]->setCurrentIndex(s.OdzStart);

    SetupViewerLists(lists_.meetings, lists_.races);
    leftTab_->setCurrentIndex(TabRaces);
    option1_[0]->setChecked(true);
    rightTab_->setCurrentIndex(TabCard);
    // The axis combos hold only their caption until a race load refills them.
    combo_[3]->addItem(QStringLiteral("３連複"));
    combo_[4]->addItem(QStringLiteral("３連単"));
    // The matrix menus and axis combos stay disabled until a race has loaded.
    EnableMatrixControls(false);

    // The jockey and trainer lists are read when they are first shown.
    panelsUi_->WantStaff(ListMeetings(lists_, state_.DenDir, LocalNow()));
    // Status panels 4 and 5 start empty.
    viewer_.Grids().Status.SetText(4, "");
    viewer_.Grids().Status.SetText(5, "");
    FillMeetingLabels();
    RefreshViews();
    InitJvLink();
}

// Adds one entry per run of consecutive races with the same date and column 0 text. Rows labelled
// A, A, B, A give A, B, A, because each label is compared only with the one before it.
void frmODDS::FillMeetingLabels() {
    list1_->clear();
    lastMeetingLabel_.clear();
    for (size_t row = 0; row < lists_.races.Count(); ++row) {
        const std::string label = lists_.races.Text(row, RaceColumn::Date) + lists_.races.Text(row, 0);
        if (label != lastMeetingLabel_) {
            list1_->addItem(Q(label));
            lastMeetingLabel_ = label;
        }
    }
}

void frmODDS::EnableMatrixControls(bool on) {
    combo_[3]->setEnabled(on);
    combo_[4]->setEnabled(on);
    for (QMenu* menu : matrixMenus_) {
        menu->setEnabled(on);
    }
}

// Clearing and refilling the list does not emit activated, which fires only on a user pick, so no
// axis is set here; index 0 is selected again after each fill.
void frmODDS::RefillAxisLists() {
    for (int k = 0; k < 2; ++k) {
        QComboBox* combo = combo_[static_cast<size_t>(3 + k)];
        combo->clear();
        for (const std::string& entry :
             viewer_.AxisEntries(k == 0 ? MatrixType::Trio : MatrixType::Trifecta)) {
            combo->addItem(Q(entry));
        }
        combo->setCurrentIndex(0);
    }
}

// Rows outside the race list are ignored; the odds summary tab comes to the front before the race
// is loaded.
void frmODDS::ClickRace(int row) {
    if (row < 0 || static_cast<size_t>(row) >= lists_.races.Count()) {
        return;
    }
    const std::string raceNo = lists_.races.Text(static_cast<size_t>(row), RaceColumn::Race);
    const std::string key = lists_.races.Text(static_cast<size_t>(row), RaceColumn::RaceKey);
    leftTab_->setCurrentIndex(TabOdds);
    LoadAndRefresh(key, raceNo);
}

// The meeting label plus the first two characters of the race item is compared with date, column 0
// and race number of each race row. The first match is loaded, and when nothing matches, nothing
// happens.
void frmODDS::ClickRaceNumber(int meeting, int index) {
    if (meeting < 0 || index < 0 || meeting >= list1_->count() || index >= list2_->count()) {
        return;
    }
    list1_->setCurrentRow(meeting);
    list2_->setCurrentRow(index);
    const std::string wanted =
        (list1_->item(meeting)->text() + list2_->item(index)->text().left(2)).toStdString();
    for (size_t row = 0; row < lists_.races.Count(); ++row) {
        const std::string text = lists_.races.Text(row, RaceColumn::Date) + lists_.races.Text(row, 0) +
                                 lists_.races.Text(row, RaceColumn::Race);
        if (text == wanted) {
            LoadAndRefresh(lists_.races.Text(row, RaceColumn::RaceKey),
                           lists_.races.Text(row, RaceColumn::Race));
            return;
        }
    }
}

// A given time choice, such as one from the trend chart, overrides the saved time settings; the
// marks are cleared on every load.
void frmODDS::LoadAndRefresh(const std::string& key, const std::string& raceNo, const OddsTimeChoice* at) {
    const AppSettings& s = state_.AppSettings;
    viewer_.TimeChoice() =
        at ? *at : OddsTimeChoice::FromIndexes(s.OdzTime, s.OdzHour, s.OdzMinute, s.OdzStart);
    viewer_.Marks().Clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    viewer_.LoadRace(key, raceNo);
    QApplication::restoreOverrideCursor();
    setWindowTitle(Q(viewer_.Race().Caption()));
    // After a failed load the title and views are still updated, but the matrix controls stay as
    // they were.
    if (viewer_.Race().Loaded()) {
        RefillAxisLists();
        EnableMatrixControls(true);
    }
    RefreshViews();
    // The trend page receives the snapshot that was actually loaded, so its line for the odds
    // shown follows the viewer.
    trendTab_->ShowRace(state_.DenDir, key, viewer_.Race().Snapshot());
}

// Writes the clicked time back to the settings and controls so later loads keep it, then reloads
// the same race. The hour and minute are written only for a clock-time choice that
// ClockTimeEntries maps to entries.
void frmODDS::LoadRaceAt(const OddsTimeChoice& at) {
    AppSettings& s = state_.AppSettings;
    s.OdzTime = static_cast<int16_t>(at.mode);
    option2_[static_cast<size_t>(s.OdzTime)]->setChecked(true);
    if (const auto entries = ClockTimeEntries(at); entries && at.mode == OddsTimeMode::ClockTime) {
        s.OdzHour = static_cast<int16_t>(entries->hour);
        s.OdzMinute = static_cast<int16_t>(entries->minute);
        combo_[0]->setCurrentIndex(entries->hour);
        combo_[1]->setCurrentIndex(entries->minute);
    }
    LoadAndRefresh(viewer_.Race().RaceKey(), viewer_.Race().RaceNo(), &at);
}

// Redraws every grid, the panel pages, both list views and the status bar from their models.
void frmODDS::RefreshViews() {
    for (auto* view :
         {summaryGrid_[0], summaryGrid_[1], summaryGrid_[2], betGrid_, pairGrid_[0], pairGrid_[1],
          tripleGrid_[0], tripleGrid_[1], prizeGrid_[0], prizeGrid_[1], newsGrid_, pedigreeGrid_}) {
        view->Refresh();
    }
    for (auto* view : oddsGrid_) {
        view->Refresh();
    }
    panelsUi_->Refresh();
    listView1_->Refresh();
    listView2_->Refresh();
    status_->Refresh();
}

// The viewer decides whether the header click changes the grid; only that view is redrawn.
void frmODDS::HeaderClicked(ui::GridView* view, int col) {
    if (viewer_.ClickHeader(view->grid(), col)) {
        view->Refresh();
    }
}

void frmODDS::GridClicked(ui::GridView* view, int row, int col, Qt::MouseButton button) {
    // A right click opens the watch menu only when the viewer finds a name for the row; it never
    // selects or marks a cell.
    if (button == Qt::RightButton) {
        if (std::optional<std::string> name = viewer_.WatchedName(view->grid(), row)) {
            watchedName_ = *name;
            watchAdd_->setEnabled(true);
            watchMenu_->popup(QCursor::pos());
        }
        return;
    }
    // A mark can show in several grids, so every view is redrawn; a pick changes only the clicked
    // grid.
    switch (viewer_.ClickCell(view->grid(), row, col)) {
    case OddsViewer::CellClick::Mark:
        RefreshViews();
        break;
    case OddsViewer::CellClick::Pick:
        view->Refresh();
        break;
    case OddsViewer::CellClick::None:
        break;
    }
}

void frmODDS::GridDoubleClicked(ui::GridView* view, int row, int col) {
    // Staff panel double clicks run as a long command because they may start the staff scan;
    // HorseLists brings the popularity and multi tabs to the front.
    switch (viewer_.DoubleClickCell(view->grid(), row, col)) {
    case OddsViewer::CellDoubleClick::StaffPanel:
        RunLong([&] { panelsUi_->CardDoubleClicked(row, col); });
        break;
    case OddsViewer::CellDoubleClick::HorseLists:
        leftTab_->setCurrentIndex(TabPopularity);
        rightTab_->setCurrentIndex(TabMulti);
        RefreshViews();
        break;
    case OddsViewer::CellDoubleClick::None:
        break;
    }
}

// Refuses with false while another command runs; otherwise it locks the window, runs body, shows
// any std::exception as an error, and then restores the last status panel text, the cursor and the
// enabled state.
bool frmODDS::RunLong(const std::function<void()>& body) {
    if (busy_) {
        return false;
    }
    busy_ = true;
    StatusBar& bar = viewer_.Grids().Status;
    const std::string kept = bar.Text(WindowProgress::kPanel);
    centralWidget()->setEnabled(false);
    menuBar()->setEnabled(false);
    setCursor(Qt::WaitCursor);
    try {
        body();
    } catch (const std::exception& e) {
        messages().Show(e.what(), MessageIcon::Error);
    }
    bar.SetText(WindowProgress::kPanel, kept);
    unsetCursor();
    menuBar()->setEnabled(true);
    centralWidget()->setEnabled(true);
    busy_ = false;
    status_->Refresh();
    // A close asked for during the command is replayed from a zero-delay timer, so it runs only
    // after this call has returned to its caller.
    if (closeWanted_) {
        closeWanted_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
    return true;
}

Progress& frmODDS::progress() {
    return *progress_;
}

void frmODDS::ScanStaffIfShown() {
    const int tab = leftTab_->currentIndex();
    // Scans only when a staff list is in front and a day's scan is waiting. While another command
    // runs, RunLong refuses and the scan stays waiting for the next tab switch or meeting click.
    if ((tab == TabJockeys || tab == TabTrainers) && viewer_.Panels().StaffWanted()) {
        RunLong([this] { panelsUi_->ScanWantedStaff(); });
    }
}

void frmODDS::closeEvent(QCloseEvent* event) {
    if (busy_) {
        // The command in progress holds the window's models: it closes
        // when the command ends.
        closeWanted_ = true;
        event->ignore();
        return;
    }
    // Settings are saved only for a close that actually goes through.
    SaveSettings();
    QMainWindow::closeEvent(event);
}

void frmODDS::SaveSettings() {
    AppSettings& s = state_.AppSettings;
    // The viewer's current matrix modes are copied into the settings before they are written.
    for (size_t i = 0; i < viewer_.Modes().size(); ++i) {
        s.OddsMode[i] = static_cast<int16_t>(viewer_.Modes()[i]);
    }
    try {
        SaveOddsViewerSettings(state_.IniPath, s, CaptureWindowGeometry(*this));
    } catch (const std::exception&) {
        // The settings file cannot be written: the window closes all the same.
    }
}

// One viewer per main window: an existing direct child frmODDS is shown and raised instead of
// building another. A new one gets no hooks, so it uses its own message boxes, and Qt::Window
// makes it a separate top-level window.
frmODDS* ShowOddsViewer(GlobalState& state, BetList& bets, QWidget* mainWindow) {
    auto* open =
        mainWindow ? mainWindow->findChild<frmODDS*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!open) {
        open = new frmODDS(state, {}, mainWindow);
        open->SetBetList(&bets);
        open->setWindowFlag(Qt::Window, true);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

} // namespace pw
