#pragma once
// A small local store built record by record, exported into a database
// beside it, and read back with SQL.

#include "export/SqliteDatabase.h"
#include "export/SqliteExport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pw::test {

// Records (CR LF included) of one race: key is yyyymmdd + track + race.
std::string RaceCard(const std::string& key, const std::string& created = "20240520");
// A runner: data kind "7" (final results) or "2" (entries, no results yet).
struct RunnerSpec {
    std::string key;
    int horse = 1;
    std::string horseId = "2020100001";
    std::string jockey = "01001";
    std::string created = "20240520";
    char kind = '7';
    int finish = 1;
};
std::string RunnerRecord(const RunnerSpec& spec);
std::string JockeyChange(const std::string& key, int horse, const std::string& jockey,
                         const std::string& created = "20240520");

class ExportStore : public ::testing::Test {
protected:
    std::string Den() const { return tmp_.str() + "DEN/"; }
    std::string Db() const { return tmp_.str() + "store.sqlite"; }

    // Writes a store file (relative to the race data folder) with the records.
    void Put(const std::string& name, const std::vector<std::string>& records);
    void Remove(const std::string& name);

    SqliteExportResult Export(const std::string& since = "");
    // The rows of a query as text, "NULL" for NULL.
    std::vector<std::vector<std::string>> Query(const std::string& sql) const;
    // The first column of the first row, "" when there is none.
    std::string One(const std::string& sql) const;
    // Every row of every table, in key order, one text per row.
    std::vector<std::string> Dump(const std::string& where = "") const;

    TempDir tmp_;
    std::vector<std::string> problems_;
};

} // namespace pw::test
