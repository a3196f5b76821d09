#pragma once
// What a horse's career-statistics record (CK, class JvSYU) and its master
// record (UM, class JvUma) have in common: the cumulative prize money, the
// placing counts by category, the running-style counts, and the record
// strings, totals and running-style label built from them. Either class can
// be handed to code that needs only these.

#include "records/RecordFile.h"
#include "records/layout/FieldLayout.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace pw {

// The 12-column record string "f-s-t-rest": first, second and third
// right-aligned in 2 columns, the rest (4th place and worse) in 3, each cut
// to its column width when longer (105 in a 2-column slot shows 10).
std::string ChakuRecordString(int first, int second, int third, int rest);

// The record string of a missing category: 12 spaces.
inline const std::string kNoRecord(12, ' ');

class CareerRecord {
public:
    // True after a record was read; false for a missing file, an empty one
    // or one shorter than half a record.
    bool File() const { return rec_.File(); }

    std::string KettoNo() const; // 10 characters
    std::string Bamei() const;   // trimmed

    // Cumulative prize money in units of 10,000 yen: the 7 leading digits of
    // the 9-digit field (which counts 100 yen), as stored.
    std::string RuikeiHonsyoHeiti() const;
    std::string RuikeiHonsyoSyogai() const;
    std::string RuikeiFukaHeichi() const;
    std::string RuikeiFukaSyogai() const;
    std::string RuikeiSyutokuHeichi() const;
    std::string RuikeiSyutokuSyogai() const;

    // Placing counts, n = 1..6 (6 = sixth or worse): the 3-character field,
    // except that a count above 99 for n = 1..3 reads "99". An index outside
    // its range gives "".
    std::string ChakuSogo(int n) const;
    std::string ChakuChuo(int n) const;
    // c = 1..7: 芝直 芝右 芝左 ダ直 ダ右 ダ左 障害.
    std::string ChakuBaba(int c, int n) const;
    // c = 1..12: 芝良 芝稍 芝重 芝不 ダ良 ダ稍 ダ重 ダ不 障良 障稍 障重 障不.
    std::string ChakuJotai(int c, int n) const;
    // Running-style counts k = 1..4 (逃げ 先行 差し 追込); above 99 reads "99".
    std::string Kyakusitu(int k) const;
    std::string RaceCount() const; // 3 characters

    std::string Total_ALL() const; // sum of ChakuSogo(1..6)
    std::string ChakuSogo_Total() const { return Total_ALL(); }
    std::string Total_Heichi() const; // flat starts: ChakuBaba(1..6, 1..6)
    std::string Total_Jump() const;   // ChakuBaba(7, 1..6)

    std::string Sei_Total() const;
    std::string Sei_Chuo() const;
    std::string Sei_Siba() const; // categories 1-3
    std::string Sei_Dirt() const; // categories 4-6
    std::string Sei_Jump() const; // category 7
    // "芝" "ダ" "障"; anything else "".
    std::string Sei_Baba(std::string_view surface) const;
    // Heavy plus bad going of the surface; anything else 12 spaces.
    std::string Sei_Baba_OmoFuryo(std::string_view surface) const;
    // One going keyed by surface and going ("芝稍" .. "障不"); good going and
    // anything else 12 spaces.
    std::string Sei_Baba_Yaya_OmoFuryo(std::string_view surface, std::string_view going) const;
    // Both surfaces in one direction "直" "右" "左"; anything else 12 spaces.
    std::string Sei_Chok_Right_Left(std::string_view direction) const;
    // Surface "芝" or (any other) dirt, in one direction.
    std::string Sei_Chok_RL_TURF(std::string_view surface, std::string_view direction) const;

    // "逃げ" "先行" "差し" "追込" "好位" "自在", or four spaces.
    std::string KyakusituText() const;

protected:
    // id: "CK" or "UM".
    explicit CareerRecord(std::string_view id);

    // Reads the last record of the file; a missing or too short file clears
    // the record and gives false.
    bool Open(const std::string& path);

    std::string Field(const FieldLayout& field, int n = 1) const;
    // length bytes from offset (0-based) inside a plain field, e.g. the month
    // of a date; "" when the record is missing or too short.
    std::string Part(const FieldLayout& field, int offset, int length) const;
    // Numeric value of a count as the accessors give it (capped for n = 1..3).
    int Num(const FieldLayout& field, int n) const;
    // The capped accessor text of a count field.
    std::string CountText(const FieldLayout& field, int n) const;
    // The record string of the categories summed.
    std::string RecordOf(std::initializer_list<const FieldLayout*> groups) const;
    // The common part of Properties().
    void AddCommon(PropertyList& list) const;

    const FieldLayout& Named(std::string_view name) const;

    // The whole-number part of a text's leading number (0 for none).
    static int Whole(std::string_view text);

    RecordBuffer rec_;

private:
    // The sum of the six placing counts of a count group.
    int SumCounts(std::string_view group) const;

    const RecordLayout* layout_;
};

} // namespace pw
