#pragma once
// The selection sorts behind every ranking of the program. Each sorts rows
// 1 .. count in place: for each row i it picks the first row from i on whose
// key is strictly the smallest (or largest) and exchanges it with row i.
// Among equal keys the earliest remaining row is picked, but an exchange can
// move an equal row behind another, so the order of equal keys is not kept;
// the rankings rely on exactly this order. A count of 0 or less changes
// nothing; a count, key field or field count beyond the table throws
// std::out_of_range before anything moves. Large tables (a year's result
// rows) get the same order at n log n cost: the sort is replayed with a
// tree that finds each pick in log time.

#include "text/Table.h"
#include "text/Value.h"

#include <string>

namespace pw {

using TextArray = Array<std::string>;
using TextTable = Table<std::string>;
using ValueTable = Table<Value>;

class Sort {
public:
    // Texts ascending by character code ("10" before "9").
    static void Sort_Min_Text(TextArray& texts, int count);
    // Texts descending by character code.
    static void Sort_Max_Text(TextArray& texts, int count);

    // A table indexed (field, row), ascending by field key; fields
    // 1 .. fieldCount of two rows are exchanged.
    static void Sort_Min(ValueTable& table, int count, int key, int fieldCount);
    // A table indexed (row, field), descending by field key; fields
    // 1 .. fieldCount are exchanged, further fields stay where they are.
    static void Sort_Max_Preserve(ValueTable& table, int count, int key, int fieldCount);
    // A table of texts indexed (row, field), ascending by field key; fields
    // 1 .. fieldCount are exchanged.
    static void Sort_Min_Preserve_Text(TextTable& table, int count, int key, int fieldCount);
};

} // namespace pw
