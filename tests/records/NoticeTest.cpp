/*
 * Checks the notice readers vIjo (AV records), vJokey (JC) and vTkg (WH) on files written into a
 * temporary directory. Each case builds record lines with RecordBuilder, writes them through
 * Write, opens the path with Jv_Open and compares the display texts for normal, blank, zero,
 * out-of-range and non-digit fields. Further cases fix which record of a file with several records
 * is read, and what File(), Properties() and the accessors give for missing, empty, cut or badly
 * encoded files.
 */
#include "records/layout/RecordBuilder.h"
#include "records/vIjo.h"
#include "records/vJokey.h"
#include "records/vTkg.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

class NoticeFile : public ::testing::Test {
protected:
    // The path returned is dir.str() + name while the bytes go to dir.path() / name, so both name
    // one file only if dir.str() ends in a separator; writing the same name again overwrites the
    // earlier file.
    std::string Write(const std::string& bytes, const std::string& name) {
        test::WriteBytes(dir.path() / name, bytes);
        return dir.str() + name;
    }
    test::TempDir dir;
};

TEST_F(NoticeFile, ScratchAndExclusionByDataKind) {
    struct Case {
        const char* kind;
        const char* ijyo;
        const char* ryaku;
    } cases[] = {
        {"1", "出走取消", "取"},
        {"2", "競走除外", "除"},
        {"0", "", ""},
        {"9", "", ""},
    };
    // Each case opens a fresh vIjo, so nothing carries over from the previous kind; data kinds
    // other than 1 and 2 give empty texts.
    for (const auto& c : cases) {
        vIjo ijo;
        ijo.Jv_Open(Write(RecordBuilder("AV").Set("データ区分", c.kind).SetNum("馬番", 7).Line(),
                          "AV20240526051107.txt"));
        ASSERT_TRUE(ijo.File());
        EXPECT_EQ(ijo.Ijyo(), c.ijyo) << c.kind;
        EXPECT_EQ(ijo.IjyoRyaku(), c.ryaku) << c.kind;
    }
}

TEST_F(NoticeFile, TheLastNoticeOfAFileCounts) {
    std::string path = Write(RecordBuilder("AV").Set("データ区分", "1").Line() +
                                 RecordBuilder("AV").Set("データ区分", "2").Line(),
                             "AV20240526051107.txt");
    vIjo ijo;
    ijo.Jv_Open(path);
    // Count sees both records, but the texts come from the last one: kind 2 after kind 1 gives the
    // exclusion text.
    EXPECT_EQ(ijo.Count(), 2);
    EXPECT_EQ(ijo.Ijyo(), "競走除外");

    vJokey jokey;
    jokey.Jv_Open(Write(RecordBuilder("JC").Set("変更後騎手名", "武豊").Line() +
                            RecordBuilder("JC").Set("変更後騎手名", "横山典弘").Line(),
                        "JC20240526051107.txt"));
    EXPECT_EQ(jokey.Kisi(), "横山典弘");
}

TEST_F(NoticeFile, JockeyChange) {
    struct Case {
        const char* futanRaw;
        const char* minarai;
        const char* futan;
        const char* mark;
    } cases[] = {
        {"550", "0", "55.0", ""}, {"575", "1", "57.5", "☆"}, {"520", "3", "52.0", "▲"},
        {"   ", "2", "", "△"},    {"5X0", " ", "", ""},
    };
    // Weights are in tenths: raw 575 reads as 57.5, and a blank or non-digit weight gives empty
    // text. The before-change weight 570 is set so that reading the wrong field would show up as
    // 57.0.
    for (const auto& c : cases) {
        vJokey jokey;
        jokey.Jv_Open(Write(RecordBuilder("JC")
                                .SetRaw("変更後負担重量", c.futanRaw)
                                .SetNum("変更後騎手コード", 1088)
                                .Set("変更後騎手名", "武　豊")
                                .Set("変更後騎手見習コード", c.minarai)
                                .SetRaw("変更前負担重量", "570")
                                .Line(),
                            "JC20240526051107.txt"));
        ASSERT_TRUE(jokey.File());
        EXPECT_EQ(jokey.Futan(), c.futan) << c.futanRaw;
        EXPECT_EQ(jokey.KisiCode(), "01088");
        EXPECT_EQ(jokey.Kisi(), "武　豊");
        EXPECT_EQ(jokey.Minarai(), c.mark) << c.minarai;
    }
}

TEST_F(NoticeFile, BodyWeightsAndChanges) {
    struct Case {
        const char* weight;
        const char* sign;
        const char* diff;
        const char* batai;
        const char* zogen;
    } cases[] = {
        {"480", "+", "004", "480", "+4"},
        {"502", "-", "012", "502", "-12"},
        {"466", " ", "000", "466", "0"},
        {"000", " ", "   ", "ﾄﾘｹｼ", ""},
        {"999", " ", "999", "計量不能", "計量不能"},
        {"   ", " ", "   ", "", ""},
        {"4a0", "+", "0b4", "", "+0"},
    };
    // The seven cases fill entries 1 to 7 of one WH record, each field set at its entry index n;
    // entries 8 to 18 stay unset.
    RecordBuilder wh("WH");
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        wh.SetNum("馬体重情報.馬番", n, n)
            .SetRaw("馬体重情報.馬体重", c.weight, n)
            .SetRaw("馬体重情報.増減符号", c.sign, n)
            .SetRaw("馬体重情報.増減差", c.diff, n);
    }
    vTkg tkg;
    tkg.Jv_Open(Write(wh.Line(), "WH202405260511.txt"));
    ASSERT_TRUE(tkg.File());
    n = 0;
    for (const auto& c : cases) {
        ++n;
        // Weight 000 gives the cancelled text and no change, 999 the unmeasurable text in both;
        // the change drops leading zeros, so + with 004 gives +4. The last case keeps its sign,
        // +0, although its weight reads empty.
        EXPECT_EQ(tkg.Batai(n), c.batai) << "entry " << n;
        EXPECT_EQ(tkg.Zogen(n), c.zogen) << "entry " << n;
    }
    // Entry 18 is inside the record but unset, while 19 and 0 lie outside it; all read as empty.
    EXPECT_EQ(tkg.Batai(18), "");
    EXPECT_EQ(tkg.Zogen(18), "");
    EXPECT_EQ(tkg.Batai(19), "");
    EXPECT_EQ(tkg.Zogen(0), "");
    // The count stays 37 although only seven entries were filled.
    EXPECT_EQ(tkg.Properties().size(), 1u + 18u + 18u);
}

TEST_F(NoticeFile, MissingOrDamagedFiles) {
    const std::string av = RecordBuilder("AV").Set("データ区分", "2").Line();
    const std::string jc = RecordBuilder("JC").SetRaw("変更後負担重量", "550").Line();
    const std::string wh = RecordBuilder("WH").SetRaw("馬体重情報.馬体重", "480", 1).Line();
    struct Case {
        const char* what;
        std::string av, jc, wh;
        bool file;
    } cases[] = {
        {"empty files", "", "", "", false},
        {"less than half a record", av.substr(0, 30), jc.substr(0, 70), wh.substr(0, 400), false},
        {"cut records", av.substr(0, 50), jc.substr(0, 90), wh.substr(0, 500), true},
        {"bytes that are not CP932", "\x81\xFF" + av.substr(2), "\xFD\xFE\xFF" + jc.substr(3),
         std::string(wh.size() - 2, '\x82') + "\r\n", true},
    };
    // Prefixes of 30, 70 and 400 bytes must not open, while those of 50, 90 and 500 must. The WH
    // garbage keeps the built line's length and its closing CR LF.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vIjo ijo;
        ijo.Jv_Open(Write(c.av, "AV.txt"));
        vJokey jokey;
        jokey.Jv_Open(Write(c.jc, "JC.txt"));
        vTkg tkg;
        tkg.Jv_Open(Write(c.wh, "WH.txt"));
        EXPECT_EQ(ijo.File(), c.file);
        EXPECT_EQ(jokey.File(), c.file);
        EXPECT_EQ(tkg.File(), c.file);
        // Properties must not throw in any of these states, opened or not.
        EXPECT_NO_THROW(ijo.Properties());
        EXPECT_NO_THROW(jokey.Properties());
        EXPECT_NO_THROW(tkg.Properties());
        if (!c.file) {
            EXPECT_EQ(ijo.Ijyo(), "");
            EXPECT_EQ(jokey.Futan(), "");
            EXPECT_EQ(tkg.Batai(1), "");
        }
    }

    // These names were never written, so the files are missing and the readers must stay closed
    // with empty texts.
    vIjo ijo;
    ijo.Jv_Open(dir.str() + "AV20240526051199.txt");
    EXPECT_FALSE(ijo.File());
    EXPECT_EQ(ijo.IjyoRyaku(), "");
    vTkg tkg;
    tkg.Jv_Open(dir.str() + "WH202405260599.txt");
    EXPECT_FALSE(tkg.File());
    EXPECT_EQ(tkg.Zogen(1), "");
}

} // namespace
} // namespace pw
