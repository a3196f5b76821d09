// Loading one race's six odds files with every popularity ranking (what the
// odds viewer does for a race) against only reading the same files' bytes.
//
// The race: the sample week's first race of 18 runners, its last odds
// announcement written as the six files ZO, UO, WO, SO, YO and QO.

#include "records/vFuk.h"
#include "records/vTan.h"
#include "records/vTan3.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "records/vWide.h"
#include "sample/SampleGenerate.h"
#include "sample/SampleRecords.h"
#include "text/FileIO.h"

#include "SampleRace.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kKinds[] = {"ZO", "UO", "WO", "SO", "YO", "QO"};

struct OddsFiles {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pw-odds-load-bench-" + std::to_string(::getpid()));
    std::string denDir = dir.string() + "/";
    std::string key;
    std::vector<std::string> paths;

    OddsFiles() {
        using namespace pw::sample;
        SampleWeek week = GenerateSampleWeek(1, {2026, 12, 12});
        const Race* race = &pw::bench::EighteenRunnerRace(week);
        key = race->card.Key();
        std::filesystem::create_directories(dir);
        std::vector<std::string> lines = OddsRecords(*race, race->snapshots.back());
        for (size_t k = 0; k < lines.size() && k < 6; ++k) {
            paths.push_back(denDir + kKinds[k] + key + ".txt");
            std::ofstream(paths.back(), std::ios::binary) << lines[k];
        }
    }
    ~OddsFiles() { std::filesystem::remove_all(dir); }
};

const OddsFiles& Files() {
    static OddsFiles files;
    return files;
}

// Floor: the bytes of the six files.
void BM_ReadSixOddsFiles(benchmark::State& state) {
    const OddsFiles& f = Files();
    for (auto _ : state) {
        for (const std::string& path : f.paths) {
            benchmark::DoNotOptimize(pw::ReadFileBytes(path));
        }
    }
}
BENCHMARK(BM_ReadSixOddsFiles);

// Every record class opened with its rankings: win and place, bracket
// quinella, quinella, quinella place, exacta, and trio and trifecta with the
// favourite as axis.
void BM_LoadSixOddsFilesWithRankings(benchmark::State& state) {
    const OddsFiles& f = Files();
    const std::string stem = f.key;
    for (auto _ : state) {
        pw::vWak wak(f.denDir);
        wak.Jv_Open_AUTO("ZO" + stem);
        wak.Odds_Ninki();
        wak.Odds_Ninki_Sort();
        pw::vUma uma(f.denDir);
        uma.Jv_Open_AUTO("UO" + stem);
        uma.Odds_Ninki();
        pw::vWide wide(f.denDir);
        wide.Jv_Open_AUTO("WO" + stem);
        wide.Odds_Ninki();
        pw::vTan tan(f.denDir);
        tan.Jv_Open_AUTO("SO" + stem);
        tan.Odds_Ninki();
        const int axis = uma.RankUma(1);
        pw::vFuk fuk(f.denDir);
        fuk.Jv_Open_AUTO("YO" + stem);
        fuk.Odds_Ninki(axis);
        pw::vTan3 tan3(f.denDir);
        tan3.Jv_Open_AUTO("QO" + stem);
        tan3.Odds_Ninki(axis);
        benchmark::DoNotOptimize(tan3.RankUma(1) + fuk.RankUma(1) + tan.RankUma(1) + wide.RankUma(1));
    }
}
BENCHMARK(BM_LoadSixOddsFilesWithRankings);

} // namespace
