#pragma once
// The window's race-day autopilot without the window: whether it runs, when
// its next round begins, which items of the menu "オッズダウンロード(&D)" work
// and what the status panels show. The window starts and stops it, makes
// the rounds (Autopilot::RunRound, off the window thread) and reports each
// round back here.
//
// Once started, a round begins at once (or when the hours begin), then at
// the first whole minute after the previous round at which a request falls
// due; the autopilot ends by itself when the hours are over or nothing more
// can fall due. Rounds never overlap: a manual round waits for none, it is
// refused while another round runs.

#include "autopilot/Autopilot.h"
#include "autopilot/AutopilotHours.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace pw {

// "自動取得開始（09:00～17:00）".
std::string StartCaption(const AutopilotHours& hours);

// How many of the race list's dates ("yyyy/mm/dd", one per row) are `day`.
int RacesListedOn(const std::vector<std::string>& rowDates, std::chrono::local_days day);

struct AutopilotMenuState {
    bool start = true;  // "自動取得開始（..）"
    bool manual = true; // "手動取得"
    bool stop = false;  // "オッズ取得中止", "オッズ取得および投票中止"
};

// What the window does after a round: a message box (empty: none) and the
// text of panel 4 (the round's outcome).
struct RoundOutcome {
    std::string message;
    std::string panel4;
};

class AutopilotSession {
public:
    // Starts the autopilot for `today` with the day's races the race list
    // holds (`listed`), the hours of the settings file and the status of the
    // day (requests made so far, the next one due). Nothing when it started,
    // else why it cannot (for a message box).
    std::optional<std::string> Start(std::chrono::local_days today, int listed, const AutopilotHours& hours,
                                     const AutopilotStatus& status, std::chrono::local_seconds now);
    // A round now, whether the autopilot runs or not: nothing when it may
    // begin (RoundBegun follows), else why not.
    std::optional<std::string> ManualRound(std::chrono::local_days today, int listed,
                                           const AutopilotHours& hours);
    // The user stops it: no further round; one in progress ends after its
    // request in progress.
    void Stop();

    enum class Tick {
        Nothing,   // not running, a round in progress, or not yet time
        Round,     // a round begins now (RoundBegun follows)
        HoursOver, // the autopilot ended: its hours are over
    };
    // Asked by the window's timer.
    Tick OnTick(std::chrono::local_seconds now);

    void RoundBegun(std::chrono::local_seconds now, bool manual);
    // A request of the round in progress was made (or failed).
    void RequestDone(bool made);
    // The round ended: its report and, when it could be read, the status of
    // the day after it. JV-Link that could not be initialised is reported
    // with jvInitError (the round made no request).
    RoundOutcome RoundEnded(const RoundReport& report, const std::optional<AutopilotStatus>& status,
                            std::optional<int> jvInitError = {});

    bool Running() const { return running_; }
    bool InRound() const { return inRound_; }
    std::chrono::local_days Day() const { return day_; }
    const AutopilotHours& Hours() const { return hours_; }
    // The time the next automatic round begins.
    std::chrono::local_seconds NextRound() const { return nextRound_; }
    AutopilotMenuState Menu() const;
    // The autopilot's status panel: "自動取得中 次回 12:05 完了 24" while it
    // runs, "自動取得中止中" while a stopped round finishes its request; ""
    // when the panel is not shown.
    std::string PanelText() const;

private:
    void End();

    bool running_ = false;
    bool inRound_ = false;
    bool manualRound_ = false;
    bool stopping_ = false;
    std::chrono::local_days day_{};
    AutopilotHours hours_;
    AutopilotStatus status_;
    std::chrono::local_seconds roundStart_{};
    std::chrono::local_seconds nextRound_{};
};

} // namespace pw
