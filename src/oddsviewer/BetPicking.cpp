/*
 * Turns the picked cells of the odds viewer's grids into bet list rows. Picker takes the place
 * label and race number from the loaded race card once, and shares them with every bet. Its Scan
 * clamps a column range to the grid, asks a per-grid lambda which Bet each picked cell stands for,
 * adds that bet, and whitens the cell. PickBets runs Scan over the grids in a fixed order and
 * returns how many adds the list reported as Added.
 */
#include "oddsviewer/BetPicking.h"

#include "betting/BetList.h"
#include "oddsviewer/OddsRace.h"
#include "oddsviewer/ViewerGrids.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <string>
#include <string_view>

namespace pw {
namespace {

struct Bet {
    std::string type;
    std::string first, second, third;
    std::string odds;
};

std::string Head(const std::string& text, size_t n) {
    // n is clamped to the text's size, so a short combination gives whatever is there.
    return text.substr(0, std::min(n, text.size()));
}

std::string Tail(const std::string& text, size_t n) {
    // A text no longer than n is returned whole.
    return text.size() <= n ? text : text.substr(text.size() - n);
}

// Adds the bets of the picked cells of columns firstCol..lastCol of a grid
// and turns the cells white.
class Picker {
public:
    Picker(const OddsRace& race, BetKaime& bets) : bets_(bets) {
        const vDen& den = race.Readers().den;
        place_ = den.Baba() + "(" + den.Week() + ")";
        race_ = NumberText(Val(den.Race()));
    }

    template <typename BetOf> void Scan(Grid& grid, int firstCol, int lastCol, BetOf betOf) {
        // Callers pass fixed ranges such as 3..Cols()-1. The clamp keeps a narrow grid within
        // bounds, and an empty range after it scans nothing.
        if (lastCol >= grid.Cols()) {
            lastCol = grid.Cols() - 1;
        }
        if (firstCol > lastCol) {
            return;
        }
        for (const CellRef& cell : grid.PickedCells(firstCol, lastCol)) {
            const Bet bet = betOf(cell.row, cell.col);
            // Only an Added result is counted; a refused bet still has its cell turned white
            // below.
            if (bets_.Add(place_, race_, bet.type, bet.first, bet.second, bet.third, bet.odds) ==
                BetKaime::Result::Added) {
                ++added_;
            }
            grid.SetBackColour(cell.row, cell.col, Colours::White);
        }
        grid.SetCurrentCell(0, 0);
    }

    int Added() const { return added_; }

private:
    BetKaime& bets_;
    std::string place_;
    std::string race_;
    int added_ = 0;
};

// PairGrid: columns 3 to 7 hold odds, 8 to 12 the combinations.
void ScanPairList(Picker& picker, Grid& g) {
    picker.Scan(g, 3, g.Cols() - 1, [&g](int row, int c) {
        // Odds columns 3..6 map to combination columns 8..11, and column 7 to 12; a picked
        // combination column maps to itself. The odds are always read at k-5, so picking 4 or 9
        // gives the same bet: combination in 9, odds in 4.
        const int k = c <= 6 ? c + 5 : c == 7 ? 12 : c;
        const std::string& combination = g.Text(row, k);
        // With width 1, the bracket pair's first and last characters are its two brackets.
        const size_t width = k == 12 ? 1 : 2; // brackets have one digit
        return Bet{g.Text(0, c), Head(combination, width), Tail(combination, width), "", g.Text(row, k - 5)};
    });
}

// TripleGrid: columns 3 to 9 hold odds, 10 to 16 the combinations
// "aa-bb-cc" in the order of their column.
void ScanTripleList(Picker& picker, Grid& g) {
    picker.Scan(g, 3, g.Cols() - 1, [&g](int row, int c) {
        const std::string& header = g.Text(0, c);
        // A header holding the full-width A, B and C marks an ordered triple, bet as a trifecta;
        // any other header is itself the bet type.
        const bool ordered = header.find("Ａ") != std::string::npos &&
                             header.find("Ｂ") != std::string::npos && header.find("Ｃ") != std::string::npos;
        // Odds columns 3..9 map to combination columns 10..16, and the odds are read at k-7, as in
        // ScanPairList.
        const int k = c <= 9 ? c + 7 : c;
        const std::string& combination = g.Text(row, k);
        // Characters 0-1, 3-4 and the last two of "aa-bb-cc". A combination shorter than 5 bytes
        // leaves the second horse empty.
        return Bet{ordered ? "３連単" : header, Head(combination, 2),
                   combination.size() >= 5 ? combination.substr(3, 2) : std::string(), Tail(combination, 2),
                   g.Text(row, k - 7)};
    });
}

} // namespace

int PickBets(ViewerGrids& grids, const OddsRace& race, BetKaime& bets, int trioAxis, int trifectaAxis) {
    Picker picker(race, bets);

    Grid& summary = grids.SummaryGrid[0];
    // Summary columns 5 and 6 bet a single horse, taken from column 0, with the bet type from the
    // header row.
    picker.Scan(summary, 5, 6, [&summary](int row, int col) {
        return Bet{summary.Text(0, col), summary.Text(row, 0), "", "", summary.Text(row, col)};
    });

    ScanPairList(picker, grids.PairGrid[0]);
    ScanTripleList(picker, grids.TripleGrid[0]);
    ScanPairList(picker, grids.PairGrid[1]);
    ScanTripleList(picker, grids.TripleGrid[1]);

    // The race card: "単勝", "複勝L" and "複勝H" bet the win or the place.
    Grid& card = grids.OddsGrid[0];
    picker.Scan(card, 5, 7, [&card](int row, int col) {
        // The header is cut to the byte length of "単勝". Both "複勝L" and "複勝H" start with a
        // two-character type of that length, so they become "複勝".
        return Bet{Head(card.Text(0, col), std::string_view("単勝").size()), card.Text(row, 1), "", "",
                   card.Text(row, col)};
    });

    // The matrices: column horse first, row horse second; the trio and
    // trifecta put the axis first.
    struct MatrixBet {
        MatrixType type;
        const char* betType;
        int axis;
    };
    // An axis of -1 marks a two-horse matrix. Row 0 holds the column horse and column 0 the row
    // horse.
    const MatrixBet matrices[] = {{MatrixType::Quinella, "馬連", -1},
                                  {MatrixType::QuinellaPlace, "ワイド", -1},
                                  {MatrixType::Exacta, "馬単", -1},
                                  {MatrixType::Trio, "３連複", trioAxis},
                                  {MatrixType::Trifecta, "３連単", trifectaAxis},
                                  {MatrixType::Bracket, "枠連", -1}};
    for (const MatrixBet& m : matrices) {
        Grid& g = grids.Matrix(m.type);
        picker.Scan(g, 1, g.Cols() - 1, [&g, &m](int row, int col) {
            if (m.axis < 0) {
                return Bet{m.betType, g.Text(0, col), g.Text(row, 0), "", g.Text(row, col)};
            }
            // The axis is written as its number, ahead of the column and row horses.
            return Bet{m.betType, std::to_string(m.axis), g.Text(0, col), g.Text(row, 0), g.Text(row, col)};
        });
    }

    // The prize pairs: columns 3 to 5 the two horses, 6 the exacta with the
    // second horse first, 7 the two brackets.
    Grid& prize = grids.PrizeGrid[1];
    picker.Scan(prize, 3, 7, [&prize](int row, int col) {
        // Columns 3..5 take horses 1 then 2, column 6 swaps them, and column 7 takes the brackets
        // from columns 8 and 9. The odds are trimmed of half- and full-width spaces.
        const int a = col == 7 ? 8 : col == 6 ? 2 : 1;
        const int b = col == 7 ? 9 : col == 6 ? 1 : 2;
        return Bet{prize.Text(0, col), prize.Text(row, a), prize.Text(row, b), "",
                   std::string(TrimSpacesFullWidth(prize.Text(row, col)))};
    });
    return picker.Added();
}

} // namespace pw
