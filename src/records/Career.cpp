/*
 * Reads one horse's career record through a fixed-width layout chosen by id. It returns text
 * fields, place counts and derived summaries. Fields are found by name in the layout; every read
 * returns empty or 0 when no record is loaded or the line is too short. Counts for places 1..3 are
 * capped at 99. RecordOf folds chosen count groups into a "1st-2nd-3rd-rest" string, which the
 * surface, going and direction summaries reuse by selecting groups. AddCommon lists the plain
 * fields under their method names.
 */
#include "records/Career.h"

#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "text/FixedText.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <array>

namespace pw {

namespace {

// Seven surface-and-direction groups: c = 1..7 selects index c - 1, where 1..3 are turf, 4..6 dirt
// and 7 is jump.
constexpr std::array<std::string_view, 7> kBabaGroups = {
    "芝直着回数", "芝右着回数", "芝左着回数", "ダ直着回数", "ダ右着回数", "ダ左着回数", "障害着回数"};
// Twelve going groups, four per surface in the order 良, 稍, 重, 不: turf 1..4, dirt 5..8, jump 9..12.
constexpr std::array<std::string_view, 12> kJotaiGroups = {
    "芝良着回数", "芝稍着回数", "芝重着回数", "芝不着回数", "ダ良着回数", "ダ稍着回数",
    "ダ重着回数", "ダ不着回数", "障良着回数", "障稍着回数", "障重着回数", "障不着回数"};

} // namespace

// The first three counts are fixed to width 2 and the rest to width 3 through FixNum, joined by
// hyphens.
std::string ChakuRecordString(int first, int second, int third, int rest) {
    return FixNum(first, 2) + "-" + FixNum(second, 2) + "-" + FixNum(third, 2) + "-" + FixNum(rest, 3);
}

// The comparison is false for NaN and for values beyond ±1e9, which then give 0 instead of an
// out-of-range cast; 12.7 becomes 12.
int CareerRecord::Whole(std::string_view text) {
    double v = Val(text);
    if (!(v > -1e9 && v < 1e9)) {
        return 0;
    }
    return static_cast<int>(v);
}

// The layout is looked up once by id and kept as a pointer for every later field lookup.
CareerRecord::CareerRecord(std::string_view id) : layout_(&Layout(id)) {}

bool CareerRecord::Open(const std::string& path) {
    return rec_.Load(path, layout_->lineLength);
}

// A name missing from the layout is reported through detail::ThrowUnknownField instead of being
// read.
const FieldLayout& CareerRecord::Named(std::string_view name) const {
    const FieldLayout* field = FindField(*layout_, name);
    if (!field) {
        detail::ThrowUnknownField(layout_->id, name);
    }
    return *field;
}

// Gives empty when no record is loaded, when entry n is not in the field, or when the line ends
// inside the field.
std::string CareerRecord::Field(const FieldLayout& field, int n) const {
    if (!rec_.File() || !field.HasEntry(n)) {
        return {};
    }
    // A short line gives no field rather than part of one.
    std::string_view bytes = FieldBytes(rec_.Bytes(), field, n);
    if (static_cast<int>(bytes.size()) < field.length) {
        return {};
    }
    return FieldText(rec_.Bytes(), field, n);
}

// The position is the field start plus offset; gives empty when no record is loaded or the bytes
// end before pos + length - 1.
std::string CareerRecord::Part(const FieldLayout& field, int offset, int length) const {
    const int pos = field.pos + offset;
    if (!rec_.File() || static_cast<int>(rec_.Bytes().size()) < pos + length - 1) {
        return {};
    }
    return rec_.Text(pos, length);
}

// Only the counts of places 1..3 are capped: a stored "105" reads "99" for n = 1 but stays "105"
// for n = 4.
std::string CareerRecord::CountText(const FieldLayout& field, int n) const {
    std::string text = Field(field, n);
    if (n <= 3 && !text.empty() && Val(text) > 99) {
        return "99";
    }
    return text;
}

// Gives the numeric twin of CountText with the same cap for places 1..3, and 0 for a missing or
// short field.
int CareerRecord::Num(const FieldLayout& field, int n) const {
    // Read straight from the record's digits: the totals add up dozens of counts.
    if (!rec_.File() || !field.HasEntry(n)) {
        return 0;
    }
    std::string_view bytes = FieldBytes(rec_.Bytes(), field, n);
    if (static_cast<int>(bytes.size()) < field.length) {
        return 0;
    }
    const int v = Whole(bytes);
    return n <= 3 && v > 99 ? 99 : v;
}

// Sums the six place counts of one group, with places 1..3 already capped at 99.
int CareerRecord::SumCounts(std::string_view group) const {
    const FieldLayout& field = Named(group);
    int sum = 0;
    for (int n = 1; n <= 6; ++n) {
        sum += Num(field, n);
    }
    return sum;
}

// Entries 1..3 fill their own slots and entries 4..6 add into "rest". Summed over every group,
// entries 2,1,0,3,4,5 give {2,1,0,12}.
std::string CareerRecord::RecordOf(std::initializer_list<const FieldLayout*> groups) const {
    if (!File()) {
        return {};
    }
    int v[4] = {0, 0, 0, 0};
    for (const FieldLayout* g : groups) {
        for (int n = 1; n <= 6; ++n) {
            v[n <= 3 ? n - 1 : 3] += Num(*g, n);
        }
    }
    return ChakuRecordString(v[0], v[1], v[2], v[3]);
}

std::string CareerRecord::KettoNo() const {
    return Field(Named("血統登録番号"));
}

std::string CareerRecord::Bamei() const {
    return std::string(TrimSpaces(Field(Named("馬名"))));
}

// Gives the first seven characters of the stored total; an empty field stays empty.
std::string CareerRecord::RuikeiHonsyoHeiti() const {
    return Field(Named("平地本賞金累計")).substr(0, 7);
}
std::string CareerRecord::RuikeiHonsyoSyogai() const {
    return Field(Named("障害本賞金累計")).substr(0, 7);
}
std::string CareerRecord::RuikeiFukaHeichi() const {
    return Field(Named("平地付加賞金累計")).substr(0, 7);
}
std::string CareerRecord::RuikeiFukaSyogai() const {
    return Field(Named("障害付加賞金累計")).substr(0, 7);
}
std::string CareerRecord::RuikeiSyutokuHeichi() const {
    return Field(Named("平地収得賞金累計")).substr(0, 7);
}
std::string CareerRecord::RuikeiSyutokuSyogai() const {
    return Field(Named("障害収得賞金累計")).substr(0, 7);
}

std::string CareerRecord::ChakuSogo(int n) const {
    return CountText(Named("総合着回数"), n);
}

std::string CareerRecord::ChakuChuo(int n) const {
    return CountText(Named("中央合計着回数"), n);
}

// A group number outside 1..7 gives empty.
std::string CareerRecord::ChakuBaba(int c, int n) const {
    if (c < 1 || c > 7) {
        return {};
    }
    return CountText(Named(kBabaGroups[static_cast<size_t>(c - 1)]), n);
}

std::string CareerRecord::ChakuJotai(int c, int n) const {
    if (c < 1 || c > 12) {
        return {};
    }
    return CountText(Named(kJotaiGroups[static_cast<size_t>(c - 1)]), n);
}

// Unlike the place counts, the 99 cap applies to every k.
std::string CareerRecord::Kyakusitu(int k) const {
    std::string text = Field(Named("脚質傾向"), k);
    if (!text.empty() && Val(text) > 99) {
        return "99";
    }
    return text;
}

std::string CareerRecord::RaceCount() const {
    return Field(Named("登録レース数"));
}

std::string CareerRecord::Total_ALL() const {
    if (!File()) {
        return {};
    }
    return std::to_string(SumCounts("総合着回数"));
}

// Flat racing is the sum of the first six surface groups (turf and dirt in each direction); the
// seventh group is jump.
std::string CareerRecord::Total_Heichi() const {
    if (!File()) {
        return {};
    }
    int sum = 0;
    for (size_t c = 0; c < 6; ++c) {
        sum += SumCounts(kBabaGroups[c]);
    }
    return std::to_string(sum);
}

std::string CareerRecord::Total_Jump() const {
    if (!File()) {
        return {};
    }
    return std::to_string(SumCounts(kBabaGroups[6]));
}

std::string CareerRecord::Sei_Total() const {
    return RecordOf({&Named("総合着回数")});
}

std::string CareerRecord::Sei_Chuo() const {
    return RecordOf({&Named("中央合計着回数")});
}

std::string CareerRecord::Sei_Siba() const {
    return RecordOf({&Named(kBabaGroups[0]), &Named(kBabaGroups[1]), &Named(kBabaGroups[2])});
}

std::string CareerRecord::Sei_Dirt() const {
    return RecordOf({&Named(kBabaGroups[3]), &Named(kBabaGroups[4]), &Named(kBabaGroups[5])});
}

std::string CareerRecord::Sei_Jump() const {
    return RecordOf({&Named(kBabaGroups[6])});
}

std::string CareerRecord::Sei_Baba(std::string_view surface) const {
    if (surface == "芝") {
        return Sei_Siba();
    }
    if (surface == "ダ") {
        return Sei_Dirt();
    }
    if (surface == "障") {
        return Sei_Jump();
    }
    return {};
}

std::string CareerRecord::Sei_Baba_OmoFuryo(std::string_view surface) const {
    if (!File()) {
        return {};
    }
    // first is the 1-based group of the surface's 重 going; first - 1 and first are the 0-based
    // indices of its 重 and 不 groups. For 芝, first = 3 reads indices 2 and 3.
    int first;
    if (surface == "芝") {
        first = 3;
    } else if (surface == "ダ") {
        first = 7;
    } else if (surface == "障") {
        first = 11;
    } else {
        return kNoRecord;
    }
    return RecordOf({&Named(kJotaiGroups[static_cast<size_t>(first - 1)]),
                     &Named(kJotaiGroups[static_cast<size_t>(first)])});
}

std::string CareerRecord::Sei_Baba_Yaya_OmoFuryo(std::string_view surface, std::string_view going) const {
    if (!File()) {
        return {};
    }
    // The keys align with kJotaiGroups; the 良 slots are blank, so only 稍, 重 and 不 match. "ダ" with
    // "重" matches index 6, ダ重着回数; anything else gives kNoRecord.
    static constexpr std::string_view kKeys[12] = {"",     "芝稍", "芝重", "芝不", "",     "ダ稍",
                                                   "ダ重", "ダ不", "",     "障稍", "障重", "障不"};
    std::string key = std::string(surface) + std::string(going);
    for (size_t i = 0; i < 12; ++i) {
        if (!kKeys[i].empty() && key == kKeys[i]) {
            return RecordOf({&Named(kJotaiGroups[i])});
        }
    }
    return kNoRecord;
}

std::string CareerRecord::Sei_Chok_Right_Left(std::string_view direction) const {
    if (!File()) {
        return {};
    }
    int c;
    if (direction == "直") {
        c = 0;
    } else if (direction == "右") {
        c = 1;
    } else if (direction == "左") {
        c = 2;
    } else {
        return kNoRecord;
    }
    // One direction combines its turf group c and its dirt group c + 3.
    return RecordOf(
        {&Named(kBabaGroups[static_cast<size_t>(c)]), &Named(kBabaGroups[static_cast<size_t>(c + 3)])});
}

std::string CareerRecord::Sei_Chok_RL_TURF(std::string_view surface, std::string_view direction) const {
    if (!File()) {
        return {};
    }
    int c;
    if (direction == "直") {
        c = 0;
    } else if (direction == "右") {
        c = 1;
    } else if (direction == "左") {
        c = 2;
    } else {
        return kNoRecord;
    }
    // Any surface other than 芝 reads the dirt group of that direction.
    if (surface != "芝") {
        c += 3;
    }
    return RecordOf({&Named(kBabaGroups[static_cast<size_t>(c)])});
}

std::string CareerRecord::KyakusituText() const {
    if (!File()) {
        return {};
    }
    const FieldLayout& f = Named("脚質傾向");
    // The four style counts are read uncapped so that ranking compares the true values.
    int k[4];
    for (int i = 0; i < 4; ++i) {
        k[i] = Whole(Field(f, i + 1)); // as stored, without the cap
    }
    int rank[4];
    int top = 0;
    int total = 0;
    // A rank is 1 plus the number of strictly larger counts, so ties share a rank. Counts
    // {5,5,1,0} give ranks 1,1,3,4, with top = 2 and total = 11.
    for (int i = 0; i < 4; ++i) {
        rank[i] = 1;
        for (int j = 0; j < 4; ++j) {
            if (j != i && k[j] > k[i]) {
                ++rank[i];
            }
        }
        top += rank[i] == 1 ? 1 : 0;
        total += k[i];
    }
    std::string label;
    // A tie at the top with at least 10 races takes a combined label, and the last matching pair
    // wins. {5,5,1,0} gives "先行"; with three styles tied first, the later pair {1,2} gives "好位".
    if (top >= 2 && total >= 10) {
        struct Pair {
            int a, b;
            const char* label;
        };
        static constexpr Pair kPairs[] = {{0, 1, "先行"}, {0, 2, "好位"}, {0, 3, "自在"},
                                          {1, 2, "好位"}, {1, 3, "自在"}, {2, 3, "差し"}};
        for (const Pair& p : kPairs) {
            if (rank[p.a] == 1 && rank[p.b] == 1) {
                label = p.label;
            }
        }
    }
    // Without a combined label, the first top-ranked non-zero style is used; {3,3,1,0} has total
    // 7, so it falls back to "逃げ".
    if (label.empty()) {
        static constexpr const char* kStyles[4] = {"逃げ", "先行", "差し", "追込"};
        for (int i = 0; i < 4; ++i) {
            if (k[i] != 0 && rank[i] == 1) {
                label = kStyles[i];
                break;
            }
        }
    }
    // All-zero counts leave no label, and four spaces keep the column width.
    return label.empty() ? std::string(4, ' ') : label;
}

// Each entry is keyed by the method name with its arguments, for example "ChakuBaba(3,2)", in a
// fixed order.
void CareerRecord::AddCommon(PropertyList& list) const {
    list.emplace_back("KettoNo", KettoNo());
    list.emplace_back("Bamei", Bamei());
    list.emplace_back("RuikeiHonsyoHeiti", RuikeiHonsyoHeiti());
    list.emplace_back("RuikeiHonsyoSyogai", RuikeiHonsyoSyogai());
    list.emplace_back("RuikeiFukaHeichi", RuikeiFukaHeichi());
    list.emplace_back("RuikeiFukaSyogai", RuikeiFukaSyogai());
    list.emplace_back("RuikeiSyutokuHeichi", RuikeiSyutokuHeichi());
    list.emplace_back("RuikeiSyutokuSyogai", RuikeiSyutokuSyogai());
    for (int n = 1; n <= 6; ++n) {
        list.emplace_back("ChakuSogo(" + std::to_string(n) + ")", ChakuSogo(n));
    }
    for (int n = 1; n <= 6; ++n) {
        list.emplace_back("ChakuChuo(" + std::to_string(n) + ")", ChakuChuo(n));
    }
    for (int c = 1; c <= 7; ++c) {
        for (int n = 1; n <= 6; ++n) {
            list.emplace_back("ChakuBaba(" + std::to_string(c) + "," + std::to_string(n) + ")",
                              ChakuBaba(c, n));
        }
    }
    for (int c = 1; c <= 12; ++c) {
        for (int n = 1; n <= 6; ++n) {
            list.emplace_back("ChakuJotai(" + std::to_string(c) + "," + std::to_string(n) + ")",
                              ChakuJotai(c, n));
        }
    }
    for (int k = 1; k <= 4; ++k) {
        list.emplace_back("Kyakusitu(" + std::to_string(k) + ")", Kyakusitu(k));
    }
    list.emplace_back("RaceCount", RaceCount());
}

} // namespace pw
