#pragma once
// One running desktop program per home folder: an exclusive lock on a file
// in the home folder, held for the life of the process. The system drops
// the lock when the process ends in any way, so a killed program never
// blocks the next start.

#include <string>

namespace pw {

class InstanceLock {
public:
    // Tries to take the lock on home + "/pursewright.lock". The home folder
    // must exist; nothing is created when it does not.
    explicit InstanceLock(const std::string& home);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    // True when another program holds the lock.
    bool Busy() const { return busy_; }
    // Why the lock is not held: "実行されています" when another program
    // holds it, else that the home folder cannot be written, naming the
    // folder, the lock file and the system's reason. Empty when held.
    std::string Problem() const;

private:
    std::string home_;
    std::string path_;
    int fd_ = -1;
    bool busy_ = false;
    int error_ = 0; // errno of the failed open or lock
};

} // namespace pw
