// RA, SE and HR records of the sample week.

#include "sample/SampleRecordParts.h"
#include "sample/SampleRecords.h"

#include <algorithm>
#include <cstdio>

namespace pw::sample {
namespace {

using parts::SetHeader;
using parts::SetRaceKey;
using parts::TimeField;

// Writes the fields common to every RA record from the card. RaRecord and PastRaRecord then
// overwrite the before-change and result fields as needed.
void SetCard(RecordBuilder& b, const RaceCard& c) {
    SetRaceKey(b, c);
    // Weekday 6 maps to 1 and weekday 0 to 2, and the others count up from 4. Weekday 1 gives 4 +
    // 7 % 7 = 4, and weekday 5 gives 8.
    b.SetNum("曜日コード", Weekday(c.date) == 6   ? 1
                           : Weekday(c.date) == 0 ? 2
                                                  : 4 + (Weekday(c.date) + 6) % 7);
    b.SetNum("特別競走番号", c.specialNo);
    // Only races 9 to 12 get a name in MakeProgram, so the name fields stay unset for the others.
    if (!c.name.empty()) {
        b.Set("競走名本題", c.name).Set("競走名本題欧字", c.nameRoman);
        b.Set("競走名略称10文字", c.short10)
            .Set("競走名略称6文字", c.short6)
            .Set("競走名略称3文字", c.short3);
    }
    b.SetNum("競走名区分", c.nameKind).SetNum("重賞回次", c.edition);
    // The grade is written unchanged as its own before-change value.
    b.Set("グレードコード", std::string(1, c.grade)).Set("変更前グレードコード", std::string(1, c.grade));
    b.SetNum("競走種別コード", c.kind).Set("競走記号コード", c.symbol).SetNum("重量種別コード", c.weightRule);
    static const char* const kAges[] = {"競走条件コード 2歳条件", "競走条件コード 3歳条件",
                                        "競走条件コード 4歳条件", "競走条件コード 5歳以上条件",
                                        "競走条件コード 最若年条件"};
    for (int i = 0; i < 5; ++i) {
        b.SetNum(kAges[i], c.conditions[static_cast<size_t>(i)]);
    }
    b.Set("競走条件名称", c.conditionName);
    // Before-change distance, track and start time are written as 0 here. RaRecord writes the
    // former values for the result of a changed race.
    b.SetNum("距離", c.distance)
        .SetNum("トラックコード", c.trackCode)
        .SetNum("変更前距離", 0)
        .SetNum("変更前トラックコード", 0);
    // There are seven main prizes, and the third argument is the 1-based occurrence. Only the
    // first five are repeated as before-change prizes.
    for (int i = 0; i < 7; ++i) {
        b.SetNum("本賞金", c.prizes[static_cast<size_t>(i)], i + 1);
    }
    for (int i = 0; i < 5; ++i) {
        b.SetNum("変更前本賞金", c.prizes[static_cast<size_t>(i)], i + 1).SetNum("付加賞金", 0, i + 1);
    }
    for (int i = 1; i <= 3; ++i) {
        b.SetNum("変更前付加賞金", 0, i);
    }
    b.SetNum("発走時刻", c.startTime).SetNum("変更前発走時刻", 0).SetNum("登録頭数", c.registered);
}

void SetResult(RecordBuilder& b, const RaceResult& r) {
    // Lap slots beyond the laps in the result are padded with 0 up to 25.
    for (int i = 0; i < 25; ++i) {
        b.SetNum("ラップタイム", i < static_cast<int>(r.laps.size()) ? r.laps[static_cast<size_t>(i)] : 0,
                 i + 1);
    }
    b.SetNum("障害マイルタイム", r.mileTime).SetNum("前3ハロン", r.first3f).SetNum("前4ハロン", r.first4f);
    b.SetNum("後3ハロン", r.last3f).SetNum("後4ハロン", r.last4f);
    // For each corner, the horses are sorted by position and then horse number, and their numbers
    // are joined with commas. Positions (2,5), (1,3) and (3,7) give "3,5,7". A corner for which no
    // finisher has a position is skipped.
    for (int c = 0; c < 4; ++c) {
        std::vector<std::pair<int, int>> at; // position at the corner, horse number
        for (const Finish& f : r.finishers) {
            if (f.corners[static_cast<size_t>(c)] > 0) {
                at.emplace_back(f.corners[static_cast<size_t>(c)], f.horseNumber);
            }
        }
        if (at.empty()) {
            continue;
        }
        std::sort(at.begin(), at.end());
        std::string text;
        for (const auto& [pos, horse] : at) {
            text += (text.empty() ? "" : ",") + std::to_string(horse);
        }
        // Every corner is written with a lap count of 1, and the third argument puts it in slot c
        // + 1.
        b.SetNum("コーナー通過順位.コーナー番号", c + 1, c + 1).SetNum("コーナー通過順位.周回数", 1, c + 1);
        b.Set("コーナー通過順位.通過順位", text.substr(0, 70), c + 1);
    }
}

// Searches linearly and returns nullptr when the horse number has no finish, as for a scratched
// runner.
const Finish* FinishOf(const Race& race, int horseNumber) {
    for (const Finish& f : race.result.finishers) {
        if (f.horseNumber == horseNumber) {
            return &f;
        }
    }
    return nullptr;
}

// The winner gets '-' and its lead over the second, and every other finisher gets '+' and its
// distance behind the winner, in tenths capped at 999. A winner at 945 and a second at 947 give
// "-002", and a lone finisher gives "-000".
std::string TimeDiff(const RaceResult& r, const Finish& f) {
    char buf[16];
    if (f.position == 1) {
        int ahead = r.finishers.size() > 1 ? r.finishers[1].timeTenths - f.timeTenths : 0;
        std::snprintf(buf, sizeof buf, "-%03d", std::min(ahead, 999));
    } else {
        std::snprintf(buf, sizeof buf, "+%03d", std::min(f.timeTenths - r.finishers[0].timeTenths, 999));
    }
    return buf;
}

// The age is passed in so that past records can show the age on that race's date.
void SetHorse(RecordBuilder& b, const SampleWeek& w, const Horse& h, int age) {
    const Person& trainer = w.trainers[static_cast<size_t>(h.trainer)];
    const Owner& owner = w.owners[static_cast<size_t>(h.owner)];
    b.Set("血統登録番号", h.kettoNo)
        .Set("馬名", h.name)
        .Set("馬記号コード", "00")
        .SetNum("性別コード", h.sex);
    b.SetNum("品種コード", 1)
        .SetNum("毛色コード", h.coat)
        .SetNum("馬齢", age)
        .SetNum("東西所属コード", h.tozai);
    b.Set("調教師コード", trainer.code).Set("調教師名略称", trainer.shortName);
    b.Set("馬主コード", owner.code).Set("馬主名(法人格無)", owner.plainName).Set("服色標示", owner.silks);
}

// former is a jockey index or a negative value. The before-change weight equals the carried weight
// only when there was a change, and is 0 otherwise. With no change, the before-change jockey code
// is "00000" and the apprentice code 0.
void SetJockey(RecordBuilder& b, const SampleWeek& w, int jockey, int former, int carried) {
    const Person& j = w.jockeys[static_cast<size_t>(jockey)];
    b.SetNum("負担重量", carried).SetNum("変更前負担重量", former >= 0 ? carried : 0);
    b.Set("騎手コード", j.code).Set("騎手名略称", j.shortName).SetNum("騎手見習コード", j.apprentice);
    if (former >= 0) {
        const Person& f = w.jockeys[static_cast<size_t>(former)];
        b.Set("変更前騎手コード", f.code)
            .Set("変更前騎手名略称", f.shortName)
            .SetNum("変更前騎手見習コード", f.apprentice);
    } else {
        b.Set("変更前騎手コード", "00000").SetNum("変更前騎手見習コード", 0);
    }
}

// The sign is blank for no change and the size is written unsigned, so -4 gives "-" and 4.
void SetWeight(RecordBuilder& b, int weight, int change) {
    b.SetNum("馬体重", weight)
        .Set("増減符号", change > 0   ? "+"
                         : change < 0 ? "-"
                                      : " ")
        .SetNum("増減差", std::abs(change));
}

// The position is written as both arrival and confirmed order, with no dead heats. otherKetto and
// otherName name the horse the caller pairs with this one.
void SetFinish(RecordBuilder& b, const RaceResult& r, const Finish& f, const std::string& otherKetto,
               const std::string& otherName) {
    b.SetNum("異常区分コード", 0).SetNum("入線順位", f.position).SetNum("確定着順", f.position);
    b.SetNum("同着区分", 0).SetNum("同着頭数", 0).SetNum("走破タイム", TimeField(f.timeTenths));
    b.Set("着差コード", f.margin);
    static const char* const kCorners[] = {"1コーナーでの順位", "2コーナーでの順位", "3コーナーでの順位",
                                           "4コーナーでの順位"};
    for (int c = 0; c < 4; ++c) {
        b.SetNum(kCorners[c], f.corners[static_cast<size_t>(c)]);
    }
    b.SetNum("単勝オッズ", f.odds).SetNum("単勝人気順", f.popularity);
    b.SetNum("獲得本賞金", f.prize).SetNum("獲得付加賞金", 0);
    b.SetNum("後4ハロンタイム", f.last4f).SetNum("後3ハロンタイム", f.last3f);
    b.Set("1着馬(相手馬)情報.血統登録番号", otherKetto).Set("1着馬(相手馬)情報.馬名", otherName);
    b.Set("タイム差", TimeDiff(r, f)).SetNum("レコード更新区分", 0).SetNum("今回レース脚質判定", f.style);
}

// abnormal is the reason code. SeRecord passes 1 for a scratched runner and 0 for a race not yet
// run.
void SetNoResult(RecordBuilder& b, int abnormal) {
    b.SetNum("異常区分コード", abnormal).SetNum("入線順位", 0).SetNum("確定着順", 0).SetNum("同着区分", 0);
    b.SetNum("同着頭数", 0).SetNum("走破タイム", 0);
    static const char* const kCorners[] = {"1コーナーでの順位", "2コーナーでの順位", "3コーナーでの順位",
                                           "4コーナーでの順位"};
    for (const char* c : kCorners) {
        b.SetNum(c, 0);
    }
    b.SetNum("単勝オッズ", 0).SetNum("単勝人気順", 0).SetNum("獲得本賞金", 0).SetNum("獲得付加賞金", 0);
    b.SetNum("後4ハロンタイム", 0)
        .SetNum("後3ハロンタイム", 0)
        .Set("タイム差", "0000")
        .SetNum("レコード更新区分", 0);
    b.SetNum("今回レース脚質判定", 0);
}

// Only the years are subtracted; the month and day of birth are ignored.
int AgeOn(const Horse& h, const Date& d) {
    return d.year - h.birth.year;
}

} // namespace

// Returns '3' for a race already run and '2' otherwise. SeRecord writes the same value as its
// mining kind.
char MiningKind(const Race& race) {
    return race.finished ? '3' : '2';
}

std::string RaRecord(const Race& race, char kind, const Date& made) {
    RecordBuilder b("RA");
    SetHeader(b, kind, made);
    const RaceCard& c = race.card;
    SetCard(b, c);
    // Result fields appear only in a kind '7' record of a finished race. Every other combination
    // shows the card as entered.
    const bool result = race.finished && kind == '7';
    if (result) {
        // A nonzero former value marks a change made in MakeProgram, and zero means there was
        // none.
        if (race.formerStartTime) {
            b.SetNum("変更前発走時刻", race.formerStartTime);
        }
        if (race.formerDistance) {
            b.SetNum("変更前距離", race.formerDistance).SetNum("変更前トラックコード", race.formerTrackCode);
        }
        b.SetNum("出走頭数", race.Starters()).SetNum("入線頭数", race.Starters());
        // Turf going is written for turf and jump races and dirt going for the others, with the
        // unused one set to 0.
        b.SetNum("天候コード", c.weather)
            .SetNum("芝馬場状態コード", c.IsTurf() || c.IsJump() ? c.turfGoing : 0);
        b.SetNum("ダート馬場状態コード", c.IsTurf() || c.IsJump() ? 0 : c.dirtGoing);
        SetResult(b, race.result);
    } else {
        // The card as entered: a later change of start time or course is
        // announced on the day.
        if (race.formerStartTime) {
            b.SetNum("発走時刻", race.formerStartTime);
        }
        if (race.formerDistance) {
            b.SetNum("距離", race.formerDistance).SetNum("トラックコード", race.formerTrackCode);
        }
        b.SetNum("出走頭数", c.registered).SetNum("入線頭数", 0);
        b.SetNum("天候コード", 0).SetNum("芝馬場状態コード", 0).SetNum("ダート馬場状態コード", 0);
        for (int i = 1; i <= 25; ++i) {
            b.SetNum("ラップタイム", 0, i);
        }
        b.SetNum("障害マイルタイム", 0).SetNum("前3ハロン", 0).SetNum("前4ハロン", 0).SetNum("後3ハロン", 0);
        b.SetNum("後4ハロン", 0);
    }
    b.SetNum("レコード更新区分", 0);
    return std::move(b).Line();
}

// A past race is always written as kind '7' with its own date as the made date, and both head
// counts use the registered number.
std::string PastRaRecord(const PastRace& race) {
    RecordBuilder b("RA");
    SetHeader(b, '7', race.card.date);
    SetCard(b, race.card);
    const RaceCard& c = race.card;
    b.SetNum("出走頭数", c.registered).SetNum("入線頭数", c.registered);
    b.SetNum("天候コード", c.weather).SetNum("芝馬場状態コード", c.IsTurf() || c.IsJump() ? c.turfGoing : 0);
    b.SetNum("ダート馬場状態コード", c.IsTurf() || c.IsJump() ? 0 : c.dirtGoing);
    SetResult(b, race.result);
    b.SetNum("レコード更新区分", 0);
    return std::move(b).Line();
}

std::string SeRecord(const SampleWeek& w, const Race& race, const Runner& r, char kind, const Date& made) {
    RecordBuilder b("SE");
    SetHeader(b, kind, made);
    SetRaceKey(b, race.card);
    const Horse& h = w.horses[static_cast<size_t>(r.horse)];
    b.SetNum("枠番", r.bracket).SetNum("馬番", r.horseNumber);
    SetHorse(b, w, h, AgeOn(h, race.card.date));
    // This uses the same kind '7' rule as RaRecord and decides the jockey, weight and finish
    // fields below.
    const bool result = race.finished && kind == '7';
    // The entries list the jockey as entered; the change is announced on the day.
    if (result) {
        SetJockey(b, w, r.jockey, r.formerJockey, r.carried);
    } else {
        // When the jockey changed later, the entered jockey is the former one.
        SetJockey(b, w, r.formerJockey >= 0 ? r.formerJockey : r.jockey, -1, r.carried);
    }
    b.SetNum("ブリンカー使用区分", r.blinker ? 1 : 0);
    // A scratched runner gets zero weight, a blank sign and difference, and abnormal code 1.
    if (result && r.scratched) {
        b.SetNum("馬体重", 0).Set("増減符号", " ").Set("増減差", "   ");
        SetNoResult(b, 1);
    } else if (result) {
        SetWeight(b, r.bodyWeight, r.change);
        const Finish* f = FinishOf(race, r.horseNumber);
        // The winner is paired with the second finisher and every other runner with the winner.
        // This reads at least two finishers.
        const Finish& other = race.result.finishers[f->position == 1 ? 1 : 0];
        const Horse& oh =
            w.horses[static_cast<size_t>(race.runners[static_cast<size_t>(other.horseNumber - 1)].horse)];
        SetFinish(b, race.result, *f, oh.kettoNo, oh.name);
    } else {
        SetNoResult(b, 0);
    }
    // The mining rank is 1 plus the number of strictly faster predicted times, so equal times
    // share a rank. With times 100, 95, 95 and 110, the horse at 100 ranks 3.
    const size_t i = static_cast<size_t>(r.horseNumber - 1);
    int rank = 1;
    for (int t : race.miningTime) {
        rank += t < race.miningTime[i] ? 1 : 0;
    }
    b.Set("マイニング区分", std::string(1, MiningKind(race)))
        .SetNum("マイニング予想走破タイム", race.miningTime[i]);
    // The same error is written for both the plus and the minus side.
    b.SetNum("マイニング予想誤差+", race.miningError[i]).SetNum("マイニング予想誤差-", race.miningError[i]);
    b.SetNum("マイニング予想順位", rank);
    return std::move(b).Line();
}

// Finds the finish by position, since CarryResults stores finishers in finishing order with
// position k + 1.
std::string PastSeRecord(const SampleWeek& w, const Horse& h, const PastRun& run) {
    const PastRace& race = w.pastRaces[static_cast<size_t>(run.race)];
    const Finish& f = race.result.finishers[static_cast<size_t>(run.position - 1)];
    RecordBuilder b("SE");
    SetHeader(b, '7', race.card.date);
    SetRaceKey(b, race.card);
    // The bracket is recomputed from the horse number and the registered count.
    b.SetNum("枠番", BracketOf(f.horseNumber, race.card.registered)).SetNum("馬番", f.horseNumber);
    SetHorse(b, w, h, AgeOn(h, race.card.date));
    SetJockey(b, w, run.jockey, -1, run.carried);
    b.SetNum("ブリンカー使用区分", run.blinker ? 1 : 0);
    SetWeight(b, run.bodyWeight, run.change);
    size_t other = run.position == 1 ? 1 : 0;
    // horseAt is -1 where no horse of this week is known, and then the past race's stored
    // other-horse number and name are used.
    int otherHorse = race.horseAt[other];
    std::string ketto =
        otherHorse >= 0 ? w.horses[static_cast<size_t>(otherHorse)].kettoNo : race.otherKettoNo[other];
    std::string name =
        otherHorse >= 0 ? w.horses[static_cast<size_t>(otherHorse)].name : race.otherName[other];
    SetFinish(b, race.result, f, ketto, name);
    b.SetNum("マイニング区分", 0).SetNum("マイニング予想走破タイム", 0).SetNum("マイニング予想誤差+", 0);
    b.SetNum("マイニング予想誤差-", 0).SetNum("マイニング予想順位", 0);
    return std::move(b).Line();
}

// Writes refund flags, the refunded horse and bracket strings, and the payouts of eight bet types
// from the final odds. It reads the first three finishers.
std::string HrRecord(const Race& race, char kind, const Date& made) {
    RecordBuilder b("HR");
    SetHeader(b, kind, made);
    SetRaceKey(b, race.card);
    const int n = race.card.registered;
    b.SetNum("登録頭数", n).SetNum("出走頭数", race.Starters());
    static const char* const kTypes[] = {"単勝", "複勝", "枠連", "馬連", "ワイド", "馬単", "3連複", "3連単"};
    // Every bet type is flagged for refund as soon as one runner is scratched.
    const bool refund = race.Starters() < n;
    for (const char* t : kTypes) {
        std::string type = t;
        b.SetNum("不成立フラグ " + type, 0)
            .SetNum("特払フラグ " + type, 0)
            .SetNum("返還フラグ " + type, refund ? 1 : 0);
    }
    // Each position of these strings holds '1' when refunded: 28 horse numbers, 8 brackets and 8
    // same-bracket slots.
    std::string horses(28, '0'), brackets(8, '0'), same(8, '0');
    std::vector<int> inBracket(9, 0), liveInBracket(9, 0);
    for (const Runner& r : race.runners) {
        ++inBracket[static_cast<size_t>(r.bracket)];
        liveInBracket[static_cast<size_t>(r.bracket)] += r.scratched ? 0 : 1;
        if (r.scratched) {
            horses[static_cast<size_t>(r.horseNumber - 1)] = '1';
        }
    }
    // A bracket is flagged when all its runners are scratched. Its same-bracket slot is flagged
    // when a bracket of two or more is left with fewer than two. If bracket 8 holds horses 15 and
    // 16 and 16 is scratched, only the same-bracket slot is flagged.
    for (int x = 1; x <= 8; ++x) {
        if (inBracket[static_cast<size_t>(x)] > 0 && liveInBracket[static_cast<size_t>(x)] == 0) {
            brackets[static_cast<size_t>(x - 1)] = '1';
        }
        if (inBracket[static_cast<size_t>(x)] >= 2 && liveInBracket[static_cast<size_t>(x)] < 2) {
            same[static_cast<size_t>(x - 1)] = '1';
        }
    }
    b.Set("返還馬番情報", horses).Set("返還枠番情報", brackets).Set("返還同枠情報", same);

    const OddsTables t = FinalOdds(race);
    const auto& fin = race.result.finishers;
    auto horseAt = [&](int pos) { return fin[static_cast<size_t>(pos - 1)].horseNumber; };
    auto pair = [](int a, int b2) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02d%02d", a, b2);
        return std::string(buf);
    };
    const int first = horseAt(1), second = horseAt(2), third = horseAt(3);
    const OddsCell& win = t.win[static_cast<size_t>(first - 1)];
    b.SetNum("単勝払戻.馬番", first)
        .SetNum("単勝払戻.払戻金", win.odds * 10)
        .SetNum("単勝払戻.人気順", win.popularity);
    for (int k = 1; k <= t.placeDepth; ++k) {
        const OddsCell& p = t.place[static_cast<size_t>(horseAt(k) - 1)];
        // The pay is the odds times 10, plus 30% of the spread up to high, rounded down to a
        // multiple of 10. Odds 15 and high 25 give 150 + 30 = 180.
        long long pay = p.odds * 10 + (p.high - p.odds) * 10 * 3 / 10 / 10 * 10;
        b.SetNum("複勝払戻.馬番", horseAt(k), k)
            .SetNum("複勝払戻.払戻金", pay, k)
            .SetNum("複勝払戻.人気順", p.popularity, k);
    }
    // Bracket quinella is paid only when it was sold, and the smaller bracket is written first.
    if (t.bracketSold) {
        int x = BracketOf(first, n), y = BracketOf(second, n);
        const OddsCell& c = t.bracket[static_cast<size_t>(BracketIndex(x, y))];
        b.Set("枠連払戻.組番", std::to_string(std::min(x, y)) + std::to_string(std::max(x, y)));
        b.SetNum("枠連払戻.払戻金", c.odds * 10).SetNum("枠連払戻.人気順", c.popularity);
    }
    const OddsCell& q = t.quinella[static_cast<size_t>(PairIndex(first, second))];
    b.Set("馬連払戻.組番", pair(std::min(first, second), std::max(first, second)));
    b.SetNum("馬連払戻.払戻金", q.odds * 10).SetNum("馬連払戻.人気順", q.popularity);
    // Each wide pair is put in ascending order, and then the three pairs are sorted so their slots
    // follow combination order.
    std::vector<std::pair<int, int>> widePairs = {{first, second}, {first, third}, {second, third}};
    for (auto& [a, c] : widePairs) {
        if (a > c) {
            std::swap(a, c);
        }
    }
    std::sort(widePairs.begin(), widePairs.end());
    for (int k = 0; k < 3; ++k) {
        auto [a, c] = widePairs[static_cast<size_t>(k)];
        const OddsCell& wcell = t.wide[static_cast<size_t>(PairIndex(a, c))];
        long long pay = wcell.odds * 10 + (wcell.high - wcell.odds) * 10 * 3 / 10 / 10 * 10;
        b.Set("ワイド払戻.組番", pair(a, c), k + 1).SetNum("ワイド払戻.払戻金", pay, k + 1);
        b.SetNum("ワイド払戻.人気順", wcell.popularity, k + 1);
    }
    const OddsCell& ex = t.exacta[static_cast<size_t>(ExactaIndex(first, second))];
    b.Set("馬単払戻.組番", pair(first, second))
        .SetNum("馬単払戻.払戻金", ex.odds * 10)
        .SetNum("馬単払戻.人気順", ex.popularity);
    // The trio is written with the horse numbers sorted and the trifecta in finishing order.
    // pair(x, 0).substr(0, 2) gives x as two digits, so a finish of 7, 3, 12 gives "030712" and
    // "070312".
    int v[3] = {first, second, third};
    std::sort(v, v + 3);
    const OddsCell& trio = t.trio[static_cast<size_t>(TrioIndex(first, second, third))];
    b.Set("3連複払戻.組番", pair(v[0], v[1]) + pair(v[2], 0).substr(0, 2));
    b.SetNum("3連複払戻.払戻金", trio.odds * 10).SetNum("3連複払戻.人気順", trio.popularity);
    const OddsCell& tri = t.trifecta[static_cast<size_t>(TrifectaIndex(first, second, third))];
    b.Set("3連単払戻.組番", pair(first, second) + pair(third, 0).substr(0, 2));
    b.SetNum("3連単払戻.払戻金", tri.odds * 10).SetNum("3連単払戻.人気順", tri.popularity);
    return std::move(b).Line();
}

// The odds are computed from the last snapshot's win chances over the registered count.
OddsTables FinalOdds(const Race& race) {
    return ComputeOdds(race.snapshots.back().win, race.card.registered);
}

} // namespace pw::sample
