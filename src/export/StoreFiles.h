#pragma once
// The record files of the local store as the export sees them: their names
// relative to the race data folder, sizes and modification times, and a
// reader that hands out their lines one by one in bounded memory.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw::exportdb {

struct StoreFile {
    std::string name; // "RA202405250601.txt", "RCOV/SE2019101234.txt", "RCOV/2015/HN2015101234.txt"
    int64_t size = 0;
    int64_t mtimeNs = 0;
};

// The record files of the store under denDir (ending "/"): the regular files
// of the race data folder, of its RCOV folder and of RCOV's breeding-horse
// folders whose names begin with the file prefix of an exported record kind
// and end ".txt" (or ".odz" for odds histories), sorted by name. Other files
// (pictures, temporary files of writers, the database itself) are left out.
std::vector<StoreFile> ScanStore(const std::string& denDir);

// Whether a name lies under RCOV (the master download's folder).
bool IsMasterFolder(std::string_view name);

// The meeting date (yyyymmdd) a store file name carries, for the files of
// one race, runner, or track and day; nothing for the files of a horse or
// person.
std::optional<std::string_view> FileDate(std::string_view name);

// The lines of one store file without their line ends. The file is opened
// without blocking (a FIFO or device is refused, never waited for) and read
// in chunks, so a large odds history never sits in memory whole.
class LineReader {
public:
    // Throws std::runtime_error naming the file when it cannot be opened,
    // or is not a regular file.
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line (without CR LF), valid until the next call; false at
    // the end. A line longer than any record is cut at that length, and the
    // rest up to its line end dropped. Throws std::runtime_error on a read error.
    bool Next(std::string_view& line);

    int64_t Size() const { return size_; }
    int64_t MtimeNs() const { return mtimeNs_; }

private:
    bool Fill();

    std::string path_;
    int fd_ = -1;
    int64_t size_ = 0;
    int64_t mtimeNs_ = 0;
    // Bytes [start_, end_) of the buffer are read but not yet handed out.
    // The buffer is sized by the file (never zero-filled), up to a chunk.
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = 0;
    size_t start_ = 0;
    size_t end_ = 0;
    bool eof_ = false;
    bool skipping_ = false; // dropping the rest of an over-long line
    std::string overLong_;  // the part of an over-long line handed out
};

} // namespace pw::exportdb
