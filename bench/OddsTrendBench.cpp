// The odds movement of a race (every snapshot of its six odds histories as a
// time series with the late-money marks) against only reading the same
// history files' bytes.
//
// The race: the sample week's first race of 18 runners with 200 snapshots
// of every bet type, one a minute from 8:00, the win pool growing; their
// odds are those of the race's own announcements, taken in turn.

#include "oddsviewer/trend/LateMoney.h"
#include "oddsviewer/trend/OddsTrend.h"
#include "records/layout/RecordLayouts.h"
#include "sample/SampleGenerate.h"
#include "sample/SampleRecords.h"
#include "text/FileIO.h"

#include "SampleRace.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kKinds[] = {"ZO", "UO", "WO", "SO", "YO", "QO"};
constexpr int kSnapshots = 200;

struct HistoryFiles {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pw-odds-trend-bench-" + std::to_string(::getpid()));
    std::string denDir = dir.string() + "/";
    std::string key;
    std::vector<std::string> paths;

    HistoryFiles() {
        using namespace pw::sample;
        SampleWeek week = GenerateSampleWeek(1, {2026, 12, 12});
        const Race* race = &pw::bench::EighteenRunnerRace(week);
        key = race->card.Key();
        std::vector<std::vector<std::string>> announcements;
        for (const OddsSnapshot& s : race->snapshots) {
            announcements.push_back(OddsRecords(*race, s, '1'));
        }
        constexpr const pw::FieldLayout& kWinPool = pw::LayoutField("O1", "単勝票数合計");
        std::vector<std::string> histories(6);
        for (int i = 0; i < kSnapshots; ++i) {
            const std::vector<std::string>& lines =
                announcements[static_cast<size_t>(i) % announcements.size()];
            const int minute = 8 * 60 + i;
            char at[16];
            std::snprintf(at, sizeof at, "%02d%02d%02d%02d", race->card.date.month, race->card.date.day,
                          minute / 60, minute % 60);
            for (size_t k = 0; k < 6; ++k) {
                std::string line = lines[k];
                line.replace(27, 8, at);
                if (k == 0) {
                    char votes[16];
                    std::snprintf(votes, sizeof votes, "%011d", 100000 + 20000 * i);
                    line.replace(static_cast<size_t>(kWinPool.pos - 1), 11, votes);
                }
                histories[k] += line;
            }
        }
        std::filesystem::create_directories(dir);
        for (size_t k = 0; k < 6; ++k) {
            paths.push_back(denDir + kKinds[k] + key + ".odz");
            pw::WriteFileAtomically(paths.back(), histories[k]);
        }
    }
    ~HistoryFiles() { std::filesystem::remove_all(dir); }
};

const HistoryFiles& Files() {
    static HistoryFiles files;
    return files;
}

// Floor: the bytes of the six histories.
void BM_ReadSixOddsHistories(benchmark::State& state) {
    const HistoryFiles& f = Files();
    for (auto _ : state) {
        for (const std::string& path : f.paths) {
            benchmark::DoNotOptimize(pw::ReadFileBytes(path));
        }
    }
}
BENCHMARK(BM_ReadSixOddsHistories)->Unit(benchmark::kMillisecond);

// The series of the race with its marks.
void BM_OddsTrendOfARace(benchmark::State& state) {
    const HistoryFiles& f = Files();
    for (auto _ : state) {
        pw::OddsTrend trend = pw::ReadOddsTrend(f.denDir, f.key);
        pw::MarkLateMoney(trend, {});
        if (trend.snapshots.size() != kSnapshots || trend.Runners() != 18) {
            state.SkipWithError("the series does not hold every snapshot");
            break;
        }
        benchmark::DoNotOptimize(trend);
    }
}
BENCHMARK(BM_OddsTrendOfARace)->Unit(benchmark::kMillisecond);

} // namespace
