// Building the meeting and race lists from a store of 3,500 race cards,
// against only reading the bytes of those files: the lists should cost a
// small multiple of the reading.

#include "jvlink/RaceLists.h"
#include "records/layout/RecordBuilder.h"
#include "text/FileIO.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace {

constexpr int kRaceFiles = 3500;

// A temporary race data folder of kRaceFiles race cards (12 races at three
// tracks on each of about 97 days), removed at exit.
class Store {
public:
    Store() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("pw-listbench-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        int n = 0;
        for (int d = 0; n < kRaceFiles; ++d) {
            auto date = std::chrono::sys_days{std::chrono::year{2020} / 1 / 4} + std::chrono::days{7 * d};
            std::chrono::year_month_day ymd{date};
            int y = static_cast<int>(ymd.year());
            int md =
                static_cast<int>(static_cast<unsigned>(ymd.month()) * 100 + static_cast<unsigned>(ymd.day()));
            for (int track : {5, 8, 10}) {
                for (int race = 1; race <= 12 && n < kRaceFiles; ++race, ++n) {
                    pw::RecordBuilder ra("RA");
                    ra.Set("データ区分", "7").SetNum("開催年", y).SetNum("開催月日", md);
                    ra.SetNum("競馬場コード", track).SetNum("開催回", 1).SetNum("開催日目", 1);
                    ra.SetNum("レース番号", race).Set("競走名本題", "ベンチマーク特別");
                    ra.Set("競走名略称6文字", "ベンチ特別").SetNum("競走条件コード 最若年条件", 10);
                    ra.SetNum("距離", 1200 + 200 * (race % 6)).SetNum("トラックコード", race % 2 ? 17 : 24);
                    ra.SetNum("発走時刻", 1000 + race * 30).SetNum("登録頭数", 8 + race % 10);
                    char name[32];
                    std::snprintf(name, sizeof name, "RA%04d%04d%02d%02d.txt", y, md, track, race);
                    pw::WriteFileAtomically((dir_ / name).string(), ra.Line());
                }
            }
        }
    }
    ~Store() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string Dir() const { return dir_.string() + "/"; }

private:
    std::filesystem::path dir_;
};

const Store& TheStore() {
    static Store store;
    return store;
}

void BM_ListMeetings(benchmark::State& state) {
    const std::string dir = TheStore().Dir();
    auto now = std::chrono::local_days{std::chrono::year{2021} / 6 / 1};
    for (auto _ : state) {
        pw::RaceListWindow window;
        benchmark::DoNotOptimize(pw::ListMeetings(window, dir, now));
        if (window.races.Count() != kRaceFiles) {
            state.SkipWithError("not every race listed");
        }
    }
}
BENCHMARK(BM_ListMeetings)->Unit(benchmark::kMillisecond);

// The floor: listing the folder and reading every race file's bytes.
void BM_ReadRaceFiles(benchmark::State& state) {
    const std::string dir = TheStore().Dir();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (auto b = pw::ReadFileBytes(entry.path().string())) {
                bytes += b->size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadRaceFiles)->Unit(benchmark::kMillisecond);

} // namespace
