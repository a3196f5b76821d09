/*
 * Turns the record's fixed-width codes into display texts by a linear search of constant tables. A
 * code with one text is looked up in CodeText rows by Find. A code shown in several ways is looked
 * up in CodeTexts rows by FindColumn, with one column per public function. Each public function
 * binds one table and, where needed, one column, and returns its own copy of the text, or the
 * empty text when no row matches. CvtKigo alone splits its code and joins three lookups.
 */
#include "text/Cvt.h"

#include <array>
#include <span>

namespace pw {
namespace {

// Both views point at string literals in the constant tables, so they stay valid for the whole
// run.
struct CodeText {
    std::string_view code;
    std::string_view text;
};

// Rows are searched in table order and the first exact match wins; a code found in no row gives
// the empty string.
std::string Find(std::span<const CodeText> table, std::string_view code) {
    for (const auto& row : table) {
        if (row.code == code) {
            return std::string(row.text);
        }
    }
    return {};
}

// Rows of a code with several texts, one per conversion.
template <size_t N> struct CodeTexts {
    std::string_view code;
    std::array<std::string_view, N> texts;
};

// Rows is deduced from the array; column must be below N, as texts[column] is not bounds-checked.
template <size_t N, size_t Rows>
std::string FindColumn(const std::array<CodeTexts<N>, Rows>& table, std::string_view code, size_t column) {
    for (const auto& row : table) {
        if (row.code == code) {
            return std::string(row.texts[column]);
        }
    }
    return {};
}

// Digits name racecourses, a letter and a digit name countries; e.g. "05" gives "東京" and "A4"
// "アメリ". BabaCodes lists the codes in this order.
constexpr CodeText kBaba[] = {
    {"01", "札幌"},   {"02", "函館"},   {"03", "福島"},   {"04", "新潟"},   {"05", "東京"},
    {"06", "中山"},   {"07", "中京"},   {"08", "京都"},   {"09", "阪神"},   {"10", "小倉"},
    {"30", "門別"},   {"31", "北見"},   {"32", "岩見沢"}, {"33", "帯広"},   {"34", "旭川"},
    {"35", "盛岡"},   {"36", "水沢"},   {"37", "上山"},   {"38", "三条"},   {"39", "足利"},
    {"40", "宇都宮"}, {"41", "高崎"},   {"42", "浦和"},   {"43", "船橋"},   {"44", "大井"},
    {"45", "川崎"},   {"46", "金沢"},   {"47", "笠松"},   {"48", "名古屋"}, {"49", "紀三寺"},
    {"50", "園田"},   {"51", "姫路"},   {"52", "益田"},   {"53", "福山"},   {"54", "高知"},
    {"55", "佐賀"},   {"56", "荒尾"},   {"57", "中津"},   {"58", "札幌L"},  {"59", "函館L"},
    {"60", "新潟L"},  {"61", "中京L"},  {"A0", "他外国"}, {"A2", "日本"},   {"A4", "アメリ"},
    {"A6", "イギリ"}, {"A8", "フラン"}, {"B0", "インド"}, {"B2", "アイル"}, {"B4", "ニュー"},
    {"B6", "オース"}, {"B8", "カナダ"}, {"C0", "イタリ"}, {"C2", "ドイツ"}, {"C5", "オマー"},
    {"C6", "イラク"}, {"C7", "ア首長"}, {"C8", "シリア"}, {"D0", "スウェ"}, {"D2", "ハンガ"},
    {"D4", "ポルト"}, {"D6", "ロシア"}, {"D8", "ウルグ"}, {"E0", "ペルー"}, {"E2", "アルゼ"},
    {"E4", "ブラジ"}, {"E6", "ベルギ"}, {"E8", "トルコ"}, {"F0", "韓国"},   {"F1", "中国"},
    {"F2", "チリ"},   {"F8", "パナマ"}, {"G0", "香港"},   {"G2", "スペイ"}, {"H0", "西独"},
    {"H2", "南アフ"}, {"H4", "スイス"}, {"H6", "モナコ"}, {"H8", "フィリ"}, {"I0", "プエル"},
    {"I2", "コロン"}, {"I4", "チェス"}, {"I6", "チェコ"}, {"I8", "スロバ"}, {"J0", "エクア"},
    {"J2", "ギリシ"}, {"J4", "マレー"}, {"J6", "メキシ"}, {"J8", "モロッ"}, {"K0", "パキス"},
    {"K2", "ポーラ"}, {"K4", "パラグ"}, {"K6", "サウジ"}, {"K8", "キプロ"}, {"L0", "タイ"},
    {"L2", "ウクラ"}, {"L4", "ベネゼ"}, {"L6", "ユーゴ"}, {"L8", "デンマ"}, {"M0", "シンガ"},
    {"M2", "マカオ"}, {"M4", "墺太利"},
};

// One letter per grade, e.g. "A" gives "G1" and "F" "JG1".
constexpr CodeText kGrade[] = {
    {"A", "G1"},   {"B", "G2"},  {"C", "G3"},  {"D", "重賞"},
    {"E", "特別"}, {"F", "JG1"}, {"G", "JG2"}, {"H", "JG3"},
};

// E.g. "13" gives "サラ系３歳上"; codes between the listed ones, such as "15", give the empty text.
constexpr CodeText kSyubetu[] = {
    {"11", "サラ系２歳"},   {"12", "サラ系３歳"},   {"13", "サラ系３歳上"}, {"14", "サラ系４歳上"},
    {"18", "障害３歳上"},   {"19", "障害４歳上"},   {"21", "アラ系２歳"},   {"22", "アラ系３歳"},
    {"23", "アラ系３歳上"}, {"24", "アラ系４歳上"},
};

// The first character of CvtKigo's three-character code; its text comes first in the joined
// result.
constexpr CodeText kKigo1[] = {
    {"A", "(混合)"},
    {"B", "(父)"},
    {"C", "(市)"},
    {"D", "(抽)"},
    {"E", "[抽]"},
    {"F", "(市)(抽)"},
    {"G", "(抽) 関西配付馬"},
    {"H", "(抽) 関東配付馬"},
    {"I", "[抽] 関西配付馬"},
    {"J", "[抽] 関東配付馬"},
    {"K", "(市)(抽) 関西配付馬"},
    {"L", "(市)(抽) 関東配付馬"},
    {"M", "九州産馬"},
    {"N", "(国際)"},
};

// The second character of CvtKigo's code.
constexpr CodeText kKigo2[] = {
    {"1", "牡"},
    {"2", "牝"},
    {"3", "牡・セ"},
    {"4", "牡・牝"},
};

// The third character of CvtKigo's code, whose text comes last.
constexpr CodeText kKigo3[] = {
    {"1", "(指定)"},
    {"2", "見習騎手"},
    {"3", "[指定]"},
    {"4", "(特指)"},
};

// E.g. "1" gives "ハンデ" and "4" "定量".
constexpr CodeText kJuryo[] = {
    {"1", "ハンデ"},
    {"2", "別定"},
    {"3", "馬齢"},
    {"4", "定量"},
};

// Columns: track, surface, direction, inner or outer.
enum TrackColumn : size_t { kTrackName, kTrackRyaku, kTrackRL, kTrackUchiSoto };
// Fills the direction column of every jump row, so CvtTrackRL never gives the empty text for a
// listed jump code.
constexpr std::string_view kJumpRL = "　"; // a full-width space

// CvtTrack, CvtTrackRyaku, CvtTrackRL and CvtTrackUchiSoto read columns 0 to 3 of the same row;
// e.g. "13" gives "芝 左内 -> 外", "芝", "左" and "内外". "23" has an empty inner-or-outer column, so
// CvtTrackUchiSoto gives the empty text for it just as for an unknown code.
constexpr std::array<CodeTexts<4>, 29> kTrack{{
    {"10", {"芝 直線", "芝", "直", ""}},
    {"11", {"芝 左回り", "芝", "左", ""}},
    {"12", {"芝 左外", "芝", "左", "外"}},
    {"13", {"芝 左内 -> 外", "芝", "左", "内外"}},
    {"14", {"芝 左外 -> 内", "芝", "左", "外内"}},
    {"15", {"芝 左内２周", "芝", "左", "内"}},
    {"16", {"芝 左外２周", "芝", "左", "外"}},
    {"17", {"芝 右回り", "芝", "右", ""}},
    {"18", {"芝 右外回り", "芝", "右", "外"}},
    {"19", {"芝 右内 -> 外", "芝", "右", "内外"}},
    {"20", {"芝 右外 -> 内", "芝", "右", "外内"}},
    {"21", {"芝 右内２周", "芝", "右", "内"}},
    {"22", {"芝 右外２周", "芝", "右", "外"}},
    {"23", {"ダート 左", "ダ", "左", ""}},
    {"24", {"ダート 右", "ダ", "右", ""}},
    {"25", {"ダート 左内", "ダ", "左", "内"}},
    {"26", {"ダート 右外", "ダ", "右", "外"}},
    {"27", {"サンド 左", "サ", "左", ""}},
    {"28", {"サンド 右", "サ", "右", ""}},
    {"29", {"ダート 直線", "ダ", "直", ""}},
    {"51", {"障害 芝 襷", "障", kJumpRL, ""}},
    {"52", {"障害 芝 -> ダート", "障", kJumpRL, ""}},
    {"53", {"障害 芝 左", "障", kJumpRL, ""}},
    {"54", {"障害 芝", "障", kJumpRL, ""}},
    {"55", {"障害 芝 外回り", "障", kJumpRL, "外"}},
    {"56", {"障害 芝 外 -> 内", "障", kJumpRL, "外内"}},
    {"57", {"障害 芝 内 -> 外", "障", kJumpRL, "内外"}},
    {"58", {"障害 芝 内２周", "障", kJumpRL, "内"}},
    {"59", {"障害 芝 外２周", "障", kJumpRL, "外"}},
}};

// One digit per going, e.g. "1" gives "良" and "4" "不".
constexpr CodeText kBabaJotai[] = {
    {"1", "良"},
    {"2", "稍"},
    {"3", "重"},
    {"4", "不"},
};

// Columns: short, one character, in full.
constexpr std::array<CodeTexts<3>, 7> kIjo{{
    {"1", {"取消", "消", "出走取消"}},
    {"2", {"発除", "除", "発走除外"}},
    {"3", {"競除", "除", "競走除外"}},
    {"4", {"中止", "中", "競走中止"}},
    {"5", {"失格", "失", "失格"}},
    {"6", {"再騎", "再", "落馬再騎"}},
    {"7", {"降着", "降", "降着"}},
}};

// Codes keep their blanks: " 14" leads with one and "1  " ends with two, so a trimmed "14" or "1"
// finds nothing. Letters give the margins that are not lengths, e.g. "H  " gives "ハナ".
constexpr CodeText kChakusa[] = {
    {" 14", "1/4馬身"},   {" 12", "1/2馬身"},   {" 34", "3/4馬身"},   {"1  ", "1馬身"},
    {"114", "1 1/4馬身"}, {"112", "1 1/2馬身"}, {"134", "1 3/4馬身"}, {"2  ", "2馬身"},
    {"214", "2 1/4馬身"}, {"212", "2 1/2馬身"}, {"3  ", "3馬身"},     {"312", "3 1/2馬身"},
    {"4  ", "4馬身"},     {"5  ", "5馬身"},     {"6  ", "6馬身"},     {"7  ", "7馬身"},
    {"8  ", "8馬身"},     {"9  ", "9馬身"},     {"734", "7 3/4馬身"}, {"Z  ", "10馬身"},
    {"A  ", "アタマ"},    {"D  ", "同着"},      {"H  ", "ハナ"},      {"K  ", "クビ"},
    {"T  ", "大差"},
};

// E.g. "1" gives "サラブレッド" and "5" "アングロアラブ".
constexpr CodeText kHinsyu[] = {
    {"1", "サラブレッド"},   {"2", "サラブレッド系種"}, {"3", "準サラブレッド"}, {"4", "軽半血種"},
    {"5", "アングロアラブ"}, {"6", "アラブ系種"},       {"7", "アラブ"},         {"8", "中半血種"},
};

// E.g. "3" gives "セ"; "0" and other digits give the empty text.
constexpr CodeText kSex[] = {
    {"1", "牡"},
    {"2", "牝"},
    {"3", "セ"},
};

// Two-digit codes: "01" gives "栗毛", while "1" finds nothing.
constexpr CodeText kKeiro[] = {
    {"01", "栗毛"}, {"02", "栃栗"}, {"03", "鹿毛"}, {"04", "黒鹿"}, {"05", "青鹿"}, {"06", "青毛"},
    {"07", "芦毛"}, {"08", "栗粕"}, {"09", "鹿粕"}, {"10", "青粕"}, {"11", "白毛"},
};

// The codes have gaps, such as 13, 14 and 28, which give the empty text.
constexpr CodeText kUmaKigo[] = {
    {"01", "(抽)"},         {"02", "[抽]"},     {"03", "(父)"},         {"04", "(市)"},
    {"05", "(地)"},         {"06", "(外)"},     {"07", "(父)(抽)"},     {"08", "(父)(市)"},
    {"09", "(父)(地)"},     {"10", "(市)(地)"}, {"11", "(外)(地)"},     {"12", "(父)(市)(地)"},
    {"15", "(招)"},         {"16", "(招)(外)"}, {"17", "(招)(父)"},     {"18", "(招)(市)"},
    {"19", "(招)(父)(市)"}, {"20", "(父)(外)"}, {"21", "[地]"},         {"22", "(外)[地]"},
    {"23", "(父)[地]"},     {"24", "(市)[地]"}, {"25", "(父)(市)[地]"}, {"26", "[外]"},
    {"27", "(父)[外]"},     {"31", "(持)"},     {"40", "(父)(外)(地)"}, {"41", "(父)(外)[地]"},
};

// Columns: east or west, training centre, apprentice mark.
constexpr std::array<CodeTexts<3>, 4> kAffiliation{{
    {"1", {"東", "美", "☆"}},
    {"2", {"西", "栗", "△"}},
    {"3", {"地", "地", "▲"}},
    {"4", {"外", "外", ""}},
}};

} // namespace

std::string CvtBaba(std::string_view code) {
    return Find(kBaba, code);
}

// Copies only the views; they point into string literals, so they stay valid after the table
// lookups and the vector are gone.
std::vector<std::string_view> BabaCodes() {
    std::vector<std::string_view> codes;
    for (const CodeText& row : kBaba) {
        codes.push_back(row.code);
    }
    return codes;
}

std::string CvtGrade(std::string_view code) {
    return Find(kGrade, code);
}

std::string CvtSyubetu(std::string_view code) {
    return Find(kSyubetu, code);
}

// Only a code of exactly three characters is read; each character is looked up in its own table,
// and the texts are joined in order, an unknown character adding nothing. E.g. "A13" gives
// "(混合)牡・セ[指定]", "N  " gives "(国際)", and "A1" gives the empty text.
std::string CvtKigo(std::string_view code) {
    if (code.size() != 3) {
        return {};
    }
    return Find(kKigo1, code.substr(0, 1)) + Find(kKigo2, code.substr(1, 1)) +
           Find(kKigo3, code.substr(2, 1));
}

std::string CvtJuryo(std::string_view code) {
    return Find(kJuryo, code);
}

std::string CvtTrack(std::string_view code) {
    return FindColumn(kTrack, code, kTrackName);
}

std::string CvtTrackRyaku(std::string_view code) {
    return FindColumn(kTrack, code, kTrackRyaku);
}

std::string CvtTrackRL(std::string_view code) {
    return FindColumn(kTrack, code, kTrackRL);
}

std::string CvtTrackUchiSoto(std::string_view code) {
    return FindColumn(kTrack, code, kTrackUchiSoto);
}

std::string CvtBabaJotai(std::string_view code) {
    return Find(kBabaJotai, code);
}

// CvtIjo, CvtIjoRyaku and CvtIjo4 read columns 0, 1 and 2 of kIjo; e.g. "4" gives "中止", "中" and
// "競走中止".
std::string CvtIjo(std::string_view code) {
    return FindColumn(kIjo, code, 0);
}

std::string CvtIjoRyaku(std::string_view code) {
    return FindColumn(kIjo, code, 1);
}

std::string CvtIjo4(std::string_view code) {
    return FindColumn(kIjo, code, 2);
}

std::string CvtChakusa(std::string_view code) {
    return Find(kChakusa, code);
}

std::string CvtHinsyu(std::string_view code) {
    return Find(kHinsyu, code);
}

std::string CvtSex(std::string_view code) {
    return Find(kSex, code);
}

std::string CvtKeiro(std::string_view code) {
    return Find(kKeiro, code);
}

std::string CvtUmaKigo(std::string_view code) {
    return Find(kUmaKigo, code);
}

// CvtTozai, CvtSyozoku and CvtMinarai read columns 0, 1 and 2 of kAffiliation; e.g. "2" gives "西",
// "栗" and "△". "4" has an empty apprentice mark, so CvtMinarai("4") is empty like an unknown code.
std::string CvtTozai(std::string_view code) {
    return FindColumn(kAffiliation, code, 0);
}

std::string CvtSyozoku(std::string_view code) {
    return FindColumn(kAffiliation, code, 1);
}

std::string CvtMinarai(std::string_view code) {
    return FindColumn(kAffiliation, code, 2);
}

} // namespace pw
