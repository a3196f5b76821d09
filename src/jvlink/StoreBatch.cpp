/*
 * Collects the changes a batch makes to store files (replaced contents, appended text, removals)
 * and writes them at Commit in the order each file was first touched. Contents are kept in memory,
 * and the capacity they hold is tracked. When that total passes the budget and a spool folder was
 * given, the in-memory bytes of every changed file move to the end of StoreSpool's unnamed files
 * and are recorded as extents. A file's content is therefore its extents in order, followed by its
 * memory. Content reads back the batch's version, or the file on disk. Commit creates each folder
 * once, skips files whose bytes would not change, lets a handler decide whether to go on after a
 * failure, and then empties the batch.
 */
#include "jvlink/StoreBatch.h"

#include "jvlink/StoreNames.h"
#include "shell/Folders.h"
#include "text/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pw {

// The spool of a batch: unnamed files in the store's folder that hold the
// new contents the memory budget has no room for. A file-size limit is met
// by starting another file.
class StoreSpool {
public:
    explicit StoreSpool(std::string folder) : folder_(std::move(folder)) {}
    ~StoreSpool() {
        for (int fd : files_) {
            ::close(fd);
        }
    }
    StoreSpool(const StoreSpool&) = delete;
    StoreSpool& operator=(const StoreSpool&) = delete;

    // Adds the bytes of the file `forPath`; returns the spool file and the
    // offset that hold them.
    std::pair<std::uint32_t, std::uint64_t> Add(std::string_view bytes, const std::string& forPath) {
        // The first spool file is created only when bytes are first added.
        if (files_.empty()) {
            NewFile(forPath);
        }
        // Each pass writes all the bytes at the end of the last file. size_ grows only after a
        // complete write, so the partial bytes of a failed write are never referenced.
        for (;;) {
            std::uint64_t at = size_;
            size_t done = 0;
            int err = 0;
            while (done < bytes.size()) {
                ssize_t n = ::pwrite(files_.back(), bytes.data() + done, bytes.size() - done,
                                     static_cast<off_t>(at + done));
                if (n < 0) {
                    if (errno == EINTR) {
                        continue;
                    }
                    err = errno;
                    break;
                }
                done += static_cast<size_t>(n);
            }
            if (err == 0) {
                size_ += bytes.size();
                return {static_cast<std::uint32_t>(files_.size() - 1), at};
            }
            // A spool file that reached the file-size limit is followed by another.
            if (err == EFBIG && at > 0) {
                NewFile(forPath);
                continue;
            }
            throw std::runtime_error(forPath + ": cannot write: " + std::strerror(err));
        }
    }

    // Appends length bytes to out rather than replacing it, so Assemble can concatenate several
    // extents into one string.
    void Read(std::uint32_t file, std::uint64_t offset, std::uint32_t length, std::string& out,
              const std::string& forPath) const {
        size_t start = out.size();
        out.resize(start + length);
        size_t done = 0;
        while (done < length) {
            ssize_t n = ::pread(files_.at(file), out.data() + start + done, length - done,
                                static_cast<off_t>(offset + done));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            // A read that returns zero bytes before length is reached is reported as EIO instead
            // of looping forever.
            if (n <= 0) {
                throw std::runtime_error(forPath + ": cannot read: " + std::strerror(n < 0 ? errno : EIO));
            }
            done += static_cast<size_t>(n);
        }
    }

private:
    void NewFile(const std::string& forPath) {
        // O_TMPFILE creates a file with no name in the folder, which disappears when its
        // descriptor is closed.
        int fd = ::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd < 0) {
            // A file system without unnamed files: a temporary name, at once removed.
            std::string name = folder_ + std::string(kTemporaryPrefix) + "spool.XXXXXX";
            fd = ::mkostemp(name.data(), O_CLOEXEC);
            if (fd >= 0) {
                ::unlink(name.c_str());
            }
        }
        if (fd < 0) {
            throw std::runtime_error(forPath + ": cannot create a temporary file: " + std::strerror(errno));
        }
        files_.push_back(fd);
        // Offsets restart in each new file, and only the last file is ever written to.
        size_ = 0;
    }

    std::string folder_;
    std::vector<int> files_;
    std::uint64_t size_ = 0; // of the last file
};

namespace {

std::string Folder(const std::string& path) {
    // Example: "a/b/c.txt" gives "a/b"; a path without '/' is in the current folder.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Whether the file holds exactly the bytes.
bool HoldsBytes(const std::string& path, const std::string& bytes) {
    struct stat st {};
    // The sizes are compared first, so a file of another length is rejected without reading it; a
    // missing or non-regular file never holds the bytes.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) != bytes.size()) {
        return false;
    }
    return ReadFileBytes(path) == bytes;
}

} // namespace

StoreBatch::StoreBatch() = default;

StoreBatch::StoreBatch(std::string spoolFolder, std::size_t memoryBudget)
    : spoolFolder_(WithSlash(spoolFolder)), budget_(memoryBudget) {}

StoreBatch::~StoreBatch() = default;
StoreBatch::StoreBatch(StoreBatch&&) noexcept = default;
StoreBatch& StoreBatch::operator=(StoreBatch&&) noexcept = default;

StoreBatch::Entry* StoreBatch::Find(const std::string& path) {
    auto it = index_.find(path);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

StoreBatch::Entry& StoreBatch::At(const std::string& path) {
    if (Entry* entry = Find(path)) {
        return *entry;
    }
    entries_.push_back(Entry{path, {}, {}, nullptr, false, false, false});
    index_.emplace(entries_.back().path, entries_.size() - 1);
    return entries_.back();
}

void StoreBatch::Order(Entry& entry) {
    // A file joins order_ once, at its first Replace or Remove, so spooling and Commit visit files
    // in first-touch order.
    if (!entry.ordered) {
        entry.ordered = true;
        order_.push_back(index_.at(entry.path));
    }
}

void StoreBatch::Track(std::size_t before, std::size_t after) {
    // held_ counts buffer capacities, not sizes, because capacity is the memory actually held;
    // peak_ keeps the largest total seen.
    held_ = held_ - before + after;
    peak_ = std::max(peak_, held_);
}

void StoreBatch::SetMemory(Entry& entry, std::string content) {
    std::size_t before = entry.memory.capacity();
    // A swap, not an assignment: assigning a short text keeps the old buffer.
    entry.memory.swap(content);
    Track(before, entry.memory.capacity());
}

std::string StoreBatch::Assemble(const Entry& entry) {
    std::string content;
    if (!entry.spooled.empty()) {
        std::uint64_t total = entry.memory.size();
        for (const Extent& e : entry.spooled) {
            total += e.length;
        }
        content.reserve(total);
        for (const Extent& e : entry.spooled) {
            spool_->Read(e.segment, e.offset, e.length, content, entry.path);
        }
    }
    // The in-memory bytes come after the spooled extents, because spooling empties memory and
    // later appends land there.
    content += entry.memory;
    return content;
}

const std::string* StoreBatch::Content(const std::string& path) {
    Entry* entry = Find(path);
    // Only a changed entry holds the batch's version; an entry never touched, or forgotten, is
    // read from disk.
    if (entry && entry->changed) {
        if (entry->removed) {
            return nullptr;
        }
        if (entry->spooled.empty()) {
            return &entry->memory;
        }
        // The pointer refers to scratch_, so it stays valid only until the next Content call or
        // Commit.
        scratch_ = Assemble(*entry);
        return &scratch_;
    }
    bool found = false;
    scratch_ = ReadStoreFile(path, found);
    return found ? &scratch_ : nullptr;
}

void StoreBatch::Replace(const std::string& path, std::string content, Finisher finish) {
    Entry& entry = At(path);
    Order(entry);
    entry.changed = true;
    entry.removed = false;
    // Earlier extents are dropped; their spool bytes stay unused until Commit discards the spool.
    entry.spooled.clear();
    entry.finish = finish;
    SetMemory(entry, std::move(content));
    SpoolIfOverBudget();
}

void StoreBatch::Append(const std::string& path, std::string_view text) {
    Entry* entry = Find(path);
    // Text is appended only to a file this batch replaced and still holds; otherwise it is
    // dropped.
    if (!entry || !entry->changed || entry->removed) {
        return;
    }
    std::size_t before = entry->memory.capacity();
    entry->memory.append(text);
    Track(before, entry->memory.capacity());
    SpoolIfOverBudget();
}

void StoreBatch::Remove(const std::string& path) {
    Entry& entry = At(path);
    Order(entry);
    entry.changed = true;
    entry.removed = true;
    entry.spooled.clear();
    entry.finish = nullptr;
    SetMemory(entry, {});
}

void StoreBatch::Forget(const std::string& path) {
    if (Entry* entry = Find(path)) {
        // The entry keeps its place in order_ with ordered set, so a later Replace does not list
        // it twice, and Commit skips it while it is unchanged.
        entry->changed = false;
        entry->removed = false;
        entry->spooled.clear();
        SetMemory(*entry, {});
    }
}

void StoreBatch::SpoolIfOverBudget() {
    // Without a spool folder, everything stays in memory whatever the budget.
    if (held_ <= budget_ || spoolFolder_.empty()) {
        return;
    }
    if (!spool_) {
        spool_ = std::make_unique<StoreSpool>(spoolFolder_);
    }
    // Every changed entry that holds bytes is spooled, not just enough to get under budget.
    // Example: with a budget of 100, buffers of 60 and 50 both move out, and held_ drops by both
    // capacities.
    for (std::size_t i : order_) {
        Entry& entry = entries_[i];
        if (!entry.changed || entry.memory.empty()) {
            continue;
        }
        auto [segment, offset] = spool_->Add(entry.memory, entry.path);
        entry.spooled.push_back(Extent{segment, static_cast<std::uint32_t>(entry.memory.size()), offset});
        SetMemory(entry, {});
    }
}

void StoreBatch::Write(Entry& entry) {
    if (entry.removed) {
        RemoveStoreFile(entry.path);
        return;
    }
    std::string content = Assemble(entry);
    // Memory is released once the content is assembled, so the bytes are not held twice while the
    // finisher runs and the file is written.
    SetMemory(entry, {});
    entry.spooled.clear();
    if (entry.finish) {
        content = entry.finish(std::move(content));
    }
    // A file whose bytes would not change is not rewritten.
    if (HoldsBytes(entry.path, content)) {
        return;
    }
    WriteFileAtomically(entry.path, content);
}

void StoreBatch::Commit(const ErrorHandler& onError) {
    std::set<std::string> folders;
    for (std::size_t i : order_) {
        Entry& entry = entries_[i];
        if (!entry.changed) {
            continue; // forgotten
        }
        try {
            std::string folder = Folder(entry.path);
            // Each folder is created once per commit, and never for a removal.
            if (!entry.removed && folders.insert(folder).second) {
                MakeFolderTree(folder);
            }
            Write(entry);
        } catch (const std::exception& e) {
            // A handler answering false stops the commit, and the remaining entries are dropped
            // unwritten along with the rest of the batch.
            if (!onError(entry.path, e)) {
                break;
            }
        }
    }
    // The batch is emptied even after a stop, which closes the spool files and leaves it ready for
    // the next batch.
    index_.clear();
    entries_.clear();
    order_.clear();
    scratch_.clear();
    spool_.reset();
    held_ = 0;
}

// Checks ahead of time what a replacement needs: the path is not a folder (lstat, so a link is
// judged as a link), and its folder allows creating and finding a new file.
void CheckReplaceable(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        throw std::runtime_error(path + ": cannot replace: " + std::strerror(EISDIR));
    }
    if (::access(Folder(path).c_str(), W_OK | X_OK) != 0) {
        int err = errno;
        throw std::runtime_error(path + ": cannot create a temporary file: " + std::strerror(err));
    }
}

// Returns how many leftover temporaries were removed from the store folder, from RCOV, and from
// RCOV's four-digit subfolders.
int RemoveStoreTemporaries(const std::string& denDir) {
    const std::string den = WithSlash(denDir);
    const std::string rcov = den + "RCOV/";
    int removed = RemoveLeftoverTemporaries(den) + RemoveLeftoverTemporaries(rcov);
    // The breeding horses' folders: the first four characters of their numbers.
    std::error_code ec;
    // When RCOV cannot be listed, ec ends the loop, and only its subfolders are skipped.
    for (std::filesystem::directory_iterator it(rcov, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() == 4 && IsDigits(name) && it->is_directory(ec)) {
            removed += RemoveLeftoverTemporaries(rcov + name);
        }
    }
    return removed;
}

} // namespace pw
