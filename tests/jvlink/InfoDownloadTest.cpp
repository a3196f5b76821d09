// The race list download against a scripted JV-Link.

#include "jvlink/FakeJvLink.h"
#include "jvlink/JvINFO.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pw::test {
namespace {

using namespace std::chrono;

// Each test gets its own temporary home, with Jvinfo.txt directly inside it. Run queues one read
// script on the fake before JvINFO opens, because the fake takes a script only when JVOpen
// succeeds.
struct Fixture {
    TempDir tmp;
    std::string home = tmp.path().string();
    std::string info = home + "/Jvinfo.txt";
    FakeJvLink jv;
    RecordingProgress progress;

    // Today defaults to Sunday 26 May 2024; JvOpen is given it to choose the from-time.
    DownloadResult Run(std::vector<ReadStep> script, year_month_day today = {year{2024}, May, day{26}}) {
        jv.scripts.push_back(std::move(script));
        JvINFO list(jv, progress, home);
        return list.JvOpen(today);
    }
};

// A race-card record for track 05 on 26 May 2024 with the given race number.
std::string Ra(std::string_view race) {
    return RaceRecord("RA", "2", "20240525", "20240526", "05", race).Line();
}

// Only RA records reach the list, in read order, replacing the old content. The first SE triggers
// one JVSkip. In the fake, JVSkip passes steps up to the next -1, so Ra 99 and the second SE are
// never read. Statuses 0, 1, 2 climb to downloadcount 2 before reading.
TEST(InfoDownload, CollectsTheRaceCardsAndSkipsTheRestOfOtherFiles) {
    Fixture f;
    WriteBytes(f.info, "last week\r\n");
    f.jv.downloadcount = 2;
    f.jv.statuses = {0, 1, 2};
    std::string se = RaceRecord("SE", "2", "20240525").Line();
    DownloadResult r = f.Run({Rec(Ra("01")), Rec(Ra("02")), NextFile(), Rec(se), Rec(Ra("99")), Rec(se),
                              NextFile(), Rec(Ra("03"))});
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(ReadBytes(f.info), Ra("01") + Ra("02") + Ra("03"));
    EXPECT_EQ(std::count(f.jv.calls.begin(), f.jv.calls.end(), "JVSkip"), 1);
    EXPECT_EQ(f.progress.panel5, (std::vector<std::string>{"ダウンロード", "ダウンロード終了"}));
}

// Open result 0 with an empty script and open result -1 both count as success. Either way the old
// list is emptied and the control is closed last.
TEST(InfoDownload, AWeekWithoutRacesLeavesAnEmptyList) {
    for (int openResult : {0, -1}) {
        Fixture f;
        WriteBytes(f.info, "last week\r\n");
        f.jv.openResult = openResult;
        DownloadResult r = f.Run({});
        EXPECT_TRUE(r.Ok()) << openResult;
        EXPECT_EQ(ReadBytes(f.info), "") << openResult;
        EXPECT_EQ(f.jv.calls.back(), "JVClose");
    }
}

// On 2 January 2025 the start is 20250101000000, still this year, unlike the meeting download.
// Option 2 is passed to JVOpen.
TEST(InfoDownload, StartsFromJanuaryFirstOfThisYearEvenInTheFirstDays) {
    Fixture f;
    f.Run({}, {year{2025}, January, day{2}});
    EXPECT_EQ(f.jv.calls.front(), "JVOpen RACE 20250101000000 2");
}

// An open error and a JVStatus error both leave the old list as it was. With -502 from JVStatus,
// JVRead is never called, and panel 5 ends on the failure detail.
TEST(InfoDownload, OpenAndStatusErrorsKeepTheOldList) {
    {
        Fixture f;
        WriteBytes(f.info, "last week\r\n");
        f.jv.openResult = -201;
        DownloadResult r = f.Run({Rec(Ra("01"))});
        EXPECT_EQ(r.status, DownloadStatus::OpenFailed);
        EXPECT_EQ(f.progress.panel5.back(), "JvOpenエラー:-201");
        EXPECT_EQ(ReadBytes(f.info), "last week\r\n");
    }
    {
        Fixture f;
        WriteBytes(f.info, "last week\r\n");
        f.jv.downloadcount = 2;
        f.jv.statuses = {-502};
        DownloadResult r = f.Run({Rec(Ra("01"))});
        EXPECT_EQ(r.status, DownloadStatus::StatusFailed);
        EXPECT_EQ(f.jv.reads, 0);
        EXPECT_EQ(f.progress.panel5.back(), r.detail); // not "ダウンロード終了"
        EXPECT_EQ(ReadBytes(f.info), "last week\r\n");
    }
}

// The -403 answer deletes the file JVRead named and stops reading. RA 01, read before it, stays in
// the list; RA 02 after it is never written.
TEST(InfoDownload, DamagedFileIsDeletedAndEndsTheList) {
    Fixture f;
    DownloadResult r = f.Run({Rec(Ra("01")), Code(-403, "RAVM.jvd"), Rec(Ra("02"))});
    EXPECT_EQ(r.status, DownloadStatus::DamagedFile);
    EXPECT_EQ(f.jv.deleted, std::vector<std::string>{"RAVM.jvd"});
    EXPECT_EQ(ReadBytes(f.info), Ra("01"));
    EXPECT_FALSE(f.progress.Shown5("ダウンロード終了"));
    EXPECT_EQ(f.progress.panel5.back(), r.detail);
}

// A directory at the list's path makes writing fail for both open results, so even the empty-week
// path (-1) reports FileError.
TEST(InfoDownload, AListThatCannotBeWrittenIsNoSuccess) {
    for (int openResult : {0, -1}) {
        Fixture f;
        std::filesystem::create_directory(f.info); // a folder in the list's way
        f.jv.openResult = openResult;
        DownloadResult r = f.Run({Rec(Ra("01"))});
        EXPECT_EQ(r.status, DownloadStatus::FileError) << openResult;
        EXPECT_FALSE(f.progress.Shown5("ダウンロード終了")) << openResult;
        EXPECT_EQ(f.progress.panel5.back(), r.detail) << openResult;
    }
}

// The window's "開催情報" runs this download in the desktop program's
// process: the file-size limit must not end it.
TEST(InfoDownload, FileSizeLimitIsAFileErrorAndLeavesTheOldList) {
    // The limit is set only in a forked child, so the test process keeps its own limits. The
    // child's exit code carries whether it saw the expected FileError.
    Fixture f;
    WriteBytes(f.info, "last week\r\n");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{2000, 2000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // Two records exceed the 2000-byte limit; the expected detail is the list path, "cannot
        // write", and the system's text for that error.
        DownloadResult r = f.Run({Rec(Ra("01")), Rec(Ra("02"))});
        bool reported =
            r.status == DownloadStatus::FileError && r.detail == f.info + ": cannot write: File too large";
        ::_exit(reported ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the download was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // After the failed write, the old list still holds its bytes and nothing else is left in the
    // home folder.
    EXPECT_EQ(ReadBytes(f.info), "last week\r\n");
    EXPECT_EQ(FilesUnder(f.home), std::vector<std::string>{"Jvinfo.txt"});
}

// A file named .pursewright- plus the list's name plus a six-character suffix is removed. A name
// with a .tmp suffix of the same shape is kept.
TEST(InfoDownload, RemovesTheProgramsLeftoversBesideTheList) {
    Fixture f;
    WriteBytes(f.home + "/.pursewright-Jvinfo.txt.Ab12Z9", "half");
    WriteBytes(f.home + "/notes.tmpAb12Z9", "kept");
    f.Run({Rec(Ra("01"))});
    EXPECT_EQ(FilesUnder(f.home), (std::vector<std::string>{"Jvinfo.txt", "notes.tmpAb12Z9"}));
}

} // namespace
} // namespace pw::test
