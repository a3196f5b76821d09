// The main window on a home folder holding the downloaded sample week:
// start tab and geometry from the settings file, the race card of a double
// clicked race, the per-race pages, clearing the store, the keys written at
// shutdown, and one program per home folder.

#include "shell/ui/MainWindow.h"
#include "betting/BetList.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListViewWidget.h"
#include "controls/ui/StatusBarWidget.h"
#include "jvlink/RaceLists.h"
#include "jvlink/SourceJvLink.h"
#include "jvlink/StandInSettings.h"
#include "shell/GlobalState.h"
#include "shell/InstanceLock.h"
#include "shell/Profile.h"
#include "shell/ProgramFiles.h"
#include "support/TestSupport.h"
#include "views/ui/NewspaperView.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

#include <filesystem>
#include <memory>
#include <set>

namespace fs = std::filesystem;
using namespace pw;

namespace {

// Messages and questions answered by the test.
class TestMessages : public Messages {
public:
    // Keeps each shown text and ignores the icon.
    void Show(std::string_view text, MessageIcon) override { shown.emplace_back(text); }
    // Records the question and returns the answer the test set beforehand, so a test can first
    // decline and then accept the same command.
    bool Ask(std::string_view text) override {
        asked.emplace_back(text);
        return answer;
    }
    std::vector<std::string> shown;
    std::vector<std::string> asked;
    bool answer = false;
};

// A main window over a copy of the prepared home, with every outside effect
// caught by the test.
struct Program {
    // With copy false the window opens over the empty TempDir as it is, which is how a new home
    // without a settings file is tested.
    explicit Program(const fs::path& templateHome, bool copy = true) {
        if (copy) {
            fs::copy(templateHome, dir.path(), fs::copy_options::recursive);
        }
        Open();
    }
    // Builds the session, JvLink, bet list and window from the files in dir; after window.reset()
    // it can be called again to reread settings the test has just written.
    void Open() {
        state = StartSession(dir.path().string());
        jv = OpenJvLink(state.Home);
        MainWindowHooks hooks;
        hooks.messages = &messages;
        // Records the exit code instead of ending the test process.
        hooks.exit = [this](int code) { exitCode = code; };
        // Records each URL and answers with desktopOpens, so the branch where the desktop refuses
        // to open something can be reached.
        hooks.open = [this](const QUrl& url) {
            opened.push_back(url);
            return desktopOpens;
        };
        // Counts how often the settings dialog is offered and declines each one.
        hooks.jvLinkSettings = [this] {
            ++settingsDialogs;
            return false;
        };
        hooks.print = [this](const QImage&, const QString& title) {
            printTitles.push_back(title);
            return printAccepted;
        };
        bets = std::make_unique<BetList>(state.AppSettings.Money);
        window = std::make_unique<MainWindow>(state, *jv, *bets, hooks);
        window->Start();
    }
    std::string Ini(const char* section, const char* key) const {
        return ReadIni(state.IniPath, section, key);
    }
    // Looks the widget up by its object name; the result is null when no child of that type has
    // the name.
    template <typename T> T* Find(const char* name) const {
        return window->findChild<T*>(QString::fromUtf8(name));
    }

    test::TempDir dir;
    GlobalState state;
    std::unique_ptr<JvLink> jv;
    std::unique_ptr<BetList> bets;
    TestMessages messages;
    // Declared after the objects it is built from, so it is destroyed before them.
    std::unique_ptr<MainWindow> window;
    std::optional<int> exitCode;
    std::vector<QUrl> opened;
    bool desktopOpens = true; // what the desktop answers to an open
    int settingsDialogs = 0;
    std::vector<QString> printTitles; // the title of each printout asked for
    bool printAccepted = true;        // false: the user cancels the print dialog
};

// Converts twips to pixels at the widget's logical dpi, 1440 twips per inch: at 96 dpi, 15000
// twips give 1000 px and 9420 twips give 628 px.
int Px(double twips, const QWidget& w) {
    return qRound(twips * w.logicalDpiY() / 1440.0);
}

// A menu item of the window by its text.
QAction* MenuItem(QWidget& w, const QString& text) {
    for (QMenu* menu : w.findChildren<QMenu*>()) {
        for (QAction* a : menu->actions()) {
            if (a->text() == text) {
                return a;
            }
        }
    }
    qFatal("no menu item %s", qPrintable(text));
    return nullptr;
}

// The race cards (RA) and runners (SE) kept in a race data folder.
std::pair<int, int> StoredRacesAndRunners(const fs::path& den) {
    int races = 0;
    int runners = 0;
    for (const auto& e : fs::directory_iterator(den)) {
        const std::string name = e.path().filename().string();
        // The length picks the store's own names: "RA202401010101.txt" is 2 + 12 + 4 = 18
        // characters, and an SE name with 14 digits is 20.
        races += name.starts_with("RA") && name.size() == 18 ? 1 : 0;
        runners += name.starts_with("SE") && name.size() == 20 ? 1 : 0;
    }
    return {races, runners};
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private:
    test::TempDir prepared_;
    fs::path home_;

private slots:
    // Prepares, once, a home that has downloaded RACE and RCVN from the generated sample; every
    // test copies it, so what one test deletes or writes never reaches another.
    void initTestCase() {
        home_ = prepared_.path() / "home";
        std::string home = home_.string();
        std::string source = (prepared_.path() / "source").string();
        QCOMPARE(test::RunCli({"sample", source}).status, 0);
        QCOMPARE(test::RunCli({"--home", home, "jvlink", "source", source}).status, 0);
        for (const char* spec : {"RACE", "RCVN"}) {
            auto r = test::RunCli({"--home", home, "download", spec});
            QVERIFY2(r.status == 0, r.err.c_str());
        }
    }

    // Only a saved 4 is kept as the start tab; 0 to 3 and an unparsable value all open on tab 1.
    void startTabFollowsTheSavedTab_data() {
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("3") << 3 << 1;
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("text") << -1 << 1;
    }
    void startTabFollowsTheSavedTab() {
        QFETCH(int, saved);
        QFETCH(int, shown);
        Program p(home_);
        // The text row writes "abc", which must also open on tab 1.
        WriteIni(p.state.IniPath, "Preview Window", "FormTab", saved < 0 ? "abc" : std::to_string(saved));
        // The old window goes before Open builds a new one over the same files, so the new one
        // reads the value just written.
        p.window.reset();
        p.Open();
        QCOMPARE(p.window->tabs()->currentIndex(), shown);
        QCOMPARE(p.window->tabs()->tabText(4), QString("レース別 HTML"));
        QCOMPARE(p.window->windowTitle(), QString("Pursewright for JRA-VAN"));
        QVERIFY(p.messages.shown.empty());
        QCOMPARE(p.settingsDialogs, 0);
    }

    // Top -300 and Left -45 both become 0; Width 15000 is kept, while Height 1000 is raised to
    // 9420, the height a new home opens with.
    void geometryComesFromTheSettingsFile() {
        Program p(home_);
        WriteIni(p.state.IniPath, "Preview Window", "Top", "-300");
        WriteIni(p.state.IniPath, "Preview Window", "Left", "-45");
        WriteIni(p.state.IniPath, "Preview Window", "Width", "15000");
        WriteIni(p.state.IniPath, "Preview Window", "Height", "1000");
        p.window.reset();
        p.Open();
        MainWindow& w = *p.window;
        QCOMPARE(w.pos(), QPoint(0, 0));
        QCOMPARE(w.width(), Px(15000, w));
        QCOMPARE(w.height(), Px(9420, w));

        // Width and Height stay as written above; only the place changes, and it must now be taken
        // from the file as it stands.
        WriteIni(p.state.IniPath, "Preview Window", "Top", "1500");
        WriteIni(p.state.IniPath, "Preview Window", "Left", "3000");
        p.window.reset();
        p.Open();
        // The x coordinate comes from Left and the y from Top: at 96 dpi, Left 3000 and Top 1500
        // give the point (200, 100).
        QCOMPARE(p.window->pos(), QPoint(Px(3000, *p.window), Px(1500, *p.window)));
    }

    void aNewHomeOpensAtTheOriginAtTheMinimumSize() {
        // No settings file, no JV-Link save folder: the stand-in's settings
        // dialog is offered, the window opens at 0,0 on tab 1.
        test::TempDir empty;
        // With no settings file, the window opens at 13000 by 9420 twips, offers the JV-Link
        // settings dialog once, has no Money key yet, and shows "1" in Text2.
        Program p(empty.path(), false);
        MainWindow& w = *p.window;
        QCOMPARE(w.pos(), QPoint(0, 0));
        QCOMPARE(w.size(), QSize(Px(13000, w), Px(9420, w)));
        QCOMPARE(w.tabs()->currentIndex(), 1);
        QCOMPARE(p.settingsDialogs, 1);
        QCOMPARE(p.Ini("Option", "Money"), std::string());
        QCOMPARE(p.Find<QLineEdit>("Text2")->text(), QString("1"));
    }

    // The window is shown at a fixed size so that visualRect gives the real on-screen place of row
    // 2 for the double click.
    void doubleClickShowsTheRaceCard() {
        Program p(home_);
        MainWindow& w = *p.window;
        w.resize(1280, 860);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* races = p.Find<ui::ListViewWidget>("ListView2");
        QVERIFY(races->model()->rowCount() > 20);
        // Before any race is shown, the card grid holds a single row and no data rows.
        QCOMPARE(w.raceCardGrid().Rows(), 1);
        QRect row = races->visualRect(races->model()->index(2, 1));
        QTest::mouseDClick(races->viewport(), Qt::LeftButton, {}, row.center());
        // The runner count is read from the list's Tosu column of the same row, and the card's
        // data rows must match it.
        int runners = std::stoi(w.lists().races.Text(2, RaceColumn::Tosu));
        QCOMPARE(w.raceCardGrid().DataRows(), runners);
        QVERIFY(w.pairGrid().DataRows() > 0);
        QCOMPARE(w.shownRace().baba, w.lists().races.Text(2, 0));
        auto* card = p.Find<ui::GridView>("MSFlexGrid1");
        QCOMPARE(card->model().rowCount(), runners);
        QCOMPARE(card->model().headerData(1, Qt::Horizontal).toString(), QString("馬名"));
        QVERIFY(!card->model().index(0, 1).data().toString().isEmpty());
        // The pair grid: a pair cell turns light blue, a mark column does not.
        auto* pairs = p.Find<ui::GridView>("MSFlexGrid2");
        QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {},
                          pairs->visualRect(pairs->model().index(0, 3)).center());
        QTest::mouseClick(pairs->viewport(), Qt::LeftButton, {},
                          pairs->visualRect(pairs->model().index(0, 2)).center());
        QVERIFY(w.pairGrid().IsPicked(1, 3));
        QVERIFY(!w.pairGrid().IsPicked(1, 2));
    }

    // A double click shows the race and leaves its check box as it was,
    // with or without the newspaper; a single click toggles it. The clicks
    // come as the window system sends them: press, release, press, double
    // click, with the last release already queued while the double click's
    // command runs.
    void doubleClickLeavesTheCheckBox_data() {
        QTest::addColumn<bool>("newspaper");
        QTest::newRow("race card") << false;
        QTest::newRow("newspaper") << true;
    }
    // Each case runs with the check box first set and then cleared, so a double click that toggled
    // it either way would be caught.
    void doubleClickLeavesTheCheckBox() {
        QFETCH(bool, newspaper);
        Program p(home_);
        MainWindow& w = *p.window;
        ui::InstallNewspaperView(w);
        w.resize(1280, 860);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        p.Find<QCheckBox>("chkNews")->setChecked(newspaper);
        auto* races = p.Find<ui::ListViewWidget>("ListView2");
        QWidget* viewport = races->viewport();
        ListView& list = w.lists().races;
        auto at = [&](int row) { return races->visualRect(races->model()->index(row, 3)).center(); };
        // The release posted with postEvent waits in the queue until processEvents at the end, so
        // it arrives after the double click's command has run, the order the window system gives.
        auto doubleClick = [&](QPoint pos) {
            QTest::mouseClick(viewport, Qt::LeftButton, {}, pos);
            QTest::mousePress(viewport, Qt::LeftButton, {}, pos);
            QCoreApplication::postEvent(viewport, new QMouseEvent(QEvent::MouseButtonRelease, pos,
                                                                  viewport->mapToGlobal(pos), Qt::LeftButton,
                                                                  Qt::NoButton, Qt::NoModifier));
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
            QCoreApplication::processEvents();
        };
        for (bool before : {true, false}) {
            // RefreshRows makes the view show the model's changed check state before the clicks.
            list.SetChecked(2, before);
            races->RefreshRows();
            doubleClick(at(2));
            QVERIFY(w.tabs()->isEnabled());
            QCOMPARE(list.Checked(2), before);
            QVERIFY((newspaper ? w.newspaperGrid() : w.raceCardGrid()).DataRows() > 0);
            // The single clicks that follow are made with tab 1 current.
            w.tabs()->setCurrentIndex(1);
            QTest::mouseClick(viewport, Qt::LeftButton, {}, at(2));
            QCOMPARE(list.Checked(2), !before);
            QTest::mouseClick(viewport, Qt::LeftButton, {}, at(3));
            QTest::mouseClick(viewport, Qt::LeftButton, {}, at(2));
            // Two single clicks on row 2, with one on row 3 between them, toggle the box twice and
            // bring it back to its first state.
            QCOMPARE(list.Checked(2), before);
        }
    }

    // "指定レース予想" and "全レース予想" fill the prediction grid and show
    // its tab.
    void predictionsShowThePredictionTab() {
        Program p(home_);
        MainWindow& w = *p.window;
        ListView& races = w.lists().races;
        // Only row 1 is checked, and after "指定レース予想" its box is cleared.
        races.SetAllChecked(false);
        races.SetChecked(1, true);
        w.tabs()->setCurrentIndex(1);
        p.Find<QPushButton>("cmdYosou_0")->click();
        QCOMPARE(w.tabs()->currentIndex(), 3);
        // The grid holds one row per listed race plus its first fixed row: 36 races would give 37
        // rows.
        QCOMPARE(w.predictionGrid().Rows(), static_cast<int>(races.Count()) + 1);
        QVERIFY(!races.Checked(1));
        w.tabs()->setCurrentIndex(1);
        p.Find<QPushButton>("cmdYosou_1")->click();
        QCOMPARE(w.tabs()->currentIndex(), 3);
        QVERIFY(w.tabs()->isEnabled());
    }

    // Writes pages for rows 0 and 3 and expects both files in the date folder of row 0, so the two
    // races share one date in the sample.
    void racePagesAreWrittenForTheCheckedRaces() {
        Program p(home_);
        MainWindow& w = *p.window;
        ListView& races = w.lists().races;
        races.SetAllChecked(false);
        races.SetChecked(0, true);
        races.SetChecked(3, true);
        // The race key starts with the date: a key beginning "20240106" gives the folder
        // HtmDir/2024/20240106.
        std::string key0 = races.Text(0, RaceColumn::RaceKey);
        std::string year = key0.substr(0, 4);
        w.yearBox()->setText(QString::fromStdString(year));
        w.tabs()->setCurrentIndex(1);
        p.Find<QPushButton>("cmdHTM")->click();
        fs::path folder = fs::path(p.state.HtmDir) / year / key0.substr(0, 8);
        int pages = 0;
        for (const auto& e : fs::directory_iterator(folder)) {
            pages += e.path().extension() == ".htm" ? 1 : 0;
        }
        QCOMPARE(pages, 2);
        QCOMPARE(w.tabs()->currentIndex(), 4);
        QCOMPARE(w.pageDates().Count(), size_t{1});
        QCOMPARE(w.pageDates().Text(0), key0.substr(0, 8));
        QVERIFY(w.tabs()->isEnabled());

        // The page browser: the date's pages, a page shown, the file list
        // sorted ascending first and then descending, the year arrows.
        w.ListPagesOfDate(0);
        QCOMPARE(w.pageFiles().Count(), size_t{2});
        w.ShowPage(0);
        QString shown = w.pageView()->toPlainText();
        QVERIFY(shown.contains(QString::fromStdString(races.Text(0, 0))));
        auto* files = p.Find<ui::ListViewWidget>("ListView4");
        std::string first = w.pageFiles().Text(0), second = w.pageFiles().Text(1);
        // The first header click sorts the file list ascending and the second sorts it descending,
        // checked by comparing the two names with min and max.
        emit files->headerClicked(0);
        QCOMPARE(w.pageFiles().Text(0), std::min(first, second));
        emit files->headerClicked(0);
        QCOMPARE(w.pageFiles().Text(0), std::max(first, second));
        // The up arrow lowers the year and the down arrow raises it: 2024, up gives 2023, and two
        // clicks down give 2025.
        w.yearBox()->setText("2024");
        p.Find<QToolButton>("UpDown1_up")->click();
        QCOMPARE(w.yearBox()->text(), QString("2023"));
        p.Find<QToolButton>("UpDown1_down")->click();
        p.Find<QToolButton>("UpDown1_down")->click();
        QCOMPARE(w.yearBox()->text(), QString("2025"));
    }

    // Adds an odds file and a temporary-looking file beside the race data, then checks that
    // declining deletes nothing and that accepting leaves only folders, RCOV among them and empty.
    void deleteDataAsksAndDeletesTheThreeGroups() {
        Program p(home_);
        MainWindow& w = *p.window;
        fs::path den = p.state.DenDir;
        test::WriteBytes(den / "ZO202401010101.odz", "x");
        // This name does not end in .txt, yet it must be gone too, since afterwards only folders
        // may remain.
        test::WriteBytes(den / ".pursewright-RA202401010101.txt.Abc123", "x");
        size_t txt = 0;
        for (const auto& e : fs::directory_iterator(den)) {
            txt += e.path().extension() == ".txt" ? 1 : 0;
        }
        QVERIFY(txt > 0);
        p.messages.answer = false;
        w.DeleteData();
        QCOMPARE(p.messages.asked.size(), size_t{1});
        // Exactly one question is asked per DeleteData call, with this text.
        QCOMPARE(p.messages.asked[0], std::string("ファイルを削除しますか"));
        QVERIFY(fs::exists(den / "ZO202401010101.odz"));
        p.messages.answer = true;
        w.DeleteData();
        QVERIFY(fs::is_directory(den / "RCOV"));
        QVERIFY(fs::is_empty(den / "RCOV"));
        for (const auto& e : fs::directory_iterator(den)) {
            QVERIFY2(e.is_directory(), e.path().c_str());
        }
        QVERIFY(w.tabs()->isEnabled());

        // Without race data files nothing goes, odds files included.
        test::WriteBytes(den / "ZO202401010101.odz", "x");
        w.DeleteData();
        QVERIFY(fs::exists(den / "ZO202401010101.odz"));
    }

    // On a Monday the week's command keeps the odds file and RCOV's files and deletes only the
    // race data; on a Tuesday both go. The list is refilled either time.
    void thisWeekKeepsOddsAndRunnersOnMondayOnly() {
        Program p(home_);
        MainWindow& w = *p.window;
        fs::path den = p.state.DenDir;
        test::WriteBytes(den / "ZO202401010101.odz", "x");
        test::WriteBytes(den / "RCOV" / "UM0000000000.txt", "x");
        test::WriteBytes(den / "RA202401010101.txt", "x");
        w.ThisWeekRaceInfo(std::chrono::Monday);
        QVERIFY(fs::exists(den / "ZO202401010101.odz"));
        QVERIFY(fs::exists(den / "RCOV" / "UM0000000000.txt"));
        QVERIFY(!fs::exists(den / "RA202401010101.txt"));
        QVERIFY(w.lists().races.Count() > 20); // downloaded again and listed
        // The command also leaves Jvinfo.txt in the home.
        QVERIFY(fs::exists(fs::path(p.state.Home) / "Jvinfo.txt"));
        w.ThisWeekRaceInfo(std::chrono::Tuesday);
        QVERIFY(!fs::exists(den / "ZO202401010101.odz"));
        QVERIFY(!fs::exists(den / "RCOV" / "UM0000000000.txt"));
        QVERIFY(w.lists().races.Count() > 20);
    }

    // A JV-Link whose downloads fail (it cannot keep its copies): the week's
    // files go as before, and the command reports the failure instead of
    // "ダウンロード終了".
    void thisWeekWithAFailingJvLinkReportsTheFailure() {
        // The save folder is set beneath a plain file, so it can never be created and every
        // download fails; the window is reopened so the new save setting is read.
        Program p(home_);
        fs::path blocker = p.dir.path() / "blocker";
        test::WriteBytes(blocker, "a file where the JV-Link's folder should be");
        WriteStandInSave(p.state.Home, (blocker / "save").string());
        p.window.reset();
        p.Open();
        MainWindow& w = *p.window;
        p.Find<QPushButton>("Command1_3")->click();
        QVERIFY(w.lists().races.Empty());
        // Panel 5 must not claim a finished download.
        QVERIFY(w.statusBarWidget()->PanelText(5) != QStringLiteral("ダウンロード終了"));
        QVERIFY2(w.statusBarWidget()->PanelText(4).startsWith(QStringLiteral("RACE: JVStatus:")),
                 qPrintable(w.statusBarWidget()->PanelText(4)));
        // All failures of the command end in one message box, which names the first failure and
        // counts the others.
        QCOMPARE(p.messages.shown.size(), size_t{1});
        QVERIFY2(p.messages.shown[0].starts_with("RACE: JVStatus:"), p.messages.shown[0].c_str());
        QVERIFY(p.messages.shown[0].find("ほか 2 件") != std::string::npos); // RCVN and the race list
        QVERIFY(w.tabs()->isEnabled());
    }

    // Real-time requests whose store files cannot be written: each command
    // shows the first failure in the status bar and in one message box.
    void realTimeFailuresAreReportedOncePerCommand() {
        // DenDir is changed after the window is built, to a folder beneath a plain file; every
        // message and panel text must then name that path.
        Program p(home_);
        MainWindow& w = *p.window;
        fs::path blocker = p.dir.path() / "blocker";
        test::WriteBytes(blocker, "a file where the race data folder should be");
        p.state.DenDir = (blocker / "DEN").string() + "/";
        w.lists().races.SetAllChecked(true);
        for (const char* button : {"cmdOddsDL", "cmdSeiDL", "cmdOdzDL"}) {
            // Every race is checked, yet each command must add exactly one message, so failures
            // are reported once per command, not once per race.
            const size_t before = p.messages.shown.size();
            p.Find<QPushButton>(button)->click();
            QCOMPARE(p.messages.shown.size(), before + 1);
            QVERIFY2(p.messages.shown.back().find(blocker.string()) != std::string::npos,
                     p.messages.shown.back().c_str());
            QVERIFY(w.statusBarWidget()->PanelText(4).contains(QString::fromStdString(blocker.string())));
            QVERIFY2(w.statusBarWidget()->LineText().contains(QStringLiteral("失敗")),
                     qPrintable(w.statusBarWidget()->LineText()));
        }
    }

    // A zero-delay timer runs inside FetchResults' event pump: there the window must be locked and
    // Busy, and Predict must do nothing.
    void aRunningCommandLocksTheWindowAndRefusesASecond() {
        Program p(home_);
        MainWindow& w = *p.window;
        bool locked = false;
        int gridRows = -1;
        QString panel4;
        // Runs from the download's event pump, while the download is going on.
        QTimer::singleShot(0, &w, [&] {
            locked = !w.tabs()->isEnabled() && w.Busy();
            panel4 = w.statusBarWidget()->PanelText(4);
            w.Predict(1);
            gridRows = w.predictionGrid().Rows();
        });
        w.FetchResults();
        QVERIFY(locked);
        QVERIFY(!panel4.isEmpty());
        // The prediction grid still has only its first row, so the nested Predict was refused.
        QCOMPARE(gridRows, 1); // the prediction did not run
        QVERIFY(w.tabs()->isEnabled());
        QVERIFY(!w.Busy());
        // After the download ends, the same call fills the grid with more than 20 rows.
        w.Predict(1);
        QVERIFY(w.predictionGrid().Rows() > 20);
    }

    // A place saved on a larger screen, or off this one, is moved back onto
    // the 1366 x 768 screen; the window opens whole with its status bar.
    void aPlaceOffTheScreenIsMovedBackOnIt() {
        // 30000 by 20000 twips is 2000 by 1333 px at 96 dpi, larger than the 1366 by 768 area the
        // test requires, and the place lies beyond it; the frame must fit inside that area and
        // fill it.
        Program p(home_);
        WriteIni(p.state.IniPath, "Preview Window", "Top", "20000");
        WriteIni(p.state.IniPath, "Preview Window", "Left", "30000");
        WriteIni(p.state.IniPath, "Preview Window", "Width", "30000");
        WriteIni(p.state.IniPath, "Preview Window", "Height", "20000");
        p.window.reset();
        p.Open();
        MainWindow& w = *p.window;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect screen = w.screen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1366, 768));
        QVERIFY(screen.contains(w.frameGeometry()));
        QCOMPARE(w.frameGeometry().size(), screen.size());
        QVERIFY(w.statusBarWidget()->isVisible());
        // The status bar's rectangle must lie wholly inside the window, so it is not cut off.
        QVERIFY(w.rect().contains(
            QRect(w.statusBarWidget()->mapTo(&w, QPoint(0, 0)), w.statusBarWidget()->size())));
        // The race card and the combination grid share their height as the
        // user drags the line between them.
        auto* split = p.Find<QSplitter>("RaceGridSplitter");
        QVERIFY(split);
        QCOMPARE(split->widget(0), static_cast<QWidget*>(p.Find<ui::GridView>("MSFlexGrid1")));
        QCOMPARE(split->widget(1), static_cast<QWidget*>(p.Find<ui::GridView>("MSFlexGrid2")));
    }

    // Each download command ends with what it fetched on the status line,
    // kept until the next command; during the run the line is empty and
    // the panels show the download's own texts.
    void downloadCommandsSayWhatTheyFetched() {
        // The timer fires during the "確定情報" run: the status line must then be empty, while panel 4
        // shows the download's text.
        Program p(home_);
        MainWindow& w = *p.window;
        auto* status = w.statusBarWidget();
        QString lineDuring = QStringLiteral("not run");
        QString panel4During;
        QTimer::singleShot(0, &w, [&] {
            lineDuring = status->LineText();
            panel4During = status->PanelText(4);
        });
        p.Find<QPushButton>("Command1_2")->click(); // "確定情報"
        QCOMPARE(lineDuring, QString());
        QVERIFY(!panel4During.isEmpty());
        // The expected counts come from the stored files: 36 RA and 500 SE files would give "確定情報:
        // 36 レース 500 頭".
        const auto [races, runners] = StoredRacesAndRunners(p.state.DenDir);
        QVERIFY(races > 20 && runners > races);
        QCOMPARE(status->LineText(), QStringLiteral("確定情報: %1 レース %2 頭").arg(races).arg(runners));
        // At the end, panels 4 and 5 are emptied and only the status line keeps the result.
        QCOMPARE(status->PanelText(4), QString());
        QCOMPARE(status->PanelText(5), QString());
        // A click on the meeting list is no command: the line stays.
        w.ListDay(0);
        QCOMPARE(status->LineText(), QStringLiteral("確定情報: %1 レース %2 頭").arg(races).arg(runners));

        // Every race of the list gets its odds.
        std::set<std::string> listed;
        for (size_t row = 0; row < w.lists().races.Count(); ++row) {
            listed.insert(w.lists().races.Text(row, RaceColumn::RaceKey));
        }
        p.Find<QPushButton>("cmdOddsDL")->click(); // "全オッズ成績"
        QCOMPARE(status->LineText(), QStringLiteral("全オッズ成績: %1 レース").arg(listed.size()));
        QVERIFY(p.messages.shown.empty());

        // No race to ask for: nothing came.
        w.lists().races.Clear();
        p.Find<QPushButton>("cmdOdzDL")->click(); // "オッズ＋マイニング"
        QCOMPARE(status->LineText(), QStringLiteral("該当データなし"));

        // The next command starts without the last one's line.
        p.Find<QPushButton>("Command1_0")->click(); // "開催読込"
        QCOMPARE(status->LineText(), QString());
    }

    // Writing a summary or the race pages ends with the path written.
    void writingEndsWithThePathWritten() {
        Program p(home_);
        MainWindow& w = *p.window;
        // A prediction is made first, so "予想テキスト出力" has something to write; the written file
        // reaches the test through the open hook.
        w.Predict(1);
        p.Find<QPushButton>("Command2_1")->click(); // "予想テキスト出力"
        QVERIFY(!p.opened.empty());
        const QString summary = p.opened.back().toLocalFile();
        QVERIFY(fs::exists(summary.toStdString()));
        QCOMPARE(w.statusBarWidget()->LineText(),
                 QStringLiteral("予想テキスト出力: 書き込み完了 ") + summary);

        ListView& races = w.lists().races;
        races.SetAllChecked(false);
        races.SetChecked(0, true);
        races.SetChecked(1, true);
        p.Find<QPushButton>("cmdHTM")->click();
        // Both pages go under the first race's year and date folder, and the line ends with that
        // folder and a slash.
        const std::string key0 = races.Text(0, RaceColumn::RaceKey);
        const fs::path folder = fs::path(p.state.HtmDir) / key0.substr(0, 4) / key0.substr(0, 8);
        QCOMPARE(w.statusBarWidget()->LineText(),
                 QStringLiteral("レース別 HTML 予想: 2 レース 書き込み完了 ") +
                     QString::fromStdString(folder.string() + "/"));
    }

    // A file or address the desktop cannot open is named in a message.
    void whatTheDesktopCannotOpenIsNamed() {
        Program p(home_);
        MainWindow& w = *p.window;
        // "設定ファイル" opens the settings file as a local file URL, and no message is shown when the
        // desktop accepts it.
        MenuItem(w, QStringLiteral("設定ファイル"))->trigger();
        QCOMPARE(p.opened.back(), QUrl::fromLocalFile(QString::fromStdString(p.state.IniPath)));
        QVERIFY(p.messages.shown.empty());

        // When the desktop refuses, the message names what could not be opened: the settings path,
        // or RacingAuthorityPage for the "JRA" item.
        p.desktopOpens = false;
        MenuItem(w, QStringLiteral("設定ファイル"))->trigger();
        QCOMPARE(p.messages.shown.back(), "開けませんでした: " + p.state.IniPath);
        MenuItem(w, QStringLiteral("JRA"))->trigger();
        QCOMPARE(p.messages.shown.back(), std::string("開けませんでした: ") + RacingAuthorityPage);
        // The help file: missing, or not opened; either way it is named.
        const size_t before = p.messages.shown.size();
        // Whether the help file is missing or the desktop refuses it, exactly one message is
        // added, and it ends with HelpFileName.
        w.ShowHelp(0);
        QCOMPARE(p.messages.shown.size(), before + 1);
        QVERIFY2(p.messages.shown.back().ends_with(HelpFileName), p.messages.shown.back().c_str());
    }

    // Cancel in the print dialog of "指定レースプリント" ends the batch: the
    // race and the ones after it stay checked.
    void cancelInThePrintDialogEndsTheBatch() {
        // Three races are checked; a cancelled print dialog stops after the first title, and every
        // box stays checked.
        Program p(home_);
        MainWindow& w = *p.window;
        ui::InstallNewspaperView(w);
        ListView& races = w.lists().races;
        races.SetAllChecked(false);
        for (size_t row : {0, 2, 5}) {
            races.SetChecked(row, true);
        }
        p.printAccepted = false;
        p.Find<QPushButton>("cmdPrint")->click();
        QCOMPARE(p.printTitles.size(), size_t{1});
        QVERIFY(races.Checked(0) && races.Checked(2) && races.Checked(5));
        p.printAccepted = true;
        // With the dialog accepted, all three races print, 1 + 3 = 4 titles in all, and each
        // printed race is unchecked.
        p.Find<QPushButton>("cmdPrint")->click();
        QCOMPARE(p.printTitles.size(), size_t{4});
        QVERIFY(!races.Checked(0) && !races.Checked(2) && !races.Checked(5));
    }

    // The HTML tab lists this year's dates at start and after the year
    // arrows, and the pages of the date it selects.
    void theHtmlTabListsTheYearAndTheSelectedDatesPages() {
        // Writes pages for two dates of this year and one of last year, then reopens so the tab is
        // filled at start from these files.
        Program p(home_);
        const int year = QDate::currentDate().year();
        const std::string y = std::to_string(year);
        const std::string last = std::to_string(year - 1);
        const fs::path htm = p.state.HtmDir;
        test::WriteBytes(htm / y / (y + "0105") / "A01R.htm", "<html></html>");
        test::WriteBytes(htm / y / (y + "0112") / "B02R.htm", "<html></html>");
        test::WriteBytes(htm / last / (last + "1228") / "C11R.htm", "<html></html>");
        p.window.reset();
        p.Open();
        MainWindow& w = *p.window;
        // The test uses the machine's current date, so the expected year follows the clock.
        QCOMPARE(w.yearBox()->text(), QString::fromStdString(y));
        QCOMPARE(w.pageDates().Count(), size_t{2});
        // The newer date, 0112, comes before 0105, and the file list shows the pages of that first
        // date.
        QCOMPARE(w.pageDates().Text(0), y + "0112");
        QCOMPARE(w.pageFiles().Count(), size_t{1});
        QCOMPARE(w.pageFiles().Text(0), std::string("B02R.htm"));
        // The up arrow goes back to last year, where only the 1228 date and its page exist; the
        // down arrow returns to this year's first date.
        p.Find<QToolButton>("UpDown1_up")->click();
        QCOMPARE(w.pageDates().Count(), size_t{1});
        QCOMPARE(w.pageDates().Text(0), last + "1228");
        QCOMPARE(w.pageFiles().Text(0), std::string("C11R.htm"));
        p.Find<QToolButton>("UpDown1_down")->click();
        QCOMPARE(w.pageFiles().Text(0), std::string("B02R.htm"));
    }

    // Close writes the tab, the place, the size, the option boxes and the amount from Text2, and
    // exits with 0.
    void closingWritesTheShutdownKeys() {
        Program p(home_);
        MainWindow& w = *p.window;
        w.tabs()->setCurrentIndex(4);
        w.move(Px(1500, w), Px(750, w));
        p.Find<QLineEdit>("Text2")->setText("300");
        w.close();
        QCOMPARE(p.exitCode, std::optional<int>(0));
        QCOMPARE(p.Ini("Pursewright", "version"), std::string("3.3.0"));
        QCOMPARE(p.Ini("Preview Window", "FormTab"), std::string("4"));
        // At 96 dpi the move is to (100, 50) px, which reads back as Left 1500 and Top 750 at 15
        // twips per px.
        QCOMPARE(p.Ini("Preview Window", "Top"), std::string("750"));
        QCOMPARE(p.Ini("Preview Window", "Left"), std::string("1500"));
        QCOMPARE(p.Ini("Preview Window", "MainTop"), std::string("750"));
        // The width in twips is pixels times 15 times 96 over the dpi: 1000 px at 96 dpi gives
        // 15000, and at 144 dpi gives 10000.
        QCOMPARE(p.Ini("Preview Window", "Width"), std::to_string(w.width() * 15 * 96 / w.logicalDpiY()));
        QCOMPARE(p.Ini("News Viewer", "chkNews"), std::string("0"));
        QCOMPARE(p.Ini("Option", "TextHtml"), std::string("0"));
        QCOMPARE(p.Ini("Option", "Money"), std::string("300"));
    }

    // Leaving through the menu bar's exit item keeps the Top and Left written beforehand and saves
    // the moved place only as MainTop and MainLeft.
    void exitMenuKeepsTopAndLeft() {
        Program p(home_);
        WriteIni(p.state.IniPath, "Preview Window", "Top", "600");
        WriteIni(p.state.IniPath, "Preview Window", "Left", "900");
        MainWindow& w = *p.window;
        w.move(Px(3000, w), Px(4500, w));
        QAction* exit = nullptr;
        // Only the menu bar's own actions are searched; the last action with the text wins, and
        // QVERIFY fails if none exists.
        for (QAction* a : w.menuBar()->actions()) {
            if (a->text() == QString("閉じる(&X)")) {
                exit = a;
            }
        }
        QVERIFY(exit);
        exit->trigger();
        QCOMPARE(p.exitCode, std::optional<int>(0));
        QCOMPARE(p.Ini("Preview Window", "Top"), std::string("600"));
        QCOMPARE(p.Ini("Preview Window", "Left"), std::string("900"));
        QCOMPARE(p.Ini("Preview Window", "MainTop"), std::string("4500"));
        QCOMPARE(p.Ini("Preview Window", "MainLeft"), std::string("3000"));
    }

    void oneProgramPerHomeFolder() {
        test::TempDir dir;
        fs::copy(home_, dir.path(), fs::copy_options::recursive);
        QString home = QString::fromStdString(dir.path().string());
        QStringList args{"--home", home};
        // Starts the program and waits, for up to 20 s, until the test can no longer take the
        // home's lock, which means the program holds it.
        auto startFirst = [&](QProcess& first) {
            first.start(PW_GUI, args);
            QVERIFY(first.waitForStarted());
            // Running once the lock is taken.
            QTRY_VERIFY_WITH_TIMEOUT(!InstanceLock(dir.path().string()).Held(), 20000);
        };
        QProcess first;
        startFirst(first);
        // The settings file is read now, so the check below can show that the refused second
        // program wrote nothing to it.
        std::string iniBefore = test::ReadBytes(dir.path() / "Pursewright.ini");

        QProcess second;
        second.start(PW_GUI, args);
        QVERIFY(second.waitForFinished(20000));
        // A second program on the same home exits with 1 and says on standard error that one is
        // already running.
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(QString::fromUtf8(second.readAllStandardError()).contains("実行されています"));
        QCOMPARE(test::ReadBytes(dir.path() / "Pursewright.ini"), iniBefore);

        // The first program is killed without a clean exit, yet a third one must still take the
        // lock and keep running.
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QProcess third;
        startFirst(third);
        QCOMPARE(third.state(), QProcess::Running);
        third.kill();
        QVERIFY(third.waitForFinished(10000));
    }

    // A home folder in which the lock file cannot be created is named as
    // such, not taken for a running program.
    void aHomeThatCannotBeWrittenIsNamed() {
        // A folder sits where the lock file would be created, so the program must exit with 1 and
        // name the home as not writable, not report a running program.
        test::TempDir dir;
        fs::create_directories(dir.path() / "pursewright.lock"); // a folder in the lock file's way
        QProcess program;
        program.start(PW_GUI, {"--home", QString::fromStdString(dir.path().string())});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("ホームフォルダに書き込めません: ") +
                              QString::fromStdString(dir.path().string())),
                 qPrintable(err));
        QVERIFY(!err.contains(QStringLiteral("実行されています")));
    }

    // "--version" is answered without a display.
    void versionNeedsNoDisplay() {
        // Removes every variable that names a display or a Qt platform, so "--version" must print
        // its line and exit normally with 0 without a window system.
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            env.remove(QString::fromLatin1(name));
        }
        program.setProcessEnvironment(env);
        program.start(PW_GUI, {"--version"});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), QStringLiteral("pursewright 3.3.0\n"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
