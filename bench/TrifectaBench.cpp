// Opening a trifecta odds file parses its 4896 entries once; this measures
// that against only reading the file's bytes, and the time selection over a
// history of snapshots.

#include "records/OddsPositions.h"
#include "records/layout/RecordBuilder.h"
#include "records/vTan3.h"
#include "text/FileIO.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A trifecta record of 18 runners announced at hh:mm.
std::string TrifectaLine(int hour, int minute) {
    pw::RecordBuilder b("O6");
    char announced[9];
    std::snprintf(announced, sizeof announced, "0601%02d%02d", hour, minute);
    b.Set("データ区分", "1").SetNum("開催年", 2024).Set("開催月日", "0601").Set("競馬場コード", "05");
    b.Set("レース番号", "11").Set("発表月日時分", announced).SetNum("登録頭数", 18).SetNum("出走頭数", 18);
    b.Set("発売フラグ 3連単", "7");
    int popularity = 0;
    for (int x = 1; x <= 18; ++x) {
        for (int y = 1; y <= 18; ++y) {
            for (int z = 1; z <= 18; ++z) {
                int p = pw::TrifectaPosition(x, y, z);
                if (p == 0) {
                    continue;
                }
                char kumi[7];
                std::snprintf(kumi, sizeof kumi, "%02d%02d%02d", x, y, z);
                b.SetRaw("3連単オッズ.組番", kumi, p);
                b.SetNum("3連単オッズ.オッズ", 100 + (x * 7919 + y * 104729 + z * 31) % 9000000, p);
                b.SetNum("3連単オッズ.人気順", ++popularity, p);
            }
        }
    }
    return b.Line();
}

// Files in a folder of their own, removed at the end of the program.
struct Files {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "pw-trifecta-bench";
    std::string latest = (dir / "QO2024060105111.txt").string();
    std::string history = (dir / "QO2024060105111.odz").string();

    Files() {
        std::filesystem::create_directories(dir);
        std::ofstream(latest, std::ios::binary) << TrifectaLine(15, 30);
        std::ofstream odz(history, std::ios::binary);
        for (int i = 0; i < 24; ++i) {
            odz << TrifectaLine(9 + i / 4, i % 4 * 15);
        }
    }
    ~Files() { std::filesystem::remove_all(dir); }
};

const Files& TheFiles() {
    static Files files;
    return files;
}

void BM_ReadTrifectaBytes(benchmark::State& state) {
    const Files& f = TheFiles();
    for (auto _ : state) {
        auto bytes = pw::ReadFileBytes(f.latest);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 83285);
}
BENCHMARK(BM_ReadTrifectaBytes);

void BM_OpenTrifecta(benchmark::State& state) {
    const Files& f = TheFiles();
    pw::vTan3 t;
    for (auto _ : state) {
        t.Jv_Open(f.latest);
        benchmark::DoNotOptimize(t.File());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 83285);
}
BENCHMARK(BM_OpenTrifecta);

// Opening and then reading every entry by position, as the trifecta lists do.
void BM_OpenTrifectaAndReadAllEntries(benchmark::State& state) {
    const Files& f = TheFiles();
    pw::vTan3 t;
    for (auto _ : state) {
        t.Jv_Open(f.latest);
        for (int p = 1; p <= pw::vTan3::kEntries; ++p) {
            benchmark::DoNotOptimize(t.zOdds(p));
        }
    }
}
BENCHMARK(BM_OpenTrifectaAndReadAllEntries);

// The snapshot of 12:00 out of a history of 24 snapshots (2 MB).
void BM_OpenTrifectaAtTime(benchmark::State& state) {
    const Files& f = TheFiles();
    pw::vTan3 t(f.dir.string() + "/");
    for (auto _ : state) {
        t.Jv_Open_Time("QO2024060105111", "202406011200");
        benchmark::DoNotOptimize(t.File());
    }
}
BENCHMARK(BM_OpenTrifectaAtTime);

} // namespace
