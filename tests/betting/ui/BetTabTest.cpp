// The bet tab of the main window and its two secondary windows, wired by
// InstallBetting, driven through the window's own tool bars.

#include "betting/ui/BetTab.h"
#include "betting/BetList.h"
#include "betting/BettingFixtures.h"
#include "betting/ui/frmNote.h"
#include "betting/ui/frmPay.h"
#include "controls/ui/Fonts.h"
#include "controls/ui/StatusBarWidget.h"
#include "jvlink/SourceJvLink.h"
#include "shell/GlobalState.h"
#include "shell/ui/MainWindow.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QToolBar>
#include <QtTest>

#include <filesystem>

using namespace pw;

// init gives each test slot a fresh home folder, session, JV-Link, bet list and main window.
// cleanup resets the window first, then the bet list and JV-Link that were handed to its
// constructor.
class BetTabTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempDir> home_;
    GlobalState state_;
    std::unique_ptr<JvLink> jv_;
    std::unique_ptr<BetList> bets_;
    test::RecordedMessages messages_;
    std::unique_ptr<MainWindow> window_;
    BetTab* tab_ = nullptr;
    // Path that the file-dialog hook returns. Empty means the dialog was cancelled.
    QString nextFile_;

    // Finds a tool bar by object name and returns its action at the given index. On Toolbar1, 0 to
    // 3 are 新規, 保存, 追加 and 開く.
    QAction* Tool(const char* bar, int index) {
        return window_->findChild<QToolBar*>(QString::fromLatin1(bar))->actions().at(index);
    }

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void init() {
        home_ = std::make_unique<test::TempDir>();
        state_ = StartSession(home_->path().string());
        jv_ = OpenJvLink(state_.Home);
        messages_ = {};
        MainWindowHooks hooks;
        hooks.messages = &messages_;
        // The hooks stand in for exit, opening URLs, JV-Link settings and printing, so no test
        // leaves the process or opens anything.
        hooks.exit = [](int) {};
        hooks.open = [](const QUrl&) { return true; };
        hooks.jvLinkSettings = [] { return false; };
        hooks.print = [](const QImage&, const QString&) { return true; };
        bets_ = std::make_unique<BetList>(state_.AppSettings.Money);
        window_ = std::make_unique<MainWindow>(state_, *jv_, *bets_, hooks);
        tab_ = new BetTab(*window_, *bets_,
                          {[this](const QString&, const QStringList&) { return nextFile_; }, &messages_});
        window_->Start();
        // Messages raised by Start are dropped, so each test counts only its own.
        messages_.shown.clear();
    }

    void cleanup() {
        window_.reset();
        bets_.reset();
        jv_.reset();
    }

    void readingAppendsAndOpeningReplaces() {
        const std::string a = home_->str() + "a.bet", b = home_->str() + "b.csv";
        test::WriteBytes(a, ToSjis("TK 11R U 1-2-3 500\r\n"));
        test::WriteBytes(b, ToSjis("NK,9R,UT,3=7,1000\r\n"));
        nextFile_ = QString::fromStdString(a);
        Tool("Toolbar1", 2)->trigger(); // 追加
        nextFile_ = QString::fromStdString(b);
        Tool("Toolbar1", 2)->trigger();
        // b.csv alone later gives 2 bets and 2,000 yen, so a.bet's line adds 3 bets of 500: 1,500
        // + 2,000 = 3,500 yen.
        QCOMPARE(bets_->Rows().Count(), size_t(5));
        QCOMPARE(window_->statusBarWidget()->PanelText(5), QStringLiteral("   5枚     3,500円"));
        QCOMPARE(window_->statusBarWidget()->PanelText(1), QStringLiteral("開催"));
        Tool("Toolbar1", 3)->trigger(); // 開く
        QCOMPARE(bets_->Rows().Count(), size_t(2));
        nextFile_.clear(); // cancelled: totals refreshed, list kept
        Tool("Toolbar1", 2)->trigger();
        QCOMPARE(bets_->Rows().Count(), size_t(2));
        QCOMPARE(window_->statusBarWidget()->PanelText(5), QStringLiteral("   2枚     2,000円"));
        QVERIFY(messages_.shown.empty());
    }

    void readingNamesTheLinesItRefuses() {
        // CR line ends, as some editors write them; line 2 names horse 19.
        const std::string a = home_->str() + "a.bet";
        test::WriteBytes(a, ToSjis("TK 11R U 1-2 500\rTK 11R U 3-19 500\rTK 11R T 7 100\r"));
        nextFile_ = QString::fromStdString(a);
        Tool("Toolbar1", 3)->trigger(); // 開く
        QCOMPARE(bets_->Rows().Count(), size_t(2));
        QCOMPARE(bets_->Rows().Text(0, 3), std::string("1"));
        QCOMPARE(bets_->Rows().Text(0, 4), std::string("2"));
        QCOMPARE(bets_->Rows().Text(1, 2), std::string("単勝"));
        QCOMPARE(bets_->Rows().Text(1, 3), std::string("7"));
        QCOMPARE(messages_.shown.size(), size_t(1));
        const std::string& m = messages_.shown[0];
        QVERIFY2(m.find(a) != std::string::npos, m.c_str());
        QVERIFY2(m.find("2行目: 馬番 19 は 1～18 の範囲外です") != std::string::npos, m.c_str());
        QCOMPARE(window_->statusBarWidget()->PanelText(5), QStringLiteral("   2枚       600円"));
    }

    // The stake box counts hundreds of yen and the bet file holds eight
    // digits of yen: the box takes no seventh digit.
    void theStakeBoxRefusesWhatTheFileCannotHold() {
        auto* box = window_->findChild<QLineEdit*>(QStringLiteral("Text2"));
        QVERIFY(box);
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("1234567"));
        // A seventh digit is dropped as typed, and the setting follows the box.
        QCOMPARE(box->text(), QStringLiteral("123456"));
        QCOMPARE(state_.AppSettings.Money, std::string("123456"));
        // Letters and a dot are ignored.
        QTest::keyClicks(box, QStringLiteral("x."));
        QCOMPARE(box->text(), QStringLiteral("123456"));
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("99999999"));
        QCOMPARE(box->text(), QStringLiteral("999999"));

        // The largest stake is saved whole and reads back.
        window_->lists().meetings.Add("2024/05/26", {"東京"});
        bets_->Add(messages_, [](BetKaime& kaime) {
            return kaime.Add("東京(日)", "11", "単勝", "7", "", "", "") == BetKaime::Result::Added;
        });
        // 999,999 hundreds of yen is 99,999,900 yen, the most that eight digits can hold.
        QCOMPARE(bets_->Rows().Text(0, 7), std::string("99999900"));
        Tool("Toolbar1", 1)->trigger(); // 保存
        // Saving named the file from the 2024/05/26 meeting with serial 01.
        nextFile_ = QString::fromStdString(state_.BetDir + "24052601.bet");
        Tool("Toolbar1", 3)->trigger(); // 開く
        QCOMPARE(bets_->Rows().Count(), size_t(1));
        QCOMPARE(bets_->Rows().Text(0, 7), std::string("99999900"));
        QVERIFY(messages_.shown.empty());
    }

    void savingNeedsAMeeting() {
        const std::string a = home_->str() + "a.bet";
        test::WriteBytes(a, ToSjis("TK 11R U 1-2 500\r\n"));
        nextFile_ = QString::fromStdString(a);
        Tool("Toolbar1", 3)->trigger();
        Tool("Toolbar1", 1)->trigger(); // 保存
        // Without a meeting, saving only raises this message.
        QCOMPARE(messages_.shown, std::vector<std::string>{"開催情報を取得してください"});
        window_->lists().meetings.Add("2024/05/26", {"東京"});
        window_->lists().meetings.Add("2024/05/25", {"東京"});
        Tool("Toolbar1", 1)->trigger();
        QVERIFY(std::filesystem::exists(state_.BetDir + "24052501.bet"));
        Tool("Toolbar1", 0)->trigger(); // 新規
        QVERIFY(bets_->Rows().Empty());
    }

    void addButtonsTakeTheSuggestionGrid() {
        Grid& g = window_->pairGrid();
        g.Resize(2, 10);
        const char* headers[] = {"No", "◎", "○", "馬連", "ワイド", "馬単", "馬単", "枠連", "◎", "○"};
        const char* row[] = {"1", "12", "3", "15.2", "5.1", "30.4", "41.0", "9.9", "6", "2"};
        for (int c = 0; c < 10; ++c) {
            g.SetText(0, c, headers[c]);
            g.SetText(1, c, row[c]);
        }
        // Assigned as a string: GCC 12 misreads a literal assigned here as overlapping copies.
        state_.AppSettings.Money = std::string("3");
        window_->extensions().addBets(5, ShownRace{"中山", "09", "土"});
        QCOMPARE(bets_->Rows().Count(), size_t(1));
        QCOMPARE(bets_->Rows().Text(0, 0), std::string("中山(土)"));
        // The stake box value 3 counts hundreds of yen, so the bet is 300 yen.
        QCOMPARE(bets_->Rows().Text(0, 7), std::string("300"));
    }

    void toolBarButtonsOpenTheWindowsOnce() {
        Tool("Toolbar2", 1)->trigger();
        Tool("Toolbar2", 1)->trigger();
        // A second trigger reuses the open note window instead of making another.
        QCOMPARE(window_->findChildren<frmNote*>().size(), qsizetype(1));
        Tool("Toolbar2", 2)->trigger();
        QCOMPARE(window_->findChildren<frmPay*>().size(), qsizetype(1));
        QVERIFY(window_->findChild<frmPay*>()->isVisible());
    }
};

QTEST_MAIN(BetTabTest)

#include "BetTabTest.moc"
