/*
 * Reads "SE" horse-by-race records and turns their fixed-width fields into display text. Each
 * field's layout is looked up by name in the SE table once, into the constants below. SeiRecord
 * holds one record line; Field and DigitField cut fields out of it and give "" when there is no
 * record or the line is too short. JvSei and vSei use SeiRecord's Take and Field, but each has its
 * own way of choosing the line to load and its own formatting for many fields. Each Properties
 * method lists every value in a fixed order.
 */
#include "records/Sei.h"

#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/Cvt.h"
#include "text/FixedText.h"
#include "text/FullWidth.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace pw {

namespace {

// The expected SE record length. SeiLines uses it only for its half-length size check.
constexpr int kLineLength = ExpectedLength("SE");

constexpr const FieldLayout& kId = LayoutField("SE", "レコード種別ID");
constexpr const FieldLayout& kDataKubun = LayoutField("SE", "データ区分");
constexpr const FieldLayout& kYear = LayoutField("SE", "開催年");
constexpr const FieldLayout& kMonthDay = LayoutField("SE", "開催月日");
constexpr const FieldLayout& kBabaNo = LayoutField("SE", "競馬場コード");
constexpr const FieldLayout& kKaiji = LayoutField("SE", "開催回");
constexpr const FieldLayout& kNichi = LayoutField("SE", "開催日目");
constexpr const FieldLayout& kRace = LayoutField("SE", "レース番号");
constexpr const FieldLayout& kWak = LayoutField("SE", "枠番");
constexpr const FieldLayout& kUma = LayoutField("SE", "馬番");
constexpr const FieldLayout& kKettoNo = LayoutField("SE", "血統登録番号");
constexpr const FieldLayout& kBamei = LayoutField("SE", "馬名");
constexpr const FieldLayout& kUmaKigo = LayoutField("SE", "馬記号コード");
constexpr const FieldLayout& kSex = LayoutField("SE", "性別コード");
constexpr const FieldLayout& kHinsyu = LayoutField("SE", "品種コード");
constexpr const FieldLayout& kKeiro = LayoutField("SE", "毛色コード");
constexpr const FieldLayout& kAge = LayoutField("SE", "馬齢");
constexpr const FieldLayout& kTozai = LayoutField("SE", "東西所属コード");
constexpr const FieldLayout& kChokCode = LayoutField("SE", "調教師コード");
constexpr const FieldLayout& kChok = LayoutField("SE", "調教師名略称");
constexpr const FieldLayout& kBanusiCode = LayoutField("SE", "馬主コード");
constexpr const FieldLayout& kBanusi = LayoutField("SE", "馬主名(法人格無)");
constexpr const FieldLayout& kFukusyoku = LayoutField("SE", "服色標示");
constexpr const FieldLayout& kFutan = LayoutField("SE", "負担重量");
constexpr const FieldLayout& kBlinker = LayoutField("SE", "ブリンカー使用区分");
constexpr const FieldLayout& kKisiCode = LayoutField("SE", "騎手コード");
constexpr const FieldLayout& kKisi = LayoutField("SE", "騎手名略称");
constexpr const FieldLayout& kKisiBefore = LayoutField("SE", "変更前騎手名略称");
constexpr const FieldLayout& kMinarai = LayoutField("SE", "騎手見習コード");
constexpr const FieldLayout& kBatai = LayoutField("SE", "馬体重");
constexpr const FieldLayout& kZogenFugo = LayoutField("SE", "増減符号");
constexpr const FieldLayout& kZogenSa = LayoutField("SE", "増減差");
constexpr const FieldLayout& kIjo = LayoutField("SE", "異常区分コード");
constexpr const FieldLayout& kNyusen = LayoutField("SE", "入線順位");
constexpr const FieldLayout& kKakutei = LayoutField("SE", "確定着順");
constexpr const FieldLayout& kTime = LayoutField("SE", "走破タイム");
constexpr const FieldLayout& kChakusa = LayoutField("SE", "着差コード");
// Indexed by corner number minus one; Corner(i) range-checks i before using it.
constexpr const FieldLayout* const kCorner[4] = {
    &LayoutField("SE", "1コーナーでの順位"), &LayoutField("SE", "2コーナーでの順位"),
    &LayoutField("SE", "3コーナーでの順位"), &LayoutField("SE", "4コーナーでの順位")};
constexpr const FieldLayout& kOdds = LayoutField("SE", "単勝オッズ");
constexpr const FieldLayout& kNinki = LayoutField("SE", "単勝人気順");
constexpr const FieldLayout& kHaronL4 = LayoutField("SE", "後4ハロンタイム");
constexpr const FieldLayout& kHaronL3 = LayoutField("SE", "後3ハロンタイム");
constexpr const FieldLayout& kWinName = LayoutField("SE", "1着馬(相手馬)情報.馬名");
constexpr const FieldLayout& kTimeDiff = LayoutField("SE", "タイム差");
constexpr const FieldLayout& kMining = LayoutField("SE", "マイニング区分");
constexpr const FieldLayout& kMiningTime = LayoutField("SE", "マイニング予想走破タイム");
constexpr const FieldLayout& kMiningGosaP = LayoutField("SE", "マイニング予想誤差+");
constexpr const FieldLayout& kMiningGosaM = LayoutField("SE", "マイニング予想誤差-");
constexpr const FieldLayout& kMiningRank = LayoutField("SE", "マイニング予想順位");
constexpr const FieldLayout& kKyakusitu = LayoutField("SE", "今回レース脚質判定");

// An empty text is not all digits, so a missing field fails this test. Spaces and signs fail it
// too.
bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The number a digit text holds, without leading zeros: "07" gives "7".
std::string NoLeadingZeros(std::string_view digits) {
    // Uma passes its field here without a digit check; the other callers check first, so a blank
    // does not become a number.
    return NumberText(Val(digits));
}

// The code's text from a table of code/text pairs; "" for an unlisted code.
template <size_t N>
std::string Lookup(const std::pair<std::string_view, const char*> (&table)[N], std::string_view code) {
    // A linear scan where the first match wins. Codes must match exactly, so "1 " does not match
    // "1".
    for (const auto& [c, text] : table) {
        if (c == code) {
            return text;
        }
    }
    return {};
}

// The lines of a result file, or nothing for a missing file, an empty one or
// one shorter than half a record.
std::optional<std::vector<std::string>> SeiLines(const std::string& path) {
    // Applies the same size rule as RecordBuffer::Take: each line counts its length plus 2, and
    // the total times two must reach kLineLength.
    std::vector<std::string> lines = ReadRecordLines(path);
    size_t total = 0;
    for (const auto& line : lines) {
        total += line.size() + 2;
    }
    if (lines.empty() || total * 2 < static_cast<size_t>(kLineLength)) {
        return std::nullopt;
    }
    return lines;
}

// A data-mining time "12345" as "1.23.45".
std::string MiningTimeText(const std::string& d) {
    // Expects at least five characters; both callers check the length first.
    return d.substr(0, 1) + "." + d.substr(1, 2) + "." + d.substr(3, 2);
}

// Win odds "0123" as " 12.3".
std::string OddsText(const std::string& d) {
    // Expects four characters; callers check this before calling.
    return FixNum(d.substr(0, 3), 3) + "." + d.substr(3, 1);
}

} // namespace

// ---- SeiRecord ----

void SeiRecord::Take(std::string record) {
    // Sets file_ even for an empty record. Jv_Open_LOF relies on this: File() is true while every
    // field reads "" because of the length check in Field.
    record_ = std::move(record);
    file_ = true;
}

void SeiRecord::Clear() {
    record_.clear();
    file_ = false;
}

std::string SeiRecord::Field(const FieldLayout& field, int n) const {
    // n picks an occurrence of a repeated field, such as the winner's name. HasEntry rejects an
    // occurrence the layout does not have.
    if (!file_ || !field.HasEntry(n)) {
        return {};
    }
    // A short line gives no field rather than part of one.
    if (static_cast<int>(FieldBytes(record_, field, n).size()) < field.length) {
        return {};
    }
    return FieldText(record_, field, n);
}

std::string SeiRecord::DigitField(const FieldLayout& field, int n) const {
    std::string text = Field(field, n);
    // The converted text must be exactly field.length ASCII digits. For example, "55 " gives ""
    // rather than a partial number.
    return text.size() == static_cast<size_t>(field.length) && AllDigits(text) ? text : std::string();
}

std::string SeiRecord::id() const {
    return Field(kId);
}

std::string SeiRecord::DataKubun() const {
    return Field(kDataKubun);
}

bool SeiRecord::DataFile() const {
    std::string k = DataKubun();
    // The size check makes an empty kubun (no record) false. DataFile accepts 3 to 7, A and B; the
    // two methods below accept narrowing subsets of these.
    return k.size() == 1 && std::string_view("34567AB").find(k[0]) != std::string_view::npos;
}

bool SeiRecord::DataKubunSei() const {
    std::string k = DataKubun();
    return k.size() == 1 && std::string_view("567AB").find(k[0]) != std::string_view::npos;
}

bool SeiRecord::DataKubunKakutei() const {
    std::string k = DataKubun();
    return k.size() == 1 && std::string_view("7AB").find(k[0]) != std::string_view::npos;
}

std::string SeiRecord::Year() const {
    return Field(kYear);
}

std::string SeiRecord::Month() const {
    // substr(0, 2) on an empty field returns "" without throwing, because position 0 is within
    // range.
    return Field(kMonthDay).substr(0, 2);
}

std::string SeiRecord::Day() const {
    std::string md = Field(kMonthDay);
    // Field returns either the whole field or "". The size check keeps substr(2, 2) from throwing
    // on "".
    return md.size() >= 4 ? md.substr(2, 2) : std::string();
}

std::string SeiRecord::BabaNo() const {
    return Field(kBabaNo);
}

std::string SeiRecord::Kaiji() const {
    return Field(kKaiji);
}

std::string SeiRecord::Nichi() const {
    return Field(kNichi);
}

std::string SeiRecord::Race() const {
    return Field(kRace);
}

std::string SeiRecord::Baba() const {
    return CvtBaba(BabaNo());
}

std::string SeiRecord::DateBabaRace() const {
    // The parts are joined with no separators, so without a record the result is "".
    return Year() + Month() + Day() + BabaNo() + Race();
}

std::string SeiRecord::MonthDay() const {
    // Without a record this gives "" rather than a lone "/".
    return file_ ? Month() + "/" + Day() : std::string();
}

std::string SeiRecord::Wak() const {
    return Field(kWak);
}

std::string SeiRecord::Uma() const {
    std::string u = Field(kUma);
    return u.empty() ? u : NoLeadingZeros(u);
}

std::string SeiRecord::KettoNo() const {
    return Field(kKettoNo);
}

std::string SeiRecord::Bamei() const {
    return std::string(TrimSpaces(Field(kBamei)));
}

std::string SeiRecord::UmaKigo() const {
    return CvtUmaKigo(Field(kUmaKigo));
}

std::string SeiRecord::Sex() const {
    return CvtSex(Field(kSex));
}

std::string SeiRecord::Hinsyu() const {
    return CvtHinsyu(Field(kHinsyu));
}

std::string SeiRecord::Keiro() const {
    return CvtKeiro(Field(kKeiro));
}

std::string SeiRecord::Tozai() const {
    return CvtTozai(Field(kTozai));
}

std::string SeiRecord::ChokCode() const {
    return Field(kChokCode);
}

std::string SeiRecord::Chok() const {
    return std::string(TrimSpaces(Field(kChok)));
}

std::string SeiRecord::BanusiCode() const {
    return Field(kBanusiCode);
}

std::string SeiRecord::Fukusyoku() const {
    return Field(kFukusyoku);
}

std::string SeiRecord::Futan() const {
    std::string d = DigitField(kFutan);
    // "550" gives "55.0". DigitField guarantees digits, so the slices hold digits.
    return d.empty() ? d : d.substr(0, 2) + "." + d.substr(2, 1);
}

std::string SeiRecord::KisiCode() const {
    return Field(kKisiCode);
}

std::string SeiRecord::Ijo() const {
    return CvtIjo(Field(kIjo));
}

std::string SeiRecord::Chakusa() const {
    return CvtChakusa(Field(kChakusa));
}

std::string SeiRecord::Ninki() const {
    std::string d = DigitField(kNinki);
    // "00" is shown as blank; "03" gives "3".
    return d.empty() || d == "00" ? std::string() : NoLeadingZeros(d);
}

std::string SeiRecord::ChakuWinName(int i) const {
    return Field(kWinName, i);
}

std::string SeiRecord::DataMining() const {
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"1", "前日"}, {"2", "当日"}, {"3", "直前"}};
    return Lookup(kTexts, Field(kMining));
}

namespace {
std::string GosaText(const std::string& d) {
    // "0000" and "9999" mean no value. Otherwise "0123" gives "01.23", keeping the leading zero.
    if (d.empty() || d == "0000" || d == "9999") {
        return {};
    }
    return d.substr(0, 2) + "." + d.substr(2, 2);
}
} // namespace

std::string SeiRecord::DataMiningGosaP() const {
    return GosaText(DigitField(kMiningGosaP));
}

std::string SeiRecord::DataMiningGosaM() const {
    return GosaText(DigitField(kMiningGosaM));
}

Colour SeiRecord::WakColor(int n) {
    static constexpr Colour kColours[9] = {
        Colour::FromRgb(0xFF, 0xC0, 0xC0), // 0: as 8
        Colour::FromRgb(0xFF, 0xFF, 0xFF), Colour::FromRgb(0x40, 0x40, 0x40),
        Colour::FromRgb(0xFF, 0x00, 0x00), Colour::FromRgb(0x00, 0x00, 0xFF),
        Colour::FromRgb(0xFF, 0xFF, 0x00), Colour::FromRgb(0x00, 0xFF, 0x00),
        Colour::FromRgb(0xFF, 0x80, 0x00), Colour::FromRgb(0xFF, 0xC0, 0xC0)};
    // Numbers 1 to 8 index their own entry. Any other number, such as 0 or 9, uses entry 0, which
    // has the same colour as 8.
    return n >= 1 && n <= 8 ? kColours[n] : kColours[0];
}

Colour SeiRecord::Wkcfont(int n) {
    // White text for numbers 2 to 4; black for every other number.
    return n >= 2 && n <= 4 ? Colours::White : Colours::Black;
}

// Both Properties methods call this right after their File (and Count) entries, so these names
// always appear in this order.
void SeiRecord::AddCommonRace(PropertyList& list) const {
    list.emplace_back("id", id());
    list.emplace_back("DataKubun", DataKubun());
    list.emplace_back("DataFile", FlagText(DataFile()));
    list.emplace_back("DataKubunSei", FlagText(DataKubunSei()));
    list.emplace_back("DataKubunKakutei", FlagText(DataKubunKakutei()));
    list.emplace_back("Year", Year());
    list.emplace_back("Month", Month());
    list.emplace_back("Day", Day());
    list.emplace_back("BabaNo", BabaNo());
    list.emplace_back("Kaiji", Kaiji());
    list.emplace_back("Nichi", Nichi());
    list.emplace_back("Race", Race());
    list.emplace_back("Baba", Baba());
    list.emplace_back("DateBabaRace", DateBabaRace());
    list.emplace_back("MonthDay", MonthDay());
}

// ---- JvSei ----

void JvSei::Jv_Open(const std::string& path) {
    // The record, the kept lines and the count are all reset first, so a failed open leaves File()
    // false and Count() at 0.
    Clear();
    lines_.clear();
    count_ = 0;
    auto lines = SeiLines(path);
    if (!lines) {
        return;
    }
    count_ = static_cast<int>(lines->size());
    // Loads the last line. lines_ stays empty, so a later Jv_Read does nothing.
    Take(std::move(lines->back()));
}

void JvSei::Jv_Open_LOF(const std::string& path) {
    Clear();
    lines_.clear();
    count_ = 0;
    auto lines = SeiLines(path);
    if (!lines) {
        return;
    }
    // Keeps every line for Jv_Read. Take({}) marks the buffer as loaded with an empty record, so
    // fields read "" until Jv_Read(n) picks a line.
    lines_ = std::move(*lines);
    count_ = static_cast<int>(lines_.size());
    Take({});
}

void JvSei::Jv_Read(int n) {
    // Needs a loaded buffer and a 1-based n within the kept lines; any other n leaves the current
    // record unchanged.
    if (File() && n >= 1 && n <= static_cast<int>(lines_.size())) {
        Take(lines_[static_cast<size_t>(n - 1)]);
    }
}

void JvSei::Jv_Close() {
    lines_.clear();
    // Frees the kept lines but leaves the current record and count_. Jv_Read does nothing until
    // Jv_Open_LOF runs again.
    lines_.shrink_to_fit();
}

std::string JvSei::xDate() const {
    // No separators here and slashes in JvDate; vSei uses the opposite pairing.
    return Year() + Month() + Day();
}

std::string JvSei::JvDate() const {
    return File() ? Year() + "/" + Month() + "/" + Day() : std::string();
}

std::string JvSei::UmaNo() const {
    // The raw field with its leading zero, unlike Uma.
    return Field(kUma);
}

std::string JvSei::Age() const {
    return Field(kAge);
}

std::string JvSei::Syozoku() const {
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"1", "美浦"}, {"2", "栗東"}, {"3", "地方"}, {"4", "外国"}};
    return Lookup(kTexts, Field(kTozai));
}

std::string JvSei::Banusi() const {
    return Field(kBanusi);
}

std::string JvSei::FutanW() const {
    std::string d = DigitField(kFutan);
    // A whole weight such as "550" gives the full-width form of "55". A weight such as "555" falls
    // through to Futan and gives "55.5".
    if (d.size() == 3 && d[2] == '0') {
        return ToFullWidth(d.substr(0, 2));
    }
    return Futan();
}

std::string JvSei::Blinker() const {
    // Code "0" gives a space, "1" gives "B", and any other code gives "".
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {{"0", " "}, {"1", "B"}};
    return Lookup(kTexts, Field(kBlinker));
}

std::string JvSei::Kisi() const {
    return Field(kKisi);
}

std::string JvSei::KisiBefore() const {
    return Field(kKisiBefore);
}

std::string JvSei::Minarai() const {
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"0", "  "}, {"1", "☆"}, {"2", "△"}, {"3", "▲"}};
    return Lookup(kTexts, Field(kMinarai));
}

std::string JvSei::Batai() const {
    std::string b = Field(kBatai);
    // A blank field gives "", "000" gives three spaces, "999" gives a marker, and any other
    // non-digit text gives "".
    if (b.empty() || b == "   ") {
        return {};
    }
    if (b == "000") {
        return "   ";
    }
    if (b == "999") {
        return "不 ";
    }
    return AllDigits(b) ? b : std::string();
}

std::string JvSei::Zogen() const {
    std::string sa = Field(kZogenSa);
    if (sa.empty() || sa == "   " || sa == "999" || !AllDigits(sa)) {
        return {};
    }
    // Any sign other than "-" counts as "+". For example, "-" with "012" gives "-12", padded by
    // FixRight to width 3.
    std::string sign = Field(kZogenFugo) == "-" ? "-" : "+";
    return FixRight(sign + NoLeadingZeros(sa), 3);
}

std::string JvSei::BataiZogen() const {
    std::string b = Field(kBatai);
    // Unlike Batai, "000" gives "" here. The weight is followed by the unit sign and the Zogen
    // text.
    if (b.empty() || b == "   " || b == "000") {
        return {};
    }
    if (b == "999") {
        return "計量不能";
    }
    if (!AllDigits(b)) {
        return {};
    }
    return b + "㌔" + Zogen();
}

std::string JvSei::IjoRyaku() const {
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"1", "取消"}, {"2", "発除"}, {"3", "競除"}, {"4", "中止"},
        {"5", "失格"}, {"6", "再騎"}, {"7", "降着"}};
    return Lookup(kTexts, Field(kIjo));
}

std::string JvSei::Ijo4() const {
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"1", "出走取消"}, {"2", "発走除外"},   {"3", "競走除外"}, {"4", "競走中止"},
        {"5", "失格"},     {"6", "落馬再騎乗"}, {"7", "降着"}};
    return Lookup(kTexts, Field(kIjo));
}

namespace {
// An order field of JvSei: blank gives "", "00" the abnormality, else the number.
std::string OrderText(const std::string& order, const std::string& ijoRyaku) {
    // A blank order fails AllDigits and gives "". ChakuKakutei and ChakuKakuteiRyaku both use this
    // helper, so in JvSei they give the same text.
    if (order == "00") {
        return ijoRyaku;
    }
    return AllDigits(order) ? NoLeadingZeros(order) : std::string();
}
} // namespace

std::string JvSei::ChakuNyusen() const {
    return OrderText(Field(kNyusen), IjoRyaku());
}

std::string JvSei::ChakuKakutei() const {
    return OrderText(Field(kKakutei), IjoRyaku());
}

std::string JvSei::ChakuKakuteiRyaku() const {
    return OrderText(Field(kKakutei), IjoRyaku());
}

std::string JvSei::Time() const {
    std::string d = DigitField(kTime);
    if (d.empty()) {
        return {};
    }
    if (d == "0000") {
        // "0000" gives six spaces; "1234" gives "1:23.4".
        return std::string(6, ' ');
    }
    return d.substr(0, 1) + ":" + d.substr(1, 2) + "." + d.substr(3, 1);
}

std::string JvSei::Time4() const {
    std::string d = DigitField(kTime);
    if (d.empty()) {
        return {};
    }
    if (d == "0000") {
        return std::string(8, ' ');
    }
    // The four digits are given in full width, with no separators.
    return ToFullWidth(d);
}

std::string JvSei::Corner(int i) const {
    if (i < 1 || i > 4) {
        return {};
    }
    std::string c = Field(*kCorner[i - 1]);
    // "00" gives ""; other values keep their leading zero.
    return c == "00" ? std::string() : c;
}

std::string JvSei::Odds() const {
    std::string d = DigitField(kOdds);
    if (d.empty()) {
        return {};
    }
    // "0000" gives five spaces; other values are formatted by OddsText.
    return d == "0000" ? std::string(5, ' ') : OddsText(d);
}

namespace {
// A furlong time "345" as "34.5"; "000" and "999" give `none`.
std::string HaronText(const std::string& d, const std::string& none) {
    if (d.empty()) {
        return {};
    }
    // "000" and "999" give `none`, which is four spaces in JvSei and "" in vSei. A digit-field
    // failure gives "".
    if (d == "000" || d == "999") {
        return none;
    }
    return d.substr(0, 2) + "." + d.substr(2, 1);
}
} // namespace

std::string JvSei::HaronTimeL4() const {
    return HaronText(DigitField(kHaronL4), "    ");
}

std::string JvSei::HaronTimeL3() const {
    return HaronText(DigitField(kHaronL3), "    ");
}

std::string JvSei::TimeDiff() const {
    std::string t = Field(kTimeDiff);
    if (t.empty()) {
        return {};
    }
    // Needs a sign followed by three digits. Malformed text gives five spaces; no record gives "".
    // For example, "+012" gives FixRight("+1", 3) followed by ".2".
    if (t.size() != 4 || (t[0] != '-' && t[0] != '+') || !AllDigits(t.substr(1))) {
        return std::string(5, ' ');
    }
    return FixRight(t.substr(0, 1) + NoLeadingZeros(t.substr(1, 2)), 3) + "." + t.substr(3, 1);
}

std::string JvSei::DataMiningTime() const {
    std::string d = DigitField(kMiningTime);
    // "00000" and "99999" mean no prediction.
    if (d.empty() || d == "00000" || d == "99999") {
        return {};
    }
    return MiningTimeText(d);
}

std::string JvSei::DataMiningRank() const {
    std::string r = Field(kMiningRank);
    // The rank is kept raw with its leading zero; only "00" is blanked.
    return r == "00" ? std::string() : r;
}

std::string JvSei::Kyakusitu() const {
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"1", "逃"}, {"2", "先"}, {"3", "差"}};
    std::string k = Field(kKyakusitu);
    if (k.empty()) {
        return {};
    }
    std::string text = Lookup(kTexts, k);
    // An unlisted code that is not empty gives two spaces, not "".
    return text.empty() ? "  " : text;
}

PropertyList JvSei::Properties() const {
    PropertyList list;
    // Count is the line count of the last successful open. The WakColor and Wkcfont entries do not
    // depend on the record; they list frame numbers 1 to 8 as the numbers Windows() returns.
    list.emplace_back("File", FlagText(File()));
    list.emplace_back("Count", std::to_string(Count()));
    AddCommonRace(list);
    list.emplace_back("xDate", xDate());
    list.emplace_back("JvDate", JvDate());
    list.emplace_back("Wak", Wak());
    list.emplace_back("Uma", Uma());
    list.emplace_back("UmaNo", UmaNo());
    list.emplace_back("KettoNo", KettoNo());
    list.emplace_back("Bamei", Bamei());
    list.emplace_back("UmaKigo", UmaKigo());
    list.emplace_back("Sex", Sex());
    list.emplace_back("Hinsyu", Hinsyu());
    list.emplace_back("Keiro", Keiro());
    list.emplace_back("Tozai", Tozai());
    list.emplace_back("Age", Age());
    list.emplace_back("Syozoku", Syozoku());
    list.emplace_back("ChokCode", ChokCode());
    list.emplace_back("Chok", Chok());
    list.emplace_back("BanusiCode", BanusiCode());
    list.emplace_back("Banusi", Banusi());
    list.emplace_back("Fukusyoku", Fukusyoku());
    list.emplace_back("Futan", Futan());
    list.emplace_back("FutanW", FutanW());
    list.emplace_back("Blinker", Blinker());
    list.emplace_back("KisiCode", KisiCode());
    list.emplace_back("Kisi", Kisi());
    list.emplace_back("KisiBefore", KisiBefore());
    list.emplace_back("Minarai", Minarai());
    list.emplace_back("Batai", Batai());
    list.emplace_back("Zogen", Zogen());
    list.emplace_back("BataiZogen", BataiZogen());
    list.emplace_back("Ijo", Ijo());
    list.emplace_back("IjoRyaku", IjoRyaku());
    list.emplace_back("Ijo4", Ijo4());
    list.emplace_back("ChakuNyusen", ChakuNyusen());
    list.emplace_back("ChakuKakutei", ChakuKakutei());
    list.emplace_back("ChakuKakuteiRyaku", ChakuKakuteiRyaku());
    list.emplace_back("Time", Time());
    list.emplace_back("Time4", Time4());
    list.emplace_back("Chakusa", Chakusa());
    for (int i = 1; i <= 4; ++i) {
        list.emplace_back("Corner(" + std::to_string(i) + ")", Corner(i));
    }
    list.emplace_back("Odds", Odds());
    list.emplace_back("Ninki", Ninki());
    list.emplace_back("HaronTimeL4", HaronTimeL4());
    list.emplace_back("HaronTimeL3", HaronTimeL3());
    for (int i = 1; i <= 3; ++i) {
        list.emplace_back("ChakuWinName(" + std::to_string(i) + ")", ChakuWinName(i));
    }
    list.emplace_back("TimeDiff", TimeDiff());
    list.emplace_back("DataMining", DataMining());
    list.emplace_back("DataMiningTime", DataMiningTime());
    list.emplace_back("DataMiningGosaP", DataMiningGosaP());
    list.emplace_back("DataMiningGosaM", DataMiningGosaM());
    list.emplace_back("DataMiningRank", DataMiningRank());
    list.emplace_back("Kyakusitu", Kyakusitu());
    for (int n = 1; n <= 8; ++n) {
        list.emplace_back("WakColor(" + std::to_string(n) + ")", std::to_string(WakColor(n).Windows()));
    }
    for (int n = 1; n <= 8; ++n) {
        list.emplace_back("Wkcfont(" + std::to_string(n) + ")", std::to_string(Wkcfont(n).Windows()));
    }
    return list;
}

// ---- vSei ----

vSei::vSei(std::string denDir) : denDir_(std::move(denDir)) {}

void vSei::Jv_Open(const std::string& name) {
    Clear();
    // The path is denDir_ and name joined with no separator added. The first line is loaded first,
    // and the last line replaces it when the first line's data kubun fails DataFile.
    auto lines = SeiLines(denDir_ + name);
    if (!lines) {
        return;
    }
    // The first line is copied rather than moved, so with a single line the back still holds its
    // text for the move below.
    Take(lines->front());
    if (!DataFile()) {
        Take(std::move(lines->back()));
    }
}

void vSei::Jv_Open_Loop(const std::string& path) {
    // Takes a full path and always loads the first line.
    Clear();
    auto lines = SeiLines(path);
    if (!lines) {
        return;
    }
    Take(std::move(lines->front()));
}

std::string vSei::xDate() const {
    // Slashes here and none in JvDate, the opposite of JvSei.
    return File() ? Year() + "/" + Month() + "/" + Day() : std::string();
}

std::string vSei::JvDate() const {
    return Year() + Month() + Day();
}

std::string vSei::UmaNo() const {
    std::string u = Field(kUma);
    // A blank field gives "", "00" gives the ﾄﾘｹｼ text, and digits lose their leading zero.
    if (u.empty() || u == "  ") {
        return {};
    }
    if (u == "00") {
        return "ﾄﾘｹｼ";
    }
    return AllDigits(u) ? NoLeadingZeros(u) : std::string();
}

std::string vSei::Age() const {
    std::string a = Field(kAge);
    // Without a record this stays "", because FixNum runs only on a field that was read.
    return a.empty() ? a : FixNum(a, 2);
}

std::string vSei::Syozoku() const {
    return CvtSyozoku(Field(kTozai));
}

std::string vSei::Banusi() const {
    return std::string(TrimSpaces(Field(kBanusi)));
}

std::string vSei::Blinker() const {
    std::string b = Field(kBlinker);
    // Only a code whose value is 1 gives "B"; every other code gives "".
    return !b.empty() && Val(b) == 1 ? "B" : "";
}

std::string vSei::Kisi() const {
    return std::string(TrimSpaces(Field(kKisi)));
}

std::string vSei::KisiBefore() const {
    return std::string(TrimSpaces(Field(kKisiBefore)));
}

std::string vSei::Minarai() const {
    return CvtMinarai(Field(kMinarai));
}

std::string vSei::Batai() const {
    std::string b = Field(kBatai);
    // Any other value, including blanks or non-digits, is returned as stored.
    if (b == "000") {
        return "ﾄﾘｹｼ";
    }
    if (b == "999") {
        return "計量不能";
    }
    return b;
}

std::string vSei::Zogen() const {
    std::string sa = Field(kZogenSa);
    if (sa.empty() || sa == "   ") {
        return {};
    }
    // "999" gives a marker. Otherwise the sign field is copied as stored: "+" with "004" gives
    // "+4".
    if (sa == "999") {
        return "計量不能";
    }
    if (!AllDigits(sa)) {
        return {};
    }
    return Field(kZogenFugo) + NoLeadingZeros(sa);
}

std::string vSei::IjoRyaku() const {
    return CvtIjoRyaku(Field(kIjo));
}

std::string vSei::Ijo4() const {
    return CvtIjo4(Field(kIjo));
}

std::string vSei::ChakuNyusen() const {
    std::string c = Field(kNyusen);
    // Both "" and "00" give "".
    if (c.empty() || c == "00") {
        return {};
    }
    return NoLeadingZeros(c); // two spaces give 0
}

std::string vSei::ChakuKakutei() const {
    std::string c = Field(kKakutei);
    // "00" gives the ﾄﾘｹｼ text here, while ChakuKakuteiRyaku gives the IjoRyaku text for it.
    if (c == "00") {
        return "ﾄﾘｹｼ";
    }
    return AllDigits(c) ? NoLeadingZeros(c) : std::string();
}

std::string vSei::ChakuKakuteiRyaku() const {
    std::string c = Field(kKakutei);
    if (c == "00") {
        return IjoRyaku();
    }
    return AllDigits(c) ? NoLeadingZeros(c) : std::string();
}

std::string vSei::Time() const {
    std::string d = DigitField(kTime);
    // The four raw digits; "0000" and a non-digit field both give "".
    return d == "0000" ? std::string() : d;
}

std::string vSei::Corner(int i) const {
    // Raw field text, keeping "00", unlike JvSei::Corner.
    return i >= 1 && i <= 4 ? Field(*kCorner[i - 1]) : std::string();
}

std::string vSei::Odds() const {
    std::string o = Field(kOdds);
    // "0000" gives a marker. Only four digits are formatted; anything else gives "".
    if (o == "0000") {
        return "ﾄﾘｹｼ";
    }
    return o.size() == 4 && AllDigits(o) ? OddsText(o) : std::string();
}

std::string vSei::HaronTimeL4() const {
    return HaronText(DigitField(kHaronL4), "");
}

std::string vSei::HaronTimeL3() const {
    return HaronText(DigitField(kHaronL3), "");
}

std::string vSei::TimeDiff() const {
    std::string t = Field(kTimeDiff);
    // Needs a sign followed by three digits. For example, "+012" gives "+" followed by
    // FixNum("01", 2) and ".2".
    if (t.size() != 4 || (t[0] != '-' && t[0] != '+') || !AllDigits(t.substr(1))) {
        return {};
    }
    return t.substr(0, 1) + FixNum(t.substr(1, 2), 2) + "." + t.substr(3, 1);
}

std::string vSei::DataMiningTime() const {
    // Spaces are trimmed first, so an all-blank field gives "".
    std::string d = std::string(TrimSpaces(Field(kMiningTime)));
    if (d.empty() || d == "00000" || d == "99999" || d.size() != 5 || !AllDigits(d)) {
        return {};
    }
    return MiningTimeText(d);
}

std::string vSei::DataMiningRank() const {
    std::string r = DigitField(kMiningRank);
    return r.empty() || r == "00" ? std::string() : NoLeadingZeros(r);
}

std::string vSei::DataMiningValue() const {
    std::string d = std::string(TrimSpaces(Field(kMiningTime)));
    if (d.empty() || d == "00000" || d == "99999" || d.size() != 5 || !AllDigits(d)) {
        return {};
    }
    // Minutes become seconds: "12345" gives 60 * 1 + 23 = 83, so the result is "83.45".
    int seconds = 60 * (d[0] - '0') + static_cast<int>(Val(d.substr(1, 2)));
    return std::to_string(seconds) + "." + d.substr(3, 2);
}

std::string vSei::Kyakusitu() const {
    static constexpr std::pair<std::string_view, const char*> kTexts[] = {
        {"1", "逃"}, {"2", "先"}, {"3", "差"}};
    // An unlisted code gives "" here, unlike JvSei.
    return Lookup(kTexts, Field(kKyakusitu));
}

PropertyList vSei::Properties() const {
    PropertyList list;
    // Unlike JvSei, this list has no Count, FutanW, BataiZogen or Time4 entries, and it adds
    // DataMiningValue.
    list.emplace_back("File", FlagText(File()));
    AddCommonRace(list);
    list.emplace_back("xDate", xDate());
    list.emplace_back("JvDate", JvDate());
    list.emplace_back("Wak", Wak());
    list.emplace_back("Uma", Uma());
    list.emplace_back("UmaNo", UmaNo());
    list.emplace_back("KettoNo", KettoNo());
    list.emplace_back("Bamei", Bamei());
    list.emplace_back("UmaKigo", UmaKigo());
    list.emplace_back("Sex", Sex());
    list.emplace_back("Hinsyu", Hinsyu());
    list.emplace_back("Keiro", Keiro());
    list.emplace_back("Tozai", Tozai());
    list.emplace_back("Age", Age());
    list.emplace_back("Syozoku", Syozoku());
    list.emplace_back("ChokCode", ChokCode());
    list.emplace_back("Chok", Chok());
    list.emplace_back("BanusiCode", BanusiCode());
    list.emplace_back("Banusi", Banusi());
    list.emplace_back("Fukusyoku", Fukusyoku());
    list.emplace_back("Futan", Futan());
    list.emplace_back("Blinker", Blinker());
    list.emplace_back("KisiCode", KisiCode());
    list.emplace_back("Kisi", Kisi());
    list.emplace_back("KisiBefore", KisiBefore());
    list.emplace_back("Minarai", Minarai());
    list.emplace_back("Batai", Batai());
    list.emplace_back("Zogen", Zogen());
    list.emplace_back("Ijo", Ijo());
    list.emplace_back("IjoRyaku", IjoRyaku());
    list.emplace_back("Ijo4", Ijo4());
    list.emplace_back("ChakuNyusen", ChakuNyusen());
    list.emplace_back("ChakuKakutei", ChakuKakutei());
    list.emplace_back("ChakuKakuteiRyaku", ChakuKakuteiRyaku());
    list.emplace_back("Time", Time());
    list.emplace_back("Chakusa", Chakusa());
    for (int i = 1; i <= 4; ++i) {
        list.emplace_back("Corner(" + std::to_string(i) + ")", Corner(i));
    }
    list.emplace_back("Odds", Odds());
    list.emplace_back("Ninki", Ninki());
    list.emplace_back("HaronTimeL4", HaronTimeL4());
    list.emplace_back("HaronTimeL3", HaronTimeL3());
    for (int i = 1; i <= 3; ++i) {
        list.emplace_back("ChakuWinName(" + std::to_string(i) + ")", ChakuWinName(i));
    }
    list.emplace_back("TimeDiff", TimeDiff());
    list.emplace_back("DataMining", DataMining());
    list.emplace_back("DataMiningTime", DataMiningTime());
    list.emplace_back("DataMiningGosaP", DataMiningGosaP());
    list.emplace_back("DataMiningGosaM", DataMiningGosaM());
    list.emplace_back("DataMiningRank", DataMiningRank());
    list.emplace_back("DataMiningValue", DataMiningValue());
    list.emplace_back("Kyakusitu", Kyakusitu());
    for (int n = 1; n <= 8; ++n) {
        list.emplace_back("WakColor(" + std::to_string(n) + ")", std::to_string(WakColor(n).Windows()));
    }
    for (int n = 1; n <= 8; ++n) {
        list.emplace_back("Wkcfont(" + std::to_string(n) + ")", std::to_string(Wkcfont(n).Windows()));
    }
    return list;
}

} // namespace pw
