/*
 * Builds the folder inside a TempDir, with den_ as its "DEN/" subfolder. The constructor creates
 * DEN/RCOV, where career (CK) and master (UM) records go. Each writer fills one RecordBuilder and
 * cuts the key parts from the 12-character race key. Year is characters 0–3, month-day 4–7,
 * racecourse 8–9 and race 10–11. It then writes the single line to a file named by record kind and
 * key. Runner derives the pedigree number with Ketto, so a horse's SE, CK and UM files all share
 * it.
 */
#pragma once
// A small race data folder for the prediction grid, summary and race card
// tests: race cards, runners, career records, odds, payouts and data-mining
// forecasts written with the record builder.

#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pw::test {

// Tests fill this struct by position, as {horse, bracket, name, age, prize, starts}, so reordering
// these fields silently changes every runner they build.
struct StoreRunner {
    int horse = 0;
    int bracket = 0;
    std::string name{};
    int age = 4;
    long long prize = 0; // flat main prize, 10,000 yen (0: no career record)
    int starts = 0;      // flat starts
    std::string birth = "20200101";
    int finish = 0;      // confirmed order (0: not run)
    std::string odds{};  // SE win odds field, 4 digits
    std::string ninki{}; // SE popularity field, 2 digits
};

class SummaryStore {
public:
    // den_ is built from dir_, which relies on dir_ being declared before den_ below.
    SummaryStore() : den_(dir_.str() + "DEN/") { std::filesystem::create_directories(den_ + "RCOV"); }

    const std::string& Den() const { return den_; }
    const TempDir& Dir() const { return dir_; }

    // A race card. key: yyyymmdd + track code + race number.
    void Race(const std::string& key, int runners, const std::string& shortName,
              const std::string& dataKind = "2", const std::string& trackCode = "11") {
        // For example, "202405260511" gives year "2024", month-day "0526", racecourse "05" and
        // race "11". trackCode fills トラックコード, which is separate from the racecourse code taken
        // from the key.
        RecordBuilder b("RA");
        b.SetRaw("データ区分", dataKind)
            .SetRaw("開催年", key.substr(0, 4))
            .SetRaw("開催月日", key.substr(4, 4))
            .SetRaw("競馬場コード", key.substr(8, 2))
            .SetRaw("開催回", "02")
            .SetRaw("開催日目", "04")
            .SetRaw("レース番号", key.substr(10, 2))
            .Set("競走名本題", shortName)
            .Set("競走名略称10文字", shortName)
            .SetRaw("グレードコード", " ")
            .SetRaw("競走条件コード 最若年条件", "010")
            .SetRaw("距離", "1600")
            .SetRaw("トラックコード", trackCode)
            .SetRaw("発走時刻", "1540")
            .SetNum("登録頭数", runners)
            .SetNum("出走頭数", runners);
        // Race cards sit directly in DEN, as RA<key>.txt.
        Write("RA" + key + ".txt", b.Line());
    }

    // A runner with its career record (when prize > 0) and master record.
    void Runner(const std::string& key, const StoreRunner& r, const std::string& dataKind = "2") {
        // For example, key "202405260511" with horse 3 gives "2005110003".
        const std::string ketto = Ketto(key, r.horse);
        RecordBuilder se("SE");
        se.SetRaw("データ区分", dataKind)
            .SetRaw("開催年", key.substr(0, 4))
            .SetRaw("開催月日", key.substr(4, 4))
            .SetRaw("競馬場コード", key.substr(8, 2))
            .SetRaw("レース番号", key.substr(10, 2))
            .SetNum("枠番", r.bracket)
            .SetNum("馬番", r.horse)
            .SetRaw("血統登録番号", ketto)
            .Set("馬名", r.name)
            .SetNum("馬齢", r.age)
            .SetRaw("負担重量", "550")
            .SetNum("確定着順", r.finish);
        // An empty odds or popularity field is left unset.
        if (!r.odds.empty()) {
            se.SetRaw("単勝オッズ", r.odds);
        }
        if (!r.ninki.empty()) {
            se.SetRaw("単勝人気順", r.ninki);
        }
        // The horse number is padded to two digits, for example SE20240526051103.txt for horse 3.
        Write("SE" + key + (r.horse < 10 ? "0" : "") + std::to_string(r.horse) + ".txt", se.Line());
        // The CK record is written only when prize > 0. Prize 1200 is stored as 120000, and the
        // start count goes into the sixth slot of both counts.
        if (r.prize > 0) {
            RecordBuilder ck("CK");
            ck.SetRaw("血統登録番号", ketto)
                .SetNum("平地本賞金累計", r.prize * 100)
                .SetNum("総合着回数", r.starts, 6)
                .SetNum("芝右着回数", r.starts, 6);
            Write("RCOV/CK" + ketto + ".txt", ck.Line());
        }
        // The UM record is written for every runner, including those without a CK record.
        RecordBuilder um("UM");
        um.SetRaw("血統登録番号", ketto).SetRaw("生年月日", r.birth).Set("馬名", r.name);
        Write("RCOV/UM" + ketto + ".txt", um.Line());
    }

    // Win odds: per horse 1..n its 4-digit odds field and 2-digit popularity.
    void WinOdds(const std::string& key, const std::vector<std::pair<std::string, std::string>>& horses) {
        RecordBuilder b("O1");
        b.SetRaw("データ区分", "1")
            .SetRaw("開催年", key.substr(0, 4))
            .SetRaw("開催月日", key.substr(4, 4))
            .SetRaw("競馬場コード", key.substr(8, 2))
            .SetRaw("レース番号", key.substr(10, 2))
            .SetRaw("発表月日時分", key.substr(4, 4) + "1500")
            .SetNum("登録頭数", static_cast<long long>(horses.size()))
            .SetNum("出走頭数", static_cast<long long>(horses.size()));
        for (size_t i = 0; i < horses.size(); ++i) {
            int n = static_cast<int>(i) + 1;
            b.SetNum("単勝オッズ.馬番", n, n)
                .SetRaw("単勝オッズ.オッズ", horses[i].first, n)
                .SetRaw("単勝オッズ.人気順", horses[i].second, n);
        }
        // The odds record is built as "O1" but saved under the file prefix "ZO".
        Write("ZO" + key + ".txt", b.Line());
    }

    // Payouts: the first three horses, the exacta (first, second), the
    // quinella and quinella-place pairs with their payouts.
    void Payout(const std::string& key, std::vector<int> places, std::pair<int, int> exacta,
                long long exactaPay, long long quinellaPay,
                const std::vector<std::pair<std::pair<int, int>, long long>>& wides) {
        RecordBuilder b("HR");
        b.SetRaw("データ区分", "2")
            .SetRaw("開催年", key.substr(0, 4))
            .SetRaw("開催月日", key.substr(4, 4))
            .SetRaw("競馬場コード", key.substr(8, 2))
            .SetRaw("レース番号", key.substr(10, 2));
        for (size_t i = 0; i < places.size(); ++i) {
            int n = static_cast<int>(i) + 1;
            // Every place payout is fixed at 150. Only the horse numbers vary.
            b.SetNum("複勝払戻.馬番", places[i], n).SetNum("複勝払戻.払戻金", 150, n);
        }
        b.SetRaw("馬単払戻.組番", Two(exacta.first) + Two(exacta.second))
            .SetNum("馬単払戻.払戻金", exactaPay);
        // The quinella pair is written low to high, so exacta {2, 1} gives quinella "0102" while
        // the exacta stays "0201".
        int lo = std::min(exacta.first, exacta.second), hi = std::max(exacta.first, exacta.second);
        b.SetRaw("馬連払戻.組番", Two(lo) + Two(hi)).SetNum("馬連払戻.払戻金", quinellaPay);
        for (size_t i = 0; i < wides.size(); ++i) {
            int n = static_cast<int>(i) + 1;
            b.SetRaw("ワイド払戻.組番", Two(wides[i].first.first) + Two(wides[i].first.second), n)
                .SetNum("ワイド払戻.払戻金", wides[i].second, n);
        }
        Write("HR" + key + ".txt", b.Line());
    }

    // Data-mining forecast times (5 digits, "" for none) of horses 1..n.
    void DataMining(const std::string& key, const std::vector<std::string>& times) {
        RecordBuilder b("DM");
        b.SetRaw("データ区分", "3")
            .SetRaw("開催年", key.substr(0, 4))
            .SetRaw("開催月日", key.substr(4, 4))
            .SetRaw("競馬場コード", key.substr(8, 2))
            .SetRaw("レース番号", key.substr(10, 2));
        for (size_t i = 0; i < times.size(); ++i) {
            int n = static_cast<int>(i) + 1;
            b.SetNum("マイニング予想.馬番", n, n);
            // An empty time leaves that horse's time field unset; only the horse number is
            // written.
            if (!times[i].empty()) {
                b.SetRaw("マイニング予想.予想走破タイム", times[i], n);
            }
        }
        Write("DM" + key + ".txt", b.Line());
    }

    // Writes into DEN; name may include a subfolder such as "RCOV/".
    void Write(const std::string& name, const std::string& bytes) const { WriteBytes(den_ + name, bytes); }

    // The pedigree number of a runner: unique per race and horse.
    static std::string Ketto(const std::string& key, int horse) {
        // The result is "20", then racecourse and race number (key characters 8–11), then "00",
        // then the two-digit horse number.
        return "20" + key.substr(8, 4) + "00" + Two(horse);
    }

    // Only values below 10 are padded, so 7 gives "07" and 12 gives "12".
    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

private:
    TempDir dir_;
    std::string den_;
};

} // namespace pw::test
