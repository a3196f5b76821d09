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
void ReadYosouRace(const std::string& denDir, YosouRace& race) {
    if (!IsDigits(race.key, 12)) {
        return;
    }
    JvDen den;
    den.Jv_Open(denDir + "RA" + race.key + ".txt");
    if (!den.File()) {
        return;
    }
    vWak wak(denDir);
    wak.Jv_Open_AUTO("ZO" + race.key);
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
        if (se.DataKubunKakutei()) {
            horse.odds = se.Odds();
            horse.popularity = se.Ninki();
        }
        const std::string kettoNo = se.KettoNo();
        const std::string ckPath = CareerFile(denDir, kettoNo);
        if (ckPath.empty()) {
            continue;
        }
        JvSYU ck;
        JvUma um;
        ck.Jv_Open(ckPath);
        if (!ck.File()) {
            um.Jv_Open(MasterFile(denDir, kettoNo));
        }
        auto career = CareerPrizesFor(ck, um, kettoNo);
        if (!career) {
            continue;
        }
        PrizeBasis basis = ChoosePrizeBasis(*career, jump);
        double index = PrizeIndex(basis, age, GridIndexDecimals);
        if (index > 0) {
            horse.index = index;
            horse.starts = basis.starts;
        }
    }
}

} // namespace pw
