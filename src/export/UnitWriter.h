#pragma once
// The statements that store, find and remove the units of one record kind
// in the export database (see ExportTables.h).

#include "export/ExportTables.h"
#include "export/SqliteDatabase.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pw::exportdb {

// The values of the key columns of a unit, in the head table's order.
using UnitKey = std::vector<SqlValue>;

class UnitWriter {
public:
    UnitWriter(SqliteDatabase& db, const UnitSpec& unit);

    struct Stored {
        int64_t fileId = 0;
        std::string created; // the record's creation date, "" when it has none
    };
    // The unit stored under the key, if any.
    std::optional<Stored> Find(const UnitKey& key);
    // Removes the unit's head rows and its child rows.
    void Remove(const UnitKey& key);

    struct FileUnit {
        UnitKey key;
        std::string extra; // the unit spec's lostExtra column, "" when it has none
    };
    // The units that came from the file; with sinceDate (yyyy-mm-dd) only
    // those of race days from that date on.
    std::vector<FileUnit> UnitsOfFile(int64_t fileId, const std::string& sinceDate);

    // Inserts one row of a row map of this unit kind (its head or a child).
    void Insert(const RowMap& map, const std::vector<SqlValue>& values);

private:
    struct ChildDelete {
        std::unique_ptr<SqliteStatement> statement;
        std::vector<int> keyIndexes; // which key values it binds
    };

    SqliteDatabase& db_;
    const UnitSpec& unit_;
    std::unique_ptr<SqliteStatement> find_;
    std::unique_ptr<SqliteStatement> removeHead_;
    std::vector<ChildDelete> removeChildren_;
    std::unique_ptr<SqliteStatement> ofFile_;
    std::unique_ptr<SqliteStatement> ofFileSince_;
    std::map<const RowMap*, std::unique_ptr<SqliteStatement>> inserts_;
};

} // namespace pw::exportdb
