/*
 * Predicts pairs from the runners' prize index. BuildOrderTable ranks the runners, and
 * FillPrizeGrids writes each runner's shown value and mark into the by-horse grid while counting
 * the indexed runners. That count is turned into 本紙 and 穴党 position pairs, which HorsePairs maps
 * to horses, and each pair is listed with its current odds. Pairs among the first three horse
 * numbers read from the payout reader are coloured.
 */
#include "oddsviewer/PrizeGrids.h"

#include "oddsviewer/OddsRace.h"
#include "oddsviewer/ViewerGrids.h"
#include "prediction/OrderTable.h"
#include "text/Trim.h"
#include "text/Val.h"

namespace pw {
namespace {

constexpr std::string_view kScratched = "ﾄﾘｹｼ";

// Rows 1..n of the order table in horse order, keyed by rank and win
// popularity, sorted by key with their predicted positions.
OrderTable BuildOrderTable(const OddsRace& race) {
    std::vector<OrderRunner> runners;
    for (int h = 1; h <= race.Runners(); ++h) {
        const RaceHorse& horse = race.Horse(h);
        runners.push_back({h, horse.bracket, horse.name, horse.prizeIndex});
    }
    OrderTable table(runners, "#.0");
    for (int row = 1; row <= table.Count(); ++row) {
        const RaceHorse& horse = race.Horse(table.Horse(row));
        Value& key = table.Cells()(OrderTable::KeyColumn, row);
        const int popularity = static_cast<int>(Val(horse.winPopularity));
        if (TrimSpacesFullWidth(horse.winOdds) == kScratched) {
            key = Value(kScratched);
        } else if (popularity != 0) {
            key = static_cast<int>(key.Number()) * 100 + popularity;
        }
    }
    table.SortByKey();
    table.NumberPositions();
    return table;
}

} // namespace

// Any k outside 5 to 18 leaves no partners and so gives an empty list. For example, k = 6 gives
// 1-3, 1-4, 1-5, 2-3, 2-4 and 2-5.
std::vector<Pair> ViewerAnatoPositions(int k) {
    std::vector<int> partners;
    if (k >= 5 && k <= 7) {
        partners = {3, 4, 5};
    } else if (k >= 8 && k <= 12) {
        partners = {5, 6, 7, 8};
    } else if (k >= 13 && k <= 18) {
        partners = {7, 8, 9, 10};
    }
    std::vector<Pair> pairs;
    for (int first : {1, 2}) {
        for (int partner : partners) {
            pairs.push_back({first, partner});
        }
    }
    return pairs;
}

void FillPrizeGrids(const OddsRace& race, Grid& byHorse, Grid& pairs) {
    EmptyToHeader(byHorse);
    EmptyToHeader(pairs);
    const int n = race.Runners();
    // The grids are emptied even when no race or no runner is there.
    if (!race.Loaded() || n == 0) {
        return;
    }
    const OrderTable table = BuildOrderTable(race);

    byHorse.SetRows(n + 1);
    int k = 0;
    // Walks the table by position but writes row h, so rows stay in horse order. k counts the
    // runners with a positive shown value.
    for (int p = 1; p <= n; ++p) {
        const int h = table.Horse(p);
        const RaceHorse& horse = race.Horse(h);
        byHorse.SetText(h, 0, std::to_string(h));
        if (horse.entry) {
            byHorse.SetText(h, 1, table.Name(p));
        }
        if (table.ShownValue(p) > 0) {
            byHorse.SetText(h, 2, table.Shown(p).Text());
            byHorse.SetText(h, 3, Mark(p));
            ++k;
        }
        byHorse.SetText(h, 4, horse.finish);
        byHorse.SetBackColour(h, 0, horse.bracketBack);
        byHorse.SetForeColour(h, 0, horse.bracketFore);
        byHorse.SetFontSize(h, 1, 9);
        if (auto colour = FinishColour(NumberText(Val(horse.finish)))) {
            byHorse.SetBackColour(h, 1, *colour);
        }
    }

    std::vector<Pair> positions = HonshiPositions(k);
    const std::vector<Pair> anato = ViewerAnatoPositions(k);
    positions.insert(positions.end(), anato.begin(), anato.end());
    const std::vector<Pair> horses = HorsePairs(table, positions);

    const RaceReaders& r = race.Readers();
    // These stay zero without payouts, and then no row is coloured.
    int f[3] = {0, 0, 0};
    if (r.pay.File()) {
        for (int i = 0; i < 3; ++i) {
            f[i] = static_cast<int>(Val(r.pay.Fuk(i + 1)));
        }
    }
    auto is = [](int a, int b, int x, int y) { return (a == x && b == y) || (a == y && b == x); };

    pairs.SetRows(1 + static_cast<int>(horses.size()));
    for (size_t i = 0; i < horses.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const int a = horses[i].first, b = horses[i].second;
        const int wa = race.Horse(a).bracket, wb = race.Horse(b).bracket;
        pairs.SetText(row, 0, std::to_string(row));
        pairs.SetText(row, 1, std::to_string(a));
        pairs.SetText(row, 2, std::to_string(b));
        if (r.uma.File()) {
            pairs.SetText(row, 3, r.uma.Odds(a, b));
        }
        if (r.wide.File()) {
            pairs.SetText(row, 4, r.wide.Odds(a, b));
        }
        if (r.tan.File()) {
            pairs.SetText(row, 5, r.tan.Odds(a, b));
            pairs.SetText(row, 6, r.tan.Odds(b, a));
        }
        if (r.wak.File()) {
            pairs.SetText(row, 7, r.wak.Odds(wa, wb));
        }
        pairs.SetText(row, 8, std::to_string(wa));
        pairs.SetText(row, 9, std::to_string(wb));
        // The first six rows get the 本紙 colours and later rows the 穴党 ones. A pair of the first
        // two payout horses, in either order, is pink or light cyan; a pair of either of them with
        // the third is light green or light yellow.
        const bool honshi = row <= 6;
        if (f[0] != 0 || f[1] != 0 || f[2] != 0) {
            if (is(a, b, f[0], f[1])) {
                pairs.SetBackColour(row, 0, honshi ? Colours::Pink : Colours::LightCyan);
            } else if (is(a, b, f[0], f[2]) || is(a, b, f[1], f[2])) {
                pairs.SetBackColour(row, 0, honshi ? Colours::LightGreen : Colours::LightYellow);
            }
        }
    }
    byHorse.SetCurrentCell(0, 0);
    pairs.SetCurrentCell(0, 0);
}

} // namespace pw
