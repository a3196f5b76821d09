#include "text/FileIO.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pw {
namespace {

// Files of sizes around the read sizes come back byte for byte.
TEST(ReadFileBytesTest, ReadsEverySizeWhole) {
    test::TempDir dir;
    for (size_t size : {0u, 1u, 4095u, 4096u, 4097u, 83287u, 1u << 20}) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<char>(i * 31 % 251);
        }
        auto path = dir.path() / ("f" + std::to_string(size));
        test::WriteBytes(path, bytes);
        auto got = ReadFileBytes(path.string());
        ASSERT_TRUE(got) << size;
        EXPECT_EQ(*got, bytes) << size;
    }
}

// A file whose size is not known beforehand (the kernel's files report 0)
// is still read to its end.
TEST(ReadFileBytesTest, ReadsPastTheReportedSize) {
    auto got = ReadFileBytes("/proc/self/status");
    ASSERT_TRUE(got);
    EXPECT_NE(got->find("Name:"), std::string::npos);
}

TEST(ReadFileBytesTest, MissingFileAndFolderGiveNothing) {
    test::TempDir dir;
    EXPECT_FALSE(ReadFileBytes((dir.path() / "none").string()));
    EXPECT_FALSE(ReadFileBytes(dir.path().string()));
}

} // namespace
} // namespace pw

namespace pw {
namespace {

namespace fs = std::filesystem;

// Runs fn in a child process that ends it within `seconds` (SIGALRM) and
// gives the child's wait status; fn's result is the exit status.
int InChild(int seconds, const std::function<int()>& fn, const std::function<void()>& setup = {}) {
    pid_t child = ::fork();
    if (child == 0) {
        if (setup) {
            setup();
        }
        ::alarm(static_cast<unsigned>(seconds));
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// The names of the files created in the folder while fn runs.
std::vector<std::string> CreatedWhile(const fs::path& folder, const std::function<void()>& fn) {
    int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    EXPECT_GE(watch, 0);
    ::inotify_add_watch(watch, folder.c_str(), IN_CREATE);
    fn();
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[16384];
    ssize_t n = ::read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0) {
            names.emplace_back(event->name);
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    ::close(watch);
    return names;
}

TEST(WriteFileAtomicallyTest, TemporaryFileCarriesTheProgramsPrefix) {
    test::TempDir dir;
    const std::string target = (dir.path() / "RA202612120601.txt").string();
    std::vector<std::string> created = CreatedWhile(dir.path(), [&] { WriteFileAtomically(target, "x"); });
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(created[0].starts_with(".pursewright-RA202612120601.txt.")) << created[0];
    EXPECT_TRUE(IsTemporaryFileName(created[0])) << created[0];
    EXPECT_EQ(test::ReadBytes(target), "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // A name too long to take the prefix is cut in the temporary name only.
    const std::string longName(250, 'n');
    created = CreatedWhile(dir.path(), [&] { WriteFileAtomically((dir.path() / longName).string(), "y"); });
    ASSERT_EQ(created.size(), 1u);
    EXPECT_TRUE(IsTemporaryFileName(created[0])) << created[0];
    EXPECT_EQ(test::ReadBytes(dir.path() / longName), "y");
}

TEST(RemoveLeftoverTemporariesTest, RemovesOnlyTheProgramsOwnLeftovers) {
    test::TempDir dir;
    struct Case {
        const char* name;
        bool removed;
    } cases[] = {
        {".pursewright-RA202612120601.txt.Ab12Z9", true},
        {".pursewright-Jvinfo.txt.000000", true},
        {"thesis.tmpAB12cd", false},             // another program's temporary file
        {"RA202612120601.txt.tmpAb12Z9", false}, // the same form, not the program's
        {".pursewright-notes", false},           // no random part
        {".pursewright-x.txt.Ab12Z", false},     // five characters
        {".pursewright-x.txt.Ab_2Z9", false},    // not letters and digits
        {"pursewright-RA.txt.Ab12Z9", false},    // no leading dot
        {"notes.tmp", false},
    };
    for (const Case& c : cases) {
        test::WriteBytes(dir.path() / c.name, "x");
    }
    // A folder and a link under such a name, and a leftover in a sub folder, stay.
    fs::create_directory(dir.path() / ".pursewright-d.txt.ABCDEF");
    test::WriteBytes(dir.path() / "target", "kept");
    fs::create_symlink(dir.path() / "target", dir.path() / ".pursewright-l.txt.ABCDEF");
    test::WriteBytes(dir.path() / "sub" / ".pursewright-s.txt.ABCDEF", "x");

    EXPECT_EQ(RemoveLeftoverTemporaries(dir.str()), 2);
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(dir.path() / c.name), !c.removed) << c.name;
        EXPECT_EQ(IsTemporaryFileName(c.name), c.removed) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / ".pursewright-d.txt.ABCDEF"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / ".pursewright-l.txt.ABCDEF"));
    EXPECT_EQ(test::ReadBytes(dir.path() / "target"), "kept");
    EXPECT_TRUE(fs::exists(dir.path() / "sub" / ".pursewright-s.txt.ABCDEF"));
    EXPECT_EQ(RemoveLeftoverTemporaries((dir.path() / "missing").string()), 0);
}

TEST(RemoveLeftoverTemporariesTest, LeavesTheFileOfAWriteInProgress) {
    test::TempDir dir;
    const fs::path tmp = dir.path() / ".pursewright-RA202612120601.txt.Ab12Z9";
    test::WriteBytes(tmp, "half");
    // A write in progress (of this or another process) holds its file locked.
    int writer = ::open(tmp.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    EXPECT_EQ(RemoveLeftoverTemporaries(dir.str()), 0);
    EXPECT_TRUE(fs::exists(tmp));
    ::close(writer);
    EXPECT_EQ(RemoveLeftoverTemporaries(dir.str()), 1);
    EXPECT_FALSE(fs::exists(tmp));
}

TEST(ReadFileBytesTest, AFifoIsNeverOpenedAndNamedInTheError) {
    test::TempDir dir;
    const std::string fifo = (dir.path() / "20261212.log").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opening a FIFO for reading would wait for a writer: the child ends by
    // its alarm if it does.
    int status = InChild(10, [&] {
        std::string error;
        bool none = !ReadFileBytes(fifo, &error) && !ReadFileBytes(fifo);
        return none && error == fifo + ": not a regular file" ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "the read waited on the FIFO";
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::string error;
    EXPECT_FALSE(ReadFileBytes((dir.path() / "none").string(), &error));
    EXPECT_EQ(error, (dir.path() / "none").string() + ": No such file or directory");
    EXPECT_FALSE(ReadFileBytes(dir.str(), &error));
    EXPECT_EQ(error, dir.str() + ": not a regular file");
}

TEST(WriteFileAtomicallyTest, FileSizeLimitFailsLikeAFullDiskAndLeavesTheOldFile) {
    test::TempDir dir;
    const fs::path target = dir.path() / "Jvinfo.txt";
    test::WriteBytes(target, "old");
    // No signal disposition is set up by the test: the writer sees to it.
    int status = InChild(
        20,
        [&] {
            try {
                WriteFileAtomically(target.string(), std::string(10000, 'x'));
            } catch (const std::runtime_error& e) {
                return std::string(e.what()) == target.string() + ": cannot write: File too large" ? 0 : 2;
            }
            return 1;
        },
        [] {
            rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    ASSERT_TRUE(WIFEXITED(status)) << "the writer was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(test::ReadBytes(target), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace pw
