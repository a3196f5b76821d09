/*
 * Writes race, runner, career, payout and win-odds records for tests, each as a single line built
 * by RecordBuilder from named fields. Each writer starts a builder with a record id, sets the data
 * kind, and copies the race-key fields through RaceFields. It then writes the line to a file named
 * from the id and the key. Career records go under RCOV and the others go in the DEN folder
 * itself.
 */
#include "prediction/RaceFixture.h"

#include "records/layout/RecordBuilder.h"
#include "support/TestSupport.h"

#include <filesystem>

namespace pw::test {
namespace {

// The key is read as four digits of year, four of month and day, two of course code and two of
// race number, so it needs 12 characters. Kaiji and nichi come from separate spec fields.
void RaceFields(RecordBuilder& b, const RaceSpec& race) {
    b.Set("開催年", race.key.substr(0, 4));
    b.Set("開催月日", race.key.substr(4, 4));
    b.Set("競馬場コード", race.key.substr(8, 2));
    b.Set("開催回", race.kaiji);
    b.Set("開催日目", race.nichi);
    b.Set("レース番号", race.key.substr(10, 2));
}

// Pads to two digits: 7 gives "07" and 12 stays "12".
std::string Two(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

void WriteRace(const std::string& denDir, const RaceSpec& race) {
    // Registered and starting runner counts both take race.runners. The RA file is named by key,
    // e.g. RA202406010511.txt.
    RecordBuilder b("RA");
    b.Set("データ区分", "7");
    RaceFields(b, race);
    b.Set("競走名本題", race.hondai);
    b.Set("競走名略称10文字", race.ryakusyo10);
    b.Set("重賞回次", "000");
    b.Set("競走種別コード", race.syubetu);
    b.Set("競走記号コード", race.kigo);
    b.Set("競走条件コード 最若年条件", race.joken);
    b.Set("距離", race.kyori);
    b.Set("トラックコード", race.track);
    b.Set("発走時刻", race.hasso);
    b.SetNum("登録頭数", race.runners);
    b.SetNum("出走頭数", race.runners);
    WriteBytes(denDir + "RA" + race.key + ".txt", b.Line());
}

void WriteRunner(const std::string& denDir, const RaceSpec& race, const RunnerSpec& r) {
    RecordBuilder b("SE");
    b.Set("データ区分", r.dataKubun);
    RaceFields(b, race);
    b.SetNum("枠番", r.bracket);
    b.SetNum("馬番", r.horse);
    b.Set("血統登録番号", r.ketto);
    b.Set("馬名", r.name);
    b.Set("性別コード", r.sex);
    b.Set("毛色コード", r.keiro);
    b.Set("馬齢", r.age);
    b.Set("東西所属コード", r.tozai);
    b.Set("調教師名略称", r.chok);
    b.Set("負担重量", r.futan);
    b.Set("騎手名略称", r.kisi);
    b.Set("騎手見習コード", r.minarai);
    b.Set("異常区分コード", r.ijo);
    b.Set("入線順位", r.nyusen);
    b.Set("確定着順", r.kakutei);
    // The file name adds the two-digit horse number to the key, e.g. horse 3 gives
    // SE20240601051103.txt.
    WriteBytes(denDir + "SE" + race.key + Two(r.horse) + ".txt", b.Line());
}

void WriteCareer(const std::string& denDir, const std::string& id, const CareerSpec& c,
                 const std::string& fileKetto) {
    // Makes sure RCOV exists before writing into it.
    std::filesystem::create_directories(denDir + "RCOV");
    RecordBuilder b(id);
    b.Set("データ区分", "1");
    b.Set("血統登録番号", c.ketto);
    // Each prize is stored at 100 times the spec value.
    b.SetNum("平地本賞金累計", c.honsyoHeichi * 100);
    b.SetNum("障害本賞金累計", c.honsyoSyogai * 100);
    b.SetNum("平地収得賞金累計", c.syutokuHeichi * 100);
    b.SetNum("障害収得賞金累計", c.syutokuSyogai * 100);
    // Of the six count slots, only the sixth is filled. The overall count is flat plus jump plus
    // other starts.
    for (int n = 1; n <= 6; ++n) {
        b.SetNum("芝右着回数", n == 6 ? c.flatStarts : 0, n);
        b.SetNum("障害着回数", n == 6 ? c.jumpStarts : 0, n);
        b.SetNum("総合着回数", n == 6 ? c.flatStarts + c.jumpStarts + c.otherStarts : 0, n);
    }
    if (id == "UM") {
        b.Set("生年月日", c.birth);
    }
    // A non-empty fileKetto names the file after a different horse than the one in the record.
    WriteBytes(denDir + "RCOV/" + id + (fileKetto.empty() ? c.ketto : fileKetto) + ".txt", b.Line());
}

void WritePayouts(const std::string& denDir, const RaceSpec& race, std::array<int, 3> places,
                  std::string exacta, std::array<std::string, 3> wide) {
    RecordBuilder b("HR");
    b.Set("データ区分", "2");
    RaceFields(b, race);
    b.SetNum("登録頭数", race.runners);
    b.SetNum("出走頭数", race.runners);
    // Place slots 1–3 take the given horses and slots 4–5 stay 0. The place amounts are 120, 130
    // and 140.
    for (int i = 1; i <= 5; ++i) {
        b.SetNum("複勝払戻.馬番", i <= 3 ? places[static_cast<size_t>(i - 1)] : 0, i);
        if (i <= 3) {
            b.SetNum("複勝払戻.払戻金", 110 + 10 * i, i);
        }
    }
    b.Set("馬単払戻.組番", exacta);
    b.SetNum("馬単払戻.払戻金", 1530);
    // Wide slot i gets combination wide[i-1] and amount 200 + i.
    for (int i = 1; i <= 3; ++i) {
        b.Set("ワイド払戻.組番", wide[static_cast<size_t>(i - 1)], i);
        b.SetNum("ワイド払戻.払戻金", 200 + i, i);
    }
    WriteBytes(denDir + "HR" + race.key + ".txt", b.Line());
}

void WriteWinOdds(const std::string& denDir, const RaceSpec& race, const std::vector<std::string>& odds,
                  const std::vector<std::string>& popularity) {
    RecordBuilder b("O1");
    b.Set("データ区分", "3");
    RaceFields(b, race);
    b.Set("発表月日時分", race.key.substr(4, 4) + "1540");
    b.SetNum("登録頭数", race.runners);
    b.SetNum("出走頭数", race.runners);
    // Entry h takes horse number h and raw odds and popularity strings. popularity must have at
    // least as many entries as odds.
    for (size_t i = 0; i < odds.size(); ++i) {
        int h = static_cast<int>(i) + 1;
        b.SetNum("単勝オッズ.馬番", h, h);
        b.SetRaw("単勝オッズ.オッズ", odds[i], h);
        b.SetRaw("単勝オッズ.人気順", popularity[i], h);
    }
    // The file is named with "ZO" and the key, although the record id is "O1".
    WriteBytes(denDir + "ZO" + race.key + ".txt", b.Line());
}

} // namespace pw::test
