#pragma once
// The real-time download: odds, horse weights, payouts, data-mining
// forecasts, change notices and weather of one data specification and key,
// filed into the local store.

#include "jvlink/JvKAISAI.h"
#include "jvlink/StoreBatch.h"
#include "jvlink/StoreNames.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace pw {

class JvLink;
class Progress;

// Older lines an odds history keeps at most when it is rewritten.
inline constexpr int kMaxKeptOddsLines = 9999;

// The lines of an odds history (".odz" bytes) that survive the arrival of a
// new record of the race and bet type, in file order, each with its CR LF.
// With odzSave not 0 none survives. The new record's value is its
// announcement time (characters 28..35) during sales (data kind "1"), else
// its data kind; a line during sales survives when the value is greater than
// its announcement time, any other line when the value is greater than its
// data kind (text comparisons). Lines of data kind "0" are never kept, and
// at most kMaxKeptOddsLines lines are.
std::string KeptOddsLines(std::string_view odzBytes, std::string_view record, int odzSave);

class JvODDS {
public:
    // denDir is the race data folder, ending with "/"; odzSave the setting
    // OdzSave (not 0: a request replaces the odds history of a race).
    JvODDS(JvLink& jvLink, Progress& progress, std::string denDir, int odzSave);

    // One request: "0B30" with a race key files the odds O1..O6 on sale into
    // the odds histories ".odz"; "0B14" with a date files the weather files
    // (replaced by each request) and the change notices; "0B11", "0B12",
    // "0B13", "0B17" with a date file weights, payouts and data-mining
    // forecasts. Progress texts go to panels 4 and 5.
    //
    // The request holds the lock of the race data folder while it runs and
    // writes its store files when the reading ends, each once with its final
    // content. When a store file cannot be read or written, the downloaded
    // files of the request are deleted through JVFiledelete, so the data
    // service delivers them again at the next request.
    DownloadResult JvOpen(std::string_view dataspec, std::string_view key);

    // Called once when the request has to wait for another download that
    // holds the race data folder.
    void OnWaitForStore(std::function<void()> notice) { onWait_ = std::move(notice); }

    // Files one record under its real-time name in the race data folder: a
    // withdrawn record (data kind "0") deletes the file, a new record creates
    // it, and a stored record is replaced by one of the same or a later
    // creation date; the file is written when the request ends. Returns
    // false after a file error (the file is left as it was).
    bool StoreRealtime(std::string_view record);

private:
    void HandleRecord(std::string_view dataspec, std::string_view record);
    void WriteOdds(std::string_view record);
    void WriteWeather(std::string_view record);
    void NoteStoreError(const std::exception& error);

    JvLink& jv_;
    Progress& progress_;
    std::string denDir_;
    int odzSave_;
    StoreBatch batch_;             // the files this request changes
    std::set<std::string> begun_;  // odds and weather files rewritten by this request
    std::set<std::string> served_; // the downloaded files the request read
    DownloadResult storeError_;    // the first store error of the request
    int skipped_ = 0;              // records refused for their fields or length
    std::set<std::string> races_;  // race keys of the odds and race records read
    std::function<void()> onWait_;
};

} // namespace pw
