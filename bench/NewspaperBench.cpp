// The newspaper of one race against reading the store files it opens: what
// collecting the entries, composing the cells and filling the grid add to
// the file reading.
//
// The race: 18 runners, each with its entry, career and master file and a
// history of ten results (eight of them taken, newest first), every past
// race with its race card; payouts and win odds of today's race. Built with
// the record builder in a temporary folder.

#include "controls/Grid.h"
#include "records/layout/RecordBuilder.h"
#include "text/FileIO.h"
#include "text/Progress.h"
#include "views/NewsEntries.h"
#include "views/NewsGrid.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Eighteen runners set how many entry, career and master files are written and how many win odds
// entries the O1 record holds; ten past runs are written per horse, though the read floor below
// opens only eight of them.
constexpr int kRunners = 18;
constexpr int kHistory = 10;
// RaceFields slices this key as year (0,4), month-day (4,4), track code (8,2) and race number
// (10,2): "202405260511" gives 2024, 0526, 05 and 11.
const std::string kKey = "202405260511";

// Binary mode writes the builder's bytes unchanged; without append the file is truncated, so each
// call replaces what was there.
void Write(const std::string& path, const std::string& bytes, bool append = false) {
    std::ofstream(path, std::ios::binary | (append ? std::ios::app : std::ios::trunc)) << bytes;
}

// Pads to two digits for file names: 7 gives "07", 12 gives "12".
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The key must hold at least 12 characters for these substr calls; the meeting round "03" and day
// "08" are the same for every race.
void RaceFields(pw::RecordBuilder& b, const std::string& key) {
    b.Set("開催年", key.substr(0, 4)).Set("開催月日", key.substr(4, 4)).Set("競馬場コード", key.substr(8, 2));
    b.Set("開催回", "03").Set("開催日目", "08").Set("レース番号", key.substr(10, 2));
}

// Today's card and every past card are built the same way and differ only in their key; the five
// lap times run 119 to 123.
std::string RaceCard(const std::string& key) {
    pw::RecordBuilder ra("RA");
    ra.Set("データ区分", "7");
    RaceFields(ra, key);
    ra.Set("競走名本題", "ベンチマーク特別")
        .Set("競走名略称6文字", "ベンチ特別")
        .Set("競走名略称3文字", "ベンチ");
    ra.Set("重賞回次", "000")
        .Set("競走種別コード", "13")
        .Set("競走記号コード", "A00")
        .Set("重量種別コード", "4");
    ra.Set("競走条件コード 最若年条件", "010").Set("距離", "1800").Set("トラックコード", "17");
    ra.Set("発走時刻", "1530").Set("芝馬場状態コード", "1").Set("ダート馬場状態コード", "0");
    ra.SetNum("登録頭数", kRunners).SetNum("出走頭数", kRunners);
    for (int i = 1; i <= 5; ++i) {
        ra.SetNum("ラップタイム", 118 + i, i);
    }
    return ra.Line();
}

// The race of past run k (0 the newest) of every horse: a Sunday k + 1
// fortnights before today.
std::string PastKey(int k) {
    // k must be below 10, the size of this table; the "0511" suffix gives every past race today's
    // track 05 and race 11.
    static const char* const kDates[] = {"20240512", "20240428", "20240414", "20240331", "20240317",
                                         "20240303", "20240218", "20240204", "20240121", "20240107"};
    return std::string(kDates[k]) + "0511";
}

struct Store {
    std::filesystem::path root;
    std::string den;
    std::vector<std::string> kettos;

    Store() {
        // The process id in the name keeps two runs at once from sharing a folder.
        root = std::filesystem::temp_directory_path() / ("newspaper-bench-" + std::to_string(::getpid()));
        den = root.string() + "/DEN/";
        // Creating RCOV also creates DEN; today's files go in DEN and the history and master files
        // in DEN/RCOV.
        std::filesystem::create_directories(den + "RCOV");
        Write(den + "RA" + kKey + ".txt", RaceCard(kKey));
        for (int k = 0; k < kHistory; ++k) {
            Write(den + "RCOV/RA" + PastKey(k) + ".txt", RaceCard(PastKey(k)));
        }
        // Win odds of 15 + 37h make horse 1 52 and horse 18 681, with popularity equal to the
        // horse number; written as the ZO file.
        pw::RecordBuilder o1("O1");
        o1.Set("データ区分", "3");
        RaceFields(o1, kKey);
        o1.Set("発表月日時分", "05261520").SetNum("登録頭数", kRunners).SetNum("出走頭数", kRunners);
        for (int h = 1; h <= kRunners; ++h) {
            o1.SetNum("単勝オッズ.馬番", h, h).SetNum("単勝オッズ.オッズ", 15 + 37 * h, h);
            o1.SetNum("単勝オッズ.人気順", h, h);
        }
        Write(den + "ZO" + kKey + ".txt", o1.Line());
        for (int h = 1; h <= kRunners; ++h) {
            WriteHorse(h);
        }
    }
    // The error_code form keeps a failed removal from throwing out of the destructor at program
    // exit.
    ~Store() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // h = 3 gives the ten-digit number "2020100003"; kettos is filled in horse order, so kettos[h
    // - 1] is horse h, as the read floor relies on.
    void WriteHorse(int h) {
        const std::string ketto = "2020" + std::to_string(100000 + h);
        kettos.push_back(ketto);
        // Every race of the horse carries the same details; only the key and data type change, and
        // the finishing order equals the horse number.
        auto runner = [&](const std::string& key, const std::string& kubun) {
            pw::RecordBuilder se("SE");
            se.Set("データ区分", kubun);
            RaceFields(se, key);
            // The bracket is (h + 1) / 2: horses 1 and 2 are in bracket 1, horses 17 and 18 in
            // bracket 9.
            se.SetNum("枠番", (h + 1) / 2).SetNum("馬番", h).Set("血統登録番号", ketto);
            se.Set("馬名", "ベンチホース" + std::to_string(h)).Set("性別コード", "1").Set("毛色コード", "03");
            se.Set("馬齢", "04")
                .Set("東西所属コード", "2")
                .Set("調教師名略称", "調教師")
                .Set("馬主コード", "123456");
            se.Set("馬主名(法人格無)", "馬主").Set("負担重量", "560").Set("騎手名略称", "騎手");
            se.Set("騎手見習コード", "0")
                .Set("異常区分コード", "0")
                .Set("馬体重", "480")
                .Set("増減符号", "+");
            se.Set("増減差", "004").SetNum("入線順位", h).SetNum("確定着順", h).Set("走破タイム", "1473");
            se.Set("1コーナーでの順位", "03").Set("2コーナーでの順位", "03").Set("3コーナーでの順位", "02");
            se.Set("4コーナーでの順位", "01").Set("単勝オッズ", "0045").Set("単勝人気順", "02");
            se.Set("後3ハロンタイム", "345")
                .Set("1着馬(相手馬)情報.馬名", "ウイナーズ")
                .Set("タイム差", "+003");
            return se.Line();
        };
        Write(den + "SE" + kKey + Two(h) + ".txt", runner(kKey, "2"));
        std::string history;
        // The ten past results share one file, newest first, because PastKey(0) is the newest
        // date.
        for (int k = 0; k < kHistory; ++k) {
            history += runner(PastKey(k), "7");
        }
        Write(den + "RCOV/SE" + ketto + ".txt", history);
        // CK and UM share the prize and count fields; only UM gets a birth date and the 14
        // pedigree names.
        for (const char* id : {"CK", "UM"}) {
            pw::RecordBuilder c(id);
            c.Set("データ区分", "1").Set("血統登録番号", ketto);
            // 100LL keeps the product in long long: h = 18 gives 100 × (500 + 1746) = 224,600.
            c.SetNum("平地本賞金累計", 100LL * (500 + 97 * h))
                .SetNum("平地収得賞金累計", 100LL * 400 * (h % 3));
            c.SetNum("芝右着回数", 4 + h % 5, 6)
                .SetNum("総合着回数", 5 + h % 5, 6)
                .SetNum("脚質傾向", h % 7, 1);
            if (std::string(id) == "UM") {
                c.Set("生年月日", "20200415");
                for (int i = 1; i <= 14; ++i) {
                    c.Set("3代血統情報.馬名", "ケットウ" + std::to_string(i), i);
                }
            }
            Write(den + "RCOV/" + id + ketto + ".txt", c.Line());
        }
    }
};

// The store is built on the first benchmark that asks for it and removed at program exit.
Store& TheStore() {
    static Store store;
    return store;
}

void BM_Newspaper18x8(benchmark::State& state) {
    Store& store = TheStore();
    pw::NullProgress progress;
    pw::ViewPictures pictures(store.root.string() + "/PIC/");
    pictures.Ensure();
    pw::NewsOptions options;
    options.pastMode = 1;
    // Each pass builds a new race and grid, so the time covers collecting, grid setup and filling.
    for (auto _ : state) {
        pw::NewsRace race;
        pw::CollectNewsEntries(store.den, kKey, options, progress, race);
        pw::Grid grid;
        pw::SetupNewspaperGrid(grid);
        pw::FillNewspaperGrid(grid, race, options.pastMode, pictures, store.den);
        benchmark::DoNotOptimize(grid.Rows());
    }
}
BENCHMARK(BM_Newspaper18x8)->Unit(benchmark::kMillisecond);

// Reading every store file the newspaper opens, once per opening, and
// nothing else.
void BM_ReadInputsOfNewspaper(benchmark::State& state) {
    Store& store = TheStore();
    const std::string& den = store.den;
    for (auto _ : state) {
        size_t bytes = 0;
        // value_or("") counts a file that cannot be read as zero bytes.
        for (const char* kind : {"RA", "HR", "ZO"}) {
            bytes += pw::ReadFileBytes(den + kind + kKey + ".txt").value_or("").size();
        }
        for (int h = 1; h <= kRunners; ++h) {
            const std::string& ketto = store.kettos[static_cast<size_t>(h - 1)];
            bytes += pw::ReadFileBytes(den + "SE" + kKey + Two(h) + ".txt").value_or("").size();
            bytes += pw::ReadFileBytes(den + "RCOV/SE" + ketto + ".txt").value_or("").size();
            // Eight past cards are read per runner, each time again, matching the eight past
            // results the newspaper takes.
            for (int k = 0; k < 8; ++k) {
                bytes += pw::ReadFileBytes(den + "RCOV/RA" + PastKey(k) + ".txt").value_or("").size();
            }
            bytes += pw::ReadFileBytes(den + "RCOV/CK" + ketto + ".txt").value_or("").size();
            bytes += pw::ReadFileBytes(den + "RCOV/UM" + ketto + ".txt").value_or("").size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadInputsOfNewspaper)->Unit(benchmark::kMillisecond);

} // namespace
