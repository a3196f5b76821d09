/*
 * Checks JvUma, which opens a UM record file and reads a horse's master data and career counts
 * back as text. Master builds a full record, tests change single fields with SetRaw, and the
 * UmaFile fixture writes the line to a temporary file and opens it with Jv_Open. It also checks
 * that JvUma and JvSYU give the same results through their common CareerRecord part, and how
 * missing, cut or damaged files read.
 */
#include "records/Uma.h"
#include "records/Syu.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

// Pedigree entries are set only for repeats 1, 2 and 14. The codes are turned into text in
// MasterData.
RecordBuilder Master() {
    RecordBuilder b("UM");
    b.SetRaw("データ区分", "4")
        .SetRaw("血統登録番号", "2019104321")
        .SetRaw("競走馬抹消区分", "0")
        .SetRaw("競走馬登録年月日", "20210615")
        .SetRaw("競走馬抹消年月日", "00000000")
        .SetRaw("生年月日", "20190427")
        .Set("馬名", "サンプルホース")
        .Set("馬名半角カナ", "ｻﾝﾌﾟﾙﾎｰｽ")
        .Set("馬名欧字", "Sample Horse")
        .SetRaw("馬記号コード", "03")
        .SetRaw("性別コード", "1")
        .SetRaw("品種コード", "1")
        .SetRaw("毛色コード", "04")
        .SetRaw("3代血統情報.繁殖登録番号", "1110001111", 1)
        .Set("3代血統情報.馬名", "サンプルサイアー", 1)
        .SetRaw("3代血統情報.繁殖登録番号", "1120002222", 2)
        .Set("3代血統情報.馬名", "サンプルメア", 2)
        .SetRaw("3代血統情報.繁殖登録番号", "1110009999", 14)
        .SetRaw("東西所属コード", "2")
        .SetRaw("調教師コード", "01234")
        .Set("調教師名略称", "調教師")
        .Set("招待地域名", "")
        .SetRaw("生産者コード", "12345678")
        .Set("生産者名", "サンプル牧場")
        .Set("産地名", "日高町")
        .SetRaw("馬主コード", "654321")
        .Set("馬主名", "サンプル馬主")
        .SetRaw("平地本賞金累計", "000123456");
    return b;
}

class UmaFile : public ::testing::Test {
protected:
    JvUma Open(const std::string& bytes) {
        test::WriteBytes(dir.path() / "UM2019104321.txt", bytes);
        JvUma uma;
        uma.Jv_Open(dir.str() + "UM2019104321.txt");
        return uma;
    }
    test::TempDir dir;
};

TEST_F(UmaFile, MasterData) {
    JvUma uma = Open(Master().Line());
    ASSERT_TRUE(uma.File());
    EXPECT_EQ(uma.KettoNo(), "2019104321");
    EXPECT_EQ(uma.Bamei(), "サンプルホース");
    EXPECT_EQ(uma.BameiKana(), "ｻﾝﾌﾟﾙﾎｰｽ");
    EXPECT_EQ(uma.BameiEng(), "Sample Horse");
    EXPECT_EQ(uma.BirthDateYear(), "2019");
    EXPECT_EQ(uma.BirthDateMonth(), "04");
    EXPECT_EQ(uma.BirthDateDay(), "27");
    EXPECT_EQ(uma.BirthDay(), "2019/04/27");
    // 性別コード 1 reads 牡, 品種コード 1 reads サラブレッド, 毛色コード 04 reads 黒鹿, 馬記号コード 03 reads (父), and 東西所属コード 2
    // reads 西.
    EXPECT_EQ(uma.Sex(), "牡");
    EXPECT_EQ(uma.Hinsyu(), "サラブレッド");
    EXPECT_EQ(uma.Keiro(), "黒鹿");
    EXPECT_EQ(uma.UmaKigo(), "(父)");
    EXPECT_EQ(uma.Tozai(), "西");
    EXPECT_EQ(uma.Chok(), "調教師");
    EXPECT_EQ(uma.ChokCode(), "01234");
    EXPECT_EQ(uma.Syotai(), "");
    EXPECT_EQ(uma.BreederCode(), "12345678");
    // Breeder and Sanchi keep the field's trailing spaces. The substr lengths 18 and 24 are the
    // UTF-8 bytes of six and eight characters, so only the name part is compared.
    EXPECT_EQ(uma.Breeder(), "サンプル牧場" + std::string(60, ' '));
    EXPECT_EQ(uma.Sanchi(), "日高町" + std::string(14, ' '));
    EXPECT_EQ(uma.BanusiCode(), "654321");
    EXPECT_EQ(uma.Banusi().substr(0, 18), "サンプル馬主");
    EXPECT_EQ(uma.KettoHansyokuNo(1), "1110001111");
    EXPECT_EQ(uma.KettoHansyokuNo(2), "1120002222");
    EXPECT_EQ(uma.KettoHansyokuNo(14), "1110009999");
    // Repeat 15 lies past the pedigree entries and gives an empty string.
    EXPECT_EQ(uma.KettoHansyokuNo(15), "");
    EXPECT_EQ(uma.KettoBamei(1).substr(0, 24), "サンプルサイアー");
    EXPECT_EQ(uma.DataKubun(), "その他更新");
    EXPECT_EQ(uma.DelKubun(), "現役");
    EXPECT_EQ(uma.RegDateYear() + uma.RegDateMonth() + uma.RegDateDay(), "20210615");
    EXPECT_EQ(uma.DelDateYear(), "0000");
    EXPECT_EQ(uma.RuikeiHonsyoHeiti(), "0001234");
}

TEST_F(UmaFile, DataKindTexts) {
    const char* kinds[][2] = {
        {"1", "新規馬名登録"}, {"2", "馬名変更"},         {"3", "再登録"}, {"4", "その他更新"},
        {"9", "抹消"},         {"0", "該当レコード削除"}, {"5", ""}};
    for (const auto& k : kinds) {
        // The unknown code 5 gives an empty text.
        EXPECT_EQ(Open(Master().SetRaw("データ区分", k[0]).Line()).DataKubun(), k[1]) << k[0];
    }
    EXPECT_EQ(Open(Master().SetRaw("競走馬抹消区分", "1").Line()).DelKubun(), "抹消");
}

TEST_F(UmaFile, BirthDateNumber) {
    const std::pair<const char*, int> cases[] = {
        {"20190427", 7}, {"20000101", 4}, {"19991231", 8}, {"00000000", 0}, {"        ", 0}, {"2019ab01", 4},
    };
    // LuckeyNumber sums the digits until one digit is left. 20190427 gives 25, then 7. 19991231
    // gives 35, then 8. In 2019ab01 the letters add nothing, giving 13, then 4. All zeros or
    // blanks give 0.
    for (const auto& [date, number] : cases) {
        EXPECT_EQ(Open(Master().SetRaw("生年月日", date).Line()).LuckeyNumber(), number) << date;
    }
}

TEST(JvUmaColour, BirthDateColour) {
    const int orange = 8438015, grey = 14737632, white = 16777215;
    struct {
        const char* day;
        const char* horse;
        int colour;
    } cases[] = {
        {"1", "1", orange}, {"1", "4", grey},   {"1", "7", grey}, {"1", "2", white},  {"4", "1", grey},
        {"7", "4", grey},   {"9", "9", orange}, {"9", "6", grey}, {"5", "8", grey},   {"5", "5", orange},
        {"0", "1", white},  {"10", "1", white}, {"", "", white},  {"3", "12", white}, {"x", "1", white},
    };
    // The cases fit this pattern: equal numbers give orange, numbers 3 or 6 apart give grey, and
    // any others give white. A day or horse that is empty, not a number, or outside 1 to 9 gives
    // white.
    for (const auto& c : cases) {
        EXPECT_EQ(JvUma::LuckeyColor(c.day, c.horse).Windows(), c.colour) << c.day << " " << c.horse;
    }
}

TEST_F(UmaFile, DistanceClassesAndBlock) {
    RecordBuilder b = Master();
    const std::pair<const char*, int> wins[] = {{"芝16下着回数", 1}, {"芝22下着回数", 2},
                                                {"芝22超着回数", 3}, {"ダ16下着回数", 4},
                                                {"ダ22下着回数", 5}, {"ダ22超着回数", 6}};
    // The six distance-class fields get wins of 1 to 6.
    for (const auto& [name, w] : wins) {
        b.SetNum(name, w, 1);
    }
    b.SetNum("芝右着回数", 2, 1).SetNum("ダ右着回数", 1, 4);
    JvUma uma = Open(b.Line());
    EXPECT_EQ(uma.ChakuKyori(3, 1), "003");
    // Sei_Kyori adds turf and dirt for a class: 短 is 1 + 4 = 5, Sei_T2200 is 2 + 5 = 7, and 長 is 3
    // + 6 = 9.
    EXPECT_EQ(uma.Sei_Kyori("短"), " 5- 0- 0-  0");
    EXPECT_EQ(uma.Sei_T2200(), " 7- 0- 0-  0");
    EXPECT_EQ(uma.Sei_Kyori("長"), " 9- 0- 0-  0");
    EXPECT_EQ(uma.Sei_Kyori("他"), std::string(12, ' '));
    EXPECT_EQ(uma.Sei_Kyori_Siba("中"), " 2- 0- 0-  0");
    EXPECT_EQ(uma.Sei_Kyori_Dirt("中"), " 5- 0- 0-  0");
    const std::string blank(12, ' ');
    // The first two rows are blank. Next come the 短 class for turf and dirt, then 芝右 under 右 and
    // ダ右's sixth place under 回. For 障, every row past 平 and 障 is blank under a full-width-space
    // label.
    EXPECT_EQ(uma.Seiseki_Chaku("芝", "右", "短"), "芝 " + blank + "\r\nダ " + blank +
                                                       "\r\n芝  1- 0- 0-  0\r\nダ  4- 0- 0-  0"
                                                       "\r\n右  2- 0- 0-  0\r\n回  0- 0- 0-  1");
    EXPECT_EQ(uma.Seiseki_Chaku("障", "右", "短"), "平 " + blank + "\r\n障 " + blank + "\r\n　 " + blank +
                                                       "\r\n　 " + blank + "\r\n　 " + blank + "\r\n　 " +
                                                       blank);
}

// The prediction takes either record through the common part.
std::string Summary(const CareerRecord& r) {
    // Takes the common CareerRecord base, so either class can be passed.
    return r.RuikeiHonsyoHeiti() + "|" + r.Sei_Total() + "|" + r.Total_Heichi() + "|" + r.KyakusituText();
}

TEST_F(UmaFile, BothClassesShareTheCareerFields) {
    RecordBuilder um = Master();
    RecordBuilder ck("CK");
    ck.SetRaw("血統登録番号", "2019104321").SetRaw("平地本賞金累計", "000123456");
    for (RecordBuilder* b : {&um, &ck}) {
        // Both records get the same counts, so their summaries must match.
        b->SetNum("総合着回数", 3, 1).SetNum("総合着回数", 12, 6).SetNum("芝右着回数", 3, 1);
        b->SetNum("脚質傾向", 5, 2).SetNum("脚質傾向", 5, 3);
    }
    JvUma uma = Open(um.Line());
    test::WriteBytes(dir.path() / "CK.txt", ck.Line());
    JvSYU syu;
    syu.Jv_Open(dir.str() + "CK.txt");
    // The twelve sixth places land in the fourth column. The 芝右 wins give Total_Heichi 3, and 脚質傾向
    // with 5 in repeats 2 and 3 reads 好位.
    EXPECT_EQ(Summary(uma), "0001234| 3- 0- 0- 12|3|好位");
    EXPECT_EQ(Summary(syu), Summary(uma));
}

TEST_F(UmaFile, MissingAndMalformedFiles) {
    JvUma none;
    none.Jv_Open(dir.str() + "UM0000000000.txt");
    EXPECT_FALSE(none.File());
    EXPECT_EQ(none.BirthDay(), "");
    EXPECT_EQ(none.LuckeyNumber(), 0);
    EXPECT_EQ(none.Seiseki_Chaku("芝", "右", "短"), "");
    // With no file, every property except File and LuckeyNumber is empty.
    for (const auto& [name, value] : none.Properties()) {
        if (name != "File" && name != "LuckeyNumber") {
            EXPECT_EQ(value, "") << name;
        }
    }
    const std::string good = Master().Line();
    EXPECT_FALSE(Open("").File());
    // A 700-byte line does not load, but a 1000-byte line does. Fields that end before the cut
    // read normally, and fields reaching past it give empty strings.
    EXPECT_FALSE(Open(good.substr(0, 700) + "\r\n").File());
    JvUma half = Open(good.substr(0, 1000) + "\r\n");
    EXPECT_TRUE(half.File());
    EXPECT_EQ(half.BirthDay(), "2019/04/27");
    EXPECT_EQ(half.Banusi(), ""); // cut inside the owner's name
    EXPECT_EQ(half.ChakuSogo(1), "");
    // Six bytes at offset 46 are replaced by bytes that are not text. The file still loads and
    // still gives properties.
    JvUma garbage = Open(std::string(good).replace(46, 6, "\x80\xFF\xFD\x81\x20\xA0"));
    EXPECT_TRUE(garbage.File());
    EXPECT_FALSE(garbage.Properties().empty());
}

} // namespace
} // namespace pw
