/*
 * Reads a horse master record (UM) through the CareerRecord base and turns its fields into display
 * texts. Codes go through the Cvt helpers, names are trimmed and dates are split by character
 * offsets. The six per-band placing-count fields in kKyori feed ChakuKyori and KyoriSum, and the
 * Sei_* methods pick bands from a distance class via ClassBand. Most getters read the loaded
 * record directly, but BirthDay and the Sei_Kyori family first check File() and give "" when
 * nothing is loaded. Properties calls every getter in a fixed order to list all values.
 */
#include "records/Uma.h"

#include "records/layout/RecordLayouts.h"
#include "text/Cvt.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <array>
#include <cmath>

namespace pw {

namespace {

// Field names of the six distance bands in band order 1..6: the first three are turf, the last
// three dirt. Band b sits at index b-1, and the dirt band matching turf band b is b+3.
constexpr std::array<std::string_view, 6> kKyori = {"芝16下着回数", "芝22下着回数", "芝22超着回数",
                                                    "ダ16下着回数", "ダ22下着回数", "ダ22超着回数"};

// The band (1..3) of a distance class "短" "中" "長"; 0 for anything else.
int ClassBand(std::string_view cls) {
    if (cls == "短") {
        return 1;
    }
    if (cls == "中") {
        return 2;
    }
    if (cls == "長") {
        return 3;
    }
    return 0;
}

} // namespace

JvUma::JvUma() : CareerRecord("UM") {}

void JvUma::Jv_Open(const std::string& path) {
    Open(path);
}

std::string JvUma::DataKubun() const {
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"1", "新規馬名登録"}, {"2", "馬名変更"}, {"3", "再登録"},
        {"4", "その他更新"},   {"9", "抹消"},     {"0", "該当レコード削除"}};
    // A linear scan of kTexts; a code not in the table, a blank field included, falls through to
    // "".
    std::string code = Field(Named("データ区分"));
    for (const auto& [c, text] : kTexts) {
        if (code == c) {
            return text;
        }
    }
    return {};
}

std::string JvUma::ChakuKyori(int b, int n) const {
    // A band outside 1..6 gives "" without touching the record. Otherwise, b=2 and n=1 reads the
    // field "芝22下着回数", and CountText picks count n from it.
    return b >= 1 && b <= 6 ? CountText(Named(kKyori[static_cast<size_t>(b - 1)]), n) : std::string();
}

std::string JvUma::BameiKana() const {
    return std::string(TrimSpaces(Field(Named("馬名半角カナ"))));
}
std::string JvUma::BameiEng() const {
    return std::string(TrimSpaces(Field(Named("馬名欧字"))));
}
// 生年月日 is split as yyyymmdd: year at offset 0 for 4, month at 4 for 2, day at 6 for 2; "20190315"
// gives "2019", "03", "15".
std::string JvUma::BirthDateYear() const {
    return Part(Named("生年月日"), 0, 4);
}
std::string JvUma::BirthDateMonth() const {
    return Part(Named("生年月日"), 4, 2);
}
std::string JvUma::BirthDateDay() const {
    return Part(Named("生年月日"), 6, 2);
}
std::string JvUma::BirthDay() const {
    // Without a loaded file the result is "" rather than "//".
    if (!File()) {
        return {};
    }
    return BirthDateYear() + "/" + BirthDateMonth() + "/" + BirthDateDay();
}
std::string JvUma::Sex() const {
    return CvtSex(Field(Named("性別コード")));
}
std::string JvUma::Hinsyu() const {
    return CvtHinsyu(Field(Named("品種コード")));
}
std::string JvUma::Keiro() const {
    return CvtKeiro(Field(Named("毛色コード")));
}
std::string JvUma::UmaKigo() const {
    return CvtUmaKigo(Field(Named("馬記号コード")));
}
std::string JvUma::Tozai() const {
    return CvtTozai(Field(Named("東西所属コード")));
}
std::string JvUma::Chok() const {
    return std::string(TrimSpaces(Field(Named("調教師名略称"))));
}
std::string JvUma::ChokCode() const {
    return Field(Named("調教師コード"));
}
std::string JvUma::Syotai() const {
    return std::string(TrimSpaces(Field(Named("招待地域名"))));
}
std::string JvUma::Breeder() const {
    return Field(Named("生産者名"));
}
std::string JvUma::BreederCode() const {
    return Field(Named("生産者コード"));
}
std::string JvUma::Sanchi() const {
    return Field(Named("産地名"));
}
std::string JvUma::Banusi() const {
    return Field(Named("馬主名"));
}
std::string JvUma::BanusiCode() const {
    return Field(Named("馬主コード"));
}
std::string JvUma::KettoHansyokuNo(int i) const {
    return Field(Named("3代血統情報.繁殖登録番号"), i);
}
std::string JvUma::KettoBamei(int i) const {
    return Field(Named("3代血統情報.馬名"), i);
}
std::string JvUma::DelKubun() const {
    std::string code = Field(Named("競走馬抹消区分"));
    // Codes other than "0" and "1", a blank one included, give "".
    if (code == "0") {
        return "現役";
    }
    if (code == "1") {
        return "抹消";
    }
    return {};
}
// Same yyyymmdd split as the birth date.
std::string JvUma::RegDateYear() const {
    return Part(Named("競走馬登録年月日"), 0, 4);
}
std::string JvUma::RegDateMonth() const {
    return Part(Named("競走馬登録年月日"), 4, 2);
}
std::string JvUma::RegDateDay() const {
    return Part(Named("競走馬登録年月日"), 6, 2);
}
std::string JvUma::DelDateYear() const {
    return Part(Named("競走馬抹消年月日"), 0, 4);
}
std::string JvUma::DelDateMonth() const {
    return Part(Named("競走馬抹消年月日"), 4, 2);
}
std::string JvUma::DelDateDay() const {
    return Part(Named("競走馬抹消年月日"), 6, 2);
}

std::string JvUma::KyoriSum(std::initializer_list<int> bands) const {
    // With two bands, both fields go to RecordOf together, a turf band and its dirt band. Any
    // other list size uses only its first band. Bands are 1-based and index kKyori at b-1.
    if (bands.size() == 2) {
        auto it = bands.begin();
        return RecordOf(
            {&Named(kKyori[static_cast<size_t>(it[0] - 1)]), &Named(kKyori[static_cast<size_t>(it[1] - 1)])});
    }
    return RecordOf({&Named(kKyori[static_cast<size_t>(*bands.begin() - 1)])});
}

std::string JvUma::Sei_T1600() const {
    // Band 1 with band 4: turf and dirt up to 1600 together.
    return KyoriSum({1, 4});
}
std::string JvUma::Sei_T2200() const {
    return KyoriSum({2, 5});
}
std::string JvUma::Sei_T2201() const {
    return KyoriSum({3, 6});
}

std::string JvUma::Sei_Kyori(std::string_view distanceClass) const {
    // Without a file the result is "", while an unrecognised class gives kNoRecord, so callers can
    // tell the two cases apart.
    if (!File()) {
        return {};
    }
    // "短" maps to 1 and Sei_T1600, "中" to Sei_T2200, "長" to Sei_T2201.
    switch (ClassBand(distanceClass)) {
    case 1:
        return Sei_T1600();
    case 2:
        return Sei_T2200();
    case 3:
        return Sei_T2201();
    default:
        return kNoRecord;
    }
}

std::string JvUma::Sei_Kyori_Siba(std::string_view distanceClass) const {
    if (!File()) {
        return {};
    }
    int band = ClassBand(distanceClass);
    return band == 0 ? kNoRecord : KyoriSum({band});
}

std::string JvUma::Sei_Kyori_Dirt(std::string_view distanceClass) const {
    if (!File()) {
        return {};
    }
    int band = ClassBand(distanceClass);
    // Adding 3 moves a turf band to its dirt band: "中" is band 2, so field 5, "ダ22下着回数".
    return band == 0 ? kNoRecord : KyoriSum({band + 3});
}

std::string JvUma::Seiseki_Chaku(std::string_view surface, std::string_view direction,
                                 std::string_view distanceClass) const {
    if (!File()) {
        return {};
    }
    // A jump race gives six lines of kNoRecord, labelled "平", "障" and four full-width spaces.
    if (surface == "障") {
        std::string out;
        for (const char* label : {"平", "障", "　", "　", "　", "　"}) {
            out += (out.empty() ? "" : "\r\n") + std::string(label) + " " + kNoRecord;
        }
        return out;
    }
    // The first two lines, overall turf and dirt, stay kNoRecord. Lines three and four come from
    // the distance class. The last two come from Sei_Chok_RL_TURF per surface and direction, and
    // the sixth is labelled "線" for "直" and "回" otherwise.
    std::string out = "芝 " + kNoRecord;
    out += "\r\nダ " + kNoRecord;
    out += "\r\n芝 " + Sei_Kyori_Siba(distanceClass);
    out += "\r\nダ " + Sei_Kyori_Dirt(distanceClass);
    out += "\r\n" + std::string(direction) + " " + Sei_Chok_RL_TURF("芝", direction);
    out += std::string("\r\n") + (direction == "直" ? "線 " : "回 ") + Sei_Chok_RL_TURF("ダ", direction);
    return out;
}

int JvUma::LuckeyNumber() const {
    int sum = 0;
    // Adds every digit of 生年月日 and ignores any other character, then repeats the digit sum until
    // one digit remains. "20190315" sums to 21, then 2+1 = 3. A date with no digits but zeros
    // gives 0.
    for (char c : Field(Named("生年月日"))) {
        if (c >= '0' && c <= '9') {
            sum += c - '0';
        }
    }
    while (sum >= 10) {
        int next = 0;
        for (; sum > 0; sum /= 10) {
            next += sum % 10;
        }
        sum = next;
    }
    return sum;
}

Colour JvUma::LuckeyColor(std::string_view dayNumber, std::string_view horseNumber) {
    static constexpr Colour kOrange = Colour::FromRgb(0xFF, 0xC0, 0x80);
    static constexpr Colour kGrey = Colour::FromRgb(0xE0, 0xE0, 0xE0);
    // Per day number 1..9: the two horse numbers shown grey.
    static constexpr int kGreyHorses[9][2] = {{4, 7}, {5, 8}, {6, 9}, {1, 7}, {2, 8},
                                              {3, 9}, {1, 4}, {2, 5}, {3, 6}};
    // Both texts go through Val; a day number that is not a whole number 1..9 makes every horse
    // white.
    const double day = Val(dayNumber);
    const double horse = Val(horseNumber);
    if (day < 1 || day > 9 || day != std::floor(day)) {
        return Colours::White;
    }
    const int d = static_cast<int>(day);
    // The horse whose number equals the day number is orange, e.g. day 5 and horse 5.
    if (horse == d) {
        return kOrange;
    }
    // Row d-1 of kGreyHorses holds the grey pair. Day 5 reads row 4, {2, 8}, so horses 2 and 8 are
    // grey and any other horse white.
    for (int h : kGreyHorses[d - 1]) {
        if (horse == h) {
            return kGrey;
        }
    }
    return Colours::White;
}

PropertyList JvUma::Properties() const {
    PropertyList list;
    list.emplace_back("File", FlagText(File()));
    AddCommon(list);
    list.emplace_back("DataKubun", DataKubun());
    // 6 bands by 6 placings give 36 entries named "ChakuKyori(b,n)".
    for (int b = 1; b <= 6; ++b) {
        for (int n = 1; n <= 6; ++n) {
            list.emplace_back("ChakuKyori(" + std::to_string(b) + "," + std::to_string(n) + ")",
                              ChakuKyori(b, n));
        }
    }
    list.emplace_back("BameiKana", BameiKana());
    list.emplace_back("BameiEng", BameiEng());
    list.emplace_back("BirthDateYear", BirthDateYear());
    list.emplace_back("BirthDateMonth", BirthDateMonth());
    list.emplace_back("BirthDateDay", BirthDateDay());
    list.emplace_back("BirthDay", BirthDay());
    list.emplace_back("Sex", Sex());
    list.emplace_back("Hinsyu", Hinsyu());
    list.emplace_back("Keiro", Keiro());
    list.emplace_back("UmaKigo", UmaKigo());
    list.emplace_back("Tozai", Tozai());
    list.emplace_back("Chok", Chok());
    list.emplace_back("ChokCode", ChokCode());
    list.emplace_back("Syotai", Syotai());
    list.emplace_back("Breeder", Breeder());
    list.emplace_back("BreederCode", BreederCode());
    list.emplace_back("Sanchi", Sanchi());
    list.emplace_back("Banusi", Banusi());
    list.emplace_back("BanusiCode", BanusiCode());
    // Ancestors 1..14 each add a breeding number and a name.
    for (int i = 1; i <= 14; ++i) {
        list.emplace_back("KettoHansyokuNo(" + std::to_string(i) + ")", KettoHansyokuNo(i));
        list.emplace_back("KettoBamei(" + std::to_string(i) + ")", KettoBamei(i));
    }
    list.emplace_back("DelKubun", DelKubun());
    list.emplace_back("RegDateYear", RegDateYear());
    list.emplace_back("RegDateMonth", RegDateMonth());
    list.emplace_back("RegDateDay", RegDateDay());
    list.emplace_back("DelDateYear", DelDateYear());
    list.emplace_back("DelDateMonth", DelDateMonth());
    list.emplace_back("DelDateDay", DelDateDay());
    // LuckeyNumber is the one int getter here, so it is turned into text.
    list.emplace_back("LuckeyNumber", std::to_string(LuckeyNumber()));
    list.emplace_back("Total_ALL", Total_ALL());
    list.emplace_back("Total_Heichi", Total_Heichi());
    list.emplace_back("Total_Jump", Total_Jump());
    list.emplace_back("Sei_Total", Sei_Total());
    list.emplace_back("Sei_Chuo", Sei_Chuo());
    list.emplace_back("Sei_Siba", Sei_Siba());
    list.emplace_back("Sei_Dirt", Sei_Dirt());
    list.emplace_back("Sei_Jump", Sei_Jump());
    list.emplace_back("Sei_T1600", Sei_T1600());
    list.emplace_back("Sei_T2200", Sei_T2200());
    list.emplace_back("Sei_T2201", Sei_T2201());
    list.emplace_back("KyakusituText", KyakusituText());
    return list;
}

} // namespace pw
