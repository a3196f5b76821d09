#pragma once
// The tables of the export database and how each record kind of the local
// store fills them.
//
// A record gives one "unit": the rows of its head table (one row, or one row
// per entry for a long table such as the data-mining forecasts) and the rows
// of its child tables (the entries of a payout or an odds snapshot). A unit
// is named by the first key columns of its head table; the head rows carry
// the store file the unit came from and the record's creation date, so a
// changed file can take back its own units and a unit known from two files
// keeps the better one.

#include "export/ExportColumns.h"

#include <span>
#include <string_view>
#include <vector>

namespace pw::exportdb {

struct TableSpec {
    std::string_view name;
    std::string_view primaryKey;               // column list
    std::span<const std::string_view> indexes; // one column list per index
    std::span<const std::string_view> order =
        {}; // the columns in table order; empty: as the row maps list them
    bool withoutRowid = false;
};

struct UnitSpec {
    std::string_view id; // record id (RA, SE, O1, ...)
    const RowMap* head;  // its first keyCount columns name the unit
    int keyCount = 1;
    std::span<const RowMap> children = {}; // deleted with the unit by the key columns they share
    bool dated = false;                    // a race-day record: --since applies, by the head's "date"
    std::string_view lostExtra = {};       // a head column that names where else the unit may be stored
};

std::span<const TableSpec> Tables();
std::span<const UnitSpec> Units();

// The unit kind of a record id; nullptr for ids the export leaves alone.
const UnitSpec* FindUnit(std::string_view recordId);
const TableSpec* FindTable(std::string_view name);

// The columns of the table's primary key.
std::vector<std::string_view> PrimaryKeyColumns(const TableSpec& table);

// The column of the table with that name in any row map, or nullptr.
const Column* FindColumn(std::string_view table, std::string_view column);

} // namespace pw::exportdb
