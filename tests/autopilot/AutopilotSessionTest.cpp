// The window's autopilot without the window: starting, the times of its
// rounds, stopping, manual rounds and the ends of a day.

#include "autopilot/AutopilotSession.h"

#include <gtest/gtest.h>

namespace pw::test {
namespace {

using namespace std::chrono;

// Every time in these tests is built on this one fixed day, so no result depends on the real
// clock.
const local_days kDay{year{2024} / 5 / 25};

// At(12, 0) is exactly 12:00:00 on kDay, because the seconds default to 0; At(17, 0, 59) is the
// last second of the 17:00 minute.
local_seconds At(int h, int m, int s = 0) {
    return kDay + hours{h} + minutes{m} + seconds{s};
}

AutopilotStatus Due(local_seconds next, int made = 0, int failed = 0) {
    return {made, failed, next};
}

RoundReport Report(RoundEnd end, int made = 0, int failed = 0, std::string message = {}) {
    return {end, made, failed, std::move(message)};
}

// Minutes since midnight become hh:mm in the caption: 10 * 60 + 30 = 630 shows as 10:30.
// RacesListedOn matches whole date texts only, so "2024/05/250" is not counted and two rows match
// kDay.
TEST(AutopilotSession, CaptionAndTheRacesOfToday) {
    EXPECT_EQ(StartCaption(AutopilotHours{}), "自動取得開始（09:00～17:00）");
    EXPECT_EQ(StartCaption(AutopilotHours{minutes{10 * 60 + 30}, minutes{16 * 60}}),
              "自動取得開始（10:30～16:00）");
    const std::vector<std::string> rows = {"2024/05/25", "2024/05/26", "2024/05/25", "2024/05/250"};
    EXPECT_EQ(RacesListedOn(rows, kDay), 2);
    EXPECT_EQ(RacesListedOn(rows, kDay + days{2}), 0);
}

TEST(AutopilotSession, StartsOrSaysWhyNot) {
    // Each row either expects a refusal with the given text and an idle session, or expects a
    // start whose first round is firstRound.
    struct Case {
        int listed;
        local_seconds now;
        std::optional<local_seconds> next; // the status's next request
        const char* refusal;               // nullptr: it starts
        local_seconds firstRound;
    };
    // The rows cover these cases. With no listed races, Start refuses even at noon. At 17:01 it
    // refuses, but at 17:00:59 it still starts. When the status has no next request, it refuses. A
    // next request already past, such as 12:00 at 12:00:30, becomes the first round. A later one,
    // such as 12:04, is waited for. Before the hours, the round comes at the status's 09:00.
    const Case cases[] = {
        {0, At(12, 0), At(12, 0), "本日 2024/05/25 のレースがレース一覧にありません", {}},
        {36, At(17, 1), At(17, 1), "本日の自動取得の時間 09:00～17:00 は終わりました", {}},
        {36, At(16, 50), std::nullopt, "本日 09:00～17:00 に取得するものはもうありません", {}},
        {36, At(17, 0, 59), At(17, 0), nullptr, At(17, 0)},
        {36, At(12, 0, 30), At(12, 0), nullptr, At(12, 0)},
        {36, At(12, 0, 30), At(12, 4), nullptr, At(12, 4)},
        {36, At(7, 45), At(9, 0), nullptr, At(9, 0)},
    };
    for (const Case& c : cases) {
        AutopilotSession session;
        AutopilotStatus status{3, 0, c.next};
        auto refusal = session.Start(kDay, c.listed, AutopilotHours{}, status, c.now);
        // A refusal must leave everything as before Start: not running, an empty panel, start
        // enabled and stop disabled.
        if (c.refusal) {
            EXPECT_EQ(refusal.value_or("(started)"), c.refusal);
            EXPECT_FALSE(session.Running());
            EXPECT_EQ(session.PanelText(), "");
            EXPECT_TRUE(session.Menu().start);
            EXPECT_FALSE(session.Menu().stop);
            continue;
        }
        // The streamed text is evaluated only when the check fails, that is, when a refusal is
        // present.
        EXPECT_FALSE(refusal) << *refusal;
        EXPECT_TRUE(session.Running());
        EXPECT_EQ(session.NextRound(), c.firstRound);
        // While running, the panel text equals StatusText of the status given to Start, with made
        // 3 and failed 0.
        EXPECT_EQ(session.PanelText(), StatusText(status, kDay));
        EXPECT_FALSE(session.Menu().start);
        EXPECT_TRUE(session.Menu().stop);
    }
}

TEST(AutopilotSession, RoundsFollowTheClockUntilTheHoursEnd) {
    AutopilotSession session;
    ASSERT_FALSE(session.Start(kDay, 36, AutopilotHours{}, Due(At(12, 0)), At(12, 0)));
    EXPECT_EQ(session.OnTick(At(12, 0)), AutopilotSession::Tick::Round);
    session.RoundBegun(At(12, 0), false);
    // Between RoundBegun and RoundEnded, ticks report Nothing and the manual item is disabled.
    EXPECT_EQ(session.OnTick(At(12, 1)), AutopilotSession::Tick::Nothing) << "rounds never overlap";
    EXPECT_FALSE(session.Menu().manual);
    session.RequestDone(true);
    session.RequestDone(false);
    // The counts come from the two RequestDone calls. The next time, 12:00, is still the one from
    // Start's status.
    EXPECT_EQ(session.PanelText(), "自動取得中 次回 12:00 完了 1 失敗 1");
    // The failed request is due again: the next round at the next minute.
    RoundOutcome out = session.RoundEnded(Report(RoundEnd::Done, 1, 1), Due(At(12, 0, 40), 1, 1));
    EXPECT_EQ(out.message, "");
    EXPECT_EQ(out.panel4, "");
    EXPECT_EQ(session.NextRound(), At(12, 1));
    EXPECT_EQ(session.OnTick(At(12, 0, 59)), AutopilotSession::Tick::Nothing);
    EXPECT_EQ(session.OnTick(At(12, 1)), AutopilotSession::Tick::Round);
    session.RoundBegun(At(12, 1), false);
    session.RoundEnded(Report(RoundEnd::Done, 1), Due(At(12, 5), 2, 1));
    // The panel now shows the counts of the status passed to RoundEnded, 2 and 1, not totals added
    // up from the reports.
    EXPECT_EQ(session.PanelText(), "自動取得中 次回 12:05 完了 2 失敗 1");
    EXPECT_EQ(session.OnTick(At(12, 4, 59)), AutopilotSession::Tick::Nothing);
    EXPECT_EQ(session.OnTick(At(12, 5)), AutopilotSession::Tick::Round);
    // RoundBegun was not called after the 12:05 tick, so a round is still reported due up to the
    // last second of 17:00.
    EXPECT_EQ(session.OnTick(At(17, 0, 59)), AutopilotSession::Tick::Round);
    // The first tick past the hours stops the session and clears the panel. Ticks after that do
    // nothing.
    EXPECT_EQ(session.OnTick(At(17, 1)), AutopilotSession::Tick::HoursOver);
    EXPECT_FALSE(session.Running());
    EXPECT_EQ(session.PanelText(), "");
    EXPECT_EQ(session.OnTick(At(17, 2)), AutopilotSession::Tick::Nothing);
}

TEST(AutopilotSession, EndsWhenNothingMoreFallsDue) {
    AutopilotSession session;
    ASSERT_FALSE(session.Start(kDay, 36, AutopilotHours{}, Due(At(16, 40)), At(16, 40)));
    session.RoundBegun(At(16, 40), false);
    // With no next request, the round's end also ends the session. The summary uses the status's
    // 80 and 2, not the report's 1.
    RoundOutcome out = session.RoundEnded(Report(RoundEnd::Done, 1), AutopilotStatus{80, 2, std::nullopt});
    EXPECT_EQ(out.panel4, "自動取得終了 完了 80 失敗 2");
    EXPECT_EQ(out.message, "");
    EXPECT_FALSE(session.Running());
}

TEST(AutopilotSession, StoppedDuringARound) {
    AutopilotSession session;
    ASSERT_FALSE(session.Start(kDay, 36, AutopilotHours{}, Due(At(12, 0)), At(12, 0)));
    session.RoundBegun(At(12, 0), false);
    // Stop during a round takes effect at once. Until the round ends, the panel shows a stopping
    // text, and the stop and manual items are disabled.
    session.Stop();
    EXPECT_FALSE(session.Running());
    EXPECT_EQ(session.PanelText(), "自動取得中止中");
    EXPECT_FALSE(session.Menu().stop);
    EXPECT_FALSE(session.Menu().manual);
    RoundOutcome out = session.RoundEnded(Report(RoundEnd::Interrupted, 1), Due(At(12, 0), 1));
    EXPECT_EQ(out.panel4, "自動取得中止 完了 1（残りは次回）");
    EXPECT_EQ(out.message, "");
    // Once the interrupted round ends, the panel clears and start is enabled again. A tick at
    // 12:01 then starts nothing.
    EXPECT_EQ(session.PanelText(), "");
    EXPECT_FALSE(session.Running());
    EXPECT_TRUE(session.Menu().start);
    EXPECT_EQ(session.OnTick(At(12, 1)), AutopilotSession::Tick::Nothing);
}

TEST(AutopilotSession, ManualRounds) {
    AutopilotSession session;
    // A manual round is refused for a day with no listed races, with the same text Start uses.
    EXPECT_EQ(session.ManualRound(kDay, 0, AutopilotHours{}).value_or(""),
              "本日 2024/05/25 のレースがレース一覧にありません");
    ASSERT_FALSE(session.ManualRound(kDay, 36, AutopilotHours{}));
    session.RoundBegun(At(12, 0, 10), true);
    // A second manual round while one is in progress is refused.
    EXPECT_EQ(session.ManualRound(kDay, 36, AutopilotHours{}).value_or(""), "取得中です");
    EXPECT_TRUE(session.Menu().stop) << "a manual round can be stopped";
    EXPECT_EQ(session.PanelText(), "") << "the autopilot does not run";
    RoundOutcome out = session.RoundEnded(Report(RoundEnd::Done, 14, 1), Due(At(12, 0), 14, 1));
    // The time in the summary is RoundBegun's 12:00:10 shown as hh:mm.
    EXPECT_EQ(out.panel4, "手動取得 12:00 完了 14 失敗 1");
    EXPECT_FALSE(session.Running());

    ASSERT_FALSE(session.ManualRound(kDay, 36, AutopilotHours{}));
    session.RoundBegun(At(12, 0, 20), true);
    out = session.RoundEnded(Report(RoundEnd::Done), Due(At(12, 1), 14));
    // A round that made nothing reports that nothing was due, plus the status's next time, 12:01.
    EXPECT_EQ(out.panel4, "手動取得 12:00 取得対象なし 次回 12:01");

    ASSERT_FALSE(session.ManualRound(kDay, 36, AutopilotHours{}));
    session.RoundBegun(At(18, 0), true);
    out = session.RoundEnded(Report(RoundEnd::OutsideHours), std::nullopt);
    // OutsideHours needs no status. The summary names the round's time and the hours.
    EXPECT_EQ(out.panel4, "手動取得 18:00 は取得時間 09:00～17:00 の外です");

    // While the autopilot runs, a manual round is one of its rounds.
    ASSERT_FALSE(session.Start(kDay, 36, AutopilotHours{}, Due(At(12, 10)), At(12, 2)));
    // With the autopilot started at 12:02, a manual round is accepted. Its end keeps the session
    // running, and the next round comes from the status, 12:10.
    ASSERT_FALSE(session.ManualRound(kDay, 36, AutopilotHours{}));
    session.RoundBegun(At(12, 2), true);
    session.RoundEnded(Report(RoundEnd::Done, 3), Due(At(12, 10), 17));
    EXPECT_TRUE(session.Running());
    EXPECT_EQ(session.NextRound(), At(12, 10));
}

// Each case must end the autopilot. The cases are a report of no races, a log write failure whose
// text is appended to the message, and a JV-Link init error. The init error comes in as
// RoundEnded's third argument even though its report says Done.
TEST(AutopilotSession, FailuresThatEndTheAutopilot) {
    struct Case {
        RoundReport report;
        std::optional<int> jvInitError;
        const char* message;
    };
    const Case cases[] = {
        {Report(RoundEnd::NoRaces), std::nullopt, "本日 2024/05/25 の出馬表がデータフォルダにありません"},
        {Report(RoundEnd::LogFailed, 0, 0, "/h/autopilot/20240525.log: No space left on device"),
         std::nullopt, "取得の記録ができません: /h/autopilot/20240525.log: No space left on device"},
        {Report(RoundEnd::Done), -201, "JvInitエラー:-201 "},
    };
    for (const Case& c : cases) {
        AutopilotSession session;
        ASSERT_FALSE(session.Start(kDay, 36, AutopilotHours{}, Due(At(12, 0)), At(12, 0)));
        session.RoundBegun(At(12, 0), false);
        RoundOutcome out = session.RoundEnded(c.report, std::nullopt, c.jvInitError);
        // starts_with leaves room for any text after the expected part.
        EXPECT_TRUE(out.message.starts_with(c.message)) << out.message;
        EXPECT_FALSE(session.Running());
        EXPECT_EQ(session.PanelText(), "");
    }
}

} // namespace
} // namespace pw::test
