// The SQLite export of a season-sized store against its floors, measured in
// the same run:
//
//   BM_ExportSeason        the export of a 10-weekend store into a new
//                          database, beside reading the store's files
//                          (read_s) and SQLite inserting the same rows into
//                          a new database with prepared statements in one
//                          transaction (insert_s); floor_ratio =
//                          export / (read + insert). Aim: at most 2.
//   BM_ExportOneMoreWeek   the export after the tenth weekend's download
//                          into the database of the first nine, beside the
//                          full export of all ten (full_s); week_share is
//                          the week's part of the store files read.
//
// The stores are the sample season (GenerateSeason) downloaded weekend by
// weekend through the JV-Link stand-in (RACE, RCVN, BLOD) into one home
// folder. They are built once into a cache folder ($PW_BENCH_CACHE, else
// pursewright-export-bench in the temporary folder) and reused.

#include "export/ExportSchema.h"
#include "export/ExportTables.h"
#include "export/SqliteDatabase.h"
#include "export/SqliteExport.h"
#include "export/StoreFiles.h"
#include "jvlink/JvKAISAI.h"
#include "jvlink/SourceJvLink.h"
#include "jvlink/StandInSettings.h"
#include "sample/SampleFolder.h"
#include "sample/SampleGenerate.h"
#include "shell/GlobalState.h"
#include "text/Messages.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace fs = std::filesystem;

namespace {

constexpr int kWeekends = 10;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

class QuietMessages : public pw::Messages {
public:
    void Show(std::string_view text, pw::MessageIcon) override { std::cerr << text << "\n"; }
    bool Ask(std::string_view) override { return false; }
};

fs::path CacheRoot() {
    const char* cache = std::getenv("PW_BENCH_CACHE");
    return cache && *cache ? fs::path(cache) : fs::temp_directory_path() / "pursewright-export-bench";
}

void Download(const pw::GlobalState& state, const pw::sample::SampleWeek& week, const fs::path& source) {
    fs::remove_all(source);
    fs::remove_all(pw::DefaultSaveFolder(state.Home));
    pw::sample::WriteSampleFolder(source.string(), week);
    pw::WriteStandInSource(state.Home, source.string());
    pw::SourceJvLink jv(state.Home);
    jv.JVInit(pw::SoftwareId);
    QuietMessages messages;
    pw::NullProgress progress;
    for (const char* spec : {"RACE", "RCVN", "BLOD"}) {
        pw::JvKAISAI kaisai(jv, progress, messages, state.DenDir);
        kaisai.JvOpen(spec, std::chrono::year{week.saturday.year} / 12 / 31);
    }
}

struct Season {
    std::string den;       // the store after all ten weekends
    std::string nineDb;    // the export of the store after nine
    std::string weekFiles; // a list of the store files the tenth weekend's download added or changed
};

using Scan = std::map<std::string, std::pair<int64_t, int64_t>>; // name -> size, mtime

Scan ScanOf(const std::string& den) {
    Scan scan;
    for (const pw::exportdb::StoreFile& f : pw::exportdb::ScanStore(den)) {
        scan[f.name] = {f.size, f.mtimeNs};
    }
    return scan;
}

// Builds the store once; later runs find the stamp and reuse it.
const Season& TheSeason() {
    static const Season season = [] {
        const fs::path root = CacheRoot();
        Season s{(root / "home/DEN/").string(), (root / "nine.sqlite").string(),
                 (root / "week10.files").string()};
        if (fs::exists(root / "season.done")) {
            return s;
        }
        std::cerr << "building the season store in " << root << " (once)\n";
        fs::remove_all(root);
        pw::GlobalState state = pw::StartSession((root / "home").string());
        int week = 0;
        Scan nine;
        pw::sample::GenerateSeason(7, pw::sample::Date{2024, 12, 21}, kWeekends,
                                   [&](const pw::sample::SampleWeek& w) {
                                       if (++week == kWeekends) {
                                           pw::NullProgress progress;
                                           pw::ExportSqlite(s.den, s.nineDb, {}, progress, nullptr);
                                           nine = ScanOf(s.den);
                                       }
                                       Download(state, w, root / "JVSource");
                                   });
        fs::remove_all(root / "JVSource");
        std::ofstream list(s.weekFiles);
        for (const auto& [name, stat] : ScanOf(s.den)) {
            auto it = nine.find(name);
            if (it == nine.end() || it->second != stat) {
                list << name << "\n";
            }
        }
        list.close();
        std::ofstream(root / "season.done") << kWeekends << "\n";
        return s;
    }();
    return season;
}

// Reads every line of the files, as the export does: the floor of reading.
int64_t ReadFiles(const std::string& den, const std::vector<std::string>& names) {
    int64_t bytes = 0;
    std::string_view line;
    for (const std::string& name : names) {
        pw::exportdb::LineReader reader(den + name);
        while (reader.Next(line)) {
            bytes += static_cast<int64_t>(line.size());
        }
    }
    return bytes;
}

std::vector<std::string> AllFiles(const std::string& den) {
    std::vector<std::string> names;
    for (const pw::exportdb::StoreFile& f : pw::exportdb::ScanStore(den)) {
        names.push_back(f.name);
    }
    return names;
}

// SQLite's own cost of inserting the rows of an exported database into a
// new one: the rows are read in batches (not timed) and inserted (timed)
// with one prepared statement per table in one transaction, indexes as the
// export has them.
double InsertCost(const std::string& exported, const std::string& target) {
    fs::remove(target);
    pw::SqliteDatabase from(exported, false);
    pw::SqliteDatabase to(target, true);
    pw::exportdb::ConfigureForExport(to);
    to.Exec("BEGIN");
    pw::exportdb::CreateSchema(to);
    constexpr size_t kBatch = 20000;
    double seconds = 0;
    std::vector<std::string> tables;
    for (const pw::exportdb::TableSpec& t : pw::exportdb::Tables()) {
        tables.emplace_back(t.name);
    }
    tables.emplace_back("export_files");
    for (const std::string& table : tables) {
        pw::SqliteStatement read(from, "SELECT * FROM " + table);
        std::vector<std::vector<pw::SqlValue>> batch;
        std::unique_ptr<pw::SqliteStatement> insert;
        bool more = true;
        while (more) {
            batch.clear();
            while (batch.size() < kBatch && (more = read.Step())) {
                std::vector<pw::SqlValue> row(static_cast<size_t>(read.ColumnCount()));
                for (int c = 0; c < read.ColumnCount(); ++c) {
                    read.ColumnValue(c, row[static_cast<size_t>(c)]);
                }
                batch.push_back(std::move(row));
            }
            if (batch.empty()) {
                break;
            }
            if (!insert) {
                std::string params;
                for (size_t c = 0; c < batch[0].size(); ++c) {
                    params += c ? ", ?" : "?";
                }
                insert = std::make_unique<pw::SqliteStatement>(to, "INSERT INTO " + table + " VALUES (" +
                                                                       params + ")");
            }
            const auto start = Clock::now();
            for (const auto& row : batch) {
                insert->Reset();
                for (size_t c = 0; c < row.size(); ++c) {
                    insert->Bind(static_cast<int>(c + 1), row[c]);
                }
                insert->Run();
            }
            seconds += Seconds(start);
        }
    }
    const auto start = Clock::now();
    to.Exec("COMMIT");
    return seconds + Seconds(start);
}

void BM_ExportSeason(benchmark::State& state) {
    const Season& season = TheSeason();
    const std::string db = (CacheRoot() / "work.sqlite").string();
    const std::string copy = (CacheRoot() / "insert.sqlite").string();
    const std::vector<std::string> files = AllFiles(season.den);
    double read = 0, insert = 0, exportTime = 0;
    pw::SqliteExportResult result;
    int64_t bytes = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        bytes = ReadFiles(season.den, files);
        const double r = Seconds(start);
        fs::remove(db);
        pw::NullProgress progress;
        start = Clock::now();
        result = pw::ExportSqlite(season.den, db, {}, progress, nullptr);
        const double e = Seconds(start);
        const double i = InsertCost(db, copy);
        state.SetIterationTime(e);
        read += r;
        exportTime += e;
        insert += i;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["rows"] = static_cast<double>(result.rowsChanged);
    state.counters["read_s"] = read / n;
    state.counters["insert_s"] = insert / n;
    state.counters["floor_ratio"] = exportTime / (read + insert);
    fs::remove(db);
    fs::remove(copy);
}
BENCHMARK(BM_ExportSeason)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportOneMoreWeek(benchmark::State& state) {
    const Season& season = TheSeason();
    const std::string db = (CacheRoot() / "work.sqlite").string();
    std::vector<std::string> weekFiles;
    {
        std::ifstream list(season.weekFiles);
        for (std::string name; std::getline(list, name);) {
            weekFiles.push_back(name);
        }
    }
    const std::vector<std::string> files = AllFiles(season.den);
    double full = 0, week = 0, weekRead = 0;
    pw::SqliteExportResult result;
    for (auto _ : state) {
        pw::NullProgress progress;
        fs::remove(db);
        auto start = Clock::now();
        pw::ExportSqlite(season.den, db, {}, progress, nullptr);
        full += Seconds(start);

        fs::copy_file(season.nineDb, db, fs::copy_options::overwrite_existing);
        start = Clock::now();
        ReadFiles(season.den, weekFiles);
        weekRead += Seconds(start);
        start = Clock::now();
        result = pw::ExportSqlite(season.den, db, {}, progress, nullptr);
        const double w = Seconds(start);
        state.SetIterationTime(w);
        week += w;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["files_read"] = result.filesRead;
    state.counters["rows"] = static_cast<double>(result.rowsChanged);
    state.counters["week_share"] = static_cast<double>(weekFiles.size()) / static_cast<double>(files.size());
    state.counters["full_s"] = full / n;
    state.counters["week_read_s"] = weekRead / n;
    state.counters["time_share"] = week / full;
    fs::remove(db);
}
BENCHMARK(BM_ExportOneMoreWeek)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
