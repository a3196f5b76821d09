// The odds viewer's work on a whole season in the store:
//
// - the staff scan (the jockey and trainer lists of a year's result files)
//   against only reading the bytes of those files: the scan should cost at
//   most three times the reading, at any size of season;
// - the viewer's load sequence without its window (the grids prepared, the
//   meeting and race lists, the staff scan asked for but not run), which
//   should not grow with the result files, and a click on a meeting day;
// - the payout list of a day, which should follow the day, not the store.
//
// The season is the sample season of PW_BENCH_WEEKS weekends (default 10)
// ending 2026/12/12, as `sample --weeks N` writes it, downloaded ("RACE")
// through the JV-Link stand-in into a home folder. It is built once into a
// cache folder ($PW_BENCH_CACHE, else pursewright-season-bench in the
// temporary folder), one home per number of weekends, and reused.

#include "betting/PayList.h"
#include "jvlink/JvKAISAI.h"
#include "jvlink/RaceLists.h"
#include "jvlink/SourceJvLink.h"
#include "jvlink/StandInSettings.h"
#include "oddsviewer/OddsViewer.h"
#include "records/StorePaths.h"
#include "sample/SampleFolder.h"
#include "shell/GlobalState.h"
#include "text/FileIO.h"
#include "text/Messages.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kDay = "20261212"; // the season's last Saturday

class QuietMessages : public pw::Messages {
public:
    void Show(std::string_view text, pw::MessageIcon) override { std::cerr << text << "\n"; }
    bool Ask(std::string_view) override { return false; }
};

// yyyymmdd of a date.
std::string Digits(std::chrono::year_month_day day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

int Weeks() {
    const char* weeks = std::getenv("PW_BENCH_WEEKS");
    const int n = weeks && *weeks ? std::atoi(weeks) : 10;
    return n >= 1 && n <= 520 ? n : 10;
}

// The home folder of the season, built on first use.
const pw::GlobalState& Season() {
    static const pw::GlobalState state = [] {
        const char* cache = std::getenv("PW_BENCH_CACHE");
        const fs::path root =
            cache && *cache ? fs::path(cache) : fs::temp_directory_path() / "pursewright-season-bench";
        const fs::path home = root / ("weeks" + std::to_string(Weeks()));
        const fs::path stamp = home / "season.done";
        if (!fs::exists(stamp)) {
            std::cerr << "building a season of " << Weeks() << " weekends in " << home << " (once)\n";
            fs::remove_all(home);
            pw::GlobalState s = pw::StartSession(home.string());
            const std::string source = (home / "JVSource").string();
            pw::sample::Date day{};
            pw::sample::ParseYmd(kDay, day);
            pw::sample::WriteSampleSeason(source, 1, pw::sample::WeekendSaturday(day), Weeks());
            pw::WriteStandInSource(s.Home, source);
            pw::SourceJvLink jv(s.Home);
            jv.JVInit(pw::SoftwareId);
            QuietMessages messages;
            pw::NullProgress progress;
            pw::JvKAISAI kaisai(jv, progress, messages, s.DenDir);
            kaisai.JvOpen("RACE");
            fs::remove_all(source);
            fs::remove_all(pw::DefaultSaveFolder(s.Home));
            std::ofstream(stamp) << Weeks() << "\n";
        }
        return pw::StartSession(home.string());
    }();
    return state;
}

// The result files the staff scan of kDay reads: "SE" + year + "*.txt".
const std::vector<std::string>& YearResultFiles() {
    static const std::vector<std::string> files = [] {
        const std::string& den = Season().DenDir;
        std::vector<std::string> paths =
            pw::FolderFileNames(den, [prefix = "SE" + kDay.substr(0, 4)](std::string_view name) {
                return name.starts_with(prefix) && name.ends_with(".txt") &&
                       name.find("00.txt") == std::string_view::npos;
            });
        for (std::string& path : paths) {
            path = den + path;
        }
        return paths;
    }();
    return files;
}

// The floor of the staff scan: the bytes of the year's result files.
void BM_ReadYearResultFiles(benchmark::State& state) {
    const auto& files = YearResultFiles();
    for (auto _ : state) {
        for (const std::string& file : files) {
            auto bytes = pw::ReadFileBytes(file);
            benchmark::DoNotOptimize(bytes);
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ReadYearResultFiles)->Unit(benchmark::kMillisecond);

void BM_StaffScan(benchmark::State& state) {
    pw::StaffPanels staff(Season().DenDir);
    for (auto _ : state) {
        staff.Scan(kDay);
        benchmark::DoNotOptimize(staff.RowCount());
    }
    state.counters["rows"] = staff.RowCount();
    state.counters["jockeys"] = staff.JockeyGrid[0].DataRows();
}
BENCHMARK(BM_StaffScan)->Unit(benchmark::kMillisecond);

// What the odds viewer's window load runs on its models before the window
// shows: the grids prepared, both lists filled and the staff scan of the
// meeting date asked for.
void BM_OddsViewerLoadSequence(benchmark::State& state) {
    const pw::GlobalState& s = Season();
    for (auto _ : state) {
        pw::OddsViewer viewer(s.DenDir, s.LogDir);
        pw::RaceListWindow lists;
        viewer.Panels().WantStaff(Digits(pw::ListMeetings(lists, s.DenDir, pw::LocalNow())));
        benchmark::DoNotOptimize(lists.races.Count());
    }
}
BENCHMARK(BM_OddsViewerLoadSequence)->Unit(benchmark::kMillisecond);

// A click on a meeting day: the race list of the day refilled and the staff
// scan of the day asked for.
void BM_OddsViewerMeetingDay(benchmark::State& state) {
    const pw::GlobalState& s = Season();
    pw::OddsViewer viewer(s.DenDir, s.LogDir);
    pw::RaceListWindow lists;
    pw::ListMeetings(lists, s.DenDir, pw::LocalNow());
    for (auto _ : state) {
        pw::ListRacesOfDay(lists, s.DenDir, kDay, pw::LocalNow());
        viewer.Panels().WantStaff(kDay);
        benchmark::DoNotOptimize(lists.races.Count());
    }
    state.counters["races"] = static_cast<double>(lists.races.Count());
}
BENCHMARK(BM_OddsViewerMeetingDay)->Unit(benchmark::kMillisecond);

void BM_PayoutListOfADay(benchmark::State& state) {
    pw::Grid grid;
    pw::PreparePayGrid(grid);
    int races = 0;
    for (auto _ : state) {
        races = pw::FillPayGrid(grid, Season().DenDir, kDay);
        benchmark::DoNotOptimize(grid.Rows());
    }
    state.counters["races"] = races;
}
BENCHMARK(BM_PayoutListOfADay)->Unit(benchmark::kMillisecond);

} // namespace
