// The newspaper entries and grid of a small race built record by record:
// past runs (today's race and later ones left out, at most eight), their
// cells in both past modes, the jockey-change mark, the blocks of a row and
// the grid's colours, pictures and separators.

#include "views/NewsEntries.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"
#include "views/NewsGrid.h"
#include "views/kzNEWS.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pw::test {
namespace {

// The key is 4 digits of year, 4 of month and day, 2 of course code and 2 of race number.
constexpr const char* kToday = "202405260511"; // 2024/05/26 東京 11R

// Splits a 12-character key into 4+4+2+2 fields. The 開催回 and 開催日目 fields are fixed, so every race
// in the fixture shares them.
void RaceKey(RecordBuilder& b, const std::string& key) {
    b.Set("開催年", key.substr(0, 4));
    b.Set("開催月日", key.substr(4, 4));
    b.Set("競馬場コード", key.substr(8, 2));
    b.Set("開催回", "02");
    b.Set("開催日目", "08");
    b.Set("レース番号", key.substr(10, 2));
}

// Builds one RA line. The fillies-race test passes "A20" in place of the default "A00". The four
// lap times use SetNum's third argument, counting 1 to 4.
std::string RaceRecord(const std::string& key, int runners, const std::string& kigo = "A00") {
    RecordBuilder b("RA");
    b.Set("データ区分", "7");
    RaceKey(b, key);
    b.Set("競走名本題", "若葉賞");
    b.Set("競走名略称6文字", "若葉賞");
    b.Set("競走名略称3文字", "若葉賞");
    b.Set("重賞回次", "000");
    b.Set("競走種別コード", "13");
    b.Set("競走記号コード", kigo);
    b.Set("重量種別コード", "4");
    b.Set("競走条件コード 最若年条件", "010");
    b.Set("距離", "1600");
    b.Set("トラックコード", "17");
    b.Set("発走時刻", "1540");
    b.SetNum("登録頭数", runners);
    b.SetNum("出走頭数", runners);
    b.Set("芝馬場状態コード", "1");
    b.Set("ダート馬場状態コード", "0");
    const int laps[] = {123, 110, 115, 118};
    for (int i = 0; i < 4; ++i) {
        b.SetNum("ラップタイム", laps[i], i + 1);
    }
    return b.Line();
}

// One past run. The defaults give an ordinary data-kind-7 run by the horse itself, placed "01".
// "00" gives no official placing. A non-empty ketto files the run under another horse's number.
// dataKubun "2" is the fixture's run with no result.
struct PastRace {
    std::string key;             // race key
    std::string kisi = "騎手乙"; // jockey
    std::string kakutei = "01";
    std::string ketto; // "" for the horse's own
    std::string dataKubun = "7";
};

// The fixed fields are the ones kRunCell shows. 走破タイム 1345 appears as 1:34.5, 負担重量 560 as 56.0,
// 単勝オッズ 0045 as 4.5, and "+" with 004 as +4.
std::string RunRecord(const std::string& ketto, const PastRace& run) {
    RecordBuilder b("SE");
    b.Set("データ区分", run.dataKubun);
    RaceKey(b, run.key);
    b.Set("枠番", "2");
    b.Set("馬番", "03");
    b.Set("血統登録番号", run.ketto.empty() ? ketto : run.ketto);
    b.Set("馬名", "テストホース");
    b.Set("負担重量", "560");
    b.Set("ブリンカー使用区分", "1");
    b.Set("騎手名略称", run.kisi);
    b.Set("騎手見習コード", "0");
    b.Set("馬体重", "480");
    b.Set("増減符号", "+");
    b.Set("増減差", "004");
    b.Set("異常区分コード", "0");
    b.Set("入線順位", run.kakutei);
    b.Set("確定着順", run.kakutei);
    b.Set("走破タイム", "1345");
    b.Set("1コーナーでの順位", "03");
    b.Set("2コーナーでの順位", "03");
    b.Set("3コーナーでの順位", "02");
    b.Set("4コーナーでの順位", "01");
    b.Set("単勝オッズ", "0045");
    b.Set("単勝人気順", "02");
    b.Set("後3ハロンタイム", "345");
    b.Set("1着馬(相手馬)情報.馬名", "ウイナーズ");
    b.Set("タイム差", "-003");
    b.Set("今回レース脚質判定", "1");
    return b.Line();
}

// prize is in units of 10,000 yen. Its history becomes the horse's RCOV SE file.
struct Horse {
    int number;
    std::string ketto;
    std::string name;
    std::string sex = "1";
    std::string kisi = "騎手甲";
    long long prize = 0; // flat main prize, 10,000 yen
    std::vector<PastRace> history;
};

// Today's data-kind-2 entry. Bracket and horse number both come from number, so three horses make
// three brackets.
std::string EntryRecord(const Horse& h) {
    RecordBuilder b("SE");
    b.Set("データ区分", "2");
    RaceKey(b, kToday);
    b.SetNum("枠番", h.number);
    b.SetNum("馬番", h.number);
    b.Set("血統登録番号", h.ketto);
    b.Set("馬名", h.name);
    b.Set("性別コード", h.sex);
    b.Set("毛色コード", "01");
    b.Set("馬齢", "04");
    b.Set("東西所属コード", "1");
    b.Set("調教師名略称", "調教甲");
    b.Set("馬主コード", "123456");
    b.Set("馬主名(法人格無)", "馬主甲");
    b.Set("負担重量", "570");
    b.Set("ブリンカー使用区分", "0");
    b.Set("騎手名略称", h.kisi);
    b.Set("騎手見習コード", "0");
    return b.Line();
}

// Writes a CK or UM line from the same horse. The prize totals are 100× and 50× prize; with 3000
// they show as 3,000 and 1,500 in the blocks. Only UM gets the birth date, breeder and ancestors
// 1, 2, 3 and 5. The name block puts these as sire, dam, sire's sire and dam's sire.
std::string CareerRecord(const std::string& id, const Horse& h) {
    RecordBuilder b(id);
    b.Set("データ区分", "1");
    b.Set("血統登録番号", h.ketto);
    b.SetNum("平地本賞金累計", h.prize * 100);
    b.SetNum("平地収得賞金累計", h.prize * 50);
    for (int n = 1; n <= 6; ++n) {
        b.SetNum("芝右着回数", n == 1 ? 10 : 0, n);
        b.SetNum("総合着回数", n == 1 ? 10 : 0, n);
    }
    b.SetNum("脚質傾向", 5, 1);
    if (id == "UM") {
        b.Set("生年月日", "20200415");
        b.Set("3代血統情報.馬名", "チチウマ", 1);
        b.Set("3代血統情報.馬名", "ハハウマ", 2);
        b.Set("3代血統情報.馬名", "チチチチ", 3);
        b.Set("3代血統情報.馬名", "ハハチチ", 5);
        b.Set("生産者名", "生産牧場");
        b.Set("産地名", "浦河町");
    }
    return b.Line();
}

// Each test gets a fresh temp folder as den_. Today's RA and SE files sit at its top, and past
// races, runs and career records sit under RCOV/.
class NewsEntries : public ::testing::Test {
protected:
    void SetUp() override {
        den_ = tmp_.str();
        std::filesystem::create_directories(den_ + "RCOV");
        // Horse 1 has nine runs that cover every leave-out case. Only five are kept: 05/12, 03/10,
        // 01/01, 2023/10/01 and 2023/06/01. The 01/01 run is kept although it has no placing.
        horses_ = {
            {1,
             "2020100001",
             "テストホース",
             "1",
             "騎手甲",
             3000,
             {{kToday},         // today's race itself
              {"202406010511"}, // a later race
              {"202405120511"},
              {"202403100511", "騎手甲"},
              {"202401010511", "騎手乙", "00"},               // no official placing
              {"202312010511", "騎手乙", "01", "2020999999"}, // another horse
              {"202311010511", "騎手乙", "01", "", "2"},      // no result
              {"202310010511"},
              {"202306010511"}}},
            {2, "2020100002", "ニバンメ", "2", "騎手丙", 2000, {}},
            {3, "2020100003", "サンバンメ", "3", "騎手丁", 0, {}},
        };
        // Horse 2 gets ten more runs, so its count shows the cap of eight.
        for (int m = 0; m < 10; ++m) {
            horses_[1].history.push_back(
                {"2023" + std::string(m < 9 ? "0" : "") + std::to_string(12 - m) + "010511"});
        }
        WriteBytes(den_ + "RA" + kToday + ".txt", RaceRecord(kToday, 3));
        for (const Horse& h : horses_) {
            // The runner file name is "SE" + key + a two-digit horse number. The "0" prefix works
            // only because all horse numbers stay below ten.
            WriteBytes(den_ + "SE" + kToday + "0" + std::to_string(h.number) + ".txt", EntryRecord(h));
            std::string history;
            for (const PastRace& run : h.history) {
                history += RunRecord(h.ketto, run);
                // Every past race gets its own 16-runner RA file. This shows as 16ﾄ in the
                // detailed cell and as "16-" in the compact list.
                WriteBytes(den_ + "RCOV/RA" + run.key + ".txt", RaceRecord(run.key, 16));
            }
            // Only horses with history get an SE file, and only horses with prize get CK and UM.
            // So horse 3 has neither and exercises the empty paths.
            if (!history.empty()) {
                WriteBytes(den_ + "RCOV/SE" + h.ketto + ".txt", history);
            }
            if (h.prize > 0) {
                WriteBytes(den_ + "RCOV/CK" + h.ketto + ".txt", CareerRecord("CK", h));
                WriteBytes(den_ + "RCOV/UM" + h.ketto + ".txt", CareerRecord("UM", h));
            }
        }
    }

    // The collector must report success. EXPECT_TRUE does not stop the test, so the race is still
    // returned and later checks still run.
    NewsRace Collect(int pastMode) {
        NewsRace race;
        NullProgress progress;
        NewsOptions options;
        options.pastMode = pastMode;
        EXPECT_TRUE(CollectNewsEntries(den_, kToday, options, progress, race));
        return race;
    }

    TempDir tmp_;
    std::string den_;
    std::vector<Horse> horses_;
};

// The detailed cell of a run like the fixture's runs on 2024/05/12.
const std::string kRunCell = "  東京 240512若葉賞  \n"
                             "1000万 良   16ﾄ  3ﾜ  2人\n"
                             "芝1600 騎手乙        4.5\n"
                             "1:34.5 56.0定量 480㌔ +4\n"
                             "  34.5 03-03-02-01     B\n"
                             "M -0.3 ウイナーズ       ";

// Each interval counts from that run to the next newer kept run, or to today for the first. For
// example, 05/26 back to 05/12 is 14 days, giving 1週, and 03/10 to 05/12 is 63 days, giving 1ヶ月半.
// The 01/01 run keeps an empty placing text.
TEST_F(NewsEntries, PastRunsLeaveOutTodaysAndLaterRacesOtherHorsesAndEntries) {
    NewsRace race = Collect(0);
    ASSERT_EQ(race.tosu, 3);
    const HorseEntry& e = race.entries[0];
    ASSERT_EQ(e.pastCount, 5);
    const char* dates[] = {"2024/05/12", "2024/03/10", "2024/01/01", "2023/10/01", "2023/06/01"};
    const char* intervals[] = {"1週", "1ヶ月半", "1ヶ月半", "2ヶ月半", "3ヶ月半"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(e.past[static_cast<size_t>(i)].date, dates[i]) << i;
        EXPECT_EQ(e.past[static_cast<size_t>(i)].interval, intervals[i]) << i;
    }
    EXPECT_EQ(e.past[2].chakuKakutei, "");
    EXPECT_EQ(e.past[3].chakuKakutei, "1");
    EXPECT_EQ(race.entries[1].pastCount, 8);
    EXPECT_EQ(race.entries[2].pastCount, 0);
}

// Mode 0 fills detailed cells for the newest three kept runs only, so the fourth cell stays empty.
TEST_F(NewsEntries, PastModeZeroShowsThreeDetailedRuns) {
    NewsRace race = Collect(0);
    const HorseEntry& e = race.entries[0];
    EXPECT_EQ(e.past[0].cell, kRunCell);
    EXPECT_TRUE(e.past[1].cell.starts_with("  東京 240310若葉賞  \n"));
    EXPECT_TRUE(e.past[2].cell.starts_with("  東京 240101若葉賞  \n"));
    EXPECT_EQ(e.past[3].cell, "");
}

// Mode 1 keeps two detailed cells. It puts runs 3 to 5 into past[2] as compact CRLF-ended lines,
// padded to six lines. Run 3's placing is blank because its 確定着順 is "00".
TEST_F(NewsEntries, PastModeOneShowsTwoDetailedRunsAndTheCompactList) {
    NewsRace race = Collect(1);
    const HorseEntry& e = race.entries[0];
    EXPECT_EQ(e.past[0].cell, kRunCell);
    EXPECT_TRUE(e.past[1].cell.starts_with("  東京 240310"));
    EXPECT_EQ(e.past[2].cell, "3東京芝16 1000万 16- 2-  \r\n"
                              "4東京芝16 1000万 16- 2- 1\r\n"
                              "5東京芝16 1000万 16- 2- 1\r\n"
                              "\r\n\r\n\r\n");
}

// Horse 1's 騎手甲 rode it on 03/10 but not last time, giving 替. Horse 2's 騎手丙 appears in none of its
// runs, giving 初. Horse 3 has no runs, giving two spaces.
TEST_F(NewsEntries, JockeyMarkAndRankedNameBlocks) {
    NewsRace race = Collect(0);
    const HorseEntry& first = race.entries[0];
    const HorseEntry& second = race.entries[1];
    const HorseEntry& third = race.entries[2];
    EXPECT_EQ(first.jockeyMark, "替");
    EXPECT_EQ(second.jockeyMark, "初");
    EXPECT_EQ(third.jockeyMark, "  ");
    // Indexes 75 and 50 keep the 3:2 ratio of prizes 3000 and 2000, and the larger index gets rank
    // 1.
    EXPECT_DOUBLE_EQ(first.prizeIndex, 75);
    EXPECT_DOUBLE_EQ(second.prizeIndex, 50);
    EXPECT_EQ(first.rank, 1);
    EXPECT_EQ(second.rank, 2);

    // The ancestors frame the name: sire's sire, sire, name, dam, dam's sire. The name line ends
    // in ◎, which is RankMark(1).
    EXPECT_EQ(first.nameBlock, "      チチチチ             \n"
                               "    チチウマ              \n"
                               "テストホース             ◎\n"
                               "    ハハウマ             　\n"
                               "    ハハチチ           逃げ\n"
                               "    馬主甲       5- 0- 0- 0");
    // ５７ is 負担重量 570 in full-width digits with the jockey mark after it. The rider block ends with
    // the 収得 total (1,500), and the trainer block ends with the 本賞金 total (3,000).
    EXPECT_EQ(first.riderBlock, "  ５７替\n騎手甲\n\n  牡４  \r\n栗毛\r\n1,500");
    EXPECT_EQ(first.trainerBlock, "調教甲\n美浦\n\n20,04,15\n-5-\n3,000");
    // No prize history: no index, no mark, the 26-byte name line.
    EXPECT_EQ(third.prizeIndex, 0);
    EXPECT_EQ(third.rank, 0);
    // Each full-width character counts as two bytes here: 5 × 2 + 16 spaces = 26.
    EXPECT_NE(third.nameBlock.find("\nサンバンメ                \n"), std::string::npos) << third.nameBlock;
}

// Row 0 is the header. Each bracket then adds a dark separator row followed by its horse's row:
// separators in rows 1, 3 and 5, horses 1 to 3 in rows 2, 4 and 6.
TEST_F(NewsEntries, GridRowsCarryBlocksPicturesColoursAndSeparators) {
    NewsRace race = Collect(0);
    Grid grid;
    SetupNewspaperGrid(grid);
    TempDir pics;
    ViewPictures pictures(pics.str());
    FillNewspaperGrid(grid, race, 0, pictures, den_);
    // Three brackets: a 40-twip dark row above each.
    ASSERT_EQ(grid.Rows(), 1 + 3 + 3);
    for (int row : {1, 3, 5}) {
        EXPECT_EQ(grid.RowHeight(row), kSeparatorHeight);
        EXPECT_EQ(grid.BackColour(row, 7), kSeparatorColour);
    }
    const int row = 2; // horse 1
    EXPECT_EQ(grid.RowHeight(row), kNewsRowHeight);
    EXPECT_EQ(grid.Text(row, 2), race.entries[0].nameBlock);
    EXPECT_EQ(grid.Picture(row, 2), pictures.Sex(1));
    // Column 3 holds the prize index, then the breeder and place from the UM record.
    EXPECT_EQ(grid.Text(row, 3), "75\r\n生産牧場\r\n浦河町");
    EXPECT_EQ(grid.Text(row, 9), kRunCell);
    EXPECT_EQ(grid.Picture(row, 9), pictures.Finish(1));
    // The interval of the first run is written here in full-width digits, unlike the entry's "1週".
    EXPECT_EQ(grid.Text(row, 8), "１週");
    // Run 3 has no official placing: no picture, a blank placing text.
    EXPECT_TRUE(grid.Text(row, 13).ends_with("       　")) << grid.Text(row, 13);
    EXPECT_EQ(grid.Picture(row, 13), "");
    // A filly in bold red, a gelding in bold blue.
    EXPECT_EQ(grid.ForeColour(4, 1), Colours::Red);
    EXPECT_TRUE(grid.Bold(4, 1));
    EXPECT_EQ(grid.ForeColour(6, 1), Colours::Blue);
    EXPECT_FALSE(grid.Bold(row, 1));
    // The same grid is then refilled in mode 1. Column 13 widens from 2630 to 2710 for the compact
    // list, and its header starts with the signature text.
    EXPECT_EQ(grid.ColWidth(13), 2630);

    FillNewspaperGrid(grid, Collect(1), 1, pictures, den_);
    EXPECT_EQ(grid.ColWidth(13), 2710);
    EXPECT_TRUE(grid.Text(row, 13).starts_with("3東京芝16"));
    EXPECT_TRUE(grid.Text(0, 13).starts_with("by Pursewright"));
}

// Rewrites today's RA with 競走記号コード "A20". Horse 2 keeps its sex picture, but its number cell turns
// plain black.
TEST_F(NewsEntries, FilliesRaceKeepsSexPicturesButNoColours) {
    WriteBytes(den_ + "RA" + kToday + ".txt", RaceRecord(kToday, 3, "A20"));
    Grid grid;
    SetupNewspaperGrid(grid);
    TempDir pics;
    ViewPictures pictures(pics.str());
    FillNewspaperGrid(grid, Collect(0), 0, pictures, den_);
    EXPECT_EQ(grid.ForeColour(4, 1), Colours::Black);
    EXPECT_FALSE(grid.Bold(4, 1));
    EXPECT_EQ(grid.Picture(4, 2), pictures.Sex(2));
}

// With horse 2's runner file gone, its entry still has bracket and number 2 but no blocks.
TEST_F(NewsEntries, MissingRunnerFileLeavesBracketAndNumber) {
    std::filesystem::remove(den_ + "SE" + kToday + "02.txt");
    NewsRace race = Collect(0);
    const HorseEntry& e = race.entries[1];
    EXPECT_FALSE(e.hasEntry);
    EXPECT_EQ(e.waku, "2");
    EXPECT_EQ(e.umaban, "2");
    EXPECT_EQ(e.nameBlock, "");
}

// Fewer than four horses give no positions. Four give 6 and six give 12. Indexes 6 of 10 and 11 of
// 18 fix the order.
TEST(NewsSuggestions, PairsByIndexedHorses) {
    EXPECT_TRUE(SuggestionPositions(3).empty());
    EXPECT_EQ(SuggestionPositions(4).size(), 6u);
    EXPECT_EQ(SuggestionPositions(6).size(), 12u);
    EXPECT_EQ(SuggestionPositions(10)[6], std::make_pair(1, 5));
    EXPECT_EQ(SuggestionPositions(18)[11], std::make_pair(2, 9));
}

} // namespace
} // namespace pw::test
