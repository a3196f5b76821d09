/*
 * A state machine the window drives: Start or ManualRound, then RoundBegun, RequestDone for each
 * request and RoundEnded, with OnTick from the timer deciding when an automatic round begins.
 * running_ means the autopilot is on; inRound_ means a round, manual or automatic, is in progress.
 * stopping_ is set only when Stop comes during a round, and RoundEnded clears it. nextRound_ is
 * recomputed from the status of the day after every round.
 */
#include "autopilot/AutopilotSession.h"

#include "jvlink/JvErrText.h"

#include <algorithm>

namespace pw {

using namespace std::chrono;

std::string StartCaption(const AutopilotHours& hours) {
    return "自動取得開始（" + HoursText(hours) + "）";
}

int RacesListedOn(const std::vector<std::string>& rowDates, local_days day) {
    const std::string date = SlashDay(day);
    return static_cast<int>(std::count(rowDates.begin(), rowDates.end(), date));
}

namespace {

std::string NoRacesText(local_days day) {
    return "本日 " + SlashDay(day) + " のレースがレース一覧にありません";
}

std::string CountText(int made, int failed) {
    return "完了 " + std::to_string(made) + (failed > 0 ? " 失敗 " + std::to_string(failed) : "");
}

} // namespace

std::optional<std::string> AutopilotSession::Start(local_days today, int listed, const AutopilotHours& hours,
                                                   const AutopilotStatus& status, local_seconds now) {
    if (running_) {
        return std::nullopt;
    }
    if (listed == 0) {
        return NoRacesText(today);
    }
    // Only whole minutes are compared, so the end minute itself still counts: with hours ending at
    // 17:00, a start at 17:00:40 passes, and one at 17:01 is refused.
    if (floor<minutes>(now) > today + hours.to) {
        return "本日の自動取得の時間 " + HoursText(hours) + " は終わりました";
    }
    if (!status.next) {
        return "本日 " + HoursText(hours) + " に取得するものはもうありません";
    }
    running_ = true;
    stopping_ = false;
    day_ = today;
    hours_ = hours;
    status_ = status;
    // The first round waits for the current minute, the start of the hours and the next due
    // request: at 08:40 with hours from 09:00 and the next request at 08:41, it begins at 09:00.
    nextRound_ =
        std::max({local_seconds{floor<minutes>(now)}, local_seconds{today + hours.from}, *status.next});
    // A manual round that began at 10:12:20 puts the first automatic round at 10:13 or later.
    if (inRound_) {
        // A manual round in progress: the next one follows it.
        nextRound_ = std::max(nextRound_, local_seconds{floor<minutes>(roundStart_) + minutes{1}});
    }
    return std::nullopt;
}

std::optional<std::string> AutopilotSession::ManualRound(local_days today, int listed,
                                                         const AutopilotHours& hours) {
    if (inRound_) {
        return "取得中です";
    }
    // While the autopilot runs, its own day and hours are kept, so a manual round follows the
    // schedule it was started with.
    if (!running_) {
        if (listed == 0) {
            return NoRacesText(today);
        }
        day_ = today;
        hours_ = hours;
    }
    return std::nullopt;
}

void AutopilotSession::Stop() {
    running_ = false;
    // stopping_ is true only while a round is still running, so the panel reads "stopping" until
    // RoundEnded clears it.
    stopping_ = inRound_;
}

void AutopilotSession::End() {
    running_ = false;
}

AutopilotSession::Tick AutopilotSession::OnTick(local_seconds now) {
    if (!running_ || inRound_) {
        return Tick::Nothing;
    }
    // This is the same whole-minute test as Start's, so the autopilot ends at the first tick after
    // the last minute of its hours.
    if (floor<minutes>(now) > day_ + hours_.to) {
        End();
        return Tick::HoursOver;
    }
    return now >= nextRound_ ? Tick::Round : Tick::Nothing;
}

void AutopilotSession::RoundBegun(local_seconds now, bool manual) {
    inRound_ = true;
    manualRound_ = manual;
    roundStart_ = now;
}

void AutopilotSession::RequestDone(bool made) {
    // Counts advance during the round so the panel shows progress; RoundEnded replaces them with
    // the status read from the log when one is given.
    ++(made ? status_.made : status_.failed);
}

RoundOutcome AutopilotSession::RoundEnded(const RoundReport& report,
                                          const std::optional<AutopilotStatus>& status,
                                          std::optional<int> jvInitError) {
    inRound_ = false;
    stopping_ = false;
    // When the status could not be read, the counts kept by RequestDone stand in its place.
    if (status) {
        status_ = *status;
    }
    RoundOutcome out;
    const std::string what = manualRound_ ? "手動取得" : "自動取得";
    // A JV-Link that could not be initialised ends the autopilot, even after a manual round.
    if (jvInitError) {
        out.message = "JvInitエラー:" + std::to_string(*jvInitError) + " " + JvErrText(*jvInitError);
        End();
        return out;
    }
    switch (report.end) {
    case RoundEnd::Done:
        // A finished automatic round sets no panel 4 text; its counts reach the user through
        // PanelText.
        if (manualRound_) {
            out.panel4 = what + " " + ClockText(TimeOfDay(roundStart_)) + " ";
            if (report.made + report.failed == 0) {
                out.panel4 += "取得対象なし";
                if (status_.next) {
                    out.panel4 += " 次回 " + WhenText(*status_.next, day_);
                }
            } else {
                out.panel4 += CountText(report.made, report.failed);
            }
        }
        break;
    case RoundEnd::OutsideHours:
        out.panel4 =
            what + " " + ClockText(TimeOfDay(roundStart_)) + " は取得時間 " + HoursText(hours_) + " の外です";
        break;
    case RoundEnd::NoRaces:
        out.message = "本日 " + SlashDay(day_) + " の出馬表がデータフォルダにありません";
        End();
        break;
    case RoundEnd::StoreBusy:
    case RoundEnd::Interrupted:
        out.panel4 = what + "中止 " + CountText(report.made, report.failed) + "（残りは次回）";
        break;
    case RoundEnd::LogFailed:
        out.message = "取得の記録ができません: " + report.message;
        End();
        break;
    }
    // Example: a round that began at 10:12:40 with the next request due at 10:12 sets the next
    // round to 10:13, so rounds are at least a minute apart.
    if (running_) {
        if (!status_.next) {
            out.panel4 = "自動取得終了 " + CountText(status_.made, status_.failed);
            End();
        } else {
            nextRound_ = std::max(local_seconds{floor<minutes>(roundStart_) + minutes{1}}, *status_.next);
        }
    }
    return out;
}

AutopilotMenuState AutopilotSession::Menu() const {
    // Start works only when the autopilot is off, a manual round only when no round runs, and stop
    // while it runs or during a round not already stopping.
    return {!running_, !inRound_, running_ || (inRound_ && !stopping_)};
}

std::string AutopilotSession::PanelText() const {
    if (stopping_) {
        return "自動取得中止中";
    }
    return running_ ? StatusText(status_, day_) : std::string();
}

} // namespace pw
