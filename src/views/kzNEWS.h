#pragma once
// The newspaper views of a race. kzNEWS fills the main window's newspaper
// grid and, in the same pass, its race card grid (index, marks, data-mining
// forecast, win odds) and suggestion grid (pair odds of the highest-ranked
// horses), the caption, the headline and the status bar. JvNews fills the
// odds viewer's horse grid, its caption and headline only.

#include "controls/Grid.h"
#include "prediction/kzRACE.h"
#include "text/Progress.h"
#include "views/NewsEntries.h"
#include "views/ViewPictures.h"

#include <string>
#include <utility>
#include <vector>

namespace pw {

class vDmt;

// The controls of the window a newspaper view fills. The race card and
// suggestion grids are set up with SetupRaceCardGrid and SetupPairGrid;
// either may be absent.
struct NewsForm {
    Grid* news = nullptr;
    Grid* raceCard = nullptr;
    Grid* suggestions = nullptr;
    std::string caption;  // the race's caption label
    std::string headline; // the headline above the grids (Label1)
};

class kzNEWS {
public:
    // denDir: the race data folder (ending "/"); pictures: the picture lists
    // (written when missing); progress: status panels 4 and 5; fetch: the
    // real-time download for the data-mining forecast, or none.
    kzNEWS(std::string denDir, ViewPictures pictures, Progress& progress, RealTimeFetch* fetch = nullptr);

    // Fills the form's controls for the race; pastMode 0 three detailed past
    // runs, 1 two and the compact list of runs 3 to 8. Nothing changes when
    // the race card cannot be read.
    void RACE_VIEW(NewsForm& form, const std::string& raceKey, int pastMode);

    const std::string& Baba() const { return baba_; }
    const std::string& Race() const { return race_; }
    const std::string& Yobi() const { return yobi_; }

private:
    std::string denDir_;
    ViewPictures pictures_;
    Progress& progress_;
    RealTimeFetch* fetch_;
    std::string baba_;
    std::string race_;
    std::string yobi_;
};

class JvNews {
public:
    JvNews(std::string denDir, ViewPictures pictures, Progress& progress);

    // Fills the form's newspaper grid, caption and headline.
    void RACE_VIEW(NewsForm& form, const std::string& raceKey, int pastMode);

private:
    std::string denDir_;
    ViewPictures pictures_;
    Progress& progress_;
};

// The race card rows of the newspaper's race: finish, index, marks by
// position, data-mining forecast, win odds and popularity, lucky number.
// dmt: the race's data-mining forecast, ranked (File false when none).
void FillNewsRaceCard(Grid& card, const NewsRace& race, const vDmt& dmt, const std::string& denDir);
// The suggestion rows: pairs of the highest-ranked horses with their odds,
// coloured when they hit.
void FillSuggestions(Grid& grid, const NewsRace& race, const std::string& denDir);
// The sorted positions (1-based) of the suggestion pairs for n indexed
// horses.
std::vector<std::pair<int, int>> SuggestionPositions(int n);
// A click on the suggestion grid: a header cell sorts by its column, a data
// cell of columns 3 to 7 toggles between cyan and white.
void SuggestionClick(Grid& grid, int row, int col);

} // namespace pw
