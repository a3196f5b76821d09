#pragma once
// The JV-Link the program uses on this platform: it serves JV-Data from a
// source folder (StandInSettings.h) with the operations and return codes of
// the data service's control.
//
// Accumulated data (JVOpen "RACE", "RCVN", "BLOD"): every SOURCE/<spec>/*.txt
// file is one downloaded file, served in file-name order. JVOpen lists them,
// JVStatus copies one file per call into SAVE/<spec>/ (files whose copy is
// already there unchanged need no copying), and JVRead serves the records of
// the copies once all are copied: one record per call, -1 after the last
// record of each file, 0 after the last file. A copy holding a record whose
// length does not fit its record id (or an unknown id) is a damaged file:
// JVRead answers -403 naming it, and JVFiledelete removes the copy.
//
// Real-time data (JVRTOpen "0B11" .. "0B17" with a date yyyymmdd, "0B30" with
// a race key): no download; the files of SOURCE/<spec>/<key>/ are served at
// once. For "0B30" each open serves one snapshot file of the race, the next
// one at every open (the count is kept in SAVE/0B30/<key>.count across program
// runs), and the last one again once all were delivered. JVFiledelete of the
// snapshot served by the last open takes its delivery back, so the next open
// serves it again. RestartSnapshots starts every race from its first
// snapshot again.

#include "jvlink/JvLink.h"
#include "jvlink/StandInSettings.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pw {

class SourceJvLink final : public JvLink {
public:
    // The stand-in of a home folder; its settings are read from the home's
    // "JVLinkStandIn.ini" now and again at every JVInit.
    explicit SourceJvLink(std::string home);

    int JVInit(std::string_view softwareId) override;
    // There are no windows to show: makes sure the save folder exists.
    // 0, or -100 when it cannot be created.
    int JVSetUIProperties() override;
    std::string SavePath() const override;
    std::string Version() const override;

    int JVOpen(std::string_view dataspec, std::string_view fromtime, int option, int& readcount,
               int& downloadcount, std::string& lastFileTimestamp) override;
    int JVRTOpen(std::string_view dataspec, std::string_view key) override;
    int JVStatus() override;
    int JVRead(std::string& buffer, int& size, std::string& fileName) override;
    int JVSkip() override;
    int JVFiledelete(std::string_view fileName) override;
    // 0 when the picture was written (any text gives a picture); -118 for an
    // invalid path (empty, a folder, or in a folder that does not exist);
    // -502 when the file cannot be written.
    int JVFukuFile(std::string_view pattern, std::string_view filePath) override;
    int JVClose() override;

private:
    struct ServedFile {
        std::string name;   // the file name JVRead reports
        std::string source; // the file in the source folder
        std::string copy;   // its copy in the save folder
    };

    int StartOpen() const;
    void ResetServing();
    int LoadCurrentFile();

    std::string home_;
    StandInSettings settings_;
    bool initialised_ = false;
    bool open_ = false;

    std::string countFile_;         // the delivered-snapshot count the last 0B30 open raised
    int countBefore_ = 0;           // its value before that open
    std::vector<ServedFile> files_; // the files of the open, in serving order
    std::vector<size_t> toCopy_;    // indexes of files_ still to copy
    size_t copied_ = 0;             // entries of toCopy_ copied so far
    int copyError_ = 0;             // negative once a copy failed

    size_t fileIndex_ = 0; // the file being read
    bool loaded_ = false;  // content_/records_ hold files_[fileIndex_]
    std::string content_;
    std::vector<std::pair<size_t, size_t>> records_; // offset and length of each record
    size_t recordIndex_ = 0;
};

// The odds snapshots (0B30) of a race the stand-in of a home served so far,
// and how many its source holds.
struct ServedSnapshots {
    std::string raceKey;
    int served = 0;
    int total = 0;
};
// Every race with served snapshots, by race key.
std::vector<ServedSnapshots> SnapshotsServed(const std::string& home);
// Forgets which snapshots were served: every race starts again from its
// first one, so a store emptied and downloaded again rebuilds its odds
// histories. Throws std::runtime_error naming a count that cannot be removed.
void RestartSnapshots(const std::string& home);

// The program's JV-Link for a home folder.
std::unique_ptr<JvLink> OpenJvLink(const std::string& home);

} // namespace pw
