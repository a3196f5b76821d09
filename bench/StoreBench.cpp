// The cost of filing records into the local store through the downloads:
// new files and replaced files against writing the same bytes with plain
// writes, and the cost of a runner file or an odds snapshot by its size (a
// file four times as large must cost about four times as much).

#include "jvlink/JvKAISAI.h"
#include "jvlink/JvLink.h"
#include "jvlink/JvODDS.h"
#include "jvlink/StoreNames.h"
#include "records/layout/RecordBuilder.h"
#include "text/FileIO.h"
#include "text/Messages.h"
#include "text/Progress.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 10000;

// Large blocks always come fresh from the system, so a run does not reuse the
// memory an earlier run of a smaller size left behind (the allocator would
// otherwise keep blocks up to 32 MB, and only the smaller sizes would gain).
const int kFixedMmapThreshold = mallopt(M_MMAP_THRESHOLD, 128 * 1024);

// Runner records of distinct races and horse numbers over several days.
std::vector<std::string> MakeRecords(const char* made) {
    std::vector<std::string> out;
    for (int i = 0; static_cast<int>(out.size()) < kRecords; ++i) {
        int horse = i % 18 + 1;
        int race = i / 18 % 12 + 1;
        int track = i / 216 % 10 + 1;
        int day = i / 2160 + 1;
        char date[16];
        std::snprintf(date, sizeof date, "%04d", 500 + day);
        pw::RecordBuilder se("SE");
        se.Set("データ区分", "7").Set("データ作成年月日", made).SetNum("開催年", 2024);
        se.Set("開催月日", date).SetNum("競馬場コード", track).SetNum("レース番号", race);
        se.SetNum("馬番", horse).SetNum("血統登録番号", 2019100000 + i).Set("馬名", "ベンチマーク");
        out.push_back(std::move(se).Line());
    }
    return out;
}

const std::vector<std::string>& Records() {
    static const std::vector<std::string> records = MakeRecords("20240520");
    return records;
}

const std::vector<std::string>& NewerRecords() {
    static const std::vector<std::string> records = MakeRecords("20240521");
    return records;
}

// A JV-Link that serves the given records as one downloaded file.
class ServingJvLink : public pw::JvLink {
public:
    explicit ServingJvLink(const std::vector<std::string>& records) : records_(records) {}
    int JVInit(std::string_view) override { return 0; }
    int JVSetUIProperties() override { return 0; }
    std::string SavePath() const override { return {}; }
    std::string Version() const override { return "0000"; }
    int JVOpen(std::string_view, std::string_view, int, int& readcount, int& downloadcount,
               std::string&) override {
        readcount = 1;
        downloadcount = 0;
        next_ = 0;
        return 0;
    }
    int JVRTOpen(std::string_view, std::string_view) override {
        next_ = 0;
        return 0;
    }
    int JVStatus() override { return 0; }
    int JVRead(std::string& buffer, int& size, std::string& fileName) override {
        fileName = "BENCH.jvd";
        if (next_ >= records_.size()) {
            return 0;
        }
        buffer = records_[next_++];
        size = static_cast<int>(buffer.size());
        return size;
    }
    int JVSkip() override { return 0; }
    int JVFiledelete(std::string_view) override { return 0; }
    int JVFukuFile(std::string_view, std::string_view) override { return 0; }
    int JVClose() override { return 0; }

private:
    const std::vector<std::string>& records_;
    size_t next_ = 0;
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
    std::string Den() const { return path.string() + "/"; }
    // The bytes of the files stored in it, in MB.
    double StoredMegabytes() const {
        uintmax_t bytes = 0;
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file()) {
                bytes += entry.file_size();
            }
        }
        return static_cast<double>(bytes) / (1 << 20);
    }
};

void PerRecord(benchmark::State& state, int records) {
    state.SetItemsProcessed(state.iterations() * records);
    state.counters["per_record"] =
        benchmark::Counter(static_cast<double>(records),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Writes the records into the store with plain writes, one new file each.
void PlainWrites(const std::string& den, const std::vector<std::string>& records, benchmark::State& state) {
    for (const std::string& record : records) {
        std::string path = den + pw::StoreFileName(record);
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size())) {
            state.SkipWithError("cannot write");
        }
        ::close(fd);
    }
}

// The meeting download of the records into a new store.
void BM_StoreRecord(benchmark::State& state) {
    ServingJvLink jv(Records());
    pw::NullProgress progress;
    FailOnMessage messages;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        pw::JvKAISAI kaisai(jv, progress, messages, folder->Den());
        state.ResumeTiming();
        if (!kaisai.JvOpen("RACE").Ok()) {
            state.SkipWithError("download failed");
        }
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    PerRecord(state, kRecords);
}
BENCHMARK(BM_StoreRecord)->Unit(benchmark::kMillisecond)->Iterations(5);

// The meeting download of newer versions of stored records: every file is
// read and replaced.
void BM_ReplaceRecord(benchmark::State& state) {
    ServingJvLink jv(NewerRecords());
    pw::NullProgress progress;
    FailOnMessage messages;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        PlainWrites(folder->Den(), Records(), state);
        pw::JvKAISAI kaisai(jv, progress, messages, folder->Den());
        state.ResumeTiming();
        if (!kaisai.JvOpen("RACE").Ok()) {
            state.SkipWithError("download failed");
        }
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    PerRecord(state, kRecords);
}
BENCHMARK(BM_ReplaceRecord)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor: the same bytes written into new files with plain writes.
void BM_PlainWrite(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        state.ResumeTiming();
        PlainWrites(folder->Den(), Records(), state);
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    PerRecord(state, kRecords);
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor of replacing: the same bytes written over existing files.
void BM_PlainOverwrite(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        PlainWrites(folder->Den(), Records(), state);
        state.ResumeTiming();
        PlainWrites(folder->Den(), NewerRecords(), state);
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    PerRecord(state, kRecords);
}
BENCHMARK(BM_PlainOverwrite)->Unit(benchmark::kMillisecond)->Iterations(5);

// Records of two horses (runner files) or two races (odds histories) taking
// turns, state.range(0) MB for each file: a file that grows by switches.
std::vector<std::string> TwoFiles(std::int64_t megabytes, bool odds) {
    std::vector<std::string> records;
    const size_t target = static_cast<size_t>(megabytes) << 20;
    size_t bytes = 0;
    for (int i = 0; bytes < 2 * target; ++i) {
        std::string line;
        if (odds) {
            pw::RecordBuilder o6("O6");
            o6.Set("データ区分", "1").Set("データ作成年月日", "20240526").Set("開催年", "2024");
            o6.Set("開催月日", "0526").Set("競馬場コード", "05").SetNum("レース番号", 11 + i % 2);
            o6.SetNum("発表月日時分", 5261000 + i / 2).Set("発売フラグ 3連単", "7");
            line = std::move(o6).Line();
        } else {
            pw::RecordBuilder se("SE");
            se.Set("データ区分", "7").Set("データ作成年月日", "20240520").Set("開催年", "2023");
            se.Set("開催月日", "0105").Set("競馬場コード", "05").SetNum("レース番号", i / 2 % 12 + 1);
            se.SetNum("馬番", i % 2 + 1).SetNum("血統登録番号", 2019100001 + i % 2);
            line = std::move(se).Line();
        }
        bytes += line.size();
        records.push_back(std::move(line));
    }
    return records;
}

void BM_RunnerFiles(benchmark::State& state) {
    const std::vector<std::string> records = TwoFiles(state.range(0), false);
    ServingJvLink jv(records);
    pw::NullProgress progress;
    FailOnMessage messages;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        pw::JvKAISAI kaisai(jv, progress, messages, folder->Den());
        state.ResumeTiming();
        if (!kaisai.JvOpen("RCVN").Ok()) {
            state.SkipWithError("download failed");
        }
        state.PauseTiming();
        state.counters["stored_MB"] = folder->StoredMegabytes();
        folder.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2 << 20);
}
BENCHMARK(BM_RunnerFiles)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OddsSnapshot(benchmark::State& state) {
    const std::vector<std::string> records = TwoFiles(state.range(0), true);
    ServingJvLink jv(records);
    pw::NullProgress progress;
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<Folder>();
        pw::JvODDS odds(jv, progress, folder->Den(), 1);
        state.ResumeTiming();
        if (!odds.JvOpen("0B30", "202405260511").Ok()) {
            state.SkipWithError("download failed");
        }
        state.PauseTiming();
        state.counters["stored_MB"] = folder->StoredMegabytes();
        folder.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2 << 20);
}
BENCHMARK(BM_OddsSnapshot)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
