#pragma once
// The schema of the export database and the check that a database file is
// one this program may write: its own (marked by PRAGMA application_id and
// PRAGMA user_version), or a new, empty one.

#include "export/ExportTables.h"
#include "export/SqliteDatabase.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pw::exportdb {

// "Purs": the application id of the program's databases.
inline constexpr int32_t kApplicationId = 0x50757273;
// The version of the schema this program writes.
inline constexpr int kSchemaVersion = 1;

// A database file the export must not change: not SQLite, another program's,
// or of a newer schema. The message names the file and says it was left as it was.
class ExportRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The columns of a table in order, with their SQL types.
std::vector<std::pair<std::string_view, std::string_view>> TableColumns(const TableSpec& table);

// CREATE statements of every table, index and view, and of the table of
// exported store files.
std::vector<std::string> SchemaStatements();

// The export database opened for writing. `isNew` is true when the file
// did not exist or held an empty database; the schema is then created by
// CreateSchema inside the export's transaction. Throws ExportRefused for a
// file that is not the program's database (nothing is written to it), and
// SqliteError when it cannot be opened.
struct OpenedDatabase {
    std::unique_ptr<SqliteDatabase> db;
    bool isNew = false;
};
OpenedDatabase OpenExportDatabase(const std::string& path);

// Sets up a connection for writing many rows: a page cache large enough for
// the indexes of a season's runners and odds.
void ConfigureForExport(SqliteDatabase& db);

// Creates the schema and sets the application id and schema version.
void CreateSchema(SqliteDatabase& db);

} // namespace pw::exportdb
