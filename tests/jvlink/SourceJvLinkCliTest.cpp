/*
 * Drives the "jvlink" command through RunCli against a fresh home. "show" prints the source, save
 * and version lines, and "source" and "save" store folders that ReadStandInSettings then returns.
 * Malformed invocations must fail with text on stderr and nothing on stdout.
 */
#include "jvlink/StandInSettings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

using test::RunCli;
using test::TempDir;

TEST(JvlinkCommand, SetsAndShowsTheFolders) {
    TempDir dir;
    const std::string home = dir.path().string() + "/home";
    test::CliResult shown = RunCli({"--home", home, "jvlink", "show"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    // With nothing set, both folders default to fixed names under the home folder.
    EXPECT_EQ(shown.out, "source=" + home + "/JVSource\nsave=" + home + "/JVData\nversion=4901\n");

    test::CliResult set = RunCli({"--home", home, "jvlink", "source", dir.path().string() + "/feed/"});
    EXPECT_EQ(set.status, 0) << set.err;
    // A trailing slash is dropped before the path is stored and echoed.
    EXPECT_EQ(set.out, "source=" + dir.path().string() + "/feed\n");
    set = RunCli({"--home", home, "jvlink", "save", dir.path().string() + "/copies"});
    EXPECT_EQ(set.status, 0) << set.err;

    StandInSettings settings = ReadStandInSettings(home);
    EXPECT_EQ(settings.source, dir.path().string() + "/feed");
    EXPECT_EQ(settings.save, dir.path().string() + "/copies");
    shown = RunCli({"--home", home, "jvlink", "show"});
    EXPECT_EQ(shown.out, "source=" + settings.source + "\nsave=" + settings.save + "\nversion=4901\n");
}

TEST(JvlinkCommand, WrongUseIsAnError) {
    TempDir dir;
    // The cases are: no action, an extra argument, a missing path, an empty path and an unknown
    // action.
    const std::vector<std::vector<std::string>> cases = {
        {"jvlink"},
        {"jvlink", "show", "x"},
        {"jvlink", "source"},
        {"jvlink", "source", ""},
        {"jvlink", "other", "x"},
    };
    for (const std::vector<std::string>& args : cases) {
        std::vector<std::string> full = {"--home", dir.path().string()};
        full.insert(full.end(), args.begin(), args.end());
        test::CliResult r = RunCli(full);
        // The argument count is streamed to tell the failing case apart.
        EXPECT_NE(r.status, 0) << args.size();
        EXPECT_FALSE(r.err.empty());
        EXPECT_TRUE(r.out.empty());
    }
}

} // namespace
} // namespace pw
