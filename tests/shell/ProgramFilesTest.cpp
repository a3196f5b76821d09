#include "shell/ProgramFiles.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

namespace fs = std::filesystem;

TEST(ProgramFiles, HomeCopyFirstThenInstalledThenBuildTree) {
    test::TempDir dir;
    const fs::path home = dir.path() / "home";
    const fs::path prefix = dir.path() / "usr";
    const fs::path bin = prefix / "bin";
    fs::create_directories(home);
    fs::create_directories(bin);

    // Nothing shipped: no file, the command does nothing.
    EXPECT_EQ(ProgramFile(home.string(), bin.string(), HelpFileName), "");
    EXPECT_EQ(SharedDataFolder(bin.string()), "");

    // The build tree: share/pursewright inside the program's folder.
    test::WriteBytes(bin / "share/pursewright" / HelpFileName, "build");
    EXPECT_EQ(ProgramFile(home.string(), bin.string(), HelpFileName),
              (bin / "share/pursewright" / HelpFileName).string());

    // Installed: <prefix>/share/pursewright beside bin/ comes first.
    test::WriteBytes(prefix / "share/pursewright" / HelpFileName, "installed");
    EXPECT_EQ(ProgramFile(home.string(), bin.string(), HelpFileName),
              (prefix / "share/pursewright" / HelpFileName).string());

    // The user's own copy in the home folder wins.
    test::WriteBytes(home / HelpFileName, "own");
    EXPECT_EQ(ProgramFile(home.string(), bin.string(), HelpFileName), (home / HelpFileName).string());

    // A file the folders do not hold.
    EXPECT_EQ(ProgramFile(home.string(), bin.string(), NotesFileName), "");
}

TEST(ProgramFiles, NamesWithFoldersAreNotLookedUp) {
    test::TempDir dir;
    test::WriteBytes(dir.path() / "a.txt", "x");
    EXPECT_EQ(ProgramFile((dir.path() / "sub").string(), "", "../a.txt"), "");
    EXPECT_EQ(ProgramFile(dir.path().string(), "", ""), "");
}

TEST(ProgramFiles, ProgramFolderIsTheTestProgramsFolder) {
    EXPECT_TRUE(fs::is_directory(ProgramFolder()));
}

} // namespace
} // namespace pw
