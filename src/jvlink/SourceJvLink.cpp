/*
 * Implements JvLink over two folders named by the settings: a source folder holding the files to
 * serve and a save folder that receives copies of them. JVInit must succeed before either open.
 * JVOpen lists accumulated files and queues the changed ones, which JVStatus copies one per call.
 * JVRTOpen copies its real-time files at once and, for a race key, serves one snapshot per open,
 * tracked in a count file. JVRead then hands out the records of each copy in turn, checking a
 * file's record framing when it loads. SnapshotsServed and RestartSnapshots read and clear the
 * count files outside any open.
 */
#include "jvlink/SourceJvLink.h"

#include "jvlink/Silks.h"
#include "records/layout/RecordLayouts.h"
#include "text/FileIO.h"
#include "text/Sjis.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace pw {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kVersion = "4901";

// Accumulated data the source folder can hold; "RCVN" is this week's data only.
constexpr std::string_view kAccumulatedSpecs[] = {"RACE", "RCVN", "BLOD"};
constexpr std::string_view kWeekOnlySpec = "RCVN";
// Real-time data by date (yyyymmdd) and by race (race key).
constexpr std::string_view kDateSpecs[] = {"0B11", "0B12", "0B13", "0B14", "0B17"};
constexpr std::string_view kRaceSpec = "0B30";

// Limit on JVInit's software id, counted in bytes after ToSjis.
constexpr int kSidMaxBytes = 64;

bool AllDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only; every caller checks AllDigits first, and count texts are limited to six
// digits so the value fits in an int.
int Number(std::string_view digits) {
    int n = 0;
    for (char c : digits) {
        n = n * 10 + (c - '0');
    }
    return n;
}

// yyyymmdd of a real calendar day.
bool ValidDate(std::string_view s) {
    if (s.size() != 8 || !AllDigits(s)) {
        return false;
    }
    int y = Number(s.substr(0, 4));
    int m = Number(s.substr(4, 2));
    int d = Number(s.substr(6, 2));
    // year_month_day::ok rejects days past the end of the month, so 20230229 fails and 20240229
    // passes.
    if (y < 1 || m < 1 || m > 12 || d < 1) {
        return false;
    }
    return std::chrono::year_month_day(std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)).ok();
}

// yyyymmddhhmmss of a real moment.
bool ValidFromTime(std::string_view s) {
    if (s.size() != 14 || !AllDigits(s) || !ValidDate(s.substr(0, 8))) {
        return false;
    }
    // Hours must be 00 to 23 and minutes and seconds 00 to 59; 20240601236000 fails on its
    // minutes.
    return Number(s.substr(8, 2)) < 24 && Number(s.substr(10, 2)) < 60 && Number(s.substr(12, 2)) < 60;
}

template <size_t N> bool OneOf(std::string_view s, const std::string_view (&names)[N]) {
    return std::find(std::begin(names), std::end(names), s) != std::end(names);
}

// The four-character data specifications of a dataspec ("RACEBLOD" holds two);
// empty when the dataspec is malformed or names one the source cannot serve.
std::vector<std::string> SplitSpecs(std::string_view dataspec) {
    std::vector<std::string> specs;
    // Duplicates are dropped and order is kept, so "RACEBLODRACE" gives RACE and BLOD; a single
    // unknown spec empties the whole result.
    if (dataspec.empty() || dataspec.size() % 4 != 0) {
        return {};
    }
    for (size_t i = 0; i < dataspec.size(); i += 4) {
        std::string_view spec = dataspec.substr(i, 4);
        if (!OneOf(spec, kAccumulatedSpecs)) {
            return {};
        }
        if (std::find(specs.begin(), specs.end(), spec) == specs.end()) {
            specs.emplace_back(spec);
        }
    }
    return specs;
}

// The ".txt" files of a folder in file-name (byte) order; none when the
// folder is missing.
std::vector<fs::path> TextFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A missing or unreadable folder sets ec and gives no files instead of throwing; entries whose
    // type cannot be read are passed over.
    fs::directory_iterator it(folder, ec);
    if (ec) {
        return files;
    }
    for (const fs::directory_entry& entry : it) {
        std::error_code fileEc;
        if (entry.is_regular_file(fileEc) && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    // directory_iterator gives no set order, so files are sorted by name to serve them the same
    // way each time.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return files;
}

// True when the copy exists with the bytes of the source file.
bool SameCopy(const std::string& source, const std::string& copy) {
    // Sizes are compared first, so files of different sizes are never read; a missing copy fails
    // file_size and counts as different.
    std::error_code ec1;
    std::error_code ec2;
    auto a = fs::file_size(source, ec1);
    auto b = fs::file_size(copy, ec2);
    if (ec1 || ec2 || a != b) {
        return false;
    }
    std::optional<std::string> x = ReadFileBytes(source);
    std::optional<std::string> y = ReadFileBytes(copy);
    return x && y && *x == *y;
}

// Copies the file; false when it cannot be read or written.
bool CopyFile(const std::string& source, const std::string& copy) {
    std::optional<std::string> bytes = ReadFileBytes(source);
    if (!bytes) {
        return false;
    }
    std::error_code ec;
    // The folder error is not checked: only the write decides the result, and any exception from
    // it gives false.
    fs::create_directories(fs::path(copy).parent_path(), ec);
    try {
        WriteFileAtomically(copy, *bytes);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The modification time of the newest file, yyyymmddhhmmss in local time.
std::string NewestTimestamp(const std::vector<std::string>& files) {
    // Files whose time cannot be read are passed over, and the result is empty when none can be
    // read; the file-clock time goes through the system clock to to_time_t and is then formatted
    // in local time.
    std::optional<fs::file_time_type> newest;
    for (const std::string& file : files) {
        std::error_code ec;
        fs::file_time_type t = fs::last_write_time(file, ec);
        if (!ec && (!newest || t > *newest)) {
            newest = t;
        }
    }
    if (!newest) {
        return {};
    }
    std::time_t tt = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(*newest)));
    std::tm tm{};
    localtime_r(&tt, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &tm);
    return text;
}

} // namespace

// The settings are read here and read again by JVInit and JVSetUIProperties.
SourceJvLink::SourceJvLink(std::string home)
    : home_(std::move(home)), settings_(ReadStandInSettings(home_)) {}

// initialised_ is cleared first, so any failed check leaves the object unusable; the checks run in
// order, so an empty id gives -101 before the length and leading-space checks.
int SourceJvLink::JVInit(std::string_view softwareId) {
    initialised_ = false;
    if (softwareId.empty()) {
        return -101;
    }
    if (ToSjis(softwareId).size() > static_cast<size_t>(kSidMaxBytes)) {
        return -102;
    }
    if (softwareId.front() == ' ') {
        return -103;
    }
    settings_ = ReadStandInSettings(home_);
    // Ends any serving left open, so the next open starts from StartOpen's closed state.
    JVClose();
    initialised_ = true;
    return 0;
}

int SourceJvLink::JVSetUIProperties() {
    settings_ = ReadStandInSettings(home_);
    std::error_code ec;
    // The save folder is created when it is missing; the result depends only on whether a folder
    // is there afterwards.
    fs::create_directories(settings_.save, ec);
    return fs::is_directory(settings_.save, ec) ? 0 : -100;
}

std::string SourceJvLink::SavePath() const {
    return settings_.save;
}

std::string SourceJvLink::Version() const {
    return std::string(kVersion);
}

// Shared precondition of both opens: the object is initialised and not already open; only JVClose
// clears open_.
int SourceJvLink::StartOpen() const {
    if (!initialised_) {
        return -201;
    }
    if (open_) {
        return -202;
    }
    return 0;
}

void SourceJvLink::ResetServing() {
    countFile_.clear();
    files_.clear();
    toCopy_.clear();
    copied_ = 0;
    copyError_ = 0;
    fileIndex_ = 0;
    loaded_ = false;
    content_.clear();
    records_.clear();
    recordIndex_ = 0;
}

int SourceJvLink::JVOpen(std::string_view dataspec, std::string_view fromtime, int option, int& readcount,
                         int& downloadcount, std::string& lastFileTimestamp) {
    // The out parameters are cleared first, so every error return leaves them zero and empty.
    readcount = 0;
    downloadcount = 0;
    lastFileTimestamp.clear();
    if (int r = StartOpen(); r != 0) {
        return r;
    }
    std::vector<std::string> specs = SplitSpecs(dataspec);
    if (specs.empty()) {
        return -111;
    }
    if (!ValidFromTime(fromtime)) {
        return -112;
    }
    if (option < 1 || option > 4) {
        return -115;
    }
    // RCVN is accepted only with option 2.
    if (option != 2 && std::find(specs.begin(), specs.end(), kWeekOnlySpec) != specs.end()) {
        return -116;
    }

    ResetServing();
    std::vector<std::string> sources;
    for (const std::string& spec : specs) {
        RemoveLeftoverTemporaries((fs::path(settings_.save) / spec).string());
        for (const fs::path& file : TextFiles(fs::path(settings_.source) / spec)) {
            std::string name = file.filename().string();
            // Each entry keeps the file's name, its source path and its copy path save/spec/name;
            // the files of all specs go into one list in spec order.
            files_.push_back({name, file.string(), (fs::path(settings_.save) / spec / name).string()});
            sources.push_back(file.string());
        }
    }
    if (files_.empty()) {
        return -1;
    }
    // Only files whose copy is missing or differs are queued; readcount counts every file and
    // downloadcount counts the queued ones.
    for (size_t i = 0; i < files_.size(); ++i) {
        if (!SameCopy(files_[i].source, files_[i].copy)) {
            toCopy_.push_back(i);
        }
    }
    readcount = static_cast<int>(files_.size());
    downloadcount = static_cast<int>(toCopy_.size());
    lastFileTimestamp = NewestTimestamp(sources);
    open_ = true;
    return 0;
}

int SourceJvLink::JVRTOpen(std::string_view dataspec, std::string_view key) {
    if (int r = StartOpen(); r != 0) {
        return r;
    }
    bool byRace = dataspec == kRaceSpec;
    if (!byRace && !OneOf(dataspec, kDateSpecs)) {
        return -111;
    }
    // The key names folders below: digits only, checked before any use.
    size_t keyLength = byRace ? 12 : 8;
    // A race key has twelve digits and a date key eight, and both must start with a real date.
    if (key.size() != keyLength || !AllDigits(key) || !ValidDate(key.substr(0, 8))) {
        return -114;
    }

    ResetServing();
    const std::string spec(dataspec);
    const std::string keyText(key);
    std::vector<fs::path> sources = TextFiles(fs::path(settings_.source) / spec / keyText);
    if (sources.empty()) {
        return -1;
    }
    const int total = static_cast<int>(sources.size());
    const fs::path saveFolder = fs::path(settings_.save) / spec;
    // What a write of an open that was killed left behind.
    RemoveLeftoverTemporaries(saveFolder.string());
    RemoveLeftoverTemporaries((saveFolder / keyText).string());
    std::string countFile;
    int delivered = 0;
    if (byRace) {
        // One snapshot per open, in announcement order; the last one again
        // once all were delivered.
        countFile = (saveFolder / (keyText + ".count")).string();
        std::optional<std::string> count = ReadFileBytes(countFile);
        // A missing or malformed count file counts as nothing delivered; the six-digit limit keeps
        // Number within int.
        if (count && !count->empty() && count->size() <= 6 && AllDigits(*count)) {
            delivered = Number(*count);
        }
        // The count picks the next snapshot and stops at the last: with three files and a count of
        // 5, index 2 is served.
        size_t index = std::min(static_cast<size_t>(delivered), sources.size() - 1);
        sources = {sources[index]};
    }
    for (const fs::path& source : sources) {
        std::string name = source.filename().string();
        ServedFile file{name, source.string(), (saveFolder / keyText / name).string()};
        // Real-time files are copied here instead of through JVStatus; a failed copy resets the
        // serving state and returns -502 with open_ still false.
        if (!SameCopy(file.source, file.copy) && !CopyFile(file.source, file.copy)) {
            ResetServing();
            return -502;
        }
        files_.push_back(std::move(file));
    }
    if (byRace) {
        try {
            // Stores the new delivered total, capped at total, so after the third of three
            // snapshots it stays 3; countBefore_ keeps the old value so that JVFiledelete can
            // restore it.
            WriteFileAtomically(countFile, std::to_string(std::min(delivered + 1, total)));
        } catch (const std::exception&) {
            ResetServing();
            return -502;
        }
        countFile_ = countFile;
        countBefore_ = delivered;
    }
    open_ = true;
    return 0;
}

// Each call copies at most one queued file and returns how many are copied so far; reading can
// start once this equals downloadcount. A copy failure sticks: every later JVStatus and JVRead
// returns -502 until the next open resets it.
int SourceJvLink::JVStatus() {
    if (!initialised_) {
        return -201;
    }
    if (!open_) {
        return -203;
    }
    if (copyError_ != 0) {
        return copyError_;
    }
    if (copied_ < toCopy_.size()) {
        const ServedFile& file = files_[toCopy_[copied_]];
        if (!CopyFile(file.source, file.copy)) {
            copyError_ = -502;
            return copyError_;
        }
        ++copied_;
    }
    return static_cast<int>(copied_);
}

int SourceJvLink::LoadCurrentFile() {
    records_.clear();
    recordIndex_ = 0;
    // Reads the copy in the save folder, not the source.
    std::optional<std::string> bytes = ReadFileBytes(files_[fileIndex_].copy);
    if (!bytes) {
        content_.clear();
        return -402;
    }
    content_ = std::move(*bytes);
    // Every record is whole: a known record id, and CR LF exactly where the
    // id's length ends it.
    size_t pos = 0;
    while (pos < content_.size()) {
        // The length given for the two-byte id must be at least 2, fit in the bytes left and end
        // in CR LF, so a 555-byte record needs CR LF as its last two bytes. Any failure discards
        // the whole file, not just the bad record.
        size_t length =
            content_.size() - pos < 2 ? 0 : static_cast<size_t>(ExpectedLength(content_.substr(pos, 2)));
        if (length < 2 || content_.size() - pos < length ||
            content_.compare(pos + length - 2, 2, "\r\n") != 0) {
            content_.clear();
            records_.clear();
            return -403;
        }
        // Records are kept as offset and length into content_, and each read copies its record out
        // of that one buffer.
        records_.emplace_back(pos, length);
        pos += length;
    }
    loaded_ = true;
    return 0;
}

// Returns a record's length, -1 at the end of each file, 0 after the last file, -3 while copies
// are pending, or a load error for a damaged file; fileName names the file each result belongs to.
int SourceJvLink::JVRead(std::string& buffer, int& size, std::string& fileName) {
    buffer.clear();
    size = 0;
    if (!initialised_) {
        return -201;
    }
    if (!open_) {
        return -203;
    }
    if (copyError_ != 0) {
        return copyError_;
    }
    if (copied_ < toCopy_.size()) {
        return -3;
    }
    if (fileIndex_ >= files_.size()) {
        fileName.clear();
        return 0;
    }
    fileName = files_[fileIndex_].name;
    if (!loaded_) {
        if (int r = LoadCurrentFile(); r != 0) {
            // The damaged file is passed over; the caller deletes it.
            ++fileIndex_;
            return r;
        }
    }
    if (recordIndex_ < records_.size()) {
        auto [offset, length] = records_[recordIndex_++];
        buffer.assign(content_, offset, length);
        size = static_cast<int>(length);
        return size;
    }
    // Leaving a file returns -1 once, and the next call loads the following file.
    ++fileIndex_;
    loaded_ = false;
    content_.clear();
    records_.clear();
    return -1;
}

// Marks the current file as loaded with no records, so the next JVRead returns -1 for it and moves
// on; past the last file it does nothing.
int SourceJvLink::JVSkip() {
    if (!initialised_) {
        return -201;
    }
    if (!open_) {
        return -203;
    }
    if (fileIndex_ < files_.size()) {
        // The next read ends the file.
        loaded_ = true;
        content_.clear();
        records_.clear();
        recordIndex_ = 0;
    }
    return 0;
}

// Returns -503 when no file of the last open has that name; it also works after JVClose, which
// keeps the list of files.
int SourceJvLink::JVFiledelete(std::string_view fileName) {
    if (!initialised_) {
        return -201;
    }
    // Only a file of the last open can be named, so no other file is touched.
    bool found = false;
    for (const ServedFile& file : files_) {
        if (file.name == fileName) {
            found = true;
            std::error_code ec;
            fs::remove(file.copy, ec);
            if (ec) {
                return -502;
            }
        }
    }
    if (found && !countFile_.empty()) {
        // A deleted snapshot was not delivered: the next open serves it again.
        try {
            WriteFileAtomically(countFile_, std::to_string(countBefore_));
        } catch (const std::exception&) {
            return -502;
        }
        // Cleared so that a second delete in the same open does not write the count again.
        countFile_.clear();
    }
    return found ? 0 : -503;
}

// The path must name a file, not a folder, in a folder that exists; a bare file name is written in
// the current folder. Any pattern text gives a picture, because DrawSilks passes over words it
// does not understand.
int SourceJvLink::JVFukuFile(std::string_view pattern, std::string_view filePath) {
    if (filePath.empty()) {
        return -118;
    }
    fs::path path{std::string(filePath)};
    std::error_code ec;
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (!path.has_filename() || fs::is_directory(path, ec) || !fs::is_directory(folder, ec)) {
        return -118;
    }
    try {
        WriteFileAtomically(path.string(), SilksBmp(DrawSilks(pattern)));
    } catch (const std::exception&) {
        return -502;
    }
    return 0;
}

int SourceJvLink::JVClose() {
    open_ = false;
    // The file list is kept for JVFiledelete; moving fileIndex_ past it ends the reading.
    fileIndex_ = files_.size();
    loaded_ = false;
    content_.clear();
    records_.clear();
    recordIndex_ = 0;
    return 0;
}

namespace {

// The delivered-snapshot counts of the save folder: race key and file.
std::vector<std::pair<std::string, fs::path>> CountFiles(const StandInSettings& settings) {
    // Only twelve-digit names with the .count extension are taken, sorted by key; an iteration
    // error stops the loop and returns what was found so far.
    std::vector<std::pair<std::string, fs::path>> counts;
    std::error_code ec;
    fs::directory_iterator it(fs::path(settings.save) / kRaceSpec, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string key = it->path().stem().string();
        if (it->path().extension() == ".count" && key.size() == 12 && AllDigits(key)) {
            counts.emplace_back(key, it->path());
        }
    }
    std::sort(counts.begin(), counts.end());
    return counts;
}

} // namespace

// For each race key, gives the delivered count capped at the number of snapshots now in the source
// folder, together with that number; malformed count files are left out.
std::vector<ServedSnapshots> SnapshotsServed(const std::string& home) {
    StandInSettings settings = ReadStandInSettings(home);
    std::vector<ServedSnapshots> served;
    for (const auto& [key, file] : CountFiles(settings)) {
        std::optional<std::string> count = ReadFileBytes(file.string());
        if (!count || count->empty() || count->size() > 6 || !AllDigits(*count)) {
            continue;
        }
        int total = static_cast<int>(TextFiles(fs::path(settings.source) / kRaceSpec / key).size());
        served.push_back({key, std::min(Number(*count), total), total});
    }
    return served;
}

// Removing the count files makes the next open of each race key serve its first snapshot again;
// the first failed removal throws and leaves the later files in place.
void RestartSnapshots(const std::string& home) {
    for (const auto& [key, file] : CountFiles(ReadStandInSettings(home))) {
        std::error_code ec;
        fs::remove(file, ec);
        if (ec) {
            throw std::runtime_error(file.string() + ": cannot delete: " + ec.message());
        }
    }
}

std::unique_ptr<JvLink> OpenJvLink(const std::string& home) {
    return std::make_unique<SourceJvLink>(home);
}

} // namespace pw
