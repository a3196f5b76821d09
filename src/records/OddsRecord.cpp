/*
 * Holds one record line taken from an odds file and reads its header from fixed positions. Jv_Open
 * takes the file's last whole record. Jv_Open_AUTO prefers the ".txt" file of a stem and falls
 * back to ".odz". Jv_Open_Time picks a record by announcement time. Every success passes through
 * Take or Assign into Taken, which sets file_ and runners_ and then calls Opened. Every failure
 * goes through Close, which resets both values and also calls Opened, so Opened runs after each
 * open attempt.
 */
#include "records/OddsRecord.h"

#include "records/OddsLines.h"
#include "records/layout/RecordField.h"
#include "text/FileIO.h"
#include "text/Sjis.h"
#include "text/Trim.h"
#include "text/Val.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

namespace pw {

namespace {

// Header positions, the same in every odds record.
constexpr int kRaceYearPos = 12;
constexpr int kAnnouncedPos = 28; // month, day, hour, minute
constexpr int kRegisteredPos = 36;

// Race year and announcement month, day, hour and minute of a record line.
std::string AnnouncedAt(std::string_view line) {
    // The key is 12 bytes, the race year followed by month, day, hour and minute. It is compared
    // as a string, so it orders the same way as the time only when both have this form.
    std::string key(SjisBytes(line, kRaceYearPos, 4));
    key += SjisBytes(line, kAnnouncedPos, 8);
    return key;
}

// The bytes of a store file unless it is missing or shorter than half a
// record.
std::optional<std::string> ReadOddsFile(const std::string& path, int lineLength) {
    auto bytes = ReadFileBytes(path);
    // A file shorter than half a record is treated as missing.
    if (bytes && bytes->size() * 2 < static_cast<size_t>(lineLength)) {
        bytes.reset();
    }
    return bytes;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

OddsRecord::OddsRecord(std::string denDir, int lineLength, int maxHorse)
    : denDir_(std::move(denDir)), lineLength_(lineLength), maxHorse_(maxHorse) {}

std::string OddsRecord::OddsTime() const {
    // Hour and minute sit 4 and 6 bytes into the announcement field.
    return file_ ? Text(kAnnouncedPos + 4, 2) + ":" + Text(kAnnouncedPos + 6, 2) : std::string();
}

std::string OddsRecord::OddsDate() const {
    return file_ ? Text(kAnnouncedPos, 2) + "/" + Text(kAnnouncedPos + 2, 2) : std::string();
}

std::string OddsRecord::GetOdds() const {
    return file_ ? Text(kAnnouncedPos + 4, 4) : std::string();
}

std::string OddsRecord::Tosu() const {
    return file_ ? Text(kRegisteredPos, 2) : std::string();
}

std::string OddsRecord::GetOddsDate() const {
    return file_ ? FromSjis(AnnouncedAt(Line())) : std::string();
}

void OddsRecord::Jv_Open(const std::string& path) {
    TakeLast(ReadFileBytes(path));
}

void OddsRecord::TakeLast(std::optional<std::string> bytes) {
    // This applies the same half-record rule as ReadOddsFile, to bytes read elsewhere.
    if (bytes && bytes->size() * 2 < static_cast<size_t>(lineLength_)) {
        bytes.reset();
    }
    std::optional<std::string_view> last;
    if (bytes) {
        // The callback never stops the walk, so last ends on the file's final record.
        ForEachOddsRecord(*bytes, lineLength_, [&](std::string_view line) {
            last = line;
            return true;
        });
    }
    if (last) {
        Take(std::move(*bytes), *last);
    } else {
        Close();
    }
}

void OddsRecord::Jv_Open_AUTO(const std::string& stem) {
    std::string txt = StemPath(stem, ".txt");
    std::string odz = StemPath(stem, ".odz");
    if (txt.empty()) {
        Close();
        return;
    }
    // The ".txt" file is read first and asked after only when it could not
    // be read: a missing one gives way to the history.
    std::optional<std::string> bytes = ReadFileBytes(txt);
    // The history is used only when the ".txt" file is absent. A ".txt" file that exists but
    // cannot be read goes to TakeLast empty and closes.
    if (!bytes && !IsFile(txt)) {
        Jv_Open(odz);
    } else {
        TakeLast(std::move(bytes));
    }
}

void OddsRecord::Jv_Open_Time(const std::string& stem, const std::string& time) {
    // A blank time falls back to the newest record.
    std::string t = std::string(TrimSpaces(time));
    if (t.empty()) {
        Jv_Open_AUTO(stem);
        return;
    }
    std::string odz = StemPath(stem, ".odz");
    std::string txt = StemPath(stem, ".txt");
    std::optional<std::string> bytes;
    if (!odz.empty()) {
        // An existing ".odz" file is preferred; otherwise the ".txt" file is read. When the stem
        // is rejected, bytes stays empty and the record closes.
        bytes = ReadOddsFile(IsFile(odz) ? odz : txt, lineLength_);
    }
    std::optional<std::string_view> picked;
    if (bytes) {
        ForEachOddsRecord(*bytes, lineLength_, [&](std::string_view line) {
            // The walk stops at the first record announced after t, so picked is the last record
            // before it. With times 1000, 1010 and 1020 and t 1015, it picks 1010 and stops at
            // 1020.
            bool due = AnnouncedAt(line) <= t;
            if (due || !picked) {
                picked = line; // the first record stands when all are later
            }
            return due;
        });
    }
    if (picked) {
        Take(std::move(*bytes), *picked);
    } else {
        Close();
    }
}

std::string_view OddsRecord::Bytes(const FieldLayout& field, int n) const {
    // An entry number the field lacks gives an empty view, not a read from the line.
    return field.HasEntry(n) ? FieldBytes(Line(), field, n) : std::string_view();
}

std::string OddsRecord::Text(int pos, int len) const {
    return record_.Text(pos, len);
}

void OddsRecord::AddHeader(PropertyList& list) const {
    list.emplace_back("File", FlagText(file_));
    list.emplace_back("OddsTime", OddsTime());
    list.emplace_back("OddsDate", OddsDate());
    list.emplace_back("GetOdds", GetOdds());
    list.emplace_back("Tosu", Tosu());
    list.emplace_back("GetOddsDate", GetOddsDate());
}

void OddsRecord::AddRanking(PropertyList& list, const OddsRanking& ranking) const {
    if (ranking.Size() == 0) {
        return; // not ranked
    }
    // Rank is listed for each runner up to runners_, and RankUma for each ranked position.
    for (int h = 1; h <= runners_; ++h) {
        list.emplace_back(IndexName("Rank", h), std::to_string(ranking.Rank(h)));
    }
    for (int k = 1; k <= ranking.Size(); ++k) {
        list.emplace_back(IndexName("RankUma", k), std::to_string(ranking.At(k)));
    }
}

std::string OddsRecord::IndexName(std::string_view name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

std::string OddsRecord::IndexName(std::string_view name, int a, int b) {
    return std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
}

void OddsRecord::Take(std::string bytes, std::string_view line) {
    // When the record starts at the front of the file's bytes, the buffer is cut to the record and
    // kept instead of copied.
    if (line.data() == bytes.data()) {
        bytes.resize(line.size()); // the file is this one record: no copy
        record_.Assign(std::move(bytes));
    } else {
        record_.Assign(std::string(line));
    }
    Taken();
}

void OddsRecord::Assign(std::string record) {
    record_.Assign(std::move(record));
    Taken();
}

void OddsRecord::Taken() {
    file_ = true;
    // The runner count comes from the header, clamped to 0..maxHorse_, so a damaged count never
    // exceeds the field's entries.
    int runners = static_cast<int>(Val(SjisBytes(Line(), kRegisteredPos, 2)));
    runners_ = std::clamp(runners, 0, maxHorse_);
    Opened();
}

void OddsRecord::Close() {
    record_.Clear();
    file_ = false;
    runners_ = 0;
    Opened();
}

std::string OddsRecord::StemPath(const std::string& stem, const char* extension) const {
    // A stem containing '/' or NUL gives "", which the openers treat as no file.
    if (stem.find('/') != std::string::npos || stem.find('\0') != std::string::npos) {
        return {};
    }
    return denDir_ + stem + extension;
}

} // namespace pw
