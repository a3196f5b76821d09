// The main window's controls, menus and tool bars, and their connections.

#include "betting/BetList.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "controls/ui/StatusBarWidget.h"
#include "shell/ui/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

namespace pw {

using ui::GridView;
using ui::ListViewWidget;

namespace {

// Makes a push button with a UTF-8 caption and object name. With autoDefault off, the button does
// not take the default-button role when it gets focus.
QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    return b;
}

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression. The template keeps the caller's exact type, so the result is a
// ListViewWidget* rather than a QWidget*, and its own methods stay callable.
template <typename W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromUtf8(name));
    return widget;
}

// The stake box refuses, key by key, a text the bet list cannot hold.
class StakeValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The whole text after each edit goes to IsStakeEntry, and the cursor position is ignored.
    // There is no Intermediate result, so any text it refuses is Invalid, and the line edit drops
    // that keystroke.
    State validate(QString& input, int&) const override {
        return IsStakeEntry(input.toStdString()) ? Acceptable : Invalid;
    }
};

// A tab filled by a horizontal splitter whose first pane, left, is a column
// without margins.
struct SplitTab {
    // The tab has no parent and is the one widget the caller must place. The splitter is its child
    // and left is the splitter's child, so Qt deletes all of them with the tab.
    QWidget* tab;
    QSplitter* split;
    QWidget* left;
    QVBoxLayout* leftLayout;
};

// The parents are built from the outside in: the tab, then its layout holding the splitter, then
// the left column inside the splitter. The caller gets the splitter back so it can add left and
// its own right pane in that order.
SplitTab NewSplitTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* split = new QSplitter(Qt::Horizontal, tab);
    layout->addWidget(split);

    auto* left = new QWidget(split);
    auto* leftLayout = new QVBoxLayout(left);
    // Zero margins on the left column only; the tab's outer layout keeps its own margin, so the
    // column's contents are not inset twice.
    leftLayout->setContentsMargins(0, 0, 0, 0);
    return {tab, split, left, leftLayout};
}

} // namespace

// Builds the menu bar. Each option item tests its extension callback when triggered and does
// nothing when that callback is empty, so a menu item works the same whether or not an extension
// is installed.
void MainWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("ファイル(&F)"));
    connect(file->addAction(QStringLiteral("データ削除")), &QAction::triggered, this,
            &MainWindow::DeleteData);

    // Only the option, odds and settings menus are kept in members; the file and help menus are
    // reached only through the connections made here.
    optionMenu_ = bar->addMenu(QStringLiteral("オプション(&O)"));
    connect(optionMenu_->addAction(QStringLiteral("オッズビュア")), &QAction::triggered, this, [this] {
        if (extensions_.oddsViewer) {
            extensions_.oddsViewer();
        }
    });
    connect(optionMenu_->addAction(QStringLiteral("ノートベット")), &QAction::triggered, this, [this] {
        if (extensions_.noteBet) {
            extensions_.noteBet();
        }
    });
    connect(optionMenu_->addAction(QStringLiteral("払戻一覧")), &QAction::triggered, this, [this] {
        if (extensions_.payoutList) {
            extensions_.payoutList();
        }
    });

    // The odds download menu has items without actions and stays hidden.
    oddsMenu_ = bar->addMenu(QStringLiteral("オッズダウンロード(&D)"));
    oddsMenu_->addAction(QStringLiteral("自動取得開始（09:00～17:00）"));
    oddsMenu_->addSeparator();
    oddsMenu_->addAction(QStringLiteral("手動取得"));
    oddsMenu_->addSeparator();
    oddsMenu_->addAction(QStringLiteral("オッズ取得中止"));
    oddsMenu_->addAction(QStringLiteral("オッズ取得および投票中止"));

    settingsMenu_ = bar->addMenu(QStringLiteral("設定(&S)"));
    connect(settingsMenu_->addAction(QStringLiteral("初期設定")), &QAction::triggered, this,
            &MainWindow::OpenSettingsDialog);
    // The lambda reads state_.IniPath when the item is triggered, not when the menu is built, so a
    // later change to the path is used.
    connect(settingsMenu_->addAction(QStringLiteral("設定ファイル")), &QAction::triggered, this,
            [this] { OpenPath(state_.IniPath); });
    connect(settingsMenu_->addAction(QStringLiteral("JV-LINK ダウンロード")), &QAction::triggered, this,
            [this] { OpenUrl(QString::fromUtf8(JvLinkDownloadPage)); });
    connect(settingsMenu_->addAction(QStringLiteral("JV-LINK バージョン")), &QAction::triggered, this,
            &MainWindow::ShowJvLinkVersion);
    connect(settingsMenu_->addAction(QStringLiteral("設定内容")), &QAction::triggered, this,
            &MainWindow::OpenJvLinkSettings);

    QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
    // ShowHelp gets 0 from the open item and 1 from the close item.
    connect(help->addAction(QStringLiteral("開く")), &QAction::triggered, this, [this] { ShowHelp(0); });
    connect(help->addAction(QStringLiteral("閉じる")), &QAction::triggered, this, [this] { ShowHelp(1); });
    help->addSeparator();
    connect(help->addAction(QStringLiteral("JRA")), &QAction::triggered, this,
            [this] { OpenUrl(QString::fromUtf8(RacingAuthorityPage)); });
    connect(help->addAction(QStringLiteral("HomePage")), &QAction::triggered, this,
            [this] { OpenUrl(QString::fromUtf8(MakerPage)); });
    connect(help->addAction(QStringLiteral("E-Mail")), &QAction::triggered, this,
            [this] { OpenUrl(QString::fromUtf8(MakerMail)); });
    connect(help->addAction(QStringLiteral("補足ファイル")), &QAction::triggered, this,
            &MainWindow::OpenNotes);

    // Added straight to the menu bar rather than to a menu, so one click on the bar runs
    // ExitProgram.
    QAction* close = bar->addAction(QStringLiteral("閉じる(&X)"));
    connect(close, &QAction::triggered, this, &MainWindow::ExitProgram);
}

// Builds the row above the tabs: a group box of five download buttons on the left, a stretch, then
// Toolbar2 on the right. Only the widgets are created here; their signals are wired in Connect.
QWidget* MainWindow::BuildTopRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 0);
    downloadFrame_ = Named(new QGroupBox(row), "Frame1");
    auto* frameLayout = new QHBoxLayout(downloadFrame_);
    frameLayout->setContentsMargins(6, 2, 6, 4);
    const char* captions[] = {"開催読込", "開催情報", "確定情報", "今週レース情報"};
    const char* names[] = {"Command1_0", "Command1_1", "Command1_2", "Command1_3"};
    // The captions and names are paired by index, and Connect relies on this order. For example,
    // command1_[0] reloads the meetings and command1_[3] runs the weekly fetch.
    for (int i = 0; i < 4; ++i) {
        command1_[static_cast<size_t>(i)] = Button(captions[i], names[i], downloadFrame_);
        frameLayout->addWidget(command1_[static_cast<size_t>(i)]);
    }
    cmdOddsDL_ = Button("全オッズ成績", "cmdOddsDL", downloadFrame_);
    frameLayout->addWidget(cmdOddsDL_);
    layout->addWidget(downloadFrame_);
    // The stretch takes all spare width, which pushes Toolbar2 to the right edge of the row.
    layout->addStretch(1);

    toolbar2_ = Named(new QToolBar(row), "Toolbar2");
    toolbar2_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // These actions are connected in Connect by position: tools2[0], [1] and [2] follow this
    // list's order. Reordering the list changes which extension each action calls.
    for (const char* text : {"オッズビュア", "ノートべっと", "払戻一覧"}) {
        QAction* a = toolbar2_->addAction(QString::fromUtf8(text));
        a->setToolTip(QString::fromUtf8(text));
    }
    // Bottom alignment keeps the toolbar at the bottom of the row instead of centered against the
    // taller group box.
    layout->addWidget(toolbar2_, 0, Qt::AlignBottom);
    return row;
}

// Bet tab: a toolbar, a combo box, a stake box with a fixed suffix label, and a label that takes
// the spare width. Below them is the bet list, which gets all spare height.
QWidget* MainWindow::BuildBetTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* top = new QHBoxLayout;
    toolbar1_ = Named(new QToolBar(tab), "Toolbar1");
    toolbar1_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The same positional rule applies here. Connect maps tools1[0] to clear, [1] to save, [2] to
    // readBets(true) and [3] to readBets(false).
    for (const char* text : {"新規", "保存", "追加", "開く"}) {
        toolbar1_->addAction(QString::fromUtf8(text));
    }
    top->addWidget(toolbar1_);
    cmbDATE_ = Named(new QComboBox(tab), "cmbDATE");
    // Reserves room for nine characters so the combo box does not shrink below that width.
    cmbDATE_->setMinimumContentsLength(9);
    top->addWidget(cmbDATE_);
    text2_ = Named(new QLineEdit(tab), "Text2");
    text2_->setAlignment(Qt::AlignRight);
    text2_->setMaximumWidth(100);
    // The validator is parented to the line edit, so it is deleted with it. It checks each
    // keystroke before textChanged fires, and Connect stores the amount from that signal.
    text2_->setValidator(new StakeValidator(text2_));
    top->addWidget(text2_);
    // The fixed label sits right after the right-aligned box, so the number typed reads with two
    // zeros after it. For example, typing 12 reads as 1200円.
    top->addWidget(Named(new QLabel(QStringLiteral("00円"), tab), "Label3"));
    label2_ = Named(new QLabel(tab), "Label2");
    top->addWidget(label2_, 1);
    layout->addLayout(top);
    listViewBET_ = Named(new ListViewWidget(tab), "ListViewBET");
    listViewBET_->SetList(bets_.Rows());
    layout->addWidget(listViewBET_, 1);
    return tab;
}

// Race tab: the left pane has the meeting list above the race list. The right pane has two option
// checks, eight command buttons, the two grids in a vertical splitter, and six bet buttons.
QWidget* MainWindow::BuildRaceTab() {
    auto [tab, split, left, leftLayout] = NewSplitTab();
    listView1_ = Named(new ListViewWidget(left), "ListView1");
    listView1_->SetList(lists_.meetings);
    // The 130-pixel cap keeps the meeting list short, so the race list below, added with stretch
    // 1, gets the spare height.
    listView1_->setMaximumHeight(130);
    listView1_->SetKeyMoveClicks(true);
    leftLayout->addWidget(listView1_);
    listView2_ = Named(new ListViewWidget(left), "ListView2");
    listView2_->SetList(lists_.races);
    listView2_->SetToggleCheckOnClick(true);
    listView2_->SetFitColumnsToTexts(true);
    // Mouse tracking makes the viewport send move events even with no button held. The event
    // filter routes the viewport's events through this window before the view handles them.
    listView2_->viewport()->setMouseTracking(true);
    listView2_->viewport()->installEventFilter(this);
    leftLayout->addWidget(listView2_, 1);
    split->addWidget(left);

    auto* right = new QWidget(split);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* checks = new QHBoxLayout;
    chkNews_ = Named(new QCheckBox(QStringLiteral("Gallopia仔馬 同時表示"), right), "chkNews");
    chkNews38_ = Named(new QCheckBox(QStringLiteral("Gallopia仔馬 オン簡易過去８走　オフ過去３走"), right),
                       "chkNews38");
    checks->addWidget(chkNews_);
    checks->addWidget(chkNews38_);
    checks->addStretch(1);
    rightLayout->addLayout(checks);

    // Two rows of four buttons. Column 3 holds cmdCHK_[0] above cmdCHK_[1], and Connect makes
    // index 0 uncheck every race and index 1 check every race.
    auto* buttons = new QGridLayout;
    cmdSeiDL_ = Button("成績払戻", "cmdSeiDL", right);
    cmdOdzDL_ = Button("オッズ＋マイニング", "cmdOdzDL", right);
    cmdPrint_ = Button("指定レースプリント", "cmdPrint", right);
    cmdYosou_[0] = Button("指定レース予想", "cmdYosou_0", right);
    cmdYosou_[1] = Button("全レース予想", "cmdYosou_1", right);
    cmdHTM_ = Button("レース別 HTML 予想", "cmdHTM", right);
    cmdCHK_[0] = Button("オフ", "cmdCHK_0", right);
    cmdCHK_[1] = Button("オン", "cmdCHK_1", right);
    buttons->addWidget(cmdSeiDL_, 0, 0);
    buttons->addWidget(cmdOdzDL_, 0, 1);
    buttons->addWidget(cmdPrint_, 0, 2);
    buttons->addWidget(cmdCHK_[0], 0, 3);
    buttons->addWidget(cmdYosou_[0], 1, 0);
    buttons->addWidget(cmdYosou_[1], 1, 1);
    buttons->addWidget(cmdHTM_, 1, 2);
    buttons->addWidget(cmdCHK_[1], 1, 3);
    rightLayout->addLayout(buttons);

    // The user gives the race card or the combination grid more height by
    // dragging the line between them.
    auto* grids = Named(new QSplitter(Qt::Vertical, right), "RaceGridSplitter");
    // Neither grid can collapse, so dragging the handle can shrink a grid but never hide it.
    grids->setChildrenCollapsible(false);
    grid1_ = Named(new GridView(grids), "MSFlexGrid1");
    grid2_ = Named(new GridView(grids), "MSFlexGrid2");
    grids->addWidget(grid1_);
    grids->addWidget(grid2_);
    // A 3:2 stretch gives the first grid three fifths of any spare height. For example, 500 spare
    // pixels split into 300 and 200.
    grids->setStretchFactor(0, 3);
    grids->setStretchFactor(1, 2);
    rightLayout->addWidget(grids, 1);

    auto* bets = new QGridLayout;
    const char* tuika[] = {"指定買目追加",   "枠連 買目",   "馬単（２）追加",
                           "馬単（１）買目", "ワイド 買目", "馬連 買目"};
    // i / 3 and i % 3 place six buttons in two rows of three; for example, i = 4 goes to row 1,
    // column 1. Connect passes the same i to addBets, so the index is both the button's position
    // and the kind of bet.
    for (int i = 0; i < 6; ++i) {
        std::string name = "cmdTuika_" + std::to_string(i);
        cmdTuika_[static_cast<size_t>(i)] = Button(tuika[i], name.c_str(), right);
        bets->addWidget(cmdTuika_[static_cast<size_t>(i)], i / 3, i % 3);
    }
    rightLayout->addLayout(bets);
    split->addWidget(right);
    // These are starting widths; the splitter keeps the 450:550 ratio when the real width differs.
    split->setSizes({450, 550});
    return tab;
}

// Newspaper tab: a print button, a bold 12-point title label that takes the spare width, and
// grid3_ below.
QWidget* MainWindow::BuildNewspaperTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* top = new QHBoxLayout;
    cmdPrint1_ = Button("プリント", "cmdPrint1", tab);
    top->addWidget(cmdPrint1_);
    label1_ = Named(new QLabel(tab), "Label1");
    // Copies the label's current font and changes only its size and weight, so the font family
    // stays the same.
    QFont f = label1_->font();
    f.setPointSizeF(12);
    f.setBold(true);
    label1_->setFont(f);
    top->addWidget(label1_, 1);
    layout->addLayout(top);
    grid3_ = Named(new GridView(tab), "MSFlexGrid3");
    layout->addWidget(grid3_, 1);
    return tab;
}

// Prediction tab: a group box with two radio buttons choosing the output format, four command
// buttons, and grid4_ filling the rest.
QWidget* MainWindow::BuildPredictionTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    auto* top = new QHBoxLayout;
    optionFrame_ = Named(new QGroupBox(tab), "Frame2");
    auto* options = new QHBoxLayout(optionFrame_);
    // Neither radio button is checked here, so textHtml_ keeps its current value until one of them
    // is toggled on.
    option1_[0] = Named(new QRadioButton(QStringLiteral("TEXT 出力"), optionFrame_), "Option1_0");
    option1_[1] = Named(new QRadioButton(QStringLiteral("HTML 出力"), optionFrame_), "Option1_1");
    options->addWidget(option1_[0]);
    options->addWidget(option1_[1]);
    top->addWidget(optionFrame_);
    const char* captions[] = {"出力フォルダ開く", "予想テキスト出力", "本紙テキスト出力", "穴党テキスト出力"};
    // Command2_0 opens a folder. Connect passes 1 to 3 from the other buttons to WriteSummary as
    // the summary kind.
    for (int i = 0; i < 4; ++i) {
        std::string name = "Command2_" + std::to_string(i);
        command2_[static_cast<size_t>(i)] = Button(captions[i], name.c_str(), tab);
        top->addWidget(command2_[static_cast<size_t>(i)]);
    }
    top->addStretch(1);
    layout->addLayout(top);
    grid4_ = Named(new GridView(tab), "MSFlexGrid4");
    grid4_->SetRowsResizable(false);
    layout->addWidget(grid4_, 1);
    return tab;
}

// HTML tab: the left pane has the year box with up and down arrows, four buttons in a 2×2 grid,
// and the date and file lists. The right pane shows the selected page.
QWidget* MainWindow::BuildHtmlTab() {
    auto [tab, split, left, leftLayout] = NewSplitTab();
    auto* yearRow = new QHBoxLayout;
    yearBox_ = Named(new QLineEdit(left), "Text1");
    yearBox_->setAlignment(Qt::AlignCenter);
    yearBox_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: lime; }"));
    yearBox_->setMaximumWidth(70);
    yearRow->addWidget(yearBox_);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    auto* up = Named(new QToolButton(left), "UpDown1_up");
    up->setArrowType(Qt::UpArrow);
    auto* down = Named(new QToolButton(left), "UpDown1_down");
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setFixedSize(18, 12);
        arrows->addWidget(b);
    }
    // The up arrow passes -1 and the down arrow +1. StepYear rewrites the box and reloads both
    // lists at once.
    connect(up, &QToolButton::clicked, this, [this] { StepYear(-1); });
    connect(down, &QToolButton::clicked, this, [this] { StepYear(1); });
    yearRow->addLayout(arrows);
    yearRow->addStretch(1);
    leftLayout->addLayout(yearRow);
    auto* buttons = new QGridLayout;
    const char* captions[] = {"ヘルプ", "更新", "フォルダを開く", "指定ファイルを開く"};
    for (int i = 0; i < 4; ++i) {
        std::string name = "Command3_" + std::to_string(i);
        command3_[static_cast<size_t>(i)] = Button(captions[i], name.c_str(), left);
        // i / 2 and i % 2 fill a 2×2 grid: index 0 goes to (0,0), 1 to (0,1), 2 to (1,0) and 3 to
        // (1,1).
        buttons->addWidget(command3_[static_cast<size_t>(i)], i / 2, i % 2);
    }
    leftLayout->addLayout(buttons);
    auto* lists = new QHBoxLayout;
    listView3_ = Named(new ListViewWidget(left), "ListView3");
    listView3_->SetList(pageDates_);
    // The date list's last column fills the list's width. The stretch values below give the file
    // list three quarters of the row's spare width and the date list one quarter.
    listView3_->header()->setStretchLastSection(true);
    listView4_ = Named(new ListViewWidget(left), "ListView4");
    listView4_->SetList(pageFiles_);
    lists->addWidget(listView3_, 1);
    lists->addWidget(listView4_, 3);
    leftLayout->addLayout(lists, 1);
    split->addWidget(left);

    pageView_ = Named(new QTextBrowser(split), "WebBrowser1");
    // Clicked links load inside the browser, resolved against the base URL that ShowPageFile sets.
    // None is handed to the desktop's browser.
    pageView_->setOpenLinks(true);
    pageView_->setOpenExternalLinks(false);
    split->addWidget(pageView_);
    split->setSizes({400, 600});
    return tab;
}

// Wires every control built by the Build methods, so it must run after all of them. It indexes the
// toolbar actions by position, which needs three actions in Toolbar2 and four in Toolbar1.
void MainWindow::Connect() {
    connect(command1_[0], &QPushButton::clicked, this, &MainWindow::ReloadMeetings);
    connect(command1_[1], &QPushButton::clicked, this, &MainWindow::FetchRaceList);
    connect(command1_[2], &QPushButton::clicked, this, &MainWindow::FetchResults);
    connect(command1_[3], &QPushButton::clicked, this, [this] {
        // Floors the local time to a day count and turns it into a weekday, so ThisWeekRaceInfo
        // works from today's local day.
        ThisWeekRaceInfo(std::chrono::weekday{std::chrono::floor<std::chrono::days>(LocalNow())});
    });
    connect(cmdOddsDL_, &QPushButton::clicked, this, &MainWindow::AllOddsAndResults);

    auto tools2 = toolbar2_->actions();
    connect(tools2[0], &QAction::triggered, this, [this] {
        if (extensions_.oddsViewer) {
            extensions_.oddsViewer();
        }
    });
    connect(tools2[1], &QAction::triggered, this, [this] {
        if (extensions_.noteBet) {
            extensions_.noteBet();
        }
    });
    connect(tools2[2], &QAction::triggered, this, [this] {
        if (extensions_.payoutList) {
            extensions_.payoutList();
        }
    });

    // Bet tab.
    auto tools1 = toolbar1_->actions();
    // New: empties the bet list and blanks progress text slot 4.
    connect(tools1[0], &QAction::triggered, this, [this] {
        bets_.Clear();
        progress().SetText(4, "");
    });
    connect(tools1[1], &QAction::triggered, this, [this] {
        if (extensions_.saveBets) {
            extensions_.saveBets();
        }
    });
    connect(tools1[2], &QAction::triggered, this, [this] {
        if (extensions_.readBets) {
            extensions_.readBets(true);
        }
    });
    connect(tools1[3], &QAction::triggered, this, [this] {
        if (extensions_.readBets) {
            extensions_.readBets(false);
        }
    });
    // Each change, already passed by StakeValidator, is converted by AmountText and stored in the
    // settings at once.
    connect(text2_, &QLineEdit::textChanged, this,
            [this](const QString& text) { state_.AppSettings.Money = AmountText(text.toStdString()); });

    // Race tab.
    connect(listView1_, &ListViewWidget::itemClicked, this, &MainWindow::ListDay);
    // Only a double-click on the race list shows a race; single clicks on it are not connected
    // here.
    connect(listView2_, &ListViewWidget::itemDoubleClicked, this, &MainWindow::ShowRace);
    // The check states are stored as 1 or 0 in the settings.
    connect(chkNews_, &QCheckBox::toggled, this,
            [this](bool on) { state_.AppSettings.chkNews = on ? 1 : 0; });
    connect(chkNews38_, &QCheckBox::toggled, this,
            [this](bool on) { state_.AppSettings.chkNews38 = on ? 1 : 0; });
    connect(cmdSeiDL_, &QPushButton::clicked, this, &MainWindow::ResultsAndPayouts);
    connect(cmdOdzDL_, &QPushButton::clicked, this, &MainWindow::OddsAndMining);
    connect(cmdPrint_, &QPushButton::clicked, this, &MainWindow::PrintCheckedRaces);
    connect(cmdYosou_[0], &QPushButton::clicked, this, [this] { Predict(0); });
    connect(cmdYosou_[1], &QPushButton::clicked, this, [this] { Predict(1); });
    connect(cmdHTM_, &QPushButton::clicked, this, &MainWindow::WriteRacePages);
    // i is captured by value, so each button keeps its own index: 0 unchecks every race and 1
    // checks every race. The rows are then redrawn.
    for (int i = 0; i < 2; ++i) {
        connect(cmdCHK_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] {
            lists_.races.SetAllChecked(i == 1);
            listView2_->RefreshRows();
        });
    }
    for (int i = 0; i < 6; ++i) {
        connect(cmdTuika_[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] {
            if (extensions_.addBets) {
                // addBets gets the button index and shown_, which was last set by ShowRace or by a
                // newspaper fill.
                extensions_.addBets(i, shown_);
            }
        });
    }
    // A header click counts as a click on row 0 of that column. Cell clicks count only with the
    // left button.
    connect(grid2_, &GridView::headerClicked, this, [this](int col) { ClickPairGrid(0, col); });
    connect(grid2_, &GridView::cellClicked, this, [this](int row, int col, Qt::MouseButton button) {
        if (button == Qt::LeftButton) {
            ClickPairGrid(row, col);
        }
    });

    // Newspaper tab.
    connect(cmdPrint1_, &QPushButton::clicked, this, &MainWindow::PrintNewspaper);

    // Prediction tab.
    for (int i = 0; i < 2; ++i) {
        // Only the button being switched on writes textHtml_, so the other button's off toggle
        // cannot overwrite it. Choosing the HTML button sets 1, which WriteSummary turns into
        // "htm".
        connect(option1_[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                textHtml_ = i;
            }
        });
    }
    // Wrapped in Locked, so the click is ignored while another command runs, and an exception
    // becomes an error message.
    connect(command2_[0], &QPushButton::clicked, this, [this] { Locked([this] { OpenTextFolder(); }); });
    for (int i = 1; i <= 3; ++i) {
        connect(command2_[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, i] { WriteSummary(i); });
    }

    // HTML tab.
    connect(command3_[0], &QPushButton::clicked, this, [this] { Locked([this] { ShowStartPage(); }); });
    // RefreshYear takes the lock itself, so it is connected directly.
    connect(command3_[1], &QPushButton::clicked, this, &MainWindow::RefreshYear);
    connect(command3_[2], &QPushButton::clicked, this, [this] { Locked([this] { OpenHtmlFolder(); }); });
    connect(command3_[3], &QPushButton::clicked, this, [this] { Locked([this] { OpenSelectedPage(); }); });
    connect(listView3_, &ListViewWidget::itemClicked, this, &MainWindow::ListPagesOfDate);
    connect(listView4_, &ListViewWidget::itemClicked, this, &MainWindow::ShowPage);
    // A header click sorts the file list by that column, alternating the direction on each click.
    connect(listView4_, &ListViewWidget::headerClicked, this, &MainWindow::SortPageFiles);
}

} // namespace pw
