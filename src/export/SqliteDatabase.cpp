/*
 * Wraps SQLite's C API so that SqliteDatabase opens and configures one file, and SqliteStatement
 * prepares SQL on it, binds values, steps through rows and reads columns. Each statement keeps a
 * reference to its database and reports errors through Fail, so the database must outlive its
 * statements. Every failure becomes a SqliteError that names the absolute path. A statement can
 * run again after Reset.
 */
#include "export/SqliteDatabase.h"

#include <sqlite3.h>

#include <filesystem>

namespace pw {
namespace {

// How long a write waits for another program that holds the database.
constexpr int kBusyTimeoutMs = 5000;

} // namespace

// Values of different types are never equal, so integer 1 and real 1.0 differ. Text and blob both
// compare the bytes in text.
bool SqlValue::operator==(const SqlValue& o) const {
    if (type != o.type) {
        return false;
    }
    switch (type) {
    case Type::Null:
        return true;
    case Type::Integer:
        return integer == o.integer;
    case Type::Real:
        return real == o.real;
    case Type::Text:
    case Type::Blob:
        return text == o.text;
    }
    return false;
}

SqliteDatabase::SqliteDatabase(const std::string& path, bool create) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // If the path cannot be made absolute, the string is used as given.
    path_ = ec ? path : absolute.string();
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_EXRESCODE;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    // A failed open can still leave a handle that holds the error message, so the message is read
    // before the handle is closed.
    if (rc != SQLITE_OK) {
        std::string what = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(path_ + ": cannot open: " + what);
    }
    // A write that meets another connection's lock retries for up to five seconds before it fails
    // as busy.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // A database file may come from anywhere: its schema must not be able to
    // run functions with side effects or to write to the file behind SQL's back.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

SqliteDatabase::~SqliteDatabase() {
    // The _v2 close defers the actual close until any statements still open are finalized.
    sqlite3_close_v2(db_);
}

void SqliteDatabase::Fail(std::string_view what) const {
    throw SqliteError(path_ + ": " + std::string(what) + ": " + sqlite3_errmsg(db_));
}

void SqliteDatabase::Exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message from sqlite3_exec is preferred, and SQLite allocated it, so sqlite3_free
        // releases it.
        std::string what = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw SqliteError(path_ + ": " + what);
    }
}

int64_t SqliteDatabase::QueryInteger(const std::string& sql) {
    SqliteStatement st(*this, sql);
    // A NULL in the first column also reads as 0.
    return st.Step() ? st.ColumnInteger(0) : 0;
}

int64_t SqliteDatabase::TotalChanges() const {
    return sqlite3_total_changes64(db_);
}

int64_t SqliteDatabase::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const std::string& sql) : db_(db) {
    // Passing the length means SQLite need not scan for a terminator. The PERSISTENT flag tells
    // SQLite the statement will be reused many times.
    if (sqlite3_prepare_v3(db.Handle(), sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt_, nullptr) != SQLITE_OK) {
        db.Fail("cannot prepare \"" + sql + "\"");
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

void SqliteStatement::Bind(int index, const SqlValue& value) {
    int rc = SQLITE_OK;
    switch (value.type) {
    case SqlValue::Type::Null:
        rc = sqlite3_bind_null(stmt_, index);
        break;
    case SqlValue::Type::Integer:
        rc = sqlite3_bind_int64(stmt_, index, value.integer);
        break;
    case SqlValue::Type::Real:
        rc = sqlite3_bind_double(stmt_, index, value.real);
        break;
    case SqlValue::Type::Text:
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller may reuse or change the
        // SqlValue right after binding.
        rc = sqlite3_bind_text64(stmt_, index, value.text.data(), value.text.size(), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        break;
    case SqlValue::Type::Blob:
        rc = sqlite3_bind_blob64(stmt_, index, value.text.data(), value.text.size(), SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK) {
        db_.Fail("cannot bind a value");
    }
}

void SqliteStatement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) {
        db_.Fail("cannot bind a value");
    }
}

void SqliteStatement::Bind(int index, std::string_view text) {
    // The length is passed, so the view need not end in a NUL.
    if (sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK) {
        db_.Fail("cannot bind a value");
    }
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // The SQL text is copied before the reset so that the error can name it. The reset leaves the
    // statement usable for a later run.
    std::string sql = sqlite3_sql(stmt_);
    sqlite3_reset(stmt_);
    db_.Fail("\"" + sql + "\" failed");
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the earlier bindings, so clearing them stops old values from leaking
    // into the next run as parameters that were not bound.
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}

int64_t SqliteStatement::ColumnInteger(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // The pointer is valid only until the next step, so the text is copied. A NULL column gives an
    // empty string, so use ColumnIsNull to tell NULL from empty.
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

bool SqliteStatement::ColumnIsNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

void SqliteStatement::ColumnValue(int column, SqlValue& value) const {
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        value.SetInteger(sqlite3_column_int64(stmt_, column));
        break;
    case SQLITE_FLOAT:
        value.SetReal(sqlite3_column_double(stmt_, column));
        break;
    case SQLITE_TEXT:
        value.SetText(ColumnText(column));
        break;
    case SQLITE_BLOB: {
        const void* blob = sqlite3_column_blob(stmt_, column);
        const auto size = static_cast<size_t>(sqlite3_column_bytes(stmt_, column));
        // A blob of zero length can come back as a null pointer, which becomes an empty view.
        value.SetBlob(blob ? std::string_view(static_cast<const char*>(blob), size) : std::string_view());
        break;
    }
    default:
        value.SetNull();
    }
}

} // namespace pw
