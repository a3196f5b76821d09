/*
 * Lists the record files of the store and reads them line by line. ScanStore collects files of the
 * top folder, RCOV and RCOV's breeding folders whose names start with an exported unit's file head
 * and end ".txt" or ".odz", with their size and modification time, sorted by relative name.
 * IsMasterFolder and FileDate read the folder and race date from those relative names. LineReader
 * opens one file, keeps its size and time from the open descriptor, and hands out lines as views
 * into a buffer that grows as needed.
 */
#include "export/StoreFiles.h"

#include "export/ExportTables.h"
#include "jvlink/JvFileHead.h"
#include "records/StorePaths.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pw::exportdb {
namespace {

constexpr std::string_view kMasterFolder = "RCOV/";
// Longer than the longest record line (the trifecta odds, 83,285 bytes).
constexpr size_t kMaxLine = 128 * 1024;
// The start buffer is capped at this size; smaller files fit whole.
constexpr size_t kChunk = 1024 * 1024;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool HasExportedPrefix(std::string_view name) {
    // Built once, at the first call.
    static const std::vector<std::string> prefixes = [] {
        std::vector<std::string> all;
        for (const UnitSpec& unit : Units()) {
            all.push_back(JvFileHead(unit.id));
        }
        return all;
    }();
    return name.size() >= 2 &&
           std::find(prefixes.begin(), prefixes.end(), name.substr(0, 2)) != prefixes.end();
}

bool IsRecordFileName(std::string_view name) {
    // Names with a "/" are refused, so only plain file names of one folder qualify.
    return HasExportedPrefix(name) && (name.ends_with(".txt") || name.ends_with(".odz")) &&
           name.find('/') == std::string_view::npos;
}

int64_t StatMtimeNs(const struct stat& st) {
    // Seconds and nanoseconds joined into one count of nanoseconds.
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

// The record files of the folder root + prefix, named with the prefix.
void ScanFolder(const std::string& root, const std::string& prefix, std::vector<StoreFile>& files) {
    for (std::string& name : FolderFileNames(root + prefix, IsRecordFileName)) {
        struct stat st {};
        // Entries that fail stat or are not regular files are left out.
        if (::stat((root + prefix + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            files.push_back({prefix + name, static_cast<int64_t>(st.st_size), StatMtimeNs(st)});
        }
    }
}

// The breeding-horse folders of RCOV are named by four characters.
bool IsBreedingFolder(std::string_view name) {
    // Four characters and no dot, so record files such as "XX.txt" never match.
    return name.size() == 4 && name.find('.') == std::string_view::npos;
}

} // namespace

std::vector<StoreFile> ScanStore(const std::string& denDir) {
    const std::string root = denDir.empty() || denDir.back() == '/' ? denDir : denDir + "/";
    std::vector<StoreFile> files;
    ScanFolder(root, "", files);
    const std::string master(kMasterFolder);
    ScanFolder(root, master, files);
    std::error_code ec;
    // The error_code form ends the loop quietly when RCOV is missing or a step fails.
    for (std::filesystem::directory_iterator it(root + master, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (IsBreedingFolder(name) && it->is_directory(typeError)) {
            ScanFolder(root, master + name + "/", files);
        }
    }
    // Sorting by relative name gives a fixed read order.
    std::sort(files.begin(), files.end(),
              [](const StoreFile& a, const StoreFile& b) { return a.name < b.name; });
    return files;
}

bool IsMasterFolder(std::string_view name) {
    return name.starts_with(kMasterFolder);
}

std::optional<std::string_view> FileDate(std::string_view name) {
    const bool master = IsMasterFolder(name);
    if (master) {
        name.remove_prefix(kMasterFolder.size());
    }
    const size_t dot = name.rfind('.');
    // The name needs a two-character prefix before the dot, and names still holding a folder, such
    // as breeding folders, have no date.
    if (dot == std::string_view::npos || dot < 2 || name.find('/') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view digits = name.substr(2, dot - 2);
    // Under RCOV only the per-race files (date, track, race) carry a date;
    // the others are named by a horse, a person or a breeding number.
    if (master && digits.size() != 12) {
        return std::nullopt;
    }
    // The date is the first eight digits after the prefix; e.g. a 12-digit RCOV race name gives
    // those eight.
    if (digits.size() < 8 || !std::all_of(digits.begin(), digits.begin() + 8, IsDigit)) {
        return std::nullopt;
    }
    return digits.substr(0, 8);
}

LineReader::LineReader(const std::string& path) : path_(path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO, which fstat then refuses.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        throw std::runtime_error(path + ": cannot open: " + std::strerror(errno));
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw std::runtime_error(path + ": not a regular file");
    }
    size_ = static_cast<int64_t>(st.st_size);
    mtimeNs_ = StatMtimeNs(st);
    // Room for the whole file and the probe for its end, up to a chunk.
    capacity_ = std::clamp<size_t>(static_cast<size_t>(size_) + 1, 4096, kChunk);
    buffer_.reset(new char[capacity_]);
}

LineReader::~LineReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool LineReader::Fill() {
    if (eof_) {
        return false;
    }
    // Unread bytes move to the front, so views handed out earlier no longer hold.
    if (start_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + start_, end_ - start_);
        end_ -= start_;
        start_ = 0;
    }
    // The buffer is full only while one line is longer than it; doubling continues until a line
    // end or kMaxLine is reached.
    if (end_ == capacity_) {
        const size_t grown = capacity_ * 2;
        std::unique_ptr<char[]> bigger(new char[grown]);
        std::memcpy(bigger.get(), buffer_.get(), end_);
        buffer_ = std::move(bigger);
        capacity_ = grown;
    }
    for (;;) {
        ssize_t n = ::read(fd_, buffer_.get() + end_, capacity_ - end_);
        // A read cut off by a signal is retried.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw std::runtime_error(path_ + ": cannot read: " + std::strerror(errno));
        }
        if (n == 0) {
            eof_ = true;
            return false;
        }
        end_ += static_cast<size_t>(n);
        return true;
    }
}

bool LineReader::Next(std::string_view& line) {
    for (;;) {
        const std::string_view pending(buffer_.get() + start_, end_ - start_);
        const size_t lf = pending.find('\n');
        if (lf != std::string_view::npos) {
            start_ += lf + 1;
            // The rest of an over-long line is dropped up to its line end.
            if (skipping_) {
                skipping_ = false;
                continue;
            }
            line = pending.substr(0, lf);
            // A CR before the LF is dropped too.
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            return true;
        }
        // No line end within kMaxLine bytes: the line counts as over-long.
        if (pending.size() > kMaxLine) {
            // An over-long line: hand out its first part, drop the rest.
            start_ = end_;
            if (skipping_) {
                continue;
            }
            skipping_ = true;
            // The part must survive the next Fill, which moves the buffer's bytes.
            overLong_.assign(pending.substr(0, kMaxLine));
            line = overLong_;
            return true;
        }
        if (!Fill()) {
            // At the end nothing pending, or only the tail of an over-long line, means no more
            // lines.
            if (start_ >= end_ || skipping_) {
                return false;
            }
            // A last line without a line end.
            line = std::string_view(buffer_.get() + start_, end_ - start_);
            start_ = end_;
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            return true;
        }
    }
}

} // namespace pw::exportdb
