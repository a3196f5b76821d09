#pragma once
// The popularity tables of the loaded race: the race summary (per-horse odds
// and popularity with the status-bar odds times), the multi odds of the
// user's marks in four modes, the lists of one horse against all others, and
// every quinella and trio (or exacta and trifecta) combination in order of
// its odds.

#include "controls/Grid.h"
#include "controls/StatusBar.h"
#include "oddsviewer/MarkTable.h"

namespace pw {

class OddsRace;
struct RaceReaders;

// Multi-odds modes, the captions of the option buttons.
enum class MultiMode { Box = 0, Formation = 1, TwoAxes = 2, OneAxis = 3 };

// Popularity-list kinds.
enum class PopularityKind { Quinella = 0, Exacta = 1 };

// SummaryGrid(0) (odds and names; the mark cells are left alone),
// SummaryGrid(1) (popularity) and status panels 1 to 7. The payout table is
// filled separately (FillPayoutTable).
void FillRaceSummary(const OddsRace& race, Grid& odds, Grid& popularity, StatusBar& status);

// The pairs and triples of the marks into PairGrid(0) and TripleGrid(0).
// Nothing changes without the win odds, or without the marks the mode needs
// (a ◎; for the formation a ◎ or a ○); false then.
bool FillMultiOdds(const OddsRace& race, MultiMode mode, const MarkTable& marks, Grid& pairs, Grid& triples);

// Horse h (1 for 0) against every other runner into PairGrid(0) and
// TripleGrid(0); false without the win odds.
bool FillOneHorse(const OddsRace& race, int h, Grid& pairs, Grid& triples);

// Every combination of the kind into PairGrid(1) and TripleGrid(1), each
// sorted by its odds and numbered by that order. Nothing changes without the
// win odds or the quinella (exacta) odds; false then. The triple list is
// filled only when the trio (trifecta) odds are loaded.
bool FillPopularityLists(const OddsRace& race, PopularityKind kind, Grid& pairs, Grid& triples);

// One row of a pair grid for horses a and b, and of a triple grid for a, b,
// c with the win popularity label of x, y, z; `number` goes into column 0.
void FillPairRow(const RaceReaders& r, Grid& grid, int row, int number, int a, int b);
void FillTripleRow(const RaceReaders& r, Grid& grid, int row, int number, int a, int b, int c, int x, int y,
                   int z);

} // namespace pw
