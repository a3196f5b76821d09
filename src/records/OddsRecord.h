#pragma once
// The common part of the six odds record classes: opening an odds file of the
// race data folder (the latest snapshot, or the snapshot in force at a time),
// the header fields every odds record has, and the runner count.

#include "records/OddsRanking.h"
#include "records/RecordFile.h"
#include "records/layout/FieldLayout.h"

#include <optional>
#include <string>
#include <string_view>

namespace pw {

class OddsRecord {
public:
    virtual ~OddsRecord() = default;

    // True after a successful open.
    bool File() const { return file_; }

    // Announcement hour and minute, "hh:mm".
    std::string OddsTime() const;
    // Announcement month and day, "mm/dd".
    std::string OddsDate() const;
    // Announcement hour and minute, "hhmm".
    std::string GetOdds() const;
    // Registered runners as stored (2 characters).
    std::string Tosu() const;
    // Race year, announcement month, day, hour and minute: 12 digits.
    std::string GetOddsDate() const;

    // The registered runners as a number, the upper bound of horse numbers;
    // 0 when closed. A damaged count is held to the record's horse range.
    int RunnerCount() const { return runners_; }

    // Opens a file by its full path and takes its last record. A missing
    // file, an empty one or one shorter than half a record leaves the instance
    // closed (File false). Only whole records (lines of the record length)
    // count: stray bytes or a record cut short at the end of the file leave
    // the last whole record current.
    void Jv_Open(const std::string& path);
    // The last record of race data folder + stem + ".txt", or, when that file
    // does not exist, of stem + ".odz".
    void Jv_Open_AUTO(const std::string& stem);
    // The snapshot in force at time (12 digits: year, month, day, hour,
    // minute) of stem + ".odz", or of stem + ".txt" when there is no history:
    // the last whole record announced at or before the time, or the first
    // whole record when all are later. An empty time is Jv_Open_AUTO.
    void Jv_Open_Time(const std::string& stem, const std::string& time);
    // Makes a record held in memory (one line without CR LF, as read from an
    // odds file) current, as the open of a file holding only that record
    // would.
    void Assign(std::string record);

    // Every property of the record as name/value pairs (see each class).
    virtual PropertyList Properties() const = 0;

    // The race data folder the stems are relative to.
    const std::string& DenDir() const { return denDir_; }

protected:
    // lineLength counts the CR LF; maxHorse is the highest horse number the
    // record holds entries for.
    OddsRecord(std::string denDir, int lineLength, int maxHorse);
    OddsRecord(const OddsRecord&) = default;
    OddsRecord& operator=(const OddsRecord&) = default;

    // Called after every open, successful or not, to rebuild per-record
    // state.
    virtual void Opened() {}

    // The current record (without CR LF); empty when closed.
    std::string_view Line() const { return record_.Bytes(); }
    // Entry n of a field of the record, as bytes; nothing when the record is
    // too short.
    std::string_view Bytes(const FieldLayout& field, int n = 1) const;
    // The field at a 1-based byte position, as text.
    std::string Text(int pos, int len) const;

    // File, OddsTime, OddsDate, GetOdds, Tosu and GetOddsDate.
    void AddHeader(PropertyList& list) const;
    // Rank(h) for every runner and RankUma(k) for every ranked position;
    // nothing before the horses are ranked.
    void AddRanking(PropertyList& list, const OddsRanking& ranking) const;
    // "Name(i)" and "Name(a,b)".
    static std::string IndexName(std::string_view name, int i);
    static std::string IndexName(std::string_view name, int a, int b);

private:
    // Takes the last record of a file's bytes (none, or fewer than half a
    // record: closed).
    void TakeLast(std::optional<std::string> bytes);
    // Makes the line, a part of the file's bytes, the current record.
    void Take(std::string bytes, std::string_view line);
    // Sets the state of a record just made current.
    void Taken();
    void Close();
    // The path of stem + extension in the race data folder, or "" for a stem
    // that would leave the folder.
    std::string StemPath(const std::string& stem, const char* extension) const;

    std::string denDir_;
    int lineLength_;
    int maxHorse_;
    RecordBuffer record_;
    bool file_ = false;
    int runners_ = 0;
};

} // namespace pw
