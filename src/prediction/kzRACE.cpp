/*
 * Fills the main window's race card grid and pair grid for one race. RACE_VIEW opens the race card
 * record and may ask the real-time fetcher for data-mining data. It opens the four odds files and
 * loads the runner rows through LoadYosouRows. It ranks the runners by prize index in an
 * OrderTable, writes each horse's columns into the card, and builds the 本紙 and 穴党 pairs from the
 * table's positions with their odds and hit colours. The column constants assume the grids were
 * set up by SetupRaceCardGrid and SetupPairGrid; each call resets both grids' data rows.
 */
#include "prediction/kzRACE.h"

#include "prediction/NumberFormat.h"
#include "prediction/OrderTable.h"
#include "prediction/PairColumns.h"
#include "prediction/PairHits.h"
#include "prediction/Pairs.h"
#include "prediction/PrizeIndex.h"
#include "prediction/YosouRow.h"
#include "records/Den.h"
#include "records/Dmt.h"
#include "records/Sei.h"
#include "records/Uma.h"
#include "records/vTan.h"
#include "records/vUma.h"
#include "records/vWak.h"
#include "records/vWide.h"
#include "text/FixedText.h"
#include "text/Val.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace pw {
namespace {

// Column order here must match the Col constants below, since cells are written by those numbers.
constexpr std::array<std::string_view, 10> CardCaptions = {"No",     "馬名", "着",   "KZ指数", "印",
                                                           "DM指数", "印",   "単勝", "人気",   "数歴"};
constexpr std::array<std::string_view, PairColumn::Count> PairCaptions = {
    "No", "◎", "○", "馬連", "ワイド", "馬単", "馬単", "枠連", "◎", "○"};

// Race card columns.
constexpr int ColNo = 0, ColName = 1, ColFinish = 2, ColIndex = 3, ColMark = 4, ColDmTime = 5, ColDmMark = 6,
              ColWin = 7, ColPopularity = 8, ColLucky = 9;

// Resizes to the header row alone, clears it, fixes it as the header, then writes one caption per
// column.
void Setup(Grid& grid, const std::array<std::string_view, 10>& captions) {
    grid.Resize(1, static_cast<int>(captions.size()));
    grid.Clear();
    grid.SetFixedRows(1);
    for (size_t col = 0; col < captions.size(); ++col) {
        grid.SetText(0, static_cast<int>(col), std::string(captions[col]));
    }
}

// Empties the data rows, keeping the header and the columns.
void Empty(Grid& grid) {
    grid.SetRows(1);
    grid.SetCurrentCell(0, 0);
}

// The birth-date number of a runner and its colour on the race day, from a
// UM record that holds the runner.
struct Lucky {
    std::string number;
    std::optional<Colour> colour;
};

// Returns an empty number and no colour when the pedigree number is not ten digits, the UM file is
// missing, or the file holds another horse. Otherwise the colour is derived from the race day's
// number together with the horse's number.
Lucky LuckyOf(const std::string& denDir, const std::string& kettoNo, const std::string& dayNumber) {
    Lucky lucky;
    if (!IsDigits(kettoNo, 10)) {
        return lucky;
    }
    JvUma um;
    um.Jv_Open(denDir + "RCOV/UM" + kettoNo + ".txt");
    if (!um.File() || um.KettoNo() != kettoNo) {
        return lucky;
    }
    lucky.number = std::to_string(um.LuckeyNumber());
    lucky.colour = JvUma::LuckeyColor(dayNumber, lucky.number);
    return lucky;
}

} // namespace

void SetupRaceCardGrid(Grid& grid) {
    Setup(grid, CardCaptions);
}

void SetupPairGrid(Grid& grid) {
    Setup(grid, PairCaptions);
}

kzRACE::kzRACE(std::string denDir, Grid& raceCard, Grid& pairs, Progress& progress, RealTimeFetch* fetch)
    : denDir_(std::move(denDir)), card_(raceCard), pairs_(pairs), progress_(progress), fetch_(fetch) {}

// Both status panels and the card's data rows are cleared first, so an invalid key or a missing RA
// file leaves a blank card rather than the previous race.
void kzRACE::RACE_VIEW(const std::string& raceKey) {
    Empty(card_);
    progress_.SetText(4, "");
    progress_.SetText(5, "");
    if (!IsDigits(raceKey, 12)) {
        return;
    }
    JvDen den;
    den.Jv_Open(denDir_ + "RA" + raceKey + ".txt");
    if (!den.File()) {
        return;
    }

    const std::string dmPath = denDir_ + "DM" + den.DateBabaRace() + ".txt";
    std::error_code ec;
    // Data-mining data is requested only for a race without fixed results, with no DM file yet,
    // and when a fetcher was given. The error_code overload of exists reports a file system error
    // as absence instead of throwing. The DM file is opened only after this request.
    if (!den.DataKubunSei() && !std::filesystem::exists(dmPath, ec) && fetch_) {
        fetch_->Fetch("0B13", den.xDate());
    }

    // Only the lower bound is clamped here; n serves just the data-mining time and popularity
    // step, while the grid loops use the row count from LoadYosouRows.
    const int n = std::max(0, static_cast<int>(Val(den.Tosu())));
    vDmt dmt;
    dmt.Jv_Open(dmPath);
    if (dmt.File()) {
        dmt.Time_Ninki(n);
    }
    baba_ = den.Baba();
    race_ = den.Race();
    yobi_ = den.Week();
    progress_.SetText(5, den.Baba() + " " + den.Race() + "R" + " " + den.TrackRyaku() + " " + den.Kyori() +
                             "m　発走 " + den.StartTime() + " (" + den.LuckeyNumber() + ")");

    vWak wak(denDir_);
    vUma uma(denDir_);
    vWide wide(denDir_);
    vTan tan(denDir_);
    wak.Jv_Open_AUTO("ZO" + raceKey);
    uma.Jv_Open_AUTO("UO" + raceKey);
    wide.Jv_Open_AUTO("WO" + raceKey);
    tan.Jv_Open_AUTO("SO" + raceKey);

    // The runners with their finishes (provisional ones from the place
    // payouts) and their index kept to two decimals.
    const YosouRunners race = LoadYosouRows(denDir_, raceKey, den, PageIndexDecimals);
    // rowOf maps horse number h to rows[h - 1]; every loop below keeps h within 1..rows.
    const int rows = static_cast<int>(race.rows.size());
    auto rowOf = [&](int h) -> const YosouRow& { return race.rows[static_cast<size_t>(h - 1)]; };

    std::vector<OrderRunner> runners;
    for (int h = 1; h <= rows; ++h) {
        runners.push_back({h, rowOf(h).bracket, rowOf(h).name, rowOf(h).index});
    }
    // The "#.0" format governs how the table shows each index in the card's index column.
    OrderTable table(runners, "#.0");
    table.SortByKey();
    table.NumberPositions();

    card_.SetRows(rows + 1);
    int k = 0;
    // Positions are walked in key order only to visit each horse; grid row h always shows horse h.
    // The index and mark go to the row of the horse at position p, while the bracket, finish and
    // colours go to row p for horse p.
    for (int p = 1; p <= rows; ++p) {
        const int h = table.Horse(p);
        const YosouRow& runner = rowOf(h);
        // A runner without an entry file shows its number and a blank name.
        card_.SetText(h, ColNo, runner.entry ? runner.horse : std::to_string(h));
        card_.SetText(h, ColName, FixLeft(runner.entry ? runner.name : std::string(), 20));
        card_.SetFontSize(h, ColName, 9);
        // Only runners with a shown value above zero get an index and a mark. k counts them, and
        // the pair lists below draw only on those first k positions.
        if (table.ShownValue(p) > 0) {
            card_.SetText(h, ColIndex, table.Shown(p).Text());
            card_.SetText(h, ColMark, Mark(table.Position(p)));
            ++k;
        }
        // Row p shows horse p: its bracket colours, finish and place colours.
        const YosouRow& own = rowOf(p);
        if (!own.entry) {
            continue;
        }
        card_.SetBackColour(p, ColNo, SeiRecord::WakColor(own.bracket));
        card_.SetForeColour(p, ColNo, SeiRecord::Wkcfont(own.bracket));
        card_.SetText(p, ColFinish, own.finish);
        if (auto colour = PlaceColour(static_cast<int>(Val(own.finish)))) {
            // Place colours cover the name through popularity columns, leaving No with its bracket
            // colours and the birth-date column with its own colour.
            for (int col = ColName; col <= ColPopularity; ++col) {
                card_.SetBackColour(p, col, *colour);
            }
        }
        Lucky lucky = LuckyOf(denDir_, own.kettoNo, den.LuckeyNumber());
        card_.SetText(p, ColLucky, lucky.number);
        if (lucky.colour) {
            card_.SetBackColour(p, ColLucky, *lucky.colour);
        }
    }
    // This second pass runs by horse number; data-mining values and win odds go only to entered
    // runners, and only when their file opened.
    for (int h = 1; h <= rows; ++h) {
        if (!rowOf(h).entry) {
            continue; // no values for a runner without an entry file
        }
        if (dmt.File()) {
            card_.SetText(h, ColDmTime, dmt.DataMiningTime(h));
            card_.SetText(h, ColDmMark, Mark(static_cast<int>(Val(dmt.DataMiningRank(h)))));
        }
        if (wak.File()) {
            card_.SetText(h, ColWin, wak.Tan(h));
            card_.SetText(h, ColPopularity, wak.Ninki_Tan(h));
        }
    }

    // The pairs, by the positions of the table in key order.
    Empty(pairs_);
    // 本紙 pairs come first and 穴党 pairs are appended, so the pair grid numbers 本紙 rows before 穴党
    // rows.
    std::vector<Pair> pairs = HorsePairs(table, HonshiPositions(k));
    auto anato = HorsePairs(table, AnatoPositions(k));
    pairs.insert(pairs.end(), anato.begin(), anato.end());
    pairs_.SetRows(1 + static_cast<int>(pairs.size()));
    for (size_t i = 0; i < pairs.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const int a = pairs[i].first, b = pairs[i].second;
        // The brackets of both horses feed the bracket-quinella odds and the two bracket columns.
        const int wa = rowOf(a).bracket, wb = rowOf(b).bracket;
        pairs_.SetText(row, PairColumn::No, std::to_string(row));
        pairs_.SetText(row, PairColumn::First, std::to_string(a));
        pairs_.SetText(row, PairColumn::Second, std::to_string(b));
        if (uma.File()) {
            pairs_.SetText(row, PairColumn::Quinella, uma.Odds(a, b));
        }
        if (wide.File()) {
            pairs_.SetText(row, PairColumn::Wide, wide.Odds(a, b));
        }
        if (tan.File()) {
            // Exacta odds are order-sensitive, so both directions are shown: a then b, and b then
            // a.
            pairs_.SetText(row, PairColumn::Exacta, tan.Odds(a, b));
            pairs_.SetText(row, PairColumn::ExactaReverse, tan.Odds(b, a));
        }
        if (wak.File()) {
            pairs_.SetText(row, PairColumn::BracketQuinella, wak.Odds(wa, wb));
        }
        pairs_.SetText(row, PairColumn::FirstBracket, std::to_string(wa));
        pairs_.SetText(row, PairColumn::SecondBracket, std::to_string(wb));
        // A pair found among the payouts gets both horse cells coloured by its hit kind; a pair
        // with no hit stays uncoloured.
        if (auto colour = HitColour(HitOf(a, b, race.payouts))) {
            pairs_.SetBackColour(row, PairColumn::First, *colour);
            pairs_.SetBackColour(row, PairColumn::Second, *colour);
        }
    }
    // Each grid's current cell is reset to the header.
    card_.SetCurrentCell(0, 0);
    pairs_.SetCurrentCell(0, 0);
}

} // namespace pw
