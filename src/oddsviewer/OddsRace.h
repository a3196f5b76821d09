#pragma once
// The race the odds viewer shows: the shared readers of its race card,
// payouts, six odds snapshots, body weights and data-mining forecast, and the
// horse table RaceHorses built from the runners' entries or results, their
// change notices and their horse master records.

#include "controls/Colour.h"
#include "oddsviewer/SnapshotTime.h"
#include "records/Den.h"
#include "records/Dmt.h"
#include "records/Pay.h"
#include "records/vFuk.h"
#include "records/vTan.h"
#include "records/vTan3.h"
#include "records/vTkg.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "records/vWide.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// One runner of the loaded race; row h of RaceHorses belongs to horse h.
struct RaceHorse {
    bool entry = false; // the runner's SE file was read
    Colour bracketBack = Colours::White;
    Colour bracketFore = Colours::Black;
    int bracket = 0;
    std::string kettoNo;
    std::string name;
    std::string sex;
    int age = 0;
    std::string coat;
    std::string jockey;
    std::string jockeyCode;
    std::string apprentice;
    std::string weightCarried;
    std::string trainer;
    std::string trainerCode;
    std::string ownerCode;
    std::string owner;
    std::string bodyWeight;
    std::string weightChange;
    std::string winOdds;
    std::string placeLow;
    std::string placeHigh;
    std::string winPopularity;
    std::string placePopularity;
    std::string dmRank;
    std::string dmTime;
    std::string dmErrorPlus;
    std::string dmErrorMinus;
    std::string dmSeconds;
    std::string finish;
    std::string abnormality;
    double prizeIndex = 0;
};

// The eleven readers every panel of the viewer shares, fresh for each race.
struct RaceReaders {
    explicit RaceReaders(const std::string& denDir)
        : den(denDir), pay(denDir), wak(denDir), uma(denDir), wide(denDir), tan(denDir), fuk(denDir),
          tan3(denDir) {}
    vDen den;
    vPay pay;
    vWak wak;
    vUma uma;
    vWide wide;
    vTan tan;
    vFuk fuk;
    vTan3 tan3;
    vTkg tkg;
    vDmt dmt;
};

class OddsRace {
public:
    // denDir: the race data folder, ending "/".
    explicit OddsRace(std::string denDir);

    // Fresh readers and an empty horse table.
    void Reset();

    // Loads a race: raceKey is the race's 12-digit key (the race list's file
    // column), raceNo its race number text. Nothing but the reset happens for
    // an empty key or number, or a key that is no race key; false then and
    // when the race card is missing. The odds are read at the snapshot time
    // of the choice; the rankings of the win, bracket, quinella, quinella
    // place and exacta odds are built.
    bool Load(std::string_view raceKey, std::string_view raceNo, const OddsTimeChoice& time);

    bool Loaded() const { return loaded_; }
    const std::string& RaceKey() const { return raceKey_; }
    const std::string& RaceNo() const { return raceNo_; }
    // The snapshot time the odds were read at ("" for the latest).
    const std::string& Snapshot() const { return snapshot_; }

    const RaceReaders& Readers() const { return *readers_; }
    RaceReaders& Readers() { return *readers_; }

    // The runner count of the race card.
    int Runners() const { return static_cast<int>(horses_.size()); }
    // Horse h (1..Runners()).
    const RaceHorse& Horse(int h) const;
    const std::vector<RaceHorse>& Horses() const { return horses_; }

    // "オッズビュア" without a race, else track, race, meeting, name,
    // condition, distance and post time.
    const std::string& Caption() const { return caption_; }
    // Track, race, name and condition, for printing.
    const std::string& PrintTitle() const { return printTitle_; }
    // The forecast seconds of the data-mining favourite ("" when none).
    const std::string& ReferenceForecast() const { return referenceForecast_; }

    const std::string& DenDir() const { return denDir_; }

private:
    void LoadRunner(int h);

    std::string denDir_;
    std::unique_ptr<RaceReaders> readers_;
    std::vector<RaceHorse> horses_;
    bool loaded_ = false;
    std::string raceKey_;
    std::string raceNo_;
    std::string snapshot_;
    std::string caption_;
    std::string printTitle_;
    std::string referenceForecast_;
};

// The window caption without a race.
inline constexpr std::string_view kOddsViewerCaption = "オッズビュア";

} // namespace pw
