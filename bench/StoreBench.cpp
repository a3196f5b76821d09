// The cost of filing records into the local store through the meeting
// download (read the old file, write a temporary file, rename it) against
// writing the same bytes into fresh files with plain writes.

#include "jvlink/JvKAISAI.h"
#include "jvlink/JvLink.h"
#include "jvlink/StoreNames.h"
#include "records/layout/RecordBuilder.h"
#include "text/Messages.h"
#include "text/Progress.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 10000;

// Runner records of distinct races and horse numbers over several days.
const std::vector<std::string>& Records() {
    static const std::vector<std::string> records = [] {
        std::vector<std::string> out;
        for (int i = 0; static_cast<int>(out.size()) < kRecords; ++i) {
            int horse = i % 18 + 1;
            int race = i / 18 % 12 + 1;
            int track = i / 216 % 10 + 1;
            int day = i / 2160 + 1;
            char date[16];
            std::snprintf(date, sizeof date, "%04d", 500 + day);
            pw::RecordBuilder se("SE");
            se.Set("データ区分", "7").Set("データ作成年月日", "20240520").SetNum("開催年", 2024);
            se.Set("開催月日", date).SetNum("競馬場コード", track).SetNum("レース番号", race);
            se.SetNum("馬番", horse).SetNum("血統登録番号", 2019100000 + i).Set("馬名", "ベンチマーク");
            out.push_back(std::move(se).Line());
        }
        return out;
    }();
    return records;
}

class NoJvLink : public pw::JvLink {
public:
    int JVInit(std::string_view) override { return 0; }
    int JVSetUIProperties() override { return 0; }
    std::string SavePath() const override { return {}; }
    std::string Version() const override { return "0000"; }
    int JVOpen(std::string_view, std::string_view, int, int&, int&, std::string&) override { return -1; }
    int JVRTOpen(std::string_view, std::string_view) override { return -1; }
    int JVStatus() override { return 0; }
    int JVRead(std::string&, int&, std::string&) override { return 0; }
    int JVSkip() override { return 0; }
    int JVFiledelete(std::string_view) override { return 0; }
    int JVFukuFile(std::string_view, std::string_view) override { return 0; }
    int JVClose() override { return 0; }
};

class FailOnMessage : public pw::Messages {
public:
    void Show(std::string_view text, pw::MessageIcon) override {
        throw std::runtime_error(std::string(text));
    }
    bool Ask(std::string_view) override { return false; }
};

// A fresh folder per run, removed afterwards.
struct Folder {
    fs::path path;
    Folder() {
        path = fs::temp_directory_path() / ("pw-storebench-" + std::to_string(::getpid()));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

void BM_StoreRecord(benchmark::State& state) {
    const auto& records = Records();
    NoJvLink jv;
    pw::NullProgress progress;
    FailOnMessage messages;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        std::string den = folder->path.string() + "/";
        pw::JvKAISAI kaisai(jv, progress, messages, den);
        state.ResumeTiming();
        for (const std::string& record : records) {
            kaisai.StoreRecord(pw::RecordText(record), den);
        }
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["per_record"] =
        benchmark::Counter(static_cast<double>(kRecords),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoreRecord)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PlainWrite(benchmark::State& state) {
    const auto& records = Records();
    std::vector<std::string> names;
    for (const std::string& record : records) {
        names.push_back(pw::StoreFileName(record));
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        std::string den = folder->path.string() + "/";
        state.ResumeTiming();
        for (size_t i = 0; i < records.size(); ++i) {
            std::string path = den + names[i];
            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, records[i].data(), records[i].size()) !=
                              static_cast<ssize_t>(records[i].size())) {
                state.SkipWithError("cannot write");
            }
            ::close(fd);
        }
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.counters["per_record"] =
        benchmark::Counter(static_cast<double>(kRecords),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
