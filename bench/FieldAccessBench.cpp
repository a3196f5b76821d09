// Reading one field of a record line converts only that field; this measures
// what that saves against converting the whole record.

#include "records/layout/RecordBuilder.h"
#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/Sjis.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string RaceLine() {
    pw::RecordBuilder ra("RA");
    ra.SetNum("開催年", 2024).SetNum("開催月日", 526).SetNum("競馬場コード", 5).SetNum("レース番号", 11);
    ra.Set("競走名本題", "東京優駿").Set("競走名副題", "第９１回").Set("競走名カッコ内", "日本ダービー");
    ra.Set("競走名本題欧字", "Tokyo Yushun (Japanese Derby)");
    ra.Set("競走名略称10文字", "日本ダービー")
        .Set("競走名略称6文字", "ダービー")
        .Set("競走名略称3文字", "ダビ");
    ra.Set("競走条件名称", "３歳オープン　牡・牝　定量　（国際）（指定）");
    ra.SetNum("距離", 2400).SetNum("トラックコード", 11).SetNum("発走時刻", 1540);
    for (int n = 1; n <= 5; ++n) {
        ra.SetNum("本賞金", 30000000 / n, n);
    }
    for (int n = 1; n <= 25; ++n) {
        ra.SetNum("ラップタイム", 110 + n % 20, n);
    }
    return std::move(ra).Line();
}

void BM_FieldText_Kyori(benchmark::State& state) {
    const std::string line = RaceLine();
    static constexpr const pw::FieldLayout& kKyori = pw::LayoutField("RA", "距離");
    for (auto _ : state) {
        benchmark::DoNotOptimize(pw::FieldText(line, kKyori));
    }
}
BENCHMARK(BM_FieldText_Kyori);

void BM_FieldText_RaceName(benchmark::State& state) {
    const std::string line = RaceLine();
    static constexpr const pw::FieldLayout& kHondai = pw::LayoutField("RA", "競走名本題");
    for (auto _ : state) {
        benchmark::DoNotOptimize(pw::FieldText(line, kHondai));
    }
}
BENCHMARK(BM_FieldText_RaceName);

// A field looked up by name on every access (the run-time index), for
// comparison with a field looked up once.
void BM_FieldText_RaceNameLookedUpEachTime(benchmark::State& state) {
    const std::string line = RaceLine();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pw::FieldText(line, *pw::FindField("RA", "競走名本題")));
    }
}
BENCHMARK(BM_FieldText_RaceNameLookedUpEachTime);

void BM_FromSjis_WholeRecord(benchmark::State& state) {
    const std::string line = RaceLine();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pw::FromSjis(line));
    }
}
BENCHMARK(BM_FromSjis_WholeRecord);

} // namespace
