// The watch command on the sample week and on what can go wrong: rounds of
// separate processes keeping to one schedule, a store held by another
// download, a missing source, and rounds stopped by Ctrl+C or killed.

#include "jvlink/FakeJvLink.h"
#include "records/layout/RecordBuilder.h"
#include "records/layout/RecordLayouts.h"
#include "support/TestSupport.h"
#include "text/FileIO.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Declared here so posix_spawn can hand the test's own environment to the program it starts.
extern char** environ;

namespace pw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The Saturday of the sample week; every Saturday round and the request log name
// WATCH/20240525.txt are built from it.
const std::string kSaturday = "20240525";

// Splits on '\n' with getline, so a last line without a line end still counts and an empty text
// gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// getline drops an empty field after a trailing separator: "a\tb\t" gives two fields, and "x\n"
// split on '\n' gives one.
std::vector<std::string> Split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);) {
        fields.push_back(field);
    }
    return fields;
}

// "spec key" of every request line ("hh:mm:ss spec key result") of an output.
std::multiset<std::string> Requests(const std::string& out) {
    std::multiset<std::string> requests;
    for (const std::string& line : Lines(out)) {
        std::vector<std::string> f = Split(line, ' ');
        // Only a first word of 8 characters with ':' at index 2 marks a request line, so a notice
        // such as "nothing is due at 12:00; ..." adds nothing, since its first word "nothing" has
        // 7 characters.
        if (f.size() >= 4 && f[0].size() == 8 && f[0][2] == ':') {
            // A multiset keeps a request made twice as two entries, so a repeat shows in the
            // comparisons.
            requests.insert(f[1] + " " + f[2]);
        }
    }
    return requests;
}

// A program started in the background, its output going to files.
class Background {
public:
    // argv points into `all`, which lives until posix_spawn has returned; argv[0] is the program
    // path, and the trailing nullptr ends the list.
    Background(const std::vector<std::string>& args, const fs::path& out, const fs::path& err)
        : out_(out), err_(err) {
        std::vector<std::string> all = {PW_CLI};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's stdout and stderr go to files that are truncated at the start, and the test
        // reads them with Peek while the child runs.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    // Kills and reaps a child that is still known, so a failed assertion leaves no process behind;
    // after an explicit Wait pid_ is -1 and nothing is done.
    ~Background() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }

    // Waits until the file holds the text (or a deadline passes).
    bool WaitFor(bool inErr, const std::string& text) const {
        // Polls every 2 ms for up to 30 s and rereads the whole file each time.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < deadline) {
            if (Peek(inErr ? err_ : out_).find(text) != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    // Only sends the signal; Wait must still reap the child.
    void Signal(int sig) const { ::kill(pid_, sig); }
    // The exit status, or 128 + the signal that ended it.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        // A child ended by SIGINT (2) and one that exits with status 130 both give 130, which is
        // what the Ctrl+C tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    std::string Out() const { return Peek(out_); }
    std::string Err() const { return Peek(err_); }

private:
    // The child may not have created the file yet; the error_code form of exists gives an empty
    // string instead of throwing.
    static std::string Peek(const fs::path& file) {
        std::error_code ec;
        return fs::exists(file, ec) ? ReadBytes(file) : std::string();
    }
    pid_t pid_ = -1;
    fs::path out_;
    fs::path err_;
};

// The program's temporary files left anywhere in a home.
std::vector<std::string> Leftovers(const fs::path& home) {
    std::vector<std::string> found;
    // Walks every folder of the home and keeps each name IsTemporaryFileName accepts.
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        if (IsTemporaryFileName(entry.path().filename().string())) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// A home on the sample week of 2024-05-25/26 with "RACE" downloaded; each
// test works on its own copy.
class WatchSample : public ::testing::Test {
protected:
    // Builds, once per suite, the sample source for the week ending 20240526, a base home that
    // downloads RACE from it, and the map from each Saturday race key to its post time.
    static void SetUpTestSuite() {
        tmp_ = new TempDir;
        ASSERT_EQ(RunCli({"sample", tmp_->str() + "S", "--date", "20240526"}).status, 0);
        const std::string base = tmp_->str() + "base";
        ASSERT_EQ(RunCli({"--home", base, "jvlink", "source", tmp_->str() + "S"}).status, 0);
        ASSERT_EQ(RunCli({"--home", base, "download", "RACE"}).status, 0);
        CliResult races = RunCli({"--home", base, "races", kSaturday});
        ASSERT_EQ(races.status, 0);
        // Both statics live on the heap from here until TearDownTestSuite deletes them.
        posts_ = new std::map<std::string, std::string>;
        for (const std::string& line : Lines(races.out)) {
            std::vector<std::string> f = Split(line, '\t');
            // A races line has 10 tab-separated fields; field 9 is taken as the race key and field
            // 7 as its "hh:mm" post.
            ASSERT_EQ(f.size(), 10u) << line;
            (*posts_)[f[9]] = f[7];
        }
        // 36 distinct keys; a repeated key would overwrite its entry and lower the count.
        ASSERT_EQ(posts_->size(), 36u);
    }
    static void TearDownTestSuite() {
        delete tmp_;
        delete posts_;
    }

    // A copy of the home; `morning`: without the Saturday's payouts, as a
    // home stands on the morning of a race day (the sample's Saturday comes
    // with its results).
    std::string Home(const std::string& name, bool morning) {
        // Each call copies the base home under its own name, so tests never share a store; the
        // killed test adds a counter to keep its names apart.
        const fs::path home = tmp_->path() / name;
        fs::copy(tmp_->path() / "base", home, fs::copy_options::recursive);
        if (morning) {
            // Removes the files under DEN whose names start with "HR20240525", so the Saturday's
            // payouts count as not yet in and 0B12 falls due.
            for (const auto& entry : fs::directory_iterator(home / "DEN")) {
                if (entry.path().filename().string().starts_with("HR" + kSaturday)) {
                    fs::remove(entry.path());
                }
            }
        }
        return home.string();
    }

    static CliResult Round(const std::string& home, const std::string& at) {
        // One round of the watch with the clock fixed at `at`, run as a separate process.
        return RunCli({"--home", home, "watch", kSaturday, "--once", "--at", at});
    }

    // "0B30 key" of the Saturday races whose post is from `from` to `to` (hh:mm).
    static std::multiset<std::string> Odds(const std::string& from, const std::string& to) {
        std::multiset<std::string> odds;
        for (const auto& [key, post] : *posts_) {
            // Plain string comparison is enough because posts are zero-padded "hh:mm": "09:55" <
            // "12:00" <= "12:00"; both ends are included.
            if (post >= from && post <= to) {
                odds.insert("0B30 " + key);
            }
        }
        return odds;
    }

    static TempDir* tmp_;
    static std::map<std::string, std::string>* posts_; // race key -> post "hh:mm"
};
TempDir* WatchSample::tmp_ = nullptr;
std::map<std::string, std::string>* WatchSample::posts_ = nullptr;

TEST_F(WatchSample, NoonRoundsOnASaturdayMorningHome) {
    const std::string home = Home("morning", true);
    CliResult r = Round(home, "12:00");
    ASSERT_EQ(r.status, 0) << r.err;
    std::multiset<std::string> expected = Odds("12:00", "23:59");
    // Besides the odds, a morning home is asked for 0B11 and 0B14 of the day and, its payouts
    // having been removed, 0B12.
    expected.insert({"0B11 " + kSaturday, "0B14 " + kSaturday, "0B12 " + kSaturday});
    EXPECT_EQ(Requests(r.out), expected);
    // The line count matching the requests means the output holds nothing but request lines.
    EXPECT_EQ(Lines(r.out).size(), expected.size());
    for (const std::string& line : Lines(r.out)) {
        EXPECT_TRUE(line.starts_with("12:00:00 ") && line.ends_with(" ok")) << line;
    }
    // Each request made is one line of the day's request log.
    EXPECT_EQ(Lines(ReadBytes(home + "/WATCH/" + kSaturday + ".txt")).size(), expected.size());

    // The same time again: nothing is due.
    r = Round(home, "12:00");
    EXPECT_EQ(r.status, 0);
    // The log written by the first round is what makes the second one find nothing.
    EXPECT_EQ(r.out, "nothing is due at 12:00; the next request falls due at 12:01\n");

    // A minute later: the odds of the races within 10 minutes of their post.
    r = Round(home, "12:01");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Requests(r.out), Odds("12:01", "12:11"));
    // Keeps the comparison from passing on two empty sets.
    EXPECT_FALSE(Requests(r.out).empty());
}

TEST_F(WatchSample, PayoutsAlreadyInTheStoreAreNotAskedFor) {
    // RACE brought the Saturday's payouts: the noon round asks for the rest.
    const std::string home = Home("full", false);
    CliResult r = Round(home, "12:00");
    ASSERT_EQ(r.status, 0) << r.err;
    std::multiset<std::string> expected = Odds("12:00", "23:59");
    // Unlike the morning home, no 0B12: the payouts are already stored.
    expected.insert({"0B11 " + kSaturday, "0B14 " + kSaturday});
    EXPECT_EQ(Requests(r.out), expected);
}

TEST_F(WatchSample, RoundsThatFindNothingToDo) {
    const std::string home = Home("nothing", false);
    // 08:59 falls before the default hours 09:00 to 17:00; that ends with status 0 and no request.
    CliResult r = Round(home, "08:59");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "2024/05/25 08:59 is outside the hours 09:00～17:00 of 2024/05/25: nothing is due\n");

    // A day without a race card ends with status 1 and an empty stdout.
    r = RunCli({"--home", home, "watch", "20240527", "--once", "--at", "12:00"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("holds no race card of 2024/05/27"), std::string::npos) << r.err;

    // Without --once the watch runs on the real clock, and by then the hours of 2024/05/25 are
    // over.
    r = RunCli({"--home", home, "watch", kSaturday});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the hours 09:00～17:00 of 2024/05/25 are over"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(home + "/WATCH")) << "nothing was requested";
    r = RunCli({"--home", home, "watch", kSaturday, "--once", "--at", "08:59", "--from", "08:30"});
    // With --from 08:30 the same 08:59 round falls inside the hours and makes requests.
    EXPECT_FALSE(Requests(r.out).empty()) << "--from moves the start of the hours";

    // Missing date, a 7-digit date, 30 February, --at without --once, 24:00, --at without a value,
    // a start after the end and an unknown option each end with status 2 and the usage line.
    const std::vector<std::vector<std::string>> bad = {
        {"watch"},
        {"watch", "2024052"},
        {"watch", "20240230"},
        {"watch", kSaturday, "--at", "12:00"},
        {"watch", kSaturday, "--once", "--at", "24:00"},
        {"watch", kSaturday, "--once", "--at"},
        {"watch", kSaturday, "--from", "18:00", "--to", "09:00"},
        {"watch", kSaturday, "--later"},
    };
    for (const auto& args : bad) {
        std::vector<std::string> all = {"--home", home};
        all.insert(all.end(), args.begin(), args.end());
        r = RunCli(all);
        // args.back() shows which case failed.
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_NE(r.err.find("usage: pursewright-cli [--home DIR] watch yyyymmdd"), std::string::npos);
    }
}

TEST_F(WatchSample, AMissingSourceFolder) {
    const std::string home = Home("nosource", true);
    // Setting a folder that does not exist is accepted; only the round finds it gone.
    ASSERT_EQ(RunCli({"--home", home, "jvlink", "source", tmp_->str() + "gone"}).status, 0);
    CliResult r = Round(home, "12:00");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("the JV-Link source folder " + tmp_->str() + "gone does not exist"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("pursewright-cli jvlink source DIR"), std::string::npos);
    EXPECT_FALSE(fs::exists(home + "/WATCH")) << "no request was made, none counts as made";

    ASSERT_EQ(RunCli({"--home", home, "jvlink", "source", tmp_->str() + "S"}).status, 0);
    // After the source is set back, 0B12 is asked for exactly once, so the failed round recorded
    // nothing.
    EXPECT_EQ(Requests(Round(home, "12:00").out).count("0B12 " + kSaturday), 1u);
}

TEST_F(WatchSample, AStoreHeldByAnotherDownloadLeavesTheRoundOut) {
    const std::string home = Home("held", true);
    const std::string den = home + "/DEN";
    // The exclusive flock on the DEN folder stands for another download; O_CLOEXEC keeps the
    // descriptor, and with it the lock, out of the programs started meanwhile.
    int fd = ::open(den.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    CliResult r = Round(home, "12:00");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("another download is writing to " + den + "/; this round is left out"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(home + "/WATCH"));
    ::close(fd);
    // The next round goes on.
    r = Round(home, "12:01");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Requests(r.out).count("0B12 " + kSaturday), 1u);
}

TEST_F(WatchSample, AKilledRoundIsFinishedByTheNext) {
    std::multiset<std::string> expected = Odds("12:00", "23:59");
    expected.insert({"0B11 " + kSaturday, "0B14 " + kSaturday, "0B12 " + kSaturday});
    int n = 0;
    // Kills at several delays after the first request line appears, so the kill lands at different
    // points of the round.
    for (auto delay : {0ms, 1ms, 5ms, 20ms, 60ms}) {
        const std::string home = Home("killed" + std::to_string(n++), true);
        {
            Background round({"--home", home, "watch", kSaturday, "--once", "--at", "12:00"},
                             tmp_->path() / "k.out", tmp_->path() / "k.err");
            ASSERT_TRUE(round.WaitFor(false, "12:00:00 "));
            std::this_thread::sleep_for(delay);
            round.Signal(SIGKILL);
            // Reaping here sets pid_ to -1, so the destructor at the end of the block sends no
            // second kill.
            round.Wait();
        }
        const std::string log = home + "/WATCH/" + kSaturday + ".txt";
        // The log may not exist at all if the round was killed before writing to it.
        const size_t before = fs::exists(log) ? Lines(ReadBytes(log)).size() : 0;
        CliResult next = Round(home, "12:00");
        EXPECT_EQ(next.status, 0) << next.err;
        // The failure message is built only when the check fails, so front() is called only on a
        // non-empty list.
        EXPECT_TRUE(Leftovers(home).empty()) << Leftovers(home).front();
        // Every line of the log is a whole request; together the two rounds
        // made every request once, but the one in flight when the first was
        // killed may have been made twice.
        std::multiset<std::string> all;
        for (const std::string& line : Lines(ReadBytes(log))) {
            std::vector<std::string> f = Split(line, '\t');
            ASSERT_EQ(f.size(), 4u) << line;
            EXPECT_EQ(f[3], "ok") << line;
            all.insert(f[1] + " " + f[2]);
        }
        // Set equality: every expected request was made at least once and nothing else was
        // requested.
        EXPECT_EQ(std::set<std::string>(all.begin(), all.end()),
                  std::set<std::string>(expected.begin(), expected.end()));
        EXPECT_LE(all.size(), expected.size() + 1);
        // Each request the second round printed is a line it added to the log.
        EXPECT_EQ(all.size() - before, Requests(next.out).size());
        // The odds histories hold whole records only.
        for (const auto& entry : fs::directory_iterator(home + "/DEN")) {
            if (entry.path().extension() == ".odz") {
                // Split drops the empty piece after the final '\n', so each piece is one record.
                for (const std::string& line : Split(ReadBytes(entry.path()), '\n')) {
                    // The + 1 counts the '\n' Split removed; the record's first two characters
                    // choose its expected length.
                    EXPECT_TRUE(line.ends_with("\r") &&
                                line.size() + 1 == static_cast<size_t>(ExpectedLength(line.substr(0, 2))))
                        << entry.path();
                }
            }
        }
    }
}

// A home whose store holds one race of today, post 23:59, and a source
// without data: the watch runs now, its requests answered "no data".
class WatchToday : public ::testing::Test {
protected:
    void SetUp() override {
        const std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        // The one race posts at 23:59, so from 23:58 on the test could not see its requests before
        // the day ends.
        if (tm.tm_hour == 23 && tm.tm_min >= 58) {
            GTEST_SKIP() << "the day ends before the test could";
        }
        char day[16];
        std::strftime(day, sizeof day, "%Y%m%d", &tm);
        today_ = day;
        // An empty source folder, so every request is answered "no data".
        fs::create_directories(tmp_.path() / "S");
        ASSERT_EQ(RunCli({"--home", home_, "jvlink", "source", tmp_.str() + "S"}).status, 0);
        RecordBuilder card = RaceRecord("RA", "2", today_, today_, "05", "12");
        card.Set("発走時刻", "2359");
        // The file name RA + today + "05" + "12" matches the race key today + "0512" the test
        // expects.
        WriteBytes(home_ + "/DEN/RA" + today_ + "0512.txt", std::move(card).Line());
    }

    TempDir tmp_;
    // Declared after tmp_, so tmp_ is built before its path is used here.
    std::string home_ = tmp_.str() + "H";
    std::string today_;
};

TEST_F(WatchToday, CtrlCStopsTheWatchBetweenRounds) {
    // --from 00:00 --to 23:59 puts the current time inside the hours, and without --once the watch
    // keeps running rounds.
    Background watch({"--home", home_, "watch", today_, "--from", "00:00", "--to", "23:59"},
                     tmp_.path() / "out", tmp_.path() / "err");
    // The 0B14 line is the last of the three requests of the first round checked below.
    ASSERT_TRUE(watch.WaitFor(false, " 0B14 " + today_ + " no data"));
    watch.Signal(SIGINT);
    EXPECT_EQ(watch.Wait(), 130);
    EXPECT_NE(watch.Err().find("pursewright-cli: watch stopped"), std::string::npos) << watch.Err();
    EXPECT_EQ(Requests(watch.Out()),
              (std::multiset<std::string>{"0B30 " + today_ + "0512", "0B11 " + today_, "0B14 " + today_}));
    EXPECT_EQ(Lines(ReadBytes(home_ + "/WATCH/" + today_ + ".txt")).size(), 3u);
}

TEST_F(WatchToday, TheWatchWaitsForAnotherDownloadUntilCtrlC) {
    const std::string den = home_ + "/DEN";
    int fd = ::open(den.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Locked before the watch starts; unlike a --once round, the watch waits for the lock instead
    // of leaving the round out.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    Background watch({"--home", home_, "watch", today_, "--from", "00:00", "--to", "23:59"},
                     tmp_.path() / "out", tmp_.path() / "err");
    ASSERT_TRUE(watch.WaitFor(true, "another download is writing to " + den + "/; waiting for it to end"))
        << watch.Err();
    watch.Signal(SIGINT);
    EXPECT_EQ(watch.Wait(), 130);
    EXPECT_NE(watch.Err().find("stopped while waiting for it"), std::string::npos) << watch.Err();
    // Stopped while waiting: nothing requested, no request log folder.
    EXPECT_TRUE(Requests(watch.Out()).empty());
    EXPECT_FALSE(fs::exists(home_ + "/WATCH"));
    ::close(fd);
}

} // namespace
} // namespace pw::test
