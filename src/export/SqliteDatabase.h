#pragma once
// A thin RAII layer over SQLite's C API: one open database and its prepared
// statements. Every value reaches SQL through a bound parameter; SQL text is
// only ever built from the program's own table and column names.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace pw {

// A failure of SQLite, naming the database file and what SQLite said.
class SqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One value of a column: NULL, INTEGER, REAL, TEXT (UTF-8) or BLOB. Text and
// blob bytes live in `text`, which keeps its capacity when the value is
// reused for the next row.
struct SqlValue {
    enum class Type { Null, Integer, Real, Text, Blob };
    Type type = Type::Null;
    int64_t integer = 0;
    double real = 0;
    std::string text;

    void SetNull() { type = Type::Null; }
    void SetInteger(int64_t v) {
        type = Type::Integer;
        integer = v;
    }
    void SetReal(double v) {
        type = Type::Real;
        real = v;
    }
    void SetText(std::string_view v) {
        type = Type::Text;
        text.assign(v);
    }
    void SetBlob(std::string_view v) {
        type = Type::Blob;
        text.assign(v);
    }
    bool IsNull() const { return type == Type::Null; }
    bool operator==(const SqlValue& o) const;
};

class SqliteStatement;

class SqliteDatabase {
public:
    // Opens an existing database file for reading and writing, or creates it
    // when create is true. The path is made absolute first, so it is always
    // taken as a file name (never as an SQLite URI). Throws SqliteError.
    SqliteDatabase(const std::string& path, bool create);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs SQL without parameters (schema, transactions, pragmas).
    void Exec(const std::string& sql);
    // The first column of the first row of a query without parameters as an
    // integer; 0 when there is no row.
    int64_t QueryInteger(const std::string& sql);
    // Rows changed by INSERT, UPDATE and DELETE since the database was opened.
    int64_t TotalChanges() const;
    // The rowid of the last row inserted.
    int64_t LastInsertRowId() const;

    const std::string& Path() const { return path_; }
    sqlite3* Handle() const { return db_; }
    [[noreturn]] void Fail(std::string_view what) const;

private:
    std::string path_;
    sqlite3* db_ = nullptr;
};

// A prepared statement, reset and cleared for each use.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1.
    void Bind(int index, const SqlValue& value);
    void Bind(int index, int64_t value);
    void Bind(int index, std::string_view text);
    // Steps once: true while a row is available, false when done.
    bool Step();
    // Steps to the end (statements that return no rows).
    void Run();
    void Reset();

    int ColumnCount() const;
    int64_t ColumnInteger(int column) const;
    std::string ColumnText(int column) const;
    bool ColumnIsNull(int column) const;
    // The column as a value of its stored type.
    void ColumnValue(int column, SqlValue& value) const;

private:
    SqliteDatabase& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace pw
