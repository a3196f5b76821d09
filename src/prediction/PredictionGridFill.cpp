/*
 * Reads the races of the race list and writes them into the prediction grid. FillPredictionGrid
 * first turns every list row into a YosouRace, reading race cards and careers only for the chosen
 * rows. All of those reads go through one shared YosouReads. It then resets the grid and hands
 * each race to WritePredictionRow. That writes the race texts and, for a processed race, the 本紙
 * and 穴党 pairs from RacePairs, the payouts from the HR file, and finally the hit colours.
 * ColourHits reads the pairs back from the grid text, so it must run after they are written.
 */
#include "prediction/PredictionGridFill.h"

#include "prediction/NumberFormat.h"
#include "prediction/OrderTable.h"
#include "prediction/PairHits.h"
#include "prediction/Pairs.h"
#include "prediction/PredictionGrid.h"
#include "records/Pay.h"
#include "text/Val.h"

#include <vector>

namespace pw {
namespace {

// Builds an order table with one runner per horse number, keyed by its prize index, so table row i
// is horse i. When popularityKey is set, each key is adjusted by that horse's odds and popularity.
// After sorting, the 本紙 pairs are returned followed by the 穴党 pairs.
std::vector<Pair> RacePairs(const YosouRace& race, bool popularityKey) {
    std::vector<OrderRunner> runners;
    runners.reserve(race.horses.size());
    for (size_t i = 0; i < race.horses.size(); ++i) {
        runners.push_back({static_cast<int>(i) + 1, 0, {}, race.horses[i].index});
    }
    OrderTable table(runners, "");
    if (popularityKey) {
        for (int row = 1; row <= table.Count(); ++row) {
            const YosouHorse& h = race.horses[static_cast<size_t>(row - 1)];
            table.AdjustKey(row, h.odds, h.popularity);
        }
    }
    // k is counted before SortByKey. It chooses the pair positions that HonshiPositions and
    // AnatoPositions return.
    const int k = table.IndexedCount();
    table.SortByKey();
    std::vector<Pair> pairs;
    // With fewer than four indexed runners no pairs are made, and the row's pair columns stay
    // empty.
    if (k < 4) {
        return pairs;
    }
    pairs = HorsePairs(table, HonshiPositions(k));
    auto anato = HorsePairs(table, AnatoPositions(k));
    pairs.insert(pairs.end(), anato.begin(), anato.end());
    return pairs;
}

// Reads each pair cell back from the grid and colours the cells whose pair hit. Only
// five-character texts are taken: the two digits at positions 0 and 3 are the horse numbers. For
// example, "03-07" reads as 3 and 7, and the character between them is skipped.
void ColourHits(Grid& grid, int row, const PayoutFacts& payouts) {
    for (int col = PredictionColumn::FirstHonshi; col <= PredictionColumn::LastPair; ++col) {
        const std::string& text = grid.Text(row, col);
        if (text.size() != 5) {
            continue;
        }
        int a = static_cast<int>(Val(text.substr(0, 2)));
        int b = static_cast<int>(Val(text.substr(3, 2)));
        PairHit hit = HitOf(a, b, payouts);
        if (hit == PairHit::None) {
            continue;
        }
        grid.SetBackColour(row, col, *HitColour(hit));
        // An exacta hit also colours the exacta payout cell, and, because it is not QuinellaPlace,
        // the quinella payout cell as well.
        if (hit == PairHit::Exacta) {
            grid.SetBackColour(row, PredictionColumn::Exacta, Colours::Pink);
        }
        if (hit != PairHit::QuinellaPlace) {
            grid.SetBackColour(row, PredictionColumn::Quinella, Colours::LightCyan);
        }
        // The three wide payouts are checked separately, so one pair can colour up to three wide
        // cells (FirstWide to FirstWide + 2).
        for (int i = 1; i <= 3; ++i) {
            if (WideHit(a, b, payouts, i)) {
                grid.SetBackColour(row, PredictionColumn::FirstWide + i - 1, Colours::LightYellow);
            }
        }
    }
}

} // namespace

void WritePredictionRow(const std::string& denDir, Grid& grid, int row, const YosouRace& race,
                        const GridFillOptions& options) {
    grid.SetText(row, PredictionColumn::Date, race.date);
    grid.SetText(row, PredictionColumn::Track, race.track);
    grid.SetText(row, PredictionColumn::RaceText, race.raceText);
    grid.SetText(row, PredictionColumn::Name, race.name);
    // The label is built from the month and day of the date plus the track and race texts.
    if (options.raceLabel) {
        grid.SetText(row, PredictionColumn::RaceLabel,
                     MonthDayText(race.date) + " " + race.track + " " + race.raceText);
    }
    // Unprocessed races keep only their texts; no pairs, payouts or colours are written.
    if (!race.processed) {
        return;
    }
    auto pairs = RacePairs(race, options.popularityKey);
    // At most 12 pairs are written, one per pair column from FirstHonshi; any further pairs are
    // dropped.
    for (size_t i = 0; i < pairs.size() && i < 12; ++i) {
        grid.SetText(row, PredictionColumn::FirstHonshi + static_cast<int>(i), PairLabel(pairs[i]));
    }

    JvPay pay;
    // The payout file is denDir + "HR" + race key + ".txt". When it is missing, the payout cells
    // stay empty and no hit is coloured.
    pay.Jv_Open(denDir + "HR" + race.key + ".txt");
    if (!pay.File()) {
        return;
    }
    // Each payout text is read as a number and written with the "#,###" pattern.
    grid.SetText(row, PredictionColumn::Exacta, FormatNumber(Val(pay.Tan2Pay(1)), "#,###"));
    grid.SetText(row, PredictionColumn::Quinella, FormatNumber(Val(pay.UmaPay(1)), "#,###"));
    for (int i = 1; i <= 3; ++i) {
        grid.SetText(row, PredictionColumn::FirstWide + i - 1, FormatNumber(Val(pay.WidePay(i)), "#,###"));
    }
    ColourHits(grid, row, PayoutFactsOf(pay));
}

void FillPredictionGrid(const std::string& denDir, Grid& grid, ListView& races, Progress& progress,
                        const GridFillOptions& options) {
    progress.SetText(options.statusPanel, "");
    progress.SetText(options.statusPanel + 1, "");

    // The list holds one entry per list row, so list row k always lands in grid row k + 1, whether
    // it was chosen or not.
    std::vector<YosouRace> list(races.Count());
    YosouReads reads; // each race card and career once for the whole grid
    reads.raceCards = options.raceCards;
    for (size_t k = 0; k < races.Count(); ++k) {
        progress.Pump();
        YosouRace& race = list[k];
        // The texts come from the list for every row. Rows that are not chosen are written with
        // these texts only.
        race.date = races.Text(k, RaceColumn::Date);
        race.track = races.Text(k, 0);
        race.raceText = races.Text(k, RaceColumn::Race) + "R";
        race.name = races.Text(k, RaceColumn::Name);
        if (!races.Checked(k) && !options.allRaces) {
            continue;
        }
        // The check mark is cleared before reading, so a chosen race loses it even when its race
        // card is missing.
        races.SetChecked(k, false);
        race.key = races.Text(k, RaceColumn::RaceKey);
        ReadYosouRace(denDir, race, &reads);
        if (race.processed) {
            // The status panel shows the race just processed; races without a card leave it
            // unchanged.
            progress.SetText(options.statusPanel, race.progressText);
        }
    }

    // The grid is reset only after every race is read. It then gets a header row plus one row per
    // list entry.
    SetupPredictionGrid(grid);
    grid.SetRows(1 + static_cast<int>(list.size()));
    for (size_t r = 0; r < list.size(); ++r) {
        WritePredictionRow(denDir, grid, static_cast<int>(r) + 1, list[r], options);
    }
    grid.SetCurrentCell(0, 0);
    progress.SetText(options.statusPanel, "");
    progress.SetText(options.statusPanel + 1, "");
}

} // namespace pw
