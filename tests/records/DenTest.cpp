/*
 * Tests JvDen, which opens an RA race-card file by full path, and vDen, which is built on a folder
 * and opens a record by name. Both return raw fields and derived texts as strings. Each record is
 * built with RecordBuilder, either from Derby() or from an empty "RA", and the DenFile fixture
 * writes it under the fixed name RA202405260511.txt. Each Write therefore replaces the file that
 * both readers open. The tests cover plain and derived fields, brackets by runner count, the pace
 * tables, short names, condition texts and Properties(). Damaged or missing files must read as no
 * record and never throw.
 */
#include "records/Den.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pw {
namespace {

// The Japanese Derby of 2024 (a Sunday), with its prize money and laps.
RecordBuilder Derby() {
    RecordBuilder ra("RA");
    ra.Set("データ区分", "7").SetNum("データ作成年月日", 20240526);
    ra.SetNum("開催年", 2024).SetNum("開催月日", 526).SetNum("競馬場コード", 5);
    ra.SetNum("開催回", 2).SetNum("開催日目", 12).SetNum("レース番号", 11);
    ra.Set("競走名本題", "東京優駿").Set("競走名副題", "日本ダービー");
    ra.Set("競走名略称10文字", "日本ダービー")
        .Set("競走名略称6文字", "ダービー")
        .Set("競走名略称3文字", "ダビ");
    ra.SetNum("重賞回次", 91).Set("グレードコード", "A").SetNum("競走種別コード", 12);
    ra.Set("競走記号コード", "N04").SetNum("重量種別コード", 4).SetNum("競走条件コード 最若年条件", 999);
    ra.SetNum("距離", 2400).SetNum("トラックコード", 11);
    for (int i = 1; i <= 7; ++i) {
        // The prize of place i is 300000 / i. Honsyokin(7) of 42857 reads "000428", the value with
        // its last two digits dropped, shown in six digits.
        ra.SetNum("本賞金", 300000 / i, i);
    }
    ra.SetNum("発走時刻", 1540).SetNum("登録頭数", 18).SetNum("出走頭数", 17);
    ra.SetNum("芝馬場状態コード", 1).SetNum("ダート馬場状態コード", 2);
    for (int i = 1; i <= 12; ++i) {
        // Laps 1..12 are 121..132. The cases check LapTime(25) as blank and LapTime(26) as "".
        ra.SetNum("ラップタイム", 120 + i, i);
    }
    return ra;
}

class DenFile : public ::testing::Test {
protected:
    // Returns the full path of the written file. Every call with the default name overwrites the
    // same race card.
    std::string Write(const std::string& bytes, const std::string& name = "RA202405260511.txt") {
        test::WriteBytes(dir.path() / name, bytes);
        return dir.str() + name;
    }
    JvDen Open(const std::string& bytes) {
        JvDen den;
        den.Jv_Open(Write(bytes));
        return den;
    }
    test::TempDir dir;
};

TEST_F(DenFile, PlainAndDerivedFieldsOfARaceCard) {
    // The expected values below follow the Derby record.
    JvDen den = Open(Derby().Line());
    ASSERT_TRUE(den.File());
    EXPECT_EQ(den.Count(), 1);
    std::pair<std::string, std::string> cases[] = {
        {den.Year(), "2024"},
        {den.Month(), "05"},
        {den.Day(), "26"},
        {den.BabaNo(), "05"},
        {den.Baba(), "東京"},
        {den.Kaiji(), "02"},
        {den.Nichi(), "12"},
        {den.Race(), "11"},
        {den.Hondai(), "東京優駿"},
        {den.Fukudai(), "日本ダービー"},
        {den.Ryakusyo10(), "日本ダービー"},
        {den.Ryakusyo6(), "ダービー    "},
        {den.Ryakusyo3(), "ダビ  "},
        {den.Kai(), "第 91回"},
        {den.Grade(), "G1"},
        {den.Sara(), "サラ系３歳"},
        {den.Kigo(), "(国際)(特指)"},
        {den.Juryo(), "定量"},
        {den.Kyori(), "2400"},
        {den.Track(), "芝 左回り"},
        {den.TrackRyaku(), "芝"},
        {den.TrackRL(), "左"},
        {den.TrackUchiSoto(), ""},
        {den.Honsyokin(1), "003000"},
        {den.Honsyokin(2), "001500"},
        {den.Honsyokin(7), "000428"},
        {den.Honsyokin(8), ""},
        {den.HassoTime(), "1540"},
        {den.TosuToroku(), "18"},
        {den.TosuSyusso(), "17"},
        {den.JotaiSiba(), "良"},
        {den.JotaiDirt(), "稍"},
        {den.LapTime(1), "121"},
        {den.LapTime(25), "   "},
        {den.LapTime(26), ""},
        {den.xDate(), "20240526"},
        {den.JvDate(), "2024/05/26"},
        {den.Week(), "日"},
        {den.DateBabaRace(), "202405260511"},
        {den.StartTime(), "15:40"},
        {den.Tosu(), "18"},
        {den.LuckeyNumber(), "3"},
        {den.Juryo2(), "定量"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    }
    // Data kind "7" counts as final for JvDen.
    EXPECT_TRUE(den.DataKubunSei());
}

TEST_F(DenFile, TheLastOfTwoRecordsIsRead) {
    RecordBuilder second = Derby();
    second.Set("競走名本題", "東京優駿（第二版）").SetNum("距離", 2500);
    // When a file holds two records, both readers take the values of the last one.
    JvDen den = Open(Derby().Line() + second.Line());
    ASSERT_TRUE(den.File());
    EXPECT_EQ(den.Count(), 2);
    EXPECT_EQ(den.Hondai(), "東京優駿（第二版）");
    EXPECT_EQ(den.Kyori(), "2500");

    vDen v(dir.str());
    v.Jv_Open("RA202405260511");
    ASSERT_TRUE(v.File());
    EXPECT_EQ(v.Kyori(), "2500");
}

TEST_F(DenFile, RunnerCountFallsBackToStartersWhenNoneWereEntered) {
    // With no registered runners, Tosu falls back to the starters, 16, while TosuToroku still
    // shows "00".
    JvDen den = Open(RecordBuilder(Derby()).SetNum("登録頭数", 0).SetNum("出走頭数", 16).Line());
    EXPECT_EQ(den.TosuToroku(), "00");
    EXPECT_EQ(den.Tosu(), "16");
}

// With 10 runners, horses 1–6 get brackets of their own and 7–10 share brackets 7 and 8. With 16
// runners each bracket has two horses, and with 18 brackets 7 and 8 have three each.
TEST_F(DenFile, BracketsOfTenAndEighteenRunners) {
    struct Case {
        int runners;
        int brackets[19]; // by horse number, from 1
    } cases[] = {
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 8}},
        {18, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 7, 8, 8, 8}},
        {16, {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8}},
        {7, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.runners) + " runners");
        // The file is rewritten with a new runner count, and both readers are opened fresh on it.
        Write(RecordBuilder(Derby()).SetNum("登録頭数", c.runners).Line());
        JvDen den;
        den.Jv_Open(dir.str() + "RA202405260511.txt");
        vDen v(dir.str());
        v.Jv_Open("RA202405260511");
        for (int u = 1; u <= c.runners; ++u) {
            EXPECT_EQ(den.Wakjun(u), c.brackets[u]) << "horse " << u;
            EXPECT_EQ(v.Wakjun(u), c.brackets[u]) << "horse " << u;
        }
        EXPECT_EQ(den.Wakjun(0), 0);
        // One past the last horse gives runners + 1 when there are fewer than 8 runners, for
        // example 8 with 7 runners, and 0 otherwise.
        EXPECT_EQ(den.Wakjun(c.runners + 1), c.runners < 8 ? c.runners + 1 : 0);
    }
}

TEST_F(DenFile, VDenKeepsTheRunnerCountReadAtOpen) {
    Write(RecordBuilder(Derby()).SetNum("登録頭数", 10).Line());
    vDen v(dir.str());
    v.Jv_Open("RA202405260511");
    EXPECT_EQ(v.Wakjun(9), 8);
    // The file changes afterwards; the brackets stay those of the count read.
    Write(RecordBuilder(Derby()).SetNum("登録頭数", 18).Line());
    // vDen keeps the count read at open, so horse 9 stays in bracket 8 as with 10 runners. With
    // the 18 now in the file, it would be bracket 5.
    EXPECT_EQ(v.Wakjun(9), 8);
    EXPECT_EQ(v.TorokuTosu(), "10");
}

TEST_F(DenFile, Pace) {
    struct Case {
        const char* what;
        int track;
        int kyori;
        int siba, dirt;
        std::vector<int> laps;
        int mileTime;
        const char* pace;
        const char* lapSum;
    } cases[] = {
        {"turf 1600 good, 466", 17, 1600, 1, 0, {123, 110, 115, 118}, 0, "M", "466"},
        {"turf 1600 heavy, 466", 17, 1600, 3, 0, {123, 110, 115, 118}, 0, "H", "466"},
        {"turf 1600 good, 5th lap ignored", 17, 1600, 1, 0, {123, 110, 115, 118, 200}, 0, "M", "466"},
        {"dirt 1200 good, 345", 24, 1200, 0, 1, {120, 110, 115}, 0, "H", "345"},
        {"dirt 1200 slightly heavy, 345", 24, 1200, 0, 2, {120, 110, 115}, 0, "M", "345"},
        {"dirt 1800 bad, 620", 24, 1800, 0, 4, {124, 124, 124, 124, 124}, 0, "S", "620"},
        {"turf 2400 good, 592", 11, 2400, 2, 0, {118, 118, 118, 118, 120}, 0, "M", "592"},
        {"turf going unknown", 17, 1600, 0, 1, {123, 110, 115, 118}, 0, " ", "466"},
        {"no laps", 17, 1600, 1, 0, {}, 0, " ", ""},
        {"distance outside the tables", 17, 500, 1, 0, {123, 110, 115}, 0, " ", ""},
        {"jump, mile time 1452", 54, 3000, 1, 0, {}, 1452, "H", ""},
        {"jump, mile time 1480", 54, 3000, 1, 0, {}, 1480, "M", ""},
        {"jump, mile time 1550", 54, 3000, 1, 0, {}, 1550, "S", ""},
        {"jump, mile time 1700", 54, 3000, 1, 0, {}, 1700, " ", ""},
        {"jump, mile time 2010", 54, 3000, 1, 0, {}, 2010, "S", ""},
        {"jump, no mile time", 54, 3000, 1, 0, {}, 0, " ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordBuilder ra("RA");
        ra.SetNum("トラックコード", c.track).SetNum("距離", c.kyori);
        ra.SetNum("芝馬場状態コード", c.siba).SetNum("ダート馬場状態コード", c.dirt);
        for (size_t i = 0; i < c.laps.size(); ++i) {
            ra.SetNum("ラップタイム", c.laps[i], static_cast<int>(i + 1));
        }
        // Every case sets the mile time, with 0 where the case has none.
        ra.SetNum("障害マイルタイム", c.mileTime);
        JvDen den = Open(ra.Line());
        EXPECT_EQ(den.Pace(), c.pace);
        EXPECT_EQ(den.Pace_LapTime(), c.lapSum);
    }
}

TEST_F(DenFile, PaceTablesAtTheirBoundaries) {
    struct Case {
        int kyori;
        int t;
        const char* ryo;
        const char* omo;
    } cases[] = {
        {1200, 340, "H", "H"}, {1200, 341, "M", "H"}, {1200, 359, "M", "M"}, {1200, 360, "S", "M"},
        {1200, 366, "S", "S"}, {1600, 460, "H", "H"}, {1600, 469, "M", "H"}, {1600, 470, "M", "M"},
        {1600, 481, "S", "M"}, {1600, 491, "S", "S"}, {2000, 580, "H", "H"}, {2000, 590, "M", "M"},
        {2000, 601, "S", "M"}, {2000, 611, "S", "S"}, {2500, 591, "H", "H"}, {2500, 592, "M", "H"},
        {2500, 595, "M", "M"}, {2500, 611, "S", "M"}, {2500, 616, "S", "S"}, {300, 400, " ", " "},
    };
    for (const auto& c : cases) {
        JvDen den = Open(RecordBuilder("RA").SetNum("距離", c.kyori).Line());
        EXPECT_EQ(den.Pace_Ryo(c.t), c.ryo) << c.kyori << " m, " << c.t;
        EXPECT_EQ(den.Pace_Omo(c.t), c.omo) << c.kyori << " m, " << c.t;
    }
}

// Ryakusyo4 builds a name of at most four full-width characters from the 6- and 3-character short
// names and the racecourse code. For example, a 金杯 race at racecourse 8 reads "京都金杯" and one at
// racecourse 6 reads "中山金杯".
TEST_F(DenFile, ShortNameInEightBytes) {
    struct Case {
        int track;
        const char* s6;
        const char* s3;
        const char* expected;
    } cases[] = {
        {5, "葵ステークス", "葵Ｓ", "葵Ｓ"},
        {5, "ステークス", "", "ステーク"}, // at the start: no abbreviation
        {5, "ＮＨＫカップ", "ＮＨＫ", "ＮＨＫＣ"},
        {5, "（ＮＨＫ）杯", "ＮＨＫ", "ＮＨＫ杯"},
        {6, "中山金杯", "山金杯", "中山金杯"},
        {8, "日刊スポ金杯", "日金杯", "京都金杯"},
        {8, "京都新聞金杯", "京金杯", "京都金杯"},
        {5, "東京優駿大賞", "優駿大", "優駿大賞"},
        {5, "スプリンター", "スプリ", "スプリン"},
        {5, "有馬記念", "有馬記", "有馬記念"},
    };
    for (const auto& c : cases) {
        JvDen den = Open(RecordBuilder("RA")
                             .SetNum("競馬場コード", c.track)
                             .Set("競走名略称6文字", c.s6)
                             .Set("競走名略称3文字", c.s3)
                             .Line());
        EXPECT_EQ(den.Ryakusyo4(), c.expected) << c.s6;
    }
}

TEST_F(DenFile, ClassAndConditionTexts) {
    struct Case {
        const char* grade;
        int joken;
        const char* kigo;
        const char* klass;
        const char* wide;
        const char* ryaku;
        const char* kigoText;
        const char* kigo2;
        const char* vRyaku;
    } cases[] = {
        {" ", 10, "000", "1000", "1000万", "1000万", "1000万", "  ", "1000万"},
        {" ", 5, "000", "500", "500万", "500万", " 500万", "  ", "500万"},
        {" ", 703, "000", "未勝利", "未勝利", "未勝利", "未勝利", "  ", "未勝利"},
        {" ", 701, "000", "新馬", "新馬", "新馬", "  新馬", "  ", "新馬"},
        {" ", 702, "000", "未出走", "未出走", "未出走", "未出走", "  ", "未出走"},
        {" ", 100, "000", "１億", "１億", "１億", "  １億", "  ", "１億"},
        {"E", 999, "000", "OP", "オープン", "ＯＰ", "  ＯＰ", "  ", "OP"},
        {" ", 0, "000", "", "", "", "      ", "  ", ""},
        {"A", 999, "N00", "G1", "Ｇ１", "Ｇ１", "  Ｇ１", "  ", "G1"},
        {"F", 999, "000", "JG1", "ＪＧ１", "ＪＧ１", "ＪＧ１", "  ", "JG1"},
        {"D", 999, "000", "重賞", "重賞", "重賞", "  重賞", "  ", "重賞"},
        {" ", 5, "A20", "500", "500万", "500万", "牝500 ", "500牝", "500万"},
        {"C", 999, "020", "G3", "Ｇ３", "Ｇ３", "牝Ｇ３", "G3牝", "G3"},
        {" ", 703, "020", "未勝利", "未勝利", "未勝利", "牝未勝", "未勝利牝", "未勝利"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.joken) + " " + c.kigo);
        Write(RecordBuilder("RA")
                  .Set("グレードコード", c.grade)
                  .SetNum("競走条件コード 最若年条件", c.joken)
                  .Set("競走記号コード", c.kigo)
                  .Line());
        JvDen den;
        den.Jv_Open(dir.str() + "RA202405260511.txt");
        EXPECT_EQ(den.Class(), c.klass);
        EXPECT_EQ(den.JokenWide(), c.wide);
        EXPECT_EQ(den.JokenRyaku(), c.ryaku);
        EXPECT_EQ(den.JokenKigo(), c.kigoText);
        EXPECT_EQ(den.Kigo2(), c.kigo2);
        // vDen's JokenRyaku is checked against its own column, which differs from JvDen's for OP
        // (OP rather than ＯＰ).
        vDen v(dir.str());
        v.Jv_Open("RA202405260511");
        EXPECT_EQ(v.JokenRyaku(), c.vRyaku);
    }
}

TEST_F(DenFile, EditionWeightRuleAndDataKind) {
    struct Case {
        int edition;
        const char* juryo;
        const char* kind;
        const char* kai;
        const char* juryo2;
        bool jvSei;
        bool vSei;
    } cases[] = {
        {0, "0", "1", "", "    ", false, false},       {1, "1", "5", "第  1回", "Ｈ　", true, true},
        {91, "2", "7", "第 91回", "別定", true, true}, {123, "3", "A", "第123回", "馬齢", true, false},
        {5, "9", "B", "第  5回", "", true, false},     {5, " ", "2", "第  5回", "", false, false},
    };
    for (const auto& c : cases) {
        Write(RecordBuilder("RA")
                  .SetNum("重賞回次", c.edition)
                  .Set("重量種別コード", c.juryo)
                  .Set("データ区分", c.kind)
                  .Line());
        JvDen den;
        den.Jv_Open(dir.str() + "RA202405260511.txt");
        vDen v(dir.str());
        v.Jv_Open("RA202405260511");
        // Edition 0 gives an empty Kai. Other editions give "第" plus the number right-aligned in
        // three places and "回".
        EXPECT_EQ(den.Kai(), c.kai);
        EXPECT_EQ(v.Kai(), c.kai);
        EXPECT_EQ(den.Juryo2(), c.juryo2);
        EXPECT_EQ(den.DataKubunSei(), c.jvSei) << c.kind;
        // Data kinds "A" and "B" are final for JvDen but not for vDen, and "1" and "2" are final
        // for neither.
        EXPECT_EQ(v.DataKubunSei(), c.vSei) << c.kind;
    }
}

TEST_F(DenFile, DamagedFilesNeverCrash) {
    const std::string good = Derby().Line();
    std::string badBytes = good;
    badBytes.replace(32, 4, "\xFF\xFF\x80\xA0"); // not CP932 at the start of the race name
    std::string badDigits = RecordBuilder(Derby()).SetRaw("距離", "ABCD").SetRaw("登録頭数", "X9").Line();
    struct Case {
        const char* what;
        std::string bytes;
        bool file;
    } cases[] = {
        {"empty file", "", false},
        {"less than half a record", good.substr(0, 600) + "\r\n", false},
        {"a line cut after the distance", good.substr(0, 720) + "\r\n", true},
        {"no line end", good.substr(0, 1270), true},
        {"bytes that are not CP932", badBytes, true},
        {"letters in number fields", badDigits, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JvDen den = Open(c.bytes);
        EXPECT_EQ(den.File(), c.file);
        // Properties() reads every property, so no derived text may throw even on damaged input.
        EXPECT_NO_THROW(den.Properties());
        vDen v(dir.str());
        v.Jv_Open("RA202405260511");
        EXPECT_EQ(v.File(), c.file);
        EXPECT_NO_THROW(v.Properties());
        if (!c.file) {
            EXPECT_EQ(den.Hondai(), "");
            EXPECT_EQ(den.JvDate(), "");
            EXPECT_EQ(den.StartTime(), "");
            EXPECT_EQ(den.Pace(), "");
            EXPECT_EQ(den.Wakjun(1), 0);
            EXPECT_EQ(v.Wakjun(1), 0);
        }
    }

    JvDen cut = Open(good.substr(0, 720) + "\r\n");
    // A cut line keeps the fields before the cut, such as the distance, while later fields, such
    // as start time and prizes, read as "".
    EXPECT_EQ(cut.Kyori(), "2400");
    EXPECT_EQ(cut.HassoTime(), "");
    EXPECT_EQ(cut.StartTime(), "");
    EXPECT_EQ(cut.Honsyokin(7), "");

    JvDen bad = Open(badBytes);
    // Bytes that are not CP932 damage only their own place, so the rest of the race name still
    // reads.
    EXPECT_NE(bad.Hondai().find("優駿"), std::string::npos);

    JvDen letters = Open(badDigits);
    // Number fields holding letters are returned raw, while derived values fall back to " " for
    // pace and 0 for brackets.
    EXPECT_EQ(letters.Kyori(), "ABCD");
    EXPECT_EQ(letters.Pace(), " ");
    EXPECT_EQ(letters.Wakjun(12), 0);
}

TEST_F(DenFile, MissingFileReadsAsNoRecord) {
    JvDen den;
    den.Jv_Open(Write(Derby().Line()));
    ASSERT_TRUE(den.File());
    // Opening a missing file after a good one clears the earlier record rather than keeping it.
    den.Jv_Open(dir.str() + "RA202405260599.txt");
    EXPECT_FALSE(den.File());
    EXPECT_EQ(den.Hondai(), "");
    EXPECT_EQ(den.Class(), "");
    EXPECT_EQ(den.LuckeyNumber(), "");
    EXPECT_EQ(den.Tosu(), "");
}

TEST_F(DenFile, PropertiesListEveryPropertyInOrder) {
    JvDen den = Open(Derby().Line());
    PropertyList p = den.Properties();
    ASSERT_GE(p.size(), 3u);
    // File reads "-1" when a record was read, and Year follows it.
    EXPECT_EQ(p[0], (std::pair<std::string, std::string>{"File", "-1"}));
    EXPECT_EQ(p[1], (std::pair<std::string, std::string>{"Year", "2024"}));
    auto find = [&](const std::string& name) {
        for (const auto& [n, v] : p) {
            if (n == name) {
                return v;
            }
        }
        return std::string("<missing>");
    };
    EXPECT_EQ(find("Honsyokin(7)"), "000428");
    EXPECT_EQ(find("LapTime(25)"), "   ");
    // Brackets are listed for horses 1..18 only.
    EXPECT_EQ(find("Wakjun(18)"), "8");
    EXPECT_EQ(find("Wakjun(19)"), "<missing>");
    EXPECT_EQ(find("Ryakusyo4"), "ダービー");
    EXPECT_EQ(p.back().first, "LuckeyNumber");

    vDen v(dir.str());
    v.Jv_Open("RA202405260511");
    PropertyList vp = v.Properties();
    EXPECT_EQ(vp[0].second, "-1");
    // vDen's list ends with Wakjun(18), while JvDen's ends with LuckeyNumber.
    EXPECT_EQ(vp.back(), (std::pair<std::string, std::string>{"Wakjun(18)", "8"}));
}

} // namespace
} // namespace pw
