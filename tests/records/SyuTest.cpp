/*
 * Checks JvSYU, which opens a CK record file for one horse and reads its career fields back as
 * fixed-width text, placing records, totals and codes. Each test builds a record line through
 * Career and RecordBuilder, writes it to a temporary file through the SyuFile fixture and opens it
 * with Jv_Open before any getter is read. The cases pin down how prize money is scaled, the cap of
 * 99 on the first three places, the column format of placing records, distance bands, track and
 * surface groupings, the aptitude flag and codes, and reading missing, short or damaged files.
 */
#include "records/Syu.h"
#include "records/Uma.h"
#include "records/layout/RecordBuilder.h"
#include "records/layout/RecordLayouts.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace pw {
namespace {

using Counts = std::array<int, 6>;
using Groups = std::vector<std::pair<const char*, Counts>>;

// Builds a CK record with a fixed registration number and name, then fills every repeat of each
// named group field from its Counts. Each name must be in the CK layout and repeat at most six
// times. Entries past the field's count are ignored, so a four-repeat field takes only the first
// four values.
RecordBuilder Career(const Groups& groups) {
    RecordBuilder b("CK");
    b.SetRaw("データ区分", "1").SetRaw("血統登録番号", "2019104321").Set("馬名", "サンプルホース");
    for (const auto& [name, counts] : groups) {
        for (int n = 1; n <= FindField(b.Layout(), name)->count; ++n) {
            b.SetNum(name, counts[static_cast<size_t>(n - 1)], n);
        }
    }
    return b;
}

class SyuFile : public ::testing::Test {
protected:
    // Writes the bytes under the record's file name and opens that file. Jv_Open gets dir.str()
    // plus the name, which has to reach the same file that dir.path() / name wrote.
    JvSYU Open(const std::string& bytes) {
        test::WriteBytes(dir.path() / "CK2019104321.txt", bytes);
        JvSYU syu;
        syu.Jv_Open(dir.str() + "CK2019104321.txt");
        return syu;
    }
    JvSYU Open(const Groups& groups) { return Open(Career(groups).Line()); }
    test::TempDir dir;
};

TEST_F(SyuFile, PrizeMoneyInTenThousandYen) {
    RecordBuilder b = Career({});
    b.SetRaw("平地本賞金累計", "000123456").SetRaw("障害本賞金累計", "000000099");
    b.SetRaw("平地付加賞金累計", "000004500").SetRaw("障害付加賞金累計", "000000000");
    b.SetRaw("平地収得賞金累計", "000090000").SetRaw("障害収得賞金累計", "012345678");
    JvSYU syu = Open(b.Line());
    ASSERT_TRUE(syu.File());
    EXPECT_EQ(syu.KettoNo(), "2019104321");
    EXPECT_EQ(syu.Bamei(), "サンプルホース");
    // Nine-digit totals lose their last two digits and keep seven, with no rounding: 000123456
    // gives 0001234, 000000099 gives 0000000, and 012345678 gives 0123456.
    EXPECT_EQ(syu.RuikeiHonsyoHeiti(), "0001234");
    EXPECT_EQ(syu.RuikeiHonsyoSyogai(), "0000000");
    EXPECT_EQ(syu.RuikeiFukaHeichi(), "0000045");
    EXPECT_EQ(syu.RuikeiFukaSyogai(), "0000000");
    EXPECT_EQ(syu.RuikeiSyutokuHeichi(), "0000900");
    EXPECT_EQ(syu.RuikeiSyutokuSyogai(), "0123456");
    // Code 1, set by Career, is turned into text.
    EXPECT_EQ(syu.DataKubun(), "新規馬名登録");
}

TEST_F(SyuFile, CountsAreCappedAt99ForTheFirstThreePlaces) {
    JvSYU syu = Open({{"総合着回数", {120, 3, 100, 120, 0, 7}},
                      {"芝直着回数", {120, 0, 0, 0, 0, 0}},
                      {"芝右着回数", {50, 0, 0, 0, 0, 0}},
                      {"芝左着回数", {55, 0, 0, 0, 0, 0}},
                      {"脚質傾向", {120, 1, 2, 3, 0, 0}}});
    // Places 1 to 3 above 99 read as the two characters 99. Other places keep three zero-padded
    // digits, so the 120 fourth places read 120.
    EXPECT_EQ(syu.ChakuSogo(1), "99");
    EXPECT_EQ(syu.ChakuSogo(2), "003");
    EXPECT_EQ(syu.ChakuSogo(3), "99");
    EXPECT_EQ(syu.ChakuSogo(4), "120");
    EXPECT_EQ(syu.ChakuBaba(1, 1), "99");
    EXPECT_EQ(syu.Kyakusitu(1), "99");
    EXPECT_EQ(syu.Kyakusitu(2), "001");
    // The fourth column sums places 4 to 6: 120 + 0 + 7 = 127. Total_ALL adds the capped columns:
    // 99 + 3 + 99 + 127 = 328.
    EXPECT_EQ(syu.Sei_Total(), "99- 3-99-127");
    EXPECT_EQ(syu.Total_ALL(), "328");
    // 99 + 50 + 55 = 204 wins: the 2-column slot keeps "20".
    EXPECT_EQ(syu.Sei_Siba(), "20- 0- 0-  0");
    // An index outside the field's range gives an empty string.
    EXPECT_EQ(syu.ChakuSogo(0), "");
    EXPECT_EQ(syu.ChakuBaba(8, 1), "");
}

TEST_F(SyuFile, SumOf105WinsShows10) {
    JvSYU syu = Open({{"芝直着回数", {50, 0, 0, 0, 0, 0}}, {"芝右着回数", {55, 1, 0, 2, 0, 0}}});
    // Turf wins are 50 + 55 = 105, which the two-column slot cuts to 10. The fourth column holds
    // the 2 fourth places.
    EXPECT_EQ(syu.Sei_Siba(), "10- 1- 0-  2");
}

TEST(ChakuRecordString, Columns) {
    // The first three columns are two wide and right-aligned, and the last is three wide. A longer
    // number keeps its leading digits, so 1234 becomes 123 and 105 becomes 10.
    EXPECT_EQ(ChakuRecordString(1, 2, 3, 4), " 1- 2- 3-  4");
    EXPECT_EQ(ChakuRecordString(12, 0, 99, 1234), "12- 0-99-123");
    EXPECT_EQ(ChakuRecordString(105, 0, 0, 0), "10- 0- 0-  0");
}

TEST_F(SyuFile, TotalsAndSurfaceRecords) {
    JvSYU syu = Open({{"芝直着回数", {1, 0, 0, 0, 0, 1}},
                      {"芝右着回数", {2, 1, 0, 0, 0, 0}},
                      {"ダ左着回数", {0, 0, 1, 1, 1, 1}},
                      {"障害着回数", {1, 1, 0, 0, 0, 2}},
                      {"芝重着回数", {1, 0, 0, 0, 0, 0}},
                      {"芝不着回数", {0, 1, 0, 0, 0, 0}},
                      {"ダ稍着回数", {0, 0, 1, 0, 0, 0}},
                      {"障重着回数", {0, 0, 0, 0, 0, 3}}});
    // Total_Heichi counts the 芝直, 芝右 and ダ左 starts, 2 + 3 + 4 = 9, and Total_Jump counts the 4 障害
    // starts. Sei_Turf sums both flat surfaces: 芝直 and 芝右 give 3-1-0-1, and ダ左 adds 0-0-1-3.
    EXPECT_EQ(syu.Total_Heichi(), "9");
    EXPECT_EQ(syu.Total_Jump(), "4");
    EXPECT_EQ(syu.Sei_Turf(), " 3- 1- 1-  4");
    EXPECT_EQ(syu.Sei_Turf_Chaku(1), "3");
    EXPECT_EQ(syu.Sei_Jump_Chaku(6), "2");
    // Sei_Baba sums one surface. An unknown surface gives an empty string here, while the going
    // and direction getters below give twelve spaces.
    EXPECT_EQ(syu.Sei_Baba("芝"), " 3- 1- 0-  1");
    EXPECT_EQ(syu.Sei_Baba("ダ"), " 0- 0- 1-  3");
    EXPECT_EQ(syu.Sei_Baba("障"), " 1- 1- 0-  2");
    EXPECT_EQ(syu.Sei_Baba("他"), "");
    // Sei_Baba_OmoFuryo adds a surface's 重 and 不 rows, 1-0-0-0 plus 0-1-0-0 for turf.
    // Sei_Baba_Yaya_OmoFuryo takes only the going it is given, and 良 gives blanks.
    EXPECT_EQ(syu.Sei_Baba_OmoFuryo("芝"), " 1- 1- 0-  0");
    EXPECT_EQ(syu.Sei_Baba_OmoFuryo("障"), " 0- 0- 0-  3");
    EXPECT_EQ(syu.Sei_Baba_OmoFuryo("x"), std::string(12, ' '));
    EXPECT_EQ(syu.Sei_Baba_Yaya_OmoFuryo("芝", "良"), std::string(12, ' '));
    EXPECT_EQ(syu.Sei_Baba_Yaya_OmoFuryo("芝", "重"), " 1- 0- 0-  0");
    EXPECT_EQ(syu.Sei_Baba_Yaya_OmoFuryo("ダ", "稍"), " 0- 0- 1-  0");
    // Sei_Chok_Right_Left adds turf and dirt for one direction. Sei_Chok_RL_TURF picks a surface,
    // and 障 with 左 reads the same as ダ左 here.
    EXPECT_EQ(syu.Sei_Chok_Right_Left("直"), " 1- 0- 0-  1");
    EXPECT_EQ(syu.Sei_Chok_Right_Left("左"), " 0- 0- 1-  3");
    EXPECT_EQ(syu.Sei_Chok_Right_Left("外"), std::string(12, ' '));
    EXPECT_EQ(syu.Sei_Chok_RL_TURF("芝", "右"), " 2- 1- 0-  0");
    EXPECT_EQ(syu.Sei_Chok_RL_TURF("ダ", "右"), " 0- 0- 0-  0");
    EXPECT_EQ(syu.Sei_Chok_RL_TURF("障", "左"), " 0- 0- 1-  3");
}

TEST(JvSYUBands, DistanceBands) {
    // Tested boundaries: up to 1200 is band 1, 1201 is band 2, 2800 is band 8, and 2801 and above
    // is band 9. An empty or blank distance gives 0.
    const std::pair<const char*, int> cases[] = {{"1000", 1}, {"1200", 1}, {"1201", 2}, {"1600", 3},
                                                 {"2200", 6}, {"2800", 8}, {"2801", 9}, {"3600", 9},
                                                 {"", 0},     {"    ", 0}};
    for (const auto& [distance, band] : cases) {
        EXPECT_EQ(JvSYU::KyoriBand(distance), band) << distance;
    }
}

TEST_F(SyuFile, DistanceRecordsAndModes) {
    JvSYU syu = Open({{"芝1200以下着回数", {1, 0, 0, 0, 0, 0}},
                      {"ダ1200以下着回数", {0, 1, 0, 0, 0, 0}},
                      {"芝1201-1400着回数", {2, 1, 0, 0, 0, 1}},
                      {"芝2401-2800着回数", {0, 0, 0, 3, 0, 0}},
                      {"ダ2801以上着回数", {1, 1, 1, 1, 1, 0}}});
    // Sei_Kyori sums turf and dirt for the distance's band. 1200 adds the two 以下 rows, and 2801
    // and 3000 both fall in band 9.
    EXPECT_EQ(syu.Sei_Kyori("1200"), " 1- 1- 0-  0");
    EXPECT_EQ(syu.Sei_T1200(), " 1- 1- 0-  0");
    EXPECT_EQ(syu.Sei_Kyori("1201"), " 2- 1- 0-  1");
    EXPECT_EQ(syu.Sei_Kyori("2801"), " 1- 1- 1-  2");
    EXPECT_EQ(syu.Sei_T3000(), " 1- 1- 1-  2");
    EXPECT_EQ(syu.Sei_Kyori(""), std::string(12, ' '));
    EXPECT_EQ(syu.Sei_Kyori_Siba("1400", 0), " 2- 1- 0-  1");
    // In mode 1 the result is a flag built from P, the sum of places 1 to 3, and R, the sum of
    // places 4 to 6. A blank distance still gives twelve spaces.
    EXPECT_EQ(syu.Sei_Kyori_Siba("1400", 1), "1"); // P 3, R 1
    EXPECT_EQ(syu.Sei_Kyori_Siba("2800", 1), "0"); // P 0, R 3
    EXPECT_EQ(syu.Sei_Kyori_Dirt("3000", 1), "1"); // P 3, R 2
    EXPECT_EQ(syu.Sei_Kyori_Dirt("", 1), std::string(12, ' '));
}

TEST_F(SyuFile, AptitudeFlag) {
    struct {
        Counts counts;
        const char* flag;
    } cases[] = {
        {{1, 1, 1, 2, 0, 0}, "1"}, // P-1 >= R and P+R > 4
        {{1, 0, 0, 0, 0, 0}, "0"}, // too few starts
        {{2, 1, 0, 0, 0, 1}, "1"}, // P > 2, R < 3, P+R < 5
        {{1, 1, 0, 3, 0, 0}, "0"}, {{0, 0, 0, 0, 0, 0}, "0"},
        {{3, 0, 0, 1, 1, 0}, "1"}, {{3, 0, 0, 1, 1, 1}, "0"},
    };
    // Each case fills only the tokyo turf field, and Sei_Jyo with code 05 must agree with
    // Sei_Siba_TOKYO. For example, 3,0,0,1,1,0 has P 3 and R 2, so P-1 >= R and P+R = 5 > 4.
    // Adding one sixth place makes R 3 and P+R 6, and neither noted rule holds.
    for (const auto& c : cases) {
        JvSYU syu = Open({{"tokyo turf placing counts", c.counts}});
        EXPECT_EQ(syu.Sei_Jyo("芝", "05", 1), c.flag);
        EXPECT_EQ(syu.Sei_Siba_TOKYO(1), c.flag);
    }
}

TEST_F(SyuFile, TrackRecords) {
    JvSYU syu = Open({{"tokyo turf placing counts", {1, 0, 0, 0, 0, 0}},
                      {"tokyo dirt placing counts", {0, 1, 0, 0, 0, 0}},
                      {"tokyo obstacle placing counts", {0, 0, 1, 0, 0, 0}},
                      {"kokura dirt placing counts", {0, 0, 0, 0, 0, 4}}});
    EXPECT_EQ(syu.Sei_Jyo("芝", "05", 0), " 1- 0- 0-  0");
    EXPECT_EQ(syu.Sei_Jyo("ダ", "05", 0), " 0- 1- 0-  0");
    EXPECT_EQ(syu.Sei_Jyo("障", "05", 0), " 0- 0- 1-  0");
    EXPECT_EQ(syu.Sei_Jyo("", "05", 1), " 1- 1- 0-  0"); // turf and dirt, mode ignored
    EXPECT_EQ(syu.Sei_Turf_TOKYO(), " 1- 1- 0-  0");
    // Code 10 is paired with the kokura fields. Code 11 and the one-character 5 give twelve
    // spaces. ChakuJyoJump takes the track as the number 5 and the place as 3.
    EXPECT_EQ(syu.Sei_Jyo("ダ", "10", 0), " 0- 0- 0-  4");
    EXPECT_EQ(syu.Sei_Dirt_KOKURA(0), " 0- 0- 0-  4");
    EXPECT_EQ(syu.Sei_Jyo("芝", "11", 0), std::string(12, ' '));
    EXPECT_EQ(syu.Sei_Jyo("芝", "5", 0), std::string(12, ' '));
    EXPECT_EQ(syu.ChakuJyoJump(5, 3), "001");
}

TEST_F(SyuFile, SixLineBlocks) {
    JvSYU syu = Open({{"tokyo turf placing counts", {1, 0, 0, 0, 0, 0}},
                      {"芝1401-1600着回数", {0, 1, 0, 0, 0, 0}},
                      {"芝左着回数", {1, 0, 0, 0, 0, 0}},
                      {"ダ左着回数", {0, 0, 0, 2, 0, 0}},
                      {"nakayama obstacle placing counts", {0, 0, 0, 0, 0, 1}}});
    // Seiseki_Chaku returns six CRLF-separated lines, each a one-character label, a space and a
    // twelve-column record. Here 東 carries the tokyo turf field, 千 the 芝1401-1600 band, and 左 and
    // 回 carry 芝左 and ダ左.
    EXPECT_EQ(syu.Seiseki_Chaku("芝", "05", "左", "1600"), "東  1- 0- 0-  0\r\n"
                                                           "京  0- 0- 0-  0\r\n"
                                                           "千  0- 1- 0-  0\r\n"
                                                           "六  0- 0- 0-  0\r\n"
                                                           "左  1- 0- 0-  0\r\n"
                                                           "回  0- 0- 0-  2");
    // For 障, the 平 row is the flat total, 1-0-0-0 from 芝左 plus 0-0-0-2 from ダ左. The rows after it
    // hold obstacle counts by track, with nakayama's single sixth place under 中.
    EXPECT_EQ(syu.Seiseki_Chaku("障", "05", "", "3000"), "平  1- 0- 0-  2\r\n"
                                                         "東  0- 0- 0-  0\r\n"
                                                         "中  0- 0- 0-  1\r\n"
                                                         "京  0- 0- 0-  0\r\n"
                                                         "阪  0- 0- 0-  0\r\n"
                                                         "新  0- 0- 0-  0");
    // With code 99 only the 平 row is filled, and the block ends with a second line of a space and
    // twelve blanks.
    EXPECT_EQ(syu.Seiseki_Chaku("障", "99", "", ""),
              "平  1- 0- 0-  2\r\n" + std::string(" ") + std::string(12, ' '));
    // A 直 direction brings in a row labelled 線.
    const std::string straight = syu.Seiseki_Chaku("ダ", "01", "直", "");
    EXPECT_NE(straight.find("\r\n線 "), std::string::npos);
}

TEST_F(SyuFile, AptitudeCodes) {
    // good has P 3 and R 1, which passes the flag; none has no starts.
    const Counts good = {2, 1, 0, 0, 0, 1};
    const Counts none = {0, 0, 0, 0, 0, 0};
    struct {
        Counts track, band;
        const char* surface;
        int code;
    } cases[] = {
        {good, good, "芝", 3}, {none, good, "芝", 2}, {good, none, "芝", 1}, {none, none, "芝", 0},
        {good, good, "ダ", 6}, {none, good, "ダ", 5}, {good, none, "ダ", 4}, {good, good, "他", 0},
    };
    for (const auto& c : cases) {
        // Every surface but ダ is filled as turf, so the 他 case has data yet scores 0.
        const bool turf = std::string(c.surface) != "ダ";
        JvSYU syu = Open({{turf ? "tokyo turf placing counts" : "tokyo dirt placing counts", c.track},
                          {turf ? "芝1801-2000着回数" : "ダ1801-2000着回数", c.band}});
        // For turf, the track flag gives 1 and the band flag gives 2, adding to 3. Dirt adds 3 to
        // these, giving 4 to 6.
        EXPECT_EQ(syu.Seiseki_Chaku_Track(c.surface, "05", "2000"), c.code) << c.surface;
    }
    // Jumps: flag B is the flat strength.
    struct {
        Counts flat, jump, sogo;
        int code;
    } jumps[] = {
        {{4, 0, 0, 0, 0, 0}, good, {6, 0, 0, 0, 0, 0}, 9},
        {{3, 0, 0, 0, 0, 0}, none, {9, 0, 0, 0, 0, 0}, 8}, // 9 wins in all, none over jumps
        {{3, 0, 0, 0, 0, 0}, good, {8, 0, 0, 0, 0, 0}, 7}, // 8 - 2 = 6 < 7
        {{0, 0, 0, 0, 0, 0}, none, {0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& j : jumps) {
        // The jump counts go into both 障害着回数 and the tokyo obstacle field, and 総合着回数 supplies the
        // overall wins that the notes compare.
        JvSYU syu = Open({{"芝右着回数", j.flat},
                          {"障害着回数", j.jump},
                          {"tokyo obstacle placing counts", j.jump},
                          {"総合着回数", j.sogo}});
        EXPECT_EQ(syu.Seiseki_Chaku_Track("障", "05", ""), j.code);
    }
}

TEST_F(SyuFile, RunningStyleLabel) {
    struct {
        Counts k;
        const char* label;
    } cases[] = {
        {{5, 5, 0, 0}, "先行"}, {{3, 3, 3, 0}, "逃げ"},   {{4, 4, 4, 0}, "好位"}, {{0, 0, 0, 0}, "    "},
        {{0, 0, 2, 9}, "追込"}, {{6, 0, 0, 6}, "自在"},   {{0, 5, 0, 5}, "自在"}, {{1, 0, 6, 6}, "差し"},
        {{0, 7, 0, 0}, "先行"}, {{120, 0, 0, 0}, "逃げ"},
    };
    for (const auto& c : cases) {
        JvSYU syu = Open({{"脚質傾向", c.k}});
        // 脚質傾向 is a four-repeat field. All zeros give four spaces rather than an empty string, and
        // 120 in the first repeat still reads 逃げ.
        EXPECT_EQ(syu.KyakusituText(), c.label);
    }
}

TEST_F(SyuFile, ReadsTheLastRecord) {
    // The file holds two records, and values come from the second.
    JvSYU syu = Open(Career({{"総合着回数", {1, 0, 0, 0, 0, 0}}}).Line() +
                     Career({{"総合着回数", {2, 0, 0, 0, 0, 0}}}).Line());
    EXPECT_EQ(syu.ChakuSogo(1), "002");
}

TEST_F(SyuFile, MissingAndMalformedFiles) {
    JvSYU none;
    none.Jv_Open(dir.str() + "CK0000000000.txt");
    // Without a file, every string getter tested is empty and the code is 0.
    EXPECT_FALSE(none.File());
    EXPECT_EQ(none.KettoNo(), "");
    EXPECT_EQ(none.Sei_Total(), "");
    EXPECT_EQ(none.Total_ALL(), "");
    EXPECT_EQ(none.KyakusituText(), "");
    EXPECT_EQ(none.Seiseki_Chaku("芝", "05", "右", "2000"), "");
    EXPECT_EQ(none.Seiseki_Chaku_Track("芝", "05", "2000"), 0);

    const std::string good = Career({{"総合着回数", {1, 2, 3, 4, 5, 6}}}).Line();
    // An empty file and a line cut at 1000 bytes do not load. A line cut at 3500 bytes does load,
    // and its fourth column is 4 + 5 + 6 = 15.
    EXPECT_FALSE(Open(std::string()).File());
    EXPECT_FALSE(Open(good.substr(0, 1000) + "\r\n").File());
    // Today's readers use only the horse's part: a record cut after it still reads.
    JvSYU cut = Open(good.substr(0, 3500) + "\r\n");
    EXPECT_TRUE(cut.File());
    EXPECT_EQ(cut.Sei_Total(), " 1- 2- 3- 15");
    JvSYU shorter = Open(good.substr(0, 140) + std::string(3300, ' ') + "\r\n");
    // A field of spaces comes back as those three spaces rather than as a number.
    EXPECT_EQ(shorter.ChakuSogo(6), "   ");
    // Nine bytes from offset 127 are replaced with bytes that are not digits. The file still
    // loads, and the getters must not throw on these bytes or on the distance abc.
    JvSYU garbage = Open(std::string(good).replace(127, 9, "\x81\xFFx1\x80\xA0 9z", 9));
    EXPECT_TRUE(garbage.File());
    EXPECT_FALSE(garbage.Properties().empty());
    EXPECT_NO_THROW(garbage.Seiseki_Chaku("芝", "05", "右", "abc"));
}

} // namespace
} // namespace pw
