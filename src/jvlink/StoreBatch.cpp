#include "jvlink/StoreBatch.h"

#include "jvlink/StoreNames.h"
#include "shell/Folders.h"
#include "text/FileIO.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace pw {
namespace {

namespace fs = std::filesystem;

// "name.tmpXXXXXX": the temporary files of WriteFileAtomically.
bool IsTemporaryName(const std::string& name) {
    constexpr std::string_view kTmp = ".tmp";
    if (name.size() < kTmp.size() + 6 + 1) {
        return false;
    }
    size_t at = name.size() - 6 - kTmp.size();
    if (name.compare(at, kTmp.size(), kTmp) != 0) {
        return false;
    }
    for (size_t i = name.size() - 6; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

std::string Folder(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

StoreBatch::Entry& StoreBatch::At(const std::string& path) {
    auto [it, added] = index_.try_emplace(path, entries_.size());
    if (added) {
        entries_.push_back(Entry{path, false, std::nullopt, false, false, std::nullopt});
    }
    return entries_[it->second];
}

const std::string* StoreBatch::Content(const std::string& path) {
    Entry& entry = At(path);
    if (entry.changed) {
        return entry.content ? &*entry.content : nullptr;
    }
    if (!entry.diskRead) {
        bool found = false;
        std::string bytes = ReadStoreFile(path, found);
        entry.diskRead = true;
        if (found) {
            entry.disk = std::move(bytes);
        }
    }
    return entry.disk ? &*entry.disk : nullptr;
}

std::string& StoreBatch::Replace(const std::string& path, std::string content) {
    Entry& entry = At(path);
    if (!entry.ordered) {
        entry.ordered = true;
        order_.push_back(index_[path]);
    }
    entry.changed = true;
    entry.content = std::move(content);
    return *entry.content;
}

void StoreBatch::Append(const std::string& path, std::string_view text) {
    Entry& entry = At(path);
    if (entry.changed && entry.content) {
        entry.content->append(text);
    }
}

void StoreBatch::Remove(const std::string& path) {
    Entry& entry = At(path);
    if (!entry.ordered) {
        entry.ordered = true;
        order_.push_back(index_[path]);
    }
    entry.changed = true;
    entry.content.reset();
}

void StoreBatch::Forget(const std::string& path) {
    auto it = index_.find(path);
    if (it != index_.end()) {
        Entry& entry = entries_[it->second];
        entry.changed = false;
        entry.content.reset();
    }
}

void StoreBatch::Write(Entry& entry) {
    if (!entry.content) {
        if (!entry.diskRead || entry.disk) {
            RemoveStoreFile(entry.path);
        }
        return;
    }
    // A file whose bytes would not change is not rewritten.
    if (entry.diskRead ? entry.disk == entry.content : ReadFileBytes(entry.path) == entry.content) {
        return;
    }
    WriteFileAtomically(entry.path, *entry.content);
}

void StoreBatch::Commit(const ErrorHandler& onError) {
    std::set<std::string> folders;
    for (size_t i : order_) {
        Entry& entry = entries_[i];
        if (!entry.changed) {
            continue; // forgotten
        }
        try {
            std::string folder = Folder(entry.path);
            if (entry.content && folders.insert(folder).second) {
                MakeFolderTree(folder);
            }
            Write(entry);
        } catch (const std::exception& e) {
            if (!onError(entry.path, e)) {
                break;
            }
        }
    }
    entries_.clear();
    index_.clear();
    order_.clear();
}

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

int RemoveLeftoverTemporaries(const std::string& folder, bool recursive) {
    int removed = 0;
    auto visit = [&](const fs::directory_entry& entry) {
        std::error_code ec;
        if (entry.is_regular_file(ec) && IsTemporaryName(entry.path().filename().string()) &&
            fs::remove(entry.path(), ec)) {
            ++removed;
        }
    };
    std::error_code ec;
    if (recursive) {
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            visit(*it);
        }
    } else {
        fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            visit(*it);
        }
    }
    return removed;
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace pw
