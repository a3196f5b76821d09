// O1 .. O6 odds records of one announcement.

#include "sample/SampleRecordParts.h"
#include "sample/SampleRecords.h"

namespace pw::sample {
namespace {

using parts::SetHeader;
using parts::SetRaceKey;

// Each horse takes two digits, so horses 3, 12 and 15 give "031215".
std::string Combination(const OddsCell& c, int horses) {
    std::string s;
    for (int i = 0; i < horses; ++i) {
        int h = c.horses[static_cast<size_t>(i)];
        s += static_cast<char>('0' + h / 10);
        s += static_cast<char>('0' + h % 10);
    }
    return s;
}

// One entry of a combination table: the combination, its odds (and
// highest odds) and popularity; a scratched horse's entries show dashes,
// entries of horses that are not registered stay blank.
void SetEntry(RecordBuilder& b, const std::string& group, int n, const OddsCell& c, const std::string& combo,
              int oddsWidth, int popWidth, bool withHigh) {
    // Entries that do not exist write nothing and leave their slot blank.
    if (!c.exists) {
        return;
    }
    const std::string oddsName = withHigh ? group + ".最低オッズ" : group + ".オッズ";
    // Only the win and place groups name the horse field 馬番; every other group uses 組番. With
    // withHigh set, the low odds go to 最低オッズ next to 最高オッズ.
    const bool single = group == "単勝オッズ" || group == "複勝オッズ";
    b.Set(group + (single ? ".馬番" : ".組番"), combo, n);
    if (c.cancelled) {
        // A scratched entry fills each field with dashes to its width, such as "----" for a
        // four-wide odds field.
        b.Set(oddsName, std::string(static_cast<size_t>(oddsWidth), '-'), n);
        if (withHigh) {
            b.Set(group + ".最高オッズ", std::string(static_cast<size_t>(oddsWidth), '-'), n);
        }
        b.Set(group + ".人気順", std::string(static_cast<size_t>(popWidth), '-'), n);
        return;
    }
    b.SetNum(oddsName, c.odds, n);
    if (withHigh) {
        b.SetNum(group + ".最高オッズ", c.high, n);
    }
    b.SetNum(group + ".人気順", c.popularity, n);
}

// Every odds record starts with the same header, race key and announcement time, plus the
// registered and starter counts from the computed tables.
RecordBuilder Start(const char* id, const Race& race, const OddsSnapshot& s, char kind, const OddsTables& t) {
    RecordBuilder b(id);
    SetHeader(b, kind, s.at.date);
    SetRaceKey(b, race.card);
    b.Set("発表月日時分", parts::Announced(s.at))
        .SetNum("登録頭数", t.registered)
        .SetNum("出走頭数", t.starters);
    return b;
}

} // namespace

std::vector<std::string> OddsRecords(const Race& race, const OddsSnapshot& s, char kind) {
    // A kind of 0 means the snapshot's own kind goes into the header.
    if (kind == 0) {
        kind = s.kind;
    }
    // The tables are computed once and shared by all six records, which are written in order from
    // O1 to O6.
    const OddsTables t = ComputeOdds(s.win, race.card.registered);
    std::vector<std::string> lines;

    RecordBuilder o1 = Start("O1", race, s, kind, t);
    o1.Set("発売フラグ 単勝", "7")
        .Set("発売フラグ 複勝", "7")
        .Set("発売フラグ 枠連", t.bracketSold ? "7" : "0");
    o1.SetNum("複勝着払キー", t.placeDepth);
    for (int h = 1; h <= 28; ++h) {
        const OddsCell& w = t.win[static_cast<size_t>(h - 1)];
        SetEntry(o1, "単勝オッズ", h, w, Combination(w, 1), 4, 2, false);
        const OddsCell& p = t.place[static_cast<size_t>(h - 1)];
        SetEntry(o1, "複勝オッズ", h, p, Combination(p, 1), 4, 2, true);
    }
    if (t.bracketSold) {
        for (int i = 0; i < 36; ++i) {
            const OddsCell& c = t.bracket[static_cast<size_t>(i)];
            // Brackets run from 1 to 8, so each takes one digit: (3,5) gives "35". The combination
            // is written for all 36 slots, including those without an entry.
            std::string combo = {static_cast<char>('0' + c.horses[0]), static_cast<char>('0' + c.horses[1])};
            o1.Set("枠連オッズ.組番", combo, i + 1);
            if (c.exists) {
                SetEntry(o1, "枠連オッズ", i + 1, c, combo, 5, 2, false);
            }
        }
    }
    // Vote totals come from s.votes by a fixed ratio for each bet type, using integer division:
    // 10000 votes give 7000 for place and 3333 for bracket.
    o1.SetNum("単勝票数合計", s.votes).SetNum("複勝票数合計", s.votes * 7 / 10);
    o1.SetNum("枠連票数合計", t.bracketSold ? s.votes / 3 : 0);
    lines.push_back(std::move(o1).Line());

    RecordBuilder o2 = Start("O2", race, s, kind, t);
    o2.Set("発売フラグ 馬連", "7");
    for (int i = 0; i < 153; ++i) {
        const OddsCell& c = t.quinella[static_cast<size_t>(i)];
        SetEntry(o2, "馬連オッズ", i + 1, c, Combination(c, 2), 6, 3, false);
    }
    o2.SetNum("馬連票数合計", s.votes * 2);
    lines.push_back(std::move(o2).Line());

    RecordBuilder o3 = Start("O3", race, s, kind, t);
    o3.Set("発売フラグ ワイド", "7");
    for (int i = 0; i < 153; ++i) {
        const OddsCell& c = t.wide[static_cast<size_t>(i)];
        SetEntry(o3, "ワイドオッズ", i + 1, c, Combination(c, 2), 5, 3, true);
    }
    o3.SetNum("ワイド票数合計", s.votes);
    lines.push_back(std::move(o3).Line());

    RecordBuilder o4 = Start("O4", race, s, kind, t);
    o4.Set("発売フラグ 馬単", "7");
    for (int i = 0; i < 306; ++i) {
        const OddsCell& c = t.exacta[static_cast<size_t>(i)];
        SetEntry(o4, "馬単オッズ", i + 1, c, Combination(c, 2), 6, 3, false);
    }
    o4.SetNum("馬単票数合計", s.votes * 3 / 2);
    lines.push_back(std::move(o4).Line());

    RecordBuilder o5 = Start("O5", race, s, kind, t);
    o5.Set("発売フラグ 3連複", "7");
    for (int i = 0; i < 816; ++i) {
        const OddsCell& c = t.trio[static_cast<size_t>(i)];
        SetEntry(o5, "3連複オッズ", i + 1, c, Combination(c, 3), 6, 3, false);
    }
    o5.SetNum("3連複票数合計", s.votes * 3);
    lines.push_back(std::move(o5).Line());

    RecordBuilder o6 = Start("O6", race, s, kind, t);
    o6.Set("発売フラグ 3連単", "7");
    for (int i = 0; i < 4896; ++i) {
        const OddsCell& c = t.trifecta[static_cast<size_t>(i)];
        // Trifecta fields are the widest, with 7 digits of odds and 4 of popularity, because ranks
        // can reach 4896.
        SetEntry(o6, "3連単オッズ", i + 1, c, Combination(c, 3), 7, 4, false);
    }
    o6.SetNum("3連単票数合計", s.votes * 6);
    lines.push_back(std::move(o6).Line());
    return lines;
}

} // namespace pw::sample
