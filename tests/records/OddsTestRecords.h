#pragma once
// Odds records for the tests of the odds classes, built field by field.

#include "records/OddsPositions.h"
#include "records/layout/RecordBuilder.h"

#include <functional>
#include <string>
#include <string_view>

namespace pw::test {

// An odds record of the given id (O1..O6) with its header filled: data kind
// "1", race 2024-06-01 Tokyo (05) race 11, announcement mmddhhmm, the runner
// counts, the sale flags "7".
inline RecordBuilder OddsRecordHeader(std::string_view id, int runners,
                                      std::string_view announced = "06011030", int year = 2024) {
    RecordBuilder b(id);
    b.Set("データ区分", "1")
        .Set("データ作成年月日", "20240601")
        .SetNum("開催年", year)
        .Set("開催月日", "0601")
        .Set("競馬場コード", "05")
        .Set("開催回", "03")
        .Set("開催日目", "08")
        .Set("レース番号", "11")
        .Set("発表月日時分", announced)
        .SetNum("登録頭数", runners, 1)
        .SetNum("出走頭数", runners, 1);
    for (const auto& f : b.Layout().fields) {
        if (f.name.starts_with("発売フラグ")) {
            b.Set(f.name, "7");
        }
    }
    return b;
}

inline std::string Two(int h) {
    return (h < 10 ? "0" : "") + std::to_string(h);
}

// Odds in tenths for a combination; a negative value leaves the odds field
// as the caller sets it afterwards.
using PairOdds = std::function<long long(int, int)>;
using TrioOdds = std::function<long long(int, int, int)>;

// O2 (quinella) or O3 (wide, lowest odds = the value, highest = value + 10)
// or O4 (exacta, ordered) with an entry for every combination of the runners.
inline RecordBuilder PairRecord(std::string_view id, int runners, const PairOdds& odds,
                                std::string_view announced = "06011030") {
    RecordBuilder b = OddsRecordHeader(id, runners, announced);
    std::string group = id == "O2" ? "馬連オッズ" : id == "O3" ? "ワイドオッズ" : "馬単オッズ";
    for (int a = 1; a <= runners; ++a) {
        for (int c = 1; c <= runners; ++c) {
            if (a == c || (id != "O4" && c < a)) {
                continue;
            }
            int p = id == "O4" ? ExactaPosition(a, c) : PairPosition(a, c);
            b.Set(group + ".組番", Two(a) + Two(c), p);
            long long v = odds(a, c);
            if (v < 0) {
                continue;
            }
            if (id == "O3") {
                b.SetNum("ワイドオッズ.最低オッズ", v, p).SetNum("ワイドオッズ.最高オッズ", v + 10, p);
            } else {
                b.SetNum(group + ".オッズ", v, p);
            }
            b.SetNum(group + ".人気順", 1, p);
        }
    }
    return b;
}

// O5 (trio, unordered) or O6 (trifecta, ordered) with an entry for every
// combination of the runners.
inline RecordBuilder TrioRecord(std::string_view id, int runners, const TrioOdds& odds,
                                std::string_view announced = "06011030") {
    RecordBuilder b = OddsRecordHeader(id, runners, announced);
    std::string group = id == "O5" ? "3連複オッズ" : "3連単オッズ";
    bool ordered = id == "O6";
    for (int a = 1; a <= runners; ++a) {
        for (int c = 1; c <= runners; ++c) {
            for (int d = 1; d <= runners; ++d) {
                if (a == c || a == d || c == d || (!ordered && !(a < c && c < d))) {
                    continue;
                }
                int p = ordered ? TrifectaPosition(a, c, d) : TrioPosition(a, c, d);
                b.Set(group + ".組番", Two(a) + Two(c) + Two(d), p);
                long long v = odds(a, c, d);
                if (v >= 0) {
                    b.SetNum(group + ".オッズ", v, p).SetNum(group + ".人気順", 1, p);
                }
            }
        }
    }
    return b;
}

} // namespace pw::test
