/*
 * Downloads the "RACE" data spec from 1 January of the current year and rebuilds Jvinfo.txt from
 * the RA records it brings. JvOpen opens the spec, polls JVStatus until all files are downloaded,
 * then ReadLoop reads records, collecting each RA record as a CR LF line and its race key, and
 * writes the list atomically at the end. Every path ends with JVClose and a final text in panel 5,
 * and the result carries the race keys for the report.
 */
#include "jvlink/JvINFO.h"

#include "jvlink/JvErrText.h"
#include "jvlink/JvLink.h"
#include "jvlink/StoreNames.h"
#include "shell/Folders.h"
#include "text/FileIO.h"
#include "text/Progress.h"

#include <set>

namespace pw {
namespace {

constexpr int kBufferSize = 120000;

// Panel 5 at the end: "ダウンロード終了" only when the list was written.
std::string EndText(const DownloadResult& result) {
    return result.Ok() ? "ダウンロード終了" : result.detail;
}

} // namespace

std::string InfoFromTime(std::chrono::year_month_day today) {
    // 2024-01-02 gives "20240101000000"; unlike KaisaiFromTime, early January does not step back a
    // year.
    return std::to_string(static_cast<int>(today.year())) + "0101000000";
}

JvINFO::JvINFO(JvLink& jvLink, Progress& progress, std::string home)
    : jv_(jvLink), progress_(progress), path_(HomePath(home, "Jvinfo.txt")) {}

DownloadResult JvINFO::JvOpen() {
    return JvOpen(LocalToday());
}

DownloadResult JvINFO::JvOpen(std::chrono::year_month_day today) {
    progress_.SetText(5, "ダウンロード");
    // Leftovers of a killed write of the list (or of the settings file).
    const std::string home = path_.substr(0, path_.rfind('/') + 1);
    RemoveLeftoverTemporaries(home.empty() ? "." : home);
    int readcount = 0;
    int downloadcount = 0;
    std::string lastFileTimestamp;
    int r = jv_.JVOpen("RACE", InfoFromTime(today), 2, readcount, downloadcount, lastFileTimestamp);
    // The list is emptied so that an older list does not remain; if that write fails, the result
    // becomes a FileError.
    if (r == -1) {
        // No race data this week: the list is empty.
        jv_.JVClose();
        DownloadResult result{DownloadStatus::NoData, r, "RACE: JVOpen: " + JvErrText(r)};
        try {
            WriteFileAtomically(path_, {});
        } catch (const std::exception& e) {
            result = {DownloadStatus::FileError, 0, e.what()};
        }
        progress_.SetText(5, EndText(result));
        return result;
    }
    if (r != 0) {
        jv_.JVClose();
        progress_.SetText(5, "JvOpenエラー:" + std::to_string(r));
        return {DownloadStatus::OpenFailed, r, "RACE: JVOpen: " + JvErrText(r)};
    }

    DownloadResult result;
    int s = 0;
    // With nothing to download, s stays 0 and reading starts at once.
    if (downloadcount > 0) {
        int last = -1;
        for (;;) {
            progress_.Pump();
            s = jv_.JVStatus();
            progress_.Pump();
            // Polling ends when every file is downloaded or the status reports an error.
            if (s == downloadcount || s < 0) {
                break;
            }
            // Nothing new yet: give the control a moment instead of asking at full speed.
            if (s == last) {
                // The pause happens only when the status has not moved since the previous poll.
                Wait(progress_, 10);
            }
            last = s;
        }
    }
    if (s < 0) {
        result = {DownloadStatus::StatusFailed, s, "RACE: JVStatus: " + JvErrText(s)};
    } else {
        result = ReadLoop();
    }
    jv_.JVClose();
    progress_.SetText(5, EndText(result));
    return result;
}

DownloadResult JvINFO::ReadLoop() {
    DownloadResult result;
    std::set<std::string> races;
    std::string list;
    std::string buffer;
    std::string fileName;
    for (;;) {
        progress_.Pump();
        int size = kBufferSize;
        int r = jv_.JVRead(buffer, size, fileName);
        if (r > 0) {
            if (buffer.starts_with("RA")) {
                const std::string_view record = RecordText(buffer);
                list.append(record).append("\r\n");
                // The race key follows the two-letter prefix of the name.
                if (const std::string name = StoreFileName(record); !name.empty()) {
                    // For "RA202405250601.txt" the race key is "202405250601".
                    races.insert(name.substr(2, 12));
                }
            } else {
                jv_.JVSkip();
            }
            continue;
        }
        // The damaged file is deleted and reading stops; the RA lines read so far are still
        // written below.
        if (r == -402 || r == -403) {
            jv_.JVFiledelete(fileName);
            result = {DownloadStatus::DamagedFile, r, "RACE: " + JvErrText(r) + ": " + fileName};
            break;
        }
        // -3 waits a second and retries, -1 moves on to the next file, 0 falls through and ends
        // the loop with an Ok result, and any other negative code is a read failure.
        if (r == -3) {
            Wait(progress_, 1000);
            continue;
        }
        if (r == -1) {
            continue;
        }
        if (r < 0) {
            result = {DownloadStatus::ReadFailed, r, "RACE: JVRead: " + JvErrText(r)};
        }
        break;
    }
    // The list is written even after a read failure, so it holds the RA records read up to that
    // point; a failed write replaces whatever result came before.
    try {
        WriteFileAtomically(path_, list);
    } catch (const std::exception& e) {
        result = {DownloadStatus::FileError, 0, e.what()};
    }
    result.races = std::move(races);
    return result;
}

} // namespace pw
