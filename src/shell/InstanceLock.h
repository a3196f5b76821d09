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

    // False when another program holds the lock.
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace pw
