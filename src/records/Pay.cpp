/*
 * Reads one race's payout record from a RecordBuffer and formats its fields as text. Every field
 * is a FieldLayout found in the HR layout table by name. The bet-type getters share four helpers,
 * chosen through the BetFields triples: Horse, Horses, Payout and Ninki. Properties calls every
 * getter over fixed entry counts to build one flat list. JvPay and vPay differ only in the path
 * they build and in which record Load keeps.
 */
#include "records/Pay.h"

#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/Cvt.h"
#include "text/FixedText.h"
#include "text/Sjis.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <algorithm>
#include <utility>

namespace pw {
namespace {

// Each constant refers to the HR layout entry found by record type and field name. Getters read
// bytes only through these entries' positions and lengths.
constexpr const FieldLayout& kId = LayoutField("HR", "レコード種別ID");
constexpr const FieldLayout& kDataKubun = LayoutField("HR", "データ区分");
constexpr const FieldLayout& kMakeDate = LayoutField("HR", "データ作成年月日");
constexpr const FieldLayout& kYear = LayoutField("HR", "開催年");
constexpr const FieldLayout& kMonthDay = LayoutField("HR", "開催月日");
constexpr const FieldLayout& kBaba = LayoutField("HR", "競馬場コード");
constexpr const FieldLayout& kKaiji = LayoutField("HR", "開催回");
constexpr const FieldLayout& kNichi = LayoutField("HR", "開催日目");
constexpr const FieldLayout& kRace = LayoutField("HR", "レース番号");
constexpr const FieldLayout& kToroku = LayoutField("HR", "登録頭数");
constexpr const FieldLayout& kSyusso = LayoutField("HR", "出走頭数");
constexpr const FieldLayout& kHenkanUma = LayoutField("HR", "返還馬番情報");
constexpr const FieldLayout& kHenkanWak = LayoutField("HR", "返還枠番情報");
constexpr const FieldLayout& kHenkanDoWak = LayoutField("HR", "返還同枠情報");
// Only the first refund flag is looked up by name. Henkan reaches the other eight by adding an
// offset to its position.
constexpr const FieldLayout& kHenkanFirst = LayoutField("HR", "返還フラグ 単勝");

// The fields of one bet type: the combination, the payout and the popularity
// of each entry.
struct BetFields {
    // Held as references, so each triple points at the shared layout entries and copies nothing.
    const FieldLayout& combination;
    const FieldLayout& pay;
    const FieldLayout& ninki;
};

constexpr BetFields kTan{LayoutField("HR", "単勝払戻.馬番"), LayoutField("HR", "単勝払戻.払戻金"),
                         LayoutField("HR", "単勝払戻.人気順")};
constexpr BetFields kFuk{LayoutField("HR", "複勝払戻.馬番"), LayoutField("HR", "複勝払戻.払戻金"),
                         LayoutField("HR", "複勝払戻.人気順")};
constexpr BetFields kWak{LayoutField("HR", "枠連払戻.組番"), LayoutField("HR", "枠連払戻.払戻金"),
                         LayoutField("HR", "枠連払戻.人気順")};
constexpr BetFields kUma{LayoutField("HR", "馬連払戻.組番"), LayoutField("HR", "馬連払戻.払戻金"),
                         LayoutField("HR", "馬連払戻.人気順")};
constexpr BetFields kWide{LayoutField("HR", "ワイド払戻.組番"), LayoutField("HR", "ワイド払戻.払戻金"),
                          LayoutField("HR", "ワイド払戻.人気順")};
constexpr BetFields kTan2{LayoutField("HR", "馬単払戻.組番"), LayoutField("HR", "馬単払戻.払戻金"),
                          LayoutField("HR", "馬単払戻.人気順")};
constexpr BetFields kFuk3{LayoutField("HR", "3連複払戻.組番"), LayoutField("HR", "3連複払戻.払戻金"),
                          LayoutField("HR", "3連複払戻.人気順")};
constexpr BetFields kTan3{LayoutField("HR", "3連単払戻.組番"), LayoutField("HR", "3連単払戻.払戻金"),
                          LayoutField("HR", "3連単払戻.人気順")};

// The no-sale and special-payout flags of the eight bet types, in the order
// Tan, Fuk, Wak, Uma, Wide, Tan2, Fuk3, Tan3.
constexpr const FieldLayout* kFuseiritu[] = {
    &LayoutField("HR", "不成立フラグ 単勝"),   &LayoutField("HR", "不成立フラグ 複勝"),
    &LayoutField("HR", "不成立フラグ 枠連"),   &LayoutField("HR", "不成立フラグ 馬連"),
    &LayoutField("HR", "不成立フラグ ワイド"), &LayoutField("HR", "不成立フラグ 馬単"),
    &LayoutField("HR", "不成立フラグ 3連複"),  &LayoutField("HR", "不成立フラグ 3連単"),
};
constexpr const FieldLayout* kTokubarai[] = {
    &LayoutField("HR", "特払フラグ 単勝"),   &LayoutField("HR", "特払フラグ 複勝"),
    &LayoutField("HR", "特払フラグ 枠連"),   &LayoutField("HR", "特払フラグ 馬連"),
    &LayoutField("HR", "特払フラグ ワイド"), &LayoutField("HR", "特払フラグ 馬単"),
    &LayoutField("HR", "特払フラグ 3連複"),  &LayoutField("HR", "特払フラグ 3連単"),
};

// Passed to every Load as the record's line length.
constexpr int kLineLength = 719;

// Also true for an empty view, so a field missing from a short record counts as blank.
bool Blank(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// The bytes of entry i of a field, or nothing when i is outside the field.
std::string_view EntryBytes(const RecordBuffer& buffer, const FieldLayout& field, int i) {
    // HasEntry rejects i below 1 or beyond the field's entry count. An out-of-range index
    // therefore yields an empty view, and every getter returns "", never bytes of a neighbouring
    // field.
    if (!field.HasEntry(i)) {
        return {};
    }
    return FieldBytes(buffer.Bytes(), field, i);
}

// Whether the entry's first horse (or bracket) field holds a number; "00",
// blanks and damaged fields mark an unused entry.
bool Used(std::string_view combination, int width) {
    // Only the first number of the combination is tested. An entry whose first horse is "00"
    // counts as unused even if later bytes hold digits. An entry with a valid first horse counts
    // as used even if later horses are blank.
    return Val(combination.substr(0, std::min<size_t>(combination.size(), static_cast<size_t>(width)))) > 0;
}

// Horse k (0-based) of a combination of two-byte horse numbers, in 2 columns;
// "" when the entry is unused.
std::string Horse(const RecordBuffer& buffer, const FieldLayout& field, int i, size_t k) {
    std::string_view c = EntryBytes(buffer, field, i);
    // The size check covers records cut short. Horse k needs 2k + 2 bytes, so the second horse (k
    // = 1) needs 4.
    if (!Used(c, 2) || c.size() < 2 * k + 2) {
        return {};
    }
    return FixNum(c.substr(2 * k, 2), 2);
}

// The horses of a combination in 2 columns joined by "-".
std::string Horses(const RecordBuffer& buffer, const FieldLayout& field, int i) {
    std::string_view c = EntryBytes(buffer, field, i);
    if (!Used(c, 2)) {
        return {};
    }
    std::string out;
    // The horse count comes from the field length: a 4-byte combination gives 2 horses and a
    // 6-byte one gives 3. For "0312", each 2-byte part goes through FixNum, giving " 3" and "12",
    // joined as " 3-12".
    for (size_t k = 0; k < static_cast<size_t>(field.length / 2); ++k) {
        if (k > 0) {
            out += "-";
        }
        // A part beyond the end of a short record is passed as empty, so the dash count still
        // follows the field length.
        out += FixNum(k * 2 < c.size() ? c.substr(k * 2, 2) : std::string_view(), 2);
    }
    return out;
}

std::string Bracket(const RecordBuffer& buffer, int i, size_t k) {
    std::string_view c = EntryBytes(buffer, kWak.combination, i);
    // Brackets are single bytes. A '0', a space or a missing byte means no bracket in that
    // position.
    if (c.size() <= k || c[k] == '0' || c[k] == ' ') {
        return {};
    }
    return FromSjis(c.substr(k, 1));
}

std::string Payout(const RecordBuffer& buffer, const BetFields& bet, int i) {
    // A payout keeps the full width of its field. Blank or missing bytes give "" before any number
    // is formatted.
    std::string_view p = EntryBytes(buffer, bet.pay, i);
    if (Blank(p)) {
        return {};
    }
    return FixNum(p, bet.pay.length);
}

std::string Ninki(const RecordBuffer& buffer, const BetFields& bet, int i) {
    // A zero, blank or missing popularity all give a Val result of 0 or less and so an empty
    // string.
    double n = Val(EntryBytes(buffer, bet.ninki, i));
    return n > 0 ? NumberText(n) : std::string();
}

std::string Flag(const RecordBuffer& buffer, const FieldLayout& field) {
    return FieldText(buffer.Bytes(), field);
}

// Character n (1-based) of a flag field, as stored.
std::string FlagAt(const RecordBuffer& buffer, const FieldLayout& field, int n) {
    // Only positions inside the flag field are read. This keeps HenkanUma, HenkanWak and
    // HenkanDoWak from reading past their own fields.
    if (n < 1 || n > field.length) {
        return {};
    }
    // Layout positions are 1-based, so character n starts at pos + n - 1.
    return buffer.Text(field.pos + n - 1, 1);
}

} // namespace

std::string PayRecord::Year() const {
    return FieldText(buffer_.Bytes(), kYear);
}
std::string PayRecord::Month() const {
    // Month and day share one field: the first two bytes are the month and the next two are the
    // day.
    return buffer_.Text(kMonthDay.pos, 2);
}
std::string PayRecord::Day() const {
    return buffer_.Text(kMonthDay.pos + 2, 2);
}
std::string PayRecord::BabaNo() const {
    return FieldText(buffer_.Bytes(), kBaba);
}
std::string PayRecord::Baba() const {
    return CvtBaba(BabaNo());
}
std::string PayRecord::Kaiji() const {
    return FieldText(buffer_.Bytes(), kKaiji);
}
std::string PayRecord::Nichi() const {
    return FieldText(buffer_.Bytes(), kNichi);
}
std::string PayRecord::Race() const {
    return FieldText(buffer_.Bytes(), kRace);
}
std::string PayRecord::xDate() const {
    return Year() + Month() + Day();
}

std::string PayRecord::JraDate() const {
    // Without the File check, a closed record would give the separators alone, "//".
    return File() ? Year() + "/" + Month() + "/" + Day() : std::string();
}

std::string PayRecord::DateBabaRace() const {
    return xDate() + BabaNo() + Race();
}
std::string PayRecord::TorokuTosu() const {
    return FieldText(buffer_.Bytes(), kToroku);
}
std::string PayRecord::SyussoTosu() const {
    return FieldText(buffer_.Bytes(), kSyusso);
}

std::string PayRecord::Tosu() const {
    std::string toroku = TorokuTosu();
    // An entered count of "00" falls back to the started count. Any other value, including blanks,
    // is returned as is.
    return toroku == "00" ? SyussoTosu() : toroku;
}

std::string PayRecord::id() const {
    return FieldText(buffer_.Bytes(), kId);
}
std::string PayRecord::DataKubun() const {
    return FieldText(buffer_.Bytes(), kDataKubun);
}

std::string PayRecord::MakeDate() const {
    if (!File()) {
        return {};
    }
    std::string d = FieldText(buffer_.Bytes(), kMakeDate);
    // A value that is not exactly 8 characters is returned trimmed and not split. Only an
    // 8-character yyyymmdd becomes yyyy/mm/dd.
    if (d.size() != 8) {
        return std::string(TrimSpaces(d));
    }
    return d.substr(0, 4) + "/" + d.substr(4, 2) + "/" + d.substr(6, 2);
}

std::string PayRecord::Tan(int i) const {
    return Horse(buffer_, kTan.combination, i, 0);
}
std::string PayRecord::Fuk(int i) const {
    return Horse(buffer_, kFuk.combination, i, 0);
}

std::string PayRecord::Wak(int i) const {
    // Only the first bracket is checked for use. The second byte is appended as stored, so the
    // stored "35" gives "3-5".
    std::string first = Bracket(buffer_, i, 0);
    if (first.empty()) {
        return {};
    }
    std::string_view c = EntryBytes(buffer_, kWak.combination, i);
    return first + "-" + (c.size() > 1 ? FromSjis(c.substr(1, 1)) : std::string());
}

std::string PayRecord::Wak1(int i) const {
    return Bracket(buffer_, i, 0);
}
std::string PayRecord::Wak2(int i) const {
    return Bracket(buffer_, i, 1);
}
std::string PayRecord::Uma(int i) const {
    return Horses(buffer_, kUma.combination, i);
}
std::string PayRecord::Wide(int i) const {
    return Horses(buffer_, kWide.combination, i);
}
std::string PayRecord::Tan2(int i) const {
    return Horses(buffer_, kTan2.combination, i);
}
std::string PayRecord::Fuk3(int i) const {
    return Horses(buffer_, kFuk3.combination, i);
}
std::string PayRecord::Tan3(int i) const {
    return Horses(buffer_, kTan3.combination, i);
}
std::string PayRecord::Uma1(int i) const {
    return Horse(buffer_, kUma.combination, i, 0);
}
std::string PayRecord::Uma2(int i) const {
    return Horse(buffer_, kUma.combination, i, 1);
}
std::string PayRecord::Wide1(int i) const {
    return Horse(buffer_, kWide.combination, i, 0);
}
std::string PayRecord::Wide2(int i) const {
    return Horse(buffer_, kWide.combination, i, 1);
}
std::string PayRecord::Tan2_Uma1(int i) const {
    return Horse(buffer_, kTan2.combination, i, 0);
}
std::string PayRecord::Tan2_Uma2(int i) const {
    return Horse(buffer_, kTan2.combination, i, 1);
}
std::string PayRecord::Fuk3_Uma1(int i) const {
    return Horse(buffer_, kFuk3.combination, i, 0);
}
std::string PayRecord::Fuk3_Uma2(int i) const {
    return Horse(buffer_, kFuk3.combination, i, 1);
}
std::string PayRecord::Fuk3_Uma3(int i) const {
    return Horse(buffer_, kFuk3.combination, i, 2);
}
std::string PayRecord::Tan3_Uma1(int i) const {
    return Horse(buffer_, kTan3.combination, i, 0);
}
std::string PayRecord::Tan3_Uma2(int i) const {
    return Horse(buffer_, kTan3.combination, i, 1);
}
std::string PayRecord::Tan3_Uma3(int i) const {
    return Horse(buffer_, kTan3.combination, i, 2);
}

std::string PayRecord::TanPay(int i) const {
    return Payout(buffer_, kTan, i);
}
std::string PayRecord::FukPay(int i) const {
    return Payout(buffer_, kFuk, i);
}
std::string PayRecord::WakPay(int i) const {
    return Payout(buffer_, kWak, i);
}
std::string PayRecord::UmaPay(int i) const {
    return Payout(buffer_, kUma, i);
}
std::string PayRecord::WidePay(int i) const {
    return Payout(buffer_, kWide, i);
}
std::string PayRecord::Tan2Pay(int i) const {
    return Payout(buffer_, kTan2, i);
}
std::string PayRecord::Fuk3Pay(int i) const {
    return Payout(buffer_, kFuk3, i);
}
std::string PayRecord::Tan3Pay(int i) const {
    return Payout(buffer_, kTan3, i);
}

std::string PayRecord::TanNinki(int i) const {
    return Ninki(buffer_, kTan, i);
}
std::string PayRecord::FukNinki(int i) const {
    return Ninki(buffer_, kFuk, i);
}
std::string PayRecord::WakNinki(int i) const {
    return Ninki(buffer_, kWak, i);
}
std::string PayRecord::UmaNinki(int i) const {
    return Ninki(buffer_, kUma, i);
}
std::string PayRecord::WideNinki(int i) const {
    return Ninki(buffer_, kWide, i);
}
std::string PayRecord::Tan2Ninki(int i) const {
    return Ninki(buffer_, kTan2, i);
}
std::string PayRecord::Fuk3Ninki(int i) const {
    return Ninki(buffer_, kFuk3, i);
}
std::string PayRecord::Tan3Ninki(int i) const {
    return Ninki(buffer_, kTan3, i);
}

std::string PayRecord::FuseirituTan() const {
    return Flag(buffer_, *kFuseiritu[0]);
}
std::string PayRecord::FuseirituFuk() const {
    return Flag(buffer_, *kFuseiritu[1]);
}
std::string PayRecord::FuseirituWak() const {
    return Flag(buffer_, *kFuseiritu[2]);
}
std::string PayRecord::FuseirituUma() const {
    return Flag(buffer_, *kFuseiritu[3]);
}
std::string PayRecord::FuseirituWide() const {
    return Flag(buffer_, *kFuseiritu[4]);
}
std::string PayRecord::FuseirituTan2() const {
    return Flag(buffer_, *kFuseiritu[5]);
}
std::string PayRecord::FuseirituFuk3() const {
    return Flag(buffer_, *kFuseiritu[6]);
}
std::string PayRecord::FuseirituTan3() const {
    return Flag(buffer_, *kFuseiritu[7]);
}
std::string PayRecord::TokubaraiTan() const {
    return Flag(buffer_, *kTokubarai[0]);
}
std::string PayRecord::TokubaraiFuk() const {
    return Flag(buffer_, *kTokubarai[1]);
}
std::string PayRecord::TokubaraiWak() const {
    return Flag(buffer_, *kTokubarai[2]);
}
std::string PayRecord::TokubaraiUma() const {
    return Flag(buffer_, *kTokubarai[3]);
}
std::string PayRecord::TokubaraiWide() const {
    return Flag(buffer_, *kTokubarai[4]);
}
std::string PayRecord::TokubaraiTan2() const {
    return Flag(buffer_, *kTokubarai[5]);
}
std::string PayRecord::TokubaraiFuk3() const {
    return Flag(buffer_, *kTokubarai[6]);
}
std::string PayRecord::TokubaraiTan3() const {
    return Flag(buffer_, *kTokubarai[7]);
}

std::string PayRecord::Henkan(int i) const {
    // The nine refund flags follow one another from the win flag on.
    if (i < 1 || i > 9) {
        return {};
    }
    // Only the exact character "1" gives the refund text. Any other stored value, including a
    // space, gives "".
    return buffer_.Text(kHenkanFirst.pos + i - 1, 1) == "1" ? "返還あり" : "";
}

std::string PayRecord::HenkanUma(int h) const {
    return FlagAt(buffer_, kHenkanUma, h);
}
std::string PayRecord::HenkanWak(int b) const {
    return FlagAt(buffer_, kHenkanWak, b);
}
std::string PayRecord::HenkanDoWak(int b) const {
    return FlagAt(buffer_, kHenkanDoWak, b);
}

PropertyList PayRecord::Properties() const {
    PropertyList p = {
        {"File", FlagText(File())},
        {"Year", Year()},
        {"Month", Month()},
        {"Day", Day()},
        {"BabaNo", BabaNo()},
        {"Kaiji", Kaiji()},
        {"Nichi", Nichi()},
        {"Race", Race()},
        {"Baba", Baba()},
        {"xDate", xDate()},
        {"JraDate", JraDate()},
        {"DateBabaRace", DateBabaRace()},
        {"TorokuTosu", TorokuTosu()},
        {"SyussoTosu", SyussoTosu()},
        {"Tosu", Tosu()},
        {"id", id()},
        {"DataKubun", DataKubun()},
        {"MakeDate", MakeDate()},
    };
    using Getter = std::string (PayRecord::*)(int) const;
    // The lambda appends "name(i)" for i = 1..count by calling the getter through a member
    // pointer. Counts past a field's entries still appear, with the value "" from HasEntry.
    auto add = [&](const char* name, Getter get, int count) {
        for (int i = 1; i <= count; ++i) {
            p.emplace_back(std::string(name) + "(" + std::to_string(i) + ")", (this->*get)(i));
        }
    };
    // These counts match the entry ranges in the header, so the list's length and order are fixed
    // whatever the record holds.
    add("Tan", &PayRecord::Tan, 3);
    add("Fuk", &PayRecord::Fuk, 5);
    add("Wak", &PayRecord::Wak, 3);
    add("Wak1", &PayRecord::Wak1, 3);
    add("Wak2", &PayRecord::Wak2, 3);
    add("Uma", &PayRecord::Uma, 3);
    add("Wide", &PayRecord::Wide, 7);
    add("Tan2", &PayRecord::Tan2, 6);
    add("Fuk3", &PayRecord::Fuk3, 3);
    add("Tan3", &PayRecord::Tan3, 6);
    add("Uma1", &PayRecord::Uma1, 3);
    add("Uma2", &PayRecord::Uma2, 3);
    add("Wide1", &PayRecord::Wide1, 7);
    add("Wide2", &PayRecord::Wide2, 7);
    add("Tan2_Uma1", &PayRecord::Tan2_Uma1, 6);
    add("Tan2_Uma2", &PayRecord::Tan2_Uma2, 6);
    add("Fuk3_Uma1", &PayRecord::Fuk3_Uma1, 3);
    add("Fuk3_Uma2", &PayRecord::Fuk3_Uma2, 3);
    add("Fuk3_Uma3", &PayRecord::Fuk3_Uma3, 3);
    add("Tan3_Uma1", &PayRecord::Tan3_Uma1, 6);
    add("Tan3_Uma2", &PayRecord::Tan3_Uma2, 6);
    add("Tan3_Uma3", &PayRecord::Tan3_Uma3, 6);
    add("TanPay", &PayRecord::TanPay, 3);
    add("FukPay", &PayRecord::FukPay, 5);
    add("WakPay", &PayRecord::WakPay, 3);
    add("UmaPay", &PayRecord::UmaPay, 3);
    add("WidePay", &PayRecord::WidePay, 7);
    add("Tan2Pay", &PayRecord::Tan2Pay, 6);
    add("Fuk3Pay", &PayRecord::Fuk3Pay, 3);
    add("Tan3Pay", &PayRecord::Tan3Pay, 6);
    add("TanNinki", &PayRecord::TanNinki, 3);
    add("FukNinki", &PayRecord::FukNinki, 5);
    add("WakNinki", &PayRecord::WakNinki, 3);
    add("UmaNinki", &PayRecord::UmaNinki, 3);
    add("WideNinki", &PayRecord::WideNinki, 7);
    add("Tan2Ninki", &PayRecord::Tan2Ninki, 6);
    add("Fuk3Ninki", &PayRecord::Fuk3Ninki, 3);
    add("Tan3Ninki", &PayRecord::Tan3Ninki, 6);
    static constexpr const char* kBets[] = {"Tan", "Fuk", "Wak", "Uma", "Wide", "Tan2", "Fuk3", "Tan3"};
    // Property names are built by joining the flag kind to kBets[k]. That relies on kFuseiritu and
    // kTokubarai following the same bet order.
    for (int k = 0; k < 8; ++k) {
        p.emplace_back(std::string("Fuseiritu") + kBets[k], Flag(buffer_, *kFuseiritu[k]));
    }
    for (int k = 0; k < 8; ++k) {
        p.emplace_back(std::string("Tokubarai") + kBets[k], Flag(buffer_, *kTokubarai[k]));
    }
    add("Henkan", &PayRecord::Henkan, 9);
    // These counts come from each flag field's length, so every stored flag character gets its own
    // numbered property.
    add("HenkanUma", &PayRecord::HenkanUma, kHenkanUma.length);
    add("HenkanWak", &PayRecord::HenkanWak, kHenkanWak.length);
    add("HenkanDoWak", &PayRecord::HenkanDoWak, kHenkanDoWak.length);
    return p;
}

void JvPay::Jv_Open(const std::string& path) {
    // No Pick is given here, and JvPay keeps the file's last record, unlike vPay.
    buffer_.Load(path, kLineLength);
}

vPay::vPay(std::string denDir) : denDir_(std::move(denDir)) {}

void vPay::Jv_Open(const std::string& name) {
    // The folder and name are joined with no separator, so denDir_ must already end with "/".
    // Pick::First keeps the file's first record.
    buffer_.Load(denDir_ + name + ".txt", kLineLength, RecordBuffer::Pick::First);
}

} // namespace pw
