#pragma once
// kzRACE: the race card of the main window for one race: one row per runner
// with its finish, prize index and mark, data-mining forecast and mark, win
// odds and popularity and birth-date number; and the pair grid with the
// 本紙 and 穴党 pairs, their current odds and the pairs that hit.

#include "controls/Grid.h"
#include "text/Progress.h"

#include <string>
#include <string_view>

namespace pw {

// Fetches real-time data from the data service into the race data folder
// (the real-time download); the race card asks for data-mining forecasts.
class RealTimeFetch {
public:
    virtual ~RealTimeFetch() = default;
    // dataSpec "0B13" and the race date (yyyymmdd) as key, for example.
    virtual void Fetch(std::string_view dataSpec, std::string_view key) = 0;
};

// Columns of the race card grid: 0 "No", 1 "馬名", 2 "着", 3 "KZ指数",
// 4 "印", 5 "DM指数", 6 "印", 7 "単勝", 8 "人気", 9 "数歴".
void SetupRaceCardGrid(Grid& grid);
// Columns of the pair grid: 0 "No", 1 "◎", 2 "○", 3 "馬連", 4 "ワイド",
// 5 "馬単", 6 "馬単", 7 "枠連", 8 "◎", 9 "○".
void SetupPairGrid(Grid& grid);

class kzRACE {
public:
    // denDir: the race data folder (ending "/"); raceCard and pairs: the two
    // grids (set up as above); progress: status panels 4 and 5; fetch: the
    // real-time download, or none.
    kzRACE(std::string denDir, Grid& raceCard, Grid& pairs, Progress& progress,
           RealTimeFetch* fetch = nullptr);

    // Fills both grids for the race. Without a race card the race card grid
    // keeps only its header and the pair grid is not touched. A race whose
    // finishing order is not fixed yet and that has no data-mining file gets
    // its forecasts fetched first.
    void RACE_VIEW(const std::string& raceKey);

    // The track name, race number and weekday of the race last shown.
    const std::string& Baba() const { return baba_; }
    const std::string& Race() const { return race_; }
    const std::string& Yobi() const { return yobi_; }

private:
    std::string denDir_;
    Grid& card_;
    Grid& pairs_;
    Progress& progress_;
    RealTimeFetch* fetch_;
    std::string baba_;
    std::string race_;
    std::string yobi_;
};

} // namespace pw
