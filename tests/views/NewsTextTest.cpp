// The small texts of the newspaper: intervals, corners, lucky marks,
// full-width numbers and narrow letters.

#include "views/NewsText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace pw {
namespace {

// The date d days after 2024/01/01, as yyyy/mm/dd.
std::string DaysAfterNewYear(int d) {
    using namespace std::chrono;
    // Adding days through sys_days rolls over months and the 2024 leap day. For example, 60 days
    // lands on 2024/03/01.
    const year_month_day ymd{sys_days{year{2024} / 1 / 1} + days{d}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

// Zero or negative days give nothing. 1 to 12 days give 連闘, and weeks run from 13 to 38 in steps
// of seven. Months follow, with 半 for the half month: 60 days is 1ヶ月半. From 378 days the text
// turns to years.
TEST(IntervalText, ByDaysBetweenTheRuns) {
    const struct {
        int days;
        const char* text;
    } cases[] = {
        {-3, ""},       {0, ""},           {1, "連闘"},   {12, "連闘"},  {13, "1週"},       {19, "1週"},
        {20, "2週"},    {26, "2週"},       {27, "3週"},   {33, "3週"},   {34, "4週"},       {38, "4週"},
        {39, "1ヶ月"},  {45, "1ヶ月"},     {51, "1ヶ月"}, {52, "1ヶ月"}, {60, "1ヶ月半"},   {100, "2ヶ月半"},
        {110, "3ヶ月"}, {365, "11ヶ月半"}, {378, "1年"},  {400, "1年"},  {420, "1年1ヶ月"}, {800, "2年1ヶ月"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntervalText(DaysAfterNewYear(0), DaysAfterNewYear(c.days)), c.text) << c.days << " days";
    }
}

// Both yyyymmdd and yyyy/mm/dd are read. An empty date, an impossible date such as 02/30, or a
// blank date gives empty text.
TEST(IntervalText, ReadsBothDateFormsAndGivesNothingForAnUnreadableDate) {
    EXPECT_EQ(IntervalText("20240101", "2024/01/02"), "連闘");
    EXPECT_EQ(IntervalText("", "2024/01/02"), "");
    EXPECT_EQ(IntervalText("2024/02/30", "2024/05/02"), "");
    EXPECT_EQ(IntervalText("2024/01/01", "    /  /  "), "");
}

// When early corners are missing, the style mark stands before the first shown corner and the
// width is kept. With no corners at all the result is eleven spaces.
TEST(CornerText, ElevenBytesForEveryCornerPattern) {
    EXPECT_EQ(CornerText("03", "03", "02", "01", "逃"), "03-03-02-01");
    EXPECT_EQ(CornerText("", "", "02", "01", "逃"), "逃    02-01");
    EXPECT_EQ(CornerText("", "05", "04", "01", "先"), "先 05-04-01");
    EXPECT_EQ(CornerText("", "05", "04", "01", "  "), "   05-04-01");
    EXPECT_EQ(CornerText("12", "", "", "", "差"), "12-  -  -  ");
    EXPECT_EQ(CornerText("", "", "", "", "逃"), std::string(11, ' '));
}

// 4 with 7 or 1 and 9 with 3 get brackets, while 4 with 5 and 2 with 9 get dashes. A 0 or an empty
// value on either side gives nothing.
TEST(LuckyMark, SameGroupInBracketsOtherGroupBetweenDashes) {
    EXPECT_EQ(LuckyMark("4", "7"), "(7)");
    EXPECT_EQ(LuckyMark("4", "1"), "(1)");
    EXPECT_EQ(LuckyMark("4", "5"), "-5-");
    EXPECT_EQ(LuckyMark("9", "3"), "(3)");
    EXPECT_EQ(LuckyMark("2", "9"), "-9-");
    EXPECT_EQ(LuckyMark("0", "7"), "");
    EXPECT_EQ(LuckyMark("", "7"), "");
    EXPECT_EQ(LuckyMark("4", ""), "");
}

// Single digits become full-width, and 0 becomes a full-width space. Two digits stay narrow. Rank
// 1 and rank 4 have their own marks, while ranks 7 and 18 are written as numbers.
TEST(NewsText, WideNumbersAndRankMarks) {
    EXPECT_EQ(WideNumber(0), "　");
    EXPECT_EQ(WideNumber(3), "３");
    EXPECT_EQ(WideNumber(12), "12");
    EXPECT_EQ(RankMark(0), "　");
    EXPECT_EQ(RankMark(1), "◎");
    EXPECT_EQ(RankMark(4), "△");
    EXPECT_EQ(RankMark(7), "７");
    EXPECT_EQ(RankMark(18), "18");
}

// A voiced katakana becomes two narrow characters, for example パ as ﾊﾟ. A full-width space becomes
// narrow. LeftChars counts characters, not bytes.
TEST(NewsText, NarrowFormsOfKatakanaAndLetters) {
    EXPECT_EQ(ToNarrow("サクラバクシンオー"), "ｻｸﾗﾊﾞｸｼﾝｵｰ");
    EXPECT_EQ(ToNarrow("パーソロン　Ｇ１"), "ﾊﾟｰｿﾛﾝ G1");
    EXPECT_EQ(ToNarrow("漢字ヴァ"), "漢字ｳﾞｧ");
    EXPECT_EQ(LeftChars("芝1600", 3), "芝16");
    EXPECT_EQ(CharCount("(父)(市)"), 6);
    EXPECT_EQ(ShortDate("2020/04/15", ","), "20,04,15");
    EXPECT_EQ(ShortDate("20240512", ""), "240512");
    EXPECT_EQ(ShortDate("", ""), "");
}

} // namespace
} // namespace pw
