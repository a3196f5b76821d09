#pragma once
// The store files one download changes, gathered and written once each,
// with their final content, when the download ends. Storing a request's or
// a horse's records so costs in proportion to their bytes: no file is
// rewritten and read back as it grows.
//
// The new contents stay in memory up to a budget; beyond it they are moved
// to a spool file (in the store's own folder, without a name, so it goes
// with the process) and read back one file at a time when the files are
// written. A download of any size so runs in bounded memory.

#include "text/FileIO.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pw {

class StoreSpool;

class StoreBatch {
public:
    // Turns the content a file was given into the bytes it gets, when the
    // batch is written.
    using Finisher = std::string (*)(std::string content);

    // The memory a download's new contents may take before they are spooled.
    static constexpr std::size_t kDefaultMemoryBudget = std::size_t{32} << 20;

    // Without a spool folder everything stays in memory.
    StoreBatch();
    // Contents beyond memoryBudget bytes go to a spool file in spoolFolder.
    StoreBatch(std::string spoolFolder, std::size_t memoryBudget = kDefaultMemoryBudget);
    ~StoreBatch();
    StoreBatch(StoreBatch&&) noexcept;
    StoreBatch& operator=(StoreBatch&&) noexcept;

    // The content the file has for this download: its new content when it
    // was given one, else its bytes on disk; nullptr when it is missing or to
    // be deleted. The text stays valid until the next call on the batch.
    // Throws std::runtime_error naming the file when it exists but cannot be
    // read (or is not a regular file), or when the spool cannot be read.
    const std::string* Content(const std::string& path);

    // Gives the file new content; finish, when given, turns the whole
    // content into the file's bytes when it is written. Throws
    // std::runtime_error naming the file when the content had to be spooled
    // and the spool could not be written.
    void Replace(const std::string& path, std::string content, Finisher finish = nullptr);
    // Adds to the new content of a file given one by Replace. Throws as Replace.
    void Append(const std::string& path, std::string_view text);
    // Deletes the file when the batch is written.
    void Remove(const std::string& path);
    // Drops the changes of a file: it stays as it is on disk.
    void Forget(const std::string& path);

    // Writes the changed files in the order of their first change: each is
    // replaced atomically, a file whose bytes would not change is left alone,
    // a deleted file is removed, and missing folders are created. At a file
    // that fails, onError gets its path and the error; writing goes on when it
    // returns true and ends (leaving the later files unwritten) when it returns
    // false. The batch is empty afterwards.
    using ErrorHandler = std::function<bool(const std::string& path, const std::exception& error)>;
    void Commit(const ErrorHandler& onError);

    // The bytes of new content held in memory now, and the most it held.
    std::size_t HeldBytes() const { return held_; }
    std::size_t PeakHeldBytes() const { return peak_; }

private:
    struct Extent {
        std::uint32_t segment;
        std::uint32_t length;
        std::uint64_t offset;
    };
    struct Entry {
        std::string path;
        std::string memory;          // the new content, or its part after `spooled`
        std::vector<Extent> spooled; // the start of the new content, in the spool
        Finisher finish = nullptr;
        bool changed = false;
        bool ordered = false; // in order_
        bool removed = false; // no new content: the file is deleted
    };
    Entry& At(const std::string& path);
    void Order(Entry& entry);
    void SetMemory(Entry& entry, std::string content);
    void Track(std::size_t before, std::size_t after);
    void SpoolIfOverBudget();
    std::string Assemble(const Entry& entry);
    void Write(Entry& entry);

    Entry* Find(const std::string& path);

    std::deque<Entry> entries_; // stable: index_ views their paths
    std::unordered_map<std::string_view, std::size_t> index_;
    std::vector<std::size_t> order_; // entries in the order of their first change
    std::string scratch_;            // the text Content returned last
    std::string spoolFolder_;
    std::size_t budget_ = 0;
    std::size_t held_ = 0;
    std::size_t peak_ = 0;
    std::unique_ptr<StoreSpool> spool_;
};

// Throws std::runtime_error naming the file, with the error of the system,
// when the file could not be replaced: a folder stands in its place, or its
// folder cannot be written. Lets a download stop at the record whose file
// would fail instead of when the files are written.
void CheckReplaceable(const std::string& path);

// Removes the program's temporary files that a write stopped by a crash or
// a kill left in the folders a download writes: the race data folder
// denDir, its "RCOV/" folder and the breeding-horse folders inside that.
// Returns how many.
int RemoveStoreTemporaries(const std::string& denDir);

} // namespace pw
