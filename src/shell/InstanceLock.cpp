/*
 * Takes a non-blocking exclusive flock on the lock file and keeps the descriptor open, because
 * closing it releases the lock. The destructor closes it.
 */
#include "shell/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pw {

InstanceLock::InstanceLock(const std::string& home) : home_(home), path_(home + "/pursewright.lock") {
    int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    int r;
    do {
        // Retried when a signal interrupts the call.
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        error_ = errno;
        // EWOULDBLOCK means another process holds the lock; any other errno is reported as a write
        // problem.
        busy_ = errno == EWOULDBLOCK;
        ::close(fd);
        return;
    }
    fd_ = fd;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::string InstanceLock::Problem() const {
    if (Held()) {
        return {};
    }
    if (busy_) {
        return "実行されています";
    }
    return "ホームフォルダに書き込めません: " + home_ + "\n" + path_ + ": " + std::strerror(error_);
}

} // namespace pw
