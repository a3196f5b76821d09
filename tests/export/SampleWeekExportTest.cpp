// The downloaded sample week as a database: one row per race card and per
// runner, the jockey lists of the odds viewer found again by jockey code,
// one more day downloaded, the command and the export that ends a download.

#include "export/ExportFixture.h"
#include "export/ExportSchema.h"
#include "export/StoreFiles.h"
#include "oddsviewer/StaffPanels.h"
#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "shell/ProgramFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

namespace pw::test {
namespace {

namespace fs = std::filesystem;

// The sample week ends on this Sunday; it also serves as the --since value and the cut-off between
// the two days.
const std::string kSunday = "20240526";

class SampleWeekExport : public ExportStore {
protected:
    // The download runs once for the whole suite into a shared temporary folder: a sample source
    // for the week, RACE, RCVN and BLOD, the realtime specs for both days and 0B30 twice for race
    // 202405260611; each test copies the store from home_ and exports its own copy.
    static void SetUpTestSuite() {
        suite_ = new TempDir;
        source_ = (suite_->path() / "S").string();
        home_ = (suite_->path() / "H").string();
        ASSERT_EQ(RunCli({"sample", source_, "--date", kSunday}).status, 0);
        ASSERT_EQ(RunCli({"--home", home_, "jvlink", "source", source_}).status, 0);
        for (const char* spec : {"RACE", "RCVN", "BLOD"}) {
            CliResult r = RunCli({"--home", home_, "download", spec});
            ASSERT_EQ(r.status, 0) << r.err;
        }
        for (const char* day : {"20240525", "20240526"}) {
            for (const char* spec : {"0B11", "0B12", "0B13", "0B14", "0B17"}) {
                CliResult r = RunCli({"--home", home_, "realtime", spec, day});
                ASSERT_EQ(r.status, 0) << r.err;
            }
        }
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(RunCli({"--home", home_, "realtime", "0B30", "202405260611"}).status, 0);
        }
    }
    static void TearDownTestSuite() {
        delete suite_;
        suite_ = nullptr;
    }

    // This test's own copy of the downloaded store, without the files of
    // the days `leaveOut` accepts.
    void CopyStore(const std::function<bool(const std::string&)>& leaveOut = nullptr) {
        // Paths are taken relative in generic form, so leaveOut sees forward slashes; copy_file
        // throws on an existing target, so CopyStore runs once per test.
        const fs::path from = fs::path(home_) / "DEN";
        fs::create_directories(Den());
        for (const auto& entry : fs::recursive_directory_iterator(from)) {
            const std::string rel = fs::relative(entry.path(), from).generic_string();
            if (entry.is_directory()) {
                fs::create_directories(fs::path(Den()) / rel);
            } else if (!leaveOut || !leaveOut(rel)) {
                fs::copy_file(entry.path(), fs::path(Den()) / rel);
            }
        }
    }

    static TempDir* suite_;
    static std::string source_;
    static std::string home_;
};

TempDir* SampleWeekExport::suite_ = nullptr;
std::string SampleWeekExport::source_;
std::string SampleWeekExport::home_;

// The records of a store file, without CR LF.
std::vector<std::string> Records(const fs::path& file) {
    // The export's own LineReader splits the file, so the records match what the export reads.
    exportdb::LineReader reader(file.string());
    std::vector<std::string> records;
    std::string_view line;
    while (reader.Next(line)) {
        records.emplace_back(line);
    }
    return records;
}

// The four fields joined give the twelve-character race_id form, such as "202405250601".
std::string RaceKeyOf(std::string_view se) {
    std::string key;
    for (const char* field : {"開催年", "開催月日", "競馬場コード", "レース番号"}) {
        key += FieldBytes(se, LayoutField("SE", field));
    }
    return key;
}

TEST_F(SampleWeekExport, RacesHoldOneRowPerRaceCardAndRunnersOnePerRunner) {
    CopyStore();
    SqliteExportResult r = Export();
    // The message is only built when the expectation fails, so front() is reached only when a
    // problem exists.
    EXPECT_TRUE(problems_.empty()) << problems_.front();
    EXPECT_EQ(r.recordsSkipped, 0);

    std::set<std::string> cards;
    std::set<std::pair<std::string, int>> runners;
    for (const auto& entry : fs::recursive_directory_iterator(Den())) {
        const std::string name = entry.path().filename().string();
        // A race card's name holds its key after "RA": "RA202405250601.txt" gives "202405250601".
        if (name.starts_with("RA") && name.ends_with(".txt")) {
            cards.insert(name.substr(2, 12));
        } else if (name.starts_with("SE") && name.ends_with(".txt")) {
            // a race's runner file or a horse's history: the same runs, counted once
            for (const std::string& se : Records(entry.path())) {
                runners.emplace(RaceKeyOf(se),
                                std::stoi(std::string(FieldBytes(se, LayoutField("SE", "馬番")))));
            }
        }
    }
    // Requiring more than 72 cards keeps the equality below from passing on an empty scan.
    ASSERT_GT(cards.size(), 72u);
    std::set<std::string> raceRows;
    for (const auto& row : Query("SELECT race_id FROM races")) {
        raceRows.insert(row[0]);
    }
    EXPECT_EQ(raceRows, cards);
    EXPECT_EQ(One("SELECT count(*) FROM races"), std::to_string(cards.size()));

    std::set<std::pair<std::string, int>> runnerRows;
    for (const auto& row : Query("SELECT race_id, horse_no FROM runners")) {
        runnerRows.emplace(row[0], std::stoi(row[1]));
    }
    EXPECT_EQ(runnerRows, runners);
    EXPECT_EQ(One("SELECT count(*) FROM runners"), std::to_string(runners.size()));
    // The view joins each run with its race and payouts.
    EXPECT_EQ(One("SELECT count(*) FROM race_results"), std::to_string(runners.size()));
    // Every Saturday winner must have found its win payout in the join.
    EXPECT_EQ(One("SELECT count(*) FROM race_results WHERE finish = 1 AND date = '2024-05-25' "
                  "AND win_payout IS NULL"),
              "0");
}

TEST_F(SampleWeekExport, JockeyCodeFindsEveryRunTheJockeyListsShow) {
    CopyStore();
    Export();
    // StaffPanels scans the store files, not the database, so the two paths are checked against
    // each other.
    StaffPanels staff(Den());
    ASSERT_TRUE(staff.Scan(kSunday));
    ASSERT_GT(staff.RowCount(), 900);
    std::set<std::string> days;
    std::set<std::tuple<std::string, std::string, int>> listed; // jockey, race, horse
    for (int r = 1; r <= staff.RowCount(); ++r) {
        std::string sortKey = staff.Rows()(r, StaffField::SortKey); // yyyy/mm/dd + " " + track + race
        // "2024/05/26 0611" becomes "202405260611": the slashes at 4 and 7 and the space at 10 are
        // skipped.
        std::string race =
            sortKey.substr(0, 4) + sortKey.substr(5, 2) + sortKey.substr(8, 2) + sortKey.substr(11, 4);
        listed.emplace(staff.Rows()(r, StaffField::JockeyCode), race,
                       std::stoi(staff.Rows()(r, StaffField::Horse)));
        days.insert(race.substr(0, 8));
    }
    std::set<std::string> jockeys;
    for (const auto& [jockey, race, horse] : listed) {
        jockeys.insert(jockey);
    }
    // Every run of each listed jockey on the listed days, by jockey code.
    std::set<std::tuple<std::string, std::string, int>> found;
    for (const std::string& jockey : jockeys) {
        // The query limits each jockey's runs to the two listed days, so the sets compare run for
        // run.
        for (const auto& row :
             Query("SELECT jockey_code, race_id, horse_no FROM runners WHERE jockey_code = '" + jockey +
                   "' AND substr(race_id, 1, 8) IN ('20240525', '20240526')")) {
            found.emplace(row[0], row[1], std::stoi(row[2]));
        }
    }
    // Equality holds both ways: every listed run exists in the database, and the database has no
    // run of these jockeys on those days that the lists omit.
    EXPECT_EQ(found, listed);
    EXPECT_EQ(days, (std::set<std::string>{"20240525", "20240526"}));
}

TEST_F(SampleWeekExport, OneMoreDayDownloadedChangesOnlyThatDaysRows) {
    // A file counts as Sunday's when FileDate finds a date in its relative path equal to kSunday;
    // files without a date stay in the first copy.
    auto sunday = [](const std::string& rel) {
        std::optional<std::string_view> date = exportdb::FileDate(rel);
        return date && *date == kSunday;
    };
    CopyStore(sunday);
    Export();
    // The dump holds only rows before Sunday, to be compared after Sunday's files arrive.
    const std::vector<std::string> saturday = Dump(kSunday);
    ASSERT_EQ(One("SELECT count(*) FROM races WHERE race_id >= '" + kSunday + "'"), "0");

    // Sunday's files arrive.
    int sundayFiles = 0;
    const fs::path from = fs::path(home_) / "DEN";
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const std::string rel = fs::relative(entry.path(), from).generic_string();
        // Only Sunday's .txt and .odz store files are copied and counted.
        if (entry.is_regular_file() && sunday(rel) && (rel.ends_with(".txt") || rel.ends_with(".odz"))) {
            fs::copy_file(entry.path(), fs::path(Den()) / rel);
            ++sundayFiles;
        }
    }
    SqliteExportResult r = Export();
    // Both counts equal the copied files: the second export reads only the files that are new.
    EXPECT_EQ(r.filesChanged, sundayFiles);
    EXPECT_EQ(r.filesRead, sundayFiles);
    // Saturday's rows come out identical, so the new day touched none of them.
    EXPECT_EQ(Dump(kSunday), saturday);
    EXPECT_EQ(One("SELECT count(*) FROM races WHERE race_id >= '" + kSunday + "'"), "36");
    // Sunday's runner rows must number as many as the exported files whose names start with SE and
    // Sunday's date.
    EXPECT_EQ(One("SELECT count(*) FROM runners WHERE race_id >= '" + kSunday + "'"),
              One("SELECT count(*) FROM export_files WHERE name LIKE 'SE" + kSunday + "%'"));
    EXPECT_GT(std::stoi(One("SELECT count(*) FROM odds_trifecta WHERE race_id >= '" + kSunday + "'")), 0);
}

// The user guide's section on the export: every table is listed, and its
// example queries run on the sample week and find rows.
TEST_F(SampleWeekExport, TheGuideListsEveryTableAndItsQueriesRun) {
    // The guide as the build places it beside the programs.
    const std::string guide = ReadBytes(ProgramFile("", ProgramFolder(), HelpFileName));
    // The section runs from the sqlite heading to the next h2; with no later heading, find gives
    // npos and substr takes the rest of the guide.
    const size_t from = guide.find("<h2 id=\"sqlite\">");
    ASSERT_NE(from, std::string::npos);
    const std::string section = guide.substr(from, guide.find("<h2 ", from + 1) - from);
    for (const exportdb::TableSpec& table : exportdb::Tables()) {
        EXPECT_NE(section.find("<code>" + std::string(table.name) + "</code>"), std::string::npos)
            << table.name;
    }
    for (const char* term :
         {"race_results", "export_files", "exportSqlite", "--since", "pandas", "RSQLite"}) {
        EXPECT_NE(section.find(term), std::string::npos) << term;
    }
    CopyStore();
    Export();
    int queries = 0;
    // Each SQL example is the text between a pre of class sql and its closing tag.
    for (size_t at = section.find("<pre class=\"sql\">"); at != std::string::npos;
         at = section.find("<pre class=\"sql\">", at + 1)) {
        const size_t start = at + std::string("<pre class=\"sql\">").size();
        std::string sql = section.substr(start, section.find("</pre>", start) - start);
        for (const auto& [entity, text] :
             {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
            for (size_t p = sql.find(entity); p != std::string::npos; p = sql.find(entity, p)) {
                sql.replace(p, entity.size(), text);
            }
        }
        // Every example must find at least one row on the sample week; four examples are expected.
        EXPECT_FALSE(Query(sql).empty()) << sql;
        ++queries;
    }
    EXPECT_EQ(queries, 4);
}

TEST_F(SampleWeekExport, TheCommandExportsAndNamesWhatItSkipped) {
    const std::string db = tmp_.str() + "week.sqlite";
    // A first export creates the file and reports "created"; the second, with --since Sunday and
    // nothing new, reports the database up to date.
    CliResult r = RunCli({"--home", home_, "export", "sqlite", db});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("created " + db + ": ")) << r.out;
    EXPECT_EQ(r.err, "");
    r = RunCli({"--home", home_, "export", "sqlite", db, "--since", kSunday});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, db + " is up to date\n");

    // Each malformed command exits with status 2 and the usage line: no format, a csv format, no
    // file, a short --since and an unknown option.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"export"},
                                                 {"export", "csv", db},
                                                 {"export", "sqlite"},
                                                 {"export", "sqlite", db, "--since", "2024"},
                                                 {"export", "sqlite", db, "--after", kSunday}}) {
        std::vector<std::string> full = {"--home", home_};
        full.insert(full.end(), args.begin(), args.end());
        CliResult bad = RunCli(full);
        EXPECT_EQ(bad.status, 2) << args.size();
        EXPECT_TRUE(bad.err.starts_with("usage: pursewright-cli [--home DIR] export sqlite FILE")) << bad.err;
    }

    const std::string notes = tmp_.str() + "notes.txt";
    WriteBytes(notes, "not a database\n");
    // A file that is not a database gives status 1, names the file in the message and keeps its
    // bytes.
    r = RunCli({"--home", home_, "export", "sqlite", notes});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "pursewright-cli: " + notes + " is not an SQLite database; it was left unchanged\n");
    EXPECT_EQ(ReadBytes(notes), "not a database\n");
}

TEST_F(SampleWeekExport, DownloadsEndWithTheExportTheSettingsName) {
    const std::string home = tmp_.str() + "H2";
    ASSERT_EQ(RunCli({"--home", home, "jvlink", "source", source_}).status, 0);
    // The settings name the database relative to the home folder, and a download then ends with
    // the export into it.
    WriteBytes(home + "/Pursewright.ini", "[Option]\r\nexportSqlite=race.sqlite\r\n");
    CliResult r = RunCli({"--home", home, "download", "RACE"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("SQLite出力終了 ("), std::string::npos) << r.out;
    ASSERT_TRUE(fs::exists(home + "/race.sqlite"));
    SqliteDatabase db(home + "/race.sqlite", false);
    EXPECT_EQ(db.QueryInteger("SELECT count(*) FROM races"), 72);
    // a request that stores nothing new leaves the database as it was
    r = RunCli({"--home", home, "download", "RACE"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("SQLite出力: 変更なし"), std::string::npos) << r.out;
}

} // namespace
} // namespace pw::test
