/*
 * Runs each code converter through one table of (converter, code, expected text) rows, then sweeps
 * a whole range of track codes. The rows show that each converter accepts only codes of its exact
 * length and known values. Anything else gives an empty string: a wrong length, zero, blanks,
 * lower case or an unknown value.
 */
#include "text/Cvt.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

using Conversion = std::string (*)(std::string_view);

// One table row. The name only labels the failure message; convert is called on code and its
// result is compared with expected.
struct Case {
    const char* name;
    Conversion convert;
    const char* code;
    const char* expected;
};

// The rows are grouped by converter. "A4" converts but "a4" does not, so letter codes are
// case-sensitive. "01" converts but "1" and "001" do not, so the length is checked exactly.
// Chakusa codes are three characters: " 14" gives 1/4 and "134" gives 1 3/4. "734" converts while
// "634" gives nothing, so not every whole-and-fraction pair is accepted. Letters stand for their
// own margins, such as "Z  " for 10 lengths.
const Case kCases[] = {
    {"Baba", CvtBaba, "01", "札幌"},
    {"Baba", CvtBaba, "10", "小倉"},
    {"Baba", CvtBaba, "44", "大井"},
    {"Baba", CvtBaba, "61", "中京L"},
    {"Baba", CvtBaba, "A4", "アメリ"},
    {"Baba", CvtBaba, "M4", "墺太利"},
    {"Baba", CvtBaba, "00", ""},
    {"Baba", CvtBaba, "1", ""},
    {"Baba", CvtBaba, "001", ""},
    {"Baba", CvtBaba, "C4", ""},
    {"Baba", CvtBaba, "G8", ""},
    {"Baba", CvtBaba, "a4", ""},
    {"Baba", CvtBaba, "  ", ""},
    {"Grade", CvtGrade, "A", "G1"},
    {"Grade", CvtGrade, "D", "重賞"},
    {"Grade", CvtGrade, "H", "JG3"},
    {"Grade", CvtGrade, " ", ""},
    {"Grade", CvtGrade, "I", ""},
    {"Grade", CvtGrade, "AA", ""},
    {"Syubetu", CvtSyubetu, "11", "サラ系２歳"},
    {"Syubetu", CvtSyubetu, "19", "障害４歳上"},
    {"Syubetu", CvtSyubetu, "24", "アラ系４歳上"},
    {"Syubetu", CvtSyubetu, "00", ""},
    {"Syubetu", CvtSyubetu, "15", ""},
    {"Syubetu", CvtSyubetu, "1", ""},
    {"Kigo", CvtKigo, "A01", "(混合)(指定)"},
    {"Kigo", CvtKigo, "X13", "牡[指定]"},
    {"Kigo", CvtKigo, "N24", "(国際)牝(特指)"},
    {"Kigo", CvtKigo, "L00", "(市)(抽) 関東配付馬"},
    {"Kigo", CvtKigo, "000", ""},
    {"Kigo", CvtKigo, "A0", ""},
    {"Kigo", CvtKigo, "A011", ""},
    {"Juryo", CvtJuryo, "1", "ハンデ"},
    {"Juryo", CvtJuryo, "4", "定量"},
    {"Juryo", CvtJuryo, "0", ""},
    {"Juryo", CvtJuryo, "01", ""},
    {"Track", CvtTrack, "10", "芝 直線"},
    {"Track", CvtTrack, "13", "芝 左内 -> 外"},
    {"Track", CvtTrack, "29", "ダート 直線"},
    {"Track", CvtTrack, "52", "障害 芝 -> ダート"},
    {"Track", CvtTrack, "30", ""},
    {"Track", CvtTrack, "5", ""},
    {"TrackRyaku", CvtTrackRyaku, "17", "芝"},
    {"TrackRyaku", CvtTrackRyaku, "27", "サ"},
    {"TrackRyaku", CvtTrackRyaku, "59", "障"},
    {"TrackRyaku", CvtTrackRyaku, "00", ""},
    {"TrackRL", CvtTrackRL, "10", "直"},
    {"TrackRL", CvtTrackRL, "24", "右"},
    {"TrackRL", CvtTrackRL, "00", ""},
    {"TrackRL", CvtTrackRL, "60", ""},
    {"TrackUchiSoto", CvtTrackUchiSoto, "11", ""},
    {"TrackUchiSoto", CvtTrackUchiSoto, "14", "外内"},
    {"TrackUchiSoto", CvtTrackUchiSoto, "25", "内"},
    {"TrackUchiSoto", CvtTrackUchiSoto, "57", "内外"},
    {"TrackUchiSoto", CvtTrackUchiSoto, "99", ""},
    {"BabaJotai", CvtBabaJotai, "1", "良"},
    {"BabaJotai", CvtBabaJotai, "4", "不"},
    {"BabaJotai", CvtBabaJotai, "0", ""},
    {"BabaJotai", CvtBabaJotai, "5", ""},
    {"Ijo", CvtIjo, "1", "取消"},
    {"Ijo", CvtIjo, "7", "降着"},
    {"Ijo", CvtIjo, "0", ""},
    {"Ijo", CvtIjo, "8", ""},
    {"IjoRyaku", CvtIjoRyaku, "2", "除"},
    {"IjoRyaku", CvtIjoRyaku, "3", "除"},
    {"IjoRyaku", CvtIjoRyaku, "6", "再"},
    {"IjoRyaku", CvtIjoRyaku, "03", ""},
    {"Ijo4", CvtIjo4, "4", "競走中止"},
    {"Ijo4", CvtIjo4, "5", "失格"},
    {"Ijo4", CvtIjo4, "6", "落馬再騎"},
    {"Ijo4", CvtIjo4, "", ""},
    {"Chakusa", CvtChakusa, " 14", "1/4馬身"},
    {"Chakusa", CvtChakusa, "1  ", "1馬身"},
    {"Chakusa", CvtChakusa, "134", "1 3/4馬身"},
    {"Chakusa", CvtChakusa, "6  ", "6馬身"},
    {"Chakusa", CvtChakusa, "734", "7 3/4馬身"},
    {"Chakusa", CvtChakusa, "Z  ", "10馬身"},
    {"Chakusa", CvtChakusa, "H  ", "ハナ"},
    {"Chakusa", CvtChakusa, "T  ", "大差"},
    {"Chakusa", CvtChakusa, "   ", ""},
    {"Chakusa", CvtChakusa, "1", ""},
    {"Chakusa", CvtChakusa, "14", ""},
    {"Chakusa", CvtChakusa, "634", ""},
    {"Hinsyu", CvtHinsyu, "1", "サラブレッド"},
    {"Hinsyu", CvtHinsyu, "8", "中半血種"},
    {"Hinsyu", CvtHinsyu, "0", ""},
    {"Hinsyu", CvtHinsyu, "9", ""},
    {"Sex", CvtSex, "1", "牡"},
    {"Sex", CvtSex, "3", "セ"},
    {"Sex", CvtSex, "0", ""},
    {"Sex", CvtSex, "01", ""},
    {"Keiro", CvtKeiro, "01", "栗毛"},
    {"Keiro", CvtKeiro, "11", "白毛"},
    {"Keiro", CvtKeiro, "1", ""},
    {"Keiro", CvtKeiro, "00", ""},
    {"Keiro", CvtKeiro, "12", ""},
    {"UmaKigo", CvtUmaKigo, "01", "(抽)"},
    {"UmaKigo", CvtUmaKigo, "12", "(父)(市)(地)"},
    {"UmaKigo", CvtUmaKigo, "41", "(父)(外)[地]"},
    {"UmaKigo", CvtUmaKigo, "00", ""},
    {"UmaKigo", CvtUmaKigo, "13", ""},
    {"UmaKigo", CvtUmaKigo, "1", ""},
    {"Tozai", CvtTozai, "1", "東"},
    {"Tozai", CvtTozai, "4", "外"},
    {"Tozai", CvtTozai, "0", ""},
    {"Tozai", CvtTozai, "5", ""},
    {"Syozoku", CvtSyozoku, "1", "美"},
    {"Syozoku", CvtSyozoku, "2", "栗"},
    {"Syozoku", CvtSyozoku, "3", "地"},
    {"Syozoku", CvtSyozoku, "11", ""},
    {"Minarai", CvtMinarai, "1", "☆"},
    {"Minarai", CvtMinarai, "2", "△"},
    {"Minarai", CvtMinarai, "3", "▲"},
    {"Minarai", CvtMinarai, "4", ""},
    {"Minarai", CvtMinarai, "0", ""},
    {"Minarai", CvtMinarai, " ", ""},
};

// Each row is checked with EXPECT_EQ, so a wrong row reports its converter and code without
// stopping the rest.
TEST(Cvt, ConvertsCodesExactly) {
    for (const auto& c : kCases) {
        EXPECT_EQ(c.convert(c.code), c.expected) << "Cvt" << c.name << "(\"" << c.code << "\")";
    }
}

// For jump tracks the direction is a full-width space, not an empty string, and the short track
// name is 障.
TEST(Cvt, JumpTracksHaveAFullWidthSpaceAsDirection) {
    // The sweep stops at 59 because the table already shows that "60" gives an empty direction.
    // std::to_string yields the two-digit code text.
    for (int code = 51; code <= 59; ++code) {
        EXPECT_EQ(CvtTrackRL(std::to_string(code)), "　") << code;
        EXPECT_EQ(CvtTrackRyaku(std::to_string(code)), "障") << code;
    }
}

} // namespace
} // namespace pw
