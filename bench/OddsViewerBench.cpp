// Loading a race into the odds viewer (race card, six odds files with their
// rankings, every runner's entry and horse master record) against only
// reading the bytes of those files, and filling the trifecta popularity list
// of 18 runners (4,896 rows).

#include "oddsviewer/OddsRace.h"
#include "oddsviewer/PopularityTables.h"
#include "oddsviewer/ViewerGrids.h"
#include "records/OddsPositions.h"
#include "records/layout/RecordBuilder.h"
#include "text/FileIO.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRunners = 18;
// Its parts match RaceKey below: 2024, 0601, track 05, race 11.
const std::string kKey = "202406010511";

// Zero-pads to two digits with snprintf: 5 gives "05".
std::string Two(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

void RaceKey(pw::RecordBuilder& b) {
    b.Set("開催年", "2024").Set("開催月日", "0601").Set("競馬場コード", "05").Set("レース番号", "11");
}

// Each odds record gets the same header, data type "1" and announcement time 06011530, with the
// race key set last.
pw::RecordBuilder OddsHeader(const char* id) {
    pw::RecordBuilder b(id);
    b.Set("データ区分", "1")
        .Set("発表月日時分", "06011530")
        .SetNum("登録頭数", kRunners)
        .SetNum("出走頭数", kRunners);
    RaceKey(b);
    return b;
}

// A fixed spread of odds from 10 to 90009; a and b carry different weights, so (a, b) and (b, a)
// differ. Odds(1, 2) = 10 + 217377 % 90000 = 37387.
long long Odds(int a, int b, int c = 0) {
    return 10 + (a * 7919 + b * 104729 + c * 31) % 90000;
}

// The store of one race of 18 runners with every file the viewer reads.
struct Store {
    // The folder name has no process id, so the constructor first removes anything left there.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "pw-oddsviewer-bench";
    std::string den = dir.string() + "/";
    std::vector<std::string> files;

    // Creates RCOV when the name needs it and records each path, so the floor reads exactly the
    // files written.
    void Write(const std::string& name, const std::string& line) {
        std::filesystem::create_directories(std::filesystem::path(den + name).parent_path());
        std::ofstream(den + name, std::ios::binary) << line;
        files.push_back(den + name);
    }

    Store() {
        std::filesystem::remove_all(dir);
        pw::RecordBuilder ra("RA");
        ra.Set("データ区分", "2")
            .Set("競走名本題", "ベンチ記念")
            .Set("距離", "1600")
            .Set("トラックコード", "11");
        ra.Set("発走時刻", "1540").SetNum("登録頭数", kRunners).SetNum("出走頭数", kRunners);
        RaceKey(ra);
        Write("RA" + kKey + ".txt", ra.Line());
        for (int h = 1; h <= kRunners; ++h) {
            // Horse 7 gets "2019010107".
            const std::string ketto = "20190101" + Two(h);
            pw::RecordBuilder se("SE");
            se.Set("データ区分", "2")
                .SetNum("枠番", (h + 1) / 2)
                .SetNum("馬番", h)
                .Set("血統登録番号", ketto);
            se.Set("馬名", "ベンチウマ" + std::to_string(h)).Set("馬齢", "04").Set("負担重量", "550");
            RaceKey(se);
            Write("SE" + kKey + Two(h) + ".txt", se.Line());
            pw::RecordBuilder um("UM");
            um.Set("データ区分", "1").Set("血統登録番号", ketto).SetNum("平地本賞金累計", 100000LL * h);
            um.SetNum("芝右着回数", 10, 6).SetNum("総合着回数", 10, 6);
            Write("RCOV/UM" + ketto + ".txt", um.Line());
        }
        pw::RecordBuilder o1 = OddsHeader("O1");
        for (int h = 1; h <= kRunners; ++h) {
            // Win odds of 20 + 13h, with popularity equal to the horse number.
            o1.SetNum("単勝オッズ.馬番", h, h)
                .SetNum("単勝オッズ.オッズ", 20 + h * 13, h)
                .SetNum("単勝オッズ.人気順", h, h);
        }
        Write("ZO" + kKey + ".txt", o1.Line());
        // Index 0 is quinella (O2, UO), 1 is quinella place (O3, WO) and 2 is exacta (O4, SO).
        const char* pairIds[] = {"O2", "O3", "O4"};
        const char* pairFiles[] = {"UO", "WO", "SO"};
        for (int i = 0; i < 3; ++i) {
            pw::RecordBuilder b = OddsHeader(pairIds[i]);
            const std::string group = i == 0 ? "馬連オッズ" : i == 1 ? "ワイドオッズ" : "馬単オッズ";
            for (int a = 1; a <= kRunners; ++a) {
                for (int c = 1; c <= kRunners; ++c) {
                    // The two unordered kinds keep only a < c, 153 pairs; exacta keeps every a ≠
                    // c, 306 pairs.
                    if (a == c || (i < 2 && c < a)) {
                        continue;
                    }
                    const int p = i == 2 ? pw::ExactaPosition(a, c) : pw::PairPosition(a, c);
                    b.Set(group + ".組番", Two(a) + Two(c), p);
                    // Quinella place fills its lowest-odds field; the other two fill their odds
                    // field.
                    b.SetNum(i == 1 ? group + ".最低オッズ" : group + ".オッズ", Odds(a, c), p);
                }
            }
            Write(std::string(pairFiles[i]) + kKey + ".txt", b.Line());
        }
        for (const bool ordered : {false, true}) {
            pw::RecordBuilder b = OddsHeader(ordered ? "O6" : "O5");
            const std::string group = ordered ? "3連単オッズ" : "3連複オッズ";
            for (int a = 1; a <= kRunners; ++a) {
                for (int c = 1; c <= kRunners; ++c) {
                    for (int d = 1; d <= kRunners; ++d) {
                        // Trio keeps only a < c < d, 816 combinations; trifecta keeps all 18 × 17
                        // × 16 = 4,896, the row count of the list.
                        if (a == c || a == d || c == d || (!ordered && !(a < c && c < d))) {
                            continue;
                        }
                        const int p = ordered ? pw::TrifectaPosition(a, c, d) : pw::TrioPosition(a, c, d);
                        b.Set(group + ".組番", Two(a) + Two(c) + Two(d), p)
                            .SetNum(group + ".オッズ", Odds(a, c, d), p);
                    }
                }
            }
            Write(std::string(ordered ? "QO" : "YO") + kKey + ".txt", b.Line());
        }
    }
    ~Store() { std::filesystem::remove_all(dir); }
};

const Store& TheStore() {
    static Store store;
    return store;
}

// The floor: the bytes of every file a load reads.
void BM_ReadRaceFiles(benchmark::State& state) {
    const Store& s = TheStore();
    for (auto _ : state) {
        for (const std::string& file : s.files) {
            auto bytes = pw::ReadFileBytes(file);
            benchmark::DoNotOptimize(bytes);
        }
    }
}
BENCHMARK(BM_ReadRaceFiles)->Unit(benchmark::kMicrosecond);

void BM_LoadRace(benchmark::State& state) {
    const Store& s = TheStore();
    // The race is constructed once and reloaded on every pass, so the time is that of Load into
    // the same object.
    pw::OddsRace race(s.den);
    for (auto _ : state) {
        race.Load(kKey, "11", {});
        benchmark::DoNotOptimize(race.Runners());
    }
    state.counters["runners"] = race.Runners();
    state.counters["winFavourite"] = race.Readers().wak.SrtTanUma(1);
}
BENCHMARK(BM_LoadRace)->Unit(benchmark::kMicrosecond);

void BM_TrifectaPopularityList(benchmark::State& state) {
    const Store& s = TheStore();
    pw::OddsRace race(s.den);
    // Loading happens once before the loop, so only filling the lists is timed.
    race.Load(kKey, "11", {});
    pw::Grid pairs, triples;
    pw::SetupPairListGrid(pairs);
    pw::SetupTripleListGrid(triples);
    for (auto _ : state) {
        pw::FillPopularityLists(race, pw::PopularityKind::Exacta, pairs, triples);
        benchmark::DoNotOptimize(triples.Rows());
    }
    // The data row count is read after the last fill.
    state.counters["rows"] = triples.DataRows();
}
BENCHMARK(BM_TrifectaPopularityList)->Unit(benchmark::kMillisecond);

} // namespace
