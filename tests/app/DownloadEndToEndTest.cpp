// The downloads of the command line, end to end: the sample week served by
// the source-folder JV-Link fills a home folder's local store.

#include "jvlink/JvFileHead.h"
#include "records/layout/RecordLayouts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace pw::test {
namespace {

namespace fs = std::filesystem;

// The record lines of a store file; fails the test when a line does not end
// with CR LF, has not the length of its id, or is not of the file's prefix.
void ExpectRecordsOf(const fs::path& file, const std::string& prefix) {
    // The file must not be empty and must end in CR LF; otherwise the loop below could not find a
    // closing CR LF.
    std::string bytes = ReadBytes(file);
    ASSERT_FALSE(bytes.empty()) << file;
    ASSERT_TRUE(bytes.ends_with("\r\n")) << file;
    size_t start = 0;
    while (start < bytes.size()) {
        // Each checked line includes its own CR LF, which HasExpectedLength sees as part of the
        // line.
        size_t end = bytes.find("\r\n", start) + 2;
        std::string_view line(bytes.data() + start, end - start);
        EXPECT_TRUE(HasExpectedLength(line)) << file << " line at " << start;
        EXPECT_EQ(JvFileHead(line.substr(0, 2)), prefix) << file;
        start = end;
    }
}

class DownloadEndToEnd : public ::testing::Test {
protected:
    // Runs once for every test in the suite, in a fixed order: build the sample source, point the
    // home's JV-Link at it, then download. All tests share this one home.
    static void SetUpTestSuite() {
        // The folder is allocated here and deleted in TearDownTestSuite, so every test's files
        // stay until the suite ends.
        tmp_ = new TempDir;
        source_ = (tmp_->path() / "S").string();
        home_ = (tmp_->path() / "H").string();
        CliResult sample = RunCli({"sample", source_, "--date", "20240526"});
        ASSERT_EQ(sample.status, 0) << sample.err;
        CliResult jvlink = RunCli({"--home", home_, "jvlink", "source", source_});
        ASSERT_EQ(jvlink.status, 0) << jvlink.err;
        for (const char* spec : {"RACE", "RCVN", "BLOD"}) {
            CliResult r = RunCli({"--home", home_, "download", spec});
            ASSERT_EQ(r.status, 0) << spec << ": " << r.err;
            // Each download must report "JvRead EndOfFile :0" in its output.
            EXPECT_NE(r.out.find("JvRead EndOfFile :0"), std::string::npos) << spec << ": " << r.out;
        }
    }
    static void TearDownTestSuite() {
        delete tmp_;
        tmp_ = nullptr;
    }

    static fs::path Den() { return fs::path(home_) / "DEN"; }

    static TempDir* tmp_;
    static std::string source_;
    static std::string home_;
};

TempDir* DownloadEndToEnd::tmp_ = nullptr;
std::string DownloadEndToEnd::source_;
std::string DownloadEndToEnd::home_;

TEST_F(DownloadEndToEnd, EveryStoreFileFollowsTheStoreLayout) {
    struct Pattern {
        std::regex name;
        bool records; // holds records of the prefix
    };
    const std::vector<Pattern> den = {
        {std::regex(R"((RA|HR|ZO|UO|WO|SO|YO|QO)\d{12}\.txt)"), true},
        {std::regex(R"(SE\d{14}\.txt)"), true},
    };
    const std::vector<Pattern> rcov = {
        {std::regex(R"((UM|CK|SE)\d{10}\.txt)"), true}, {std::regex(R"((KS|CH)\d{5}\.txt)"), true},
        {std::regex(R"(BR\d{8}\.txt)"), true},          {std::regex(R"(BN\d{6}\.txt)"), true},
        {std::regex(R"(BN\d{6}\.bmp)"), false},         {std::regex(R"(RA\d{12}\.txt)"), true},
    };
    std::map<std::string, int> counts;
    // Walks every regular file under DEN, including the RCOV subfolders.
    for (const auto& entry : fs::recursive_directory_iterator(Den())) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::string rel = fs::relative(entry.path(), Den()).generic_string();
        std::string name = entry.path().filename().string();
        bool inRcov = rel.starts_with("RCOV/");
        std::smatch m;
        // HN files live in year folders under RCOV, and each folder name must equal the first four
        // digits of its file's number.
        if (inRcov && std::regex_match(rel, m, std::regex(R"(RCOV/(\d{4})/HN(\d{10})\.txt)"))) {
            EXPECT_EQ(m[1].str(), m[2].str().substr(0, 4)) << rel;
            ExpectRecordsOf(entry.path(), "HN");
            ++counts["HN"];
            continue;
        }
        const auto& patterns = inRcov ? rcov : den;
        bool matched = false;
        for (const Pattern& p : patterns) {
            // Comparing rel with the bare name also rejects a matching name that sits one folder
            // too deep.
            if (std::regex_match(name, p.name) && rel == (inRcov ? "RCOV/" : "") + name) {
                matched = true;
                if (p.records) {
                    ExpectRecordsOf(entry.path(), name.substr(0, 2));
                }
            }
        }
        EXPECT_TRUE(matched) << "unexpected store file " << rel;
        // The counting key is the folder, prefix and extension, for example "RCOV/BN.bmp" or
        // "ZO.txt".
        ++counts[(inRcov ? "RCOV/" : "") + name.substr(0, 2) + fs::path(name).extension().string()];
    }
    // The week's races with their runners, results and odds; the runners'
    // master data, past races, silks and breeding horses.
    for (const char* kind :
         {"RA.txt", "SE.txt", "HR.txt", "ZO.txt", "QO.txt", "RCOV/UM.txt", "RCOV/CK.txt", "RCOV/SE.txt",
          "RCOV/RA.txt", "RCOV/KS.txt", "RCOV/CH.txt", "RCOV/BR.txt", "RCOV/BN.txt", "RCOV/BN.bmp", "HN"}) {
        // Looking up a missing kind inserts 0, so the check fails with the kind named instead of
        // throwing.
        EXPECT_GT(counts[kind], 0) << kind;
    }
    // One runner file and one career file per horse master.
    EXPECT_EQ(counts["RCOV/SE.txt"], counts["RCOV/UM.txt"]);
    EXPECT_EQ(counts["RCOV/CK.txt"], counts["RCOV/UM.txt"]);
}

TEST_F(DownloadEndToEnd, ThreeOddsRequestsForASundayRaceKeepThreeSnapshots) {
    std::string key;
    // Picks the smallest file name in the source's 0B30 folder that starts with the sample
    // Sunday's date and ends in "11".
    for (const auto& entry : fs::directory_iterator(fs::path(source_) / "0B30")) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("20240526") && name.ends_with("11") && (key.empty() || name < key)) {
            key = name;
        }
    }
    ASSERT_FALSE(key.empty());
    // Three requests in a row should append three snapshots to each odds file.
    for (int i = 0; i < 3; ++i) {
        CliResult r = RunCli({"--home", home_, "realtime", "0B30", key});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    for (const char* prefix : {"ZO", "UO", "WO", "SO", "YO", "QO"}) {
        fs::path odz = Den() / (std::string(prefix) + key + ".odz");
        ASSERT_TRUE(fs::exists(odz)) << odz;
        std::string bytes = ReadBytes(odz);
        std::vector<std::string> times;
        for (size_t start = 0; start < bytes.size();) {
            size_t end = bytes.find("\r\n", start);
            // The 8 characters at offset 27 of each line are compared as strings and must strictly
            // increase from one snapshot to the next.
            times.push_back(bytes.substr(start + 27, 8));
            start = end + 2;
        }
        ASSERT_EQ(times.size(), 3u) << odz;
        EXPECT_LT(times[0], times[1]) << odz;
        EXPECT_LT(times[1], times[2]) << odz;
    }
}

// The downloaded Saturday, predicted: one page per race card of the day, and
// the races already run show how the prediction fared.
TEST_F(DownloadEndToEnd, PredictingTheSaturdayWritesAPagePerRaceWithItsResults) {
    // Counts the Saturday's race card files; at least 36 are required before predicting.
    size_t cards = 0;
    for (const auto& entry : fs::directory_iterator(Den())) {
        std::string name = entry.path().filename().string();
        cards += name.starts_with("RA20240525") && name.ends_with(".txt") ? 1 : 0;
    }
    ASSERT_GE(cards, 36u);
    CliResult r = RunCli({"--home", home_, "predict", "--day", "20240525"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> pages;
    // The predict command prints one page path per line, so the number of lines must match the
    // number of cards.
    for (size_t start = 0; start < r.out.size();) {
        size_t end = r.out.find('\n', start);
        pages.push_back(r.out.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(pages.size(), cards);
    size_t withWinner = 0;
    for (const std::string& page : pages) {
        ASSERT_TRUE(page.find("/HTM/2024/20240525/") != std::string::npos) << page;
        std::string html = ReadBytes(page);
        // the winner's 確定 cell is pink, the second's cyan, the third's yellow
        withWinner +=
            html.find("<td nowrap align=Center bgcolor=#FF99CC>1</td>") != std::string::npos &&
                    html.find("<td nowrap align=Center bgcolor=#66FFFF>2</td>") != std::string::npos &&
                    html.find("<td nowrap align=Center bgcolor=#FFFF66>3</td>") != std::string::npos
                ? 1
                : 0;
    }
    EXPECT_EQ(withWinner, pages.size());
}

TEST_F(DownloadEndToEnd, RealtimeAndRaceListRequests) {
    // Each real-time kind is requested for the Saturday, and each request must exit with status 0.
    for (const char* spec : {"0B11", "0B12", "0B13", "0B14", "0B17"}) {
        CliResult r = RunCli({"--home", home_, "realtime", spec, "20240525"});
        EXPECT_EQ(r.status, 0) << spec << ": " << r.err;
    }
    auto count = [](const fs::path& folder, const std::string& start) {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // The bool adds 1 for each file whose name starts with the given text.
            n += entry.path().filename().string().starts_with(start);
        }
        return n;
    };
    for (const char* prefix : {"WH", "HR", "DM", "TM", "WE"}) {
        EXPECT_GT(count(Den(), std::string(prefix) + "20240525"), 0) << prefix;
    }
    CliResult list = RunCli({"--home", home_, "racelist"});
    EXPECT_EQ(list.status, 0) << list.err;
    std::string info = ReadBytes(fs::path(home_) / "Jvinfo.txt");
    ASSERT_FALSE(info.empty());
    // The race list file must hold whole records of 1272 bytes, starting with an RA record.
    EXPECT_EQ(info.size() % 1272, 0u);
    EXPECT_EQ(info.substr(0, 2), "RA");

    // A key carrying "../" must be refused with status 2, and so must the TOKU download.
    CliResult bad = RunCli({"--home", home_, "realtime", "0B30", "../../x"});
    EXPECT_EQ(bad.status, 2);
    CliResult none = RunCli({"--home", home_, "download", "TOKU"});
    EXPECT_EQ(none.status, 2);
}

} // namespace
} // namespace pw::test
