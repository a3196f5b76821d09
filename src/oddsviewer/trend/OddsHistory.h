#pragma once
// The stored records of one bet type of a race, as the odds movement reads
// them: the ".odz" history and the ".txt" latest file together, each
// announcement time once, and the odds after the close of sales apart.

#include "records/layout/FieldLayout.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

// One record of a bet type's files.
struct HistoryRecord {
    std::string_view line; // the record without CR LF; empty once the files are let go
    std::string at;        // race year + announcement month, day, hour, minute; "" without a time
    int minute = 0;        // minutes from midnight of the race day, when it has a time
    char kind = '1';       // data kind
    // The record's vote totals asked for by Read, in that order (RecordNumber).
    std::array<std::optional<long long>, 3> totals{};
};

class OddsHistory {
public:
    OddsHistory() = default;
    // The records point into the files' bytes held here.
    OddsHistory(const OddsHistory&) = delete;
    OddsHistory& operator=(const OddsHistory&) = delete;

    // Reads denDir + prefix + race key + ".odz", then ".txt" (either may be
    // missing). Kept: whole records of recordId (O1..O6) of the race, of
    // data kind "1" or "2" (odds during sales, with an announcement time)
    // or "3", "4", "5", "9" (after the close); anything else is passed over.
    // Of the records of one time the last read stays, so the latest file
    // wins over the history.
    // The fields `totals` (at most three) are read from every record kept.
    void Read(const std::string& denDir, std::string_view recordId, int lineLength,
              const std::string& raceKey, std::span<const FieldLayout* const> totals = {});
    // Lets the files' bytes go: the records keep their times, kinds and
    // totals; their lines become empty.
    void LetGo();

    // The odds during sales, in time order, one per time.
    const std::vector<HistoryRecord>& Sales() const { return sales_; }
    // The odds after the close: of several, the latest stage (the highest
    // data kind; of equal kinds the last read). Nothing when sales have not
    // closed.
    const std::optional<HistoryRecord>& Final() const { return final_; }
    // The latest time of the records after the close (the close announced
    // with a time); "" when none has one.
    const std::string& CloseAt() const { return closeAt_; }
    int CloseMinute() const { return closeMinute_; }
    // The last record during sales announced at or before the minute (all
    // of them when minute is nothing); nullptr when there is none.
    const HistoryRecord* InForce(std::optional<int> minute) const;

private:
    void Take(std::string_view bytes, std::string_view recordId, int lineLength, const std::string& raceKey,
              std::span<const FieldLayout* const> totals);

    std::string odz_;
    std::string txt_;
    std::vector<HistoryRecord> sales_;
    std::optional<HistoryRecord> final_;
    std::string closeAt_;
    int closeMinute_ = 0;
};

// Entry n of a field of a record line of digits: its number when it is
// above 0; nothing for blanks, zeros, cancelled or damaged fields, or a
// line too short for it.
std::optional<long long> RecordNumber(std::string_view line, const FieldLayout& field, int n = 1);

// The bytes of entry n of a field, what the line holds of them, for fields
// of ASCII text (digits, odds): no double-byte character needs keeping whole
// there, a damaged one fails their checks.
std::string_view EntryBytes(std::string_view line, const FieldLayout& field, int n = 1);

// Minutes from midnight of the race day (race key yyyymmdd...) of an
// announcement (race year + month, day, hour, minute, 12 digits); nothing
// for a time that is not a date and time of day. An announcement in a month
// far after the race's belongs to the year before (sales of a race early in
// January that opened in December).
std::optional<int> AnnouncementMinute(std::string_view raceKey, std::string_view at);

} // namespace pw
