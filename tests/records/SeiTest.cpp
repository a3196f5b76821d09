/*
 * Checks JvSei and vSei, two readers of SE runner records that share the SeiRecord interface but
 * format many properties differently. Runner builds one record from raw field bytes, with per-case
 * overrides. SeiFile writes it to a temporary folder, and JvProps or VProps open it (JvSei by full
 * path, vSei by folder plus file name) and return the property list that Prop searches by name.
 * Later tests cover race fields, data-kind flags, bracket colours, which record each open mode
 * keeps, the record walk after Jv_Open_LOF, and empty, cut, damaged or missing files, which must
 * leave File false or give empty text without throwing.
 */
#include "records/Sei.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pw {
namespace {

using Raw = std::vector<std::pair<const char*, const char*>>;

// A finished runner: Tokyo, 2026-12-12, race 11, horse 5 in bracket 3.
RecordBuilder Runner(const Raw& raw = {}) {
    // Fields are set raw, so the getters parse exactly these digits, such as weight "550" and time
    // "1234"; fields that are not set stay blank.
    RecordBuilder b("SE");
    b.SetRaw("データ区分", "7")
        .SetRaw("開催年", "2026")
        .SetRaw("開催月日", "1212")
        .SetRaw("競馬場コード", "05")
        .SetRaw("開催回", "05")
        .SetRaw("開催日目", "04")
        .SetRaw("レース番号", "11")
        .SetRaw("枠番", "3")
        .SetRaw("馬番", "05")
        .SetRaw("血統登録番号", "2019104321")
        .Set("馬名", "サンプルホース")
        .SetRaw("馬齢", "03")
        .SetRaw("東西所属コード", "1")
        .Set("騎手名略称", "武豊")
        .Set("変更前騎手名略称", "岩田")
        .Set("馬主名(法人格無)", "サンプル牧場")
        .SetRaw("負担重量", "550")
        .SetRaw("馬体重", "480")
        .SetRaw("増減符号", "+")
        .SetRaw("増減差", "004")
        .SetRaw("異常区分コード", "0")
        .SetRaw("入線順位", "02")
        .SetRaw("確定着順", "02")
        .SetRaw("走破タイム", "1234");
    // Overrides run after the defaults, so a case's bytes replace them.
    for (const auto& [field, bytes] : raw) {
        b.SetRaw(field, bytes);
    }
    return b;
}

std::string Prop(const PropertyList& list, const std::string& name) {
    for (const auto& [n, v] : list) {
        if (n == name) {
            return v;
        }
    }
    // A missing name fails the test instead of passing quietly, so a renamed property cannot go
    // unnoticed.
    ADD_FAILURE() << "no property " << name;
    return {};
}

struct Case {
    Raw raw;
    const char* property;
    const char* expected;
};

class SeiFile : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        test::WriteBytes(dir.path() / name, bytes);
        return dir.str() + name;
    }
    // Each call rewrites SE.txt and opens a fresh reader, so the cases share no state.
    PropertyList JvProps(const Raw& raw) {
        JvSei sei;
        sei.Jv_Open(Write("SE.txt", Runner(raw).Line()));
        EXPECT_TRUE(sei.File());
        return sei.Properties();
    }
    PropertyList VProps(const Raw& raw) {
        Write("SE.txt", Runner(raw).Line());
        vSei sei(dir.str());
        sei.Jv_Open("SE.txt");
        EXPECT_TRUE(sei.File());
        return sei.Properties();
    }
    test::TempDir dir;
};

TEST_F(SeiFile, JvSeiTexts) {
    // In these JvSei traces, weight "550" reads "55.0", or full-width "５５", and "545" keeps
    // "54.5". Time "1234" reads "1:23.4", odds "0123" read " 12.3" and gap "+005" reads " +0.5". A
    // blank change sign counts as plus. Body weight "000" reads three spaces. Text fields keep
    // their padding, so the owner's 12 bytes are followed by 52 spaces.
    const Case cases[] = {
        {{}, "Futan", "55.0"},
        {{}, "FutanW", "５５"},
        {{{"負担重量", "545"}}, "FutanW", "54.5"},
        {{{"負担重量", "5X0"}}, "Futan", ""},
        {{}, "Uma", "5"},
        {{}, "UmaNo", "05"},
        {{}, "Age", "03"},
        {{}, "Syozoku", "美浦"},
        {{{"東西所属コード", "9"}}, "Syozoku", ""},
        {{}, "Kisi", "武豊    "},
        {{}, "KisiBefore", "岩田    "},
        {{{"ブリンカー使用区分", "0"}}, "Blinker", " "},
        {{{"ブリンカー使用区分", "1"}}, "Blinker", "B"},
        {{{"ブリンカー使用区分", " "}}, "Blinker", ""},
        {{{"騎手見習コード", "0"}}, "Minarai", "  "},
        {{{"騎手見習コード", "3"}}, "Minarai", "▲"},
        {{{"馬体重", "   "}}, "Batai", ""},
        {{{"馬体重", "000"}}, "Batai", "   "},
        {{{"馬体重", "999"}}, "Batai", "不 "},
        {{}, "Batai", "480"},
        {{{"増減差", "000"}}, "Zogen", " +0"},
        {{{"増減符号", " "}}, "Zogen", " +4"},
        {{{"増減符号", "-"}, {"増減差", "010"}}, "Zogen", "-10"},
        {{{"増減差", "999"}}, "Zogen", ""},
        {{{"増減差", "   "}}, "Zogen", ""},
        {{}, "BataiZogen", "480㌔ +4"},
        {{{"馬体重", "999"}}, "BataiZogen", "計量不能"},
        {{{"馬体重", "000"}}, "BataiZogen", ""},
        {{{"異常区分コード", "6"}}, "Ijo4", "落馬再騎乗"},
        {{{"異常区分コード", "2"}}, "IjoRyaku", "発除"},
        {{{"確定着順", "00"}, {"異常区分コード", "1"}}, "ChakuKakuteiRyaku", "取消"},
        {{{"確定着順", "00"}, {"異常区分コード", "1"}}, "ChakuKakutei", "取消"},
        {{{"入線順位", "00"}, {"異常区分コード", "4"}}, "ChakuNyusen", "中止"},
        {{{"確定着順", "  "}}, "ChakuKakuteiRyaku", ""},
        {{}, "ChakuKakuteiRyaku", "2"},
        {{}, "Time", "1:23.4"},
        {{{"走破タイム", "0000"}}, "Time", "      "},
        {{{"走破タイム", "    "}}, "Time", ""},
        {{}, "Time4", "１２３４"},
        {{{"走破タイム", "0000"}}, "Time4", "        "},
        {{{"1コーナーでの順位", "00"}}, "Corner(1)", ""},
        {{{"3コーナーでの順位", "05"}}, "Corner(3)", "05"},
        {{{"単勝オッズ", "0123"}}, "Odds", " 12.3"},
        {{{"単勝オッズ", "0000"}}, "Odds", "     "},
        {{{"単勝人気順", "00"}}, "Ninki", ""},
        {{{"単勝人気順", "01"}}, "Ninki", "1"},
        {{{"後3ハロンタイム", "345"}}, "HaronTimeL3", "34.5"},
        {{{"後4ハロンタイム", "999"}}, "HaronTimeL4", "    "},
        {{{"タイム差", "+005"}}, "TimeDiff", " +0.5"},
        {{{"タイム差", "-123"}}, "TimeDiff", "-12.3"},
        {{{"タイム差", "    "}}, "TimeDiff", "     "},
        {{{"マイニング区分", "3"}}, "DataMining", "直前"},
        {{{"マイニング予想走破タイム", "12345"}}, "DataMiningTime", "1.23.45"},
        {{{"マイニング予想走破タイム", "00000"}}, "DataMiningTime", ""},
        {{{"マイニング予想誤差+", "0123"}}, "DataMiningGosaP", "01.23"},
        {{{"マイニング予想誤差-", "9999"}}, "DataMiningGosaM", ""},
        {{{"マイニング予想順位", "00"}}, "DataMiningRank", ""},
        {{{"マイニング予想順位", "03"}}, "DataMiningRank", "03"},
        {{{"今回レース脚質判定", "1"}}, "Kyakusitu", "逃"},
        {{{"今回レース脚質判定", "4"}}, "Kyakusitu", "  "},
        {{{"着差コード", "K  "}}, "Chakusa", "クビ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Prop(JvProps(c.raw), c.property), c.expected) << c.property;
    }
    EXPECT_EQ(Prop(JvProps({}), "Banusi"), "サンプル牧場" + std::string(52, ' '));
}

TEST_F(SeiFile, vSeiTexts) {
    // vSei trims padding and formats some fields differently, giving age " 3" and gap "+ 0.5".
    // Zero horse number, body weight and odds, and a cancelled finishing place, read as ﾄﾘｹｼ.
    // DataMiningValue turns "12345", shown as 1.23.45, into 60 + 23.45 = 83.45.
    const Case cases[] = {
        {{{"馬番", "  "}}, "UmaNo", ""},
        {{{"馬番", "00"}}, "UmaNo", "ﾄﾘｹｼ"},
        {{}, "UmaNo", "5"},
        {{}, "Age", " 3"},
        {{}, "Syozoku", "美"},
        {{}, "Kisi", "武豊"},
        {{}, "KisiBefore", "岩田"},
        {{}, "Banusi", "サンプル牧場"},
        {{{"ブリンカー使用区分", "1"}}, "Blinker", "B"},
        {{{"ブリンカー使用区分", "0"}}, "Blinker", ""},
        {{{"騎手見習コード", "1"}}, "Minarai", "☆"},
        {{{"馬体重", "000"}}, "Batai", "ﾄﾘｹｼ"},
        {{{"馬体重", "999"}}, "Batai", "計量不能"},
        {{}, "Batai", "480"},
        {{}, "Zogen", "+4"},
        {{{"増減差", "999"}}, "Zogen", "計量不能"},
        {{{"増減差", "   "}}, "Zogen", ""},
        {{{"異常区分コード", "6"}}, "Ijo4", "落馬再騎"},
        {{{"確定着順", "00"}, {"異常区分コード", "1"}}, "ChakuKakutei", "ﾄﾘｹｼ"},
        {{{"確定着順", "00"}, {"異常区分コード", "1"}}, "ChakuKakuteiRyaku", "消"},
        {{{"確定着順", "  "}}, "ChakuKakutei", ""},
        {{{"入線順位", "  "}}, "ChakuNyusen", "0"},
        {{{"入線順位", "00"}}, "ChakuNyusen", ""},
        {{}, "Time", "1234"},
        {{{"走破タイム", "0000"}}, "Time", ""},
        {{{"1コーナーでの順位", "00"}}, "Corner(1)", "00"},
        {{{"単勝オッズ", "    "}}, "Odds", ""},
        {{{"単勝オッズ", "0000"}}, "Odds", "ﾄﾘｹｼ"},
        {{{"単勝オッズ", "0123"}}, "Odds", " 12.3"},
        {{{"後4ハロンタイム", "000"}}, "HaronTimeL4", ""},
        {{{"後3ハロンタイム", "345"}}, "HaronTimeL3", "34.5"},
        {{{"タイム差", "+005"}}, "TimeDiff", "+ 0.5"},
        {{{"タイム差", "-123"}}, "TimeDiff", "-12.3"},
        {{{"タイム差", "    "}}, "TimeDiff", ""},
        {{{"マイニング予想走破タイム", "     "}}, "DataMiningTime", ""},
        {{{"マイニング予想走破タイム", "12345"}}, "DataMiningTime", "1.23.45"},
        {{{"マイニング予想走破タイム", "12345"}}, "DataMiningValue", "83.45"},
        {{{"マイニング予想走破タイム", "99999"}}, "DataMiningValue", ""},
        {{{"マイニング予想順位", "03"}}, "DataMiningRank", "3"},
        {{{"今回レース脚質判定", "4"}}, "Kyakusitu", ""},
        {{{"今回レース脚質判定", "3"}}, "Kyakusitu", "差"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Prop(VProps(c.raw), c.property), c.expected) << c.property;
    }
}

// The two readers swap their date getters: JvSei's xDate is the compact digits and its JvDate the
// slashed form, and vSei's are the reverse. The getters called through SeiRecord give the same
// results for both.
TEST_F(SeiFile, RaceFieldsAndSwappedDates) {
    JvSei jv;
    jv.Jv_Open(Write("SE.txt", Runner().Line()));
    vSei v(dir.str());
    v.Jv_Open("SE.txt");
    EXPECT_EQ(jv.xDate(), "20261212");
    EXPECT_EQ(jv.JvDate(), "2026/12/12");
    EXPECT_EQ(v.xDate(), "2026/12/12");
    EXPECT_EQ(jv.xDate(), v.JvDate());
    for (const SeiRecord* s : {static_cast<const SeiRecord*>(&jv), static_cast<const SeiRecord*>(&v)}) {
        EXPECT_EQ(s->Baba(), "東京");
        EXPECT_EQ(s->DateBabaRace(), "202612120511");
        EXPECT_EQ(s->MonthDay(), "12/12");
        EXPECT_EQ(s->Bamei(), "サンプルホース");
        EXPECT_EQ(s->KettoNo(), "2019104321");
        EXPECT_EQ(s->Wak(), "3");
        EXPECT_EQ(s->id(), "SE");
    }
}

// Kinds 1, 2, 9 and 0 leave DataFile false even though a record was read. Kinds 3 and 4 set
// DataFile only, 5 and 6 add DataKubunSei, and 7, A and B set all three.
TEST_F(SeiFile, DataKindFlags) {
    struct Kind {
        const char* kind;
        bool file, sei, kakutei;
    } kinds[] = {{"1", false, false, false}, {"2", false, false, false}, {"3", true, false, false},
                 {"4", true, false, false},  {"5", true, true, false},   {"6", true, true, false},
                 {"7", true, true, true},    {"A", true, true, true},    {"B", true, true, true},
                 {"9", false, false, false}, {"0", false, false, false}};
    for (const Kind& k : kinds) {
        JvSei sei;
        sei.Jv_Open(Write("SE.txt", Runner({{"データ区分", k.kind}}).Line()));
        EXPECT_EQ(sei.DataFile(), k.file) << k.kind;
        EXPECT_EQ(sei.DataKubunSei(), k.sei) << k.kind;
        EXPECT_EQ(sei.DataKubunKakutei(), k.kakutei) << k.kind;
    }
}

// WakColor and Wkcfont are static and indexed 0 to 8. Indexes 0 and 8 share a background. Text
// indexes 2 to 4 share the value that vSei::Wkcfont(2) shows to be white.
TEST(SeiColours, BracketColoursAsWindowsValues) {
    const int background[] = {12632319, 16777215, 4210752, 255, 16711680, 65535, 65280, 33023, 12632319};
    const int text[] = {0, 0, 16777215, 16777215, 16777215, 0, 0, 0, 0};
    for (int n = 0; n <= 8; ++n) {
        EXPECT_EQ(JvSei::WakColor(n).Windows(), background[n]) << n;
        EXPECT_EQ(vSei::WakColor(n).Windows(), background[n]) << n;
        EXPECT_EQ(JvSei::Wkcfont(n).Windows(), text[n]) << n;
    }
    EXPECT_EQ(JvSei::Wkcfont(1), Colours::Black);
    EXPECT_EQ(vSei::Wkcfont(2), Colours::White);
}

TEST_F(SeiFile, vSeiReadsTheFirstRecordUnlessItIsNoResult) {
    const std::string entry = Runner({{"データ区分", "2"}}).Line();
    const std::string result = Runner({{"データ区分", "7"}}).Line();
    // Jv_Open keeps the first record unless its kind is "2" and a later record exists, in which
    // case it takes the later one; if every record is kind "2", it reads "2". Jv_Open_Loop, given
    // a full path, keeps the first record in each case.
    struct {
        std::string file;
        const char* open;
        const char* loop;
    } cases[] = {
        {entry + result, "7", "2"},
        {result + entry, "7", "7"},
        {entry + entry, "2", "2"},
    };
    for (const auto& c : cases) {
        const std::string path = Write("SE2.txt", c.file);
        vSei open(dir.str());
        open.Jv_Open("SE2.txt");
        EXPECT_EQ(open.DataKubun(), c.open);
        vSei loop(dir.str());
        loop.Jv_Open_Loop(path);
        EXPECT_EQ(loop.DataKubun(), c.loop);
    }
}

TEST_F(SeiFile, HistoryWalkReadsEachRecordOfTheHorsesFile) {
    // The three records of one horse differ only in race date and finishing place.
    const std::string path =
        Write("RCOV_SE.txt", Runner({{"開催月日", "1101"}, {"確定着順", "05"}}).Line() +
                                 Runner({{"開催月日", "1115"}, {"確定着順", "01"}}).Line() +
                                 Runner({{"開催月日", "1129"}, {"確定着順", "03"}}).Line());
    JvSei sei;
    sei.Jv_Open_LOF(path);
    ASSERT_TRUE(sei.File());
    ASSERT_EQ(sei.Count(), 3);
    const char* dates[] = {"2026/11/01", "2026/11/15", "2026/11/29"};
    const char* places[] = {"5", "1", "3"};
    for (int n = 1; n <= 3; ++n) {
        // Jv_Read takes a 1-based record number. Numbers 4 and 0 fall outside the records and
        // leave the record last read in place, and Jv_Close also keeps it.
        sei.Jv_Read(n);
        EXPECT_EQ(sei.JvDate(), dates[n - 1]);
        EXPECT_EQ(sei.ChakuKakuteiRyaku(), places[n - 1]);
    }
    sei.Jv_Read(4); // past the end: the record last read stays
    EXPECT_EQ(sei.JvDate(), "2026/11/29");
    sei.Jv_Read(0);
    EXPECT_EQ(sei.JvDate(), "2026/11/29");
    sei.Jv_Close();
    EXPECT_EQ(sei.JvDate(), "2026/11/29");

    JvSei last;
    // Plain Jv_Open on the same file counts all three records but keeps the last.
    last.Jv_Open(path);
    EXPECT_EQ(last.Count(), 3);
    EXPECT_EQ(last.JvDate(), "2026/11/29");
}

TEST_F(SeiFile, LofOnAMissingFileLeavesFileFalse) {
    JvSei sei;
    sei.Jv_Open_LOF(dir.str() + "none.txt");
    EXPECT_FALSE(sei.File());
    // No records load, and reading record 1 afterwards does not change that.
    EXPECT_EQ(sei.Count(), 0);
    sei.Jv_Read(1);
    EXPECT_FALSE(sei.File());
    EXPECT_EQ(sei.Bamei(), "");
}

TEST_F(SeiFile, MalformedFilesNeverCrash) {
    const std::string good = Runner().Line();
    // The rows place the opening threshold between 200 and 300 bytes. A full line with no CR LF
    // still opens, as do lines with bad bytes or non-digit numbers. Properties returns a non-empty
    // list whether or not the file opened.
    struct {
        const char* what;
        std::string bytes;
        bool file;
    } cases[] = {
        {"empty", "", false},
        {"short line", "SE7\r\n", false},
        {"less than half a record", good.substr(0, 200) + "\r\n", false},
        {"half a record", good.substr(0, 300) + "\r\n", true},
        {"no CR LF", good.substr(0, 553), true},
        {"not CP932", std::string(good).replace(40, 4, "\x80\xFF\xA0\xFD"), true},
        {"non-digit numbers",
         Runner({{"負担重量", "ab0"},
                 {"走破タイム", "1:2."},
                 {"単勝オッズ", "x123"},
                 {"マイニング予想走破タイム", "12 45"},
                 {"タイム差", "+0x5"}})
             .Line(),
         true},
    };
    for (const auto& c : cases) {
        const std::string path = Write("BAD.txt", c.bytes);
        JvSei jv;
        jv.Jv_Open(path);
        EXPECT_EQ(jv.File(), c.file) << c.what;
        vSei v(dir.str());
        v.Jv_Open("BAD.txt");
        EXPECT_EQ(v.File(), c.file) << c.what;
        PropertyList a = jv.Properties();
        PropertyList b = v.Properties();
        EXPECT_FALSE(a.empty());
        EXPECT_FALSE(b.empty());
    }
    JvSei half;
    half.Jv_Open(Write("HALF.txt", good.substr(0, 300) + "\r\n"));
    // Fields inside the first 300 bytes read normally.
    EXPECT_EQ(half.Bamei(), "サンプルホース");
    EXPECT_EQ(half.Time(), "");      // beyond the line
    EXPECT_EQ(half.Kyakusitu(), ""); // beyond the line

    JvSei digits;
    digits.Jv_Open(Write("BAD.txt", Runner({{"負担重量", "ab0"}, {"走破タイム", "1:2."}}).Line()));
    // Weight and time with non-digits give empty text in both of their forms.
    EXPECT_EQ(digits.Futan(), "");
    EXPECT_EQ(digits.FutanW(), "");
    EXPECT_EQ(digits.Time(), "");
    EXPECT_EQ(digits.Time4(), "");
}

// A line cut anywhere inside a field leaves that field shorter than its
// width; no property may read past what is there.
TEST_F(SeiFile, LinesCutInsideAFieldNeverThrow) {
    const std::string good =
        Runner({{"単勝オッズ", "0123"}, {"タイム差", "+005"}, {"後3ハロンタイム", "345"}}).Line();
    // Every cut from the middle of the line up to just before the original CR LF is tried, so each
    // later field is cut at each of its bytes.
    for (size_t cut = good.size() / 2; cut < good.size() - 2; ++cut) {
        Write("CUT.txt", good.substr(0, cut) + "\r\n");
        JvSei jv;
        jv.Jv_Open(dir.str() + "CUT.txt");
        vSei v(dir.str());
        v.Jv_Open("CUT.txt");
        ASSERT_NO_THROW(jv.Properties()) << "cut at " << cut;
        ASSERT_NO_THROW(v.Properties()) << "cut at " << cut;
    }
}

TEST(SeiUnopened, PropertiesAreEmpty) {
    JvSei jv;
    EXPECT_FALSE(jv.File());
    // An unopened reader gives empty text for every property except File, Count, the Data flags
    // and the bracket colours, which have values even without a record.
    for (const auto& [name, value] : jv.Properties()) {
        if (name == "File" || name == "Count" || name.rfind("Data", 0) == 0 || name.rfind("Wak", 0) == 0 ||
            name.rfind("Wkc", 0) == 0) {
            continue;
        }
        EXPECT_EQ(value, "") << name;
    }
    // A folder that does not exist leaves both File and DataFile false.
    vSei v("/nonexistent/");
    v.Jv_Open("SE.txt");
    EXPECT_FALSE(v.File());
    for (const auto& [name, value] : v.Properties()) {
        if (name == "File" || name.rfind("DataKubun", 0) == 0 || name == "DataFile" ||
            name.rfind("Wak", 0) == 0 || name.rfind("Wkc", 0) == 0) {
            continue;
        }
        EXPECT_EQ(value, "") << name;
    }
    EXPECT_FALSE(v.DataFile());
}

} // namespace
} // namespace pw
