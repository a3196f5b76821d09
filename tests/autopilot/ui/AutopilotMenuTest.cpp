// The main window's menu "オッズダウンロード(&D)" on a home holding the sample
// week, with a clock the test sets: rounds by the clock, the status panel,
// a manual round, stopping, a download of the window waiting for the round
// in progress, and the window's end waiting for the request in progress.

#include "autopilot/ui/AutopilotMenu.h"
#include "autopilot/RequestLog.h"
#include "betting/BetList.h"
#include "controls/ui/StatusBarWidget.h"
#include "jvlink/RaceLists.h"
#include "jvlink/SourceJvLink.h"
#include "jvlink/StoreLock.h"
#include "shell/GlobalState.h"
#include "shell/ui/MainWindow.h"
#include "support/TestSupport.h"
#include "text/FileIO.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using namespace pw;
using namespace std::chrono;

namespace {

// The sample is generated with --date 20240526 in initTestCase. The test's clock is set relative
// to this day: the refusal rows add 0 or 2 days to it.
const local_days kSaturday{year{2024} / 5 / 25};

// Whole minutes only. Rounds in these tests are compared by hh:mm.
local_seconds SatAt(int h, int m) {
    return kSaturday + hours{h} + minutes{m};
}

// Show records every text shown, so tests can check that nothing was shown or exactly one refusal.
// Ask always answers false.
class TestMessages : public Messages {
public:
    void Show(std::string_view text, MessageIcon) override { shown.emplace_back(text); }
    bool Ask(std::string_view) override { return false; }
    std::vector<std::string> shown;
};

// The real-time opens of both JV-Links in the order they were made, and a
// gate that holds the rounds' opens until the test lets them go.
struct Opens {
    std::mutex mutex;
    std::condition_variable changed;
    // An entry is appended before a round's open is held, so a held open already counts in
    // Order().
    std::vector<std::string> order; // "round 0B30 key" or "window 0B11 20240525"
    bool gateOpen = true;
    int waiting = 0; // rounds' opens held at the gate

    // Every open is recorded under the lock. A round's open then blocks its calling thread on
    // `changed` until the gate is open, with `waiting` counting it meanwhile. Window opens never
    // wait.
    void Record(const std::string& who, std::string_view spec, std::string_view key) {
        std::unique_lock lock(mutex);
        order.push_back(who + " " + std::string(spec) + " " + std::string(key));
        if (who == "round") {
            ++waiting;
            changed.notify_all();
            changed.wait(lock, [this] { return gateOpen; });
            --waiting;
        }
    }
    // notify_all wakes every round open held in Record so it can recheck gateOpen.
    void SetGate(bool open) {
        std::lock_guard lock(mutex);
        gateOpen = open;
        changed.notify_all();
    }
    // Waiting and Order read under the lock because round threads write these fields concurrently.
    int Waiting() {
        std::lock_guard lock(mutex);
        return waiting;
    }
    std::vector<std::string> Order() {
        std::lock_guard lock(mutex);
        return order;
    }
};

// The program's JV-Link, its real-time opens recorded.
class RecordedJvLink final : public JvLink {
public:
    // Owns the JvLink that OpenJvLink made for the home and forwards every call to it. `opens`
    // must outlive this object; Program holds both.
    RecordedJvLink(const std::string& home, Opens& opens, std::string who)
        : inner_(OpenJvLink(home)), opens_(opens), who_(std::move(who)) {}
    int JVInit(std::string_view id) override { return inner_->JVInit(id); }
    int JVSetUIProperties() override { return inner_->JVSetUIProperties(); }
    std::string SavePath() const override { return inner_->SavePath(); }
    std::string Version() const override { return inner_->Version(); }
    int JVOpen(std::string_view spec, std::string_view from, int option, int& readcount, int& downloadcount,
               std::string& last) override {
        return inner_->JVOpen(spec, from, option, readcount, downloadcount, last);
    }
    // Recording comes before forwarding, so a held round open is stopped before the real open
    // starts.
    int JVRTOpen(std::string_view spec, std::string_view key) override {
        opens_.Record(who_, spec, key);
        return inner_->JVRTOpen(spec, key);
    }
    int JVStatus() override { return inner_->JVStatus(); }
    int JVRead(std::string& buffer, int& size, std::string& fileName) override {
        return inner_->JVRead(buffer, size, fileName);
    }
    int JVSkip() override { return inner_->JVSkip(); }
    int JVFiledelete(std::string_view name) override { return inner_->JVFiledelete(name); }
    int JVFukuFile(std::string_view pattern, std::string_view path) override {
        return inner_->JVFukuFile(pattern, path);
    }
    int JVClose() override { return inner_->JVClose(); }

private:
    std::unique_ptr<JvLink> inner_;
    Opens& opens_;
    std::string who_;
};

// A started main window over a copy of the prepared home with the autopilot
// installed on the test's clock.
struct Program {
    // Each test gets its own copy of the prepared home, so logs and settings written by one test
    // do not reach the next. The clock hook reads the test's atomic clock. The jvLink hook makes a
    // new "round" link on each call, separate from the window's own link. A 10 ms tick makes
    // rounds follow SetClock quickly.
    explicit Program(const fs::path& templateHome) {
        fs::copy(templateHome, dir.path(), fs::copy_options::recursive);
        state = StartSession(dir.path().string());
        jv = std::make_unique<RecordedJvLink>(state.Home, opens, "window");
        MainWindowHooks hooks;
        hooks.messages = &messages;
        hooks.exit = [this](int code) { exitCode = code; };
        hooks.open = [](const QUrl&) { return true; };
        hooks.jvLinkSettings = [] { return false; };
        bets = std::make_unique<BetList>(state.AppSettings.Money);
        window = std::make_unique<MainWindow>(state, *jv, *bets, hooks);
        window->Start();
        AutopilotMenuHooks pilotHooks;
        pilotHooks.clock = [this] { return local_seconds{seconds{clock.load()}}; };
        pilotHooks.jvLink = [this] { return std::make_unique<RecordedJvLink>(state.Home, opens, "round"); };
        pilotHooks.messages = &messages;
        pilotHooks.tickMilliseconds = 10;
        menu = InstallAutopilot(*window, pilotHooks);
    }
    // The gate is opened first so a round held there can finish while the window is torn down. The
    // window is reset while its messages, link and bets still exist.
    ~Program() {
        opens.SetGate(true);
        window.reset();
    }
    // The clock is stored as seconds since the epoch of local_seconds. It is atomic so the clock
    // hook can read it while the test sets it.
    void SetClock(local_seconds t) { clock = t.time_since_epoch().count(); }
    QString Panel(int panel) const { return window->statusBarWidget()->PanelText(panel); }
    int Panels() { return window->lists().status.PanelCount(); }
    // Each call reads the request log file afresh, so it sees what rounds have written since.
    std::vector<LoggedRequest> Log() const { return RequestLog(state.Home, kSaturday).Read(); }
    // "spec key" of the requests recorded since the first `from`.
    std::multiset<std::string> Requests(size_t from = 0) const {
        std::multiset<std::string> out;
        auto log = Log();
        for (size_t i = from; i < log.size(); ++i) {
            out.insert(log[i].request.spec + " " + log[i].request.key);
        }
        return out;
    }
    // "0B30 key" of the Saturday races whose post is from `first` to `last`.
    std::multiset<std::string> Odds(local_seconds first, local_seconds last) {
        std::multiset<std::string> out;
        const ListView& races = window->lists().races;
        for (size_t row = 0; row < races.Count(); ++row) {
            if (races.Text(row, 7) != "2024/05/25") {
                continue;
            }
            const std::string& post = races.Text(row, 6);
            const local_seconds at = SatAt(std::stoi(post.substr(0, 2)), std::stoi(post.substr(3, 2)));
            if (at >= first && at <= last) {
                out.insert("0B30 " + races.Text(row, 8));
            }
        }
        return out;
    }
    bool RoundIdle() const { return !menu->session().InRound(); }

    // dir is declared first, so it is destroyed last, after everything that writes into it.
    test::TempDir dir;
    GlobalState state;
    Opens opens;
    std::atomic<long long> clock{0};
    std::unique_ptr<JvLink> jv;
    TestMessages messages;
    std::unique_ptr<BetList> bets;
    std::unique_ptr<MainWindow> window;
    AutopilotMenu* menu = nullptr;
    std::optional<int> exitCode;
};

// The three day requests, each keyed by the day text.
const std::multiset<std::string> kDayRequests = {"0B11 20240525", "0B12 20240525", "0B14 20240525"};

// `a` is taken by value, so the caller's set is not changed.
std::multiset<std::string> Joined(std::multiset<std::string> a, const std::multiset<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

class AutopilotMenuTest : public QObject {
    Q_OBJECT
private:
    test::TempDir prepared_;
    fs::path home_;

private slots:
    // initTestCase builds the sample source, points the home's JV-Link at it and downloads RACE.
    // It then deletes the DEN files whose names start with HR20240525. QVERIFY2 shows the
    // command's error output if the download fails.
    void initTestCase() {
        // The morning of the sample Saturday: race cards, no payouts yet.
        home_ = prepared_.path() / "home";
        const std::string source = (prepared_.path() / "source").string();
        QCOMPARE(test::RunCli({"sample", source, "--date", "20240526"}).status, 0);
        QCOMPARE(test::RunCli({"--home", home_.string(), "jvlink", "source", source}).status, 0);
        auto r = test::RunCli({"--home", home_.string(), "download", "RACE"});
        QVERIFY2(r.status == 0, r.err.c_str());
        for (const auto& entry : fs::directory_iterator(home_ / "DEN")) {
            if (entry.path().filename().string().starts_with("HR20240525")) {
                fs::remove(entry.path());
            }
        }
    }

    void theMenuIsShownWithTheHoursOfTheSettingsFile() {
        Program p(home_);
        QMenu* menu = p.window->oddsMenu();
        QVERIFY(menu->menuAction()->isVisible());
        // Items 0 to 3 are start, manual, stop, and stop with voting. Only the first two are
        // enabled before anything runs.
        QCOMPARE(p.menu->item(0)->text(), QString("自動取得開始（09:00～17:00）"));
        QCOMPARE(p.menu->item(1)->text(), QString("手動取得"));
        QCOMPARE(p.menu->item(2)->text(), QString("オッズ取得中止"));
        QCOMPARE(p.menu->item(3)->text(), QString("オッズ取得および投票中止"));
        QVERIFY(p.menu->item(0)->isEnabled());
        QVERIFY(p.menu->item(1)->isEnabled());
        QVERIFY(!p.menu->item(2)->isEnabled());
        QVERIFY(!p.menu->item(3)->isEnabled());
        QCOMPARE(p.Panels(), 5);

        // The new hours are written to the settings file. The caption checked after popup shows
        // the new hours.
        WriteAutopilotHours(p.state.IniPath, AutopilotHours{minutes{10 * 60}, minutes{16 * 60 + 30}});
        // The zero-delay timer closes the menu after popup has shown it.
        QTimer::singleShot(0, menu, [menu] { menu->close(); });
        menu->popup(QPoint(0, 0));
        QCOMPARE(p.menu->item(0)->text(), QString("自動取得開始（10:00～16:30）"));
    }

    void roundsFollowTheClockAndThePanelShowsThem() {
        Program p(home_);
        p.SetClock(SatAt(12, 0));
        p.menu->item(0)->trigger();
        QVERIFY(p.menu->session().Running());
        QTRY_VERIFY(p.Log().size() > 0 && p.RoundIdle());
        // The first round asks for odds of every Saturday race posting at 12:00 or later, plus the
        // three day requests.
        QCOMPARE(p.Requests(), Joined(p.Odds(SatAt(12, 0), SatAt(23, 59)), kDayRequests));
        const size_t first = p.Log().size();
        QCOMPARE(p.Panels(), 6);
        // A race posts within the next ten minutes: the next round is a minute on.
        QVERIFY(!p.Odds(SatAt(12, 1), SatAt(12, 10)).empty());
        QCOMPARE(p.Panel(6), QString("自動取得中 次回 12:01 完了 %1").arg(first));
        QVERIFY(!p.menu->item(0)->isEnabled());
        QVERIFY(p.menu->item(2)->isEnabled());
        // 100 ms is about ten ticks at 10 ms. The clock still says 12:00, so no round may run.
        QTest::qWait(100);
        QCOMPARE(p.Log().size(), first); // nothing more before 12:01

        p.SetClock(SatAt(12, 1));
        QTRY_VERIFY(p.Log().size() > first && p.RoundIdle());
        // At 12:01, only races posting within the next ten minutes are asked for again. Day
        // requests and farther races were made at 12:00, and their spacing is longer than one
        // minute.
        QCOMPARE(p.Requests(first), p.Odds(SatAt(12, 1), SatAt(12, 11)));
        // startsWith leaves any text after the count unchecked.
        QVERIFY(p.Panel(6).startsWith(QString("自動取得中 次回 12:02 完了 %1").arg(p.Log().size())));

        // Stopping while idle removes the sixth panel at once. A later clock of 12:05 then makes
        // no request.
        p.menu->item(2)->trigger();
        QCOMPARE(p.Panels(), 5);
        QCOMPARE(p.Panel(4), QString("自動取得中止"));
        QVERIFY(p.menu->item(0)->isEnabled());
        QVERIFY(!p.menu->item(2)->isEnabled());
        const size_t stopped = p.Log().size();
        p.SetClock(SatAt(12, 5));
        QTest::qWait(100);
        QCOMPARE(p.Log().size(), stopped);
        QVERIFY(p.messages.shown.empty());
    }

    void theAutopilotEndsWithItsHours() {
        Program p(home_);
        WriteAutopilotHours(p.state.IniPath, AutopilotHours{minutes{9 * 60}, minutes{12 * 60 + 2}});
        p.SetClock(SatAt(12, 0));
        p.menu->item(0)->trigger();
        QCOMPARE(p.menu->item(0)->text(), QString("自動取得開始（09:00～12:02）"));
        QTRY_VERIFY(p.Log().size() > 0 && p.RoundIdle());
        // 12:03 is past the 12:02 end, so a tick ends the autopilot and panel 4 names its hours.
        p.SetClock(SatAt(12, 3));
        QTRY_VERIFY(!p.menu->session().Running());
        QCOMPARE(p.Panel(4), QString("自動取得終了（09:00～12:02）"));
        QCOMPARE(p.Panels(), 5);
    }

    void aManualRoundRunsOnceNow() {
        Program p(home_);
        p.SetClock(SatAt(12, 0));
        // A manual round runs once without starting the autopilot, and the panel count stays 5.
        p.menu->item(1)->trigger();
        QTRY_VERIFY(p.Log().size() > 0 && p.RoundIdle());
        const size_t made = p.Log().size();
        QCOMPARE(p.Requests(), Joined(p.Odds(SatAt(12, 0), SatAt(23, 59)), kDayRequests));
        QCOMPARE(p.Panel(4), QString("手動取得 12:00 完了 %1").arg(made));
        QVERIFY(!p.menu->session().Running());
        QCOMPARE(p.Panels(), 5);
        // The same clock again: everything was made at 12:00, so the second manual round makes
        // nothing and names 12:01 as next.
        p.menu->item(1)->trigger();
        QTRY_VERIFY(p.RoundIdle());
        QCOMPARE(p.Panel(4), QString("手動取得 12:00 取得対象なし 次回 12:01"));
        QCOMPARE(p.Log().size(), made);
    }

    void daysWithoutRacesOrHoursAreRefused_data() {
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("message");
        // Saturday plus two days is 2024/05/27, which is absent from the race list. At 18:00 the
        // default hours are over.
        QTest::newRow("monday") << 2 << 12 << QString("本日 2024/05/27 のレースがレース一覧にありません");
        QTest::newRow("evening") << 0 << 18 << QString("本日の自動取得の時間 09:00～17:00 は終わりました");
    }
    void daysWithoutRacesOrHoursAreRefused() {
        QFETCH(int, dayOffset);
        QFETCH(int, hour);
        QFETCH(QString, message);
        Program p(home_);
        p.SetClock(kSaturday + days{dayOffset} + hours{hour});
        p.menu->item(0)->trigger();
        // A refusal is shown as exactly one message, and nothing is started or logged.
        QCOMPARE(p.messages.shown, std::vector<std::string>{message.toStdString()});
        QVERIFY(!p.menu->session().Running());
        QCOMPARE(p.Panels(), 5);
        QVERIFY(p.Log().empty());
    }

    void aDownloadOfTheWindowWaitsForTheRound() {
        Program p(home_);
        // With the gate closed, the round's first open is held. Waiting() == 1 shows the round is
        // inside that open.
        p.opens.SetGate(false);
        p.SetClock(SatAt(12, 0));
        p.menu->item(0)->trigger();
        QTRY_COMPARE(p.opens.Waiting(), 1);
        // "全オッズ成績" while the round holds the store: the window stays
        // responsive and shows that it waits.
        QString waitingText;
        int windowOpensWhileHeld = -1;
        // After 300 ms the timer records panel 4 and the number of window opens so far, then opens
        // the gate. The checks after click() rely on click returning only after this timer has
        // fired, so the window's download keeps handling events while it waits.
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, [&] {
            waitingText = p.Panel(4);
            windowOpensWhileHeld = 0;
            for (const std::string& open : p.opens.Order()) {
                windowOpensWhileHeld += open.starts_with("window ") ? 1 : 0;
            }
            p.opens.SetGate(true);
        });
        timer.start(300);
        p.window->findChild<QPushButton*>("cmdOddsDL")->click();
        QCOMPARE(waitingText,
                 QString::fromUtf8(kStoreBusyText.data(), static_cast<int>(kStoreBusyText.size())));
        QCOMPARE(windowOpensWhileHeld, 0);
        QTRY_VERIFY(p.RoundIdle());
        // Every open of the round came before the window's first one.
        const std::vector<std::string> order = p.opens.Order();
        auto firstWindow = std::find_if(order.begin(), order.end(),
                                        [](const std::string& o) { return o.starts_with("window "); });
        QVERIFY(firstWindow != order.end());
        const auto roundOpens = std::count_if(order.begin(), order.end(),
                                              [](const std::string& o) { return o.starts_with("round "); });
        QCOMPARE(std::count_if(order.begin(), firstWindow,
                               [](const std::string& o) { return o.starts_with("round "); }),
                 roundOpens);
        QCOMPARE(static_cast<size_t>(roundOpens), p.Log().size());
    }

    void bothStopItemsEndTheRoundAfterItsRequest_data() {
        QTest::addColumn<int>("item");
        QTest::newRow("オッズ取得中止") << 2;
        QTest::newRow("オッズ取得および投票中止") << 3;
    }
    // Both stop items are checked while the round is held at its first open.
    void bothStopItemsEndTheRoundAfterItsRequest() {
        QFETCH(int, item);
        Program p(home_);
        p.opens.SetGate(false);
        p.SetClock(SatAt(12, 0));
        p.menu->item(0)->trigger();
        QTRY_COMPARE(p.opens.Waiting(), 1);
        p.menu->item(item)->trigger();
        QCOMPARE(p.Panel(6), QString("自動取得中止中"));
        QVERIFY(!p.menu->item(2)->isEnabled());
        p.opens.SetGate(true);
        QTRY_VERIFY(p.RoundIdle());
        // Only the held request finishes and is logged before the round ends.
        QCOMPARE(p.Log().size(), size_t{1});
        QCOMPARE(p.Panel(4), QString("自動取得中止 完了 1（残りは次回）"));
        QCOMPARE(p.Panels(), 5);
        QVERIFY(p.menu->item(0)->isEnabled());
        // The rest are due at the next round.
        p.menu->item(1)->trigger();
        QTRY_VERIFY(p.RoundIdle());
        // The manual round makes only the rest. The full log then holds each expected request
        // once, so the held one was not made twice.
        QCOMPARE(p.Requests(), Joined(p.Odds(SatAt(12, 0), SatAt(23, 59)), kDayRequests));
    }

    void closingTheWindowWaitsForTheRequestInProgress() {
        Program p(home_);
        p.opens.SetGate(false);
        p.SetClock(SatAt(12, 0));
        p.menu->item(0)->trigger();
        QTRY_COMPARE(p.opens.Waiting(), 1);
        std::atomic<bool> released{false};
        // Releases the gate after 300 ms from another thread, because close() blocks this thread
        // while the round's open is held.
        std::thread later([&] {
            std::this_thread::sleep_for(milliseconds(300));
            released = true;
            p.opens.SetGate(true);
        });
        p.window->close();
        // Reading `released` right after close() returns shows that close waited for the release.
        const bool releasedBeforeExit = released;
        later.join();
        QCOMPARE(p.exitCode, std::optional<int>(0));
        QVERIFY(releasedBeforeExit);
        // The request in progress ended and was recorded whole; no other began.
        QCOMPARE(p.Log().size(), size_t{1});
        // The single recorded open shows that no request began after the held one.
        QCOMPARE(p.opens.Order().size(), size_t{1});
        // No file with a temporary name may remain anywhere in the home copy.
        for (const auto& entry : fs::recursive_directory_iterator(p.dir.path())) {
            QVERIFY2(!IsTemporaryFileName(entry.path().filename().string()), entry.path().c_str());
        }
        QVERIFY(p.messages.shown.empty());
    }
};

// QTEST_MAIN supplies main() and runs the slots in order. The moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(AutopilotMenuTest)
#include "AutopilotMenuTest.moc"
