/*
 * Checks kzYosou::RACE_VIEW, which turns a race's files under DenDir into a Shift-JIS HTML page
 * under HtmDir and returns its path, or nothing when there is no race card. Fixtures from
 * RaceFixture write the race, runner, career, payout and odds files. The page is checked byte for
 * byte against a stored file, its pair tables are checked by how many runners are indexed, and its
 * marks are checked against results taken from place payouts. The remaining tests cover
 * RaceKeysOfDay, which lists a day's race keys from the RA file names in a folder.
 */
#include "prediction/kzYosou.h"
#include "prediction/RaceFixture.h"
#include "support/TestSupport.h"
#include "text/Sjis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace pw {
namespace {

using test::CareerSpec;
using test::RaceSpec;
using test::RunnerSpec;

// Keeps the last text set on each panel, so tests can read what RACE_VIEW reported.
class RecordingProgress : public Progress {
public:
    void SetText(int panel, std::string_view text) override { texts[panel] = std::string(text); }
    void Pump() override {}
    std::map<int, std::string> texts;
};

// Temporary home with DEN/ holding the input files, RCOV/ under it for career files, and HTM/ for
// pages.
struct Home {
    test::TempDir dir;
    GlobalState state;
    Home() {
        state.DenDir = dir.str() + "DEN/";
        state.HtmDir = dir.str() + "HTM/";
        std::filesystem::create_directories(state.DenDir + "RCOV");
    }
    // Pages go to HTM/<year>/<date>/<track><race>R.htm.
    std::string PagePath() const { return state.HtmDir + "2024/20240601/東京11R.htm"; }
};

// Decodes the page from Shift-JIS and splits it into lines with any trailing CR removed, so tests
// compare plain line texts.
std::vector<std::string> PageLines(const std::string& path) {
    std::string text = FromSjis(test::ReadBytes(path));
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// The race of the expected page: a finished race with one runner without
// entry file (5), one whose CK file holds another horse (3), one indexed from
// its master record (4), one scratched (6) and two with equal indexes (4, 7).
void WriteFinishedRace(const std::string& den) {
    // A default RaceSpec describes Tokyo race 11 on 2024/06/01, the key and path the test below
    // expects.
    RaceSpec race;
    test::WriteRace(den, race);
    // kakutei and nyusen are set alike, so the finish and the crossing order agree for every
    // runner.
    auto runner = [&](int h, std::string ketto, std::string name, std::string age, std::string kakutei) {
        RunnerSpec r;
        r.horse = h;
        r.bracket = h;
        r.ketto = std::move(ketto);
        r.name = std::move(name);
        r.age = std::move(age);
        r.kakutei = kakutei;
        r.nyusen = kakutei;
        return r;
    };
    RunnerSpec h1 = runner(1, "2019100001", "アルファ", "05", "02");
    h1.minarai = "1";
    RunnerSpec h6 = runner(6, "2020100006", "フォックス", "03", "00");
    h6.ijo = "1";
    RunnerSpec h7 = runner(7, "2018100007", "ゴルフ", "06", "05");
    h7.sex = "2";
    h7.keiro = "01";
    h7.tozai = "2";
    for (const RunnerSpec& r : {h1, runner(2, "2020100002", "ブラボー", "04", "01"),
                                runner(3, "2019100003", "チャーリー", "05", "03"),
                                runner(4, "2019100004", "デルタ", "05", "04"), h6, h7}) {
        test::WriteRunner(den, race, r);
    }
    // 6000 / 20 / 5 = 60.00
    test::WriteCareer(den, "CK", {"2019100001", 6000, 0, 0, 0, 20, 0, 0});
    // Earned prize 1200 over 30 - 6 starts, age 4: 12.50
    test::WriteCareer(den, "CK", {"2020100002", 300, 1200, 0, 0, 22, 6, 2});
    // A CK file of another horse is not replaced by the matching UM record.
    test::WriteCareer(den, "CK", {"2019109999", 900, 0, 0, 0, 10, 0, 0}, "2019100003");
    test::WriteCareer(den, "UM", {"2019100003", 900, 0, 0, 0, 10, 0, 0, "20190303"});
    // No CK file: from the UM record, 500 / 10 / 5 = 10.00
    test::WriteCareer(den, "UM", {"2019100004", 500, 0, 0, 0, 10, 0, 0, "20190404"});
    // 100 / 4 / 3 = 8.33
    test::WriteCareer(den, "CK", {"2020100006", 100, 0, 0, 0, 4, 0, 0});
    // 1200 / 20 / 6 = 10.00, equal to horse 4
    test::WriteCareer(den, "CK", {"2018100007", 1200, 0, 0, 0, 20, 0, 0});
    // Places 2, 1, 3 with exacta "0201" and the quinella-place pairs, given as pairs of two-digit
    // horse numbers.
    test::WritePayouts(den, race, {2, 1, 3}, "0201", {"0102", "0203", "0103"});
    // Odds and popularity by horse. "----" and "--" are the scratched horse 6; horse 5, which has
    // no entry file, still has odds here.
    test::WriteWinOdds(den, race, {"0021", "0052", "0038", "0105", "2000", "----", "0150"},
                       {"01", "03", "02", "04", "07", "--", "05"});
}

TEST(KzYosouTest, PageOfAFinishedRaceByteForByte) {
    Home home;
    WriteFinishedRace(home.state.DenDir);
    RecordingProgress progress;
    // Key 202406010511 is the race WriteFinishedRace wrote.
    auto path = kzYosou(home.state).RACE_VIEW(progress, "202406010511");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, home.PagePath());
    EXPECT_EQ(test::ReadBytes(*path),
              test::ReadBytes(std::filesystem::path(__FILE__).parent_path() / "data/race-page-tokyo11.htm"));
    // Panel 4 receives the race's track, number, class, name and date.
    EXPECT_EQ(progress.texts[4], "東京 11R 未勝利 若葉Ｓ 2024/06/01");
}

TEST(KzYosouTest, NoRaceCardWritesNothing) {
    Home home;
    RecordingProgress progress;
    EXPECT_FALSE(kzYosou(home.state).RACE_VIEW(progress, "202406010511"));
    // A key that points outside DenDir gives no page either.
    EXPECT_FALSE(kzYosou(home.state).RACE_VIEW(progress, "../../etc/pa"));
    EXPECT_TRUE(progress.texts.empty());
    // Neither key writes any output, not even the HTM folder.
    EXPECT_FALSE(std::filesystem::exists(home.state.HtmDir));
}

// A race of `runners` runners of which the first `indexed` have an index
// (horse h: prize 100 * (20 - h) over 10 starts at age 2), no odds, no
// results.
std::vector<std::string> PairRows(int runners, int indexed) {
    // Horse h's index comes to 100 * (20 - h) / 10 / 2 = 5 * (20 - h), so horse 1 leads with 95
    // and lower numbers rank higher.
    Home home;
    RaceSpec race;
    race.runners = runners;
    test::WriteRace(home.state.DenDir, race);
    for (int h = 1; h <= runners; ++h) {
        RunnerSpec r;
        r.horse = h;
        r.bracket = h <= 8 ? h : 8;
        r.ketto = "20211000" + std::string(h < 10 ? "0" : "") + std::to_string(h);
        r.name = "馬" + std::to_string(h);
        r.age = "02";
        // Entries only, with no results.
        r.dataKubun = "2";
        test::WriteRunner(home.state.DenDir, race, r);
        if (h <= indexed) {
            test::WriteCareer(home.state.DenDir, "CK", {r.ketto, 100LL * (20 - h), 0, 0, 0, 10, 0, 0});
        }
    }
    NullProgress progress;
    // The path is dereferenced below without a check, since every call here writes a race card.
    auto path = kzYosou(home.state).RACE_VIEW(progress, race.key);
    std::vector<std::string> rows;
    std::string row;
    bool inPairs = false;
    // Collects the cells of each table row from the first 本紙 heading onward, one space-separated
    // string per row.
    for (const std::string& line : PageLines(*path)) {
        if (line == "    <td nowrap align=Center>本紙</td>") {
            inPairs = true;
        }
        if (!inPairs) {
            continue;
        }
        if (line == "  </tr>") {
            rows.push_back(row);
            row.clear();
        } else if (line.rfind("    <td nowrap align=Center>", 0) == 0) {
            // Strips the 28-character opening "    <td nowrap align=Center>" and the 5-character
            // "</td>".
            std::string cell = line.substr(28, line.size() - 28 - 5);
            row += row.empty() ? cell : " " + cell;
        }
    }
    return rows;
}

TEST(KzYosouTest, PairTablesByIndexedRunners) {
    using Rows = std::vector<std::string>;
    // With three indexed runners no pair table is written.
    EXPECT_EQ(PairRows(5, 3), Rows{}) << "k = 3: no pair tables";
    // With four indexed runners the 穴党 row has only its heading.
    EXPECT_EQ(PairRows(5, 4), (Rows{"本紙 01-02 01-03 01-04 02-03 02-04 03-04", "穴党"}));
    // With ten indexed runners, 穴党 pairs the top two with ranks 5 to 7.
    EXPECT_EQ(PairRows(16, 10),
              (Rows{"本紙 01-02 01-03 01-04 02-03 02-04 03-04", "穴党 01-05 01-06 01-07 02-05 02-06 02-07"}));
}

TEST(KzYosouTest, EntriesTakeTheirFinishFromThePlacePayouts) {
    Home home;
    const std::string& den = home.state.DenDir;
    RaceSpec race;
    race.runners = 3;
    test::WriteRace(den, race);
    for (int h = 1; h <= 3; ++h) {
        RunnerSpec r;
        r.horse = h;
        r.bracket = h;
        r.ketto = "201910000" + std::to_string(h);
        r.dataKubun = "2"; // entries only: no results yet
        test::WriteRunner(den, race, r);
        // Horse h's prize is 1000 * h, so horse 3 has the top index and horse 1 the lowest.
        test::WriteCareer(den, "CK", {r.ketto, 1000LL * h, 0, 0, 0, 10, 0, 0});
    }
    // Places 3, 1, 2: horse 3 wins, horse 1 is second and horse 2 third, with no finish in the
    // runner files.
    test::WritePayouts(den, race, {3, 1, 2}, "0301", {"0103", "0203", "0102"});
    test::WriteWinOdds(den, race, {"0015", "0080", "0031"}, {"01", "03", "02"});
    NullProgress progress;
    auto lines = PageLines(*kzYosou(home.state).RACE_VIEW(progress, race.key));
    // Horse 3, the top pick, won: its mark and finish pink; horse 1 (▲)
    // second, horse 2 (○) third.
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    // #FF99CC marks the winner, #66FFFF the second and #FFFF66 the third, on both the mark and the
    // finish cell.
    EXPECT_TRUE(has("    <td nowrap align=Center bgcolor=#FF99CC>◎</td>"));
    EXPECT_TRUE(has("    <td nowrap align=Center bgcolor=#66FFFF>▲</td>"));
    EXPECT_TRUE(has("    <td nowrap align=Center bgcolor=#FFFF66>○</td>"));
    EXPECT_TRUE(has("    <td nowrap align=Center bgcolor=#FF99CC>1</td>"));
    EXPECT_TRUE(has("    <td nowrap align=Center bgcolor=#FFFF66>3</td>"));
}

// RA202406010611 is listed, while the SE file, the other day and the 11-character key
// "RA20240601051" are not; keys come out in string order.
TEST(RaceKeysOfDayTest, RaceCardsOfTheDayInKeyOrder) {
    test::TempDir dir;
    for (const char* name : {"RA202406010611.txt", "RA202406010501.txt", "RA202406020501.txt",
                             "SE20240601050101.txt", "RA20240601051.txt", "RA202406010512.txt"}) {
        test::WriteBytes(dir.path() / name, "x");
    }
    EXPECT_EQ(RaceKeysOfDay(dir.str(), "20240601"),
              (std::vector<std::string>{"202406010501", "202406010512", "202406010611"}));
    // A seven-character date matches no race card.
    EXPECT_TRUE(RaceKeysOfDay(dir.str(), "2024060").empty());
}

// Gaps in a day's race numbers, a 13th race, a local track, a track abroad
// and a folder named like a race card: the lookup asks for the names, the
// folder decides.
TEST(RaceKeysOfDayTest, GapsLateRacesAndFolders) {
    // The expected keys include race 13 of track 10 but not race 15, and the key with a letter
    // sorts last.
    test::TempDir dir;
    for (const char* name :
         {"RA202406011005.txt", "RA202406011012.txt", "RA202406011013.txt", "RA202406010101.txt",
          "RA202406011015.txt", "RA20240601A804.txt", "RA202406014411.txt"}) {
        test::WriteBytes(dir.path() / name, "x");
    }
    // A folder with a race card's name is not listed.
    std::filesystem::create_directory(dir.path() / "RA202406010102.txt");
    EXPECT_EQ(RaceKeysOfDay(dir.str(), "20240601"),
              (std::vector<std::string>{"202406010101", "202406011005", "202406011012", "202406011013",
                                        "202406014411", "20240601A804"}));
}

} // namespace
} // namespace pw
