#include "text/FileIO.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

std::optional<std::string> ReadFileBytes(const std::string& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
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
                return std::nullopt;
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
            return std::nullopt;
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
    std::string tmp = path + ".tmpXXXXXX";
    Fd fd(::mkostemp(tmp.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        Fail(path, "cannot create a temporary file", errno);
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
    if (::close(fd.release()) != 0) {
        cleanup("cannot close");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        cleanup("cannot replace");
    }
}

} // namespace pw
