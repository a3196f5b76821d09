/*
 * Checks the folder helpers. MakeFolderTree builds each missing level of a path and still returns
 * true when a level cannot be made. RequireFolderTree throws an error that names the first level
 * that failed. WithSlash and HomePath join path pieces. Each test works inside its own
 * test::TempDir, whose str() form already ends with a separator, so relative tails are appended to
 * it directly.
 */
#include "shell/Folders.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

namespace fs = std::filesystem;

TEST(MakeFolderTree, CreatesEveryMissingLevel) {
    test::TempDir dir;
    // The three tails end without a slash, with a slash, and with trailing spaces. substr(0, 1)
    // picks the top level ("a"), and substr(0, 5) picks the whole three-level folder ("a/b/c",
    // "d/e/f", "g/h/i").
    for (std::string tail : {"a/b/c", "d/e/f/", "g/h/i   "}) {
        std::string path = dir.str() + tail;
        EXPECT_TRUE(MakeFolderTree(path));
        std::string top = dir.str() + tail.substr(0, 1);
        std::string bottom = dir.str() + tail.substr(0, 5);
        EXPECT_TRUE(fs::is_directory(top)) << tail;
        EXPECT_TRUE(fs::is_directory(bottom)) << tail;
    }
    EXPECT_FALSE(fs::exists(dir.str() + "g/h/i   ")) << "trailing spaces are not part of the name";
}

TEST(MakeFolderTree, ExistingTreeIsLeftAlone) {
    test::TempDir dir;
    test::WriteBytes(dir.path() / "a/b/keep.txt", "x");
    EXPECT_TRUE(MakeFolderTree(dir.str() + "a/b"));
    EXPECT_EQ(test::ReadBytes(dir.path() / "a/b/keep.txt"), "x");
}

TEST(MakeFolderTree, FileInTheWayIsSkippedAndStillTrue) {
    test::TempDir dir;
    test::WriteBytes(dir.path() / "file", "x");
    // "file" is a regular file, so no level beneath it can be made, yet the call still returns
    // true and leaves the file's bytes alone.
    EXPECT_TRUE(MakeFolderTree(dir.str() + "file/sub/deeper"));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "file"));
    EXPECT_EQ(test::ReadBytes(dir.path() / "file"), "x");
    EXPECT_FALSE(fs::exists(dir.path() / "file/sub"));
}

TEST(MakeFolderTree, RootAndEmptyPathAreHarmless) {
    EXPECT_TRUE(MakeFolderTree("/"));
    EXPECT_TRUE(MakeFolderTree(""));
}

TEST(RequireFolderTree, CreatesTheFolderOrNamesTheFirstLevelThatFailed) {
    test::TempDir dir;
    RequireFolderTree(dir.str() + "a/b/c");
    EXPECT_TRUE(fs::is_directory(dir.path() / "a/b/c"));
    RequireFolderTree(dir.str() + "a/b/c/"); // already there

    test::WriteBytes(dir.path() / "file", "x");
    try {
        // Even with the trailing slash and two deeper levels, the message starts with dir/file,
        // the first level that could not be created.
        RequireFolderTree(dir.str() + "file/sub/deeper/");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(dir.str() + "file: cannot create the folder: "))
            << e.what();
    }
    EXPECT_EQ(test::ReadBytes(dir.path() / "file"), "x");
}

// WithSlash adds a slash only when one is missing, which turns an empty string into the root.
// HomePath avoids a double slash when the home is the root.
TEST(FolderPaths, SlashAndHomeJoin) {
    EXPECT_EQ(WithSlash("/a"), "/a/");
    EXPECT_EQ(WithSlash("/a/"), "/a/");
    EXPECT_EQ(WithSlash(""), "/");
    EXPECT_EQ(HomePath("/h", "DEN"), "/h/DEN");
    EXPECT_EQ(HomePath("/", "DEN"), "/DEN");
}

} // namespace
} // namespace pw
