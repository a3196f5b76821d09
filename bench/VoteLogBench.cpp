// The cost of the report of a whole vote log as the command line prints it
// ("notebet LOG"): the report of every vote and its line ends turned into
// LF. It must grow with the log: five times the votes, about five times
// the time.

#include "betting/NoteReport.h"
#include "text/FileIO.h"
#include "text/Sjis.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A text field of a vote record: CP932, left-aligned, space-padded.
std::string Field(const std::string& utf8, size_t width) {
    std::string b = pw::ToSjis(utf8);
    b.resize(width, ' ');
    return b;
}

// A vote of three bets on race r of Tokyo, 2024-05-26.
std::string Vote(int r) {
    const std::string race = std::to_string(r % 12 + 1) + "R";
    std::string v = "202405261005" + Field(std::to_string(r % 10000), 4) + "00000345" + Field("3", 4) + "0" +
                    Field("600", 11);
    v += Field("1", 4) + Field("東京(日)", 8) + Field(race, 4) + Field("単勝", 6) + Field("7", 10) +
         Field("100", 10);
    v += Field("2", 4) + Field("東京(日)", 8) + Field(race, 4) + Field("馬連", 6) + Field("3-7", 10) +
         Field("200", 10);
    v += Field("3", 4) + Field("東京(日)", 8) + Field(race, 4) + Field("３連単", 6) + Field("1→12→3", 10) +
         Field("300", 10);
    v += std::string(47 * 42, ' ');
    return v + "\r\n";
}

void BM_NotebetReport(benchmark::State& state) {
    const int votes = static_cast<int>(state.range(0));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pw-votelog-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "DEN");
    std::string log;
    for (int i = 0; i < votes; ++i) {
        log += Vote(i / 50); // fifty votes per race, as a day's log runs
    }
    pw::WriteFileAtomically((dir / "20240526.log").string(), log);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string report = pw::WithLfLineEnds(
            pw::Tohyo_PL(dir.string() + "/", "20240526.log", 0, (dir / "DEN").string() + "/"));
        bytes = report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["report_bytes"] = static_cast<double>(bytes);
    state.SetComplexityN(votes);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NotebetReport)->Arg(1000)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
