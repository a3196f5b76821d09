// The peak memory of a season's meeting downloads: `pursewright-cli download
// RACE` and `download RCVN` of a sample season of N weekends into a new home
// folder, each run as a process of its own; the counter peak_MB is the
// process's peak resident memory (its maxrss). The aim is under 150 MB at
// any size: the store files wait in a spool beyond the memory budget.
//
// The weekends measured: PW_BENCH_WEEKS (default "1,10"; "1,10,50" for the
// whole table). The sample seasons are written under PW_BENCH_SAMPLES (kept
// there as sN for later runs; a season of 50 weekends takes 3 GB and minutes
// to write), else in a temporary folder removed at the end.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The command line beside this program.
std::string Cli() {
    return (fs::read_symlink("/proc/self/exe").parent_path() / "pursewright-cli").string();
}

// Runs the command line with the arguments, its output discarded; returns
// its exit status and, in maxrssKb, its peak resident memory.
int RunCli(const std::vector<std::string>& args, long* maxrssKb = nullptr) {
    std::vector<std::string> argv = {Cli()};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t child = ::fork();
    if (child == 0) {
        std::FILE* null = std::freopen("/dev/null", "w", stdout);
        (void)null;
        null = std::freopen("/dev/null", "w", stderr);
        std::vector<char*> v;
        for (std::string& a : argv) {
            v.push_back(a.data());
        }
        v.push_back(nullptr);
        ::execv(v[0], v.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (maxrssKb) {
        *maxrssKb = usage.ru_maxrss;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The folder of the sample seasons and homes.
class Work {
public:
    Work() {
        if (const char* kept = std::getenv("PW_BENCH_SAMPLES"); kept && *kept) {
            root_ = kept;
        } else {
            root_ = fs::temp_directory_path() / ("pw-downloadbench-" + std::to_string(::getpid()));
            temporary_ = true;
        }
        fs::create_directories(root_);
    }
    ~Work() {
        std::error_code ec;
        if (temporary_) {
            fs::remove_all(root_, ec);
        }
        for (const fs::path& home : homes_) {
            fs::remove_all(home, ec);
        }
    }

    // The sample season of the weekends ending 2026/12/12, written once.
    std::string Season(int weeks) {
        fs::path season = root_ / ("s" + std::to_string(weeks));
        if (!fs::exists(season)) {
            if (RunCli({"sample", season.string(), "--date", "20261212", "--weeks", std::to_string(weeks)}) !=
                0) {
                throw std::runtime_error("cannot write the sample season " + season.string());
            }
        }
        return season.string();
    }

    // A new home folder served by the season; the JV-Link's copies of the
    // season's files are shared by the homes of the season.
    std::string NewHome(int weeks) {
        fs::path home = root_ / ("home-" + std::to_string(::getpid()) + "-" + std::to_string(homes_.size()));
        fs::remove_all(home);
        homes_.push_back(home);
        const std::string h = home.string();
        const std::string copies = (root_ / ("copies-" + std::to_string(weeks))).string();
        if (RunCli({"--home", h, "settings"}) != 0 ||
            RunCli({"--home", h, "jvlink", "source", Season(weeks)}) != 0 ||
            RunCli({"--home", h, "jvlink", "save", copies}) != 0) {
            throw std::runtime_error("cannot set up the home " + h);
        }
        return h;
    }

    void Remove(const std::string& home) {
        std::error_code ec;
        fs::remove_all(home, ec);
    }

private:
    fs::path root_;
    bool temporary_ = false;
    std::vector<fs::path> homes_;
};

Work& TheWork() {
    static Work work;
    return work;
}

void BM_DownloadPeakMemory(benchmark::State& state, const std::string& spec) {
    const int weeks = static_cast<int>(state.range(0));
    long peakKb = 0;
    try {
        // The JV-Link copies the season's files on the first download; that
        // copy is not measured.
        static std::map<int, bool> copied;
        if (!copied[weeks]) {
            std::string warm = TheWork().NewHome(weeks);
            for (const char* s : {"RACE", "RCVN"}) {
                RunCli({"--home", warm, "download", s});
            }
            TheWork().Remove(warm);
            copied[weeks] = true;
        }
        for (auto _ : state) {
            state.PauseTiming();
            std::string home = TheWork().NewHome(weeks);
            state.ResumeTiming();
            long kb = 0;
            if (RunCli({"--home", home, "download", spec}, &kb) != 0) {
                state.SkipWithError("the download failed");
            }
            peakKb = std::max(peakKb, kb);
            state.PauseTiming();
            TheWork().Remove(home);
            state.ResumeTiming();
        }
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["weekends"] = weeks;
}

// The weekends of PW_BENCH_WEEKS, "1,10" when it is not set.
std::vector<int> Weeks() {
    const char* text = std::getenv("PW_BENCH_WEEKS");
    std::stringstream list(text && *text ? text : "1,10");
    std::vector<int> weeks;
    for (std::string item; std::getline(list, item, ',');) {
        int n = std::atoi(item.c_str());
        if (n > 0) {
            weeks.push_back(n);
        }
    }
    return weeks;
}

const bool kRegistered = [] {
    for (const std::string spec : {"RACE", "RCVN"}) {
        auto* b = benchmark::RegisterBenchmark(("BM_DownloadPeakMemory/" + spec).c_str(),
                                               BM_DownloadPeakMemory, spec);
        for (int weeks : Weeks()) {
            b->Arg(weeks);
        }
        b->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
    }
    return true;
}();

} // namespace
