// The command line's files under adverse conditions: a file-size limit on
// every writer, leftovers of killed writes beside the program's files and
// other programs' temporary files in its folders, and FIFOs where files are
// expected.

#include "support/TestSupport.h"
#include "text/FileIO.h"
#include "text/Sjis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pw::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int wait = 0; // the wait status
    std::string out;
    std::string err;

    bool Exited(int code) const { return WIFEXITED(wait) && WEXITSTATUS(wait) == code; }
    std::string How() const {
        if (WIFSIGNALED(wait)) {
            return std::string("ended by signal ") + ::strsignal(WTERMSIG(wait)) + "; stderr: " + err;
        }
        return "exit " + std::to_string(WEXITSTATUS(wait)) + "; stderr: " + err;
    }
};

// Runs pursewright-cli under a file-size limit (bytes; none when 0) and
// ends it by SIGALRM when it runs longer than `seconds`.
Outcome RunLimited(const std::vector<std::string>& args, rlim_t fileSize, unsigned seconds = 60) {
    TempDir tmp;
    const std::string out = (tmp.path() / "out").string();
    const std::string err = (tmp.path() / "err").string();
    std::vector<std::string> argv = {PW_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_t child = ::fork();
    if (child == 0) {
        int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int in = ::open("/dev/null", O_RDONLY);
        ::dup2(o, 1);
        ::dup2(e, 2);
        ::dup2(in, 0);
        if (fileSize > 0) {
            rlimit limit{fileSize, fileSize};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        // The signal's default action, whatever this process had.
        ::signal(SIGXFSZ, SIG_DFL);
        ::alarm(seconds);
        std::vector<char*> v;
        for (std::string& a : argv) {
            v.push_back(a.data());
        }
        v.push_back(nullptr);
        ::execv(v[0], v.data());
        ::_exit(127);
    }
    Outcome r;
    ::waitpid(child, &r.wait, 0);
    r.out = ReadBytes(out);
    r.err = ReadBytes(err);
    return r;
}

// The program's temporary files anywhere under the folder.
std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsTemporaryFileName(it->path().filename().string())) {
            found.push_back(it->path().string());
        }
    }
    return found;
}

// A home folder with the sample week downloaded into its store.
class FileSafety : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tmp_ = new TempDir;
        ASSERT_EQ(RunCli({"sample", Source(), "--date", "20240526"}).status, 0);
        Home("H");
        for (const char* spec : {"RACE", "RCVN"}) {
            CliResult r = RunCli({"--home", Home(), "download", spec});
            ASSERT_EQ(r.status, 0) << r.err;
        }
        CliResult races = RunCli({"--home", Home(), "races", "20240526"});
        ASSERT_EQ(races.status, 0) << races.err;
        key_ = races.out.substr(races.out.find('\n') - 12, 12);
        // A bet file whose list takes 9 kB: a box of 18 horses.
        WriteBytes(tmp_->path() / "box.bet",
                   ToSjis("TK 11R U 1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18 500\r\n"));
    }
    static void TearDownTestSuite() {
        delete tmp_;
        tmp_ = nullptr;
    }
    static std::string Source() { return tmp_->str() + "S"; }
    static std::string Path(const std::string& name) { return tmp_->str() + name; }
    // A home folder with the sample source, created on first use.
    static std::string Home(const std::string& name = "H") {
        std::string home = tmp_->str() + name;
        if (!fs::exists(home)) {
            EXPECT_EQ(RunCli({"--home", home, "jvlink", "source", Source()}).status, 0);
        }
        return home;
    }

    static TempDir* tmp_;
    static std::string key_; // a race of the store
};
TempDir* FileSafety::tmp_ = nullptr;
std::string FileSafety::key_;

TEST_F(FileSafety, EveryWriterReportsTheFileSizeLimitLikeAFullDisk) {
    // A second home whose JV-Link serves the copies the first one made, so
    // that only the store is written.
    const std::string fresh = Home("F");
    CliResult show = RunCli({"--home", Home(), "jvlink", "show"});
    size_t save = show.out.find("save=");
    ASSERT_NE(save, std::string::npos) << show.out;
    const std::string copies = show.out.substr(save + 5, show.out.find('\n', save) - save - 5);
    ASSERT_EQ(RunCli({"--home", fresh, "jvlink", "save", copies}).status, 0);
    WriteBytes(Home() + "/Jvinfo.txt", "the list before\r\n");
    // The first request of the race's odds is stored whole; the second
    // would double the trifecta history.
    ASSERT_EQ(RunCli({"--home", Home(), "realtime", "0B30", key_}).status, 0);

    struct Case {
        std::vector<std::string> args;
        std::string file; // the file named in the error
        rlim_t limit = 4096;
    } cases[] = {
        {{"--home", Home(), "racelist"}, Home() + "/Jvinfo.txt"},
        {{"--home", Home(), "predict", key_}, Home() + "/HTM/2024/20240526/"},
        {{"--home", Home(), "summary", "1", "txt", "--all"}, Home() + "/TXT/"},
        {{"--home", Home(), "summary", "1", "htm", "--all"}, Home() + "/TXT/"},
        {{"--home", Home(), "bets", "save", "20240526", Path("box.bet")}, Home() + "/BET/24052601.bet"},
        {{"sample", Path("sample")}, Path("sample/")},
        {{"--home", fresh, "download", "RACE"}, fresh + "/DEN/"},
        {{"--home", Home(), "realtime", "0B30", key_}, Home() + "/DEN/QO" + key_ + ".odz", 120 * 1024},
    };
    for (const Case& c : cases) {
        const std::string& command = c.args[c.args[0] == "--home" ? 2 : 0];
        Outcome r = RunLimited(c.args, c.limit);
        EXPECT_TRUE(r.Exited(1)) << command << ": " << r.How();
        EXPECT_NE(r.err.find(c.file), std::string::npos) << command << ": " << r.err;
        EXPECT_NE(r.err.find("File too large"), std::string::npos) << command << ": " << r.err;
    }
    EXPECT_EQ(ReadBytes(Home() + "/Jvinfo.txt"), "the list before\r\n");
    EXPECT_FALSE(fs::exists(Home() + "/BET/24052601.bet"));
    for (const std::string& folder : {Home(), fresh, Path("sample")}) {
        EXPECT_EQ(Temporaries(folder), std::vector<std::string>{}) << folder;
    }
}

TEST_F(FileSafety, WritersRemoveTheProgramsLeftoversInTheirFoldersAndNothingElse) {
    const std::string home = Home();
    const std::vector<std::string> folders = {home, home + "/TXT", home + "/HTM/2024/20240526",
                                              home + "/BET"};
    for (const std::string& folder : folders) {
        WriteBytes(folder + "/.pursewright-killed.txt.Ab12Z9", "half");
        WriteBytes(folder + "/thesis.tmpAB12cd", "another program's");
    }
    for (const std::vector<std::string>& args : {std::vector<std::string>{"racelist"},
                                                 {"predict", key_},
                                                 {"summary", "1", "txt", "--all"},
                                                 {"bets", "save", "20240526", Path("box.bet")}}) {
        std::vector<std::string> full = {"--home", home};
        full.insert(full.end(), args.begin(), args.end());
        CliResult r = RunCli(full);
        EXPECT_EQ(r.status, 0) << args[0] << ": " << r.err;
    }
    for (const std::string& folder : folders) {
        EXPECT_FALSE(fs::exists(folder + "/.pursewright-killed.txt.Ab12Z9")) << folder;
        EXPECT_EQ(ReadBytes(folder + "/thesis.tmpAB12cd"), "another program's") << folder;
    }
}

TEST_F(FileSafety, ADownloadKeepsOtherProgramsFilesInAFolderChosenForRaceData) {
    // The race data folder is an existing folder of the user's.
    const std::string home = Home("V");
    const fs::path chosen = Path("Documents");
    WriteBytes(chosen / "docs" / "thesis.tmpAB12cd", "x");
    WriteBytes(chosen / "draft.txt.tmpQ1w2E3", "y");
    WriteBytes(fs::path(home) / "Pursewright.ini", "[Dir Directory]\r\nDenDir=" + chosen.string() + "/\r\n");
    CliResult r = RunCli({"--home", home, "download", "RACE"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadBytes(chosen / "docs" / "thesis.tmpAB12cd"), "x");
    EXPECT_EQ(ReadBytes(chosen / "draft.txt.tmpQ1w2E3"), "y");
    EXPECT_TRUE(fs::exists(chosen / ("RA" + key_ + ".txt")));
}

TEST_F(FileSafety, AFifoWhereAFileIsExpectedIsNamedAndNeverWaitedOn) {
    const std::string home = Home();
    const std::string log = home + "/LOG/20240526.log";
    fs::create_directories(home + "/LOG");
    ASSERT_EQ(::mkfifo(log.c_str(), 0644), 0);
    const std::string bet = Path("fifo.bet");
    ASSERT_EQ(::mkfifo(bet.c_str(), 0644), 0);

    Outcome note = RunLimited({"--home", home, "notebet", log}, 0, 30);
    EXPECT_TRUE(note.Exited(1)) << note.How();
    EXPECT_NE(note.err.find(log + ": not a regular file"), std::string::npos) << note.err;

    // The odds viewer reads the day's vote log with the race.
    Outcome odds = RunLimited({"--home", home, "odds", key_}, 0, 30);
    EXPECT_TRUE(odds.Exited(0)) << odds.How();

    Outcome bets = RunLimited({"--home", home, "bets", "read", bet}, 0, 30);
    EXPECT_TRUE(bets.Exited(1)) << bets.How();
    EXPECT_NE(bets.err.find(bet), std::string::npos) << bets.err;

    // A FIFO in the store: the lists pass it over (it is no race file), a
    // download stops at it.
    const std::string store = Home("Q");
    const std::string card = store + "/DEN/RA" + key_ + ".txt";
    fs::create_directories(store + "/DEN");
    ASSERT_EQ(::mkfifo(card.c_str(), 0644), 0);
    Outcome races = RunLimited({"--home", store, "races", key_.substr(0, 8)}, 0, 30);
    EXPECT_TRUE(races.Exited(0)) << races.How();
    EXPECT_EQ(races.out, "");
    Outcome download = RunLimited({"--home", store, "download", "RACE"}, 0, 60);
    EXPECT_TRUE(download.Exited(1)) << download.How();
    EXPECT_NE(download.err.find(card + ": cannot read: not a regular file"), std::string::npos)
        << download.err;
}

} // namespace
} // namespace pw::test
