// watch: the race-day autopilot in a terminal, or one round of it for cron
// and systemd timers.

#include "app/cli/Cli.h"
#include "app/cli/CliUi.h"
#include "autopilot/Autopilot.h"
#include "jvlink/JvErrText.h"
#include "jvlink/RaceLists.h"
#include "jvlink/SourceJvLink.h"
#include "shell/GlobalState.h"

#include <csignal>
#include <memory>
#include <ostream>
#include <thread>

namespace pw::cli {
namespace {

using namespace std::chrono;

// 128 plus the signal number 2, the status shells give a program ended by SIGINT.
constexpr int kStoppedStatus = 130; // stopped by Ctrl+C (SIGINT) or SIGTERM

// The only kind of variable a signal handler may set; the watch loops and the autopilot's stop
// hook poll it.
volatile std::sig_atomic_t stopRequested = 0;

// Only raises the flag; everything else happens in the loops that poll it.
void RequestStop(int) {
    stopRequested = 1;
}

// Ctrl+C and SIGTERM stop the watch after the request in progress; a second
// Ctrl+C ends the program at once (its writes are atomic, so nothing is left
// half-written either way).
class StopSignals {
public:
    // The flag is reset so an earlier stop does not end this watch. SA_RESETHAND puts the default
    // action back after the first signal, which is why a second Ctrl+C ends the program at once.
    // The handlers in place before are saved for the destructor.
    StopSignals() {
        stopRequested = 0;
        struct sigaction action {};
        action.sa_handler = RequestStop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    // Puts back the handlers saved by the constructor.
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    // One object owns the saved handlers, so copies are not allowed.
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static bool Requested() { return stopRequested != 0; }

private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

// The parsed arguments; `at` is the --at clock, set only with --once.
struct WatchArgs {
    local_days day{};
    AutopilotHours hours;
    bool once = false;
    std::optional<minutes> at;
};

// Returns 2 so Watch can return it as the exit status.
int Usage(Context& ctx) {
    ctx.err << "usage: pursewright-cli [--home DIR] watch yyyymmdd [--from hh:mm] [--to hh:mm]\n"
               "       pursewright-cli [--home DIR] watch yyyymmdd --once [--at hh:mm] [--from hh:mm] [--to "
               "hh:mm]\n";
    return 2;
}

// The arguments; the hours of the settings file unless --from or --to give
// others. False (with a message) when they are not valid.
bool ParseArgs(Context& ctx, const GlobalState& state, WatchArgs& args) {
    // No arguments at all gives just the usage, with no message of its own.
    if (ctx.args.empty()) {
        return false;
    }
    auto day = ParseDayKey(ctx.args[0]);
    if (!day) {
        ctx.err << "pursewright-cli: \"" << ctx.args[0] << "\" is not a date yyyymmdd\n";
        return false;
    }
    args.day = *day;
    // The settings file's hours are read first, so --from and --to override them.
    args.hours = ReadAutopilotHours(state.IniPath);
    for (size_t i = 1; i < ctx.args.size(); ++i) {
        const std::string& a = ctx.args[i];
        if (a == "--once") {
            args.once = true;
            continue;
        }
        // A value option takes the next argument only when one follows; a trailing "--from" falls
        // through to the unexpected-argument message.
        if ((a == "--from" || a == "--to" || a == "--at") && i + 1 < ctx.args.size()) {
            auto clock = ParseClock(ctx.args[++i]);
            if (!clock) {
                ctx.err << "pursewright-cli: " << a << " \"" << ctx.args[i] << "\" is not a time hh:mm\n";
                return false;
            }
            (a == "--from" ? args.hours.from : a == "--to" ? args.hours.to : args.at.emplace()) = *clock;
            continue;
        }
        ctx.err << "pursewright-cli: unexpected argument \"" << a << "\"\n";
        return false;
    }
    // --at sets the clock of a single round, so a live watch rejects it.
    if (args.at && !args.once) {
        ctx.err << "pursewright-cli: --at goes with --once\n";
        return false;
    }
    // The hours must start strictly before they end: --from 10:00 --to 10:00 is rejected.
    if (args.hours.from >= args.hours.to) {
        ctx.err << "pursewright-cli: the hours " << HoursText(args.hours)
                << " do not start before they end\n";
        return false;
    }
    return true;
}

// The watch of one day in a terminal or once: its autopilot, JV-Link and
// what goes to the terminal.
class DayWatch {
public:
    // progress_ is built from live_, which is declared before it, so live_ is set first.
    DayWatch(Context& ctx, const GlobalState& state, const WatchArgs& args)
        : ctx_(ctx), state_(state), args_(args),
          pilot_(state.Home, state.DenDir, state.AppSettings.OdzSave, args.day, args.hours),
          live_(IsLiveTerminal(ctx.out)), progress_(ctx.out, live_), jvLink_(OpenJvLink(state.Home)) {
        // Each logged request prints one line, clearing the progress line first so the two do not
        // mix.
        pilot_.OnRequest([this](const LoggedRequest& entry) {
            progress_.ClearLine();
            ctx_.out << RequestLine(entry, " ") << "\n" << std::flush;
        });
        // The autopilot polls the same flag, stopping between requests and while waiting for the
        // store.
        pilot_.StopWhen([] { return StopSignals::Requested(); });
    }

    // One round as if the clock read `now`.
    int Once(local_seconds now) {
        // A single round does not wait: a busy store ends it with status 1.
        pilot_.WaitForStore(false);
        int status = 0;
        RoundReport report;
        if (!Round(now, report, status)) {
            return status;
        }
        // A round that made and failed nothing says why: when the next request falls due, or that
        // none will within the hours.
        if (report.made + report.failed == 0) {
            AutopilotStatus s = pilot_.Status(now);
            ctx_.out << "nothing is due at " << ClockText(TimeOfDay(now)) << "; "
                     << (s.next ? "the next request falls due at " + WhenText(*s.next, args_.day)
                                : "no more requests fall due within " + HoursText(args_.hours))
                     << "\n";
        }
        return status;
    }

    // Rounds every minute until the hours end, nothing more can fall due, or
    // Ctrl+C.
    int Live() {
        // The live watch waits for the store, printing a notice when the wait begins.
        pilot_.WaitForStore(true, [this] {
            progress_.ClearLine();
            ctx_.err << "pursewright-cli: another download is writing to " << state_.DenDir
                     << "; waiting for it to end\n"
                     << std::flush;
        });
        const local_seconds start = args_.day + args_.hours.from;
        const local_seconds end = args_.day + args_.hours.to;
        // Minutes are compared, so the last minute of the hours is still watched: with the hours
        // ending at 17:00, 17:00:40 floors to 17:00, which is not past the end.
        if (floor<minutes>(LocalNow()) > end) {
            ctx_.err << "pursewright-cli: the hours " << HoursText(args_.hours) << " of "
                     << SlashDay(args_.day) << " are over\n";
            return 1;
        }
        ctx_.out << "watching " << SlashDay(args_.day) << " " << HoursText(args_.hours) << " (Ctrl+C stops)\n"
                 << std::flush;
        bool toldWaiting = false;
        int status = 0;
        // One pass a minute until the hours end, nothing more can fall due, a round ends the
        // watch, or a stop is asked for.
        while (!StopSignals::Requested()) {
            const local_seconds now = LocalNow();
            if (floor<minutes>(now) > end) {
                progress_.ClearLine();
                ctx_.out << "the hours " << HoursText(args_.hours) << " have ended\n";
                return status;
            }
            // Before the hours start the wait is announced once, then the loop sleeps minute by
            // minute.
            if (now < start) {
                if (!toldWaiting) {
                    ctx_.out << "waiting for " << WhenText(start, floor<days>(now)) << "\n" << std::flush;
                    toldWaiting = true;
                }
                SleepToNextMinute();
                continue;
            }
            RoundReport report;
            if (!Round(now, report, status)) {
                return status;
            }
            // The clock is read again, since the round's requests may have taken time.
            AutopilotStatus s = pilot_.Status(LocalNow());
            if (!s.next) {
                progress_.ClearLine();
                ctx_.out << "no more requests fall due within " << HoursText(args_.hours) << " (" << s.made
                         << " made)\n";
                return status;
            }
            progress_.SetText(4, StatusText(s, args_.day));
            SleepToNextMinute();
        }
        progress_.ClearLine();
        ctx_.err << "pursewright-cli: watch stopped\n";
        // A stop asked for between rounds ends with the signal status.
        return kStoppedStatus;
    }

private:
    // Runs a round; false when the watch has to end, with its exit status.
    bool Round(local_seconds now, RoundReport& report, int& status) {
        // The source folder is checked before every round, so the watch ends if it is no longer
        // there.
        if (!HasSourceFolder(ctx_)) {
            status = 1;
            return false;
        }
        // JV-Link is initialised before every round; a failure ends the watch with status 1.
        if (int r = jvLink_->JVInit(SoftwareId); r != 0) {
            ctx_.err << "pursewright-cli: JVInit: " << JvErrText(r) << "\n";
            status = 1;
            return false;
        }
        report = pilot_.RunRound(*jvLink_, now, progress_);
        if (report.made > 0) {
            // std::max keeps the worst status, so a later good export cannot hide an earlier
            // failure.
            status = std::max(status, ExportAfterDownload(ctx_, state_));
        }
        if (report.failed > 0) {
            // A failed request marks the exit status but does not end the watch.
            status = 1; // shown on its request's line
        }
        // Only a completed round lets the watch go on; every other end stops it.
        switch (report.end) {
        case RoundEnd::Done:
            return true;
        case RoundEnd::OutsideHours:
            // Being outside the hours goes to stdout and leaves the status as it was.
            ctx_.out << report.message << "\n";
            return false;
        case RoundEnd::Interrupted:
            progress_.ClearLine();
            ctx_.err << "pursewright-cli: " << report.message << "\n";
            status = kStoppedStatus;
            return false;
        case RoundEnd::NoRaces:
            progress_.ClearLine();
            ctx_.err << "pursewright-cli: " << report.message
                     << " (download RACE, or choose a day of the meetings command)\n";
            status = 1;
            return false;
        case RoundEnd::StoreBusy:
        case RoundEnd::LogFailed:
            progress_.ClearLine();
            ctx_.err << "pursewright-cli: " << report.message << "\n";
            status = 1;
            return false;
        }
        // Any other value ends the watch too.
        return false;
    }

    // Sleeps until the clock reaches the next whole minute, or Ctrl+C.
    static void SleepToNextMinute() {
        // Polls every 200 ms so a stop is noticed quickly; at 10:05:37 it returns once the clock
        // floors to 10:06.
        const local_seconds minute = floor<minutes>(LocalNow());
        while (!StopSignals::Requested() && floor<minutes>(LocalNow()) <= minute) {
            std::this_thread::sleep_for(milliseconds(200));
        }
    }

    // These refer to objects of Watch, which outlive the DayWatch.
    Context& ctx_;
    const GlobalState& state_;
    const WatchArgs& args_;
    Autopilot pilot_;
    bool live_;
    CliProgress progress_;
    std::unique_ptr<JvLink> jvLink_;
};

} // namespace

// watch yyyymmdd [--from hh:mm] [--to hh:mm] [--once [--at hh:mm]]: the
// real-time requests of the day's races as their posts come near.
int Watch(Context& ctx) {
    // The session comes first because the default hours are read from its settings file.
    GlobalState state = StartSession(ctx.home);
    WatchArgs args;
    if (!ParseArgs(ctx, state, args)) {
        return Usage(ctx);
    }
    // Declared before the watch, so the handlers are restored only after the watch is destroyed.
    StopSignals signals;
    DayWatch watch(ctx, state, args);
    if (args.once) {
        // --at runs the round as if the watched day's clock read that time; without it the real
        // time is used.
        return watch.Once(args.at ? args.day + *args.at : LocalNow());
    }
    return watch.Live();
}

} // namespace pw::cli
