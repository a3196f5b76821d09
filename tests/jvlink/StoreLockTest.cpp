// One writer at a time in a race data folder.

#include "jvlink/StoreLock.h"
#include "jvlink/FakeJvLink.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace pw::test {
namespace {

// Whether another process could take the folder's lock now.
bool FreeForAnotherProcess(const std::string& folder) {
    // The check runs in a forked child, and the child's exit status carries the answer back; any
    // lock the child takes goes when it exits and its descriptor closes.
    pid_t child = ::fork();
    if (child == 0) {
        // The lock is taken on the folder itself, opened as a directory, which is why the first
        // test expects no lock file in the store afterwards.
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        ::_exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // The folder counts as free only when the child opened it and got the non-blocking exclusive
    // flock; a child ended by a signal counts as not free.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(StoreLock, HeldForTheRunAndNestedRequestsDoNotWait) {
    TempDir tmp;
    RecordingProgress progress;
    int waits = 0;
    {
        // The third argument runs when the lock has to wait for another holder, so `waits` counts
        // those waits.
        StoreLock outer(tmp.str(), progress, [&] { ++waits; });
        EXPECT_TRUE(outer.Held());
        EXPECT_FALSE(FreeForAnotherProcess(tmp.str()));
        {
            // A request started from a window while the download pumps events.
            StoreLock inner(tmp.str(), progress, [&] { ++waits; });
            // A second request on the same thread is held at once, without a wait and without
            // showing the busy text.
            EXPECT_TRUE(inner.Held());
        }
        // Destroying the inner lock must not release the folder while the outer one lives.
        EXPECT_FALSE(FreeForAnotherProcess(tmp.str())) << "the outer download still holds it";
    }
    EXPECT_TRUE(FreeForAnotherProcess(tmp.str()));
    EXPECT_EQ(waits, 0);
    EXPECT_TRUE(progress.panel4.empty());
    EXPECT_TRUE(FilesUnder(tmp.path()).empty()) << "no lock file is left in the store";
}

TEST(StoreLock, ADownloadOfAnotherThreadWaitsForTheHolder) {
    TempDir tmp;
    RecordingProgress progress;
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    // The holder thread keeps the folder locked until `release` is set.
    std::thread holder([&] {
        RecordingProgress own;
        StoreLock lock(tmp.str(), own);
        held = true;
        while (!release) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    // Spin until the holder really holds the lock, so every request below meets a held folder.
    while (!held) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    {
        // Given up at once: the folder is held by the other thread's download.
        StoreLock refused(tmp.str(), progress, {}, [] { return false; });
        EXPECT_TRUE(refused.Busy());
        EXPECT_FALSE(refused.Held());
    }
    int waits = 0;
    {
        // The wait callback lets the holder go, so this request can only become Held after the
        // other thread's lock is released.
        StoreLock waiting(tmp.str(), progress, [&] {
            ++waits;
            release = true;
        });
        EXPECT_TRUE(waiting.Held());
        EXPECT_FALSE(FreeForAnotherProcess(tmp.str()));
    }
    holder.join();
    EXPECT_EQ(waits, 1);
    // The one wait shows kStoreBusyText once in panel 4.
    EXPECT_EQ(progress.panel4, std::vector<std::string>{std::string(kStoreBusyText)});
    EXPECT_TRUE(FreeForAnotherProcess(tmp.str()));
}

} // namespace
} // namespace pw::test
