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

#include <filesystem>
#include <regex>
#include <string>

namespace pw::test {
namespace {

namespace fs = std::filesystem;

class SampleWeekViews : public ::testing::Test {
protected:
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
    static void TearDownTestSuite() {
        delete tmp_;
        tmp_ = nullptr;
    }

    static std::string Den() { return home_ + "/DEN/"; }

    // The rows of runners (1330 twips high), by horse number.
    static std::vector<int> RunnerRows(const Grid& grid, int height) {
        std::vector<int> rows;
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
    EXPECT_EQ(RunCli({"--home", home_, "newspaper", "2024052"}).status, 2);
    EXPECT_EQ(RunCli({"--home", home_, "pedigree", "209901010101"}).status, 1);
}

} // namespace
} // namespace pw::test
