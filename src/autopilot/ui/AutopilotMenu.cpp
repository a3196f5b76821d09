/*
 * The window-thread half of the race-day autopilot. The constructor binds the first four
 * non-separator actions of the odds menu to start, manual round and stop, and starts a timer whose
 * OnTick asks the AutopilotSession what is due. A round runs on worker_ with copies of the window
 * state and a JV-Link kept in jvLink_. Its progress, messages and each logged request come back as
 * queued calls on the window thread, and it ends by posting RoundFinished, which joins the thread
 * and hands the report to the session. stop_ is the flag the round polls, workerDone_ lets
 * Shutdown wait while pumping events, and shuttingDown_ silences whatever arrives after Shutdown.
 */
#include "autopilot/ui/AutopilotMenu.h"

#include "controls/ui/StatusBarWidget.h"
#include "export/ExportSetting.h"
#include "jvlink/JvLink.h"
#include "jvlink/RaceLists.h"
#include "jvlink/SourceJvLink.h"
#include "shell/GlobalState.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MessageBoxes.h"
#include "text/Progress.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

#include <string>
#include <vector>

namespace pw {

using namespace std::chrono;

namespace {

// Runs fn on the thread of `context` (the window thread), unless the object
// is gone by then.
template <typename Fn> void Post(QObject* context, Fn&& fn) {
    // Qt::QueuedConnection defers fn to the context's event loop even when called on the window
    // thread, so session_ and the widgets are only touched there.
    QMetaObject::invokeMethod(context, std::forward<Fn>(fn), Qt::QueuedConnection);
}

} // namespace

// The progress texts of a round, passed to the window thread; the round's
// thread has no events of its own to process.
class AutopilotMenu::RoundProgress : public Progress {
public:
    explicit RoundProgress(AutopilotMenu& menu) : menu_(menu) {}
    void SetText(int panel, std::string_view text) override {
        // The text is copied into the lambda because the string_view need not outlive the queued
        // call.
        Post(&menu_, [menu = &menu_, panel, t = std::string(text)] { menu->SetProgressText(panel, t); });
    }
    // Nothing to pump: the worker has no events, and the window thread processes its own.
    void Pump() override {}

private:
    AutopilotMenu& menu_;
};

// The messages of a round's export, shown on the window thread.
class AutopilotMenu::RoundMessages : public Messages {
public:
    explicit RoundMessages(AutopilotMenu& menu) : menu_(menu) {}
    void Show(std::string_view text, MessageIcon icon) override {
        Post(&menu_, [menu = &menu_, icon, t = std::string(text)] {
            if (!menu->shuttingDown_) {
                menu->messages().Show(t, icon);
            }
        });
    }
    // Any question raised during the round's export takes its "no" branch without being shown.
    bool Ask(std::string_view) override { return false; }

private:
    AutopilotMenu& menu_;
};

AutopilotMenu::AutopilotMenu(MainWindow& window, Hooks hooks)
    : QObject(&window), window_(window), hooks_(std::move(hooks)), timer_(new QTimer(this)) {
    QMenu* menu = window_.oddsMenu();
    size_t n = 0;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && n < items_.size()) {
            items_[n++] = action;
        }
    }
    connect(items_[0], &QAction::triggered, this, &AutopilotMenu::StartAutopilot);
    connect(items_[1], &QAction::triggered, this, &AutopilotMenu::ManualRound);
    connect(items_[2], &QAction::triggered, this, &AutopilotMenu::StopAutopilot);
    // Both stop items share one slot and stop the same way.
    connect(items_[3], &QAction::triggered, this, &AutopilotMenu::StopAutopilot);
    // The hours may have been changed in the settings file meanwhile.
    connect(menu, &QMenu::aboutToShow, this, &AutopilotMenu::UpdateCaption);
    UpdateCaption();
    menu->menuAction()->setVisible(true);
    ShowState();
    connect(timer_, &QTimer::timeout, this, &AutopilotMenu::OnTick);
    // The first look at the clock comes tickMilliseconds after construction; StartAutopilot looks
    // at once.
    timer_->start(hooks_.tickMilliseconds);
}

AutopilotMenu::~AutopilotMenu() {
    // Set before joining so a running round's StopWhen callback sees it and ends early instead of
    // running its whole schedule.
    stop_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

Messages& AutopilotMenu::messages() {
    // The hook wins; otherwise message boxes over the window are created on first use and kept for
    // later calls.
    if (hooks_.messages) {
        return *hooks_.messages;
    }
    if (!ownMessages_) {
        ownMessages_ = std::make_unique<MessageBoxes>(&window_);
    }
    return *ownMessages_;
}

local_seconds AutopilotMenu::Now() const {
    return hooks_.clock ? hooks_.clock() : LocalNow();
}

void AutopilotMenu::UpdateCaption() {
    const AutopilotHours hours =
        session_.Running() ? session_.Hours() : ReadAutopilotHours(window_.state().IniPath);
    items_[0]->setText(QString::fromStdString(StartCaption(hours)));
}

int AutopilotMenu::RacesListedToday(local_days today) const {
    const ListView& races = window_.lists().races;
    std::vector<std::string> dates;
    dates.reserve(races.Count());
    for (size_t row = 0; row < races.Count(); ++row) {
        // Each row's column 7 text is collected, and RacesListedOn counts how many fall on today.
        dates.push_back(races.Text(row, 7));
    }
    return RacesListedOn(dates, today);
}

void AutopilotMenu::StartAutopilot() {
    const local_seconds now = Now();
    const local_days today = floor<days>(now);
    const GlobalState& state = window_.state();
    const AutopilotHours hours = ReadAutopilotHours(state.IniPath);
    AutopilotStatus status;
    try {
        status = Autopilot(state.Home, state.DenDir, state.AppSettings.OdzSave, today, hours).Status(now);
    } catch (const std::exception& e) {
        // If the status cannot be built, the error is shown and the session is not started.
        messages().Show(e.what(), MessageIcon::Error);
        return;
    }
    if (auto refusal = session_.Start(today, RacesListedToday(today), hours, status, now)) {
        messages().Show(*refusal, MessageIcon::Information);
        return;
    }
    UpdateCaption();
    ShowState();
    // Ticks at once so a round already due starts now rather than one tick later.
    OnTick();
}

void AutopilotMenu::ManualRound() {
    const local_days today = floor<days>(Now());
    if (auto refusal = session_.ManualRound(today, RacesListedToday(today),
                                            ReadAutopilotHours(window_.state().IniPath))) {
        messages().Show(*refusal, MessageIcon::Information);
        return;
    }
    BeginRound(true);
}

void AutopilotMenu::StopAutopilot() {
    // Read before Stop. During a round, RoundFinished writes panel 4 when the round ends, so
    // "自動取得中止" is written here only when no round runs.
    const bool inRound = session_.InRound();
    session_.Stop();
    // Read by the running round through StopWhen.
    stop_ = true;
    if (!inRound) {
        SetProgressText(4, "自動取得中止");
    }
    ShowState();
}

void AutopilotMenu::OnTick() {
    if (shuttingDown_) {
        // The timer stops in Shutdown, but a timeout already queued can still arrive.
        return;
    }
    switch (session_.OnTick(Now())) {
    case AutopilotSession::Tick::Nothing:
        break;
    case AutopilotSession::Tick::Round:
        BeginRound(false);
        break;
    case AutopilotSession::Tick::HoursOver:
        SetProgressText(4, "自動取得終了（" + HoursText(session_.Hours()) + "）");
        ShowState();
        break;
    }
}

void AutopilotMenu::BeginRound(bool manual) {
    const local_seconds now = Now();
    if (!jvLink_) {
        // Opened on the first round and reused by later ones; jvLink_ keeps ownership and the
        // thread gets only the raw pointer.
        jvLink_ = hooks_.jvLink ? hooks_.jvLink() : OpenJvLink(window_.state().Home);
    }
    session_.RoundBegun(now, manual);
    // Both flags are reset before the thread starts, so an earlier stop does not end this round
    // and Shutdown's wait sees it as running.
    stop_ = false;
    workerDone_ = false;
    ShowState();
    // The round works on copies: the window's state may change meanwhile.
    worker_ = std::thread([this, state = window_.state(), day = session_.Day(), hours = session_.Hours(), now,
                           jv = jvLink_.get(), clock = hooks_.clock] {
        RoundProgress progress(*this);
        RoundMessages shown(*this);
        RoundReport report;
        std::optional<AutopilotStatus> status;
        std::optional<int> jvInitError;
        // Starts at -1 so a throwing JVInit is reported as an init error of -1.
        int r = -1;
        try {
            r = jv->JVInit(SoftwareId);
        } catch (const std::exception&) {
        }
        if (r != 0) {
            jvInitError = r;
        } else {
            Autopilot pilot(state.Home, state.DenDir, state.AppSettings.OdzSave, day, hours);
            pilot.OnRequest([this](const LoggedRequest& entry) {
                // OnRequest runs on the worker for each logged request; only the made flag travels
                // to the window thread, where the session's counts change.
                Post(this, [this, made = entry.Made()] {
                    session_.RequestDone(made);
                    ShowState();
                });
            });
            pilot.StopWhen([this] { return stop_.load(); });
            pilot.Clock([clock] { return clock ? clock() : LocalNow(); });
            report = pilot.RunRound(*jv, now, progress);
            // Exports only when the round made at least one request.
            if (report.made > 0) {
                ExportAfterDownload(state, progress, shown);
            }
            try {
                status = pilot.Status(clock ? clock() : LocalNow());
            } catch (const std::exception&) {
                // The counts of the round stand; the next round reads the log again.
            }
        }
        // Set before the final Post because Shutdown's wait loop ends on this flag, not on
        // RoundFinished.
        workerDone_ = true;
        Post(this, [this, report, status, jvInitError] { RoundFinished(report, status, jvInitError); });
    });
}

void AutopilotMenu::RoundFinished(const RoundReport& report, const std::optional<AutopilotStatus>& status,
                                  std::optional<int> jvInitError) {
    // Joins the finished thread so the next BeginRound can assign worker_; assigning to a joinable
    // std::thread terminates the program.
    if (worker_.joinable()) {
        worker_.join();
    }
    if (shuttingDown_) {
        return;
    }
    const RoundOutcome outcome = session_.RoundEnded(report, status, jvInitError);
    // Panel 5 is cleared and panel 4 gets the outcome text from the session.
    SetProgressText(5, "");
    SetProgressText(4, outcome.panel4);
    ShowState();
    if (!outcome.message.empty()) {
        messages().Show(outcome.message, MessageIcon::Error);
    }
}

void AutopilotMenu::SetProgressText(int panel, const std::string& text) {
    // A command of the window shows its own progress meanwhile.
    if (!shuttingDown_ && !window_.Busy()) {
        window_.progress().SetText(panel, text);
    }
}

void AutopilotMenu::ShowState() {
    const AutopilotMenuState menu = session_.Menu();
    items_[0]->setEnabled(menu.start);
    items_[1]->setEnabled(menu.manual);
    items_[2]->setEnabled(menu.stop);
    items_[3]->setEnabled(menu.stop);
    StatusBar& bar = window_.lists().status;
    const std::string text = session_.PanelText();
    if (text.empty()) {
        // With no autopilot text, the panel count drops to kPanel - 1 and panel 6 disappears.
        if (bar.PanelCount() >= kPanel) {
            bar.SetPanelCount(kPanel - 1);
        }
    } else {
        if (bar.PanelCount() < kPanel) {
            bar.SetPanelCount(kPanel);
            // Width and auto-size are set only when the panel is first added.
            StatusPanel& panel = bar.Panel(kPanel);
            panel.width = 3000;
            panel.autoSize = PanelAutoSize::Contents;
        }
        bar.SetText(kPanel, text);
    }
    window_.statusBarWidget()->Refresh();
}

void AutopilotMenu::Shutdown() {
    // A second call, for example from the window's end after an earlier Shutdown, does nothing.
    if (shuttingDown_) {
        return;
    }
    session_.Stop();
    stop_ = true;
    timer_->stop();
    ShowState();
    // From here on, queued texts and messages are dropped and OnTick and RoundFinished return
    // early.
    shuttingDown_ = true;
    // The request in progress ends; the window keeps repainting meanwhile.
    while (worker_.joinable() && !workerDone_) {
        // Pumping lets the worker's queued Posts run; user input is held back so no new command
        // starts meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        std::this_thread::sleep_for(milliseconds(5));
    }
    if (worker_.joinable()) {
        worker_.join();
    }
}

AutopilotMenu* InstallAutopilot(MainWindow& window, AutopilotMenuHooks hooks) {
    auto* menu = new AutopilotMenu(window, std::move(hooks));
    // The window's end calls Shutdown through this hook; the menu itself is owned by the window as
    // its QObject parent.
    window.extensions().stopAutopilot = [menu] { menu->Shutdown(); };
    return menu;
}

} // namespace pw
