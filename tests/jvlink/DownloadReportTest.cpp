// The report of a command's downloads: nothing when all succeeded, else the
// first failure in panel 4 and one message box.

#include "jvlink/DownloadReport.h"
#include "jvlink/FakeJvLink.h"

#include <gtest/gtest.h>

namespace pw::test {
namespace {

const DownloadResult kDone{};
const DownloadResult kNoData{DownloadStatus::NoData, -1, "0B12 20240526: JVRTOpen: no data"};
const DownloadResult kFileError{DownloadStatus::FileError, 0, "/den/HR202405260611.txt: cannot write"};
const DownloadResult kOpenFailed{DownloadStatus::OpenFailed, -201, "0B30 202405260611: JVRTOpen: -201"};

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

} // namespace
} // namespace pw::test
