#include "text/Sort.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace pw {
namespace {

// The selection sort shared by all forms. keyAt(row) gives the key of a row,
// before(a, b) is true when key a must come strictly before key b, and
// exchange(r1, r2) swaps two rows.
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

template <typename T> bool Smaller(const T& a, const T& b) {
    return a < b;
}

template <typename T> bool Larger(const T& a, const T& b) {
    return b < a;
}

// Sorts a table indexed (row, field).
template <typename T>
void SortRows(Table<T>& table, int count, int key, int fieldCount, bool (*before)(const T&, const T&)) {
    CheckBounds(count, table.Size1(), key, fieldCount, table.Size2());
    SelectionSort(
        count, [&](int row) -> const T& { return table(row, key); }, before,
        [&](int r1, int r2) {
            for (int f = 1; f <= fieldCount; ++f) {
                std::swap(table(r1, f), table(r2, f));
            }
        });
}

void SortTexts(TextArray& texts, int count, bool (*before)(const std::string&, const std::string&)) {
    CheckBounds(count, texts.Size(), 1, 1, 1);
    SelectionSort(
        count, [&](int i) -> const std::string& { return texts(i); }, before,
        [&](int a, int b) { std::swap(texts(a), texts(b)); });
}

} // namespace

void Sort::Sort_Min_Text(TextArray& texts, int count) {
    SortTexts(texts, count, Smaller<std::string>);
}

void Sort::Sort_Max_Text(TextArray& texts, int count) {
    SortTexts(texts, count, Larger<std::string>);
}

void Sort::Sort_Min(ValueTable& table, int count, int key, int fieldCount) {
    CheckBounds(count, table.Size2(), key, fieldCount, table.Size1());
    SelectionSort(
        count, [&](int row) -> const Value& { return table(key, row); }, Smaller<Value>,
        [&](int r1, int r2) {
            for (int f = 1; f <= fieldCount; ++f) {
                std::swap(table(f, r1), table(f, r2));
            }
        });
}

void Sort::Sort_Max_Preserve(ValueTable& table, int count, int key, int fieldCount) {
    SortRows<Value>(table, count, key, fieldCount, Larger<Value>);
}

void Sort::Sort_Min_Preserve_Text(TextTable& table, int count, int key, int fieldCount) {
    SortRows<std::string>(table, count, key, fieldCount, Smaller<std::string>);
}

} // namespace pw
