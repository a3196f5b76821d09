#pragma once
// How a column of the export database is cut from a JV-Data record: which
// field of the record's layout feeds it and how the field's bytes become a
// typed SQL value. Blank fields and the values the data service uses for
// "not measured" or "not applicable" become NULL.

#include "export/SqliteDatabase.h"
#include "records/layout/FieldLayout.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace pw::exportdb {

enum class Conv : uint8_t {
    Text,         // TEXT: Shift-JIS converted to UTF-8, trimmed of half- and full-width spaces
    Code,         // TEXT: a code as stored (letters allowed), trimmed
    Id,           // TEXT: a number that names something (horse ID, jockey code): digits only, zeros kept
    Number,       // INTEGER, or REAL when divided: the field's digits
    Date,         // TEXT yyyy-mm-dd from yyyymmdd
    Clock,        // TEXT hh:mm from hhmm
    RaceTime,     // REAL seconds from m ss f
    MiningTime,   // REAL seconds from m ss ff
    SignedTenths, // REAL from a sign followed by three digits of tenths
    Signed,       // INTEGER from digits whose sign ("+", "-" or blank) is the byte before the field
    Combination,  // TEXT: the numbers of a combination joined by "-" ("03-12"); part width in `width`
    Announced,    // TEXT yyyy-mm-dd hh:mm from mmddhhmm, the year taken from the race
    RaceId,       // TEXT: the race key yyyymmdd + track code + race number
    RaceDate,     // TEXT yyyy-mm-dd of the race
    TrackName,    // TEXT: the name of a track code
    Surface,      // TEXT: "turf", "dirt" or "jump" from a track type code
    Constant,     // TEXT: the column's constant
    Entry,        // INTEGER: the number of the entry of the row (long tables)
    FileId,       // INTEGER: the store file the row came from
    Raw,          // BLOB: the whole record as stored (Shift-JIS, without CR LF)
};

// Which values of a number become NULL besides blanks and non-digits.
enum Nulls : uint8_t { NullZero = 1, NullNines = 2 };

struct Column {
    std::string_view name;
    Conv conv = Conv::Text;
    const FieldLayout* field = nullptr;
    int entry = 1;      // entry of a repeated field; 0: the entry of the row (long tables)
    int part = 0;       // Number: 1-based part of width `width` of the field; 0: the whole field
    int width = 0;      // Number: part width; Combination: width of one number
    int divisor = 1;    // Number: a divisor above 1 gives REAL
    int multiplier = 1; // Number: units to the column's unit (100 for prize money in 100 yen)
    uint8_t nulls = 0;  // Nulls flags
    std::string_view constant = {};
};

// The fields of a race key in a record's layout; absent for records
// without one.
struct RaceKeyFields {
    const FieldLayout* year = nullptr;     // 開催年
    const FieldLayout* monthDay = nullptr; // 開催月日
    const FieldLayout* track = nullptr;    // 競馬場コード
    const FieldLayout* race = nullptr;     // レース番号
};

// One row shape of one table: the columns and, for a long table, the
// repeated field whose entries give one row each (an entry whose group field
// is blank or all zeros has no row).
struct RowMap {
    std::string_view table;
    std::span<const Column> columns;
    const FieldLayout* group = nullptr;
    RaceKeyFields raceKey;
};

// What the value of a column needs beside the record.
struct RowContext {
    std::string_view record; // Shift-JIS bytes without CR LF
    int entry = 1;           // the entry of the row in a long table
    int64_t fileId = 0;
    const RaceKeyFields* raceKey = nullptr;
};

// The SQL type of a column: "TEXT", "INTEGER", "REAL" or "BLOB".
std::string_view SqlType(const Column& column);

// The value of the column for the record.
void CutValue(const Column& column, const RowContext& row, SqlValue& value);

// True when entry n of a group field is blank or all zeros (no row).
bool IsEmptyEntry(std::string_view record, const FieldLayout& group, int n);

} // namespace pw::exportdb
