/*
 * Checks how vDmt reads a DM record file and ranks its entries. Each test writes bytes into a
 * temporary directory, opens them through the fixture and reads per-entry texts. Time_Ninki(n)
 * ranks entries 1..n, and the tests call it before reading DataMiningRank. Times, errors and the
 * data kind become display texts, and with several records the last one wins. Missing, empty or
 * damaged files must still leave a readable property list.
 */
#include "records/Dmt.h"
#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pw {
namespace {

// A DM record with the given predicted times for entries 1.., each with
// error 0123 / 0045.
std::string Forecast(const std::vector<const char*>& times, const char* kind = "2") {
    RecordBuilder b("DM");
    b.SetRaw("データ区分", kind);
    for (size_t i = 0; i < times.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // Entry n gets horse number n, so times[i] belongs to horse i+1.
        b.SetNum("マイニング予想.馬番", n, n)
            .SetRaw("マイニング予想.予想走破タイム", times[i], n)
            .SetRaw("マイニング予想.予想誤差+", "0123", n)
            .SetRaw("マイニング予想.予想誤差-", "0045", n);
    }
    return b.Line();
}

class DmtFile : public ::testing::Test {
protected:
    // The reader is built on the directory and opened by bare file name.
    vDmt Open(const std::string& bytes) {
        test::WriteBytes(dir.path() / "DM202612120511.txt", bytes);
        vDmt dmt(dir.str());
        dmt.Jv_Open("DM202612120511.txt");
        return dmt;
    }
    test::TempDir dir;
};

TEST_F(DmtFile, EqualTimesShareARankAndTheNextSkips) {
    // Ties share a rank and the next one skips: two entries rank ahead of 13500, so it gets 3, not
    // 2.
    vDmt dmt = Open(Forecast({"13456", "13456", "13500"}));
    ASSERT_TRUE(dmt.File());
    dmt.Time_Ninki(3);
    EXPECT_EQ(dmt.DataMiningRank(1), "1");
    EXPECT_EQ(dmt.DataMiningRank(2), "1");
    EXPECT_EQ(dmt.DataMiningRank(3), "3");
}

TEST_F(DmtFile, AHorseWithoutForecastRanksLast) {
    std::vector<const char*> times;
    for (int i = 0; i < 16; ++i) {
        times.push_back(i == 6 ? "00000" : "13000");
    }
    // Horse 4 at 12900 is fastest. Horse 7 has 00000 and horse 10 blanks, and both rank 16, the
    // runner count. The other 13 horses share rank 2.
    times[3] = "12900";
    times[9] = "     ";
    vDmt dmt = Open(Forecast(times));
    dmt.Time_Ninki(16);
    EXPECT_EQ(dmt.DataMiningRank(7), "16");
    EXPECT_EQ(dmt.DataMiningTime(7), "");
    EXPECT_EQ(dmt.DataMiningRank(10), "16");
    EXPECT_EQ(dmt.DataMiningRank(4), "1");
    EXPECT_EQ(dmt.DataMiningRank(1), "2");
    EXPECT_EQ(dmt.DataMiningRank(17), "0"); // beyond the runners
}

TEST_F(DmtFile, TimeTexts) {
    // 13456 reads as 1 minute 34.56 seconds, so the value is 60 + 34.56 = 94.56, and error digits
    // 0123 give " 1.23". Zero, all-nine and non-digit times give no time text, and a blank time
    // blanks the errors as well.
    struct {
        const char* time;
        const char* text;
        const char* seconds;
        const char* gosaP;
        const char* gosaM;
    } cases[] = {
        {"13456", "1.34:56", "94.56", " 1.23", " 0.45"},
        {"05959", "0.59:59", "59.59", " 1.23", " 0.45"},
        {"00000", "", "", " 1.23", " 0.45"},
        {"99999", "", "", " 1.23", " 0.45"},
        {"     ", "", "", "", ""},
        {"1x456", "", "", " 1.23", " 0.45"},
    };
    for (const auto& c : cases) {
        vDmt dmt = Open(Forecast({c.time}));
        EXPECT_EQ(dmt.DataMiningTime(1), c.text) << c.time;
        EXPECT_EQ(dmt.DataMiningValue(1), c.seconds) << c.time;
        EXPECT_EQ(dmt.DataMiningGosaP(1), c.gosaP) << c.time;
        EXPECT_EQ(dmt.DataMiningGosaM(1), c.gosaM) << c.time;
    }
}

TEST_F(DmtFile, DataKindText) {
    const char* kinds[][2] = {{"1", "前日"}, {"2", "当日"}, {"3", "直前"}, {"4", ""}, {"0", ""}};
    for (const auto& k : kinds) {
        EXPECT_EQ(Open(Forecast({"13456"}, k[0])).DataKubunTEXT(), k[1]) << k[0];
    }
}

TEST_F(DmtFile, ReadsTheLastRecord) {
    // Fields come from the last record while Count still sees both.
    vDmt dmt = Open(Forecast({"13456"}, "1") + Forecast({"13000"}, "3"));
    EXPECT_EQ(dmt.Count(), 2);
    EXPECT_EQ(dmt.DataKubunTEXT(), "直前");
    EXPECT_EQ(dmt.DataMiningTime(1), "1.30:00");
}

TEST_F(DmtFile, MissingAndMalformedFiles) {
    vDmt none(dir.str());
    none.Jv_Open("DM000000000000.txt");
    EXPECT_FALSE(none.File());
    none.Time_Ninki(16);
    EXPECT_EQ(none.DataMiningRank(1), "");
    EXPECT_EQ(none.DataMiningTime(1), "");

    // Built without a directory, the reader takes a full path in Jv_Open.
    vDmt full; // full paths
    full.Jv_Open(dir.str() + "nothing.txt");
    EXPECT_FALSE(full.File());

    const std::string good = Forecast({"13456", "13500"});
    // The inputs are an empty file, a bare header, a line cut at 100 bytes, a cut line ending in a
    // stray high byte, and a good line with five raw bytes over offset 33. The explicit count of 5
    // copies the embedded NUL, where a plain char pointer would stop there.
    const std::string bad[] = {"", "DM2\r\n", good.substr(0, 100) + "\r\n",
                               good.substr(0, 40) + "\x81\r\n" + "",
                               std::string(good).replace(33, 5, "\xFF\x80\x81\x00\x9F", 5)};
    for (const std::string& bytes : bad) {
        vDmt dmt = Open(bytes);
        dmt.Time_Ninki(18);
        EXPECT_FALSE(dmt.Properties().empty());
    }
    // A 200-byte cut keeps entry 1's time but not entry 18's, and that entry without a time ranks
    // 18 of 18.
    vDmt shortLine = Open(good.substr(0, 200) + "\r\n");
    EXPECT_TRUE(shortLine.File());
    shortLine.Time_Ninki(18);
    EXPECT_EQ(shortLine.DataMiningTime(1), "1.34:56");
    EXPECT_EQ(shortLine.DataMiningTime(18), "");
    EXPECT_EQ(shortLine.DataMiningRank(18), "18");
}

} // namespace
} // namespace pw
