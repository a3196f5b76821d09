/*
 * Checks that JvHan, opened by full path on HN record files, turns the fixed-width fields into
 * texts. Raw digits come back as written, and the creation date splits into four, two and two
 * digits. Codes for data kind, sex, breed, coat and import kind map to Japanese words, with
 * unknown codes giving an empty text. With two records the second is read. Missing, empty or
 * too-short files report no file, while a line cut after the name or holding garbage bytes still
 * opens.
 */
#include "records/Han.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

std::string Mare(const char* kind, const char* birthYear, const char* name) {
    return RecordBuilder("HN")
        .SetRaw("データ区分", kind)
        .SetRaw("データ作成年月日", "20261201")
        .SetRaw("繁殖登録番号", "1120012345")
        .SetRaw("血統登録番号", "2005100123")
        .Set("馬名", name)
        .Set("馬名半角カナ", "ｻﾝﾌﾟﾙﾒｱ")
        .Set("馬名欧字", "Sample Mare")
        .SetRaw("生年", birthYear)
        .SetRaw("性別コード", "2")
        .SetRaw("品種コード", "1")
        .SetRaw("毛色コード", "03")
        .SetRaw("繁殖馬持込区分", "3")
        .SetRaw("輸入年", "2009")
        .Set("産地名", "米")
        .SetRaw("父馬繁殖登録番号", "1110001111")
        .SetRaw("母馬繁殖登録番号", "1120002222")
        .Line();
}

class HanFile : public ::testing::Test {
protected:
    // JvHan is default-constructed and given the full path to the file.
    JvHan Open(const std::string& bytes) {
        test::WriteBytes(dir.path() / "HN1120012345.txt", bytes);
        JvHan han;
        han.Jv_Open(dir.str() + "HN1120012345.txt");
        return han;
    }
    test::TempDir dir;
};

TEST_F(HanFile, OneRecordGivesItsFields) {
    JvHan han = Open(Mare("1", "2005", "サンプルメア"));
    ASSERT_TRUE(han.File());
    EXPECT_EQ(han.Count(), 1);
    EXPECT_EQ(han.head(), "HN");
    EXPECT_EQ(han.DataKubun(), "新規");
    EXPECT_EQ(han.MakeYear(), "2026");
    EXPECT_EQ(han.MakeMonth(), "12");
    EXPECT_EQ(han.MakeDay(), "01");
    EXPECT_EQ(han.HansyokuNo(), "1120012345");
    EXPECT_EQ(han.KettoNo(), "2005100123");
    EXPECT_EQ(han.Bamei(), "サンプルメア");
    EXPECT_EQ(han.BameiKana(), "ｻﾝﾌﾟﾙﾒｱ");
    EXPECT_EQ(han.BameiEng(), "Sample Mare");
    EXPECT_EQ(han.BirthYear(), "2005");
    EXPECT_EQ(han.Sex(), "牝");
    EXPECT_EQ(han.Hinsyu(), "サラブレッド");
    EXPECT_EQ(han.Keiro(), "鹿毛");
    EXPECT_EQ(han.HansyokuMochiKomi(), "輸入");
    EXPECT_EQ(han.ImportYear(), "2009");
    EXPECT_EQ(han.Sanchi(), "米");
    EXPECT_EQ(han.HansyokuNumF(), "1110001111");
    EXPECT_EQ(han.HansyokuNumM(), "1120002222");
}

TEST_F(HanFile, TwoRecordsGiveTheSecond) {
    // The name and kind come from the second record while Count sees both.
    JvHan han = Open(Mare("1", "2005", "キュウメイ") + Mare("2", "2005", "シンメイ"));
    EXPECT_EQ(han.Count(), 2);
    EXPECT_EQ(han.Bamei(), "シンメイ");
    EXPECT_EQ(han.DataKubun(), "更新");
}

TEST_F(HanFile, ADeletedRecordIsStillRead) {
    JvHan han = Open(Mare("0", "1998", "サンプルメア"));
    EXPECT_TRUE(han.File());
    EXPECT_EQ(han.DataKubun(), "該当レコード削除");
    EXPECT_EQ(han.BirthYear(), "1998");
}

TEST_F(HanFile, CodeTexts) {
    const char* imports[][2] = {{"0", "内国産"}, {"1", "持込"},   {"2", "輸入内国産扱い"},
                                {"3", "輸入"},   {"9", "その他"}, {"5", ""}};
    for (const auto& c : imports) {
        // Only the import code and kind are set. Kind 7 has no text, and neither has import code
        // 5.
        std::string line =
            RecordBuilder("HN").SetRaw("繁殖馬持込区分", c[0]).SetRaw("データ区分", "7").Line();
        JvHan han = Open(line);
        EXPECT_EQ(han.HansyokuMochiKomi(), c[1]) << c[0];
        EXPECT_EQ(han.DataKubun(), "");
    }
}

TEST_F(HanFile, MissingOrDamagedFilesReadAsMissing) {
    JvHan none;
    none.Jv_Open(dir.str() + "HN0000000000.txt");
    EXPECT_FALSE(none.File());
    EXPECT_EQ(none.BirthYear(), "");
    // Even without a file the property list has entries, the first reading "0".
    EXPECT_EQ(none.Properties().front().second, "0");

    const std::string good = Mare("1", "2005", "サンプルメア");
    EXPECT_FALSE(Open("").File());
    // A 100-byte cut counts as no file, while a 150-byte cut opens and keeps the name but loses
    // the birth year that lies past it.
    EXPECT_FALSE(Open(good.substr(0, 100) + "\r\n").File());
    JvHan half = Open(good.substr(0, 150) + "\r\n");
    EXPECT_TRUE(half.File());
    EXPECT_EQ(half.Bamei(), "サンプルメア");
    EXPECT_EQ(half.BirthYear(), "");
    // Six bytes go over offset 40 with no NUL among them, so the plain literal form of replace
    // suffices.
    JvHan garbage = Open(std::string(good).replace(40, 6, "\x80\xFF\xFD\x81\x20\xA0"));
    EXPECT_TRUE(garbage.File());
    EXPECT_FALSE(garbage.Properties().empty());
}

} // namespace
} // namespace pw
