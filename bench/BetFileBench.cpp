// The cost of reading bet files: a box line of many numbers, which asks for
// far more tickets than the list's 2,700, must cost about as much as the
// tickets kept, not the tickets asked for; and a bet file of a few kB of
// ordinary lines reads in a few milliseconds at most.

#include "betting/BetFiles.h"
#include "betting/BetList.h"
#include "betting/KaimeYomi.h"
#include "controls/ListView.h"
#include "controls/StatusBar.h"
#include "text/FileIO.h"
#include "text/Sjis.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// One box line of n numbers of a bet type, joined by sep: the horses 1 to
// 18 over and over (every one in range), or 1 to n (beyond 18 from the 19th
// on).
std::string BoxLine(const char* type, char sep, int n, bool counting) {
    std::string line = std::string("TK 11R ") + type + " ";
    for (int i = 0; i < n; ++i) {
        if (i) {
            line += sep;
        }
        line += std::to_string(counting ? i + 1 : i % 18 + 1);
    }
    return line + " 100\r\n";
}

void Read(benchmark::State& state, const std::string& text) {
    size_t bets = 0;
    for (auto _ : state) {
        pw::KaimeYomi reader;
        bets = reader.Read(text, ' ').size();
        benchmark::DoNotOptimize(bets);
    }
    state.counters["bets"] = static_cast<double>(bets);
    state.counters["bytes"] = static_cast<double>(text.size());
}

// A trio box of horses in range: the reader stops at 2,700 tickets.
void BM_TrioBox(benchmark::State& state) {
    Read(state, BoxLine("SF", '-', static_cast<int>(state.range(0)), false));
}
BENCHMARK(BM_TrioBox)->Arg(18)->Arg(100)->Arg(800)->Arg(3000)->Unit(benchmark::kMillisecond);

// A trifecta box in every order ("="), of horses in range.
void BM_TrifectaMultiBox(benchmark::State& state) {
    Read(state, BoxLine("ST", '=', static_cast<int>(state.range(0)), false));
}
BENCHMARK(BM_TrifectaMultiBox)->Arg(18)->Arg(100)->Arg(800)->Arg(3000)->Unit(benchmark::kMillisecond);

// The numbers 1 to n in one trio box: refused for its numbers beyond 18.
void BM_TrioBoxCountingUp(benchmark::State& state) {
    Read(state, BoxLine("SF", '-', static_cast<int>(state.range(0)), true));
}
BENCHMARK(BM_TrioBoxCountingUp)->Arg(100)->Arg(800)->Arg(3000)->Unit(benchmark::kMillisecond);

// A file of ordinary notes (about 4 kB): dates, tracks, races, boxes,
// formations and single tickets, read from disk into the bet list as "開く"
// does.
void BM_NotesFile(benchmark::State& state) {
    std::string text = "2024年 5月 26日\r\n";
    for (int race = 1; text.size() < 4000; race = race % 12 + 1) {
        text += "TK " + std::to_string(race) + "R U 1-2-3-4-5 500 12.5\r\n";
        text += "NK " + std::to_string(race) + "R ST 3=7,1,2,5,9 100 AUTO\r\n";
        text += "KT " + std::to_string(race) + "R SF 1-2-3-4-5-6 200\r\n";
        text += "HN " + std::to_string(race) + "R F 7 300\r\n";
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("pw-betfile-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "notes.bet").string();
    pw::WriteFileAtomically(path, pw::ToSjis(text));
    size_t rows = 0;
    for (auto _ : state) {
        pw::ListView list;
        pw::SetupBetList(list);
        pw::StatusBar status(5);
        rows = pw::ReadBetFile(list, status, path, false);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["bets"] = static_cast<double>(rows);
    state.counters["bytes"] = static_cast<double>(text.size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NotesFile)->Unit(benchmark::kMillisecond);

} // namespace
