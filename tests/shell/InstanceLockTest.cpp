// One program per home folder: a second program is told that one runs; a
// home folder that cannot be written is named as such.

#include "shell/InstanceLock.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace pw {
namespace {

namespace fs = std::filesystem;

TEST(InstanceLock, ASecondProgramIsToldThatOneRuns) {
    test::TempDir home;
    InstanceLock first(home.path().string());
    ASSERT_TRUE(first.Held());
    EXPECT_EQ(first.Problem(), "");
    InstanceLock second(home.path().string());
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.Busy());
    EXPECT_EQ(second.Problem(), "実行されています");
}

TEST(InstanceLock, AHomeThatCannotBeWrittenIsNamed) {
    test::TempDir dir;
    // Three homes in which the lock file cannot be created: a folder in its
    // way, a missing home, and (for a user the permissions bind) a read-only
    // home.
    std::vector<fs::path> homes{dir.path() / "blocked", dir.path() / "missing"};
    fs::create_directories(homes[0] / "pursewright.lock");
    if (::geteuid() != 0) {
        homes.push_back(dir.path() / "readonly");
        fs::create_directories(homes.back());
        fs::permissions(homes.back(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    for (const fs::path& home : homes) {
        InstanceLock lock(home.string());
        EXPECT_FALSE(lock.Held()) << home;
        EXPECT_FALSE(lock.Busy()) << home;
        const std::string problem = lock.Problem();
        EXPECT_TRUE(problem.starts_with("ホームフォルダに書き込めません: " + home.string() + "\n"))
            << problem;
        EXPECT_NE(problem.find((home / "pursewright.lock").string() + ": "), std::string::npos) << problem;
        EXPECT_EQ(problem.find("実行されています"), std::string::npos) << problem;
    }
    if (homes.size() > 2) {
        fs::permissions(homes.back(), fs::perms::owner_all);
    }
}

} // namespace
} // namespace pw
