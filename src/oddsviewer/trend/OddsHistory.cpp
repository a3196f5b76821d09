/*
 * Reads one bet type's odds records for a race from its history file and its latest file. It
 * splits them into records made during sales and one record after the close. Read clears all
 * state, holds both files' bytes in odz_ and txt_, and Take scans each file. HistoryRecord::line
 * views point into those strings, so they last only until LetGo or the next Read. Sales records
 * are stably sorted by minute and reduced to one per minute, which lets InForce binary-search
 * them.
 */
#include "oddsviewer/trend/OddsHistory.h"

#include "jvlink/JvFileHead.h"
#include "records/OddsLines.h"
#include "text/Digits.h"
#include "text/FileIO.h"

#include <algorithm>
#include <chrono>

namespace pw {
namespace {

// Header positions (0-based) of every odds record.
constexpr size_t kKindPos = 2;
constexpr size_t kYearPos = 11;      // 開催年, 4
constexpr size_t kMonthDayPos = 15;  // 開催月日, 4
constexpr size_t kTrackPos = 19;     // 競馬場コード, 2
constexpr size_t kRaceNoPos = 25;    // レース番号, 2
constexpr size_t kAnnouncedPos = 27; // 発表月日時分, 8
// The header checks need these 35 bytes.
constexpr size_t kHeaderLength = kAnnouncedPos + 8;

// A record of the race: its id and race key as the file's name says.
bool IsOfRace(std::string_view line, std::string_view recordId, std::string_view raceKey) {
    // Race key characters 0-3 year, 4-7 month-day, 8-9 track and 10-11 race number must match the
    // header, so raceKey needs at least 12 characters.
    return line.size() >= kHeaderLength && line.substr(0, 2) == recordId &&
           line.substr(kYearPos, 4) == raceKey.substr(0, 4) &&
           line.substr(kMonthDayPos, 4) == raceKey.substr(4, 4) &&
           line.substr(kTrackPos, 2) == raceKey.substr(8, 2) &&
           line.substr(kRaceNoPos, 2) == raceKey.substr(10, 2);
}

bool IsSale(char kind) {
    return kind == '1' || kind == '2';
}

bool IsClosed(char kind) {
    return kind == '3' || kind == '4' || kind == '5' || kind == '9';
}

} // namespace

std::string_view EntryBytes(std::string_view line, const FieldLayout& field, int n) {
    // Position is 1-based. An entry the field does not have maps to the line's end and so yields
    // an empty view.
    const size_t pos = field.HasEntry(n) ? static_cast<size_t>(field.Position(n) - 1) : line.size();
    return pos < line.size() ? line.substr(pos, static_cast<size_t>(field.length)) : std::string_view();
}

std::optional<long long> RecordNumber(std::string_view line, const FieldLayout& field, int n) {
    const std::string_view bytes = EntryBytes(line, field, n);
    // A short or partial entry fails the length check. The 18-digit cap keeps the value inside
    // long long, and zero gives nothing.
    if (static_cast<int>(bytes.size()) != field.length || !IsDigits(bytes) || bytes.size() > 18) {
        return std::nullopt;
    }
    long long value = 0;
    for (char c : bytes) {
        value = value * 10 + (c - '0');
    }
    return value > 0 ? std::optional<long long>(value) : std::nullopt;
}

std::optional<int> AnnouncementMinute(std::string_view raceKey, std::string_view at) {
    using namespace std::chrono;
    // at is 12 digits: year, month, day, hour, minute.
    if (!IsDigits(at, 12) || raceKey.size() < 8 || !IsDigits(raceKey.substr(0, 8))) {
        return std::nullopt;
    }
    auto number = [](std::string_view digits) {
        int n = 0;
        for (char c : digits) {
            n = n * 10 + (c - '0');
        }
        return n;
    };
    const year_month_day race{year{number(raceKey.substr(0, 4))},
                              month{static_cast<unsigned>(number(raceKey.substr(4, 2)))},
                              day{static_cast<unsigned>(number(raceKey.substr(6, 2)))}};
    year y{number(at.substr(0, 4))};
    const month m{static_cast<unsigned>(number(at.substr(4, 2)))};
    const day d{static_cast<unsigned>(number(at.substr(6, 2)))};
    const int hour = number(at.substr(8, 2));
    const int minute = number(at.substr(10, 2));
    if (!race.ok() || !year_month_day{y, m, d}.ok() || hour > 23 || minute > 59) {
        return std::nullopt;
    }
    // For a race on 20250105, an announcement in month 12 is 11 months later, which is more than
    // 6, so it is dated 2024.
    if (m > race.month() && static_cast<unsigned>(m) - static_cast<unsigned>(race.month()) > 6) {
        --y;
    }
    const year_month_day announced{y, m, d};
    // Checked again because the year changed: Feb 29 may not exist in the year before.
    if (!announced.ok()) {
        return std::nullopt;
    }
    const auto days = (sys_days{announced} - sys_days{race}).count();
    // Can be negative: an announcement at 10:00 on 2024-12-28 for a race on 2025-01-05 is -8 days,
    // giving -11520 + 600 = -10920. At 10:30 on race day it is 630.
    return static_cast<int>(days) * 24 * 60 + hour * 60 + minute;
}

void OddsHistory::Read(const std::string& denDir, std::string_view recordId, int lineLength,
                       const std::string& raceKey, std::span<const FieldLayout* const> totals) {
    sales_.clear();
    final_.reset();
    closeAt_.clear();
    closeMinute_ = 0;
    const std::string stem = denDir + JvFileHead(recordId) + raceKey;
    // A missing file reads as empty and adds no records.
    odz_ = ReadFileBytes(stem + ".odz").value_or(std::string());
    txt_ = ReadFileBytes(stem + ".txt").value_or(std::string());
    // The history is taken before the latest file, so with the stable sort and last-wins rule the
    // latest file's record survives at an equal minute.
    Take(odz_, recordId, lineLength, raceKey, totals);
    Take(txt_, recordId, lineLength, raceKey, totals);
    // In time order, one record a time: of equal times the last read.
    std::stable_sort(sales_.begin(), sales_.end(),
                     [](const HistoryRecord& a, const HistoryRecord& b) { return a.minute < b.minute; });
    std::vector<HistoryRecord> unique;
    unique.reserve(sales_.size());
    for (HistoryRecord& r : sales_) {
        if (!unique.empty() && unique.back().minute == r.minute) {
            unique.back() = std::move(r);
        } else {
            unique.push_back(std::move(r));
        }
    }
    sales_ = std::move(unique);
}

void OddsHistory::LetGo() {
    for (HistoryRecord& r : sales_) {
        // The views are cleared before the strings they point into are released.
        r.line = {};
    }
    if (final_) {
        final_->line = {};
    }
    // Assigned fresh strings so the buffers are given up rather than only emptied.
    odz_ = std::string();
    txt_ = std::string();
}

void OddsHistory::Take(std::string_view bytes, std::string_view recordId, int lineLength,
                       const std::string& raceKey, std::span<const FieldLayout* const> totals) {
    ForEachOddsRecord(bytes, lineLength, [&](std::string_view line) {
        if (!IsOfRace(line, recordId, raceKey)) {
            return true;
        }
        HistoryRecord r;
        r.line = line;
        r.kind = line[kKindPos];
        // Only as many totals as both `totals` and the record's three slots allow.
        for (size_t k = 0; k < totals.size() && k < r.totals.size(); ++k) {
            r.totals[k] = RecordNumber(line, *totals[k]);
        }
        // Race year from the header plus the 8-digit announcement gives the 12 digits
        // AnnouncementMinute needs.
        std::string at = std::string(line.substr(kYearPos, 4)) + std::string(line.substr(kAnnouncedPos, 8));
        std::optional<int> minute = AnnouncementMinute(raceKey, at);
        if (minute) {
            r.at = std::move(at);
            r.minute = *minute;
        }
        // A sales record without a valid time is dropped. A close record is kept even without one.
        if (IsSale(r.kind) && minute) {
            sales_.push_back(std::move(r));
        } else if (IsClosed(r.kind)) {
            // closeAt_ follows the latest timed close, separately from final_, which keeps the
            // highest kind (ties go to the later read, because of >=).
            if (minute && (closeAt_.empty() || *minute > closeMinute_)) {
                closeAt_ = r.at;
                closeMinute_ = *minute;
            }
            if (!final_ || r.kind >= final_->kind) {
                final_ = std::move(r);
            }
        }
        return true;
    });
}

const HistoryRecord* OddsHistory::InForce(std::optional<int> minute) const {
    if (!minute) {
        return sales_.empty() ? nullptr : &sales_.back();
    }
    // With sales at 600, 610 and 620, minute 615 finds 620 and returns 610. Minute 590 finds the
    // first record and returns nullptr.
    auto after = std::upper_bound(sales_.begin(), sales_.end(), *minute,
                                  [](int m, const HistoryRecord& r) { return m < r.minute; });
    return after == sales_.begin() ? nullptr : &*(after - 1);
}

} // namespace pw
