// Rounds of the autopilot over a made-up store, through a scripted JV-Link:
// what is requested, what is recorded, and the rounds that cannot run.

#include "autopilot/Autopilot.h"
#include "autopilot/RaceDayStore.h"
#include "jvlink/FakeJvLink.h"
#include "jvlink/StoreLock.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace pw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// The race day 2024/05/26; At builds a local time of that day.
const local_days kDay{year{2024} / 5 / 26};

local_seconds At(int h, int m) {
    return kDay + hours{h} + minutes{m};
}

// A race card of 2024/05/26 at 東京 with its post time hhmm.
std::string RaceCard(std::string_view race, std::string_view post) {
    RecordBuilder b = RaceRecord("RA", "2", "20240524", "20240526", "05", race);
    b.Set("発走時刻", post);
    return std::move(b).Line();
}

// Each test gets its own store under a fresh temporary home, a scripted JV-Link that records its
// calls, and the lines OnRequest was given.
struct Store {
    TempDir tmp;
    std::string home = tmp.str() + "H";
    std::string den = home + "/DEN/";
    FakeJvLink jv;
    RecordingProgress progress;
    std::vector<std::string> shown; // the requests as OnRequest got them

    Store() {
        // 1R 10:00 (its payout in), 2R 12:00, 3R 12:30 moved to 12:40 by a
        // change notice.
        WriteBytes(den + "RA202405260501.txt", RaceCard("01", "1000"));
        WriteBytes(den + "RA202405260502.txt", RaceCard("02", "1200"));
        WriteBytes(den + "RA202405260503.txt", RaceCard("03", "1230"));
        // The HR record marks 1R's payout as already in.
        WriteBytes(den + "HR202405260501.txt",
                   RaceRecord("HR", "1", "20240526", "20240526", "05", "01").Line());
        RecordBuilder tc = RaceRecord("TC", "1", "20240526", "20240526", "05", "03");
        // The change notice, announced 05261100, moves 3R's post from 12:30 to 12:40.
        tc.Set("発表月日時分", "05261100").Set("変更後発走時刻", "1240").Set("変更前発走時刻", "1230");
        WriteBytes(den + "TC202405260503.txt", std::move(tc).Line());
    }

    Autopilot Pilot() {
        Autopilot pilot(home, den, 0, kDay, AutopilotHours{});
        // The callback captures this, so the Store must outlive every Autopilot made here.
        pilot.OnRequest([this](const LoggedRequest& e) { shown.push_back(RequestLine(e, " ")); });
        return pilot;
    }

    std::vector<std::string> Opened() const {
        std::vector<std::string> opened;
        for (const std::string& call : jv.calls) {
            if (call.starts_with("JVRTOpen ")) {
                // 9 is the length of "JVRTOpen ", leaving "spec key".
                opened.push_back(call.substr(9));
            }
        }
        return opened;
    }

    std::string Log() const {
        std::error_code ec;
        // An empty string when no request has been logged yet.
        return fs::exists(RequestLogPath(home, kDay), ec) ? ReadBytes(RequestLogPath(home, kDay)) : "";
    }
};

TEST(AutopilotRound, RequestsWhatIsDueAndRecordsEachRequest) {
    Store s;
    const StoredRaceDay day = ReadRaceDay(s.den, kDay);
    ASSERT_EQ(day.day.races.size(), 3u);
    EXPECT_EQ(day.day.races[2].post, At(12, 40)) << "the change notice moves the post";
    EXPECT_TRUE(day.day.races[0].payoutIn);
    EXPECT_FALSE(day.day.races[1].payoutIn);

    Autopilot pilot = s.Pilot();
    // The first of the four requests fails.
    s.jv.rtOpenResults = {-502};
    // At 11:45 the odds of 2R and 3R fall due, 1R having posted at 10:00, with 0B11 and 0B14 of
    // the day; 0B12 is not asked for.
    RoundReport report = pilot.RunRound(s.jv, At(11, 45), s.progress);
    EXPECT_EQ(report.end, RoundEnd::Done);
    EXPECT_EQ(report.made, 3);
    EXPECT_EQ(report.failed, 1);
    EXPECT_EQ(s.Opened(), (std::vector<std::string>{"0B30 202405260502", "0B30 202405260503", "0B11 20240526",
                                                    "0B14 20240526"}));
    // A failed request is logged as well, with its error in the fourth field.
    EXPECT_EQ(s.Log(), "11:45:00\t0B30\t202405260502\tfailed: JVRTOpen: "
                       "ダウンロード失敗（通信エラーやディスクエラーなど） -502\n"
                       "11:45:00\t0B30\t202405260503\tok\n"
                       "11:45:00\t0B11\t20240526\tok\n"
                       "11:45:00\t0B14\t20240526\tok\n");
    EXPECT_EQ(s.shown.size(), 4u);
    EXPECT_EQ(s.shown[1], "11:45:00 0B30 202405260503 ok");

    // A round at the same time makes only the failed one again; a round of
    // another autopilot (another process) continues the same schedule.
    s.jv.calls.clear();
    // A new Autopilot keeps no memory of the first; it reads the same log file, where only the
    // failed 2R odds are not made.
    Autopilot other = s.Pilot();
    report = other.RunRound(s.jv, At(11, 45), s.progress);
    EXPECT_EQ(report.made, 1);
    EXPECT_EQ(s.Opened(), (std::vector<std::string>{"0B30 202405260502"}));
    s.jv.calls.clear();
    report = other.RunRound(s.jv, At(11, 45), s.progress);
    EXPECT_EQ(report.made + report.failed, 0);
    EXPECT_TRUE(s.Opened().empty());

    // The status: four made, one failed, the next at 11:50 (2R every 5 minutes).
    AutopilotStatus status = other.Status(At(11, 45));
    // Three made in the first round plus one in the second; the failed line still counts as
    // failed.
    EXPECT_EQ(status.made, 4);
    EXPECT_EQ(status.failed, 1);
    EXPECT_EQ(status.next, At(11, 50));
}

TEST(AutopilotRound, RequestsAreRecordedAtTheClockGiven) {
    Store s;
    Autopilot pilot = s.Pilot();
    // The clock sets the time written to the log, 11:46:30, while the round is judged at 11:45.
    pilot.Clock([] { return At(11, 46) + seconds{30}; });
    pilot.RunRound(s.jv, At(11, 45), s.progress);
    EXPECT_TRUE(s.Log().starts_with("11:46:30\t0B30\t202405260502\tok\n")) << s.Log();
}

TEST(AutopilotRound, PayoutsAreAskedForOnceARaceIsTenMinutesPastItsPost) {
    Store s;
    fs::remove(s.den + "HR202405260501.txt");
    Autopilot pilot = s.Pilot();
    // 10:09 is nine minutes after 1R's 10:00 post, so 0B12 is not yet due.
    pilot.RunRound(s.jv, At(10, 9), s.progress);
    EXPECT_EQ(s.Log().find("0B12"), std::string::npos);
    s.jv.calls.clear();
    pilot.RunRound(s.jv, At(10, 10), s.progress);
    EXPECT_EQ(s.Opened(), (std::vector<std::string>{"0B12 20240526"}));
}

TEST(AutopilotRound, AnInterruptedRoundLeavesTheRestForTheNext) {
    Store s;
    Autopilot pilot = s.Pilot();
    int asked = 0;
    // The stop check answers true on its third call, after two requests.
    pilot.StopWhen([&] { return ++asked > 2; });
    RoundReport report = pilot.RunRound(s.jv, At(11, 45), s.progress);
    EXPECT_EQ(report.end, RoundEnd::Interrupted);
    EXPECT_EQ(report.made, 2);
    EXPECT_NE(report.message.find("the rest are due at the next round"), std::string::npos) << report.message;
    // An interrupted round leaves the JV-Link closed.
    EXPECT_FALSE(s.jv.IsOpen());

    s.jv.calls.clear();
    Autopilot next = s.Pilot();
    // The new round makes only 0B11 and 0B14, the two the interrupted round left.
    EXPECT_EQ(next.RunRound(s.jv, At(11, 45), s.progress).made, 2);
    EXPECT_EQ(s.Opened(), (std::vector<std::string>{"0B11 20240526", "0B14 20240526"}));
}

TEST(AutopilotRound, AStoreHeldByAnotherDownload) {
    Store s;
    int fd = ::open(s.den.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    // Not waiting: the round is left out, nothing requested or recorded.
    Autopilot pilot = s.Pilot();
    int told = 0;
    // Without waiting, a held store ends the round at once and the callback is not called.
    pilot.WaitForStore(false, [&] { ++told; });
    RoundReport report = pilot.RunRound(s.jv, At(11, 45), s.progress);
    EXPECT_EQ(report.end, RoundEnd::StoreBusy);
    EXPECT_NE(report.message.find("another download is writing to " + s.den), std::string::npos);
    EXPECT_EQ(told, 0);

    // Waiting, until stopped.
    Autopilot waiting = s.Pilot();
    waiting.WaitForStore(true, [&] { ++told; });
    int asked = 0;
    // While the lock is held, the stop check ends the wait on its fourth call.
    waiting.StopWhen([&] { return ++asked > 3; });
    report = waiting.RunRound(s.jv, At(11, 45), s.progress);
    EXPECT_EQ(report.end, RoundEnd::Interrupted);
    // The waiting callback was called once, before nothing was requested or logged.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(s.jv.calls.empty());
    EXPECT_EQ(s.Log(), "");

    ::close(fd);
    // With the lock gone, the same round makes all four requests.
    EXPECT_EQ(pilot.RunRound(s.jv, At(11, 45), s.progress).made, 4);
}

TEST(AutopilotRound, RoundsThatCannotRun) {
    Store s;
    Autopilot pilot = s.Pilot();
    RoundReport report = pilot.RunRound(s.jv, At(8, 59), s.progress);
    EXPECT_EQ(report.end, RoundEnd::OutsideHours);
    EXPECT_EQ(report.message,
              "2024/05/26 08:59 is outside the hours 09:00～17:00 of 2024/05/26: nothing is due");

    Autopilot empty(s.home, s.tmp.str() + "EMPTY/", 0, kDay, AutopilotHours{});
    report = empty.RunRound(s.jv, At(11, 45), s.progress);
    EXPECT_EQ(report.end, RoundEnd::NoRaces);
    EXPECT_EQ(report.message,
              "the race data folder " + s.tmp.str() + "EMPTY/ holds no race card of 2024/05/26");

    // A log that cannot be read: nothing is requested (it would all be
    // asked for again).
    fs::create_directories(RequestLogPath(s.home, kDay));
    report = pilot.RunRound(s.jv, At(11, 45), s.progress);
    EXPECT_EQ(report.end, RoundEnd::LogFailed);
    EXPECT_NE(report.message.find(RequestLogPath(s.home, kDay)), std::string::npos) << report.message;
    EXPECT_TRUE(s.jv.calls.empty());
}

TEST(AutopilotRound, DamagedRaceCardsGiveNoRace) {
    Store s;
    std::string card = RaceCard("04", "1300");
    // One card cut to 500 characters and one with post "25xx" are both skipped and listed in file
    // order; the three good races remain.
    WriteBytes(s.den + "RA202405260504.txt", card.substr(0, 500));
    WriteBytes(s.den + "RA202405260505.txt", RaceCard("05", "25xx"));
    const StoredRaceDay day = ReadRaceDay(s.den, kDay);
    EXPECT_EQ(day.day.races.size(), 3u);
    EXPECT_EQ(day.skipped,
              (std::vector<std::string>{s.den + "RA202405260504.txt", s.den + "RA202405260505.txt"}));
}

TEST(AutopilotStatus, PanelTexts) {
    struct Case {
        AutopilotStatus status;
        const char* text;
    };
    const Case cases[] = {
        {{24, 0, At(12, 5) + seconds{30}}, "自動取得中 次回 12:05 完了 24"},
        {{3, 2, At(9, 0)}, "自動取得中 次回 09:00 完了 3 失敗 2"},
        {{60, 0, std::nullopt}, "自動取得中 完了 60"},
        {{0, 0, kDay + days{1} + hours{9}}, "自動取得中 次回 2024/05/27 09:00 完了 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusText(c.status, kDay), c.text);
    }
    // TimeOfDay drops the seconds: 23:59:59 gives 1439 minutes.
    EXPECT_EQ(TimeOfDay(At(23, 59) + seconds{59}), minutes{23 * 60 + 59});
}

TEST(RequestLog, KeepsWholeRequestsOnly) {
    TempDir tmp;
    const std::string home = tmp.str() + "H";
    RequestLog log(home, kDay);
    EXPECT_TRUE(log.Read().empty());
    log.Add({At(9, 0), {"0B30", "202405260501"}, "ok"});
    // The tab inside the result is written as a space, so the line keeps its four fields.
    log.Add({At(9, 0) + seconds{5}, {"0B11", "20240526"}, "failed: JVRTOpen: x\ty"});
    log.Add({At(9, 30), {"0B30", "202405260501"}, "no data"});
    EXPECT_EQ(ReadBytes(log.Path()), "09:00:00\t0B30\t202405260501\tok\n"
                                     "09:00:05\t0B11\t20240526\tfailed: JVRTOpen: x y\n"
                                     "09:30:00\t0B30\t202405260501\tno data\n");
    // Lines another hand spoiled are passed over; the rest count.
    WriteBytes(log.Path(), ReadBytes(log.Path()) +
                               "09:40:00\t0B30\t../../etc\tok\n25:00:00\t0B11\t20240526\tok\n"
                               "09:45:00\t0B14\t20240526\n09:50:00\t0B14\t20240526\tok");
    const std::vector<LoggedRequest> entries = log.Read();
    ASSERT_EQ(entries.size(), 4u);
    const MadeTimes made = LastMade(entries);
    EXPECT_EQ(made.size(), 2u) << "the failed 0B11 was not made";
    // The later of the two 0B30 lines, 09:30 over 09:00, counts as the time it was made.
    EXPECT_EQ(made.at({"0B30", "202405260501"}), At(9, 30));
    EXPECT_EQ(made.at({"0B14", "20240526"}), At(9, 50));
    // Adding to a file without a last line end.
    log.Add({At(9, 55), {"0B12", "20240526"}, "ok"});
    EXPECT_EQ(log.Read().size(), 5u);
    EXPECT_TRUE(
        ReadBytes(log.Path()).ends_with("09:50:00\t0B14\t20240526\tok\n09:55:00\t0B12\t20240526\tok\n"));
    for (const auto& entry : fs::directory_iterator(RequestLogFolder(home))) {
        EXPECT_EQ(entry.path().filename(), "20240526.txt") << "no temporary file is left";
    }
}

} // namespace
} // namespace pw::test
