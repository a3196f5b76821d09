/*
 * Builds prepared SQLite statements for one unit kind from its head row map: the first keyCount
 * head columns form the key, and every lookup, delete and listing binds those values as numbered
 * parameters. Find reads the file id and creation date stored under a key, Remove deletes the
 * child rows and then the head rows, UnitsOfFile lists the keys (and an optional extra column) of
 * the units that came from one file, and Insert writes one row through a statement prepared on
 * first use for each row map. Each statement is reset before it is bound, and reset again after
 * reading, so it can be reused on the next call. The writer keeps references to the database and
 * the unit spec, so both must outlive it.
 */
#include "export/UnitWriter.h"

#include "export/ExportSchema.h"

#include <set>

namespace pw::exportdb {
namespace {

// "a = ?1 AND b = ?2" over the names, numbering the parameters from 1.
std::string KeyCondition(const std::vector<std::string_view>& names) {
    // For the names {a, b} this gives "a = ?1 AND b = ?2", so parameter i + 1 takes the i-th key
    // value.
    std::string sql;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            sql += " AND ";
        }
        sql.append(names[i]).append(" = ?").append(std::to_string(i + 1));
    }
    return sql;
}

// A table the export schema does not know counts as having no columns at all.
bool TableHas(std::string_view table, std::string_view column) {
    const TableSpec* spec = FindTable(table);
    if (!spec) {
        return false;
    }
    for (const auto& [name, type] : TableColumns(*spec)) {
        if (name == column) {
            return true;
        }
    }
    return false;
}

} // namespace

UnitWriter::UnitWriter(SqliteDatabase& db, const UnitSpec& unit) : db_(db), unit_(unit) {
    const RowMap& head = *unit.head;
    std::vector<std::string_view> keyNames;
    // Assumes the head map has at least keyCount columns; the key is their leading part, in head
    // order.
    for (int i = 0; i < unit.keyCount; ++i) {
        keyNames.push_back(head.columns[static_cast<size_t>(i)].name);
    }
    const std::string table(head.table);
    const std::string where = KeyCondition(keyNames);
    // A key may have several head rows, and only the first is read, so Find reports the file id
    // and date of one of them.
    find_ = std::make_unique<SqliteStatement>(db, "SELECT file_id, created_on FROM " + table + " WHERE " +
                                                      where + " LIMIT 1");
    removeHead_ = std::make_unique<SqliteStatement>(db, "DELETE FROM " + table + " WHERE " + where);

    std::set<std::string_view> childTables;
    for (const RowMap& child : unit.children) {
        // Several row maps can share a child table, but one DELETE already removes all of that
        // table's rows for the key, so the table gets only one statement.
        if (!childTables.insert(child.table).second) {
            continue;
        }
        ChildDelete del;
        std::vector<std::string_view> names;
        for (size_t i = 0; i < keyNames.size(); ++i) {
            // A child table is matched only on the key columns it has; for the key (date, race)
            // and a child holding only race, names becomes {race} and keyIndexes {1}, so key[1] is
            // bound as ?1.
            if (TableHas(child.table, keyNames[i])) {
                names.push_back(keyNames[i]);
                del.keyIndexes.push_back(static_cast<int>(i));
            }
        }
        del.statement = std::make_unique<SqliteStatement>(db, "DELETE FROM " + std::string(child.table) +
                                                                  " WHERE " + KeyCondition(names));
        removeChildren_.push_back(std::move(del));
    }

    // DISTINCT lists a unit with several head rows from the file only once; the lostExtra column
    // follows the key columns and is read at index keyCount.
    std::string select = "SELECT DISTINCT ";
    for (size_t i = 0; i < keyNames.size(); ++i) {
        select.append(i > 0 ? ", " : "").append(keyNames[i]);
    }
    if (!unit.lostExtra.empty()) {
        select.append(", ").append(unit.lostExtra);
    }
    select += " FROM " + table + " WHERE file_id = ?1";
    ofFile_ = std::make_unique<SqliteStatement>(db, select);
    // Only dated unit kinds get the date filter, which compares the date column with ?2.
    if (unit.dated) {
        ofFileSince_ = std::make_unique<SqliteStatement>(db, select + " AND date >= ?2");
    }
}

std::optional<UnitWriter::Stored> UnitWriter::Find(const UnitKey& key) {
    // Reset before binding discards any earlier step; the statement is also reset after a row is
    // read so it is not left in the middle of a query.
    find_->Reset();
    for (size_t i = 0; i < key.size(); ++i) {
        find_->Bind(static_cast<int>(i + 1), key[i]);
    }
    if (!find_->Step()) {
        return std::nullopt;
    }
    Stored stored{find_->ColumnInteger(0), find_->ColumnText(1)};
    find_->Reset();
    return stored;
}

void UnitWriter::Remove(const UnitKey& key) {
    // Child rows are deleted first and the head rows last; each child statement binds only the key
    // values its keyIndexes pick.
    for (ChildDelete& del : removeChildren_) {
        del.statement->Reset();
        for (size_t i = 0; i < del.keyIndexes.size(); ++i) {
            del.statement->Bind(static_cast<int>(i + 1), key[static_cast<size_t>(del.keyIndexes[i])]);
        }
        del.statement->Run();
    }
    removeHead_->Reset();
    for (size_t i = 0; i < key.size(); ++i) {
        removeHead_->Bind(static_cast<int>(i + 1), key[i]);
    }
    removeHead_->Run();
}

std::vector<UnitWriter::FileUnit> UnitWriter::UnitsOfFile(int64_t fileId, const std::string& sinceDate) {
    // The unfiltered statement is used when no date is given or the kind is not dated, so
    // sinceDate is ignored for undated kinds.
    SqliteStatement& st = sinceDate.empty() || !ofFileSince_ ? *ofFile_ : *ofFileSince_;
    st.Reset();
    st.Bind(1, fileId);
    // Comparing addresses tells which statement was picked; only the filtered one has a ?2 to
    // bind.
    if (&st == ofFileSince_.get()) {
        st.Bind(2, sinceDate);
    }
    std::vector<FileUnit> units;
    while (st.Step()) {
        FileUnit unit;
        unit.key.resize(static_cast<size_t>(unit_.keyCount));
        for (int i = 0; i < unit_.keyCount; ++i) {
            // The key values come back in head column order, which is the order Find and Remove
            // bind them in.
            st.ColumnValue(i, unit.key[static_cast<size_t>(i)]);
        }
        if (!unit_.lostExtra.empty()) {
            unit.extra = st.ColumnText(unit_.keyCount);
        }
        units.push_back(std::move(unit));
    }
    st.Reset();
    return units;
}

void UnitWriter::Insert(const RowMap& map, const std::vector<SqlValue>& values) {
    // Statements are cached by the row map's address, so each RowMap has to stay at the same
    // address; operator[] adds an empty slot the first time, and the statement is prepared into
    // it.
    std::unique_ptr<SqliteStatement>& st = inserts_[&map];
    if (!st) {
        std::string names;
        std::string params;
        for (size_t i = 0; i < map.columns.size(); ++i) {
            names.append(i > 0 ? ", " : "").append(map.columns[i].name);
            // Three columns a, b, c give "(a, b, c) VALUES (?1, ?2, ?3)".
            params.append(i > 0 ? ", ?" : "?").append(std::to_string(i + 1));
        }
        st = std::make_unique<SqliteStatement>(db_, "INSERT OR REPLACE INTO " + std::string(map.table) +
                                                        " (" + names + ") VALUES (" + params + ")");
    }
    st->Reset();
    // Values are bound in the row map's column order, one per column.
    for (size_t i = 0; i < values.size(); ++i) {
        st->Bind(static_cast<int>(i + 1), values[i]);
    }
    st->Run();
}

} // namespace pw::exportdb
