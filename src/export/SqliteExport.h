#pragma once
// The local store as an SQLite database for analysis: one table per record
// kind, typed columns, the raw record beside them (see ExportTables.h).
//
// The export is incremental. The database keeps the name, size and
// modification time of every store file it read; a later export reads only
// the files that are new or changed since, takes back the rows each of them
// gave before and stores what it holds now. A file that left the store (the
// weekly clearing) leaves its rows in the database, so the database keeps
// the weeks the store no longer holds. Where two files hold the same record
// (a race card in the race data folder and under RCOV, a run in a race's
// runner file and in the horse's history file), the database holds it once:
// the version with the later creation date, and on a tie the race data
// folder's. Everything happens in one transaction: an export that is
// interrupted leaves the database as the previous export left it, and an
// export that finds nothing changed writes nothing.

#include "text/Progress.h"

#include <cstdint>
#include <functional>
#include <string>

namespace pw {

struct SqliteExportOptions {
    std::string since; // yyyymmdd: race days from this date on only; "" for all
};

struct SqliteExportResult {
    int filesChanged = 0;    // store files new or changed since the last export
    int filesRead = 0;       // store files read: the changed ones and those read again with them
    int64_t rowsChanged = 0; // rows inserted, replaced or deleted
    int recordsSkipped = 0;  // damaged records left out
    bool created = false;    // the database was new
    bool written = false;    // false: the database was left as it was
};

// A damaged record or unreadable store file, described with the file and
// the record's line number.
using ExportProblem = std::function<void(const std::string&)>;

// Exports the store under denDir (the race data folder, ending "/") into the
// database file dbPath. Throws exportdb::ExportRefused when the file is not
// this program's database or is of a newer schema (the file is not
// changed), SqliteError when SQLite fails (the database keeps its previous
// state), and std::invalid_argument for a malformed since date.
SqliteExportResult ExportSqlite(const std::string& denDir, const std::string& dbPath,
                                const SqliteExportOptions& options, Progress& progress,
                                const ExportProblem& problem);

} // namespace pw
