/*
 * Drives kzTEXT directly against a SummaryStore folder, and checks SummaryHtml, SummaryText,
 * HtmlColourText and SummaryVersion on grids filled by hand. The fixture points GlobalState's
 * folders into the temporary folder, writes three races of one day, and adds each to the ListView
 * as checked. Prize_HTML(kind, type) writes the summary under TxtDir, named by date and type, and
 * returns that path, or "" when it writes nothing. When a Shell is passed, the path is handed to
 * it; RecordingShell keeps those paths for the test.
 */
#include "SummaryTestStore.h"
#include "controls/Grid.h"
#include "controls/ListView.h"
#include "prediction/PredictionGrid.h"
#include "prediction/Shell.h"
#include "prediction/Summary.h"
#include "prediction/kzTEXT.h"
#include "shell/GlobalState.h"
#include "text/Sjis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pw {
namespace {

using test::StoreRunner;
using test::SummaryStore;

// Collects each path it is asked to open instead of opening it, so tests can check what would have
// been shown.
class RecordingShell : public Shell {
public:
    void Open(const std::string& path) override { opened.push_back(path); }
    std::vector<std::string> opened;
};

// One day: Tokyo 11R (five indexed of six: 本紙 and 穴党), Tokyo 12R (four
// indexed: 本紙 only) and Kyoto 11R (three indexed: no pairs), all checked.
class SummaryFileTest : public ::testing::Test {
protected:
    SummaryFileTest() {
        state.DenDir = store.Den();
        state.TxtDir = store.Dir().str() + "TXT/";
        state.HtmDir = store.Dir().str() + "HTM/";

        store.Race("202405260511", 6, "テスト特別");
        const long long prizes[] = {1200, 1000, 800, 600, 400, 0};
        for (int h = 1; h <= 6; ++h) {
            // Here the bracket equals the horse number. Horse 6 has prize 0 and so gets no career
            // record.
            store.Runner("202405260511", {h, h, "ウマ", 4, prizes[h - 1], 10});
        }
        store.Race("202405260512", 4, "最終レース");
        for (int h = 1; h <= 4; ++h) {
            store.Runner("202405260512", {h, h, "ウマ", 4, 400LL * h, 10});
        }
        store.Race("202405260811", 3, "京都特別");
        for (int h = 1; h <= 3; ++h) {
            store.Runner("202405260811", {h, h, "ウマ", 4, 400LL * h, 10});
        }
        // Each ListView row takes the race number first, the date seventh and the race key eighth.
        // Every race is checked so that Prize_HTML reads it.
        for (auto [track, race, key] :
             {std::tuple{"東京", "11", "202405260511"}, std::tuple{"東京", "12", "202405260512"},
              std::tuple{"京都", "11", "202405260811"}}) {
            size_t i = races.Add(track, {race, "", "", "", "", "", "2024/05/26", key});
            races.SetChecked(i, true);
        }
    }

    // Converts the written CP932 bytes so that find can match the literals in this source.
    std::string Written(const std::string& path) const { return FromSjis(test::ReadBytes(path)); }

    SummaryStore store;
    GlobalState state;
    Grid grid;
    ListView races;
    NullProgress progress;
    RecordingShell shell;
};

TEST_F(SummaryFileTest, TextSummaryMatchesTheExpectedFile) {
    // Only this test and NothingWrittenWithoutPairs pass a shell. The others pass none, so nothing
    // is opened.
    kzTEXT text(state, grid, races, progress, &shell);
    std::string path = text.Prize_HTML(1, "txt");
    EXPECT_EQ(path, state.TxtDir + "20240526.txt");
    EXPECT_EQ(test::ReadBytes(path),
              test::ReadBytes(std::filesystem::path(__FILE__).parent_path() / "data/summary_day.txt"));
    EXPECT_EQ(shell.opened, std::vector<std::string>{path});
    // After writing, the grid cursor is back at row 0, column 0.
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 0);
}

TEST_F(SummaryFileTest, HonshiKindKeepsFourIndexedRaceAnatoKindSkipsIt) {
    kzTEXT text(state, grid, races, progress);
    std::string honshi = Written(text.Prize_HTML(2, "txt"));
    // Under kind 2, the four-runner 12R row lists all six pairs, from the highest horse numbers
    // down, and each line ends in "\r\n".
    EXPECT_NE(honshi.find("12R   最終レース            04-03 04-02 04-01 03-02 03-01 02-01 \r\n"),
              std::string::npos);
    EXPECT_EQ(honshi.find("穴党"), std::string::npos);

    // The type is used as given, so "TXT" names the file 20240526.TXT.
    std::string anato = Written(text.Prize_HTML(3, "TXT"));
    EXPECT_EQ(anato.find("12R"), std::string::npos);
    EXPECT_NE(anato.find("11R"), std::string::npos);
    EXPECT_NE(anato.find("穴党１穴党２穴党３穴党４穴党５穴党６\r\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(state.TxtDir + "20240526.TXT"));
}

TEST_F(SummaryFileTest, FilledGridIsUsedAsItIs) {
    // The grid was filled before; unchecked races are not read again.
    kzTEXT text(state, grid, races, progress);
    // Yosou fills the grid and unchecks the races it reads. The cell edited next is the race-name
    // column of the first race row, and Prize_HTML must write it unchanged.
    text.Yosou();
    EXPECT_FALSE(races.Checked(0));
    grid.SetText(1, 3, "書換");
    std::string written = Written(text.Prize_HTML(1, "txt"));
    EXPECT_NE(written.find("書換"), std::string::npos);
}

TEST_F(SummaryFileTest, NothingWrittenWithoutPairs) {
    for (size_t i = 0; i < races.Count(); ++i) {
        races.SetChecked(i, false);
    }
    kzTEXT text(state, grid, races, progress, &shell);
    // With no race checked and an empty grid, no pair exists, so "" is returned, no file is made
    // and the shell is not called.
    EXPECT_EQ(text.Prize_HTML(1, "htm"), "");
    EXPECT_FALSE(std::filesystem::exists(state.TxtDir + "20240526.htm"));
    EXPECT_TRUE(shell.opened.empty());
}

TEST_F(SummaryFileTest, RejectsUnknownKindAndUnsafeFileType) {
    kzTEXT text(state, grid, races, progress);
    // A kind outside 1..3 and a type that holds path separators both throw before any file is
    // written.
    EXPECT_THROW(text.Prize_HTML(4, "txt"), std::invalid_argument);
    EXPECT_THROW(text.Prize_HTML(1, "txt/../../x"), std::invalid_argument);
}

// A grid written by hand: one Tokyo race whose first 本紙 pair hit the exacta.
Grid HandGrid() {
    // Row 0 is the caption row set up by SetupPredictionGrid, and rows 1 and 2 are races. Row 2
    // first copies the Tokyo row and then becomes Kyoto. It gets no pair columns.
    Grid grid;
    SetupPredictionGrid(grid);
    grid.SetRows(3);
    const std::vector<std::string> race = {"2024/05/26", "東京", "11R", "A<B>"};
    for (int col = 0; col < 4; ++col) {
        grid.SetText(1, col, race[static_cast<size_t>(col)]);
        grid.SetText(2, col, race[static_cast<size_t>(col)]);
    }
    grid.SetText(2, 0, "2024/05/26");
    grid.SetText(2, 1, "京都");
    for (int col = 4; col <= 9; ++col) {
        // Columns 4..9 get "01-02" to "01-07"; for example, col 4 gives "0" + to_string(2).
        grid.SetText(1, col, "01-0" + std::to_string(col - 2));
    }
    grid.SetText(1, 16, "1,230");
    grid.SetBackColour(1, 4, Colours::Pink);
    grid.SetBackColour(1, 16, Colours::Pink);
    grid.SetBackColour(1, 17, Colours::LightCyan);
    grid.SetBackColour(1, 18, Colours::LightYellow);
    return grid;
}

TEST(SummaryHtmlTest, WritesCaptionRowsRaceRowsAndLegend) {
    Grid grid = HandGrid();
    // SummaryKindColumns(2) selects the 本紙 pair columns, and "3.30" is the version text printed at
    // the end.
    std::string html = SummaryHtml(grid, SummaryKindColumns(2), "3.30");
    std::vector<std::string> lines;
    for (size_t start = 0; start < html.size();) {
        size_t end = html.find("\r\n", start);
        // Every line, including the last, must end in "\r\n".
        ASSERT_NE(end, std::string::npos);
        lines.push_back(html.substr(start, end - start));
        start = end + 2;
    }
    // Title, table, caption row (4 + 6 + 5 cells), race row (15 cells), then
    // the closing lines; the Kyoto row has no 本紙 pair and is left out.
    ASSERT_EQ(lines.size(), 2u + 17u + 17u + 7u);
    EXPECT_EQ(lines[0], "<TITLE>Pursewright 2024/05/26</TITLE>");
    EXPECT_EQ(lines[1], "<table border=1 cellspacing=0>");
    EXPECT_EQ(lines[2], "  <tr>");
    EXPECT_EQ(lines[3], "    <td nowrap align=Center bgcolor=#EBEBEB>開催日</td>");
    EXPECT_EQ(lines[7], "    <td nowrap align=Center bgcolor=#EBEBEB>本紙１</td>");
    EXPECT_EQ(lines[13], "    <td nowrap align=Center bgcolor=#EBEBEB>馬単</td>");
    EXPECT_EQ(lines[18], "  </tr>");
    EXPECT_EQ(lines[20], "    <td nowrap align=Center>2024/05/26</td>");
    // The race name "A<B>" is written with HTML escapes.
    EXPECT_EQ(lines[23], "    <td nowrap align=Center>A&lt;B&gt;</td>");
    // A pink cell gets bgcolor #FF99CC. Pair cells are centred and start with &nbsp;.
    EXPECT_EQ(lines[24], "    <td nowrap align=Center bgcolor=#FF99CC>&nbsp;01-02</td>");
    EXPECT_EQ(lines[25], "    <td nowrap align=Center>&nbsp;01-03</td>");
    // Payout cells are right-aligned, and an empty one still holds &nbsp;.
    EXPECT_EQ(lines[30], "    <td nowrap align=Right bgcolor=#FF99CC>&nbsp;1,230</td>");
    EXPECT_EQ(lines[31], "    <td nowrap align=Right bgcolor=#66FFFF>&nbsp;</td>");
    EXPECT_EQ(lines[32], "    <td nowrap align=Right bgcolor=#FFFF66>&nbsp;</td>");
    EXPECT_EQ(lines[33], "    <td nowrap align=Right>&nbsp;</td>");
    EXPECT_EQ(lines[35], "  </tr>");
    EXPECT_EQ(lines[36], "</table>");
    EXPECT_EQ(lines[39], "払戻データ的中　　馬単（赤）　：馬連（青）　：ワイド（黄）<br>");
    EXPECT_EQ(lines[41], "Pursewright ver 3.30");
    EXPECT_EQ(lines[42], "</p>");
}

TEST(SummaryHtmlTest, ColourTextsByWindowsValue) {
    // Each listed Windows colour value maps to one fixed HTML colour. The last two values get no
    // bgcolor attribute at all.
    const std::vector<std::pair<int, std::string>> cases = {{8454143, " bgcolor=#FFFF66>"},
                                                            {12632319, " bgcolor=#FF99CC>"},
                                                            {12640511, " bgcolor=#FFCC00>"},
                                                            {12648384, " bgcolor=#CCFF99>"},
                                                            {16761024, " bgcolor=#6699FF>"},
                                                            {16777088, " bgcolor=#66FFFF>"},
                                                            {16777152, " bgcolor=#CCFFFF>"},
                                                            {16777215, ">"},
                                                            {255, ">"}};
    Grid grid(2, 2);
    for (const auto& [value, text] : cases) {
        grid.SetBackColour(1, 1, Colour::FromWindows(value));
        EXPECT_EQ(HtmlColourText(grid, 1, 1), text) << value;
    }
    // A cell that was never coloured also gets no bgcolor attribute.
    EXPECT_EQ(HtmlColourText(grid, 1, 0), ">");
}

TEST(SummaryTextTest, NewGroupForEachDateAndTrack) {
    Grid grid = HandGrid();
    // Giving the Kyoto row a pair keeps it in the output, so a second group starts when the track
    // changes.
    grid.SetText(2, 4, "02-03");
    std::string text = SummaryText(grid, SummaryKindColumns(2), "3.30");
    // Empty line, caption, empty line, Tokyo, empty line, Kyoto, empty line, version.
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "");
    // The 9 bytes are "開催日" in UTF-8.
    EXPECT_EQ(lines[1].substr(0, 9), "開催日");
    EXPECT_EQ(lines[2], "");
    // The 18 bytes are the 10-byte date, two spaces and the 6-byte "東京".
    EXPECT_EQ(lines[3].substr(0, 18), "2024/05/26  東京");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5].substr(0, 18), "2024/05/26  京都");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "Pursewright ver 3.30");
}

TEST(SummaryVersionTest, RevisionFollowsMinor) {
    // The major number and the point are kept, and the minor and revision numbers are joined after
    // them: "10.2.15" gives "10." + "2" + "15".
    EXPECT_EQ(SummaryVersion("3.3.0"), "3.30");
    EXPECT_EQ(SummaryVersion("10.2.15"), "10.215");
}

} // namespace
} // namespace pw
