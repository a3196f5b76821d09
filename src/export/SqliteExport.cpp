/*
 * Exports the record files of the store into an SQLite database inside one transaction. Run lists
 * the store, picks the files inside the since date that are new or changed, and adds the runner
 * files whose jockey change notice changed. For each file it takes back the units the file gave
 * before, then cuts each record into rows and stores it when its creation date beats the stored
 * version. Units that were given up and not stored again lead to further rounds that read the
 * files which may still hold them, and no file is read more than twice. The transaction commits
 * only when the database is new or rows changed.
 */
#include "export/SqliteExport.h"

#include "export/ExportSchema.h"
#include "export/StoreFiles.h"
#include "export/UnitWriter.h"
#include "jvlink/JvFileHead.h"
#include "records/layout/RecordLayouts.h"
#include "text/Digits.h"
#include "text/TwoDigits.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace pw {
namespace {

using namespace exportdb;

// Data kinds of a runner record that carry results; before them a jockey
// change notice names who rides.
constexpr std::string_view kResultKinds = "34567AB";
// The progress text is refreshed when the count of files read is a multiple of this.
constexpr int kProgressEvery = 200;

// One export_files row as loaded, or one just inserted by FileRow.
struct KnownFile {
    int64_t id = 0;
    int64_t size = 0;
    int64_t mtimeNs = 0;
    // Set only when the read that stored this row left out records dated before that export's
    // since date.
    std::optional<std::string> since;
};

// Turns yyyymmdd into yyyy-mm-dd by position, so "12345678" becomes "1234-56-78"; it relies on
// ExportSqlite having checked for eight digits.
std::string DateText(std::string_view yyyymmdd) {
    if (yyyymmdd.empty()) {
        return {};
    }
    return std::string(yyyymmdd.substr(0, 4)) + "-" + std::string(yyyymmdd.substr(4, 2)) + "-" +
           std::string(yyyymmdd.substr(6, 2));
}

// The name of a store file without its folders.
std::string_view BaseName(std::string_view name) {
    size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// The unit kind of the records a store file holds, by its prefix.
const UnitSpec* UnitOfFile(std::string_view name) {
    std::string_view base = BaseName(name);
    for (const UnitSpec& unit : Units()) {
        // The first unit whose file head equals the first two characters of the base name wins;
        // BaseName drops "RCOV/" and breeding folders, so those files match too.
        if (base.substr(0, 2) == JvFileHead(unit.id)) {
            return &unit;
        }
    }
    return nullptr;
}

// Linear search by name; -1 when the map has no such column.
int ColumnIndex(const RowMap& map, std::string_view name) {
    for (size_t i = 0; i < map.columns.size(); ++i) {
        if (map.columns[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives the same text for the same unit whatever file it came from, so lost_ can match a unit
// given up with its later return; unit "SE" with key {"X", 3} becomes "SE\x1fX\x1f3".
std::string KeyText(const UnitSpec& unit, const UnitKey& key) {
    std::string text(unit.id);
    for (const SqlValue& v : key) {
        text += '\x1f';
        text += v.type == SqlValue::Type::Integer ? std::to_string(v.integer) : v.text;
    }
    return text;
}

// Rolls the transaction back unless it was ended.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, before the reads of export_files.
    explicit Transaction(SqliteDatabase& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }
    // Runs when an exception leaves Run before Commit or Rollback; errors are swallowed so the
    // destructor never throws.
    ~Transaction() {
        if (open_) {
            try {
                db_.Exec("ROLLBACK");
            } catch (const std::exception&) {
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit() {
        db_.Exec("COMMIT");
        // open_ is cleared only after COMMIT returns, so a failing COMMIT is still rolled back by
        // the destructor.
        open_ = false;
    }
    void Rollback() {
        db_.Exec("ROLLBACK");
        open_ = false;
    }

private:
    SqliteDatabase& db_;
    bool open_ = true;
};

class Exporter {
public:
    Exporter(SqliteDatabase& db, std::string denDir, const SqliteExportOptions& options, Progress& progress,
             const ExportProblem& problem)
        : db_(db), denDir_(std::move(denDir)), since_(options.since), sinceDate_(DateText(options.since)),
          progress_(progress), problem_(problem) {}

    SqliteExportResult Run(bool isNew);

private:
    // A unit removed from the database because the file that supplied it is being read again; it
    // stays in lost_ until a record stores it again.
    struct Lost {
        const UnitSpec* unit = nullptr;
        UnitKey key;
        // Taken from UnitWriter::FileUnit; for runner units, ten digits here name a horse history
        // file under RCOV.
        std::string extra;
        std::string from; // the file that gave the unit up
    };

    void LoadKnownFiles();
    bool Changed(const StoreFile& file) const;
    bool WithinSince(std::string_view name) const;
    void AddJockeyChangeRunners(std::vector<std::string>& batch);
    void ProcessFile(const std::string& name);
    void ExportRecord(std::string_view line, int lineNo, const std::string& name, const UnitSpec& unit,
                      int64_t fileId);
    const std::vector<int>& KeyColumns(const RowMap& map);
    std::string CutRows(const UnitSpec& unit, const RowContext& ctx);
    void WriteRows(const UnitSpec& unit);
    void ApplyJockeyChange(std::string_view record, std::vector<SqlValue>& row);
    bool NewWins(const std::string& created, bool master, const UnitWriter::Stored& stored) const;
    void Found(const UnitSpec& unit);
    std::vector<std::string> Alternatives();
    std::vector<std::string> CandidateFiles(const Lost& lost) const;
    int64_t FileRow(const std::string& name);
    UnitWriter& Writer(const UnitSpec& unit);
    void Problem(const std::string& name, int lineNo, const std::string& what);

    SqliteDatabase& db_;
    const std::string denDir_;
    const std::string since_;     // yyyymmdd or ""
    const std::string sinceDate_; // yyyy-mm-dd or ""
    Progress& progress_;
    const ExportProblem& problem_;

    // Filled from export_files and grown by FileRow, so presence here means the file has a row.
    std::unordered_map<std::string, KnownFile> known_;
    std::unordered_map<int64_t, std::string> fileNames_; // every file row, by id
    // Every file the scan found, changed or not; only these may be read again.
    std::unordered_map<std::string, StoreFile> present_;
    std::unordered_map<std::string, int> reads_; // times each file was read in this export
    // Keyed by KeyText; Alternatives empties it after each round.
    std::map<std::string, Lost> lost_;
    std::map<const UnitSpec*, std::unique_ptr<UnitWriter>> writers_;
    // Both statements are prepared in LoadKnownFiles, which Run calls before any file is read.
    std::unique_ptr<SqliteStatement> insertFile_;
    std::unique_ptr<SqliteStatement> updateFile_;

    // State of the file being read.
    bool sinceLimited_ = false;
    // Every line of the current file, skipped and since-limited ones too; written to
    // export_files.records.
    int records_ = 0;
    // Counted on every read, unlike result_.recordsSkipped, so export_files.skipped matches the
    // latest read.
    int skipped_ = 0;

    // The rows of the record being exported: rows_[0, rowCount_), kept
    // between records so their values keep their capacity.
    struct CutRow {
        const RowMap* map = nullptr;
        std::vector<SqlValue> values;
    };
    // Slots are reused across records; only rows_[0, rowCount_) are valid.
    std::vector<CutRow> rows_;
    size_t rowCount_ = 0;
    std::map<const RowMap*, std::vector<int>> keyColumns_;
    // The key of the current record; Find, Remove and Found all read it.
    std::vector<SqlValue> key_;
    // Scratch value for the date and created_on columns.
    SqlValue value_;
    SqliteExportResult result_;
};

SqliteExportResult Exporter::Run(bool isNew) {
    ConfigureForExport(db_);
    // An exception anywhere below leaves through the Transaction destructor, which rolls back.
    Transaction transaction(db_);
    if (isNew) {
        CreateSchema(db_);
    }
    // Taken after CreateSchema, so the schema's own changes are not counted; a new database is
    // written anyway.
    const int64_t changesBefore = db_.TotalChanges();
    LoadKnownFiles();
    std::vector<std::string> batch;
    // Every scanned file goes into present_, in the batch or not, so later rounds can pick
    // unchanged files.
    for (StoreFile& file : ScanStore(denDir_)) {
        if (WithinSince(file.name) && Changed(file)) {
            batch.push_back(file.name);
        }
        std::string name = file.name;
        present_.emplace(std::move(name), std::move(file));
    }
    // Counted before the runner files of jockey change notices are added.
    result_.filesChanged = static_cast<int>(batch.size());
    AddJockeyChangeRunners(batch);
    const size_t total = batch.size();
    // Each round reads its batch, then Alternatives names the next; a round is empty at the latest
    // when every candidate was read twice.
    while (!batch.empty()) {
        for (const std::string& name : batch) {
            // Counted before the read so Problem can tell a second read from the first.
            ++reads_[name];
            ProcessFile(name);
            if (result_.filesRead % kProgressEvery == 0) {
                // Re-read rounds can read files beyond the first batch, so the larger of the two
                // counts is shown as the total.
                progress_.SetText(4, "SQLite出力中．．．(" + std::to_string(result_.filesRead) + "/" +
                                         std::to_string(std::max(total, reads_.size())) + ")");
                progress_.Pump();
            }
        }
        batch = Alternatives();
    }
    result_.rowsChanged = db_.TotalChanges() - changesBefore;
    result_.created = isNew;
    // With nothing read nothing changes, and the rollback leaves the file as it was.
    result_.written = isNew || result_.rowsChanged > 0;
    if (result_.written) {
        transaction.Commit();
    } else {
        transaction.Rollback();
    }
    return result_;
}

void Exporter::LoadKnownFiles() {
    SqliteStatement st(db_, "SELECT file_id, name, size, mtime_ns, since FROM export_files");
    while (st.Step()) {
        KnownFile file{st.ColumnInteger(0), st.ColumnInteger(2), st.ColumnInteger(3), std::nullopt};
        if (!st.ColumnIsNull(4)) {
            file.since = st.ColumnText(4);
        }
        std::string name = st.ColumnText(1);
        // Lets NewWins and AddJockeyChangeRunners turn a stored file_id back into a name.
        fileNames_.emplace(file.id, name);
        known_.emplace(std::move(name), std::move(file));
    }
    // A new row holds -1 for size and mtime until ProcessFile's update fills in the values read.
    insertFile_ =
        std::make_unique<SqliteStatement>(db_, "INSERT INTO export_files (name, size, mtime_ns, since, "
                                               "records, skipped) VALUES (?1, -1, -1, NULL, 0, 0)");
    updateFile_ = std::make_unique<SqliteStatement>(
        db_, "UPDATE export_files SET size = ?2, mtime_ns = ?3, since = ?4, records = ?5, skipped = ?6 "
             "WHERE file_id = ?1");
}

// New, changed, or read before with a later since than this export's.
bool Exporter::Changed(const StoreFile& file) const {
    auto it = known_.find(file.name);
    if (it == known_.end()) {
        return true;
    }
    const KnownFile& k = it->second;
    if (k.size != file.size || k.mtimeNs != file.mtimeNs) {
        return true;
    }
    // An unchanged file is read again only if its last read left out records and this export
    // reaches further back: no since at all, or a since that sorts earlier as yyyymmdd text.
    return k.since && (since_.empty() || since_ < *k.since);
}

bool Exporter::WithinSince(std::string_view name) const {
    if (since_.empty()) {
        return true;
    }
    std::optional<std::string_view> date = FileDate(name);
    // Names without a date are always inside; dated ones compare their eight digits as text.
    return !date || *date >= since_;
}

// A changed jockey change notice changes who rides in the runner's row, so
// the file that row came from is read again too.
void Exporter::AddJockeyChangeRunners(std::vector<std::string>& batch) {
    std::set<std::string> inBatch(batch.begin(), batch.end());
    SqliteStatement source(db_, "SELECT file_id FROM runners WHERE race_id = ?1 AND horse_no = ?2");
    // Fixed before the loop so runner files appended below are not examined as notices.
    const size_t n = batch.size();
    for (size_t i = 0; i < n; ++i) {
        const std::string name = batch[i];
        // Only top-level names of "JC", a 12-character race id, a two-digit horse number and
        // ".txt", twenty characters; e.g. "JC" + 12 characters + "07.txt" gives horse 7.
        if (!name.starts_with("JC") || name.size() != 2 + 14 + 4 || !IsDigits(name.substr(14, 2))) {
            continue;
        }
        source.Reset();
        source.Bind(1, std::string_view(name).substr(2, 12));
        source.Bind(2, static_cast<int64_t>(std::stoi(name.substr(14, 2))));
        // No runner row yet: nothing to correct, and the runner file applies the notice when it is
        // read.
        if (!source.Step()) {
            continue;
        }
        auto file = fileNames_.find(source.ColumnInteger(0));
        // Added only when the runner's file is still in the store and not already in the batch.
        if (file != fileNames_.end() && present_.count(file->second) && inBatch.insert(file->second).second) {
            batch.push_back(file->second);
        }
    }
}

// Returns the known id, or inserts a placeholder row and records it; ProcessFile checks known_
// before calling this, because afterwards every name is known.
int64_t Exporter::FileRow(const std::string& name) {
    auto it = known_.find(name);
    if (it != known_.end()) {
        return it->second.id;
    }
    insertFile_->Reset();
    insertFile_->Bind(1, name);
    insertFile_->Run();
    KnownFile file;
    file.id = db_.LastInsertRowId();
    fileNames_.emplace(file.id, name);
    known_.emplace(name, file);
    return file.id;
}

UnitWriter& Exporter::Writer(const UnitSpec& unit) {
    // One writer per unit, created on first use and kept for the whole export.
    std::unique_ptr<UnitWriter>& writer = writers_[&unit];
    if (!writer) {
        writer = std::make_unique<UnitWriter>(db_, unit);
    }
    return *writer;
}

void Exporter::Problem(const std::string& name, int lineNo, const std::string& what) {
    ++skipped_;
    // reads_ already holds name, because Run counts the read before ProcessFile.
    if (reads_[name] > 1) {
        return; // told when the file was read first
    }
    ++result_.recordsSkipped;
    if (problem_) {
        // denDir_ ends with "/", so the path joins without a separator.
        problem_(denDir_ + name + ": record " + std::to_string(lineNo) + ": " + what + "; skipped");
    }
}

void Exporter::ProcessFile(const std::string& name) {
    const UnitSpec* unit = UnitOfFile(name);
    // Names of no unit are left alone: no export_files row, not counted as read.
    if (!unit) {
        return;
    }
    std::unique_ptr<LineReader> reader;
    try {
        reader = std::make_unique<LineReader>(denDir_ + name);
    } catch (const std::exception& e) {
        if (problem_) {
            problem_(std::string(e.what()) + "; skipped");
        }
        return;
    }
    // Taken before FileRow, which would make every name known.
    const bool known = known_.count(name) > 0;
    const int64_t fileId = FileRow(name);
    if (known) {
        UnitWriter& writer = Writer(*unit);
        // Units of a file read before, from the since date on, are removed first and remembered as
        // lost; records of this read that store them again clear them through Found.
        for (UnitWriter::FileUnit& taken : writer.UnitsOfFile(fileId, sinceDate_)) {
            writer.Remove(taken.key);
            std::string text = KeyText(*unit, taken.key);
            lost_[text] = Lost{unit, std::move(taken.key), std::move(taken.extra), name};
        }
    }
    // Per-file counters, reset before the first record.
    sinceLimited_ = false;
    records_ = 0;
    skipped_ = 0;
    std::string_view line;
    int lineNo = 0;
    while (reader->Next(line)) {
        ++lineNo;
        ExportRecord(line, lineNo, name, *unit, fileId);
    }
    updateFile_->Reset();
    updateFile_->Bind(1, fileId);
    // Size and modification time come from the opened file, so they describe what was read, not
    // what the scan saw.
    updateFile_->Bind(2, reader->Size());
    updateFile_->Bind(3, reader->MtimeNs());
    SqlValue since;
    // Since is kept only when records were left out, which lets Changed read the file again for an
    // earlier date.
    if (sinceLimited_) {
        since.SetText(since_);
    }
    updateFile_->Bind(4, since);
    updateFile_->Bind(5, static_cast<int64_t>(records_));
    updateFile_->Bind(6, static_cast<int64_t>(skipped_));
    updateFile_->Run();
    // Counts only files read to their end.
    ++result_.filesRead;
}

void Exporter::ExportRecord(std::string_view line, int lineNo, const std::string& name, const UnitSpec& unit,
                            int64_t fileId) {
    ++records_;
    // A record whose first two characters are not the unit id is reported and skipped.
    if (line.substr(0, 2) != unit.id) {
        Problem(name, lineNo,
                "a record of id \"" + std::string(line.substr(0, 2)) + "\" in a file of " +
                    std::string(unit.id) + " records");
        return;
    }
    const size_t expected = static_cast<size_t>(ExpectedLength(unit.id)) - 2;
    // Any other length is reported with both counts and skipped.
    if (line.size() != expected) {
        Problem(name, lineNo,
                std::to_string(line.size()) + " bytes where an " + std::string(unit.id) + " record has " +
                    std::to_string(expected));
        return;
    }
    RowContext ctx{line, 1, fileId, &unit.head->raceKey};
    key_.resize(static_cast<size_t>(unit.keyCount));
    // The first keyCount head columns form the key; a key value that cuts to null rejects the
    // record.
    for (int i = 0; i < unit.keyCount; ++i) {
        const Column& c = unit.head->columns[static_cast<size_t>(i)];
        CutValue(c, ctx, key_[static_cast<size_t>(i)]);
        if (key_[static_cast<size_t>(i)].IsNull()) {
            Problem(name, lineNo, "its " + std::string(c.name) + " is not valid");
            return;
        }
    }
    // With a since date, dated records without a date or before it are left out without a report,
    // and the file is marked since-limited; yyyy-mm-dd text compares in date order.
    if (unit.dated && !sinceDate_.empty()) {
        CutValue(unit.head->columns[static_cast<size_t>(ColumnIndex(*unit.head, "date"))], ctx, value_);
        if (value_.IsNull() || value_.text < sinceDate_) {
            sinceLimited_ = true;
            return;
        }
    }
    if (std::string damage = CutRows(unit, ctx); !damage.empty()) {
        Problem(name, lineNo, damage);
        return;
    }
    CutValue(unit.head->columns[static_cast<size_t>(ColumnIndex(*unit.head, "created_on"))], ctx, value_);
    // A missing created_on becomes "", which sorts below any stored date, so such a record never
    // replaces a dated one.
    const std::string created = value_.IsNull() ? std::string() : value_.text;
    UnitWriter& writer = Writer(unit);
    // A stored version that wins stays, and the unit still counts as found because it is in the
    // database; a losing one is removed before the new rows go in.
    if (std::optional<UnitWriter::Stored> stored = writer.Find(key_)) {
        if (!NewWins(created, IsMasterFolder(name), *stored)) {
            Found(unit);
            return;
        }
        writer.Remove(key_);
    }
    WriteRows(unit);
    Found(unit);
}

// The unit of key_ is stored again: it is no longer lost.
void Exporter::Found(const UnitSpec& unit) {
    // Skips building the key text when nothing is lost.
    if (!lost_.empty()) {
        lost_.erase(KeyText(unit, key_));
    }
}

// The later creation date wins; on the same date the race data folder wins
// over RCOV, and within one folder the record read last.
bool Exporter::NewWins(const std::string& created, bool master, const UnitWriter::Stored& stored) const {
    // Dates compare as text; a later created_on wins outright.
    if (created != stored.created) {
        return created > stored.created;
    }
    // On a tie, a record from the top folder always replaces the stored one.
    if (!master) {
        return true;
    }
    auto it = fileNames_.find(stored.fileId);
    // A record from RCOV replaces only a stored version from RCOV too, or one whose file row is
    // unknown.
    return it == fileNames_.end() || IsMasterFolder(it->second);
}

// The key columns of a row map: the primary key of its table.
const std::vector<int>& Exporter::KeyColumns(const RowMap& map) {
    std::vector<int>& indexes = keyColumns_[&map];
    // Built once per map; a key column missing from the map gives -1, which CutRows reports as no
    // valid key.
    if (indexes.empty()) {
        for (std::string_view column : PrimaryKeyColumns(*FindTable(map.table))) {
            indexes.push_back(ColumnIndex(map, column));
        }
    }
    return indexes;
}

// Cuts the unit's rows into rows_; "" when they are whole, else what makes
// the record unusable (a row without a value of its key).
std::string Exporter::CutRows(const UnitSpec& unit, const RowContext& ctx) {
    // Resets only the count; the slots keep their vectors.
    rowCount_ = 0;
    auto cut = [&](const RowMap& map, bool head) -> std::string {
        RowContext row = ctx;
        // Each map cuts with its own race key.
        row.raceKey = &map.raceKey;
        const std::vector<int>& keys = KeyColumns(map);
        // A grouped map gives one row per non-empty entry, numbered from 1; an ungrouped map gives
        // a single row.
        const int entries = map.group ? map.group->count : 1;
        for (int n = 1; n <= entries; ++n) {
            if (map.group && IsEmptyEntry(ctx.record, *map.group, n)) {
                continue;
            }
            row.entry = n;
            if (rows_.size() <= rowCount_) {
                rows_.emplace_back();
            }
            CutRow& slot = rows_[rowCount_];
            slot.map = &map;
            slot.values.resize(map.columns.size());
            for (size_t i = 0; i < map.columns.size(); ++i) {
                CutValue(map.columns[i], row, slot.values[i]);
            }
            // Only the head row of a runner record takes the jockey change, before its key is
            // checked.
            if (head && unit.id == "SE") {
                ApplyJockeyChange(ctx.record, slot.values);
            }
            for (int k : keys) {
                if (k < 0 || slot.values[static_cast<size_t>(k)].IsNull()) {
                    return "its " + std::string(map.table) +
                           (map.group ? " entry " + std::to_string(n) : "") + " has no valid " +
                           (k < 0 ? std::string("key")
                                  : std::string(map.columns[static_cast<size_t>(k)].name));
                }
            }
            ++rowCount_;
        }
        return {};
    };
    // The head first, then the children while no damage is found; the first damage message is
    // returned.
    std::string damage = cut(*unit.head, true);
    for (const RowMap& child : unit.children) {
        if (damage.empty()) {
            damage = cut(child, false);
        }
    }
    return damage;
}

void Exporter::WriteRows(const UnitSpec& unit) {
    UnitWriter& writer = Writer(unit);
    // Rows go in as cut: the head row before its children.
    for (size_t r = 0; r < rowCount_; ++r) {
        writer.Insert(*rows_[r].map, rows_[r].values);
    }
}

// Before a race is run, a runner whose jockey was changed is ridden by the
// jockey of the change notice: the runner's row takes its jockey, weight
// carried and apprentice allowance, as the jockey lists of the odds viewer do.
void Exporter::ApplyJockeyChange(std::string_view record, std::vector<SqlValue>& row) {
    // Resolved once, at the first call.
    static const RowMap* const runners = FindUnit("SE")->head;
    static const RowMap* const changes = FindUnit("JC")->head;
    static const int raceId = ColumnIndex(*runners, "race_id");
    static const int horseNo = ColumnIndex(*runners, "horse_no");
    static constexpr std::string_view kTaken[] = {"weight_carried", "jockey_code", "jockey_name",
                                                  "apprentice_code"};
    // Records whose data kind, the third character, is a result kind keep their own jockey, as do
    // rows without a horse number.
    if (record.size() < 3 || kResultKinds.find(record[2]) != std::string_view::npos ||
        row[static_cast<size_t>(horseNo)].IsNull()) {
        return;
    }
    // The top-level notice of this runner, named as AddJockeyChangeRunners parses it.
    const std::string path = denDir_ + "JC" + row[static_cast<size_t>(raceId)].text +
                             TwoDigits(row[static_cast<size_t>(horseNo)].integer) + ".txt";
    std::string last;
    try {
        LineReader reader(path);
        std::string_view line;
        // Only the last line of the notice counts.
        while (reader.Next(line)) {
            last.assign(line);
        }
    } catch (const std::exception&) {
        return; // no notice (or none that can be read): the runner file's jockey rides
    }
    // The last line must be a JC record of full length, two bytes shorter than ExpectedLength as
    // in ExportRecord.
    if (!last.starts_with("JC") || last.size() + 2 != static_cast<size_t>(ExpectedLength("JC"))) {
        return;
    }
    RowContext notice{last, 1, 0, &changes->raceKey};
    // Copies the four columns by name from the notice into the runner's row.
    for (std::string_view name : kTaken) {
        CutValue(changes->columns[static_cast<size_t>(ColumnIndex(*changes, name))], notice,
                 row[static_cast<size_t>(ColumnIndex(*runners, name))]);
    }
}

// The files that may hold the units a changed file gave up: read again, they
// bring back the versions that lost to the changed file's, even those read
// earlier in this export (before the unit was given up). A file is read at
// most twice, so the rounds end.
std::vector<std::string> Exporter::Alternatives() {
    std::set<std::string> next;
    for (const auto& [text, lost] : lost_) {
        for (std::string& name : CandidateFiles(lost)) {
            auto read = reads_.find(name);
            // Skipped: the file that gave the unit up, files gone from the store or outside the
            // since date, and files read twice already.
            if (name != lost.from && present_.count(name) && WithinSince(name) &&
                (read == reads_.end() || read->second < 2)) {
                next.insert(std::move(name));
            }
        }
    }
    // Units whose candidates bring nothing back stay out of the database.
    lost_.clear();
    // The set gives sorted names without repeats.
    return {next.begin(), next.end()};
}

std::vector<std::string> Exporter::CandidateFiles(const Lost& lost) const {
    static constexpr std::string_view kPerRace[] = {"RA", "HR", "O1", "O2", "O3", "O4", "O5",
                                                    "O6", "DM", "TM", "WH", "TC", "CC"};
    const std::string_view id = lost.unit->id;
    // Candidates are derived from a text race id in the first key value; other keys have none.
    if (lost.key.empty() || lost.key[0].type != SqlValue::Type::Text) {
        return {};
    }
    const std::string& raceId = lost.key[0].text;
    if (id == "SE") {
        std::vector<std::string> names;
        if (lost.key.size() > 1 && lost.key[1].type == SqlValue::Type::Integer) {
            // For race id R and horse 5 this is "SE" + R + "05.txt".
            names.push_back("SE" + raceId + TwoDigits(lost.key[1].integer) + ".txt");
        }
        if (IsDigits(lost.extra, 10)) {
            names.push_back("RCOV/SE" + lost.extra + ".txt");
        }
        return names;
    }
    // Only units listed in kPerRace are looked for elsewhere.
    if (std::find(std::begin(kPerRace), std::end(kPerRace), id) == std::end(kPerRace)) {
        return {}; // kept in one file only
    }
    const std::string prefix = JvFileHead(id);
    // The top-level file and its RCOV counterpart; odds units are also looked for in ".odz" files.
    std::vector<std::string> names = {prefix + raceId + ".txt", "RCOV/" + prefix + raceId + ".txt"};
    if (id.starts_with("O")) {
        names.push_back(prefix + raceId + ".odz");
    }
    return names;
}

} // namespace

SqliteExportResult ExportSqlite(const std::string& denDir, const std::string& dbPath,
                                const SqliteExportOptions& options, Progress& progress,
                                const ExportProblem& problem) {
    // An empty since means no limit; anything else must be eight digits.
    if (!options.since.empty() && !IsDigits(options.since, 8)) {
        throw std::invalid_argument("the date \"" + options.since + "\" is not yyyymmdd");
    }
    std::error_code ec;
    // With the error_code overload, a check that fails also counts as a missing folder.
    if (!std::filesystem::is_directory(denDir, ec)) {
        throw std::runtime_error("the race data folder " + denDir + " does not exist");
    }
    // The folder path ends with "/" so store names can be appended directly.
    const std::string root = denDir.empty() || denDir.back() == '/' ? denDir : denDir + "/";
    OpenedDatabase opened = OpenExportDatabase(dbPath);
    Exporter exporter(*opened.db, root, options, progress, problem);
    return exporter.Run(opened.isNew);
}

} // namespace pw
