/*
 * Tests ListPageYear and ListPageDate against an HTM tree in a temporary folder. The fixture gives
 * year 2024 three real date folders, plus a folder 18991231, a folder memo and a plain file named
 * like a date. It also puts race pages and other files into 20240526. Listing a year fills the
 * dates list and clears the files list. Listing a date fills the files list with each page name
 * and its folder.
 */
#include "prediction/PageList.h"
#include "controls/ListView.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pw {
namespace {

namespace fs = std::filesystem;

// Collects one column's text from every row, in row order.
std::vector<std::string> Column(const ListView& list, int column) {
    std::vector<std::string> out;
    for (size_t i = 0; i < list.Count(); ++i) {
        out.push_back(list.Text(i, column));
    }
    return out;
}

class PageListTest : public ::testing::Test {
protected:
    // htm ends in "/", so folder and file names are appended to it directly.
    PageListTest() : htm(dir.str() + "HTM/") {
        for (const char* folder :
             {"2024/20240525", "2024/20240526", "2024/20240601", "2024/18991231", "2024/memo"}) {
            fs::create_directories(htm + folder);
        }
        for (const char* file : {"東京11R.htm", "京都01R.htm", "index.htm", "東京12R.txt"}) {
            test::WriteBytes(htm + "2024/20240526/" + file, "x");
        }
        // A file with an eight-digit name must not be taken as a date folder.
        test::WriteBytes(htm + "2024/20240101", "a file, not a date folder");
    }

    test::TempDir dir;
    std::string htm;
    ListView dates;
    ListView files;
};

TEST_F(PageListTest, YearListsDateFoldersNewestFirst) {
    files.Add("old");
    ListPageYear(htm, "2024", dates, files);
    // 18991231, memo and the plain file 20240101 are all left out. The first row is selected and
    // the old file entry is cleared.
    EXPECT_EQ(Column(dates, 0), (std::vector<std::string>{"20240601", "20240526", "20240525"}));
    EXPECT_EQ(dates.Selected(), std::optional<size_t>(0));
    EXPECT_TRUE(files.Empty());
}

TEST_F(PageListTest, YearBefore1985OrNoNumberChangesNothing) {
    dates.Add("keep");
    // Before 1985, empty, not all digits, and a path all leave both lists untouched.
    for (const char* year : {"1984", "", "20x4", "../2024"}) {
        ListPageYear(htm, year, dates, files);
        EXPECT_EQ(Column(dates, 0), std::vector<std::string>{"keep"}) << year;
    }
}

TEST_F(PageListTest, MissingYearFolderGivesEmptyList) {
    dates.Add("old");
    // A year that passes the checks but has no folder clears the list and its selection.
    ListPageYear(htm, "2023", dates, files);
    EXPECT_TRUE(dates.Empty());
    EXPECT_EQ(dates.Selected(), std::nullopt);
}

TEST_F(PageListTest, DateListsRacePagesWithTheirFolder) {
    ListPageDate(htm, "20240526", files);
    // index.htm and the .txt file are left out. Column 1 holds the folder each page came from.
    EXPECT_EQ(Column(files, 0), (std::vector<std::string>{"京都01R.htm", "東京11R.htm"}));
    EXPECT_EQ(Column(files, 1), std::vector<std::string>(2, htm + "2024/20240526/"));
}

TEST_F(PageListTest, DateThatIsNotEightDigitsListsNothing) {
    files.Add("old");
    // Both a seven-digit date and a path clear the list and add nothing.
    ListPageDate(htm, "2024052", files);
    EXPECT_TRUE(files.Empty());
    ListPageDate(htm, "../../x", files);
    EXPECT_TRUE(files.Empty());
}

} // namespace
} // namespace pw
