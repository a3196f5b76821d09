// The report of a command's downloads: nothing when all succeeded, else the
// first failure in panel 4 and one message box.

#include "jvlink/DownloadReport.h"
#include "jvlink/FakeJvLink.h"

#include <gtest/gtest.h>

namespace pw::test {
namespace {

// A default result is a success. kNoData, with code -1, is not counted as a failure, as the first
// test shows. The other two results are failures, and their detail strings are what panel 4 and
// the message box show.
const DownloadResult kDone{};
const DownloadResult kNoData{DownloadStatus::NoData, -1, "0B12 20240526: JVRTOpen: no data"};
const DownloadResult kFileError{DownloadStatus::FileError, 0, "/den/HR202405260611.txt: cannot write"};
const DownloadResult kOpenFailed{DownloadStatus::OpenFailed, -201, "0B30 202405260611: JVRTOpen: -201"};

// A report holding only a success and a no-data result must leave both panels untouched and show
// no message box.
TEST(DownloadReport, SuccessAndNoDataShowNothing) {
    DownloadReport report;
    report.Add(kDone);
    report.Add(kNoData);
    RecordingProgress progress;
    RecordingMessages messages;
    report.Show(progress, messages);
    EXPECT_FALSE(report.Failed());
    EXPECT_TRUE(progress.panel4.empty());
    EXPECT_TRUE(progress.panel5.empty());
    EXPECT_TRUE(messages.shown.empty());
}

// Of these five results, three fail: kFileError twice and kOpenFailed once. The first failure in
// Add order, kFileError, goes to panel 4. Panel 5 is cleared with an empty string. The single
// error box counts the remaining 3 - 1 = 2 failures.
TEST(DownloadReport, TheFirstFailureIsShownOnceWithTheCountOfTheOthers) {
    DownloadReport report;
    for (const DownloadResult& r : {kDone, kFileError, kOpenFailed, kFileError, kNoData}) {
        report.Add(r);
    }
    RecordingProgress progress;
    RecordingMessages messages;
    report.Show(progress, messages);
    EXPECT_EQ(report.Failures(), 3);
    EXPECT_EQ(progress.panel4, std::vector<std::string>{kFileError.detail});
    EXPECT_EQ(progress.panel5, std::vector<std::string>{""});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].first, kFileError.detail + "\nほか 2 件のダウンロードも失敗しました");
    EXPECT_EQ(messages.shown[0].second, MessageIcon::Error);
}

// ErrorCountingMessages passes both boxes on to messages but counts only the Error-icon one, so
// Errors() is 1. Handing that count to NoteShownErrors stops Show from adding its own box. Panel 4
// still gets the failure detail.
TEST(DownloadReport, AnErrorTheDownloadShowedItselfIsNotShownTwice) {
    RecordingMessages messages;
    ErrorCountingMessages counted(messages);
    counted.Show("a note", MessageIcon::Information);
    counted.Show("Err 28 /den/RA202405260611.txt", MessageIcon::Error);
    DownloadReport report;
    report.Add(kFileError);
    report.NoteShownErrors(counted.Errors());
    RecordingProgress progress;
    report.Show(progress, messages);
    EXPECT_EQ(counted.Errors(), 1);
    EXPECT_EQ(messages.shown.size(), 2u); // the two shown above, no third
    EXPECT_EQ(progress.panel4, std::vector<std::string>{kFileError.detail});
}

// Results carrying the races and runners a download brought.
DownloadResult Fetched(std::set<std::string> races, std::set<std::string> runners = {}) {
    // Only races and runners are filled in; status and detail stay as in the default kDone result.
    DownloadResult r;
    r.races = std::move(races);
    r.runners = std::move(runners);
    return r;
}

// One row of the SummaryLine table: the results to add, whether runners are counted, and the exact
// line expected.
struct LineCase {
    const char* name;
    std::vector<DownloadResult> results;
    bool withRunners;
    std::string line;
};

// Races and runners are sets, so the line counts their union over every added result. Here odds
// and results share race 202406010511, giving 2 races, not 3.
TEST(DownloadReport, TheCommandLineCountsEachRaceAndRunnerOnce) {
    const DownloadResult card =
        Fetched({"202406010511", "202406010512"}, {"20240601051101", "20240601051102", "20240601051201"});
    // The day's results bring a race the odds brought already.
    const DownloadResult odds = Fetched({"202406010511"});
    const DownloadResult results = Fetched({"202406010511", "202406010812"});
    // A result that brought one race and then failed its read, so the line must show both that
    // race and a failure.
    const DownloadResult failedAfterOne = [] {
        DownloadResult r = Fetched({"202406010901"});
        r.status = DownloadStatus::ReadFailed;
        r.detail = "0B30 202406010901: JVRead: -502";
        return r;
    }();
    // No races and no failures give the no-data text. Failures alone put only the failure count
    // after the label. Both put races first, then failures after a full-width space.
    const LineCase cases[] = {
        {"race cards", {card}, true, "確定情報: 2 レース 3 頭"},
        {"races only", {card}, false, "確定情報: 2 レース"},
        {"union of downloads", {odds, results, kNoData}, false, "確定情報: 2 レース"},
        {"nothing", {kDone, kNoData}, true, "該当データなし"},
        {"no download", {}, false, "該当データなし"},
        {"failed, nothing came", {kOpenFailed, kFileError}, false, "確定情報: 失敗 2 件"},
        {"failed after data", {odds, failedAfterOne}, false, "確定情報: 2 レース　失敗 1 件"},
    };
    for (const LineCase& c : cases) {
        DownloadReport report;
        for (const DownloadResult& r : c.results) {
            report.Add(r);
        }
        // c.name labels the row in the failure output.
        EXPECT_EQ(report.SummaryLine("確定情報", c.withRunners), c.line) << c.name;
    }
}

} // namespace
} // namespace pw::test
