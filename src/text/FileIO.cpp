#include "text/FileIO.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace pw {
namespace {

// A file descriptor closed when it goes.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    int release() {
        int f = fd_;
        fd_ = -1;
        return f;
    }

private:
    int fd_;
};

[[noreturn]] void Fail(const std::string& path, const char* what, int err) {
    throw std::runtime_error(path + ": " + what + ": " + std::strerror(err));
}

std::string Describe(const std::string& path, const char* what) {
    return path + ": " + what;
}

// The folder of a path ("." for a bare name) and its file name.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

// The template of a temporary file for the file `name`: the prefix, the
// name (cut so that the whole stays within the longest file name) and
// ".XXXXXX".
std::string TemporaryTemplate(const std::string& folder, std::string_view name) {
    constexpr size_t kLongestName = 255;
    constexpr std::string_view kRandom = ".XXXXXX";
    size_t room = kLongestName - kTemporaryPrefix.size() - kRandom.size();
    std::string out = folder;
    if (out.empty() || out.back() != '/') {
        out += '/';
    }
    out.append(kTemporaryPrefix).append(name.substr(0, room)).append(kRandom);
    return out;
}

void LockOrRetry(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

} // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
    return ReadFileBytes(path, nullptr);
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string* error) {
    auto failed = [&](std::string why) -> std::optional<std::string> {
        if (error) {
            *error = std::move(why);
        }
        return std::nullopt;
    };
    // Only a regular file is opened: opening a FIFO waits for a writer, and
    // opening a device can have effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        return failed(Describe(path, std::strerror(errno)));
    }
    if (!S_ISREG(st.st_mode)) {
        return failed(Describe(path, "not a regular file"));
    }
    // Not waiting either if something else took its place since.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        return failed(Describe(path, std::strerror(errno)));
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return failed(Describe(path, "not a regular file"));
    }
    // The buffer holds the size the file has now; it grows only when the
    // file grew since, which a read that fills it exactly cannot tell, so a
    // full buffer is followed by a one-byte probe rather than a larger copy.
    std::string bytes;
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            char probe;
            ssize_t n = ::read(fd.get(), &probe, 1);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                return failed(Describe(path, std::strerror(errno)));
            }
            if (n == 0) {
                break;
            }
            bytes.reserve(bytes.size() * 2 + 4096);
            bytes.push_back(probe);
            ++got;
            bytes.resize(bytes.capacity());
            continue;
        }
        ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failed(Describe(path, std::strerror(errno)));
        }
        if (n == 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    static const bool signalIgnored = (IgnoreFileSizeSignal(), true);
    (void)signalIgnored;
    auto [folder, name] = SplitPath(path);

    // The temporary file is locked while it is written, so that a removal of
    // leftovers never takes it; one removed before it was locked is made anew.
    std::string tmp;
    Fd fd(-1);
    for (int attempt = 0; fd.get() < 0; ++attempt) {
        tmp = TemporaryTemplate(folder, name);
        Fd made(::mkostemp(tmp.data(), O_CLOEXEC));
        if (made.get() < 0) {
            Fail(path, "cannot create a temporary file", errno);
        }
        LockOrRetry(made.get());
        struct stat st {};
        if (::fstat(made.get(), &st) == 0 && st.st_nlink > 0) {
            fd.reset(made.release());
        } else if (attempt >= 10) {
            Fail(path, "cannot create a temporary file", ENOENT);
        }
    }
    auto cleanup = [&](const char* what) {
        int err = errno;
        ::unlink(tmp.c_str());
        Fail(path, what, err);
    };
    ::fchmod(fd.get(), 0644);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            cleanup("cannot write");
        }
        done += static_cast<size_t>(n);
    }
    // The lock stays with a second descriptor until the file has its name.
    Fd lock(::dup(fd.get()));
    if (lock.get() < 0) {
        cleanup("cannot write");
    }
    if (::close(fd.release()) != 0) {
        cleanup("cannot close");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        cleanup("cannot replace");
    }
}

bool IsTemporaryFileName(std::string_view name) {
    constexpr size_t kRandom = 6;
    if (!name.starts_with(kTemporaryPrefix) || name.size() < kTemporaryPrefix.size() + 1 + kRandom) {
        return false;
    }
    if (name[name.size() - kRandom - 1] != '.') {
        return false;
    }
    return std::all_of(name.end() - kRandom, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

int RemoveLeftoverTemporaries(const std::string& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        return 0;
    }
    std::string base = folder;
    if (base.empty() || base.back() != '/') {
        base += '/';
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!IsTemporaryFileName(entry->d_name)) {
            continue;
        }
        std::string path = base + entry->d_name;
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) {
            continue;
        }
        Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat opened {};
        if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || opened.st_ino != named.st_ino ||
            opened.st_dev != named.st_dev) {
            continue;
        }
        // A write in progress holds its file locked.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            continue;
        }
        if (::lstat(path.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
            named.st_dev == opened.st_dev && ::unlink(path.c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace pw
