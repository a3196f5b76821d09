#pragma once
// The order table of a race's prediction: one row per runner, six columns,
// ranked by the prize index and sorted with the program's selection sort.
//
// Columns (Value cells, rows numbered from 1):
//   1 horse number, 2 bracket, 3 name in 20 columns (FixLeft),
//   4 order key: the rank (a number), rank and popularity (305 for rank 3
//     and popularity 5, 300 without popularity) or the text "ﾄﾘｹｼ" for a
//     scratched runner,
//   5 the index as shown (a text by the view's pattern, or the number),
//   6 predicted position 1..n (after NumberPositions).
//
// Typical use (the race page):
//   OrderTable t(runners, "#0.0");        // rows in horse-number order
//   t.AdjustKey(row, winOdds, popularity); // each row, optional
//   t.SortByKey(); t.NumberPositions(); t.SortByHorse();
//   int k = t.IndexedCount();
//   t.SortByKey();                         // row p = runner at position p
//
// Ties: SortByKey is Sort_Min, a selection sort that swaps the first row
// holding the smallest remaining key into each position in turn, starting
// from the rows' current order; numbers compare numerically and "ﾄﾘｹｼ" is
// greater than every number.

#include "text/Sort.h"
#include "text/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace pw {

// One runner as the table takes it.
struct OrderRunner {
    int horse = 0;
    int bracket = 0;
    std::string name;
    double index = 0; // the index as the view keeps it (0: none)
};

class OrderTable {
public:
    static constexpr int HorseColumn = 1;
    static constexpr int BracketColumn = 2;
    static constexpr int NameColumn = 3;
    static constexpr int KeyColumn = 4;
    static constexpr int ShownColumn = 5;
    static constexpr int PositionColumn = 6;
    static constexpr int Columns = 6;

    // Rows in the order given. Column 4 is the rank: 1 plus the number of
    // runners with a greater index (equal indexes share a rank), or the
    // runner count for an index of 0. Column 5 is the index formatted by
    // shownPattern (FormatNumber), or the index itself when the pattern is
    // empty.
    OrderTable(const std::vector<OrderRunner>& runners, std::string_view shownPattern);

    int Count() const { return cells_.Size2(); }

    // The race page's order key for a row: "ﾄﾘｹｼ" when the win odds text,
    // trimmed, is "ﾄﾘｹｼ"; else the rank followed by the win popularity in two
    // digits (rank 3, popularity 5: 305), a popularity of 0 or none giving
    // "00" (300). Adjust every row of a table or none: adjusted keys keep
    // the order of the plain ranks among runners without popularity.
    void AdjustKey(int row, std::string_view winOdds, std::string_view popularity);

    // Sort_Min ascending on column 4, all six columns moving.
    void SortByKey();
    // Column 6 of each row = its row number.
    void NumberPositions();
    // Sort_Min ascending on column 1, back to horse-number order.
    void SortByHorse();

    // k: the number of rows whose column 5 has a value above 0.
    int IndexedCount() const;

    int Horse(int row) const;
    int Bracket(int row) const;
    std::string Name(int row) const;
    const Value& Key(int row) const { return cells_(KeyColumn, row); }
    const Value& Shown(int row) const { return cells_(ShownColumn, row); }
    // The numeric value of column 5.
    double ShownValue(int row) const { return Shown(row).Number(); }
    int Position(int row) const;
    // The row holding a horse number, or 0.
    int RowOfHorse(int horse) const;

    // The cells, indexed (column, row) as Sort_Min takes them.
    const ValueTable& Cells() const { return cells_; }
    ValueTable& Cells() { return cells_; }

private:
    ValueTable cells_;
};

// The mark of a predicted position: 0 "　", 1 "◎", 2 "○", 3 "▲", 4 "△",
// 5 and above the position's number ("5" .. "36"; further positions, which
// central races do not have, also give their number). Negative: "　".
std::string Mark(int position);

} // namespace pw
