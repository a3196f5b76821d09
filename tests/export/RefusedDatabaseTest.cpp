// A file that is not this program's database, or is of a newer schema, is
// refused with a message naming it, and left exactly as it was.

#include "export/ExportFixture.h"
#include "export/ExportSchema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace pw::test {
namespace {

// SetUp stores one race card, so any export that is not refused has rows to write; MakeDatabase's
// connection closes before the export runs.
class RefusedDatabase : public ExportStore {
protected:
    void SetUp() override { Put("RA202405250601.txt", {RaceCard("202405250601")}); }
    void MakeDatabase(const std::function<void(SqliteDatabase&)>& fill) {
        SqliteDatabase db(Db(), true);
        fill(db);
    }
};

TEST_F(RefusedDatabase, FilesThatAreNotTheProgramsDatabaseAreLeftUnchanged) {
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a text file", [&] { WriteBytes(Db(), "race notes\n"); }, " is not an SQLite database"},
        {"another program's database",
         [&] {
             MakeDatabase([](SqliteDatabase& db) { db.Exec("CREATE TABLE notes (id INTEGER, text TEXT)"); });
         },
         " is a database of another program"},
        {"a database marked by another program",
         [&] { MakeDatabase([](SqliteDatabase& db) { db.Exec("PRAGMA application_id = 1234"); }); },
         " is a database of another program"},
        {"a newer schema",
         [&] {
             // The newer-schema case first exports a real database, then raises its user_version
             // to 2.
             Export();
             SqliteDatabase db(Db(), false);
             db.Exec("PRAGMA user_version = 2");
         },
         " was written by a newer Pursewright (database schema 2; this one writes schema 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with no database file, so the previous case's file cannot carry over.
        std::filesystem::remove(Db());
        c.make();
        // The bytes are read before the export so the refusal can be shown to change nothing, and
        // no "-journal" file may be left behind.
        const std::string before = ReadBytes(Db());
        try {
            Export();
            ADD_FAILURE() << "not refused";
        } catch (const exportdb::ExportRefused& e) {
            EXPECT_EQ(std::string(e.what()), Db() + c.message + "; it was left unchanged");
        }
        EXPECT_EQ(ReadBytes(Db()), before);
        EXPECT_FALSE(std::filesystem::exists(Db() + "-journal"));
    }
}

TEST_F(RefusedDatabase, AFifoIsRefusedWithoutWaitingForIt) {
    // Opening a FIFO for reading blocks until a writer appears, so refusing it without waiting
    // keeps this test from hanging; the FIFO itself must remain.
    ASSERT_EQ(::mkfifo(Db().c_str(), 0600), 0);
    EXPECT_THROW(Export(), exportdb::ExportRefused);
    EXPECT_TRUE(std::filesystem::is_fifo(Db()));
}

TEST_F(RefusedDatabase, AnEmptyFileOrDatabaseBecomesTheExport) {
    // An empty file is taken as a new database: created is set, and the application id and schema
    // version 1 are written into it.
    WriteBytes(Db(), "");
    EXPECT_TRUE(Export().created);
    EXPECT_EQ(One("SELECT count(*) FROM races"), "1");
    EXPECT_EQ(One("PRAGMA application_id"), std::to_string(exportdb::kApplicationId));
    EXPECT_EQ(One("PRAGMA user_version"), "1");
    // and is the program's database from then on
    Put("RA202405250602.txt", {RaceCard("202405250602")});
    SqliteExportResult r = Export();
    EXPECT_FALSE(r.created);
    EXPECT_EQ(One("SELECT count(*) FROM races"), "2");
}

} // namespace
} // namespace pw::test
