// The race pages of a whole race day against reading the same store files:
// what ranking, marking and writing the pages add to the file reading.
//
// The day: 24 races (two tracks of 12) of 16 runners, each race with its
// race card, payouts and win odds, every runner with its entry, career and
// master file, built with the record builder in a temporary folder.

#include "prediction/kzYosou.h"
#include "records/layout/RecordBuilder.h"
#include "shell/GlobalState.h"
#include "text/FileIO.h"
#include "text/Progress.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRunners = 16;
const char* const kDay = "20240601";

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the next Write; it opens in binary mode and replaces any earlier contents.
void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Pads to two digits: 7 gives "07" and 12 gives "12". Race and runner numbers here never exceed
// 16.
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The key is yyyymmdd, a two-digit track and a two-digit race number; "202406010503" gives year
// 2024, month-day 0601, track 05, race 03.
void RaceFields(pw::RecordBuilder& b, const std::string& key) {
    b.Set("開催年", key.substr(0, 4)).Set("開催月日", key.substr(4, 4)).Set("競馬場コード", key.substr(8, 2));
    b.Set("開催回", "03").Set("開催日目", "01").Set("レース番号", key.substr(10, 2));
}

// One race day's store, removed at the end of the run.
struct Day {
    std::filesystem::path root;
    pw::GlobalState state;
    std::vector<std::string> keys;

    Day() {
        // The process id in the folder name keeps simultaneous runs apart. DenDir and HtmDir end
        // in a slash because file names are appended to them directly.
        root = std::filesystem::temp_directory_path() / ("predict-bench-" + std::to_string(::getpid()));
        state.DenDir = root.string() + "/DEN/";
        state.HtmDir = root.string() + "/HTM/";
        // Creating RCOV also creates DEN above it.
        std::filesystem::create_directories(state.DenDir + "RCOV");
        // Each race takes the next 16 horse numbers. Race 1 of track 09 is the thirteenth race, so
        // its firstHorse is 192.
        int horse = 0;
        for (const char* track : {"05", "09"}) {
            for (int race = 1; race <= 12; ++race) {
                std::string key = std::string(kDay) + track + Two(race);
                keys.push_back(key);
                WriteRace(key, horse);
                horse += kRunners;
            }
        }
    }
    // The error_code overload reports failure without throwing from the destructor.
    ~Day() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void WriteRace(const std::string& key, int firstHorse) {
        const std::string& den = state.DenDir;
        pw::RecordBuilder ra("RA");
        ra.Set("データ区分", "7");
        RaceFields(ra, key);
        ra.Set("競走名本題", "ベンチマーク特別").Set("競走名略称10文字", "ベンチ特別").Set("重賞回次", "000");
        ra.Set("競走種別コード", "13").Set("競走記号コード", "A00").Set("競走条件コード 最若年条件", "010");
        ra.Set("距離", "1800").Set("トラックコード", "17").Set("発走時刻", "1530");
        ra.SetNum("登録頭数", kRunners).SetNum("出走頭数", kRunners);
        Write(den + "RA" + key + ".txt", ra.Line());

        pw::RecordBuilder hr("HR");
        hr.Set("データ区分", "2");
        RaceFields(hr, key);
        hr.SetNum("複勝払戻.馬番", 3, 1).SetNum("複勝払戻.馬番", 1, 2).SetNum("複勝払戻.馬番", 7, 3);
        hr.Set("馬単払戻.組番", "0301").Set("ワイド払戻.組番", "0103", 1).Set("ワイド払戻.組番", "0307", 2);
        Write(den + "HR" + key + ".txt", hr.Line());

        pw::RecordBuilder o1("O1");
        o1.Set("データ区分", "3");
        RaceFields(o1, key);
        o1.Set("発表月日時分", key.substr(4, 4) + "1520")
            .SetNum("登録頭数", kRunners)
            .SetNum("出走頭数", kRunners);
        for (int h = 1; h <= kRunners; ++h) {
            o1.SetNum("単勝オッズ.馬番", h, h).SetNum("単勝オッズ.オッズ", 15 + 37 * h, h);
            o1.SetNum("単勝オッズ.人気順", h, h);
        }
        // The odds record is stored under the "ZO" prefix, which is also the name
        // BM_ReadInputsOfDay reads.
        Write(den + "ZO" + key + ".txt", o1.Line());

        for (int h = 1; h <= kRunners; ++h) {
            // The registration number is "2019" followed by six digits. Horse 1 of the first race
            // gives "2019100001"; the last horse of the day gives "2019100384".
            std::string ketto = "2019" + std::to_string(100000 + firstHorse + h);
            pw::RecordBuilder se("SE");
            se.Set("データ区分", "7");
            RaceFields(se, key);
            // Gate numbers pair the runners: horses 1 and 2 get 1, and horses 15 and 16 get 8.
            se.SetNum("枠番", (h + 1) / 2).SetNum("馬番", h).Set("血統登録番号", ketto);
            se.Set("馬名", "ベンチホース" + std::to_string(h)).Set("性別コード", "1").Set("毛色コード", "03");
            se.Set("馬齢", "04").Set("東西所属コード", "2").Set("調教師名略称", "調教師");
            se.Set("負担重量", "560").Set("騎手名略称", "騎手").Set("騎手見習コード", "0");
            se.Set("異常区分コード", "0").SetNum("入線順位", h).SetNum("確定着順", h);
            Write(den + "SE" + key + Two(h) + ".txt", se.Line());
            // CK and UM get the same prize and count fields. Only UM also gets a birth date. Both
            // are filed under RCOV by kind and registration number.
            for (const char* id : {"CK", "UM"}) {
                pw::RecordBuilder c(id);
                c.Set("データ区分", "1").Set("血統登録番号", ketto);
                c.SetNum("平地本賞金累計", 100LL * (500 + 97 * h))
                    .SetNum("平地収得賞金累計", 100LL * 400 * (h % 3));
                c.SetNum("芝右着回数", 4 + h % 5, 6).SetNum("総合着回数", 5 + h % 5, 6);
                if (std::string(id) == "UM") {
                    c.Set("生年月日", "20200415");
                }
                Write(den + "RCOV/" + id + ketto + ".txt", c.Line());
            }
        }
    }
};

// The function-local static builds the day on first use and shares it with both benchmarks. Its
// destructor removes the folder at program exit.
Day& TheDay() {
    static Day day;
    return day;
}

void BM_PredictDay(benchmark::State& state) {
    Day& day = TheDay();
    pw::NullProgress progress;
    for (auto _ : state) {
        // Building kzYosou inside the loop puts its construction, and the key lookup, into every
        // timed iteration.
        pw::kzYosou yosou(day.state);
        for (const std::string& key : pw::RaceKeysOfDay(day.state.DenDir, kDay)) {
            benchmark::DoNotOptimize(yosou.RACE_VIEW(progress, key));
        }
    }
    state.counters["races"] = static_cast<double>(day.keys.size());
}
BENCHMARK(BM_PredictDay)->Unit(benchmark::kMillisecond);

// Reading every store file the pages read, and nothing else.
void BM_ReadInputsOfDay(benchmark::State& state) {
    Day& day = TheDay();
    const std::string& den = day.state.DenDir;
    for (auto _ : state) {
        size_t bytes = 0;
        // Horse numbers are rebuilt the way Day assigns them. This matches only if RaceKeysOfDay
        // yields the keys in the order Day wrote them, track 05 first and then ascending races.
        int horse = 0;
        for (const std::string& key : pw::RaceKeysOfDay(den, kDay)) {
            for (const char* kind : {"RA", "HR", "ZO"}) {
                // Missing files count as zero bytes instead of failing the run.
                bytes += pw::ReadFileBytes(den + kind + key + ".txt").value_or("").size();
            }
            for (int h = 1; h <= kRunners; ++h) {
                std::string ketto = "2019" + std::to_string(100000 + horse + h);
                bytes += pw::ReadFileBytes(den + "SE" + key + Two(h) + ".txt").value_or("").size();
                bytes += pw::ReadFileBytes(den + "RCOV/CK" + ketto + ".txt").value_or("").size();
                bytes += pw::ReadFileBytes(den + "RCOV/UM" + ketto + ".txt").value_or("").size();
            }
            horse += kRunners;
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadInputsOfDay)->Unit(benchmark::kMillisecond);

} // namespace
