/*
 * Loads one race into OddsRace. Load resets everything and opens the race card by key. It then
 * opens the payouts, the odds snapshots and the forecast and body-weight text files into the
 * shared readers, builds the rankings, and fills one RaceHorse per runner through LoadRunner.
 * Reset replaces the readers as a whole, so no reader state carries over between races. LoadRunner
 * layers each horse's fields from several sources in a fixed order, with later sources overwriting
 * earlier ones, so the order of its blocks decides which value wins.
 */
#include "oddsviewer/OddsRace.h"

#include "prediction/PrizeIndex.h"
#include "records/Sei.h"
#include "records/Uma.h"
#include "records/vIjo.h"
#include "records/vJokey.h"
#include "text/Digits.h"
#include "text/Trim.h"
#include "text/TwoDigits.h"
#include "text/Val.h"

#include <stdexcept>
#include <utility>

namespace pw {

// Calling Reset here makes readers_ non-null from construction; Readers() relies on this, since it
// dereferences without a check.
OddsRace::OddsRace(std::string denDir) : denDir_(std::move(denDir)) {
    Reset();
}

void OddsRace::Reset() {
    // A new RaceReaders replaces every reader at once, so nothing read for the previous race
    // remains.
    readers_ = std::make_unique<RaceReaders>(denDir_);
    horses_.clear();
    loaded_ = false;
    raceKey_.clear();
    raceNo_.clear();
    snapshot_.clear();
    caption_ = std::string(kOddsViewerCaption);
    printTitle_.clear();
    referenceForecast_.clear();
}

const RaceHorse& OddsRace::Horse(int h) const {
    // Horse numbers are 1-based. Anything outside 1..Runners() throws, including every number
    // while the horse table is empty.
    if (h < 1 || h > Runners()) {
        throw std::out_of_range("horse " + std::to_string(h) + " outside the race's " +
                                std::to_string(Runners()) + " runners");
    }
    return horses_[static_cast<size_t>(h - 1)];
}

bool OddsRace::Load(std::string_view raceKey, std::string_view raceNo, const OddsTimeChoice& time) {
    // Copies first: the texts may be this race's own key and number.
    const std::string key(raceKey);
    const std::string no(raceNo);
    // Resetting before validation means a rejected key still leaves the race empty and Loaded()
    // false.
    Reset();
    // The key names store files: only a race key may reach the paths.
    if (key.empty() || no.empty() || !IsDigits(key, 12)) {
        return false;
    }
    RaceReaders& r = *readers_;
    r.den.Jv_Open("RA" + key);
    if (!r.den.File()) {
        return false;
    }
    // The key and number are kept only once the race card has opened, so a failed load leaves them
    // empty.
    raceKey_ = key;
    raceNo_ = no;
    r.pay.Jv_Open("HR" + key);
    const vDen& den = r.den;
    printTitle_ =
        TrimSpacesFullWidth(den.Baba() + " " + den.Race() + "R " + den.Hondai() + " " + den.JokenRyaku());
    caption_ = den.Baba() + " " + den.Race() + "R " + den.Kai() + " " + den.Hondai() + " " +
               den.JokenRyaku() + den.Sara() + " " + den.Kigo() + " " + den.Track() + " " + den.Kyori() +
               "m　発走 " + den.StartTime();

    // An unparsable or negative runner count becomes 0, which leaves an empty horse table.
    const int n = std::max(0, static_cast<int>(Val(den.Tosu())));
    horses_.assign(static_cast<size_t>(n), RaceHorse{});
    snapshot_ = SnapshotTime(time, den.xDate(), den.StartTime());

    // The six odds readers are opened at the same snapshot time so that their figures belong
    // together. The forecast and body-weight files are opened by full path under denDir_.
    r.wak.Jv_Open_Time("ZO" + key, snapshot_);
    r.uma.Jv_Open_Time("UO" + key, snapshot_);
    r.wide.Jv_Open_Time("WO" + key, snapshot_);
    r.tan.Jv_Open_Time("SO" + key, snapshot_);
    r.fuk.Jv_Open_Time("YO" + key, snapshot_);
    r.tan3.Jv_Open_Time("QO" + key, snapshot_);
    r.dmt.Jv_Open(denDir_ + "DM" + key + ".txt");
    r.tkg.Jv_Open(denDir_ + "WH" + key + ".txt");
    // The data-mining ranking is built over the n runners. The bracket reader's win sort is built
    // before its rankings. The trio and trifecta rankings are left to FillMatrix, which needs an
    // axis.
    r.dmt.Time_Ninki(n);
    r.wak.Odds_Ninki_Sort();
    r.wak.Odds_Ninki();
    r.uma.Odds_Ninki();
    r.wide.Odds_Ninki();
    r.tan.Odds_Ninki();

    // Provisional places from the place payouts; results replace them.
    if (r.pay.File()) {
        // Place payout slot k names a horse, and that horse gets k as its finish text. For
        // example, slot 2 naming horse 7 gives horse 7 the finish "2". Out-of-range numbers are
        // ignored.
        for (int k = 1; k <= 5; ++k) {
            const int h = static_cast<int>(Val(r.pay.Fuk(k)));
            if (h >= 1 && h <= n) {
                horses_[static_cast<size_t>(h - 1)].finish = std::to_string(k);
            }
        }
    }
    for (int h = 1; h <= n; ++h) {
        LoadRunner(h);
    }
    loaded_ = true;
    return true;
}

void OddsRace::LoadRunner(int h) {
    RaceReaders& r = *readers_;
    RaceHorse& row = horses_[static_cast<size_t>(h - 1)];
    const std::string file = raceKey_ + TwoDigits(h) + ".txt";
    vSei sei(denDir_);
    sei.Jv_Open("SE" + file);
    // Without the runner's entry file, the row keeps its defaults: entry stays false and any
    // provisional finish from the payouts stays.
    if (!sei.File()) {
        return;
    }
    row.entry = true;
    row.bracket = static_cast<int>(Val(sei.Wak()));
    row.bracketBack = SeiRecord::WakColor(row.bracket);
    row.bracketFore = SeiRecord::Wkcfont(row.bracket);
    row.kettoNo = sei.KettoNo();
    row.name = sei.Bamei();
    row.sex = sei.Sex();
    row.age = static_cast<int>(Val(sei.Age()));
    row.coat = sei.Keiro();
    row.jockey = sei.Kisi();
    row.jockeyCode = sei.KisiCode();
    row.apprentice = sei.Minarai();
    row.weightCarried = sei.Futan();
    row.trainer = sei.Chok();
    row.trainerCode = sei.ChokCode();
    row.ownerCode = sei.BanusiCode();
    row.owner = sei.Banusi();

    // Odds, body weight and forecast are filled first from the race-wide readers; the runner's own
    // data file below can override them.
    if (r.wak.File()) {
        row.winOdds = r.wak.Tan(h);
        row.placeLow = r.wak.FukL(h);
        row.placeHigh = r.wak.FukH(h);
        row.winPopularity = r.wak.TanNinki(h);
        row.placePopularity = NumberText(Val(r.wak.FukNinki(h)));
    }
    if (r.tkg.File()) {
        row.bodyWeight = r.tkg.Batai(h);
        row.weightChange = r.tkg.Zogen(h);
    }
    if (r.dmt.File()) {
        row.dmRank = r.dmt.DataMiningRank(h);
        row.dmTime = r.dmt.DataMiningTime(h);
        row.dmErrorPlus = r.dmt.DataMiningGosaP(h);
        row.dmErrorMinus = r.dmt.DataMiningGosaM(h);
        row.dmSeconds = r.dmt.DataMiningValue(h);
    }
    // With the runner's data file, body weight, finish and abnormality come from it; odds and
    // forecast are replaced only when its data is marked confirmed.
    if (sei.DataFile()) {
        row.bodyWeight = sei.Batai();
        row.weightChange = sei.Zogen();
        if (sei.DataKubunKakutei()) {
            row.winOdds = sei.Odds();
            row.winPopularity = sei.Ninki();
            row.dmRank = sei.DataMiningRank();
            row.dmTime = sei.DataMiningTime();
            row.dmErrorPlus = sei.DataMiningGosaP();
            row.dmErrorMinus = sei.DataMiningGosaM();
            row.dmSeconds = sei.DataMiningValue();
        }
        row.finish = sei.ChakuKakuteiRyaku();
        row.abnormality = sei.Ijo();
    } else {
        vIjo ijo;
        ijo.Jv_Open(denDir_ + "AV" + file);
        if (ijo.File()) {
            row.abnormality = ijo.Ijyo();
        }
        vJokey jokey;
        jokey.Jv_Open(denDir_ + "JC" + file);
        if (jokey.File()) {
            row.jockey = jokey.Kisi();
            row.jockeyCode = jokey.KisiCode();
            row.apprentice = jokey.Minarai();
            row.weightCarried = jokey.Futan();
        }
    }
    // The forecast seconds of the runner ranked "1" become the reference; if several rows carry
    // that rank, the last one read wins.
    if (row.dmRank == "1") {
        referenceForecast_ = row.dmSeconds;
    }

    // The master record is read only for a 10-digit pedigree number and used only when its own
    // number matches; otherwise prizeIndex stays 0.
    if (IsDigits(row.kettoNo, 10)) {
        JvUma um;
        um.Jv_Open(denDir_ + "RCOV/UM" + row.kettoNo + ".txt");
        if (um.File() && um.KettoNo() == row.kettoNo) {
            const PrizeBasis basis = ChoosePrizeBasis(CareerPrizesOf(um), IsJumpRace(r.den.TrackRyaku()));
            row.prizeIndex = PrizeIndex(basis, row.age, PageIndexDecimals);
        }
    }
}

} // namespace pw
