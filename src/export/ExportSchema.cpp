/*
 * Turns the table specs into SQL and decides which database file the export may write.
 * SchemaStatements builds one CREATE TABLE per TableSpec from TableColumns. TableColumns takes a
 * table's columns from its fixed order list, or else from the row maps that fill it.
 * SchemaStatements then adds one index per listed column, and finally the fixed export_files table
 * and the race_results view. OpenExportDatabase inspects an existing file before opening it with
 * SQLite and reports whether its schema still has to be made. CreateSchema runs the statements and
 * writes the application id and schema version that OpenExportDatabase checks on later runs.
 */
#include "export/ExportSchema.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pw::exportdb {
namespace {

// Fixed text rather than generated from a TableSpec; SchemaStatements adds it after all generated
// tables. name is UNIQUE, so each store file name has at most one row.
constexpr std::string_view kExportFiles = "CREATE TABLE export_files (\n"
                                          "  file_id INTEGER PRIMARY KEY,\n"
                                          "  name TEXT NOT NULL UNIQUE,\n"
                                          "  size INTEGER NOT NULL,\n"
                                          "  mtime_ns INTEGER NOT NULL,\n"
                                          "  since TEXT,\n"
                                          "  records INTEGER NOT NULL,\n"
                                          "  skipped INTEGER NOT NULL\n"
                                          ")";

// Every runner with its race and its win and place payouts.
constexpr std::string_view kRaceResults =
    "CREATE VIEW race_results AS\n"
    "SELECT u.race_id, u.date, u.track_code, r.track_name, u.race_no, r.name AS race_name, r.grade_code,\n"
    "  r.surface, r.distance, r.weather_code, r.turf_going_code, r.dirt_going_code, r.starters,\n"
    "  u.horse_no, u.bracket, u.horse_id, u.horse_name, u.sex_code, u.age, u.jockey_code, u.jockey_name,\n"
    "  u.trainer_code, u.trainer_name, u.weight_carried, u.body_weight, u.weight_change,\n"
    "  u.abnormality_code, u.finish, u.time_sec, u.time_diff, u.last_3f, u.odds, u.popularity,\n"
    "  w.payout AS win_payout, p.payout AS place_payout\n"
    "FROM runners u\n"
    "LEFT JOIN races r ON r.race_id = u.race_id\n"
    "LEFT JOIN payouts w ON w.race_id = u.race_id AND w.bet_type = 'win' AND w.horse_1 = u.horse_no\n"
    "LEFT JOIN payouts p ON p.race_id = u.race_id AND p.bet_type = 'place' AND p.horse_1 = u.horse_no";

// True when `column` is one of the table's key names; the key text is split again on each call.
// SchemaStatements uses it to mark key columns NOT NULL.
bool InPrimaryKey(const TableSpec& table, std::string_view column) {
    const std::vector<std::string_view> key = PrimaryKeyColumns(table);
    return std::find(key.begin(), key.end(), column) != key.end();
}

// Drops spaces and turns commas into underscores: table runners with columns "date, track_code"
// gives idx_runners_date_track_code.
std::string IndexName(std::string_view table, std::string_view columns) {
    std::string name = "idx_" + std::string(table) + "_";
    for (char c : columns) {
        if (c != ' ') {
            name += c == ',' ? '_' : c;
        }
    }
    return name;
}

// The file's first bytes are SQLite's header, or the file is empty (a
// database not yet written).
bool LooksLikeSqlite(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return true; // let SQLite report why it cannot be opened
    }
    // sizeof kHeader is 16 because it counts the terminating NUL, so all 16 bytes of SQLite's
    // header string, NUL included, are compared.
    static constexpr char kHeader[] = "SQLite format 3";
    std::array<char, sizeof kHeader> head{};
    ssize_t n = ::read(fd, head.data(), head.size());
    ::close(fd);
    // Only an empty file or a full 16-byte match passes; a read of 1 to 15 bytes, or a failed read
    // returning -1, fails.
    return n == 0 ||
           (n == static_cast<ssize_t>(head.size()) && std::memcmp(head.data(), kHeader, head.size()) == 0);
}

// Message shape: "out.db is not a regular file; it was left unchanged". [[noreturn]] lets
// OpenExportDatabase call it without a return after it.
[[noreturn]] void Refuse(const std::string& path, const std::string& why) {
    throw ExportRefused(path + " " + why + "; it was left unchanged");
}

} // namespace

// A column name seen again keeps its first position and must have the same SqlType, otherwise
// logic_error is thrown.
std::vector<std::pair<std::string_view, std::string_view>> TableColumns(const TableSpec& table) {
    std::vector<std::pair<std::string_view, std::string_view>> columns;
    auto add = [&](const Column& c) {
        for (const auto& [name, type] : columns) {
            if (name == c.name) {
                if (type != SqlType(c)) {
                    throw std::logic_error("column " + std::string(table.name) + "." + std::string(c.name) +
                                           " has two types");
                }
                return;
            }
        }
        columns.emplace_back(c.name, SqlType(c));
    };
    // With an order list, each named column takes its type from the first map that has it
    // (FindColumn). Without one, the columns of every map of the table are merged in Units()
    // order, head before children.
    if (!table.order.empty()) {
        for (std::string_view name : table.order) {
            const Column* c = FindColumn(table.name, name);
            if (!c) {
                // An order name that no map of the table has is rejected when the schema is built.
                throw std::logic_error("no row fills " + std::string(table.name) + "." + std::string(name));
            }
            add(*c);
        }
        return columns;
    }
    auto addMap = [&](const RowMap& map) {
        if (map.table == table.name) {
            for (const Column& c : map.columns) {
                add(c);
            }
        }
    };
    for (const UnitSpec& unit : Units()) {
        addMap(*unit.head);
        for (const RowMap& child : unit.children) {
            addMap(child);
        }
    }
    return columns;
}

// For race_laps this gives race_id and lap_no marked NOT NULL, lap_sec unmarked, then PRIMARY KEY
// (race_id, lap_no) and WITHOUT ROWID.
std::vector<std::string> SchemaStatements() {
    std::vector<std::string> sql;
    for (const TableSpec& table : Tables()) {
        std::string create = "CREATE TABLE " + std::string(table.name) + " (\n";
        for (const auto& [name, type] : TableColumns(table)) {
            create.append("  ").append(name).append(" ").append(type);
            // An SQLite rowid table allows NULL in primary key columns unless NOT NULL is stated.
            if (InPrimaryKey(table, name)) {
                create.append(" NOT NULL");
            }
            // The trailing comma is always followed by the PRIMARY KEY clause.
            create.append(",\n");
        }
        create.append("  PRIMARY KEY (").append(table.primaryKey).append(")\n)");
        if (table.withoutRowid) {
            create.append(" WITHOUT ROWID");
        }
        sql.push_back(std::move(create));
        // Each entry becomes one index; every entry in the specs is a single column, e.g.
        // idx_races_date on races (date).
        for (std::string_view index : table.indexes) {
            sql.push_back("CREATE INDEX " + IndexName(table.name, index) + " ON " + std::string(table.name) +
                          " (" + std::string(index) + ")");
        }
    }
    // Added after the generated tables; the view reads runners, races and payouts.
    sql.emplace_back(kExportFiles);
    sql.emplace_back(kRaceResults);
    return sql;
}

OpenedDatabase OpenExportDatabase(const std::string& path) {
    OpenedDatabase opened;
    struct stat st {};
    // Any stat failure, not only a missing file, leads to the create branch at the end.
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            Refuse(path, "is not a regular file");
        }
        // Both checks run before SQLite opens the file, so a refused file is never opened by
        // SQLite.
        if (!LooksLikeSqlite(path)) {
            Refuse(path, "is not an SQLite database");
        }
        opened.db = std::make_unique<SqliteDatabase>(path, false);
        int64_t applicationId = 0;
        int64_t version = 0;
        int64_t objects = 0;
        // A file whose header matches but which SQLite cannot read is refused here rather than
        // failing during the export.
        try {
            applicationId = opened.db->QueryInteger("PRAGMA application_id");
            version = opened.db->QueryInteger("PRAGMA user_version");
            objects = opened.db->QueryInteger("SELECT count(*) FROM sqlite_schema");
        } catch (const SqliteError&) {
            Refuse(path, "is not an SQLite database that can be read");
        }
        // The program's own database is accepted for versions 1 to kSchemaVersion, with isNew left
        // false.
        if (applicationId == kApplicationId) {
            if (version > kSchemaVersion) {
                Refuse(path, "was written by a newer Pursewright (database schema " +
                                 std::to_string(version) + "; this one writes schema " +
                                 std::to_string(kSchemaVersion) + ")");
            }
            if (version < 1) {
                Refuse(path, "is marked as Pursewright's but has no schema version");
            }
            return opened;
        }
        // application_id 0 with no schema objects is an empty database, such as the 0-byte file
        // LooksLikeSqlite lets through. Anything else belongs to another program.
        if (applicationId != 0 || objects != 0) {
            Refuse(path, "is a database of another program");
        }
        opened.isNew = true;
        return opened;
    }
    opened.db = std::make_unique<SqliteDatabase>(path, true);
    opened.isNew = true;
    return opened;
}

void ConfigureForExport(SqliteDatabase& db) {
    // A negative cache_size counts KiB: -65536 is 64 MiB of page cache for this connection.
    db.Exec("PRAGMA cache_size = -65536"); // KiB
}

void CreateSchema(SqliteDatabase& db) {
    for (const std::string& statement : SchemaStatements()) {
        db.Exec(statement);
    }
    // Written after every CREATE; these two values are what OpenExportDatabase checks before
    // accepting the file later.
    db.Exec("PRAGMA application_id = " + std::to_string(kApplicationId));
    db.Exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
}

} // namespace pw::exportdb
