/*
 * Checks JvPay and vPay, the readers of HR payout records. Payouts builds one race's record and
 * PayFile writes it to a temporary folder; JvPay opens it by full path and vPay by folder and key,
 * and the getters return fixed-width texts. Further tests cover flags and refunds, blank records,
 * files holding two records, damaged or missing files and the property list, with unused or
 * out-of-range entries giving empty text.
 */
#include "records/Pay.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"
#include "text/HorseKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace pw {
namespace {

// The payouts of a race won by 7 before 3 and 12, with a refund of horse 7
// on the win tickets.
RecordBuilder Payouts() {
    RecordBuilder hr("HR");
    hr.Set("データ区分", "2").SetNum("データ作成年月日", 20240527);
    hr.SetNum("開催年", 2024).SetNum("開催月日", 526).SetNum("競馬場コード", 5);
    hr.SetNum("開催回", 2).SetNum("開催日目", 12).SetNum("レース番号", 11);
    hr.SetNum("登録頭数", 18).SetNum("出走頭数", 17);
    // Every bet's flags start at "0", so only the two flags changed below read "1" in
    // FlagsAndRefunds.
    for (const char* bet : {"単勝", "複勝", "枠連", "馬連", "ワイド", "馬単", "3連複", "3連単"}) {
        hr.Set(std::string("不成立フラグ ") + bet, "0").Set(std::string("特払フラグ ") + bet, "0");
        hr.Set(std::string("返還フラグ ") + bet, "0");
    }
    hr.Set("特払フラグ 馬単", "1").Set("返還フラグ 単勝", "1");
    // One character per horse number, 28 in all; the '1' in position 7 is what HenkanUma(7)
    // returns, and horse 29 lies outside the text.
    hr.Set("返還馬番情報", "0000001000000000000000000000");
    // Position 4 of the bracket text and position 8 of the same-bracket text are set; HenkanWak(4)
    // and HenkanDoWak(8) read them back.
    hr.Set("返還枠番情報", "00010000").Set("返還同枠情報", "00000001");
    hr.SetNum("単勝払戻.馬番", 7, 1).SetNum("単勝払戻.払戻金", 350, 1).SetNum("単勝払戻.人気順", 2, 1);
    const int place[][3] = {{7, 150, 2}, {3, 420, 6}, {12, 1230, 11}};
    // Only three of the five place entries are used; the two filled with zeros must read back as
    // empty text.
    for (int i = 1; i <= 5; ++i) {
        bool used = i <= 3;
        hr.SetNum("複勝払戻.馬番", used ? place[i - 1][0] : 0, i);
        hr.SetNum("複勝払戻.払戻金", used ? place[i - 1][1] : 0, i);
        hr.SetNum("複勝払戻.人気順", used ? place[i - 1][2] : 0, i);
    }
    hr.Set("枠連払戻.組番", "26", 1).SetNum("枠連払戻.払戻金", 1870, 1).SetNum("枠連払戻.人気順", 8, 1);
    hr.Set("枠連払戻.組番", "00", 2);
    hr.Set("馬連払戻.組番", "0307", 1).SetNum("馬連払戻.払戻金", 4560, 1).SetNum("馬連払戻.人気順", 15, 1);
    const char* wide[] = {"0307", "0712", "0312"};
    for (int i = 1; i <= 3; ++i) {
        // Wide payouts come out as 500, 1000 and 1500, with popularity 11 to 13.
        hr.Set("ワイド払戻.組番", wide[i - 1], i).SetNum("ワイド払戻.払戻金", 500 * i, i);
        hr.SetNum("ワイド払戻.人気順", 10 + i, i);
    }
    hr.Set("馬単払戻.組番", "0703", 1).SetNum("馬単払戻.払戻金", 7890, 1).SetNum("馬単払戻.人気順", 25, 1);
    hr.Set("3連複払戻.組番", "030712", 1).SetNum("3連複払戻.払戻金", 45670, 1);
    hr.SetNum("3連複払戻.人気順", 120, 1);
    hr.Set("3連単払戻.組番", "070312", 1).SetNum("3連単払戻.払戻金", 1234560, 1);
    hr.SetNum("3連単払戻.人気順", 15, 1);
    return hr;
}

class PayFile : public ::testing::Test {
protected:
    // Returns the folder text followed by the name, which is the form JvPay::Jv_Open is given.
    std::string Write(const std::string& bytes, const std::string& name = "HR202405260511.txt") {
        test::WriteBytes(dir.path() / name, bytes);
        return dir.str() + name;
    }
    test::TempDir dir;
};

TEST_F(PayFile, CombinationsPayoutsAndPopularity) {
    JvPay pay;
    pay.Jv_Open(Write(Payouts().Line()));
    ASSERT_TRUE(pay.File());
    // Payouts are right-aligned in nine characters ("      350") and horse numbers in two (" 7").
    // Tosu reads the registered count 18, not the 17 starters. A combination such as "030712"
    // reads as " 3- 7-12". Unused entries, and entries past the count, read empty.
    std::pair<std::string, std::string> cases[] = {
        {pay.Year(), "2024"},
        {pay.Month(), "05"},
        {pay.Day(), "26"},
        {pay.BabaNo(), "05"},
        {pay.Baba(), "東京"},
        {pay.Kaiji(), "02"},
        {pay.Nichi(), "12"},
        {pay.Race(), "11"},
        {pay.xDate(), "20240526"},
        {pay.JraDate(), "2024/05/26"},
        {pay.DateBabaRace(), "202405260511"},
        {pay.TorokuTosu(), "18"},
        {pay.SyussoTosu(), "17"},
        {pay.Tosu(), "18"},
        {pay.id(), "HR"},
        {pay.DataKubun(), "2"},
        {pay.MakeDate(), "2024/05/27"},
        {pay.Tan(1), " 7"},
        {pay.TanPay(1), "      350"},
        {pay.TanNinki(1), "2"},
        {pay.Tan(2), ""},
        {pay.TanPay(2), ""},
        {pay.TanNinki(2), ""},
        {pay.Fuk(1), " 7"},
        {pay.Fuk(3), "12"},
        {pay.FukPay(3), "     1230"},
        {pay.FukNinki(3), "11"},
        {pay.Fuk(4), ""},
        {pay.FukNinki(4), ""},
        {pay.Fuk(6), ""},
        {pay.Wak(1), "2-6"},
        {pay.Wak1(1), "2"},
        {pay.Wak2(1), "6"},
        {pay.WakPay(1), "     1870"},
        {pay.WakNinki(1), "8"},
        {pay.Wak(2), ""},
        {pay.Wak1(2), ""},
        {pay.Uma(1), " 3- 7"},
        {pay.Uma1(1), " 3"},
        {pay.Uma2(1), " 7"},
        {pay.UmaNinki(1), "15"},
        {pay.Uma(2), ""},
        {pay.Uma2(2), ""},
        {pay.Wide(2), " 7-12"},
        {pay.Wide1(3), " 3"},
        {pay.Wide2(3), "12"},
        {pay.WidePay(3), "     1500"},
        {pay.WideNinki(3), "13"},
        {pay.Wide(4), ""},
        {pay.Wide(8), ""},
        {pay.Tan2(1), " 7- 3"},
        {pay.Tan2_Uma1(1), " 7"},
        {pay.Tan2_Uma2(1), " 3"},
        {pay.Tan2Ninki(1), "25"},
        {pay.Fuk3(1), " 3- 7-12"},
        {pay.Fuk3_Uma3(1), "12"},
        {pay.Fuk3Ninki(1), "120"},
        {pay.Tan3(1), " 7- 3-12"},
        {pay.Tan3_Uma1(1), " 7"},
        {pay.Tan3_Uma2(1), " 3"},
        {pay.Tan3_Uma3(1), "12"},
        {pay.Tan3Pay(1), "  1234560"},
        {pay.Tan3Ninki(1), "15"},
        {pay.Tan3(6), ""},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    }
    // Callers compare the texts with their own pair texts.
    EXPECT_EQ(pay.Wide(3), PairText(12, 3));
    EXPECT_EQ(pay.Uma(1), PairText(7, 3));
}

TEST_F(PayFile, FlagsAndRefunds) {
    JvPay pay;
    pay.Jv_Open(Write(Payouts().Line()));
    EXPECT_EQ(pay.FuseirituTan(), "0");
    EXPECT_EQ(pay.FuseirituTan3(), "0");
    EXPECT_EQ(pay.TokubaraiTan(), "0");
    EXPECT_EQ(pay.TokubaraiTan2(), "1");
    // Henkan takes a bet index. Index 1 is the win flag that was set to "1" and reads the refund
    // text; the other indexes read empty.
    EXPECT_EQ(pay.Henkan(1), "返還あり");
    EXPECT_EQ(pay.Henkan(2), "");
    EXPECT_EQ(pay.Henkan(6), ""); // the unused flag between quinella place and exacta
    EXPECT_EQ(pay.Henkan(10), "");
    EXPECT_EQ(pay.HenkanUma(7), "1");
    EXPECT_EQ(pay.HenkanUma(8), "0");
    EXPECT_EQ(pay.HenkanUma(29), "");
    EXPECT_EQ(pay.HenkanWak(4), "1");
    EXPECT_EQ(pay.HenkanDoWak(8), "1");
    EXPECT_EQ(pay.HenkanDoWak(0), "");
}

TEST_F(PayFile, BlankEntriesReadEmpty) {
    JvPay pay;
    pay.Jv_Open(Write(RecordBuilder("HR").Line()));
    ASSERT_TRUE(pay.File());
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(pay.Fuk(i), "");
        EXPECT_EQ(pay.FukPay(i), "");
        EXPECT_EQ(pay.FukNinki(i), "");
    }
    EXPECT_EQ(pay.Wak(1), "");
    EXPECT_EQ(pay.Tan3(1), "");
    EXPECT_EQ(pay.Henkan(1), "");
    // A blank record reads empty entries, but a one-character flag comes back as a single space,
    // so flag texts are not trimmed.
    EXPECT_EQ(pay.FuseirituTan(), " ");
}

TEST_F(PayFile, JvPayReadsTheLastRecordAndVPayTheFirst) {
    std::string first = Payouts().Line();
    // The copy differs only in its win horse, 12. JvPay counts both records and keeps this second
    // one, while vPay keeps the first.
    std::string second = RecordBuilder(Payouts()).SetNum("単勝払戻.馬番", 12, 1).Line();
    Write(first + second);
    JvPay jv;
    jv.Jv_Open(dir.str() + "HR202405260511.txt");
    vPay v(dir.str());
    v.Jv_Open("HR202405260511");
    ASSERT_TRUE(jv.File());
    ASSERT_TRUE(v.File());
    EXPECT_EQ(jv.Count(), 2);
    EXPECT_EQ(jv.Tan(1), "12");
    EXPECT_EQ(v.Tan(1), " 7");
}

TEST_F(PayFile, MissingAndDamagedFiles) {
    const std::string good = Payouts().Line();
    std::string notSjis = good;
    notSjis.replace(102, 6, "\xFF\x80\xFD\xFE\xFF\xA0");
    // A 300-byte fragment on its own fails to open, but followed by a 400-byte line it opens. Bad
    // bytes and letters in number fields still open the file.
    struct Case {
        const char* what;
        std::string bytes;
        bool file;
    } cases[] = {
        {"empty file", "", false},
        {"less than half a record", good.substr(0, 300), false},
        {"cut after the quinella place", good.substr(0, 300) + "\r\n" + good.substr(0, 400), true},
        {"bytes that are not CP932", notSjis, true},
        {"letters in number fields",
         RecordBuilder(Payouts()).SetRaw("単勝払戻.馬番", "ab", 1).SetRaw("馬連払戻.払戻金", "12x", 1).Line(),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write(c.bytes);
        JvPay jv;
        jv.Jv_Open(dir.str() + "HR202405260511.txt");
        vPay v(dir.str());
        v.Jv_Open("HR202405260511");
        EXPECT_EQ(jv.File(), c.file);
        EXPECT_EQ(v.File(), c.file);
        EXPECT_NO_THROW(jv.Properties());
        EXPECT_NO_THROW(v.Properties());
        // The cut file keeps its win horse " 7", while the two damaged cases that open read it as
        // empty.
        EXPECT_EQ(jv.Tan(1), c.file && std::string(c.what) != "letters in number fields" &&
                                     std::string(c.what) != "bytes that are not CP932"
                                 ? " 7"
                                 : "");
    }

    // A record cut at 400 bytes still gives wide entry 3, but the exacta and trifecta getters read
    // empty.
    JvPay cut;
    Write(good.substr(0, 400) + "\r\n");
    cut.Jv_Open(dir.str() + "HR202405260511.txt");
    EXPECT_EQ(cut.Wide(3), " 3-12");
    EXPECT_EQ(cut.WideNinki(3), "13");
    EXPECT_EQ(cut.Tan2(1), "");
    EXPECT_EQ(cut.Tan3Pay(1), "");

    JvPay missing;
    // No file with this name was written, so every getter reads empty.
    missing.Jv_Open(dir.str() + "HR202405260512.txt");
    EXPECT_FALSE(missing.File());
    EXPECT_EQ(missing.JraDate(), "");
    EXPECT_EQ(missing.MakeDate(), "");
    EXPECT_EQ(missing.Tan(1), "");
}

TEST_F(PayFile, PropertiesNameEveryEntry) {
    JvPay pay;
    pay.Jv_Open(Write(Payouts().Line()));
    // Property names carry the entry index. Wide runs to entry 7, so Wide(8) is absent, and
    // HenkanUma is listed up to horse 28.
    PropertyList p = pay.Properties();
    auto find = [&](const std::string& name) {
        for (const auto& [n, v] : p) {
            if (n == name) {
                return v;
            }
        }
        return std::string("<missing>");
    };
    EXPECT_EQ(find("File"), "-1");
    EXPECT_EQ(find("Tan(1)"), " 7");
    EXPECT_EQ(find("Wide(7)"), "");
    EXPECT_EQ(find("Wide(8)"), "<missing>");
    EXPECT_EQ(find("Tan3Ninki(1)"), "15");
    EXPECT_EQ(find("TokubaraiTan2"), "1");
    EXPECT_EQ(find("HenkanUma(28)"), "0");
    EXPECT_EQ(find("HenkanDoWak(8)"), "1");
}

} // namespace
} // namespace pw
