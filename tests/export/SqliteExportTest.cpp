// The export of a small store built record by record: column types, damaged
// records, the incremental rule, which of two copies of a record is kept,
// jockey changes, --since, interruption.

#include "export/ExportFixture.h"
#include "export/ExportSchema.h"
#include "records/layout/RecordBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pw::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The first eight characters of each race id are the race day, as the date column "2024-05-25" and
// the --since test show; kRace2 falls one day after kRace.
const std::string kRace = "202405250601";
const std::string kRace2 = "202405260602";

// Nanosecond precision lets a rewrite within the same second still show up as a changed time.
int64_t MtimeNs(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

class SqliteExport : public ExportStore {
protected:
    // History files of n horses, each with a run in kRace: enough files for
    // the export to report progress.
    void PutHistories(int n) {
        for (int h = 1; h <= n; ++h) {
            // For h = 1 this gives the horse id "2020100001", which is also the file name's id.
            const std::string id = "2020" + std::to_string(100000 + h);
            // Horse numbers cycle through 1 to 18 (h = 1 gives 2, h = 18 gives 1), so all n runs
            // fall on only 18 distinct runners of kRace.
            Put("RCOV/SE" + id + ".txt", {RunnerRecord({.key = kRace, .horse = h % 18 + 1, .horseId = id})});
        }
    }
};

TEST_F(SqliteExport, ColumnsAreTypedWithNullForBlanksAndTheRawRecordKept) {
    Put("RA" + kRace + ".txt", {RaceCard(kRace)});
    const std::string runner = RunnerRecord({.key = kRace, .horse = 3});
    Put("SE" + kRace + "03.txt", {runner});
    SqliteExportResult r = Export();
    EXPECT_TRUE(r.created);
    EXPECT_TRUE(r.written);
    EXPECT_TRUE(problems_.empty());

    // Declared types of the schema.
    EXPECT_EQ(Query("SELECT name, type FROM pragma_table_info('runners') WHERE name IN "
                    "('race_id', 'horse_no', 'odds', 'time_sec', 'jockey_code', 'raw') ORDER BY cid"),
              (Rows{{"race_id", "TEXT"},
                    {"horse_no", "INTEGER"},
                    {"jockey_code", "TEXT"},
                    {"time_sec", "REAL"},
                    {"odds", "REAL"},
                    {"raw", "BLOB"}}));
    // Stored values: typed, and NULL for what the record leaves blank (body
    // weight change, corners) or marks as not measured.
    EXPECT_EQ(Query("SELECT typeof(horse_no), horse_no, typeof(odds), odds, typeof(time_sec), time_sec, "
                    "typeof(jockey_code), jockey_code, typeof(weight_change), typeof(corner_1), "
                    "typeof(mining_time_sec), date FROM runners"),
              (Rows{{"integer", "3", "real", "12.3", "real", "94.2", "text", "01001", "null", "null", "null",
                     "2024-05-25"}}));
    // An SE record is stored as 553 bytes, the length the damaged-record message at the next test
    // also names.
    EXPECT_EQ(One("SELECT typeof(raw) || length(raw) FROM runners"), "blob553");
    // The raw column holds the record without its final two characters, its line end, so the
    // stored bytes match the record itself.
    EXPECT_EQ(One("SELECT raw FROM runners"), runner.substr(0, runner.size() - 2));
    EXPECT_EQ(Query("SELECT name, distance, surface, track_name, typeof(grade_code) FROM races"),
              (Rows{{"テスト特別", "1600", "turf", "中山", "null"}}));
    EXPECT_EQ(Query("SELECT lap_no, lap_sec FROM race_laps"), (Rows{{"1", "12.3"}}));
}

TEST_F(SqliteExport, DamagedRecordsAreSkippedNamingTheFileAndRecord) {
    const std::string good = RunnerRecord({.key = kRace, .horse = 1, .horseId = "2020100007"});
    std::string shortRecord = RunnerRecord({.key = kRace2, .horse = 2, .horseId = "2020100007"});
    // Cutting 10 bytes leaves 543, which is the length the first problem reports.
    shortRecord.erase(100, 10);
    std::string badKey = RunnerRecord({.key = kRace2, .horse = 3, .horseId = "2020100007"});
    badKey.replace(28, 2, "x1"); // horse number
    // The records are numbered from 1 in file order, so the short one is record 2, the race card 3
    // and the bad key 4; only the good one reaches the table.
    Put("RCOV/SE2020100007.txt", {good, shortRecord, RaceCard(kRace), badKey});
    SqliteExportResult r = Export();
    EXPECT_EQ(r.recordsSkipped, 3);
    ASSERT_EQ(problems_.size(), 3u);
    const std::string file = Den() + "RCOV/SE2020100007.txt";
    EXPECT_EQ(problems_[0], file + ": record 2: 543 bytes where an SE record has 553; skipped");
    EXPECT_EQ(problems_[1], file + ": record 3: a record of id \"RA\" in a file of SE records; skipped");
    EXPECT_EQ(problems_[2], file + ": record 4: its horse_no is not valid; skipped");
    EXPECT_EQ(Query("SELECT race_id, horse_no FROM runners"), (Rows{{kRace, "1"}}));
    // The file's bookkeeping row counts every record it held, skipped ones included.
    EXPECT_EQ(Query("SELECT records, skipped FROM export_files"), (Rows{{"4", "3"}}));
}

TEST_F(SqliteExport, ARecordWithAnEntryWithoutItsKeyIsSkippedWhole) {
    RecordBuilder b("O5");
    b.SetRaw("データ区分", "4")
        .SetRaw("開催年", "2024")
        .SetRaw("開催月日", "0525")
        .SetRaw("競馬場コード", "06");
    b.SetRaw("レース番号", "01").SetRaw("発表月日時分", "05250950");
    // The first trio entry is valid; the second's combination ends in "0a", which is not a horse
    // number.
    b.SetRaw("3連複オッズ.組番", "010203", 1).SetRaw("3連複オッズ.オッズ", "001234", 1);
    b.SetRaw("3連複オッズ.組番", "01020a", 2).SetRaw("3連複オッズ.オッズ", "004567", 2);
    Put("YO" + kRace + ".txt", {b.Line()});
    SqliteExportResult r = Export();
    EXPECT_EQ(r.recordsSkipped, 1);
    EXPECT_EQ(problems_, std::vector<std::string>{
                             Den() + "YO" + kRace +
                             ".txt: record 1: its odds_trio entry 2 has no valid horse_3; skipped"});
    // Concatenating the two counts gives "00" only if both are zero, so the one bad entry drops
    // the whole record, its snapshot row as well as the good entry.
    EXPECT_EQ(One("SELECT count(*) FROM odds_snapshots") + One("SELECT count(*) FROM odds_trio"), "00");
}

TEST_F(SqliteExport, ASecondExportWithNothingChangedWritesNothing) {
    Put("RA" + kRace + ".txt", {RaceCard(kRace)});
    Put("SE" + kRace + "01.txt", {RunnerRecord({.key = kRace})});
    Export();
    const std::string before = ReadBytes(Db());
    // Bytes and modification time are both compared so that a rewrite of identical bytes would
    // still fail the test.
    const int64_t mtime = MtimeNs(Db());
    SqliteExportResult r = Export();
    EXPECT_FALSE(r.written);
    EXPECT_EQ(r.filesChanged, 0);
    EXPECT_EQ(r.rowsChanged, 0);
    EXPECT_EQ(ReadBytes(Db()), before);
    EXPECT_EQ(MtimeNs(Db()), mtime);
    // A leftover rollback journal would show the database had been opened for writing.
    EXPECT_FALSE(std::filesystem::exists(Db() + "-journal"));
}

TEST_F(SqliteExport, AChangedFileReplacesTheRowsItGaveAndNothingElse) {
    Put("RCOV/SE2020100001.txt", {RunnerRecord({.key = "202405120501", .finish = 3}),
                                  RunnerRecord({.key = "202404280501", .finish = 5}),
                                  RunnerRecord({.key = "202404140501", .finish = 7})});
    Put("RCOV/SE2020100002.txt",
        {RunnerRecord({.key = "202405120501", .horse = 2, .horseId = "2020100002"})});
    Export();
    const auto other = Query("SELECT * FROM runners WHERE horse_id = '2020100002'");
    // The newest run is corrected, the oldest withdrawn.
    Put("RCOV/SE2020100001.txt", {RunnerRecord({.key = "202405120501", .created = "20240521", .finish = 4}),
                                  RunnerRecord({.key = "202404280501", .finish = 5})});
    SqliteExportResult r = Export();
    EXPECT_EQ(r.filesChanged, 1);
    // Only the changed file is read again; the other horse's file is not.
    EXPECT_EQ(r.filesRead, 1);
    EXPECT_EQ(Query("SELECT race_id, finish FROM runners WHERE horse_id = '2020100001' ORDER BY race_id"),
              (Rows{{"202404280501", "5"}, {"202405120501", "4"}}));
    // The other horse's rows compare equal in every column, so nothing outside the changed file
    // was touched.
    EXPECT_EQ(Query("SELECT * FROM runners WHERE horse_id = '2020100002'"), other);
}

TEST_F(SqliteExport, AFileThatLeftTheStoreKeepsItsRows) {
    Put("RA" + kRace + ".txt", {RaceCard(kRace)});
    Put("SE" + kRace + "01.txt", {RunnerRecord({.key = kRace})});
    Export();
    const auto before = Dump();
    Remove("SE" + kRace + "01.txt"); // the weekly clearing of the store
    SqliteExportResult r = Export();
    // The export treats a vanished file as no change: it deletes none of its rows and writes
    // nothing.
    EXPECT_FALSE(r.written);
    EXPECT_EQ(Dump(), before);
}

// One run known from the race's runner file and from the horse's history file.
TEST_F(SqliteExport, OfTwoCopiesTheLaterCreatedIsKeptAndOnATieTheRaceFoldersOne) {
    struct Case {
        std::string raceFolderCreated, historyCreated;
        // The race folder's copy uses the builder's default jockey, 01001, since it sets none.
        std::string keptJockey; // 01001: the race folder's, 02002: the history's
    };
    // Later race folder, later history, and a tie on the same creation date.
    for (const Case& c : {Case{"20240525", "20240520", "01001"}, Case{"20240520", "20240525", "02002"},
                          Case{"20240525", "20240525", "01001"}}) {
        SCOPED_TRACE(c.raceFolderCreated + " / " + c.historyCreated);
        // Store and database are removed so that each case is a first export, not an incremental
        // one.
        std::filesystem::remove_all(Den());
        std::filesystem::remove(Db());
        Put("SE" + kRace + "01.txt", {RunnerRecord({.key = kRace, .created = c.raceFolderCreated})});
        Put("RCOV/SE2020100001.txt",
            {RunnerRecord({.key = kRace, .jockey = "02002", .created = c.historyCreated}),
             RunnerRecord({.key = "202405120501", .jockey = "02002"})});
        Export();
        EXPECT_EQ(One("SELECT count(*) FROM runners WHERE race_id = '" + kRace + "'"), "1");
        EXPECT_EQ(One("SELECT jockey_code FROM runners WHERE race_id = '" + kRace + "'"), c.keptJockey);
        EXPECT_EQ(One("SELECT count(*) FROM runners"), "2");
    }
}

TEST_F(SqliteExport, ARunAFileGivesUpComesBackFromTheOtherCopy) {
    Put("SE" + kRace + "01.txt", {RunnerRecord({.key = kRace, .created = "20240525"})});
    Put("RCOV/SE2020100001.txt", {RunnerRecord({.key = kRace, .jockey = "02002", .created = "20240520"})});
    Export();
    ASSERT_EQ(One("SELECT jockey_code FROM runners"), "01001");
    // A record too short to be an SE record, so the runner file now gives no row for the run.
    Put("SE" + kRace + "01.txt", {"SE7 damaged\r\n"});
    SqliteExportResult r = Export();
    EXPECT_EQ(r.filesChanged, 1);
    // The race folder's row is dropped and the history's older copy, read again, takes its place.
    EXPECT_EQ(r.filesRead, 2); // the history file is read again for the run
    EXPECT_EQ(Query("SELECT race_id, jockey_code FROM runners"), (Rows{{kRace, "02002"}}));
    // The one problem is the damaged record's.
    EXPECT_EQ(problems_.size(), 1u);
}

// Both copies change in one export: the history file, read first, loses to
// the runner file's old row, which the runner file then gives up.
TEST_F(SqliteExport, ARunGivenUpComesBackFromACopyReadEarlierInTheSameExport) {
    Put("SE" + kRace + "01.txt", {RunnerRecord({.key = kRace, .created = "20240525"})});
    Put("RCOV/SE2020100001.txt", {RunnerRecord({.key = kRace, .jockey = "02002", .created = "20240520"})});
    Export();
    Put("SE" + kRace + "01.txt", {"SE7 damaged\r\n"});
    Put("RCOV/SE2020100001.txt", {RunnerRecord({.key = kRace, .jockey = "03003", .created = "20240521"}),
                                  RunnerRecord({.key = "202405120501", .jockey = "03003"})});
    SqliteExportResult r = Export();
    EXPECT_EQ(r.filesChanged, 2);
    // The history's new copy (created 0521) loses to the old row (0525); once the runner file
    // gives that row up, the history's copy, already read in this export, is used without a third
    // read.
    EXPECT_EQ(Query("SELECT race_id, jockey_code FROM runners ORDER BY race_id"),
              (Rows{{"202405120501", "03003"}, {kRace, "03003"}}));
}

TEST_F(SqliteExport, BeforeTheResultsTheJockeyOfAChangeNoticeRides) {
    // Kind '2' marks the runner record as one from before the results.
    Put("SE" + kRace + "04.txt", {RunnerRecord({.key = kRace, .horse = 4, .kind = '2'})});
    Put("JC" + kRace + "04.txt", {JockeyChange(kRace, 4, "03003")});
    Export();
    EXPECT_EQ(Query("SELECT jockey_code, jockey_name, weight_carried FROM runners"),
              (Rows{{"03003", "代打騎手", "56"}}));
    // A second change notice changes the runner's row, though its own file did not change.
    Put("JC" + kRace + "04.txt", {JockeyChange(kRace, 4, "04004", "20240525")});
    SqliteExportResult r = Export();
    // Only the notice file changed, yet the runner row it names is rewritten.
    EXPECT_EQ(r.filesChanged, 1);
    EXPECT_EQ(One("SELECT jockey_code FROM runners"), "04004");
    EXPECT_EQ(One("SELECT jockey_code FROM jockey_changes"), "04004");
    // With the results, the runner file names who rode.
    Put("SE" + kRace + "04.txt",
        {RunnerRecord({.key = kRace, .horse = 4, .jockey = "01001", .created = "20240526"})});
    Export();
    EXPECT_EQ(One("SELECT jockey_code FROM runners"), "01001");
}

TEST_F(SqliteExport, SinceLeavesEarlierRaceDaysForALaterExport) {
    Put("RA" + kRace + ".txt", {RaceCard(kRace)});
    Put("RA" + kRace2 + ".txt", {RaceCard(kRace2)});
    Put("RCOV/SE2020100001.txt", {RunnerRecord({.key = kRace2}), RunnerRecord({.key = kRace})});
    // kRace2 is on 20240526; kRace, a day earlier, is left out.
    Export("20240526");
    EXPECT_EQ(Query("SELECT race_id FROM races"), (Rows{{kRace2}}));
    // The history file has no date in its name, so it is read, but only its kRace2 run is
    // exported.
    EXPECT_EQ(Query("SELECT race_id FROM runners"), (Rows{{kRace2}}));
    // A repeat with the same --since finds nothing left to do.
    EXPECT_FALSE(Export("20240526").written);
    // Without --since the earlier day comes in, the history file read again for it.
    SqliteExportResult r = Export();
    // The kRace race card and the history file are both read again, the history for the run
    // --since held back.
    EXPECT_EQ(r.filesRead, 2);
    EXPECT_EQ(Query("SELECT race_id FROM races ORDER BY race_id"), (Rows{{kRace}, {kRace2}}));
    EXPECT_EQ(Query("SELECT race_id FROM runners ORDER BY race_id"), (Rows{{kRace}, {kRace2}}));
    // After the full export nothing is pending, so a further export writes nothing.
    EXPECT_FALSE(Export().written);
}

// An export that dies half way (here: the process ends in the middle of the
// transaction) leaves the database the previous export wrote.
TEST_F(SqliteExport, AnInterruptedExportLeavesThePreviousDatabaseWhole) {
    Put("RA" + kRace + ".txt", {RaceCard(kRace)});
    Export();
    const auto before = Dump();
    // 450 history files are enough for the export to call Pump.
    PutHistories(450);
    class DieOnProgress : public Progress {
    public:
        void SetText(int, std::string_view) override {}
        // _exit ends the process at once, with no unwinding or destructors, so the transaction is
        // neither committed nor rolled back by the export.
        void Pump() override { ::_exit(3); }
    };
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DieOnProgress die;
        try {
            // An empty since value exports every day, as Export() without an argument does.
            ExportSqlite(Den(), Db(), {}, die, nullptr);
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Code 3 can come only from Pump, proving the child died inside the export.
    ASSERT_EQ(WEXITSTATUS(status), 3) << "the export did not reach its progress report";
    EXPECT_EQ(Dump(), before);
    // The next export does the work.
    SqliteExportResult r = Export();
    // The race card is unchanged, so only the 450 history files are read; they give the 18
    // distinct runners.
    EXPECT_EQ(r.filesRead, 450);
    EXPECT_EQ(One("SELECT count(*) FROM runners"), "18");
}

TEST_F(SqliteExport, AFailingExportRollsBack) {
    Put("RA" + kRace + ".txt", {RaceCard(kRace)});
    Export();
    const std::string before = ReadBytes(Db());
    PutHistories(250);
    class Cancel : public Progress {
    public:
        void SetText(int, std::string_view) override {}
        // A throw from Pump aborts the export midway with an exception rather than an exit.
        void Pump() override { throw std::runtime_error("cancelled"); }
    };
    Cancel cancel;
    EXPECT_THROW(ExportSqlite(Den(), Db(), {}, cancel, nullptr), std::runtime_error);
    // The exception reaches the caller and the file is byte for byte what the first export left.
    EXPECT_EQ(ReadBytes(Db()), before);
}

} // namespace
} // namespace pw::test
