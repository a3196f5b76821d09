/*
 * Fills a window's newspaper controls for one race. kzNEWS::RACE_VIEW opens the race card file and
 * may request a data-mining forecast download. It then gathers the entries through
 * CollectNewsEntries and fills the newspaper grid and headline (FillForm), the race card grid and
 * the suggestion grid. JvNews only gathers the entries and sets the caption and FillForm. Both the
 * race card and the suggestions use HorsesByRank: the card for its marks, the suggestions to map
 * pair positions to horse numbers. The odds and payout files are opened by race key on each call,
 * and a column is not written when its file is absent.
 */
#include "views/kzNEWS.h"

#include "prediction/NumberFormat.h"
#include "prediction/PairHits.h"
#include "records/Dmt.h"
#include "records/Pay.h"
#include "records/vTan.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "records/vWide.h"
#include "text/FixedText.h"
#include "text/Sort.h"
#include "text/Val.h"
#include "views/NewsGrid.h"
#include "views/NewsText.h"

#include <algorithm>
#include <filesystem>

namespace pw {
namespace {

// Race card columns.
constexpr int ColNo = 0, ColName = 1, ColFinish = 2, ColIndex = 3, ColMark = 4, ColDmTime = 5, ColDmMark = 6,
              ColWin = 7, ColPopularity = 8, ColLucky = 9;

// The horses in order of rank (those without an index last); element p - 1
// is the horse at position p.
std::vector<int> HorsesByRank(const NewsRace& race) {
    // Column 1 holds the horse number and column 2 the sort key. A horse with no prize index gets
    // the field size as its key, so it falls behind the ranked horses. For example, with 5 runners
    // an unindexed horse 3 gets key 5.
    ValueTable table(2, race.tosu);
    for (int r = 1; r <= race.tosu; ++r) {
        const HorseEntry& e = race.entries[static_cast<size_t>(r - 1)];
        table(1, r) = r;
        table(2, r) = e.prizeIndex > 0 ? e.rank : race.tosu;
    }
    Sort::Sort_Min(table, race.tosu, 2, 2);
    std::vector<int> horses;
    for (int p = 1; p <= race.tosu; ++p) {
        // After the sort, row p's column 1 is the horse standing at position p.
        horses.push_back(static_cast<int>(table(1, p).Number()));
    }
    return horses;
}

// The newspaper grid is filled only when the form has one, but the headline is always set; callers
// use an empty headline to mean nothing was shown.
void FillForm(NewsForm& form, const NewsRace& race, int pastMode, const ViewPictures& pictures,
              const std::string& denDir) {
    if (form.news) {
        FillNewspaperGrid(*form.news, race, pastMode, pictures, denDir);
    }
    form.headline = NewsHeadline(race);
}

} // namespace

kzNEWS::kzNEWS(std::string denDir, ViewPictures pictures, Progress& progress, RealTimeFetch* fetch)
    : denDir_(std::move(denDir)), pictures_(std::move(pictures)), progress_(progress), fetch_(fetch) {}

// A key that is not 12 characters long leaves den unopened, so File is false and the form is left
// untouched.
void kzNEWS::RACE_VIEW(NewsForm& form, const std::string& raceKey, int pastMode) {
    JvDen den;
    if (raceKey.size() == 12) {
        den.Jv_Open(denDir_ + "RA" + raceKey + ".txt");
    }
    if (!den.File()) {
        return;
    }
    // Runs before any cell is filled so the picture paths the grid cells name exist on disk.
    pictures_.Ensure();
    form.caption = NewsCaption(den);
    progress_.SetText(5, NewsStatusText(den));

    const std::string dmPath = denDir_ + "DM" + den.DateBabaRace() + ".txt";
    std::error_code ec;
    // The download is requested only when the card's DataKubunSei is false, no DM file exists
    // under the card's DateBabaRace name, and a fetcher was given.
    if (!den.DataKubunSei() && !std::filesystem::exists(dmPath, ec) && fetch_) {
        fetch_->Fetch("0B13", den.xDate());
    }
    vDmt dmt;
    // When no forecast file exists, File stays false, and the race card then skips the forecast
    // columns for races without DataKubunSei.
    dmt.Jv_Open(denDir_ + "DM" + raceKey + ".txt");

    NewsOptions options;
    options.pastMode = pastMode;
    options.dataMining = true;
    options.statusTexts = true;
    NewsRace race;
    // If collecting fails, the caption and status panel 5 have already been set, but the grids and
    // the Baba, Race and Yobi values keep their previous contents.
    if (!CollectNewsEntries(denDir_, raceKey, options, progress_, race)) {
        return;
    }
    if (dmt.File()) {
        // This must run before FillNewsRaceCard, which reads DataMiningTime and DataMiningRank
        // from dmt.
        dmt.Time_Ninki(race.tosu);
    }
    // These values are updated only after a successful collection; the window reads them back as
    // the shown race.
    baba_ = den.Baba();
    race_ = den.Race();
    yobi_ = den.Week();

    progress_.SetText(4, "");
    progress_.SetText(5, "");
    FillForm(form, race, pastMode, pictures_, denDir_);
    if (form.raceCard) {
        FillNewsRaceCard(*form.raceCard, race, dmt, denDir_);
    }
    if (form.suggestions) {
        FillSuggestions(*form.suggestions, race, denDir_);
    }
}

JvNews::JvNews(std::string denDir, ViewPictures pictures, Progress& progress)
    : denDir_(std::move(denDir)), pictures_(std::move(pictures)), progress_(progress) {}

void JvNews::RACE_VIEW(NewsForm& form, const std::string& raceKey, int pastMode) {
    NewsOptions options;
    options.pastMode = pastMode;
    NewsRace race;
    // Unlike kzNEWS, this collects before writing the pictures, so no picture is written for a
    // race whose entries cannot be read.
    if (!CollectNewsEntries(denDir_, raceKey, options, progress_, race)) {
        return;
    }
    pictures_.Ensure();
    form.caption = NewsCaption(race.den);
    FillForm(form, race, pastMode, pictures_, denDir_);
}

void FillNewsRaceCard(Grid& card, const NewsRace& race, const vDmt& dmt, const std::string& denDir) {
    // The grid is cut to the header row first and then grown to one row per runner plus the
    // header.
    card.SetRows(1);
    card.SetRows(race.tosu + 1);
    const std::vector<int> order = HorsesByRank(race);
    // This is the inverse of order, indexed by horse number. For example, order {4, 1, 2, 3} gives
    // position[4] = 1 and position[1] = 2.
    std::vector<int> position(static_cast<size_t>(race.tosu) + 1, 0);
    for (size_t p = 0; p < order.size(); ++p) {
        position[static_cast<size_t>(order[p])] = static_cast<int>(p) + 1;
    }
    vWak wak(denDir);
    wak.Jv_Open_AUTO("ZO" + race.raceKey);
    for (int r = 1; r <= race.tosu; ++r) {
        const HorseEntry& e = race.entries[static_cast<size_t>(r - 1)];
        card.SetText(r, ColNo, std::to_string(r));
        card.SetBackColour(r, ColNo, e.bracketColor);
        card.SetForeColour(r, ColNo, e.bracketFontColor);
        card.SetText(r, ColName, FixLeft(e.bamei, 20));
        card.SetFontSize(r, ColName, 9);
        if (e.prizeIndex > 0) {
            card.SetText(r, ColIndex, FormatNumber(e.prizeIndex, "#.0"));
            card.SetText(r, ColMark, RankMark(position[static_cast<size_t>(r)]));
        }
        card.SetText(r, ColFinish, e.finish);
        // A placing colour covers the name through popularity columns but leaves the horse number
        // and lucky number cells in their own colours.
        if (auto colour = PlaceColour(static_cast<int>(Val(e.finish)))) {
            for (int col = ColName; col <= ColPopularity; ++col) {
                card.SetBackColour(r, col, *colour);
            }
        }
        card.SetText(r, ColLucky, e.luckyNumber);
        if (!e.luckyNumber.empty()) {
            card.SetBackColour(r, ColLucky, e.luckyColor);
        }
        // When the card's DataKubunSei is true, the forecast comes from the entry itself;
        // otherwise it comes from the DM file, if one was read.
        if (race.den.DataKubunSei()) {
            card.SetText(r, ColDmTime, e.dmTime);
            card.SetText(r, ColDmMark, RankMark(static_cast<int>(Val(e.dmRank))));
        } else if (dmt.File()) {
            card.SetText(r, ColDmTime, dmt.DataMiningTime(r));
            card.SetText(r, ColDmMark, RankMark(static_cast<int>(Val(dmt.DataMiningRank(r)))));
        }
        if (wak.File()) {
            card.SetText(r, ColWin, wak.Tan(r));
            card.SetText(r, ColPopularity, wak.Ninki_Tan(r));
        }
    }
    card.SetCurrentCell(0, 0);
}

// No pairs are returned for 3 or fewer indexed horses. From 4 on, the six pairs among positions
// 1..4 come first; for 5..18 horses, positions 1 and 2 are also each paired with b, b + 1 and b +
// 2. For example, n = 10 gives b = 5, adding (1,5), (1,6), (1,7), (2,5), (2,6) and (2,7), for 12
// pairs. No position ever exceeds n.
std::vector<std::pair<int, int>> SuggestionPositions(int n) {
    std::vector<std::pair<int, int>> pairs;
    if (n <= 3) {
        return pairs;
    }
    pairs = {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    int b = 0; // first partner of the wider pairs
    if (n >= 5 && n <= 7) {
        b = 3;
    } else if (n >= 8 && n <= 12) {
        b = 5;
    } else if (n >= 13 && n <= 18) {
        b = 7;
    }
    if (b > 0) {
        for (int a : {1, 2}) {
            for (int k = 0; k < 3; ++k) {
                pairs.emplace_back(a, b + k);
            }
        }
    }
    return pairs;
}

void FillSuggestions(Grid& grid, const NewsRace& race, const std::string& denDir) {
    grid.SetRows(1);
    // Only horses with a prize index are counted, so the pair positions stay within the ranked
    // part of order.
    const int n = static_cast<int>(std::count_if(race.entries.begin(), race.entries.end(),
                                                 [](const HorseEntry& e) { return e.prizeIndex > 0; }));
    const std::vector<int> order = HorsesByRank(race);
    const auto pairs = SuggestionPositions(n);
    vWak wak(denDir);
    vUma uma(denDir);
    vWide wide(denDir);
    vTan tan(denDir);
    wak.Jv_Open_AUTO("ZO" + race.raceKey);
    uma.Jv_Open_AUTO("UO" + race.raceKey);
    wide.Jv_Open_AUTO("WO" + race.raceKey);
    tan.Jv_Open_AUTO("SO" + race.raceKey);
    JvPay pay;
    pay.Jv_Open(denDir + "HR" + race.raceKey + ".txt");
    // The payouts from the HR file decide which suggested pairs are coloured as hits.
    const PayoutFacts payouts = PayoutFactsOf(pay);

    grid.SetRows(static_cast<int>(pairs.size()) + 1);
    for (size_t k = 0; k < pairs.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        // Pair positions are 1-based, and order maps each position to a horse number.
        const int a = order[static_cast<size_t>(pairs[k].first - 1)];
        const int b = order[static_cast<size_t>(pairs[k].second - 1)];
        // The bracket numbers feed the bracket-pair odds column and are shown in columns 8 and 9.
        const int wa = static_cast<int>(Val(race.entries[static_cast<size_t>(a - 1)].waku));
        const int wb = static_cast<int>(Val(race.entries[static_cast<size_t>(b - 1)].waku));
        grid.SetText(row, 0, std::to_string(row));
        grid.SetText(row, 1, std::to_string(a));
        grid.SetText(row, 2, std::to_string(b));
        if (uma.File()) {
            grid.SetText(row, 3, uma.Odds(a, b));
        }
        if (wide.File()) {
            grid.SetText(row, 4, wide.Odds(a, b));
        }
        if (tan.File()) {
            // Odds are shown for both orders of the pair: a then b, and b then a.
            grid.SetText(row, 5, tan.Odds(a, b));
            grid.SetText(row, 6, tan.Odds(b, a));
        }
        if (wak.File()) {
            grid.SetText(row, 7, wak.Odds(wa, wb));
        }
        grid.SetText(row, 8, std::to_string(wa));
        grid.SetText(row, 9, std::to_string(wb));
        // Only the two horse number cells take the hit colour.
        if (auto colour = HitColour(HitOf(a, b, payouts))) {
            grid.SetBackColour(row, 1, *colour);
            grid.SetBackColour(row, 2, *colour);
        }
    }
    grid.SetCurrentCell(0, 0);
}

void SuggestionClick(Grid& grid, int row, int col) {
    // Clicks outside the grid are ignored.
    if (row < 0 || row >= grid.Rows() || col < 0 || col >= grid.Cols()) {
        return;
    }
    if (grid.IsFixed(row, col)) {
        grid.Sort(col, SortOrder::Ascending);
    } else if (col >= 3 && col <= 7) {
        grid.TogglePicked(row, col);
    }
}

} // namespace pw
