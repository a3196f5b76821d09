/*
 * Builds a race's order table from its runners. The constructor ranks each runner by index into
 * the key column, AdjustKey may refine keys with popularity or mark a runner scratched, and the
 * sorts reorder whole rows of the Value cells by key or by horse number. NumberPositions stamps
 * row numbers into column 6 between a key sort and a horse sort, so each runner carries its
 * predicted position back into horse order, where the readers look rows up by number.
 */
#include "prediction/OrderTable.h"

#include "prediction/NumberFormat.h"
#include "text/FixedText.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <cmath>

namespace pw {
namespace {

constexpr std::string_view Scratched = "ﾄﾘｹｼ";

} // namespace

OrderTable::OrderTable(const std::vector<OrderRunner>& runners, std::string_view shownPattern)
    : cells_(Columns, static_cast<int>(runners.size())) {
    const int n = static_cast<int>(runners.size());
    for (int row = 1; row <= n; ++row) {
        const OrderRunner& r = runners[static_cast<size_t>(row - 1)];
        // Indexes of 50, 70, 50 and 0 give ranks 2, 1, 2 and 4: equal indexes tie, and a runner
        // without an index ranks last with the runner count.
        int rank = n;
        if (r.index > 0) {
            rank = 1;
            for (const OrderRunner& other : runners) {
                if (other.index > r.index) {
                    ++rank;
                }
            }
        }
        cells_(HorseColumn, row) = r.horse;
        cells_(BracketColumn, row) = r.bracket;
        cells_(NameColumn, row) = FixLeft(r.name, 20);
        cells_(KeyColumn, row) = rank;
        if (shownPattern.empty()) {
            cells_(ShownColumn, row) = r.index;
        } else {
            cells_(ShownColumn, row) = FormatNumber(r.index, shownPattern);
        }
        cells_(PositionColumn, row) = 0;
    }
}

void OrderTable::AdjustKey(int row, std::string_view winOdds, std::string_view popularity) {
    Value& key = cells_(KeyColumn, row);
    if (TrimSpaces(winOdds) == Scratched) {
        key = Scratched;
        return;
    }
    // A key already set to the scratched text stays as it is. Each call on a number key appends
    // two more digits, so it is made once per row.
    if (!key.IsNumber()) {
        return;
    }
    // Without popularity the rank is followed by "00", so that it compares
    // with the keys of the other runners by rank: a bare rank (say 7) would
    // put a runner without odds or without entry before every runner with
    // popularity (101 and up).
    double popular = Val(popularity);
    // Rank 3 with popularity 12 gives "3" followed by "12", so the key is 312; popularity 5 is
    // written "05" by the "00" pattern.
    key = Val(NumberText(key.Number()) + FormatNumber(popular, "00"));
}

void OrderTable::SortByKey() {
    Sort::Sort_Min(cells_, Count(), KeyColumn, Columns);
}

void OrderTable::NumberPositions() {
    for (int row = 1; row <= Count(); ++row) {
        cells_(PositionColumn, row) = row;
    }
}

void OrderTable::SortByHorse() {
    Sort::Sort_Min(cells_, Count(), HorseColumn, Columns);
}

int OrderTable::IndexedCount() const {
    int k = 0;
    for (int row = 1; row <= Count(); ++row) {
        // Column 5 may hold formatted text, so it is read through its numeric value.
        if (ShownValue(row) > 0) {
            ++k;
        }
    }
    return k;
}

int OrderTable::Horse(int row) const {
    return static_cast<int>(cells_(HorseColumn, row).Number());
}

int OrderTable::Bracket(int row) const {
    return static_cast<int>(cells_(BracketColumn, row).Number());
}

std::string OrderTable::Name(int row) const {
    return cells_(NameColumn, row).Text();
}

int OrderTable::Position(int row) const {
    return static_cast<int>(cells_(PositionColumn, row).Number());
}

int OrderTable::RowOfHorse(int horse) const {
    // The first row holding that horse is returned; 0 can mean "not found" because rows start at
    // 1.
    for (int row = 1; row <= Count(); ++row) {
        if (Horse(row) == horse) {
            return row;
        }
    }
    return 0;
}

std::string Mark(int position) {
    switch (position) {
    case 1:
        return "◎";
    case 2:
        return "○";
    case 3:
        return "▲";
    case 4:
        return "△";
    default:
        // Position 0 and negative positions give a full-width space.
        return position >= 5 ? std::to_string(position) : "　";
    }
}

} // namespace pw
