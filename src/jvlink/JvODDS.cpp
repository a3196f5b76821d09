/*
 * Reads one real-time request through JVRTOpen and JVRead and passes each record, by data
 * specification, to odds, weather or real-time filing. Every file change is gathered in a
 * StoreBatch that is committed once, after reading ends. The read loop remembers every downloaded
 * file it read; after any store error those files are deleted through JVFiledelete. Only the first
 * store error is kept, and it replaces a read result that is otherwise Ok.
 */
#include "jvlink/JvODDS.h"

#include "jvlink/JvErrText.h"
#include "jvlink/JvFileHead.h"
#include "jvlink/JvLink.h"
#include "jvlink/StoreLock.h"
#include "shell/Folders.h"
#include "text/Cvt.h"
#include "text/FileIO.h"
#include "text/Progress.h"
#include "text/Sjis.h"

namespace pw {
namespace {

constexpr int kBufferSize = 120000;

// Characters pos .. pos+length-1 (1-based) of a line, what is there of them.
std::string_view Part(std::string_view line, size_t pos, size_t length) {
    // A position past the end gives an empty view and a short line gives what it has, e.g.
    // Part("ABC", 2, 5) is "BC".
    return pos - 1 < line.size() ? line.substr(pos - 1, length) : std::string_view{};
}

bool IsOdds(std::string_view id) {
    return id.size() == 2 && id[0] == 'O' && id[1] >= '1' && id[1] <= '6';
}

} // namespace

std::string KeptOddsLines(std::string_view odzBytes, std::string_view record, int odzSave) {
    std::string kept;
    if (odzSave != 0) {
        return kept;
    }
    std::string_view kind = DataKind(record);
    std::string_view value = kind == "1" ? Part(record, 28, 8) : kind;
    int count = 0;
    // Once kMaxKeptOddsLines lines are kept, the remaining bytes are not examined.
    while (!odzBytes.empty() && count < kMaxKeptOddsLines) {
        size_t end = odzBytes.find("\r\n");
        std::string_view line = odzBytes.substr(0, end);
        // A last line without CR LF runs to the end of the bytes.
        odzBytes.remove_prefix(end == std::string_view::npos ? odzBytes.size() : end + 2);
        if (line.empty()) {
            continue;
        }
        std::string_view lineKind = DataKind(line);
        // Comparisons are textual, e.g. a new record of kind "3" keeps a line of kind "2" but
        // drops one of kind "3".
        bool survives = lineKind == "1" ? value > Part(line, 28, 8) : value > lineKind;
        if (survives && lineKind != "0") {
            kept.append(line).append("\r\n");
            ++count;
        }
    }
    return kept;
}

JvODDS::JvODDS(JvLink& jvLink, Progress& progress, std::string denDir, int odzSave)
    : jv_(jvLink), progress_(progress), denDir_(WithSlash(denDir)), odzSave_(odzSave) {}

DownloadResult JvODDS::JvOpen(std::string_view dataspec, std::string_view key) {
    // The state is reset here, so one object can serve successive requests.
    batch_ = StoreBatch(denDir_);
    begun_.clear();
    served_.clear();
    storeError_ = {};
    skipped_ = 0;
    races_.clear();
    MakeFolderTree(denDir_);
    IgnoreFileSizeSignal();
    // The lock is held from here until return, so it covers the cleanup, the reading and the
    // commit.
    StoreLock lock(denDir_, progress_, onWait_);
    RemoveLeftoverTemporaries(denDir_);
    int r = jv_.JVRTOpen(dataspec, key);
    if (r != 0) {
        jv_.JVClose();
        progress_.SetText(4, JvErrText(r));
        // A -1 from JVRTOpen gives NoData, which Ok() accepts.
        return {r == -1 ? DownloadStatus::NoData : DownloadStatus::OpenFailed, r,
                std::string(dataspec) + " " + std::string(key) + ": JVRTOpen: " + JvErrText(r)};
    }

    DownloadResult result;
    std::string buffer;
    std::string fileName;
    try {
        for (;;) {
            progress_.Pump();
            // JVRead takes the size by reference, so it is reset before each call.
            int size = kBufferSize;
            r = jv_.JVRead(buffer, size, fileName);
            if (r > 0) {
                served_.insert(fileName);
                HandleRecord(dataspec, RecordText(buffer));
                continue;
            }
            // Records read before the damaged file are still committed below.
            if (r == -402 || r == -403) {
                jv_.JVFiledelete(fileName);
                result = {DownloadStatus::DamagedFile, r,
                          std::string(dataspec) + " " + std::string(key) + ": " + JvErrText(r) + ": " +
                              fileName};
                break;
            }
            if (r == -3) {
                Wait(progress_, 1000);
                continue;
            }
            // -1 only marks the start of the next file, so reading goes on.
            if (r == -1) {
                continue;
            }
            // A 0 return ends the loop with the default Done result.
            if (r < 0) {
                result = {DownloadStatus::ReadFailed, r,
                          std::string(dataspec) + " " + std::string(key) + ": JVRead: " + JvErrText(r)};
            }
            break;
        }
    } catch (const std::exception& e) {
        // An exception from filing stops the reading, but the commit below still runs.
        NoteStoreError(e);
    }
    batch_.Commit([this](const std::string&, const std::exception& error) {
        NoteStoreError(error);
        return true;
    });
    if (!storeError_.Ok()) {
        // What could not be stored is delivered again next time.
        for (const std::string& served : served_) {
            jv_.JVFiledelete(served);
        }
    }
    jv_.JVClose();
    // A read failure or damaged file outranks a store error; the store error only replaces Done or
    // NoData.
    if (result.Ok() && !storeError_.Ok()) {
        result = storeError_;
    }
    if (skipped_ > 0) {
        progress_.SetText(4, "保存できないレコード " + std::to_string(skipped_) + " 件をスキップ");
    }
    result.skipped = skipped_;
    result.races = std::move(races_);
    return result;
}

void JvODDS::HandleRecord(std::string_view dataspec, std::string_view record) {
    std::string id = FieldText(record, 1, 2);
    std::string prefix = JvFileHead(id);
    std::string date = FieldText(record, 12, 8);
    std::string track = FieldText(record, 20, 2);
    if (dataspec == "0B30") {
        progress_.SetText(5, date + CvtBaba(track) + FieldText(record, 26, 2) + "R");
    } else {
        progress_.SetText(5, prefix + date + CvtBaba(track));
    }

    // Records with any other id, or not on sale, update the progress texts only.
    if (dataspec == "0B30") {
        // Only bet types on sale (sale flag "7") are kept.
        if (IsOdds(id) && Part(record, 40, 1) == "7") {
            WriteOdds(record);
        }
    } else if (dataspec == "0B14") {
        progress_.SetText(4, prefix + date);
        if (id == "WE") {
            WriteWeather(record);
        } else {
            StoreRealtime(record);
        }
    } else if (dataspec == "0B11" || dataspec == "0B12" || dataspec == "0B13" || dataspec == "0B17") {
        // Records with other prefixes are dropped without counting as skipped; any other data
        // specification files nothing.
        if (prefix == "HR" || prefix == "DM" || prefix == "TM" || prefix == "WH") {
            StoreRealtime(record);
        }
    }
}

void JvODDS::WriteOdds(std::string_view record) {
    std::string name = OddsFileName(record);
    if (name.empty() || !IsWholeRecord(record)) {
        ++skipped_;
        return;
    }
    // The race key follows the two-letter prefix of the name.
    races_.insert(name.substr(2, 12));
    std::string path = denDir_ + name;
    // The first record of a request rewrites the history; later records of
    // the same request add to it.
    if (begun_.insert(path).second) {
        const std::string* old = batch_.Content(path);
        batch_.Replace(path,
                       KeptOddsLines(old ? std::string_view(*old) : std::string_view(), record, odzSave_));
    }
    // A withdrawn record still triggers the rewrite of the history above but adds no line.
    if (DataKind(record) != "0") {
        batch_.Append(path, record);
        batch_.Append(path, "\r\n");
    }
}

void JvODDS::WriteWeather(std::string_view record) {
    std::string name = WeatherFileName(record);
    if (name.empty() || !IsWholeRecord(record)) {
        ++skipped_;
        return;
    }
    std::string path = denDir_ + name;
    // Each request replaces the file with all its records of the track and day.
    if (begun_.insert(path).second) {
        // If only withdrawn records arrive, the file is committed empty.
        batch_.Replace(path, {});
    }
    if (DataKind(record) != "0") {
        batch_.Append(path, record);
        batch_.Append(path, "\r\n");
    }
}

bool JvODDS::StoreRealtime(std::string_view record) {
    std::string name = RealtimeFileName(record);
    if (name.empty() || !IsWholeRecord(record)) {
        // Only ids that have a real-time name count as skipped; other ids are ignored and still
        // return true.
        if (HasRealtimeName(record.substr(0, std::min<size_t>(2, record.size())))) {
            ++skipped_;
        }
        return true;
    }
    races_.insert(name.substr(2, 12));
    std::string path = denDir_ + name;
    try {
        if (DataKind(record) == "0") {
            batch_.Remove(path);
            return true;
        }
        const std::string* old = batch_.Content(path);
        // The new record's creation date is compared with the stored file's last line, so an equal
        // date replaces it.
        if (old && CreationDate(record) < CreationDate(LastLine(*old))) {
            return true;
        }
        std::string line;
        line.reserve(record.size() + 2);
        line.append(record).append("\r\n");
        // The file always holds just the newest record.
        batch_.Replace(path, std::move(line));
        return true;
    } catch (const std::exception& e) {
        NoteStoreError(e);
        return false;
    }
}

void JvODDS::NoteStoreError(const std::exception& error) {
    // Later errors are dropped, so storeError_ names the first failing file or request with code
    // 0.
    if (storeError_.Ok()) {
        storeError_ = {DownloadStatus::FileError, 0, error.what()};
    }
}

} // namespace pw
