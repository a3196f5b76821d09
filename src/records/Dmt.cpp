/*
 * Loads one DM record and answers each entry's predicted time, error range and time rank as text.
 * Every field read goes through Entry or DigitEntry, which give "" for a missing record, an entry
 * the field lacks, or a field cut short. Time_Ninki fills rank_ from the time fields, and
 * DataMiningRank only reports what it stored. Jv_Open zeroes rank_, so Time_Ninki must run again
 * after each open before ranks mean anything.
 */
#include "records/Dmt.h"

#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/FixedText.h"
#include "text/Val.h"

#include <algorithm>
#include <utility>

namespace pw {

namespace {

constexpr const FieldLayout& kDataKubun = LayoutField("DM", "データ区分");
constexpr const FieldLayout& kTime = LayoutField("DM", "マイニング予想.予想走破タイム");
constexpr const FieldLayout& kGosaP = LayoutField("DM", "マイニング予想.予想誤差+");
constexpr const FieldLayout& kGosaM = LayoutField("DM", "マイニング予想.予想誤差-");

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A field of the record, or "" when the record is too short for it.
std::string Entry(const RecordBuffer& rec, const FieldLayout& field, int i) {
    // A record shorter than the field's end, or an index the field has no entry for, gives ""
    // rather than a partial or out-of-range read.
    if (!rec.File() || !field.HasEntry(i) ||
        static_cast<int>(FieldBytes(rec.Bytes(), field, i).size()) < field.length) {
        return {};
    }
    return FieldText(rec.Bytes(), field, i);
}

// A field that must hold digits only: its text when it is the field's whole
// width of ASCII digits, else "". A field whose bytes are not CP932 comes out
// of the conversion shorter and is no number.
std::string DigitEntry(const RecordBuffer& rec, const FieldLayout& field, int i) {
    std::string text = Entry(rec, field, i);
    // The length check runs on the converted text, so a field that shrank in conversion fails it
    // even when its remaining characters are digits.
    return static_cast<int>(text.size()) == field.length && AllDigits(text) ? text : std::string();
}

} // namespace

vDmt::vDmt(std::string denDir) : denDir_(std::move(denDir)) {}

void vDmt::Jv_Open(const std::string& path) {
    // Ranks from an earlier file would otherwise survive into this one.
    rank_.fill(0);
    rec_.Load(denDir_ + path, ExpectedLength("DM"));
}

void vDmt::Time_Ninki(int tosu) {
    rank_.fill(0);
    // Clamping keeps every index inside t and rank_; a negative count becomes 0 and leaves all
    // ranks at 0.
    tosu = std::clamp(tosu, 0, kEntries);
    std::array<double, kEntries + 1> t{};
    for (int i = 1; i <= tosu; ++i) {
        std::string time = DigitEntry(rec_, kTime, i);
        // A blank or non-digit field becomes 0, which the ranking treats as no time. Unlike Time,
        // this reads the digits directly, so 00000 counts as no time but 99999 ranks as the
        // slowest time.
        t[static_cast<size_t>(i)] = time.empty() ? 0 : Val(time);
    }
    for (int i = 1; i <= tosu; ++i) {
        const double ti = t[static_cast<size_t>(i)];
        if (ti <= 0) {
            // An entry without a time gets the runner count, so it sorts after every timed entry.
            rank_[static_cast<size_t>(i)] = static_cast<short>(tosu);
            continue;
        }
        // The rank is 1 plus the number of timed entries strictly faster. For times 13456, 13456
        // and 13500 the ranks are 1, 1 and 3.
        int rank = 1;
        for (int j = 1; j <= tosu; ++j) {
            const double tj = t[static_cast<size_t>(j)];
            if (j != i && tj > 0 && tj < ti) {
                ++rank;
            }
        }
        rank_[static_cast<size_t>(i)] = static_cast<short>(rank);
    }
}

std::string vDmt::Time(int i) const {
    std::string d = DigitEntry(rec_, kTime, i);
    // 00000 and 99999 are treated as no time, the same as a blank field.
    return d != "00000" && d != "99999" ? d : std::string();
}

std::string vDmt::DataMiningTime(int i) const {
    std::string d = Time(i);
    // Five digits d, mm, ss become "d.mm:ss": 13456 gives "1.34:56".
    return d.empty() ? d : d.substr(0, 1) + "." + d.substr(1, 2) + ":" + d.substr(3, 2);
}

std::string vDmt::DataMiningValue(int i) const {
    std::string d = Time(i);
    if (d.empty()) {
        return d;
    }
    // Minutes times 60 plus the two-digit seconds, then the fraction: 13456 gives 60 + 34 = 94,
    // then ".56", so "94.56".
    return std::to_string(60 * (d[0] - '0') + (d[1] - '0') * 10 + (d[2] - '0')) + "." + d.substr(3, 2);
}

std::string vDmt::Gosa(int i, bool plus) const {
    std::string time = Entry(rec_, kTime, i);
    // The raw time field is checked only for being all spaces or empty. A time that is present but
    // not digits still lets the error through.
    if (time.find_first_not_of(' ') == std::string::npos) {
        return {};
    }
    std::string e = DigitEntry(rec_, plus ? kGosaP : kGosaM, i);
    if (e.empty()) {
        return {};
    }
    // The first two digits are the whole part and the last two the fraction.
    return FixNum(e.substr(0, 2), 2) + "." + e.substr(2, 2);
}

std::string vDmt::DataMiningGosaP(int i) const {
    return Gosa(i, true);
}

std::string vDmt::DataMiningGosaM(int i) const {
    return Gosa(i, false);
}

std::string vDmt::DataMiningRank(int i) const {
    // This guards the index into rank_; without an open record every rank reads "".
    if (!File() || i < 1 || i > kEntries) {
        return {};
    }
    return std::to_string(rank_[static_cast<size_t>(i)]);
}

std::string vDmt::DataKubunTEXT() const {
    // The data kind is read from entry 1.
    std::string k = Entry(rec_, kDataKubun, 1);
    if (k == "1") {
        return "前日";
    }
    if (k == "2") {
        return "当日";
    }
    if (k == "3") {
        return "直前";
    }
    return {};
}

PropertyList vDmt::Properties() const {
    PropertyList list;
    list.emplace_back("File", FlagText(File()));
    list.emplace_back("DataKubunTEXT", DataKubunTEXT());
    // Adds name(i) for each entry 1..18, so every field gets 18 properties.
    auto each = [&list](const char* name, auto get) {
        for (int i = 1; i <= kEntries; ++i) {
            list.emplace_back(std::string(name) + "(" + std::to_string(i) + ")", get(i));
        }
    };
    each("DataMiningTime", [this](int i) { return DataMiningTime(i); });
    each("DataMiningValue", [this](int i) { return DataMiningValue(i); });
    each("DataMiningGosaP", [this](int i) { return DataMiningGosaP(i); });
    each("DataMiningGosaM", [this](int i) { return DataMiningGosaM(i); });
    each("DataMiningRank", [this](int i) { return DataMiningRank(i); });
    return list;
}

} // namespace pw
