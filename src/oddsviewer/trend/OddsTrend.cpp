/*
 * Builds the odds trend of a race from the records of its six bet types. ReadOddsTrend reads each
 * type's OddsHistory, keeping the win/place (O1) lines and dropping the other types' bytes once
 * their totals are read. It gathers the sales announcement minutes before the close and picks, for
 * each minute, the record each type had in force. When any type has closed, it adds a final
 * snapshot. MakeSnapshot turns one set of records into pool sizes and per-runner odds and implied
 * money. ReadOddsTrend then adds money changes between neighbouring snapshots and the runner list
 * from the last win/place record.
 */
#include "oddsviewer/trend/OddsTrend.h"

#include "oddsviewer/trend/OddsHistory.h"
#include "records/OddsText.h"
#include "records/layout/RecordLayouts.h"
#include "records/vFuk.h"
#include "records/vTan.h"
#include "records/vTan3.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "records/vWide.h"
#include "text/Digits.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pw {
namespace {

constexpr const FieldLayout& kRegistered = LayoutField("O1", "登録頭数");
constexpr const FieldLayout& kWinOdds = LayoutField("O1", "単勝オッズ.オッズ");
constexpr const FieldLayout& kWinPopularity = LayoutField("O1", "単勝オッズ.人気順");
constexpr const FieldLayout& kPlaceLow = LayoutField("O1", "複勝オッズ.最低オッズ");
constexpr const FieldLayout& kPlaceHigh = LayoutField("O1", "複勝オッズ.最高オッズ");

// The bet types: record id, line length and their vote totals with the
// pools they give.
struct BetType {
    std::string_view id;
    int lineLength;
    // How many leading entries of totals and pools are used.
    size_t count;
    std::array<const FieldLayout*, 3> totals;
    std::array<TrendPool, 3> pools;
};

const std::array<BetType, 6>& BetTypes() {
    // Order matters: index 0 must be O1, since the snapshot and runner code read records[0] as the
    // win/place record.
    static const std::array<BetType, 6> types = {{
        {"O1",
         vWak::kLineLength,
         3,
         {&LayoutField("O1", "単勝票数合計"), &LayoutField("O1", "複勝票数合計"),
          &LayoutField("O1", "枠連票数合計")},
         {TrendPool::Win, TrendPool::Place, TrendPool::Bracket}},
        {"O2", vUma::kLineLength, 1, {&LayoutField("O2", "馬連票数合計")}, {TrendPool::Quinella}},
        {"O3", vWide::kLineLength, 1, {&LayoutField("O3", "ワイド票数合計")}, {TrendPool::Wide}},
        {"O4", vTan::kLineLength, 1, {&LayoutField("O4", "馬単票数合計")}, {TrendPool::Exacta}},
        {"O5", vFuk::kLineLength, 1, {&LayoutField("O5", "3連複票数合計")}, {TrendPool::Trio}},
        {"O6", vTan3::kLineLength, 1, {&LayoutField("O6", "3連単票数合計")}, {TrendPool::Trifecta}},
    }};
    return types;
}

// Odds in tenths of a field; nothing unless it holds odds above 0.
std::optional<int> OddsTenths(std::string_view field) {
    OddsField f = OddsField::Parse(field);
    return f.kind == OddsField::Kind::Number && f.tenths > 0 ? std::optional<int>(f.tenths) : std::nullopt;
}

bool IsCancelled(std::string_view field) {
    return OddsField::Parse(field).kind == OddsField::Kind::Cancelled;
}

// The runners of a win/place record at a snapshot, with the money the win
// pool implies on each.
void FillRunners(std::string_view o1, std::optional<long long> winPool, TrendSnapshot& s) {
    for (size_t i = 0; i < s.runners.size(); ++i) {
        // Runner numbers are 1-based; runner h sits at index h - 1.
        const int h = static_cast<int>(i) + 1;
        TrendPoint& p = s.runners[i];
        std::string_view win = EntryBytes(o1, kWinOdds, h);
        p.scratched = IsCancelled(win);
        p.winOdds = OddsTenths(win);
        std::optional<long long> popularity = RecordNumber(o1, kWinPopularity, h);
        // A popularity of 100 or more is left unset.
        if (popularity && *popularity < 100) {
            p.popularity = static_cast<int>(*popularity);
        }
        p.placeLow = OddsTenths(EntryBytes(o1, kPlaceLow, h));
        p.placeHigh = OddsTenths(EntryBytes(o1, kPlaceHigh, h));
        if (p.winOdds && winPool) {
            // The stake that the net win pool would pay out at these odds: with a pool of
            // 1,000,000 yen and odds 50 (5.0) it is 200,000 × (1 − kWinTakeout).
            p.money = static_cast<double>(*winPool) * (1.0 - kWinTakeout) / (*p.winOdds / 10.0);
        }
    }
}

// A snapshot from the record each bet type has in force (nullptr: none).
TrendSnapshot MakeSnapshot(const std::array<const HistoryRecord*, 6>& records, int runners) {
    TrendSnapshot s;
    // Every snapshot gets the same runner count, so the indexes match across snapshots.
    s.runners.resize(static_cast<size_t>(runners));
    for (size_t t = 0; t < records.size(); ++t) {
        if (!records[t]) {
            continue;
        }
        const BetType& type = BetTypes()[t];
        for (size_t k = 0; k < type.count; ++k) {
            if (const std::optional<long long>& votes = records[t]->totals[k]) {
                // Vote totals become yen, stored at the index of their TrendPool.
                s.pools[static_cast<size_t>(type.pools[k])] = *votes * kYenPerVote;
            }
        }
    }
    // Without a win/place record the runners keep their default points.
    if (records[0]) {
        FillRunners(records[0]->line, s.Pool(TrendPool::Win), s);
    }
    return s;
}

int RegisteredRunners(std::string_view o1) {
    std::optional<long long> n = RecordNumber(o1, kRegistered);
    // Capped at vWak::kHorses; a missing count gives 0.
    return n ? static_cast<int>(std::min<long long>(*n, vWak::kHorses)) : 0;
}

} // namespace

std::string TrendSnapshot::Label(const std::string& raceKey) const {
    // A final snapshot, or one without a 12-digit time, reads "確定". Otherwise it reads "hh:mm",
    // with "mm/dd " in front on another day, as in "12/28 10:00".
    if (final || at.size() != 12) {
        return "確定";
    }
    std::string time = at.substr(8, 2) + ":" + at.substr(10, 2);
    if (raceKey.size() >= 8 && at.substr(4, 4) != raceKey.substr(4, 4)) {
        return at.substr(4, 2) + "/" + at.substr(6, 2) + " " + time;
    }
    return time;
}

const TrendPoint& OddsTrend::Point(size_t s, int h) const {
    // Throws out_of_range instead of reading outside the snapshots.
    if (s >= snapshots.size() || h < 1 || h > Runners()) {
        throw std::out_of_range("no runner " + std::to_string(h) + " at snapshot " + std::to_string(s));
    }
    return snapshots[s].runners[static_cast<size_t>(h - 1)];
}

OddsTrend ReadOddsTrend(const std::string& denDir, const std::string& raceKey) {
    OddsTrend trend;
    trend.raceKey = raceKey;
    // A key that is not 12 digits gives an empty trend carrying only the key.
    if (!IsDigits(raceKey, 12)) {
        return trend;
    }
    std::array<OddsHistory, 6> histories;
    // Of the records of the other bet types only their vote totals count:
    // their files go as soon as they are read.
    for (size_t t = 0; t < histories.size(); ++t) {
        const BetType& type = BetTypes()[t];
        histories[t].Read(denDir, type.id, type.lineLength, raceKey,
                          std::span(type.totals.data(), type.count));
        // O1 keeps its bytes for FillRunners and for the runner list at the end.
        if (t > 0) {
            histories[t].LetGo();
        }
    }

    // The close: the latest stage of any bet type, at the latest time any
    // of them gives.
    std::optional<int> closeMinute;
    bool closed = false;
    std::string closeAt;
    for (const OddsHistory& h : histories) {
        if (h.Final()) {
            closed = true;
            // closeMinute stays empty when no close record has a time. closed can still be true,
            // which gives a final snapshot with a fallback minute.
            if (!h.CloseAt().empty() && (!closeMinute || h.CloseMinute() > *closeMinute)) {
                closeMinute = h.CloseMinute();
                closeAt = h.CloseAt();
            }
        }
    }

    // Every announcement time during sales, once; those at or after a timed
    // close belong to it.
    std::vector<int> minutes;
    for (const OddsHistory& h : histories) {
        for (const HistoryRecord& r : h.Sales()) {
            // Sales announced at or after a timed close are left out.
            if (!closeMinute || r.minute < *closeMinute) {
                minutes.push_back(r.minute);
            }
        }
    }
    std::sort(minutes.begin(), minutes.end());
    minutes.erase(std::unique(minutes.begin(), minutes.end()), minutes.end());

    // The records of each snapshot, and the runner count of the race: the
    // most registered runners of its win/place records.
    std::vector<std::array<const HistoryRecord*, 6>> records;
    auto inForce = [&](std::optional<int> minute, bool final) {
        std::array<const HistoryRecord*, 6> in{};
        for (size_t t = 0; t < histories.size(); ++t) {
            const auto& f = histories[t].Final();
            // For the final snapshot, a type without a close record falls back to its record in
            // force at closeMinute, or to its last sale when there is no closeMinute.
            in[t] = final && f ? &*f : histories[t].InForce(minute);
        }
        return in;
    };
    for (int m : minutes) {
        records.push_back(inForce(m, false));
    }
    if (closed) {
        records.push_back(inForce(closeMinute, true));
    }
    // The largest count across all snapshots, so a later record with fewer runners does not shrink
    // the trend.
    int runners = 0;
    const HistoryRecord* lastWin = nullptr;
    for (const auto& in : records) {
        if (in[0]) {
            runners = std::max(runners, RegisteredRunners(in[0]->line));
            lastWin = in[0];
        }
    }

    for (size_t i = 0; i < records.size(); ++i) {
        TrendSnapshot s = MakeSnapshot(records[i], runners);
        // The first minutes.size() entries are sales snapshots; an entry after them is the final
        // one.
        if (i < minutes.size()) {
            s.minute = minutes[i];
            for (const HistoryRecord* r : records[i]) {
                // The type that gave this minute has a record announced at that minute, so a time
                // is always found.
                if (r && r->minute == s.minute) {
                    s.at = r->at; // a record announced then
                    break;
                }
            }
        } else {
            s.final = true;
            s.at = closeAt;
            // Untimed close: the last sales minute, or 0 when there were no sales.
            s.minute = closeMinute ? *closeMinute : (minutes.empty() ? 0 : minutes.back());
        }
        if (!trend.snapshots.empty()) {
            const TrendSnapshot& before = trend.snapshots.back();
            for (size_t h = 0; h < s.runners.size(); ++h) {
                // Snapshots share one runner count, so h is valid in both.
                const TrendPoint& was = before.runners[h];
                TrendPoint& now = s.runners[h];
                if (was.money && now.money) {
                    now.moneyChange = *now.money - *was.money;
                }
            }
        }
        trend.snapshots.push_back(std::move(s));
    }

    if (lastWin) {
        vWak wak;
        // The runner list comes from the last win/place record, which is the final one when sales
        // have closed.
        wak.Assign(std::string(lastWin->line));
        for (int h = 1; h <= runners; ++h) {
            trend.runners.push_back({h, wak.Wakjun(h), wak.WakColor(h), wak.Wkcfont(h)});
        }
    }
    return trend;
}

} // namespace pw
