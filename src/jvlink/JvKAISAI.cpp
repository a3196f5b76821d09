/*
 * Downloads one data spec (RACE, RCVN or BLOD) and files its records into the store under denDir
 * and its RCOV folder. JvOpen resets the state of each download, takes the store lock, opens the
 * spec, and waits for JVStatus to report every file before ReadLoop reads the records.
 * HandleRecord routes each record by spec and id: to StoreRecord for one-record files, to
 * WriteRunnerRecord for a horse's runner file, and to DrawSilks for silks pictures. All writes
 * gather in a StoreBatch that is committed once when reading ends. A file error shows a box and
 * sets stop_, which ReadLoop checks before every read, and the first such error becomes the
 * result.
 */
#include "jvlink/JvKAISAI.h"

#include "jvlink/JvErrText.h"
#include "jvlink/JvLink.h"
#include "jvlink/RunnerHistory.h"
#include "jvlink/StoreLock.h"
#include "records/layout/RecordField.h"
#include "records/layout/RecordLayouts.h"
#include "shell/Folders.h"
#include "text/FileIO.h"
#include "text/Messages.h"
#include "text/Progress.h"
#include "text/Sjis.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace pw {
namespace {

constexpr int kBufferSize = 120000;

// The errno behind a file error: the code of a std::system_error, else the
// one whose description ends the error's text; 0 when there is none.
int ErrorNumber(const std::exception& error) {
    // A std::system_error carries its errno directly.
    if (const auto* sys = dynamic_cast<const std::system_error*>(&error)) {
        return sys->code().value();
    }
    std::string_view what = error.what();
    // Otherwise the text is matched against the strerror text of errno 1 to 199 preceded by ": ";
    // for example "open x: No such file or directory" gives ENOENT.
    for (int n = 1; n < 200; ++n) {
        std::string_view text = std::strerror(n);
        if (what.size() > text.size() + 2 && what.ends_with(text) &&
            what.substr(what.size() - text.size() - 2, 2) == ": ") {
            return n;
        }
    }
    return 0;
}

// Panel 4's text for a record: RA, SE and CK show the id and the date, the
// others the data specification and the id.
std::string RecordPanelText(std::string_view dataspec, std::string_view record) {
    // Positions are 1-based: the two-character id starts at 1 and the eight-character date at 12,
    // so an RA record shows as "RA" followed by yyyymmdd.
    std::string id = FieldText(record, 1, 2);
    if (id == "RA" || id == "SE" || id == "CK") {
        return id + FieldText(record, 12, 8);
    }
    return std::string(dataspec) + " " + id;
}

} // namespace

std::chrono::year_month_day LocalToday() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    // localtime_r counts tm_year from 1900 and tm_mon from 0, which the conversion below undoes.
    localtime_r(&now, &tm);
    return std::chrono::year_month_day{std::chrono::year{tm.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
}

std::string KaisaiFromTime(std::chrono::year_month_day today) {
    int year = static_cast<int>(today.year());
    // 2025-01-02 gives "20240101000000" and 2025-01-04 gives "20250101000000", so the first three
    // days of January still fetch the previous year.
    if (today.month() == std::chrono::January && today.day() <= std::chrono::day{3}) {
        --year;
    }
    return std::to_string(year) + "0101000000";
}

JvKAISAI::JvKAISAI(JvLink& jvLink, Progress& progress, Messages& messages, std::string denDir)
    : jv_(jvLink), progress_(progress), messages_(messages), denDir_(WithSlash(denDir)),
      rcovDir_(denDir_ + "RCOV/") {}

DownloadResult JvKAISAI::JvOpen(std::string_view dataspec) {
    return JvOpen(dataspec, LocalToday());
}

DownloadResult JvKAISAI::JvOpen(std::string_view dataspec, std::chrono::year_month_day today) {
    std::string fromtime = KaisaiFromTime(today);
    // Every call resets the per-download state, so one JvKAISAI can run several downloads; the
    // batch is recreated with memoryBudget_.
    stop_ = false;
    fileError_ = {};
    skipped_ = 0;
    races_.clear();
    runners_.clear();
    batch_ = StoreBatch(denDir_, memoryBudget_);
    runner_.clear();
    runnersSeen_.clear();
    progress_.SetText(4, "ダウンロード");
    MakeFolderTree(denDir_);
    // RACE records go only to denDir_, so only the other specs need the RCOV folder.
    if (dataspec != "RACE") {
        MakeFolderTree(rcovDir_);
    }
    IgnoreFileSizeSignal();
    // The lock lives until JvOpen returns, so it covers the reading and the commit in ReadLoop as
    // well.
    StoreLock lock(denDir_, progress_, onWait_);
    RemoveStoreTemporaries(denDir_);

    int readcount = 0;
    int downloadcount = 0;
    std::string lastFileTimestamp;
    int r = jv_.JVOpen(dataspec, fromtime, 2, readcount, downloadcount, lastFileTimestamp);
    if (r != 0) {
        jv_.JVClose();
        progress_.SetText(4, "JvOpenエラー:" + std::to_string(r) + " " + JvErrText(r));
        // -1 (no data) and the other open errors become different statuses with the same text.
        return {r == -1 ? DownloadStatus::NoData : DownloadStatus::OpenFailed, r,
                std::string(dataspec) + ": JVOpen: " + JvErrText(r)};
    }
    progress_.SetText(4, "JvOpen正常終了:0  Read: " + std::to_string(readcount) +
                             " , Download: " + std::to_string(downloadcount));

    DownloadResult result;
    if (downloadcount > 0) {
        progress_.SetText(4, "ダウンロード中・・・");
        int last = -1;
        for (;;) {
            progress_.Pump();
            int s = jv_.JVStatus();
            progress_.Pump();
            progress_.SetText(4, "ダウンロード中．．．(" + std::to_string(s) + "/" +
                                     std::to_string(downloadcount) + ")");
            if (s < 0) {
                progress_.SetText(4, "JVStatusエラー:" + std::to_string(s));
                result = {DownloadStatus::StatusFailed, s,
                          std::string(dataspec) + ": JVStatus: " + JvErrText(s)};
                break;
            }
            if (s == downloadcount) {
                result = ReadLoop(dataspec, readcount);
                break;
            }
            // Nothing new yet: give the control a moment instead of asking at full speed.
            if (s == last) {
                Wait(progress_, 10);
            }
            last = s;
        }
    } else {
        // With nothing to download, reading starts without polling.
        result = ReadLoop(dataspec, readcount);
    }
    jv_.JVClose();
    // The skip count and the race and runner keys are attached on every outcome, including a
    // failed one.
    result.skipped = skipped_;
    result.races = std::move(races_);
    result.runners = std::move(runners_);
    return result;
}

DownloadResult JvKAISAI::ReadLoop(std::string_view dataspec, int readcount) {
    // A readcount of 30 gives the suffix "/30)", reused in every progress text below.
    const std::string total = "/" + std::to_string(readcount) + ")";
    progress_.SetText(4, "データ読込み中．．．(0" + total);
    progress_.SetText(5, "JRA-VANデータ");
    int files = 0;
    DownloadResult result;
    std::string buffer;
    std::string fileName;
    try {
        for (;;) {
            progress_.Pump();
            // stop_ is set by ShowFileError, so the result is the first file error recorded.
            if (stop_) {
                result = fileError_;
                break;
            }
            int size = kBufferSize;
            int r = jv_.JVRead(buffer, size, fileName);
            if (r > 0) {
                HandleRecord(dataspec, RecordText(buffer));
                continue;
            }
            if (r == 0) {
                std::string end = "データ読込み終了．．．(" + std::to_string(files) + total;
                if (skipped_ > 0) {
                    end += "　保存できないレコード " + std::to_string(skipped_) + " 件をスキップ";
                }
                progress_.SetText(4, end);
                progress_.SetText(5, "JvRead EndOfFile :0");
                break;
            }
            if (r == -1) {
                progress_.SetText(5, "次を読込み中");
                // -1 marks the end of one file, so files counts the files finished.
                ++files;
                progress_.SetText(4, "データ読込み中．．．(" + std::to_string(files) + total);
                continue;
            }
            if (r == -3) {
                Wait(progress_, 1000);
                continue;
            }
            if (r == -402 || r == -403) {
                jv_.JVFiledelete(fileName);
                std::string text =
                    "JvReadエラー:" + std::to_string(r) + " " + fileName + " 異常ファイルを削除";
                messages_.Show(text, MessageIcon::Error);
                result = {DownloadStatus::DamagedFile, r, text};
                break;
            }
            progress_.SetText(5, "JvReadエラー:" + JvErrText(r));
            result = {DownloadStatus::ReadFailed, r, std::string(dataspec) + ": JVRead: " + JvErrText(r)};
            break;
        }
    } catch (const std::exception& e) {
        // An exception that escapes record handling ends the loop as a FileError and is shown with
        // its errno.
        std::string text = "Err " + std::to_string(ErrorNumber(e)) + " " + e.what();
        messages_.Show(text, MessageIcon::Error);
        result = {DownloadStatus::FileError, 0, e.what()};
    }
    // A stopped download may have read only part of a horse's runs: its
    // runner file keeps the runs it has.
    if (!result.Ok() || stop_) {
        // Only the horse being written when reading stopped is forgotten; the files of horses
        // finished earlier are still committed.
        batch_.Forget(runner_);
    }
    // The batch is committed on every outcome, so records read before a failure are kept.
    WriteStore();
    // A commit failure sets stop_ through ShowFileError and turns an Ok result into that file
    // error.
    if (result.Ok() && stop_) {
        result = fileError_;
    }
    return result;
}

void JvKAISAI::HandleRecord(std::string_view dataspec, std::string_view record) {
    // The id is the first two characters, or fewer for a shorter record.
    std::string_view id = record.substr(0, std::min<size_t>(2, record.size()));
    progress_.SetText(4, RecordPanelText(dataspec, record));
    if (dataspec == "RACE") {
        // Vote counts (H1, H6) are not kept; payouts (HR) are.
        if (id == "HR" || !id.starts_with('H')) {
            StoreRecord(record, denDir_);
        }
    } else if (dataspec == "RCVN") {
        // In RCVN, SE records go to a horse's runner file, every other record to RCOV, and BN
        // records also draw silks.
        if (id == "SE") {
            WriteRunnerRecord(record);
        } else {
            StoreRecord(record, rcovDir_);
            if (id == "BN") {
                DrawSilks(record);
            }
        }
    } else if (dataspec == "BLOD") {
        if (id == "HN") {
            StoreRecord(record, rcovDir_);
        }
    }
}

void JvKAISAI::StoreRecord(std::string_view record, const std::string& folder) {
    std::string name = StoreFileName(record);
    std::string_view id = record.substr(0, std::min<size_t>(2, record.size()));
    // Only ids that have a store name count as skipped; records of other kinds are dropped
    // silently.
    if (name.empty() || !IsWholeRecord(record)) {
        if (HasStoreName(id)) {
            ++skipped_;
        }
        return;
    }
    std::string_view kind = DataKind(record);
    // The races and runners the download brought, for the command's report:
    // the race key follows the two-letter prefix of the name.
    if (folder == denDir_ && kind != "0") {
        if (id == "RA") {
            races_.insert(name.substr(2, 12));
        } else if (id == "SE") {
            runners_.insert(name.substr(2, 14));
        }
    }
    // RA and SE records of kind "1" are counted above but not stored.
    if ((id == "RA" || id == "SE") && kind == "1") {
        return;
    }
    // Between two stored records the user interface gets its turn; no pause.
    progress_.Pump();
    std::string path = folder + name;
    try {
        if (kind == "0") {
            // Kind "0" removes the record's file from the store.
            batch_.Remove(path);
            return;
        }
        const std::string* old = batch_.Content(path);
        // An existing file is replaced only when the new record's creation date is later than that
        // of the file's last line; an equal or older date keeps the file.
        if (old && !(CreationDate(record) > CreationDate(LastLine(*old)))) {
            return;
        }
        // A name with a slash needs its subfolder to exist before the file can be written.
        if (!old && name.find('/') != std::string::npos) {
            MakeFolderTree(path.substr(0, path.rfind('/')));
        }
        // A file that could not be written stops the download here, not when it ends.
        CheckReplaceable(path);
        std::string line;
        line.reserve(record.size() + 2);
        line.append(record).append("\r\n");
        // The file holds just this record, ending in CR LF.
        batch_.Replace(path, std::move(line));
    } catch (const std::exception& e) {
        ShowFileError(path, e);
    }
}

void JvKAISAI::WriteRunnerRecord(std::string_view record) {
    std::string name = RunnerFileName(record);
    if (name.empty() || !IsWholeRecord(record)) {
        ++skipped_;
        return;
    }
    std::string path = rcovDir_ + name;
    // runner_ is the file that consecutive SE records of one horse append to, so the replace check
    // runs only when the horse changes.
    if (runner_ != path) {
        // The first records of a horse in this download replace its file; a
        // horse that comes back later in the download adds to what it got,
        // and the file is written with each race once, newest first.
        if (runnersSeen_.insert(path).second) {
            try {
                CheckReplaceable(path);
                batch_.Replace(path, {}, OneRunPerRace);
            } catch (const std::exception& e) {
                // On failure the record is dropped and the error is shown, which stops the
                // download.
                runner_.clear();
                ShowFileError(path, e);
                return;
            }
        }
        runner_ = path;
    }
    try {
        batch_.Append(path, record);
        // The record and its line end are appended as two pieces.
        batch_.Append(path, "\r\n");
    } catch (const std::exception& e) {
        ShowFileError(path, e);
    }
}

void JvKAISAI::WriteStore() {
    // Every file the commit cannot write is shown as a file error, which also sets stop_.
    batch_.Commit([this](const std::string& path, const std::exception& error) {
        ShowFileError(path, error);
        return false;
    });
    // Clearing runner_ makes the next download start its first horse afresh.
    runner_.clear();
}

void JvKAISAI::DrawSilks(std::string_view record) {
    // The layout of the silks field is looked up once and reused for every BN record.
    static constexpr const FieldLayout& kFukusyoku = LayoutField("BN", "服色標示");
    std::string name = SilksFileName(record);
    if (name.empty()) {
        return;
    }
    std::string pattern = FieldText(record, kFukusyoku);
    // Blank means half-width and full-width spaces only.
    std::string_view rest = pattern;
    while (!rest.empty()) {
        if (rest.starts_with(' ')) {
            rest.remove_prefix(1);
        } else if (rest.starts_with("\u3000")) {
            // The ideographic space takes three bytes in the string.
            rest.remove_prefix(3);
        } else {
            break;
        }
    }
    // An all-blank pattern draws no picture.
    if (rest.empty()) {
        return;
    }
    std::string path = rcovDir_ + name;
    // An existing silks file is not drawn again.
    if (!PathExists(path)) {
        jv_.JVFukuFile(pattern, path);
    }
}

void JvKAISAI::ShowFileError(const std::string& path, const std::exception& error) {
    int number = ErrorNumber(error);
    std::string description = error.what();
    std::string text = path + "\nErr " + std::to_string(number) + " " + description;
    // A device error points at the disk itself.
    if (description.find("ファイル") != std::string::npos || number == EIO) {
        text += "\n\nハードディスクの異常が考えられます"
                "\nファイルシステムエラーを自動修復をチェック"
                "\n不良セクタをスキャンし回復するをチェック"
                "\nハードディスクのプロパティ－エラーチェックを実行してください";
    }
    messages_.Show(text, MessageIcon::Error);
    // stop_ makes ReadLoop stop before its next read; only the first error is kept in fileError_,
    // though every error is shown.
    stop_ = true;
    if (fileError_.Ok()) {
        fileError_ = {DownloadStatus::FileError, number, description};
    }
}

} // namespace pw
