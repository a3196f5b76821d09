#pragma once
// The main window's menu "オッズダウンロード(&D)": "自動取得開始（..）" starts
// the race-day autopilot for today's races, "手動取得" makes one round now,
// "オッズ取得中止" and "オッズ取得および投票中止" stop it (the program does not
// vote: both stop the same way). While it runs, status panel 6 shows it
// ("自動取得中 次回 12:05 完了 24").
//
// Rounds run on a thread of their own with a JV-Link of their own, so the
// window stays responsive; a round holds the race data folder's lock, so a
// download the window starts meanwhile waits for the round (and a round for
// it). The round's progress goes to panels 4 and 5 unless a command of the
// window runs. The end of the program stops the autopilot and waits for the
// request in progress, so nothing is left half-written.

#include "autopilot/AutopilotSession.h"
#include "text/Messages.h"

#include <QObject>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class QAction;
class QTimer;

namespace pw {

class JvLink;
class MainWindow;

// What the autopilot asks of its surroundings; tests replace these.
struct AutopilotMenuHooks {
    // The clock, asked on the rounds' thread too; none: the local time.
    std::function<std::chrono::local_seconds()> clock;
    // The rounds' JV-Link, used on their thread only; none: the program's
    // JV-Link of the home folder.
    std::function<std::unique_ptr<JvLink>()> jvLink;
    // Messages; none: message boxes over the main window.
    Messages* messages = nullptr;
    // Milliseconds between two looks at the clock.
    int tickMilliseconds = 1000;
};

class AutopilotMenu : public QObject {
    Q_OBJECT
public:
    using Hooks = AutopilotMenuHooks;
    // The status bar panel of the autopilot.
    static constexpr int kPanel = 6;

    // Shows the menu and gives its items their actions; the main window has
    // been started.
    explicit AutopilotMenu(MainWindow& window, Hooks hooks = {});
    ~AutopilotMenu() override;

    void StartAutopilot(); // "自動取得開始（..）"
    void ManualRound();    // "手動取得"
    void StopAutopilot();  // "オッズ取得中止", "オッズ取得および投票中止"
    // The program ends: stops the autopilot and waits for the request in
    // progress.
    void Shutdown();

    // The clock of the next look and round on (a tool showing a race day
    // that is not today).
    void SetClock(std::function<std::chrono::local_seconds()> clock) { hooks_.clock = std::move(clock); }

    const AutopilotSession& session() const { return session_; }
    // The menu's four items: start, manual round, the two stops.
    QAction* item(int index) const { return items_[static_cast<size_t>(index)]; }

private:
    class RoundProgress;
    class RoundMessages;

    void OnTick();
    void BeginRound(bool manual);
    void RoundFinished(const RoundReport& report, const std::optional<AutopilotStatus>& status,
                       std::optional<int> jvInitError);
    void ShowState();
    void SetProgressText(int panel, const std::string& text);
    void UpdateCaption();
    int RacesListedToday(std::chrono::local_days today) const;
    std::chrono::local_seconds Now() const;
    Messages& messages();

    MainWindow& window_;
    Hooks hooks_;
    std::unique_ptr<Messages> ownMessages_;
    std::array<QAction*, 4> items_{};
    QTimer* timer_ = nullptr;
    AutopilotSession session_;
    std::unique_ptr<JvLink> jvLink_; // the rounds' JV-Link
    std::thread worker_;             // the round in progress
    std::atomic<bool> stop_{false};
    std::atomic<bool> workerDone_{true};
    bool shuttingDown_ = false;
};

// Adds the autopilot to a started main window (the object lives as long as
// the window) and has the window's end stop it.
AutopilotMenu* InstallAutopilot(MainWindow& window, AutopilotMenuHooks hooks = {});

} // namespace pw
