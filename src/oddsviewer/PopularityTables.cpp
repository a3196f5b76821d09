/*
 * Turns the odds readers of a loaded race into grid rows: the race summary with its status-bar
 * odds times, the multi odds of the user's marks, one horse against the rest, and every quinella
 * or exacta combination in order of its odds. FillPairRow and FillTripleRow write a single row
 * from whichever readers have a file. The list functions only choose the horse combinations, empty
 * the grids to their headers and hand each combination to those two. Each list function first
 * checks the wak reader's file and returns false without touching a grid when it is absent, and
 * each fill ends with the current cell at 0, 0.
 */
#include "oddsviewer/PopularityTables.h"

#include "oddsviewer/OddsRace.h"
#include "oddsviewer/ViewText.h"
#include "oddsviewer/ViewerGrids.h"
#include "text/HalfWidth.h"
#include "text/Val.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace pw {
namespace {

// Compared with popularity and wide odds text. A runner whose win popularity is this text or "0"
// shows its abnormality text in place of ranks.
constexpr std::string_view kScratched = "ﾄﾘｹｼ";

// A popularity field through the pattern "00" (a missing one is 00).
std::string Pop2(const std::string& field) {
    return TwoDigits(static_cast<int>(Val(field)));
}

// Leaves the cell's existing background when RankColour has no colour for the rank.
void ColourByRank(Grid& grid, int row, int col, int rank) {
    if (auto colour = RankColour(rank)) {
        grid.SetBackColour(row, col, *colour);
    }
}

void SetRank(Grid& grid, int row, int col, int rank) {
    grid.SetText(row, col, std::to_string(rank));
    ColourByRank(grid, row, col, rank);
}

// An odds time of "00:00" shows as 確定, and any other time shows unchanged.
std::string TimeOrFinal(const std::string& time) {
    return time == "00:00" ? "確定" : time;
}

// The horses of a record position; 0 for a blank field.
int HorseOf(const std::string& text) {
    return text.empty() ? 0 : static_cast<int>(Val(text));
}

using Triple = std::array<int, 3>;

// A triple grid row of horses a, b, c labelled (C, A, B).
struct TripleRow {
    int a, b, c;
};

// Row 0 stays the header, so each grid gets one extra row, and entry i goes to row i + 1 with
// number i + 1. Triples pass their horses as c, a, b for the popularity label, so the row for
// horses 2, 5, 9 is labelled with the win popularities of 9, 2 and 5.
void WriteRows(const RaceReaders& r, Grid& pairs, Grid& triples,
               const std::vector<std::pair<int, int>>& pairRows, const std::vector<TripleRow>& tripleRows) {
    pairs.SetRows(1 + static_cast<int>(pairRows.size()));
    for (size_t i = 0; i < pairRows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        FillPairRow(r, pairs, row, row, pairRows[i].first, pairRows[i].second);
    }
    triples.SetRows(1 + static_cast<int>(tripleRows.size()));
    for (size_t i = 0; i < tripleRows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const TripleRow& t = tripleRows[i];
        FillTripleRow(r, triples, row, row, t.a, t.b, t.c, t.c, t.a, t.b);
    }
    pairs.SetCurrentCell(0, 0);
    triples.SetCurrentCell(0, 0);
}

} // namespace

// Each group of columns is written only when its reader has a file, so the cells of a missing
// reader keep what the grid held, which the callers have emptied. Column 2 always shows the pair
// low-high: a = 7 and b = 3 give "03-07", while columns 5 and 6 hold the tan reader's odds for 7-3
// and then for 3-7. Columns 7 and 12 use the bracket pair found through Wakjun of each horse.
void FillPairRow(const RaceReaders& r, Grid& g, int row, int number, int a, int b) {
    g.SetText(row, 0, std::to_string(number));
    if (r.wak.File()) {
        g.SetText(row, 1, "( " + Pop2(r.wak.NinkiTan(a)) + "-" + Pop2(r.wak.NinkiTan(b)) + " )");
        g.SetText(row, 13, "( " + Pop2(r.wak.NinkiFuk(a)) + "-" + Pop2(r.wak.NinkiFuk(b)) + " )");
        const int x = r.wak.Wakjun(a), y = r.wak.Wakjun(b);
        g.SetText(row, 7, r.wak.Odds(x, y));
        g.SetText(row, 12, r.wak.Wak(x, y));
    }
    g.SetText(row, 2, TwoDigits(std::min(a, b)) + "-" + TwoDigits(std::max(a, b)));
    if (r.uma.File()) {
        g.SetText(row, 3, r.uma.Odds(a, b));
        g.SetText(row, 8, r.uma.Uma(a, b));
    }
    if (r.wide.File()) {
        g.SetText(row, 4, r.wide.WideL(a, b));
        g.SetText(row, 9, r.wide.Uma(a, b));
    }
    if (r.tan.File()) {
        g.SetText(row, 5, r.tan.Odds(a, b));
        g.SetText(row, 6, r.tan.Odds(b, a));
        g.SetText(row, 10, r.tan.Uma(a, b));
        g.SetText(row, 11, r.tan.Uma(b, a));
    }
}

// Column 2 shows the sorted set, and columns 3 and 10 show the fuk reader's values. Columns 4 to 9
// take the tan3 odds, and 11 to 16 its Uma values, for all six orders in the fixed sequence abc,
// acb, bac, bca, cab, cba. So for 1, 2, 3, column 4 is 1-2-3 and column 9 is 3-2-1.
void FillTripleRow(const RaceReaders& r, Grid& g, int row, int number, int a, int b, int c, int x, int y,
                   int z) {
    g.SetText(row, 0, std::to_string(number));
    if (r.wak.File()) {
        g.SetText(row, 1,
                  "(" + Pop2(r.wak.NinkiTan(x)) + "-" + Pop2(r.wak.NinkiTan(y)) + "-" +
                      Pop2(r.wak.NinkiTan(z)) + ")");
    }
    Triple sorted{a, b, c};
    std::sort(sorted.begin(), sorted.end());
    g.SetText(row, 2, TwoDigits(sorted[0]) + "-" + TwoDigits(sorted[1]) + "-" + TwoDigits(sorted[2]));
    if (r.fuk.File()) {
        g.SetText(row, 3, r.fuk.Odds(a, b, c));
        g.SetText(row, 10, r.fuk.Uma(a, b, c));
    }
    if (r.tan3.File()) {
        const Triple orders[6] = {{a, b, c}, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}};
        for (int i = 0; i < 6; ++i) {
            const Triple& o = orders[i];
            g.SetText(row, 4 + i, r.tan3.Odds(o[0], o[1], o[2]));
            g.SetText(row, 11 + i, r.tan3.Uma(o[0], o[1], o[2]));
        }
    }
}

void FillRaceSummary(const OddsRace& race, Grid& odds, Grid& popularity, StatusBar& status) {
    const RaceReaders& r = race.Readers();
    const int n = race.Runners();
    // Both grids get one row per runner plus the header, and row h is horse h.
    odds.SetRows(n + 1);
    popularity.SetRows(n + 1);
    for (int h = 1; h <= n; ++h) {
        const RaceHorse& horse = race.Horse(h);
        odds.SetText(h, 0, std::to_string(h));
        odds.SetBackColour(h, 0, horse.bracketBack);
        odds.SetForeColour(h, 0, horse.bracketFore);
        odds.SetText(h, 1, horse.name);
        odds.SetFontSize(h, 1, 9);
        if (auto colour = RankColour(static_cast<int>(Val(horse.winPopularity)))) {
            odds.SetBackColour(h, 1, *colour);
        }
        odds.SetText(h, 5, horse.winOdds);
        odds.SetText(h, 6, horse.placeLow);
    }

    // Column 5 first gets the bracket popularity unless the wak reader holds horse odds; the uma
    // rank then overwrites it when that reader has a file. A horse with no bracket of its own uses
    // Wakjun's.
    if (r.wak.File()) {
        for (int h = 1; h <= n; ++h) {
            if (!r.wak.UmaOdds()) {
                const int bracket = race.Horse(h).bracket > 0 ? race.Horse(h).bracket : r.wak.Wakjun(h);
                SetRank(popularity, h, 5, static_cast<int>(Val(r.wak.WakNinki(bracket))));
            }
            if (r.uma.File()) {
                SetRank(popularity, h, 5, r.uma.Rank(h));
            }
            if (r.wide.File()) {
                SetRank(popularity, h, 6, r.wide.Rank(h));
            }
            if (r.tan.File()) {
                SetRank(popularity, h, 7, r.tan.Rank(h));
            }
        }
    }
    for (int h = 1; h <= n; ++h) {
        const RaceHorse& horse = race.Horse(h);
        popularity.SetText(h, 0, std::to_string(h));
        popularity.SetBackColour(h, 0, horse.bracketBack);
        popularity.SetForeColour(h, 0, horse.bracketFore);
        popularity.SetText(h, 1, horse.finish);
        popularity.SetText(h, 2, ToHalfWidth(horse.name));
        if (auto colour = FinishColour(horse.finish)) {
            popularity.SetBackColour(h, 1, *colour);
            popularity.SetBackColour(h, 2, *colour);
        }
        // This loop runs after the ranks are set, so a runner whose win popularity is "0" or the
        // scratched text has columns 3 to 7 replaced by its abnormality text, with their colours
        // cleared.
        if (horse.winPopularity != "0" && horse.winPopularity != kScratched) {
            popularity.SetText(h, 3, horse.winPopularity);
            ColourByRank(popularity, h, 3, static_cast<int>(Val(horse.winPopularity)));
            popularity.SetText(h, 4, horse.placePopularity);
            ColourByRank(popularity, h, 4, static_cast<int>(Val(horse.placePopularity)));
        } else {
            for (int col = 3; col <= 7; ++col) {
                popularity.SetText(h, col, horse.abnormality);
                popularity.Cell(h, col).backColour.reset();
            }
        }
    }
    odds.SetCurrentCell(0, 0);
    popularity.SetCurrentCell(0, 0);

    // Panels 1 to 6 take a caption and the odds time of the matching reader; panel 7 takes the
    // race title, or empty text when no race is loaded.
    const std::pair<const char*, const OddsRecord*> panels[6] = {
        {"単複枠　", &r.wak}, {"馬連　　", &r.uma}, {"ワイド　", &r.wide},
        {"馬単　　", &r.tan}, {"３連複　", &r.fuk}, {"３連単　", &r.tan3}};
    for (int p = 1; p <= 6; ++p) {
        status.SetText(p, panels[p - 1].first + TimeOrFinal(panels[p - 1].second->OddsTime()));
    }
    status.SetText(7, race.Loaded() ? race.PrintTitle() : std::string());
}

bool FillMultiOdds(const OddsRace& race, MultiMode mode, const MarkTable& marks, Grid& pairs, Grid& triples) {
    const RaceReaders& r = race.Readers();
    if (!r.wak.File()) {
        return false;
    }
    // Formation runs with any horse carrying mark 0 or mark 1; every other mode needs at least one
    // mark 0.
    const bool enough =
        mode == MultiMode::Formation ? marks.Count(0) > 0 || marks.Count(1) > 0 : marks.Count(0) > 0;
    if (!enough) {
        return false;
    }
    const int n = race.Runners();
    auto top = [&](int h) { return marks.Marked(0, h); };
    auto second = [&](int h) { return marks.Marked(1, h); };
    auto third = [&](int h) { return marks.Marked(2, h); };
    std::vector<std::pair<int, int>> pairRows;
    std::vector<TripleRow> tripleRows;
    switch (mode) {
    // Box makes rising pairs of the mark-0 horses, and when at least three carry that mark, every
    // rising triple of them. Marks on 2, 5 and 9 give the pairs 2-5, 2-9 and 5-9 and the triple
    // 2-5-9.
    case MultiMode::Box:
        for (int a = 1; a <= n; ++a) {
            for (int b = a + 1; b <= n; ++b) {
                if (top(a) && top(b)) {
                    pairRows.emplace_back(a, b);
                }
            }
        }
        if (marks.Count(0) >= 3) {
            for (int a = 1; a <= n; ++a) {
                for (int b = a + 1; b <= n; ++b) {
                    for (int c = b + 1; c <= n; ++c) {
                        if (top(a) && top(b) && top(c)) {
                            tripleRows.push_back({a, b, c});
                        }
                    }
                }
            }
        }
        break;
    // Formation makes ordered pairs of a mark-0 first horse with a different mark-1 second horse.
    // Each pair is extended by every different mark-2 horse, but only when some horse has mark 2.
    case MultiMode::Formation:
        for (int a = 1; a <= n; ++a) {
            for (int b = 1; b <= n; ++b) {
                if (top(a) && second(b) && a != b) {
                    pairRows.emplace_back(a, b);
                }
            }
        }
        if (marks.Count(2) > 0) {
            for (const auto& [a, b] : pairRows) {
                for (int c = 1; c <= n; ++c) {
                    if (third(c) && c != a && c != b) {
                        tripleRows.push_back({a, b, c});
                    }
                }
            }
        }
        break;
    // The pairs are every mark-0 horse with every other runner, in that order. The triples keep a
    // as the axis: b must carry mark 1 for two axes, or may be any runner for one axis, and each c
    // above b that is not a is added. One axis on horse 2 with four runners gives 2-1-3, 2-1-4 and
    // 2-3-4.
    case MultiMode::TwoAxes:
    case MultiMode::OneAxis:
        for (int a = 1; a <= n; ++a) {
            for (int b = 1; b <= n; ++b) {
                if (top(a) && b != a) {
                    pairRows.emplace_back(a, b);
                }
            }
        }
        for (int a = 1; a <= n; ++a) {
            for (int b = 1; b <= n; ++b) {
                const bool axes = mode == MultiMode::TwoAxes ? top(a) && second(b) : top(a);
                if (!axes || b == a) {
                    continue;
                }
                for (int c = b + 1; c <= n; ++c) {
                    if (c != a) {
                        tripleRows.push_back({a, b, c});
                    }
                }
            }
        }
        break;
    }
    // The grids are emptied only once the marks pass, so a false return leaves both grids as they
    // were.
    EmptyToHeader(pairs);
    EmptyToHeader(triples);
    WriteRows(r, pairs, triples, pairRows, tripleRows);
    return true;
}

bool FillOneHorse(const OddsRace& race, int h, Grid& pairs, Grid& triples) {
    const RaceReaders& r = race.Readers();
    if (!r.wak.File()) {
        return false;
    }
    // Horse 0 is read as horse 1.
    if (h == 0) {
        h = 1;
    }
    const int n = race.Runners();
    EmptyToHeader(pairs);
    EmptyToHeader(triples);
    // Pair row j holds partner j, so rows stay in horse order, and the row of h itself holds only
    // its number. Every row gets its bracket colours in column 0.
    pairs.SetRows(n + 1);
    for (int j = 1; j <= n; ++j) {
        if (j != h) {
            FillPairRow(r, pairs, j, j, h, j);
        } else {
            pairs.SetText(j, 0, std::to_string(j));
        }
        pairs.SetBackColour(j, 0, race.Horse(j).bracketBack);
        pairs.SetForeColour(j, 0, race.Horse(j).bracketFore);
    }
    std::vector<TripleRow> rows;
    // The triples are every rising pair of the other runners, each after h. With five runners and
    // h = 2 that makes 6 rows, from 2-1-3 through 2-4-5.
    for (int j = 1; j <= n; ++j) {
        for (int k = j + 1; k <= n; ++k) {
            if (j != h && k != h) {
                rows.push_back({h, j, k});
            }
        }
    }
    triples.SetRows(1 + static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const TripleRow& t = rows[i];
        FillTripleRow(r, triples, row, row, t.a, t.b, t.c, t.c, t.a, t.b);
    }
    pairs.SetCurrentCell(0, 0);
    triples.SetCurrentCell(0, 0);
    return true;
}

bool FillPopularityLists(const OddsRace& race, PopularityKind kind, Grid& pairs, Grid& triples) {
    const RaceReaders& r = race.Readers();
    const bool quinella = kind == PopularityKind::Quinella;
    if (!r.wak.File() || !(quinella ? r.uma.File() : r.tan.File())) {
        return false;
    }
    const int n = race.Runners();

    EmptyToHeader(pairs);
    // The grid is sized for every combination: n(n-1)/2 quinellas or n(n-1) exactas, which is 120
    // or 240 for 16 runners. It grows if the reader holds more and is cut to the rows used after
    // the loop.
    pairs.SetRows(1 + (quinella ? n * (n - 1) / 2 : n * (n - 1)));
    int row = 0;
    const int pairEntries = quinella ? vUma::kEntries : vTan::kEntries;
    for (int p = 1; p <= pairEntries; ++p) {
        const int a = HorseOf(quinella ? r.uma.zUma1(p) : r.tan.zUma1(p));
        const int b = HorseOf(quinella ? r.uma.zUma2(p) : r.tan.zUma2(p));
        // Entries whose first horse is blank are skipped and take no row.
        if (a == 0) {
            continue;
        }
        ++row;
        if (row >= pairs.Rows()) {
            pairs.SetRows(row + 1);
        }
        FillPairRow(r, pairs, row, row, a, b);
        // The entry's own odds and Uma values overwrite the ones FillPairRow looked up. The wide
        // cell is blanked when it reads as 0, unless it holds the scratched text.
        if (quinella) {
            pairs.SetText(row, 3, r.uma.zOdds(p));
            pairs.SetText(row, 8, r.uma.zUma(p));
            const std::string wide = r.wide.File() ? r.wide.Odds(a, b) : std::string();
            pairs.SetText(row, 4, Val(wide) == 0 && TrimText(wide) != kScratched ? std::string() : wide);
        } else {
            pairs.SetText(row, 5, r.tan.zOdds(p));
            pairs.SetText(row, 10, r.tan.zUma(p));
        }
    }
    pairs.SetRows(row + 1);
    // Sorting moves the numbers already written in column 0, so they are rewritten 1 to row in the
    // sorted order.
    pairs.Sort(quinella ? 3 : 5, SortOrder::Ascending);
    for (int i = 1; i <= row; ++i) {
        pairs.SetText(i, 0, std::to_string(i));
    }
    pairs.SetCurrentCell(0, 0);

    // Without trio or trifecta odds, the pair list stays filled and the result is still true.
    if (!(quinella ? r.fuk.File() : r.tan3.File())) {
        return true;
    }
    EmptyToHeader(triples);
    // Sized for n(n-1)(n-2)/6 trios or n(n-1)(n-2) trifectas, which is 560 or 3360 for 16 runners.
    triples.SetRows(1 + (quinella ? n * (n - 1) * (n - 2) / 6 : n * (n - 1) * (n - 2)));
    row = 0;
    const int tripleEntries = quinella ? vFuk::kEntries : vTan3::kEntries;
    for (int p = 1; p <= tripleEntries; ++p) {
        const int a = HorseOf(quinella ? r.fuk.zUma1(p) : r.tan3.zUma1(p));
        if (a == 0) {
            continue;
        }
        const int b = HorseOf(quinella ? r.fuk.zUma2(p) : r.tan3.zUma2(p));
        const int c = HorseOf(quinella ? r.fuk.zUma3(p) : r.tan3.zUma3(p));
        ++row;
        if (row >= triples.Rows()) {
            triples.SetRows(row + 1);
        }
        // Here the popularity label follows the entry's own order a, b, c.
        FillTripleRow(r, triples, row, row, a, b, c, a, b, c);
        if (quinella) {
            triples.SetText(row, 3, r.fuk.zOdds(p));
            triples.SetText(row, 10, r.fuk.zUma(p));
        } else {
            triples.SetText(row, 4, r.tan3.zOdds(p));
            triples.SetText(row, 11, r.tan3.zUma(p));
        }
    }
    triples.SetRows(row + 1);
    // Trios sort on column 3 and trifectas on column 4, the entry's own odds, and the rows are
    // then renumbered.
    triples.Sort(quinella ? 3 : 4, SortOrder::Ascending);
    for (int i = 1; i <= row; ++i) {
        triples.SetText(i, 0, std::to_string(i));
    }
    triples.SetCurrentCell(0, 0);
    return true;
}

} // namespace pw
