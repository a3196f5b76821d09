/*
 * Reads one race for the prediction grid from the race data folder. ReadYosouRace takes the race
 * card from the shared cache or opens the RA file, then copies the card's texts. For each horse
 * number it opens the runner record and takes odds and popularity: from the ZO snapshot, then from
 * the runner record when that is final. It then computes the prize index from the career record.
 * ReadCareer opens the UM master only when no CK file exists. YosouReads caches each career by
 * pedigree number, a missing one included.
 */
#include "prediction/SummaryRace.h"

#include "prediction/PrizeIndex.h"
#include "records/Den.h"
#include "records/Sei.h"
#include "records/StorePaths.h"
#include "records/Syu.h"
#include "records/Uma.h"
#include "records/vWak.h"
#include "text/Digits.h"
#include "text/FixedText.h"
#include "text/Val.h"

#include <algorithm>
#include <string_view>

namespace pw {
namespace {

// UM is opened only when no CK file exists, in line with CareerPrizesFor, which never falls back
// to UM once a CK file is open.
std::optional<CareerPrizes> ReadCareer(const std::string& denDir, const std::string& kettoNo) {
    JvSYU ck;
    JvUma um;
    ck.Jv_Open(CareerFile(denDir, kettoNo));
    if (!ck.File()) {
        um.Jv_Open(MasterFile(denDir, kettoNo));
    }
    return CareerPrizesFor(ck, um, kettoNo);
}

} // namespace

void ReadYosouRace(const std::string& denDir, YosouRace& race, YosouReads* reads) {
    if (!IsDigits(race.key, 12)) {
        return;
    }
    const std::string path = denDir + "RA" + race.key + ".txt";
    // opened lives for the whole function because found may point at it.
    JvDen opened;
    const JvDen* found = nullptr;
    if (reads && reads->raceCards) {
        if (auto it = reads->raceCards->find(path); it != reads->raceCards->end()) {
            found = &it->second;
        }
    }
    if (!found) {
        opened.Jv_Open(path);
        found = &opened;
    }
    const JvDen& den = *found;
    if (!den.File()) {
        return;
    }
    vWak wak(denDir);
    wak.Jv_Open_AUTO("ZO" + race.key);
    // A negative runner count is clamped to 0, which leaves horses empty.
    race.runners = std::max(0, static_cast<int>(Val(den.Tosu())));
    race.date = den.JvDate();
    race.track = den.Baba();
    race.raceText = den.Race() + "R";
    race.name = den.Ryakusyo10();
    if (race.name.empty()) {
        race.name = den.JokenWide();
    }
    race.processed = true;
    race.progressText = den.JvDate() + " " + den.Baba() + " " + den.Race() + "R " + den.Ryakusyo10();

    const bool jump = IsJumpRace(den.TrackRyaku());
    // One default entry per horse number (entered false, index 0). A runner without an SE record
    // keeps that entry.
    race.horses.assign(static_cast<size_t>(race.runners), YosouHorse{});
    for (int j = 1; j <= race.runners; ++j) {
        JvSei se;
        se.Jv_Open(RunnerFile(denDir, race.key, j));
        if (!se.File()) {
            continue;
        }
        YosouHorse& horse = race.horses[static_cast<size_t>(j - 1)];
        horse.entered = true;
        const double age = Val(se.Age());
        if (wak.File()) {
            horse.odds = wak.Tan(j);
            horse.popularity = wak.NinkiTan(j);
        }
        // A final runner record overrides the snapshot odds and popularity.
        if (se.DataKubunKakutei()) {
            horse.odds = se.Odds();
            horse.popularity = se.Ninki();
        }
        const std::string kettoNo = se.KettoNo();
        // An empty career path for the pedigree number skips the index, so odds and popularity are
        // still kept.
        if (CareerFile(denDir, kettoNo).empty()) {
            continue;
        }
        std::optional<CareerPrizes> career;
        if (reads) {
            // try_emplace stores nullopt results as well, so a horse without a career is not
            // re-read in later races.
            auto [it, added] = reads->careers.try_emplace(kettoNo);
            if (added) {
                it->second = ReadCareer(denDir, kettoNo);
            }
            career = it->second;
        } else {
            career = ReadCareer(denDir, kettoNo);
        }
        if (!career) {
            continue;
        }
        PrizeBasis basis = ChoosePrizeBasis(*career, jump);
        double index = PrizeIndex(basis, age, GridIndexDecimals);
        // Only a positive index is stored. starts is set together with it, so both stay 0 for a
        // horse without an index.
        if (index > 0) {
            horse.index = index;
            horse.starts = basis.starts;
        }
    }
}

} // namespace pw
