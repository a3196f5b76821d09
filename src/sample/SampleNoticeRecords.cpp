// Race-day records of the sample week: scratches, jockey, start-time and
// course changes, weather and going, body weights and data-mining forecasts.

#include "sample/SampleRecordParts.h"
#include "sample/SampleRecords.h"

#include <cstdlib>

namespace pw::sample {
namespace {

using parts::Announced;
using parts::SetHeader;
using parts::SetRaceKey;

// The race-level notices share this start: header kind '1' dated on the announcement day, the
// card's race key and the announcement time.
RecordBuilder Notice(const char* id, const Race& race, const Moment& at) {
    RecordBuilder b(id);
    SetHeader(b, '1', at.date);
    SetRaceKey(b, race.card);
    b.Set("発表月日時分", Announced(at));
    return b;
}

// r.horse is an index into w.horses, not the printed horse number.
const Horse& HorseOf(const SampleWeek& w, const Runner& r) {
    return w.horses[static_cast<size_t>(r.horse)];
}

} // namespace

std::string AvRecord(const SampleWeek& w, const Race& race, const Runner& r) {
    RecordBuilder b = Notice("AV", race, race.changeAt);
    // 事由区分: "001" illness, "002" accident, "003" other; the sample
    // spreads its scratches over the three.
    static constexpr const char* kReasons[] = {"001", "002", "003"};
    b.SetNum("馬番", r.horseNumber).Set("馬名", HorseOf(w, r).name);
    // Horse 7 gives 7 % 3 = 1, so its scratch reason is "002".
    b.Set("事由区分", kReasons[static_cast<size_t>(r.horseNumber) % 3]);
    return std::move(b).Line();
}

std::string JcRecord(const SampleWeek& w, const Race& race, const Runner& r) {
    RecordBuilder b = Notice("JC", race, race.changeAt);
    const Person& now = w.jockeys[static_cast<size_t>(r.jockey)];
    const Person& before = w.jockeys[static_cast<size_t>(r.formerJockey)];
    b.SetNum("馬番", r.horseNumber).Set("馬名", HorseOf(w, r).name);
    b.SetNum("変更後負担重量", r.carried).Set("変更後騎手コード", now.code).Set("変更後騎手名", now.name);
    b.SetNum("変更後騎手見習コード", now.apprentice);
    // Both weight fields take r.carried, so the record shows the burden unchanged and only the
    // rider changes.
    b.SetNum("変更前負担重量", r.carried)
        .Set("変更前騎手コード", before.code)
        .Set("変更前騎手名", before.name);
    b.SetNum("変更前騎手見習コード", before.apprentice);
    return std::move(b).Line();
}

std::string TcRecord(const Race& race) {
    RecordBuilder b = Notice("TC", race, race.changeAt);
    b.SetNum("変更後発走時刻", race.card.startTime).SetNum("変更前発走時刻", race.formerStartTime);
    return std::move(b).Line();
}

std::string CcRecord(const Race& race) {
    RecordBuilder b = Notice("CC", race, race.changeAt);
    b.SetNum("変更後距離", race.card.distance).SetNum("変更後トラックコード", race.card.trackCode);
    // The reason code below is raceNo % 4 + 1, so race 11 gives 4 and race 12 gives 1.
    b.SetNum("変更前距離", race.formerDistance).SetNum("変更前トラックコード", race.formerTrackCode);
    // 事由区分: 1 strong wind, 2 typhoon, 3 snow, 4 other.
    b.SetNum("事由区分", race.card.raceNo % 4 + 1);
    return std::move(b).Line();
}

// Entry 0 of m.going is the day's first report: it is marked 1 and its earlier state is zeros.
// Later entries are marked 2 and show the entry before them.
std::string WeRecord(const Meeting& m, size_t change) {
    const GoingChange& g = m.going[change];
    RecordBuilder b("WE");
    SetHeader(b, '1', g.at.date);
    // Only the meeting's fields are filled, because this report covers the whole meeting day.
    RaceCard key;
    key.date = m.date;
    key.track = m.track;
    key.kaiji = m.kaiji;
    key.nichi = m.nichi;
    SetRaceKey(b, key, false);
    b.Set("発表月日時分", Announced(g.at)).SetNum("変更識別", change == 0 ? 1 : 2);
    b.SetNum("天候状態", g.weather).SetNum("馬場状態・芝", g.turf).SetNum("馬場状態・ダート", g.dirt);
    const GoingChange* before = change == 0 ? nullptr : &m.going[change - 1];
    b.SetNum("変更前天候状態", before ? before->weather : 0)
        .SetNum("変更前馬場状態・芝", before ? before->turf : 0);
    b.SetNum("変更前馬場状態・ダート", before ? before->dirt : 0);
    return std::move(b).Line();
}

std::string WhRecord(const SampleWeek& w, const Race& race) {
    RecordBuilder b = Notice("WH", race, race.weighedAt);
    for (const Runner& r : race.runners) {
        int n = r.horseNumber;
        // Fields go into the repeated-group slot of the horse number, so the order of the runners
        // does not matter.
        b.SetNum("馬体重情報.馬番", n, n).Set("馬体重情報.馬名", HorseOf(w, r).name, n);
        if (r.scratched) {
            b.SetNum("馬体重情報.馬体重", 0, n); // scratched before the weighing
            continue;
        }
        b.SetNum("馬体重情報.馬体重", r.bodyWeight, n);
        // A change of -6 prints "-" and 6; no change prints a space and 0.
        b.Set("馬体重情報.増減符号", r.change > 0 ? "+" : r.change < 0 ? "-" : " ", n);
        b.SetNum("馬体重情報.増減差", std::abs(r.change), n);
    }
    return std::move(b).Line();
}

std::string DmRecord(const Race& race) {
    RecordBuilder b("DM");
    SetHeader(b, MiningKind(race), race.miningAt.date);
    SetRaceKey(b, race.card);
    b.SetNum("データ作成時分", race.miningAt.hhmm);
    for (const Runner& r : race.runners) {
        int n = r.horseNumber;
        // Times and errors are indexed by horse number - 1, and every runner gets an entry,
        // scratched or not.
        size_t i = static_cast<size_t>(n - 1);
        b.SetNum("マイニング予想.馬番", n, n).SetNum("マイニング予想.予想走破タイム", race.miningTime[i], n);
        // The same error fills both the plus and minus fields, so the band is symmetric.
        b.SetNum("マイニング予想.予想誤差+", race.miningError[i], n);
        b.SetNum("マイニング予想.予想誤差-", race.miningError[i], n);
    }
    return std::move(b).Line();
}

std::string TmRecord(const Race& race) {
    RecordBuilder b("TM");
    SetHeader(b, MiningKind(race), race.miningAt.date);
    SetRaceKey(b, race.card);
    b.SetNum("データ作成時分", race.miningAt.hhmm);
    for (const Runner& r : race.runners) {
        int n = r.horseNumber;
        b.SetNum("マイニング予想.馬番", n, n)
            .SetNum("マイニング予想.予測スコア", race.matchScore[static_cast<size_t>(n - 1)], n);
    }
    return std::move(b).Line();
}

} // namespace pw::sample
