// The newspaper and pedigree views over the sample week downloaded through
// the command line: a Sunday race with 18 runners shows every runner with
// past runs, silks and cycle values.

#include "controls/Grid.h"
#include "records/Den.h"
#include "support/TestSupport.h"
#include "text/Val.h"
#include "views/JvPED2.h"
#include "views/NewsGrid.h"
#include "views/kzNEWS.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>

namespace pw::test {
namespace {

namespace fs = std::filesystem;

// The suite shares one sample home. The CLI makes a sample source for 2024/05/26, points jvlink at
// it and downloads three specs.
class SampleWeekViews : public ::testing::Test {
protected:
    // A failed ASSERT here only leaves the setup early. key_ then stays empty, and each test fails
    // its own first check.
    static void SetUpTestSuite() {
        tmp_ = new TempDir;
        const std::string source = (tmp_->path() / "S").string();
        home_ = (tmp_->path() / "H").string();
        ASSERT_EQ(RunCli({"sample", source, "--date", "20240526"}).status, 0);
        ASSERT_EQ(RunCli({"--home", home_, "jvlink", "source", source}).status, 0);
        for (const char* spec : {"RACE", "RCVN", "BLOD"}) {
            CliResult r = RunCli({"--home", home_, "download", spec});
            ASSERT_EQ(r.status, 0) << spec << ": " << r.err;
        }
        // The first race of Sunday 2024/05/26 with 18 runners.
        for (const auto& entry : fs::directory_iterator(Den())) {
            const std::string name = entry.path().filename().string();
            // Only Sunday RA files with four more digits count. Taking the smallest DateBabaRace
            // makes the choice independent of directory order.
            if (!std::regex_match(name, std::regex(R"(RA20240526\d{4}\.txt)"))) {
                continue;
            }
            JvDen den;
            den.Jv_Open(entry.path().string());
            if (Val(den.Tosu()) == 18 && (key_.empty() || den.DateBabaRace() < key_)) {
                key_ = den.DateBabaRace();
            }
        }
    }
    // Deleting the TempDir removes the sample home after the last test.
    static void TearDownTestSuite() {
        delete tmp_;
        tmp_ = nullptr;
    }

    static std::string Den() { return home_ + "/DEN/"; }

    // The rows of runners (1330 twips high), by horse number.
    static std::vector<int> RunnerRows(const Grid& grid, int height) {
        std::vector<int> rows;
        // Row 0 is the header. Runner rows differ from separators only by height, so the caller
        // passes the height its view uses.
        for (int row = 1; row < grid.Rows(); ++row) {
            if (grid.RowHeight(row) == height) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    static TempDir* tmp_;
    static std::string home_;
    static std::string key_;
};

TempDir* SampleWeekViews::tmp_ = nullptr;
std::string SampleWeekViews::home_;
std::string SampleWeekViews::key_;

TEST_F(SampleWeekViews, NewspaperShowsEveryRunnerWithPastRunsAndSilks) {
    ASSERT_FALSE(key_.empty()) << "no Sunday race with 18 runners";
    // Each past mode builds fresh grids, so the two runs do not share rows.
    for (int pastMode : {0, 1}) {
        Grid news, card, pairs;
        SetupNewspaperGrid(news);
        SetupRaceCardGrid(card);
        SetupPairGrid(pairs);
        NewsForm form{&news, &card, &pairs, {}, {}};
        NullProgress progress;
        ViewPictures pictures(PictureFolder(home_));
        kzNEWS(Den(), pictures, progress).RACE_VIEW(form, key_, pastMode);
        const std::vector<int> rows = RunnerRows(news, kNewsRowHeight);
        ASSERT_EQ(rows.size(), 18u) << "pastMode " << pastMode;
        // Rows come in grid order with separators skipped, so the i-th runner row must show number
        // i+1.
        for (size_t i = 0; i < rows.size(); ++i) {
            const int row = rows[i];
            SCOPED_TRACE("pastMode " + std::to_string(pastMode) + " row " + std::to_string(row));
            EXPECT_EQ(news.Text(row, 1), std::to_string(i + 1));
            EXPECT_FALSE(news.Text(row, 2).empty());
            EXPECT_FALSE(news.Text(row, 9).empty());
            EXPECT_FALSE(news.Text(row, 8).empty());
            EXPECT_TRUE(fs::exists(news.Picture(row, 2)));
            EXPECT_TRUE(fs::exists(news.Picture(row, 3))) << "silks";
            EXPECT_TRUE(fs::exists(news.Picture(row, 6)));
            EXPECT_NE(news.Text(row, 7).find("全 "), std::string::npos);
            if (pastMode == 1) {
                EXPECT_TRUE(news.Text(row, 13).starts_with("3")) << news.Text(row, 13);
            }
        }
        // Eight brackets, eight dark rows.
        EXPECT_EQ(news.Rows(), 1 + 18 + 8);
        EXPECT_EQ(card.Rows(), 19);
        EXPECT_GE(pairs.Rows(), 7);
        EXPECT_FALSE(form.headline.empty());
    }
}

TEST_F(SampleWeekViews, PedigreeShowsEveryRunnerWithCycleValues) {
    ASSERT_FALSE(key_.empty());
    Grid grid;
    SetupPedigreeGrid(grid);
    std::string label;
    NullProgress progress;
    JvPED2(Den(), ViewPictures(PictureFolder(home_)), progress).RACE_VIEW("", key_, grid, label);
    const std::vector<int> rows = RunnerRows(grid, 1300);
    ASSERT_EQ(rows.size(), 18u);
    // A value is " 0.xx" or " 1.xx", with an optional mark, at a line end. Six per cell means no
    // ancestor line of the three cells is blank.
    const std::regex value(R"( [01]\.\d\d[+-]?(\r|$))");
    for (int row : rows) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_TRUE(fs::exists(grid.Picture(row, 3))) << "silks";
        for (int col : {7, 8, 9}) {
            const std::string& text = grid.Text(row, col);
            const auto values = std::distance(std::sregex_iterator(text.begin(), text.end(), value), {});
            EXPECT_EQ(values, 6) << text;
        }
    }
    EXPECT_FALSE(label.empty());
}

// Counts the files opened in a folder tree while it watches.
class OpenCounter {
public:
    // Watches the root and each folder that exists now. IN_NONBLOCK lets Opened stop when no
    // events are queued.
    explicit OpenCounter(const fs::path& root) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        Watch(root);
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_directory()) {
                Watch(entry.path());
            }
        }
    }
    ~OpenCounter() { close(fd_); }
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    // The files opened since the watch began, with how often each was.
    std::map<std::string, int> Opened() {
        std::map<std::string, int> opened;
        alignas(inotify_event) char buf[65536];
        // Events queue until read. read returns -1 once the nonblocking queue is empty, and that
        // ends the loop.
        for (ssize_t n; (n = read(fd_, buf, sizeof buf)) > 0;) {
            for (char* p = buf; p < buf + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if ((event->mask & IN_OPEN) && !(event->mask & IN_ISDIR) && event->len > 0) {
                    ++opened[folders_[event->wd] + "/" + event->name];
                }
                // Each event carries a name of variable length, so the next event starts after the
                // header plus len.
                p += sizeof(inotify_event) + event->len;
            }
        }
        return opened;
    }

private:
    // The watch descriptor maps back to its folder, which gives the full path of each opened file.
    void Watch(const fs::path& dir) { folders_[inotify_add_watch(fd_, dir.c_str(), IN_OPEN)] = dir.string(); }
    int fd_;
    std::map<int, std::string> folders_;
};

// Runners of a race share ancestors; the view reads every file once.
TEST_F(SampleWeekViews, PedigreeOpensEachFileOnce) {
    ASSERT_FALSE(key_.empty());
    Grid grid;
    SetupPedigreeGrid(grid);
    std::string label;
    NullProgress progress;
    // The counter starts after suite setup, so only the view's own opens are counted.
    OpenCounter counter(Den());
    JvPED2(Den(), ViewPictures(PictureFolder(home_)), progress).RACE_VIEW("", key_, grid, label);
    const std::map<std::string, int> opened = counter.Opened();
    int breeding = 0;
    for (const auto& [file, times] : opened) {
        EXPECT_EQ(times, 1) << file;
        // More than 18 HN files means the view read ancestors beyond one per runner, and each of
        // them only once.
        breeding += file.find("/HN") != std::string::npos ? 1 : 0;
    }
    EXPECT_GT(breeding, 18);
}

TEST_F(SampleWeekViews, CommandLinePrintsOneLineARow) {
    ASSERT_FALSE(key_.empty());
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"newspaper", key_}, {"newspaper", key_, "--past8"}, {"pedigree", key_}}) {
        std::vector<std::string> full{"--home", home_};
        full.insert(full.end(), args.begin(), args.end());
        CliResult r = RunCli(full);
        ASSERT_EQ(r.status, 0) << r.err;
        // The headline, the header row, 18 runners and 8 separators.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1 + 1 + 18 + 8) << args[0];
    }
    // A short key exits with 2, and a race that does not exist exits with 1.
    EXPECT_EQ(RunCli({"--home", home_, "newspaper", "2024052"}).status, 2);
    EXPECT_EQ(RunCli({"--home", home_, "pedigree", "209901010101"}).status, 1);
}

} // namespace
} // namespace pw::test
