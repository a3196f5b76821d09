#include "jvlink/StoreLock.h"

#include "text/Progress.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <unistd.h>

namespace pw {
namespace {

// The folders this thread holds, with how many locks of it are taken: a
// request started from a window while a download of the same window thread
// pumps its events must not wait for that download. A download of another
// thread (the autopilot's rounds) takes its own lock and waits like one of
// another process.
std::map<std::string, int>& HeldFolders() {
    thread_local std::map<std::string, int> held;
    return held;
}

} // namespace

StoreLock::StoreLock(const std::string& denDir, Progress& progress, const std::function<void()>& onWait,
                     const std::function<bool()>& keepWaiting)
    : folder_(denDir) {
    if (auto it = HeldFolders().find(folder_); it != HeldFolders().end()) {
        ++it->second;
        nested_ = true;
        return;
    }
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
        if (keepWaiting && !keepWaiting()) {
            ::close(fd_);
            fd_ = -1;
            busy_ = true;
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
    HeldFolders()[folder_] = 1;
}

StoreLock::~StoreLock() {
    auto it = HeldFolders().find(folder_);
    if ((nested_ || fd_ >= 0) && it != HeldFolders().end() && --it->second == 0) {
        HeldFolders().erase(it);
    }
    if (fd_ >= 0) {
        ::close(fd_); // closing the last descriptor releases the lock
    }
}

} // namespace pw
