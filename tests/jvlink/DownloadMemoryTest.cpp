// The meeting download in bounded memory: the new contents beyond the
// memory budget wait in a spool, and the store the download leaves is the
// one it leaves without a budget, each file written once, unchanged files
// not at all.

#include "jvlink/FakeJvLink.h"
#include "jvlink/JvKAISAI.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pw::test {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

constexpr year_month_day kSunday{year{2024}, May, day{26}};

std::string Two(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string Runner(std::string_view kind, std::string_view made, std::string_view date, int race, int horse,
                   int ketto) {
    RecordBuilder b = RaceRecord("SE", kind, made, date, "05", Two(race));
    b.SetNum("馬番", horse).SetNum("血統登録番号", 2019100000 + ketto);
    return std::move(b).Line();
}

// A race weekend: twelve race cards with their runners and payouts; then the
// results (later versions of the cards and runners), withdrawn runners, and
// payouts again with the creation date of the stored ones.
std::vector<ReadStep> RaceWeekend() {
    std::vector<ReadStep> script;
    for (int race = 1; race <= 12; ++race) {
        script.push_back(Rec(RaceRecord("RA", "2", "20240520", "20240526", "05", Two(race)).Line()));
        for (int horse = 1; horse <= 10; ++horse) {
            script.push_back(Rec(Runner("2", "20240520", "20240526", race, horse, race * 100 + horse)));
        }
        script.push_back(Rec(RaceRecord("HR", "2", "20240520", "20240526", "05", Two(race)).Line()));
    }
    script.push_back(NextFile());
    for (int race = 1; race <= 12; ++race) {
        script.push_back(Rec(RaceRecord("RA", "7", "20240527", "20240526", "05", Two(race)).Line()));
        for (int horse = 1; horse <= 10; ++horse) {
            std::string_view kind = horse == race % 10 + 1 ? "0" : "7";
            script.push_back(Rec(Runner(kind, "20240527", "20240526", race, horse, race * 100 + horse)));
        }
        script.push_back(Rec(RaceRecord("HR", "2", "20240520", "20240526", "05", Two(race)).Line()));
    }
    return script;
}

// Two weekly deliveries of the careers of twenty horses (their last twelve
// races each), the second with one more race.
std::vector<ReadStep> CareerDeliveries() {
    std::vector<ReadStep> script;
    for (const char* made : {"20240520", "20240527"}) {
        for (int horse = 1; horse <= 20; ++horse) {
            int weeks = std::string_view(made) == "20240527" ? 13 : 12;
            for (int week = 0; week < weeks; ++week) {
                auto day = sys_days{year{2024} / May / 26} - days{7 * (week + (weeks == 12 ? 1 : 0))};
                year_month_day ymd{day};
                char date[32];
                std::snprintf(date, sizeof date, "%04d%02u%02u", static_cast<int>(ymd.year()),
                              static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
                script.push_back(Rec(Runner("7", made, date, horse % 12 + 1, horse % 18 + 1, horse)));
            }
        }
        script.push_back(NextFile());
    }
    return script;
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const std::string& name : FilesUnder(folder)) {
        files[name] = ReadBytes(folder / name);
    }
    return files;
}

// Counts the files given their name by a rename (an atomic replace) in the
// folders while it lives.
class WriteCounter {
public:
    explicit WriteCounter(const std::vector<std::string>& folders) {
        fd_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        for (const std::string& folder : folders) {
            fs::create_directories(folder);
            watches_[::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO)] = folder;
        }
    }
    ~WriteCounter() { ::close(fd_); }

    // How often each file was written, by its path.
    std::map<std::string, int> Writes() {
        std::map<std::string, int> writes;
        alignas(inotify_event) char buffer[65536];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                ++writes[watches_[event->wd] + event->name];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return writes;
    }

private:
    int fd_ = -1;
    std::map<int, std::string> watches_;
};

struct Download {
    DownloadResult result;
    std::size_t peak = 0;
};

Download DownloadInto(const std::string& den, std::string_view dataspec, std::vector<ReadStep> script,
                      std::size_t budget) {
    FakeJvLink jv;
    RecordingProgress progress;
    RecordingMessages messages;
    jv.scripts.push_back(std::move(script));
    JvKAISAI kaisai(jv, progress, messages, den);
    kaisai.SetMemoryBudget(budget);
    Download d{kaisai.JvOpen(dataspec, kSunday), 0};
    d.peak = kaisai.PeakHeldBytes();
    EXPECT_TRUE(messages.shown.empty());
    return d;
}

// The store a download leaves in a folder that first holds `before`.
struct Side {
    TempDir tmp;
    std::string den = tmp.str() + "DEN/";
    explicit Side(const std::map<std::string, std::string>& before) {
        for (const auto& [name, bytes] : before) {
            WriteBytes(den + name, bytes);
        }
    }
};

TEST(DownloadMemory, ContentsBeyondTheBudgetWaitInTheSpoolAndLeaveTheSameStore) {
    constexpr std::size_t kBudget = 8 * 1024;
    // An older version of a race card, a runner the download withdraws and
    // a payout the download delivers again unchanged.
    const std::map<std::string, std::string> before = {
        {"RA202405260501.txt", RaceRecord("RA", "2", "20240513", "20240526", "05", "01").Line()},
        {"SE20240526050102.txt", Runner("2", "20240513", "20240526", 1, 2, 102)},
        {"HR202405260503.txt", RaceRecord("HR", "2", "20240520", "20240526", "05", "03").Line()},
    };
    Side free(before);
    Download unbounded = DownloadInto(free.den, "RACE", RaceWeekend(), std::size_t{1} << 30);
    ASSERT_TRUE(unbounded.result.Ok());
    EXPECT_GT(unbounded.peak, 8 * kBudget) << "the weekend must not fit into the budget";

    Side bounded(before);
    fs::last_write_time(bounded.den + "HR202405260503.txt", fs::file_time_type::clock::now() - hours(1));
    const auto unchanged = fs::last_write_time(bounded.den + "HR202405260503.txt");
    Download spooled;
    std::map<std::string, int> writes;
    {
        WriteCounter counter({bounded.den});
        spooled = DownloadInto(bounded.den, "RACE", RaceWeekend(), kBudget);
        writes = counter.Writes();
    }
    ASSERT_TRUE(spooled.result.Ok());
    EXPECT_LE(spooled.peak, kBudget + 2 * 1272);

    EXPECT_EQ(Contents(bounded.den), Contents(free.den));
    for (const auto& [path, count] : writes) {
        EXPECT_EQ(count, 1) << path << " was written more than once";
    }
    EXPECT_EQ(writes.size(), FilesUnder(bounded.den).size() - 1); // all but the unchanged payout
    EXPECT_EQ(writes.count(bounded.den + "HR202405260503.txt"), 0u);
    EXPECT_EQ(fs::last_write_time(bounded.den + "HR202405260503.txt"), unchanged);
    EXPECT_FALSE(fs::exists(bounded.den + "SE20240526050102.txt"));
    // The spool leaves nothing behind.
    for (const auto& entry : fs::directory_iterator(bounded.den)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    }
}

TEST(DownloadMemory, RunnerFilesGatheredInTheSpoolHoldEachRaceOnce) {
    constexpr std::size_t kBudget = 4 * 1024;
    Side free(std::map<std::string, std::string>{});
    ASSERT_TRUE(DownloadInto(free.den, "RCVN", CareerDeliveries(), std::size_t{1} << 30).result.Ok());
    // One horse's file holds what the download gives it already.
    const std::string same = "RCOV/SE2019100007.txt";
    Side bounded(std::map<std::string, std::string>{{same, ReadBytes(free.den + same)}});
    std::map<std::string, int> writes;
    {
        WriteCounter counter({bounded.den + "RCOV/"});
        Download spooled = DownloadInto(bounded.den, "RCVN", CareerDeliveries(), kBudget);
        ASSERT_TRUE(spooled.result.Ok());
        EXPECT_LE(spooled.peak, 2 * kBudget);
        writes = counter.Writes();
    }
    EXPECT_EQ(Contents(bounded.den), Contents(free.den));
    EXPECT_EQ(writes.size(), 19u);
    for (const auto& [path, count] : writes) {
        EXPECT_EQ(count, 1) << path;
    }
    EXPECT_EQ(writes.count(bounded.den + same), 0u);
    // Thirteen races, newest first, each once.
    std::string file = ReadBytes(bounded.den + "RCOV/SE2019100001.txt");
    ASSERT_EQ(file.size(), 13u * 555);
    for (size_t run = 1; run < 13; ++run) {
        EXPECT_GT(file.substr((run - 1) * 555 + 11, 8), file.substr(run * 555 + 11, 8)) << run;
    }
}

// The data segment the process takes now, in bytes.
std::size_t DataSegment() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmData:")) {
            return std::stoul(line.substr(7)) * 1024;
        }
    }
    return 0;
}

// A JV-Link that serves trifecta odds of `races` races, made as they are read.
class OddsSeason : public JvLink {
public:
    explicit OddsSeason(int races) : races_(races) {
        RecordBuilder b = RaceRecord("O6", "4", "20240527", "20240101", "01", "01");
        b.Set("発表月日時分", "01011540");
        record_ = std::move(b).Line();
    }
    int JVInit(std::string_view) override { return 0; }
    int JVSetUIProperties() override { return 0; }
    std::string SavePath() const override { return {}; }
    std::string Version() const override { return "4901"; }
    int JVOpen(std::string_view, std::string_view, int, int& readcount, int& downloadcount,
               std::string&) override {
        readcount = 1;
        downloadcount = 0;
        return 0;
    }
    int JVRTOpen(std::string_view, std::string_view) override { return -1; }
    int JVStatus() override { return 0; }
    int JVRead(std::string& buffer, int& size, std::string& fileName) override {
        fileName = "O6SEASON.jvd";
        if (served_ == races_) {
            return 0;
        }
        // Day, track and race of the served-th race of the season.
        int race = served_ % 12 + 1;
        int track = served_ / 12 % 10 + 1;
        int day = served_ / 120 + 1;
        ++served_;
        buffer = record_;
        char key[32];
        std::snprintf(key, sizeof key, "01%02d%02d", day, track);
        buffer.replace(15, 6, key);
        buffer.replace(25, 2, Two(race));
        size = static_cast<int>(buffer.size());
        return size;
    }
    int JVSkip() override { return 0; }
    int JVFiledelete(std::string_view) override { return 0; }
    int JVFukuFile(std::string_view, std::string_view) override { return 0; }
    int JVClose() override { return 0; }

private:
    int races_;
    int served_ = 0;
    std::string record_;
};

TEST(DownloadMemory, ADownloadLargerThanTheMemoryLimitCompletes) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer maps memory of its own beyond any data limit";
#endif
    constexpr int kRaces = 1000; // 1,000 files of 83 kB: 83 MB
    TempDir tmp;
    const std::string den = tmp.str() + "DEN/";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for the memory budget and the program's own needs, not for
        // the season.
        static_assert(StoreBatch::kDefaultMemoryBudget <= std::size_t{40} << 20);
        std::size_t limit = DataSegment() + (std::size_t{64} << 20);
        rlimit data{limit, limit};
        ::setrlimit(RLIMIT_DATA, &data);
        OddsSeason jv(kRaces);
        RecordingProgress progress;
        RecordingMessages messages;
        JvKAISAI kaisai(jv, progress, messages, den);
        DownloadResult r = kaisai.JvOpen("RACE", kSunday);
        ::_exit(r.status == DownloadStatus::Done && messages.shown.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the download ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the download failed for want of memory";
    EXPECT_EQ(FilesUnder(den).size(), static_cast<size_t>(kRaces));
    EXPECT_EQ(fs::file_size(den + "QO202401010101.txt"), 83285u);
}

} // namespace
} // namespace pw::test
