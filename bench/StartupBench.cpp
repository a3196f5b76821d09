// Start-up of the desktop program on a season-sized store, up to the shown
// main window (offscreen platform), against building the meeting and race
// lists alone on the same store. The window should add less than 0.3 s.
//
// The store holds about 3,500 race cards: the sample week generated for 49
// weekends and downloaded through the JV-Link stand-in into one home
// folder. It is built once into a cache folder ($PW_BENCH_CACHE, else
// pursewright-startup-bench in the temporary folder) and reused.

#include "jvlink/JvKAISAI.h"
#include "jvlink/RaceLists.h"
#include "jvlink/SourceJvLink.h"
#include "jvlink/StandInSettings.h"
#include "sample/SampleFolder.h"
#include "sample/SampleGenerate.h"
#include "shell/GlobalState.h"
#include "shell/ui/MainWindow.h"
#include "text/Messages.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr int kWeekends = 49;

class QuietMessages : public pw::Messages {
public:
    void Show(std::string_view text, pw::MessageIcon) override { std::cerr << text << "\n"; }
    bool Ask(std::string_view) override { return false; }
};

fs::path CacheHome() {
    const char* cache = std::getenv("PW_BENCH_CACHE");
    fs::path root =
        cache && *cache ? fs::path(cache) : fs::temp_directory_path() / "pursewright-startup-bench";
    return root / "home";
}

// Builds the season's store once; later runs find the stamp and reuse it.
const std::string& SeasonHome() {
    static const std::string home = [] {
        fs::path dir = CacheHome();
        fs::path stamp = dir / "season.done";
        if (fs::exists(stamp)) {
            return dir.string();
        }
        std::cerr << "building the season store in " << dir << " (once)\n";
        fs::remove_all(dir);
        pw::GlobalState state = pw::StartSession(dir.string());
        pw::sample::Date saturday{2024, 12, 28};
        QuietMessages messages;
        pw::NullProgress progress;
        for (int w = 0; w < kWeekends; ++w) {
            std::string source = (dir / "JVSource").string();
            fs::remove_all(source);
            fs::remove_all(pw::DefaultSaveFolder(state.Home));
            auto week = pw::sample::GenerateSampleWeek(1 + w, saturday);
            pw::sample::WriteSampleFolder(source, week);
            pw::WriteStandInSource(state.Home, source);
            pw::SourceJvLink jv(state.Home);
            jv.JVInit(pw::SoftwareId);
            pw::JvKAISAI kaisai(jv, progress, messages, state.DenDir);
            kaisai.JvOpen("RACE", std::chrono::year{2024} / 12 / 31);
            saturday = pw::sample::AddDays(saturday, -7);
        }
        fs::remove_all(dir / "JVSource");
        std::ofstream(stamp) << kWeekends << "\n";
        return dir.string();
    }();
    return home;
}

QApplication& App() {
    static int argc = 1;
    static char name[] = "StartupBench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

const std::chrono::local_seconds kNow = std::chrono::local_days{std::chrono::year{2025} / 1 / 1};

void BM_ListMeetings(benchmark::State& state) {
    pw::GlobalState session = pw::StartSession(SeasonHome());
    size_t races = 0;
    for (auto _ : state) {
        pw::RaceListWindow window;
        benchmark::DoNotOptimize(pw::ListMeetings(window, session.DenDir, kNow));
        races = window.races.Count();
    }
    state.counters["races"] = static_cast<double>(races);
}
BENCHMARK(BM_ListMeetings)->Unit(benchmark::kMillisecond);

// Main's steps 3 to 23: the session, JV-Link, the window with its lists
// filled, shown.
void BM_StartupToShownWindow(benchmark::State& state) {
    const std::string& home = SeasonHome();
    App();
    QuietMessages messages;
    size_t races = 0;
    for (auto _ : state) {
        pw::GlobalState session = pw::StartSession(home);
        auto jv = pw::OpenJvLink(session.Home);
        pw::MainWindowHooks hooks;
        hooks.messages = &messages;
        hooks.jvLinkSettings = [] { return false; };
        hooks.exit = [](int) {};
        auto window = std::make_unique<pw::MainWindow>(session, *jv, hooks);
        window->Start();
        QCoreApplication::processEvents();
        window->show();
        QCoreApplication::processEvents();
        races = window->lists().races.Count();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["races"] = static_cast<double>(races);
}
BENCHMARK(BM_StartupToShownWindow)->Unit(benchmark::kMillisecond);

} // namespace
