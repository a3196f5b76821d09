#pragma once
// Pieces shared by the record writers of the sample week.

#include "records/layout/RecordBuilder.h"
#include "sample/SampleModel.h"

#include <string>

namespace pw::sample::parts {

// 開催年 .. レース番号 of a race (without the race number for raceNo 0).
inline void SetRaceKey(RecordBuilder& b, const RaceCard& c, bool withRace = true) {
    b.SetNum("開催年", c.date.year).Set("開催月日", Md(c.date)).SetNum("競馬場コード", c.track);
    b.SetNum("開催回", c.kaiji).SetNum("開催日目", c.nichi);
    if (withRace) {
        b.SetNum("レース番号", c.raceNo);
    }
}

inline void SetHeader(RecordBuilder& b, char kind, const Date& made) {
    b.Set("データ区分", std::string(1, kind)).Set("データ作成年月日", Ymd(made));
}

// 発表月日時分 of a moment.
inline std::string Announced(const Moment& m) {
    std::string hhmm = std::to_string(10000 + m.hhmm).substr(1);
    return Md(m.date) + hhmm;
}

// A race time in tenths as m ss f.
inline int TimeField(int tenths) {
    return tenths / 600 * 1000 + tenths % 600;
}

} // namespace pw::sample::parts
