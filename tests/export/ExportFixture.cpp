/*
 * Builds RA, SE and JC records from a twelve-character race key and runs the ExportStore fixture
 * in a temporary folder. Put writes store files under DEN, Export exports that folder into
 * store.sqlite beside it, appending each reported problem to problems_, and Query, One and Dump
 * read the database back as text.
 */
#include "export/ExportFixture.h"

#include "export/ExportSchema.h"
#include "export/ExportTables.h"
#include "records/layout/RecordBuilder.h"

#include <filesystem>
#include <sstream>

namespace pw::test {
namespace {

// Two pads one digit with a zero: 7 becomes "07", 12 stays "12".
std::string Two(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

// The key splits as year, month-day, track, race: "202405250601" gives 2024, 0525, 06, 01; a key
// shorter than ten characters makes substr throw.
void SetRaceKey(RecordBuilder& b, const std::string& key, const std::string& created) {
    b.SetRaw("データ作成年月日", created)
        .SetRaw("開催年", key.substr(0, 4))
        .SetRaw("開催月日", key.substr(4, 4))
        .SetRaw("競馬場コード", key.substr(8, 2))
        .SetRaw("開催回", "02")
        .SetRaw("開催日目", "03")
        .SetRaw("レース番号", key.substr(10, 2));
}

// Default stream formatting prints 57.5 as "57.5", not "57.500000".
std::string RealText(double d) {
    std::ostringstream os;
    os << d;
    return os.str();
}

} // namespace

std::string RaceCard(const std::string& key, const std::string& created) {
    RecordBuilder b("RA");
    b.SetRaw("データ区分", "7");
    SetRaceKey(b, key, created);
    b.Set("競走名本題", "テスト特別").SetRaw("距離", "1600").SetRaw("トラックコード", "11");
    b.SetRaw("登録頭数", "16").SetRaw("出走頭数", "16").SetRaw("ラップタイム", "123", 1);
    return std::move(b).Line();
}

// Only kind '7' gets a finish, time, odds and weight; other kinds get finish "00" and time "0000",
// which the export turns into NULL. The short jockey name takes the code from its fourth
// character, "01001" giving "騎手01".
std::string RunnerRecord(const RunnerSpec& s) {
    RecordBuilder b("SE");
    b.SetRaw("データ区分", std::string(1, s.kind));
    SetRaceKey(b, s.key, s.created);
    b.SetRaw("枠番", "1").SetRaw("馬番", Two(s.horse)).SetRaw("血統登録番号", s.horseId);
    b.Set("馬名", "テストホース")
        .SetRaw("騎手コード", s.jockey)
        .Set("騎手名略称", "騎手" + s.jockey.substr(3));
    b.SetRaw("負担重量", "550").SetRaw("調教師コード", "01100");
    if (s.kind == '7') {
        b.SetRaw("確定着順", Two(s.finish)).SetRaw("入線順位", Two(s.finish)).SetRaw("走破タイム", "1342");
        b.SetRaw("単勝オッズ", "0123").SetRaw("単勝人気順", "02").SetRaw("馬体重", "480");
    } else {
        b.SetRaw("確定着順", "00").SetRaw("走破タイム", "0000");
    }
    return std::move(b).Line();
}

std::string JockeyChange(const std::string& key, int horse, const std::string& jockey,
                         const std::string& created) {
    RecordBuilder b("JC");
    b.SetRaw("データ区分", "1");
    SetRaceKey(b, key, created);
    // The announcement is at 09:00 on the race's own month-day.
    b.SetRaw("発表月日時分", key.substr(4, 4) + "0900").SetRaw("馬番", Two(horse));
    b.SetRaw("変更後負担重量", "560").SetRaw("変更後騎手コード", jockey).Set("変更後騎手名", "代打騎手");
    b.SetRaw("変更後騎手見習コード", "0").SetRaw("変更前負担重量", "550").SetRaw("変更前騎手コード", "01001");
    return std::move(b).Line();
}

void ExportStore::Put(const std::string& name, const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) {
        bytes += r;
    }
    const std::filesystem::path path = Den() + name;
    // A rewrite within the file system's time resolution must still look changed.
    const bool existed = std::filesystem::exists(path);
    // The default time is never compared, since the check below runs only for a file that existed.
    const auto before = existed ? std::filesystem::last_write_time(path) : std::filesystem::file_time_type();
    WriteBytes(path, bytes);
    if (existed && std::filesystem::last_write_time(path) == before) {
        std::filesystem::last_write_time(path, before + std::chrono::seconds(1));
    }
}

// Removing a missing file returns false without throwing.
void ExportStore::Remove(const std::string& name) {
    std::filesystem::remove(Den() + name);
}

SqliteExportResult ExportStore::Export(const std::string& since) {
    // DEN is created first so an export of a store with no files can run.
    std::filesystem::create_directories(Den());
    NullProgress progress;
    SqliteExportOptions options;
    options.since = since;
    return ExportSqlite(Den(), Db(), options, progress,
                        [this](const std::string& problem) { problems_.push_back(problem); });
}

// Each call opens its own SqliteDatabase and reuses one SqlValue, which ColumnValue overwrites per
// column.
std::vector<std::vector<std::string>> ExportStore::Query(const std::string& sql) const {
    SqliteDatabase db(Db(), false);
    SqliteStatement st(db, sql);
    std::vector<std::vector<std::string>> rows;
    SqlValue v;
    while (st.Step()) {
        std::vector<std::string> row;
        for (int c = 0; c < st.ColumnCount(); ++c) {
            st.ColumnValue(c, v);
            // A text value "NULL" prints the same as a NULL.
            row.push_back(v.IsNull()                          ? "NULL"
                          : v.type == SqlValue::Type::Integer ? std::to_string(v.integer)
                          : v.type == SqlValue::Type::Real    ? RealText(v.real)
                                                              : v.text);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string ExportStore::One(const std::string& sql) const {
    auto rows = Query(sql);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

// Rows before a day: tables with race_id compare it as a string to "yyyymmdd", so "202405250601"
// counts as before "20240526" and "202405260511" does not; tables with date compare "yyyy-mm-dd";
// others are dumped whole. Ordering by the primary key lets two dumps be compared line by line.
std::vector<std::string> ExportStore::Dump(const std::string& before) const {
    std::vector<std::string> out;
    for (const exportdb::TableSpec& table : exportdb::Tables()) {
        bool hasRaceId = false;
        bool hasDate = false;
        for (const auto& [name, type] : exportdb::TableColumns(table)) {
            hasRaceId |= name == "race_id";
            hasDate |= name == "date";
        }
        std::string sql = "SELECT * FROM " + std::string(table.name);
        if (!before.empty() && hasRaceId) {
            sql += " WHERE race_id < '" + before + "'";
        } else if (!before.empty() && hasDate) {
            sql += " WHERE date < '" + before.substr(0, 4) + "-" + before.substr(4, 2) + "-" +
                   before.substr(6, 2) + "'";
        }
        sql += " ORDER BY " + std::string(table.primaryKey);
        for (const auto& row : Query(sql)) {
            std::string line(table.name);
            for (const std::string& v : row) {
                line += "|" + v;
            }
            out.push_back(std::move(line));
        }
    }
    return out;
}

} // namespace pw::test
