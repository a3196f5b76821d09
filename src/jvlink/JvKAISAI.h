#pragma once
// The meeting download: the current week's accumulated data of one data
// specification ("RACE", "RCVN" or "BLOD"), filed record by record into the
// local store.

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "jvlink/StoreBatch.h"
#include "jvlink/StoreNames.h"

namespace pw {

class JvLink;
class Messages;
class Progress;

// How a download ended, for callers without a status bar.
enum class DownloadStatus {
    Done,         // all data read
    NoData,       // the data service has nothing for the request
    OpenFailed,   // JVOpen or JVRTOpen failed
    StatusFailed, // JVStatus failed while the data were downloaded
    ReadFailed,   // JVRead failed
    DamagedFile,  // a damaged downloaded file was deleted
    FileError,    // a store file could not be read, written or deleted
};

struct DownloadResult {
    DownloadStatus status = DownloadStatus::Done;
    int code = 0;       // the JV-Link result behind OpenFailed, StatusFailed, ReadFailed, DamagedFile
    std::string detail; // what went wrong, naming the file or request
    int skipped = 0;    // records refused for a field that cannot name a store file, or of the wrong length
    // What the download stored: the store files of its races (race card,
    // odds, payouts, ...) and of its runners, each named once. A race is
    // named by its race key; a runner by its race key and horse number.
    std::set<std::string> races = {};
    std::set<std::string> runners = {};

    bool Ok() const { return status == DownloadStatus::Done || status == DownloadStatus::NoData; }
};

// Today in the local time zone.
std::chrono::year_month_day LocalToday();

// The fromtime of the meeting download: 1 January 00:00:00 of this year
// ("yyyy0101000000"), or of the previous year from 1 to 3 January.
std::string KaisaiFromTime(std::chrono::year_month_day today);

class JvKAISAI {
public:
    // denDir is the race data folder, ending with "/".
    JvKAISAI(JvLink& jvLink, Progress& progress, Messages& messages, std::string denDir);

    // One complete download of the data specification: "RACE" files race
    // cards, runners, payouts and odds into the race data folder; "RCVN" the
    // master data of the runners into its RCOV folder, with their runner
    // files and silks pictures; "BLOD" the breeding horses into RCOV
    // sub folders. Progress texts go to panels 4 and 5, file errors and
    // damaged files to Messages.
    //
    // The download holds the lock of the race data folder for its whole run
    // (waiting while another download holds it) and first removes the
    // temporary files a killed write of the program left in the folders it
    // writes. The store files are written when the reading ends, each once
    // with its final content, in the order of their first record; the new
    // contents beyond the memory budget wait in a spool file meanwhile. A
    // horse's runner file holds each race once, with the record delivered
    // last, newest race first. A download stopped by a damaged file or a
    // file error writes what it read before, except the runner file of the
    // horse whose records were arriving, which keeps its stored runs.
    DownloadResult JvOpen(std::string_view dataspec);
    DownloadResult JvOpen(std::string_view dataspec, std::chrono::year_month_day today);

    // Files one record into folder (ending with "/") under the name of its
    // fields, for the download under way (its files are written when it
    // ends): a withdrawn record (data kind "0") deletes the file, a new
    // record creates it, and a stored record is replaced only by one with a
    // strictly later creation date. Early entries (RA, SE of data kind "1")
    // are ignored; records whose fields cannot name a store file, or whose
    // length is not the one of their id, are counted as skipped. A file
    // error is shown through Messages and stops the download.
    void StoreRecord(std::string_view record, const std::string& folder);

    // True once a file error has stopped the download.
    bool Stopped() const { return stop_; }

    // The memory the new contents of the store files may take before they
    // wait in the spool (StoreBatch::kDefaultMemoryBudget unless set), and
    // the most they took in the last download.
    void SetMemoryBudget(std::size_t bytes) { memoryBudget_ = bytes; }
    std::size_t PeakHeldBytes() const { return batch_.PeakHeldBytes(); }

    // Called once when the download has to wait for another one that holds
    // the race data folder.
    void OnWaitForStore(std::function<void()> notice) { onWait_ = std::move(notice); }

private:
    DownloadResult ReadLoop(std::string_view dataspec, int readcount);
    void HandleRecord(std::string_view dataspec, std::string_view record);
    void WriteRunnerRecord(std::string_view record);
    void DrawSilks(std::string_view record);
    void ShowFileError(const std::string& path, const std::exception& error);
    void WriteStore();

    JvLink& jv_;
    Progress& progress_;
    Messages& messages_;
    std::string denDir_;
    std::string rcovDir_;
    bool stop_ = false;
    DownloadResult fileError_;
    int skipped_ = 0;
    std::set<std::string> races_;   // race keys of the race cards read
    std::set<std::string> runners_; // race keys with horse numbers of the runners read
    StoreBatch batch_;              // the files this download changes
    std::size_t memoryBudget_ = StoreBatch::kDefaultMemoryBudget;
    std::string runner_;                // the runner file of the horse whose records are arriving
    std::set<std::string> runnersSeen_; // runner files begun in this download
    std::function<void()> onWait_;
};

} // namespace pw
