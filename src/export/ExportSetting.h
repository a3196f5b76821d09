#pragma once
// The settings key that makes every download end with an SQLite export, and
// that ending.

#include "shell/GlobalState.h"
#include "text/Messages.h"
#include "text/Progress.h"

#include <string>
#include <string_view>

namespace pw {

// Section "Option", key "exportSqlite": the database file every download
// ends by exporting the store into; a relative name lies in the home folder.
// Missing or empty: downloads export nothing.
inline constexpr std::string_view ExportSqliteKey = "exportSqlite";

// The database file of the settings, or "" when none is set.
std::string ExportSqlitePath(const GlobalState& state);

// After a download: when the settings name a database file, exports the
// store into it. Progress and the outcome show in panel 4; damaged records
// are reported in one warning and a failed export with an error message.
// Returns false when the export failed.
bool ExportAfterDownload(const GlobalState& state, Progress& progress, Messages& messages);

} // namespace pw
