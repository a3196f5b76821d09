#pragma once
// The store files one download changes, gathered in memory and written once
// each, with their final content, when the download ends. Storing a request's
// or a horse's records so costs in proportion to their bytes: no file is
// rewritten and read back as it grows.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pw {

class StoreBatch {
public:
    // The content the file has for this download: its new content when it
    // was given one, else its bytes on disk (read once); nullptr when it is
    // missing or to be deleted. Throws std::runtime_error naming the file when
    // it exists but cannot be read.
    const std::string* Content(const std::string& path);

    // Gives the file new content; the returned text may be appended to until
    // the next call on the batch.
    std::string& Replace(const std::string& path, std::string content);
    // Adds to the new content of a file given one by Replace.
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

private:
    struct Entry {
        std::string path;
        bool diskRead = false;
        std::optional<std::string> disk; // the bytes on disk, when read
        bool changed = false;
        bool ordered = false;               // in order_
        std::optional<std::string> content; // the new content; none to delete the file
    };
    Entry& At(const std::string& path);
    void Write(Entry& entry);

    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_;
    std::vector<size_t> order_; // entries in the order of their first change
};

// Throws std::runtime_error naming the file, with the error of the system,
// when the file could not be replaced: a folder stands in its place, or its
// folder cannot be written. Lets a download stop at the record whose file
// would fail instead of when the files are written.
void CheckReplaceable(const std::string& path);

// Removes the temporary files ("name.tmpXXXXXX") that a write stopped by a
// crash or a kill left in the folder (and its sub folders when recursive);
// returns how many.
int RemoveLeftoverTemporaries(const std::string& folder, bool recursive = true);

// Makes a write beyond the process's file-size limit fail with EFBIG, so it is
// reported as a file error instead of ending the program.
void IgnoreFileSizeSignal();

} // namespace pw
