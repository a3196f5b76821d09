#pragma once
// One writer at a time in a race data folder: a download holds an exclusive
// lock (flock) on the folder itself for its whole run, so no lock file is
// added to the store. Readers take no lock and are never blocked.

#include <functional>
#include <string>
#include <string_view>

namespace pw {

class Progress;

// The text of status panel 4 while a download waits for another one.
inline constexpr std::string_view kStoreBusyText = "他のダウンロードの終了を待っています";

class StoreLock {
public:
    // Takes the lock of the race data folder denDir (ending with "/"). While
    // another process holds it, panel 4 shows kStoreBusyText, onWait (when
    // given) is called once, and the window events keep being processed.
    // When the folder cannot be opened no lock is held; the download then
    // meets the file error itself.
    //
    // keepWaiting, when given, is asked before every wait: once it answers
    // false the lock is given up (not held, Busy true); asked before the
    // first wait, so a caller that answers false at once never waits and
    // onWait is not called.
    StoreLock(const std::string& denDir, Progress& progress, const std::function<void()>& onWait = {},
              const std::function<bool()>& keepWaiting = {});
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // A download started while another of the same thread holds the folder
    // (from a window's event while the first one pumps them) goes on under
    // the first one's lock instead of waiting for it for ever; one of another
    // thread waits as one of another process does.
    bool Held() const { return fd_ >= 0 || nested_; }
    // True when the lock was given up because another download held the folder.
    bool Busy() const { return busy_; }

private:
    std::string folder_;
    int fd_ = -1;
    bool nested_ = false;
    bool busy_ = false;
};

} // namespace pw
