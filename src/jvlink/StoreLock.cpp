#include "jvlink/StoreLock.h"

#include "text/Progress.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pw {

StoreLock::StoreLock(const std::string& denDir, Progress& progress, const std::function<void()>& onWait) {
    fd_ = ::open(denDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        return;
    }
    bool told = false;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        if (!told) {
            told = true;
            progress.SetText(4, kStoreBusyText);
            if (onWait) {
                onWait();
            }
        }
        Wait(progress, 100);
    }
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) {
        ::close(fd_); // closing the last descriptor releases the lock
    }
}

} // namespace pw
