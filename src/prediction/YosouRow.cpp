/*
 * Builds the runner table shared by the race page and the race card. It makes one row per horse
 * number from the card's runner count and seeds each finish from the payout file's provisional
 * order. It then overlays each runner's entry record, win odds and result fields. Where the
 * pedigree number is ten digits, it adds the birth day and a prize index computed from career
 * prizes. A row whose entry file is absent keeps its defaults and the provisional finish, so
 * callers check entry first.
 */
#include "prediction/YosouRow.h"

#include "prediction/PrizeIndex.h"
#include "records/Den.h"
#include "records/Pay.h"
#include "records/Sei.h"
#include "records/StorePaths.h"
#include "records/Syu.h"
#include "records/Uma.h"
#include "records/vWak.h"
#include "text/Val.h"

#include <algorithm>

namespace pw {

YosouRunners LoadYosouRows(const std::string& denDir, const std::string& raceKey, const JvDen& den,
                           int indexDecimals) {
    YosouRunners race;
    // Clamping keeps a blank or damaged Tosu from giving a negative or huge resize; for example,
    // Tosu "18" gives 18 rows, with rows[0] holding horse 1.
    const int n = std::clamp(static_cast<int>(Val(den.Tosu())), 0, 99);
    race.rows.resize(static_cast<size_t>(n));

    JvPay pay;
    pay.Jv_Open(denDir + "HR" + raceKey + ".txt");
    race.payouts = PayoutFactsOf(pay);
    // Provisional finishes are filled before the runner loop, so a runner with result data later
    // replaces its own with the fixed finish.
    std::vector<std::string> provisional = ProvisionalFinishes(race.payouts, n);
    for (int j = 1; j <= n; ++j) {
        race.rows[static_cast<size_t>(j - 1)].finish = provisional[static_cast<size_t>(j - 1)];
    }

    vWak odds(denDir);
    odds.Jv_Open_AUTO("ZO" + raceKey);
    race.odds = odds.File();
    // The surface is a property of the race, so the jump flag is taken once and used for every
    // runner's prize basis.
    const bool jump = IsJumpRace(den.TrackRyaku());

    for (int j = 1; j <= n; ++j) {
        YosouRow& row = race.rows[static_cast<size_t>(j - 1)];
        JvSei sei;
        sei.Jv_Open(RunnerFile(denDir, raceKey, j));
        // Without an SE file the row keeps entry false and the defaults, except the provisional
        // finish set above.
        if (!sei.File()) {
            continue;
        }
        row.entry = true;
        row.bracket = static_cast<int>(Val(sei.Wak()));
        row.horse = sei.Uma();
        row.kettoNo = sei.KettoNo();
        row.name = sei.Bamei();
        row.sex = sei.Sex();
        row.keiro = sei.Keiro();
        row.age = static_cast<int>(Val(sei.Age()));
        row.futan = sei.Futan();
        row.kisi = sei.Kisi();
        row.minarai = sei.Minarai();
        row.chok = sei.Chok();
        row.syozoku = sei.Syozoku();
        if (odds.File()) {
            row.winOdds = odds.Tan(j);
            row.winPopularity = odds.TanNinki(j);
        }
        // Only a record carrying results replaces the provisional finish and fills the arrival and
        // abnormality fields.
        if (sei.DataFile()) {
            row.finish = sei.ChakuKakuteiRyaku();
            row.nyusen = sei.ChakuNyusen();
            row.ijo = sei.Ijo();
        }
        // The pedigree number names the career files; any other text names
        // no file.
        if (!IsDigits(row.kettoNo, 10)) {
            continue;
        }
        JvSYU ck;
        ck.Jv_Open(CareerFile(denDir, row.kettoNo));
        JvUma um;
        um.Jv_Open(MasterFile(denDir, row.kettoNo));
        // A UM record for a different pedigree number is ignored, so birthDay stays empty.
        if (um.File() && um.KettoNo() == row.kettoNo) {
            row.birthDay = um.BirthDay();
        }
        // When no career prizes are found, index stays 0, which the table treats as no index.
        if (auto career = CareerPrizesFor(ck, um, row.kettoNo)) {
            row.index = PrizeIndex(ChoosePrizeBasis(*career, jump), row.age, indexDecimals);
        }
    }
    return race;
}

} // namespace pw
