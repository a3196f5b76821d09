/*
 * Checks that JvErrText gives a code's message, a space and the code, or the bare number for codes
 * it has no message for, 0 and positive codes included. Also checks that JvFileHead maps odds ids
 * O1 to O6 to their store prefixes and returns any other id unchanged, including O7, lowercase and
 * empty.
 */
#include "jvlink/JvErrText.h"
#include "jvlink/JvFileHead.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(JvErrText, MessageSpaceAndCode) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {-203, "ＪＶＯｐｅｎが行なわれていない -203"},
        {-1, "ファイル切り替わり -1"},
        {-3, "ダウンロード中 -3"},
        {-101, "sidが設定されていない -101"},
        {-103, "sidが不正（ sidの１桁目がスペース） -103"},
        {-202, "前回のJVOpen/JVRTOpenに対してJVCloseが呼ばれていない (オープン中) -202"},
        {-403, "ダウンロードしたファイルが異常（データ内容） 同上 -403"},
        {-504, "サーバーがメンテナンス中です。 -504"},
        // Codes without a message give the number alone.
        {0, "0"},
        {-4, "-4"},
        {-999, "-999"},
        {17, "17"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JvErrText(c.code), c.text) << c.code;
    }
}

TEST(JvFileHead, OddsRecordsTakeTheirStorePrefix) {
    const std::pair<const char*, const char*> cases[] = {
        {"O1", "ZO"}, {"O2", "UO"}, {"O3", "WO"}, {"O4", "SO"}, {"O5", "YO"}, {"O6", "QO"},
        {"RA", "RA"}, {"SE", "SE"}, {"HR", "HR"}, {"O7", "O7"}, {"o1", "o1"}, {"", ""},
    };
    for (const auto& [id, prefix] : cases) {
        EXPECT_EQ(JvFileHead(id), prefix) << id;
    }
}

} // namespace
} // namespace pw
