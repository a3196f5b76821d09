// The downloads of the command line on what a new user meets: races abroad,
// a missing source folder, a source without data, and two downloads into one
// home at the same time.

#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace pw::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A record of the race on 2024/10/06 at the track with the given code, race 4.
RecordBuilder Abroad(std::string_view id, std::string_view track = "A8") {
    // Each field is set by label through Set, so a caller can set more fields afterwards, as the
    // race test does with the runner number and the announcement time.
    RecordBuilder b(id);
    b.Set("データ区分", "7")
        .Set("データ作成年月日", "20241007")
        .Set("開催年", "2024")
        .Set("開催月日", "1006");
    // The track code is the only field a caller chooses; the race test passes "A/" and ".8" to get
    // records whose key holds '/' or '.'.
    b.Set("競馬場コード", track).Set("レース番号", "04");
    return b;
}

// Every file under a folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // Walks subfolders too, so files under RCOV are keyed as "RCOV/name"; folders are left out,
    // and the map keeps the keys sorted, which the file-name check relies on.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
        }
    }
    return files;
}

// What a file holds so far; "" while it does not exist.
std::string Peek(const std::string& path) {
    std::error_code ec;
    // The error_code overload keeps exists from throwing while another process may be creating the
    // file; any failure counts as not existing.
    return fs::exists(path, ec) ? ReadBytes(path) : std::string();
}

TEST(DownloadSafety, RaceAbroadIsStoredAndListed) {
    TempDir tmp;
    const std::string home = tmp.str() + "H";
    const fs::path source = tmp.path() / "S";
    RecordBuilder se = Abroad("SE");
    se.Set("馬番", "01").Set("血統登録番号", "2019100001");
    RecordBuilder o1 = Abroad("O1");
    o1.Set("発表月日時分", "10061500");
    // Six records: the race, its runner, payouts and odds at track A8, then an RA at track "A/"
    // and an HR at track ".8", which must be the two skipped.
    WriteBytes(source / "RACE" / "1.txt", Abroad("RA").Line() + se.Line() + Abroad("HR").Line() + o1.Line() +
                                              Abroad("RA", "A/").Line() + Abroad("HR", ".8").Line());
    WriteBytes(source / "RCVN" / "1.txt", Abroad("RA").Line() + se.Line());
    // Registers the folder as this home's source; the later download commands read from it.
    ASSERT_EQ(RunCli({"--home", home, "jvlink", "source", source.string()}).status, 0);

    CliResult race = RunCli({"--home", home, "download", "RACE"});
    EXPECT_EQ(race.status, 0) << race.err;
    // A zero exit with the skip count of 2 on stdout: records that cannot be stored are reported,
    // not fatal.
    EXPECT_NE(race.out.find("保存できないレコード 2 件をスキップ"), std::string::npos) << race.out;
    CliResult rcvn = RunCli({"--home", home, "download", "RCVN"});
    EXPECT_EQ(rcvn.status, 0) << rcvn.err;

    const fs::path den = fs::path(home) / "DEN";
    std::map<std::string, std::string> stored = Contents(den);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : stored) {
        names.push_back(name);
    }
    // The names come from the sorted map; the O1 odds record is expected in a ZO file, the RCVN
    // copies under RCOV, and no file is named from the "A/" or ".8" keys.
    EXPECT_EQ(names, (std::vector<std::string>{"HR20241006A804.txt", "RA20241006A804.txt",
                                               "RCOV/RA20241006A804.txt", "RCOV/SE2019100001.txt",
                                               "SE20241006A80401.txt", "ZO20241006A804.txt"}));
    // The runner stored from RCVN is named by its registration number and must equal the built
    // line byte for byte.
    EXPECT_EQ(stored["RCOV/SE2019100001.txt"], se.Line());

    CliResult races = RunCli({"--home", home, "races", "20241006"});
    EXPECT_EQ(races.status, 0) << races.err;
    // The race key is date, track code and race number, 20241006 + A8 + 04, expected after a tab
    // and ending its line.
    EXPECT_NE(races.out.find("\t20241006A804\n"), std::string::npos) << races.out;
    EXPECT_NE(races.out.find("フラン"), std::string::npos) << races.out;
    CliResult meetings = RunCli({"--home", home, "meetings"});
    EXPECT_EQ(meetings.out, "2024/10/06\tフラン\n"); // a pipe gets no captions
}

// Both download and realtime are tried first with no source set, then with a source folder that
// was never created.
TEST(DownloadSafety, MissingSourceFolderSaysHowToSetIt) {
    TempDir tmp;
    const std::string home = tmp.str() + "H";
    const std::vector<std::vector<std::string>> commands = {{"download", "RACE"},
                                                            {"realtime", "0B12", "20241006"}};
    for (bool set : {false, true}) {
        if (set) {
            ASSERT_EQ(RunCli({"--home", home, "jvlink", "source", tmp.str() + "gone"}).status, 0);
        }
        for (const auto& command : commands) {
            std::vector<std::string> args = {"--home", home};
            args.insert(args.end(), command.begin(), command.end());
            CliResult r = RunCli(args);
            EXPECT_NE(r.status, 0) << command[0];
            EXPECT_NE(r.err.find("does not exist"), std::string::npos) << r.err;
            EXPECT_NE(r.err.find("pursewright-cli jvlink source DIR"), std::string::npos) << r.err;
            // Without a source the message must not name the missing path, and with one set it
            // must not say none is set.
            EXPECT_EQ(r.err.find(set ? "no JV-Link source folder is set" : (tmp.str() + "gone")),
                      std::string::npos)
                << r.err;
        }
    }

    // A source without data: nothing to fetch is a success.
    fs::create_directories(tmp.path() / "empty");
    // An existing empty folder replaces the missing one as the source.
    ASSERT_EQ(RunCli({"--home", home, "jvlink", "source", tmp.str() + "empty"}).status, 0);
    for (const auto& command : commands) {
        std::vector<std::string> args = {"--home", home};
        args.insert(args.end(), command.begin(), command.end());
        CliResult r = RunCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // Stdout must be exactly these two lines for both commands.
        EXPECT_EQ(r.out, "該当データなし\nno data\n");
        EXPECT_EQ(r.out.find("エラー"), std::string::npos);
    }
}

// One sample source serves the whole suite; each test makes its own home under the same temporary
// folder.
class TwoDownloads : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tmp_ = new TempDir;
        // The sample week for 2024-05-26 is written once into the folder S, which every home of
        // the suite points at.
        ASSERT_EQ(RunCli({"sample", Source(), "--date", "20240526"}).status, 0);
    }
    static void TearDownTestSuite() {
        delete tmp_;
        tmp_ = nullptr;
    }
    static std::string Source() { return tmp_->str() + "S"; }
    // Sets the shared source for a home named under the temporary folder and returns its path; a
    // failure is recorded but the path is still returned.
    static std::string Home(const std::string& name) {
        std::string home = tmp_->str() + name;
        EXPECT_EQ(RunCli({"--home", home, "jvlink", "source", Source()}).status, 0);
        return home;
    }
    static TempDir* tmp_;
};
TempDir* TwoDownloads::tmp_ = nullptr;

TEST_F(TwoDownloads, StartedTogetherLeaveTheStoreOneLeaves) {
    const std::string alone = Home("alone");
    ASSERT_EQ(RunCli({"--home", alone, "download", "RCVN"}).status, 0);

    const std::string both = Home("both");
    // The shell changes into the temporary folder, so "--home both" names the folder Home("both")
    // prepared; both downloads run in the background with their output in o1/e1 and o2/e2.
    const std::string cmd = "cd " + tmp_->str() + " && (" + PW_CLI +
                            " --home both download RCVN >o1 2>e1 & " + PW_CLI +
                            " --home both download RCVN >o2 2>e2 & wait)";
    // A bare wait exits 0 whatever the children returned, so the checks below judge the runs by
    // their output files.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const char* err : {"e1", "e2"}) {
        std::string text = ReadBytes(tmp_->path() / err);
        EXPECT_EQ(text.find("Permission denied"), std::string::npos) << text;
        EXPECT_EQ(text.find("Err "), std::string::npos) << text;
    }
    for (const char* out : {"o1", "o2"}) {
        EXPECT_NE(ReadBytes(tmp_->path() / out).find("JvRead EndOfFile :0"), std::string::npos);
    }
    // Two downloads run at once must leave the same store, names and bytes, as one download alone.
    EXPECT_TRUE(Contents(fs::path(both) / "DEN") == Contents(fs::path(alone) / "DEN"));
}

TEST_F(TwoDownloads, SecondWaitsForTheFirstAndSaysWhy) {
    const std::string home = Home("waits");
    const fs::path den = fs::path(home) / "DEN";
    fs::create_directories(den);
    // Another download holds the race data folder.
    int fd = ::open(den.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // The lock is held on the DEN folder itself; O_CLOEXEC keeps the shell and the program started
    // below from inheriting the descriptor, so closing it here releases the lock.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const std::string err = tmp_->str() + "waits.err";
    const std::string out = tmp_->str() + "waits.out";
    const std::string cmd =
        std::string(PW_CLI) + " --home " + home + " download RACE >" + out + " 2>" + err + " &";
    // The trailing & lets system return at once while the download keeps running.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto deadline = std::chrono::steady_clock::now() + 20s;
    // Polls for up to 20 s until the download writes anything to stderr, which must be its waiting
    // message.
    while (Peek(err).empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_NE(Peek(err).find("another download is writing to " + den.string() + "/; waiting"),
              std::string::npos)
        << Peek(err);
    // A short pause gives a download that did not wait time to write before the store is checked
    // to be empty.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(Contents(den).empty()) << "nothing is written while it waits";
    ::close(fd);
    // The lock is released; the download then has up to 60 s to finish.
    deadline = std::chrono::steady_clock::now() + 60s;
    while (Peek(out).find("JvRead EndOfFile :0") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_NE(Peek(out).find("JvRead EndOfFile :0"), std::string::npos);
    EXPECT_FALSE(Contents(den).empty());
}

TEST_F(TwoDownloads, SettingTheSourceAgainReplaysTheOddsFromTheStart) {
    const std::string home = Home("replay");
    // The source holds one entry per race under 0B30; the first entry's name is taken as the race
    // key.
    std::string key = fs::directory_iterator(fs::path(Source()) / "0B30")->path().filename().string();
    const fs::path odz = fs::path(home) / "DEN" / ("ZO" + key + ".odz");
    auto twoSnapshots = [&] {
        for (int i = 0; i < 2; ++i) {
            CliResult r = RunCli({"--home", home, "realtime", "0B30", key});
            ASSERT_EQ(r.status, 0) << r.err;
        }
    };
    twoSnapshots();
    const std::string history = ReadBytes(odz);
    CliResult shown = RunCli({"--home", home, "jvlink", "show"});
    // After two realtime calls, jvlink show reports two snapshots for the key.
    EXPECT_NE(shown.out.find("snapshots " + key + "=2/"), std::string::npos) << shown.out;

    // The store is emptied and downloaded again.
    fs::remove_all(fs::path(home) / "DEN");
    // Setting the same source again after the store is gone clears the snapshot count, as the next
    // check expects.
    ASSERT_EQ(RunCli({"--home", home, "jvlink", "source", Source()}).status, 0);
    shown = RunCli({"--home", home, "jvlink", "show"});
    EXPECT_EQ(shown.out.find("snapshots "), std::string::npos) << shown.out;
    twoSnapshots();
    // The snapshots served again rebuild the history byte for byte, so they were served from the
    // first one on.
    EXPECT_EQ(ReadBytes(odz), history);
}

} // namespace
} // namespace pw::test
