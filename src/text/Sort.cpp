#include "text/Sort.h"

#include <bit>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pw {
namespace {

// Up to this many rows the selection sort runs as it is; its quadratic cost
// is nothing for the tables of one race.
constexpr int kSelectionRows = 32;

// The selection sort. keyAt(row) gives the key of a row, before(a, b) is
// true when key a must come strictly before key b, and exchange(r1, r2)
// swaps two rows.
template <typename KeyAt, typename Before, typename Exchange>
void SelectionSort(int count, KeyAt keyAt, Before before, Exchange exchange) {
    for (int i = 1; i <= count; ++i) {
        int extreme = i;
        for (int j = i + 1; j <= count; ++j) {
            if (before(keyAt(j), keyAt(extreme))) {
                extreme = j;
            }
        }
        if (extreme != i) {
            exchange(i, extreme);
        }
    }
}

// Where every row ends when the selection sort runs over count rows: element
// p (from 0) is the row (from 0) whose fields the sort leaves at position p.
// before(a, b) compares the keys rows a and b hold before sorting. keyMoves
// is false when the exchanges leave the key field where it is.
//
// The sort is replayed, not replaced: a tournament tree over the positions
// gives, in log time, the first position of the strictly smallest key from
// position i on, which is the row the selection sort picks; after the
// exchange only the two positions involved are decided again. So equal keys
// end exactly where the selection sort puts them.
template <typename Before> std::vector<int> SelectionOrder(int count, bool keyMoves, Before before) {
    const auto n = static_cast<size_t>(count);
    std::vector<int> rowAt(n); // the row whose fields are at each position
    std::vector<int> keyAt(n); // the row whose key is at each position
    std::iota(rowAt.begin(), rowAt.end(), 0);
    std::iota(keyAt.begin(), keyAt.end(), 0);

    // Node k holds the winning position of its range, -1 for none; the
    // leaves are leaves .. 2 * leaves - 1.
    const size_t leaves = std::bit_ceil(n);
    std::vector<int> tree(2 * leaves, -1);
    // The winner of two ranges, the left one holding the lower positions:
    // the right wins only with a strictly smaller key.
    const auto better = [&](int left, int right) {
        if (left < 0 || right < 0) {
            return left < 0 ? right : left;
        }
        return before(keyAt[static_cast<size_t>(right)], keyAt[static_cast<size_t>(left)]) ? right : left;
    };
    const auto decide = [&](size_t node) { tree[node] = better(tree[2 * node], tree[2 * node + 1]); };
    const auto update = [&](size_t position) {
        for (size_t node = (leaves + position) / 2; node >= 1; node /= 2) {
            decide(node);
        }
    };
    for (size_t p = 0; p < n; ++p) {
        tree[leaves + p] = static_cast<int>(p);
    }
    for (size_t node = leaves - 1; node >= 1; --node) {
        decide(node);
    }

    for (size_t i = 0; i < n; ++i) {
        const auto extreme = static_cast<size_t>(tree[1]);
        if (extreme != i) {
            std::swap(rowAt[i], rowAt[extreme]);
            if (keyMoves) {
                std::swap(keyAt[i], keyAt[extreme]);
                update(extreme);
            }
        }
        tree[leaves + i] = -1;
        update(i);
    }
    return rowAt;
}

// Rejects a sort that would reach outside the table before anything moves.
void CheckBounds(int count, int rows, int key, int fieldCount, int fields) {
    if (count <= 0) {
        return;
    }
    if (count > rows) {
        throw std::out_of_range("sort of " + std::to_string(count) + " rows in a table of " +
                                std::to_string(rows));
    }
    if (key < 1 || key > fields || fieldCount > fields) {
        throw std::out_of_range("sort by field " + std::to_string(key) + " of " + std::to_string(fieldCount) +
                                " in a table of " + std::to_string(fields) + " fields");
    }
}

// The orders of the ascending and descending sorts.
struct Smaller {
    template <typename T> bool operator()(const T& a, const T& b) const { return a < b; }
};

struct Larger {
    template <typename T> bool operator()(const T& a, const T& b) const { return b < a; }
};

// A key that compares neither smaller nor larger than anything (a number
// that is not a number): with it the order of the keys is no order, and only
// the selection sort itself knows where the rows end.
bool Unordered(const std::string&) {
    return false;
}

bool Unordered(const Value& v) {
    return v.IsNumber() && std::isnan(v.Number());
}

// Sorts rows 1 .. count of a table whose cell(row, field) is a reference
// into it: fields 1 .. fieldCount of each row move, the key field key
// decides.
template <typename T, typename Before, typename Cell>
void SortCells(int count, int key, int fieldCount, Before before, Cell cell) {
    if (count <= 0 || fieldCount < 1) {
        return; // nothing is exchanged
    }
    const auto keyAt = [&](int row) -> const T& { return cell(row, key); };
    bool ordered = count > kSelectionRows;
    for (int row = 1; ordered && row <= count; ++row) {
        ordered = !Unordered(keyAt(row));
    }
    if (!ordered) {
        SelectionSort(count, keyAt, before, [&](int r1, int r2) {
            for (int f = 1; f <= fieldCount; ++f) {
                std::swap(cell(r1, f), cell(r2, f));
            }
        });
        return;
    }
    // A copy of the keys side by side: the replay compares them many times
    // over, and the rows of a table lie far apart.
    std::vector<T> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int row = 1; row <= count; ++row) {
        keys.push_back(keyAt(row));
    }
    const std::vector<int> order = SelectionOrder(count, key <= fieldCount, [&](int a, int b) {
        return before(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)]);
    });
    // Each row moves once, cycle by cycle: position p takes the row at
    // order[p]. Whole rows move, so the fields of a row are touched together.
    std::vector<bool> placed(static_cast<size_t>(count));
    std::vector<T> held(static_cast<size_t>(fieldCount));
    const auto move = [&](int to, int from) {
        for (int f = 1; f <= fieldCount; ++f) {
            cell(to + 1, f) = std::move(cell(from + 1, f));
        }
    };
    for (int start = 0; start < count; ++start) {
        if (placed[static_cast<size_t>(start)] || order[static_cast<size_t>(start)] == start) {
            continue;
        }
        for (int f = 1; f <= fieldCount; ++f) {
            held[static_cast<size_t>(f - 1)] = std::move(cell(start + 1, f));
        }
        int to = start;
        for (int from = order[static_cast<size_t>(to)]; from != start;
             from = order[static_cast<size_t>(to)]) {
            move(to, from);
            placed[static_cast<size_t>(to)] = true;
            to = from;
        }
        for (int f = 1; f <= fieldCount; ++f) {
            cell(to + 1, f) = std::move(held[static_cast<size_t>(f - 1)]);
        }
        placed[static_cast<size_t>(to)] = true;
    }
}

// Sorts a table indexed (row, field).
template <typename T, typename Before>
void SortRows(Table<T>& table, int count, int key, int fieldCount, Before before) {
    CheckBounds(count, table.Size1(), key, fieldCount, table.Size2());
    SortCells<T>(count, key, fieldCount, before, [&](int row, int field) -> T& { return table(row, field); });
}

template <typename Before> void SortTexts(TextArray& texts, int count, Before before) {
    CheckBounds(count, texts.Size(), 1, 1, 1);
    SortCells<std::string>(count, 1, 1, before, [&](int row, int) -> std::string& { return texts(row); });
}

} // namespace

void Sort::Sort_Min_Text(TextArray& texts, int count) {
    SortTexts(texts, count, Smaller());
}

void Sort::Sort_Max_Text(TextArray& texts, int count) {
    SortTexts(texts, count, Larger());
}

void Sort::Sort_Min(ValueTable& table, int count, int key, int fieldCount) {
    CheckBounds(count, table.Size2(), key, fieldCount, table.Size1());
    SortCells<Value>(count, key, fieldCount, Smaller(),
                     [&](int row, int field) -> Value& { return table(field, row); });
}

void Sort::Sort_Max_Preserve(ValueTable& table, int count, int key, int fieldCount) {
    SortRows<Value>(table, count, key, fieldCount, Larger());
}

void Sort::Sort_Min_Preserve_Text(TextTable& table, int count, int key, int fieldCount) {
    SortRows<std::string>(table, count, key, fieldCount, Smaller());
}

} // namespace pw
