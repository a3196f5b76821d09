// The meeting download against a scripted JV-Link.

#include "jvlink/FakeJvLink.h"
#include "jvlink/JvKAISAI.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pw::test {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// Sunday 26 May 2024, the today every Fixture run passes to JvOpen.
constexpr year_month_day kSunday{year{2024}, May, day{26}};

// A race-card record at track 05 on 26 May 2024 with the given data kind and creation date. Race
// defaults to 11, so its store file is RA202405260511.txt.
std::string Ra(std::string_view kind, std::string_view made, std::string_view race = "11") {
    return RaceRecord("RA", kind, made, "20240526", "05", race).Line();
}

std::string Se(std::string_view kind, std::string_view made, std::string_view horseNo,
               std::string_view ketto) {
    // A runner in the Sunday race 11; the horse number is appended to its SE store name, and
    // 血統登録番号 names runner files under RCOV.
    RecordBuilder b = RaceRecord("SE", kind, made);
    b.Set("馬番", horseNo).Set("血統登録番号", ketto);
    return std::move(b).Line();
}

// A horse's run in the race of `date` at Tokyo (05), race `race`.
std::string PastRun(std::string_view made, std::string_view date, std::string_view race,
                    std::string_view ketto, std::string_view horseNo = "01") {
    // Kind is fixed at 7, and the race date is free, so one horse can be given runs on several
    // days.
    RecordBuilder b = RaceRecord("SE", "7", made, date, "05", race);
    b.Set("馬番", horseNo).Set("血統登録番号", ketto);
    return std::move(b).Line();
}

// The store root is DEN/ inside a fresh temporary folder. Run queues one script and opens with
// today fixed to kSunday.
struct Fixture {
    TempDir tmp;
    std::string den = tmp.str() + "DEN/";
    FakeJvLink jv;
    RecordingProgress progress;
    RecordingMessages messages;

    DownloadResult Run(std::string_view dataspec, std::vector<ReadStep> script) {
        jv.scripts.push_back(std::move(script));
        JvKAISAI kaisai(jv, progress, messages, den);
        return kaisai.JvOpen(dataspec, kSunday);
    }
};

// Traced cases: 1 and 3 January 2025 go back to 20240101. 4 January and 31 December use 20250101.
// 26 May 2024 gives its own year's 20240101.
TEST(KaisaiFromTime, StartsFromJanuaryFirstOfThePreviousYearOnlyInTheFirstThreeDays) {
    struct Case {
        year_month_day today;
        const char* fromtime;
    } cases[] = {
        {{year{2025}, January, day{1}}, "20240101000000"},
        {{year{2025}, January, day{3}}, "20240101000000"},
        {{year{2025}, January, day{4}}, "20250101000000"},
        {{year{2025}, December, day{31}}, "20250101000000"},
        {{year{2024}, May, day{26}}, "20240101000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KaisaiFromTime(c.today), c.fromtime);
    }
}

// The script is queued by hand because the test builds JvKAISAI itself. A run that reads nothing
// still ends in JVClose, and 2 January 2025 opens from the previous year.
TEST(KaisaiDownload, OpensTheWeekWithOptionTwoAndAlwaysCloses) {
    Fixture f;
    f.jv.scripts.push_back({});
    JvKAISAI kaisai(f.jv, f.progress, f.messages, f.den);
    kaisai.JvOpen("RACE", {year{2025}, January, day{2}});
    EXPECT_EQ(f.jv.calls, (std::vector<std::string>{"JVOpen RACE 20240101000000 2", "JVClose"}));
}

// The stored race stays when the second creation date equals (20240520) or precedes (20240519) the
// first. Only 20240521 replaces it, whatever the second record's kind 7.
TEST(KaisaiDownload, StoredRaceIsReplacedOnlyByAStrictlyLaterCreationDate) {
    struct Case {
        const char* second;
        bool replaced;
    } cases[] = {{"20240520", false}, {"20240519", false}, {"20240521", true}};
    for (const Case& c : cases) {
        Fixture f;
        std::string first = Ra("2", "20240520");
        std::string second = Ra("7", c.second);
        DownloadResult r = f.Run("RACE", {Rec(first), Rec(second)});
        EXPECT_TRUE(r.Ok());
        // The adjacent literals join into RA202405260511.txt: id, date, track 05, race 11.
        EXPECT_EQ(ReadBytes(f.den + "RA2024052605"
                                    "11.txt"),
                  c.replaced ? second : first)
            << c.second;
    }
}

// Store names are the file head, date, track and race. The SE name also takes the horse number 07.
// O1 and O6 take the prefixes ZO and QO. The H1 and WH records give no file at all.
TEST(KaisaiDownload, NamesEveryStoredRecordAfterItsFields) {
    Fixture f;
    std::string hr = RaceRecord("HR", "2", "20240526").Line();
    std::string o1 = OddsRecord("O1", "4", "05261540");
    std::string o6 = OddsRecord("O6", "4", "05261540");
    std::string se = Se("2", "20240526", "07", "2021105432");
    std::string h1 = RaceRecord("H1", "2", "20240526").Line();
    std::string wh = RaceRecord("WH", "2", "20240526").Line();
    f.Run("RACE", {Rec(Ra("2", "20240526")), Rec(se), Rec(hr), Rec(o1), Rec(o6), Rec(h1), Rec(wh)});
    EXPECT_EQ(FilesUnder(f.den),
              (std::vector<std::string>{"HR202405260511.txt", "QO202405260511.txt", "RA202405260511.txt",
                                        "SE20240526051107.txt", "ZO202405260511.txt"}));
    // The stored file holds just the record's size bytes, ending in CR LF. The leftover text the
    // fake appends to the buffer is left out.
    EXPECT_EQ(ReadBytes(f.den + "SE20240526051107.txt"), se);
}

// Kind 0 records delete the stored race 11 and do not create race 12, though race 12 had no file
// before.
TEST(KaisaiDownload, WithdrawnRecordDeletesItsFileAndCreatesNothing) {
    Fixture f;
    WriteBytes(f.den + "RA202405260511.txt", Ra("2", "20240520"));
    f.Run("RACE", {Rec(Ra("0", "20240525")), Rec(Ra("0", "20240525", "12"))});
    EXPECT_TRUE(FilesUnder(f.den).empty());
}

// Kind 1 records, RA and SE alike, add no file and leave the stored race 12 byte for byte.
TEST(KaisaiDownload, EarlyEntriesNeverCreateOrReplaceFiles) {
    Fixture f;
    std::string stored = Ra("2", "20240520", "12");
    WriteBytes(f.den + "RA202405260512.txt", stored);
    f.Run("RACE", {Rec(Ra("1", "20240525")), Rec(Ra("1", "20240525", "12")),
                   Rec(Se("1", "20240525", "01", "2021100001"))});
    EXPECT_EQ(FilesUnder(f.den), std::vector<std::string>{"RA202405260512.txt"});
    EXPECT_EQ(ReadBytes(f.den + "RA202405260512.txt"), stored);
}

// With read and download counts both 0, no download progress appears. Panel 4 goes from the open
// line straight to reading 0/0 and its end, and panel 5 ends on JVRead's 0.
TEST(KaisaiDownload, ReadsAtOnceWhenNothingIsToReadOrDownload) {
    Fixture f;
    DownloadResult r = f.Run("RACE", {});
    EXPECT_EQ(r.status, DownloadStatus::Done);
    EXPECT_EQ(f.progress.panel4,
              (std::vector<std::string>{"ダウンロード", "JvOpen正常終了:0  Read: 0 , Download: 0",
                                        "データ読込み中．．．(0/0)", "データ読込み終了．．．(0/0)"}));
    EXPECT_EQ(f.progress.panel5, (std::vector<std::string>{"JRA-VANデータ", "JvRead EndOfFile :0"}));
}

// Statuses 1 then 2 give two download lines for count 2. The read counter starts at 0 and rises at
// the -1 file switch, which also shows 次を読込み中 in panel 5. Each file's first record puts a line of
// its own in panel 4.
TEST(KaisaiDownload, ShowsDownloadAndFileProgress) {
    Fixture f;
    f.jv.readcount = 2;
    f.jv.downloadcount = 2;
    f.jv.statuses = {1, 2};
    f.Run("RACE", {Rec(Ra("2", "20240526")), NextFile(), Rec(RaceRecord("HR", "2", "20240526").Line())});
    EXPECT_EQ(f.progress.panel4,
              (std::vector<std::string>{
                  "ダウンロード", "JvOpen正常終了:0  Read: 2 , Download: 2", "ダウンロード中・・・",
                  "ダウンロード中．．．(1/2)", "ダウンロード中．．．(2/2)", "データ読込み中．．．(0/2)",
                  "RA20240526", "データ読込み中．．．(1/2)", "RACE HR", "データ読込み終了．．．(1/2)"}));
    EXPECT_EQ(f.progress.panel5,
              (std::vector<std::string>{"JRA-VANデータ", "次を読込み中", "JvRead EndOfFile :0"}));
}

// Open error -111 is shown with its JvErrText message, and nothing is read. A -502 from the second
// JVStatus call also ends before any read and stores nothing. Both paths still call JVClose.
TEST(KaisaiDownload, OpenAndStatusErrorsStoreNothing) {
    {
        Fixture f;
        f.jv.openResult = -111;
        DownloadResult r = f.Run("RACE", {Rec(Ra("2", "20240526"))});
        EXPECT_EQ(r.status, DownloadStatus::OpenFailed);
        EXPECT_EQ(f.progress.panel4.back(), "JvOpenエラー:-111 dataspecパラメータが不正 -111");
        EXPECT_EQ(f.jv.calls.back(), "JVClose");
        EXPECT_EQ(f.jv.reads, 0);
    }
    {
        Fixture f;
        f.jv.downloadcount = 3;
        f.jv.statuses = {1, -502};
        DownloadResult r = f.Run("RACE", {Rec(Ra("2", "20240526"))});
        EXPECT_EQ(r.status, DownloadStatus::StatusFailed);
        EXPECT_EQ(f.progress.panel4.back(), "JVStatusエラー:-502");
        EXPECT_EQ(f.jv.calls.back(), "JVClose");
        EXPECT_EQ(f.jv.reads, 0);
        EXPECT_TRUE(FilesUnder(f.den).empty());
    }
}

// The -403 deletes the named file, shows one error box and ends the run. Race 11, read before it,
// stays stored; race 12 after it is never written; JVClose still comes last.
TEST(KaisaiDownload, DamagedFileIsDeletedReportedAndEndsTheDownload) {
    Fixture f;
    DownloadResult r = f.Run("RACE", {Rec(Ra("2", "20240526")), Code(-403, "RAVM2024052620240526.jvd"),
                                      Rec(Ra("2", "20240526", "12"))});
    EXPECT_EQ(r.status, DownloadStatus::DamagedFile);
    EXPECT_EQ(f.jv.deleted, std::vector<std::string>{"RAVM2024052620240526.jvd"});
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].first, "JvReadエラー:-403 RAVM2024052620240526.jvd 異常ファイルを削除");
    EXPECT_EQ(f.messages.shown[0].second, MessageIcon::Error);
    EXPECT_EQ(FilesUnder(f.den), std::vector<std::string>{"RA202405260511.txt"});
    EXPECT_EQ(f.jv.calls.back(), "JVClose");
}

// The -3 answer does not end the run, but -502 does, with its JvErrText message in panel 5. The
// race after it is never stored.
TEST(KaisaiDownload, OtherReadErrorsEndTheDownloadInPanelFive) {
    Fixture f;
    DownloadResult r = f.Run("RACE", {Code(-3), Code(-502), Rec(Ra("2", "20240526"))});
    EXPECT_EQ(r.status, DownloadStatus::ReadFailed);
    EXPECT_EQ(f.progress.panel5.back(),
              "JvReadエラー:ダウンロード失敗（通信エラーやディスクエラーなど） -502");
    EXPECT_TRUE(FilesUnder(f.den).empty());
}

// The box starts with the file's path, a newline and Err 21, the error number the folder gives.
TEST(KaisaiDownload, FileErrorNamesTheFileAndStopsTheDownload) {
    Fixture f;
    // A folder where the race's file belongs cannot be read as a file.
    fs::create_directories(f.den + "RA202405260511.txt");
    DownloadResult r = f.Run("RACE", {Rec(Ra("2", "20240526")), Rec(Ra("2", "20240526", "12"))});
    EXPECT_EQ(r.status, DownloadStatus::FileError);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_TRUE(f.messages.shown[0].first.starts_with(f.den + "RA202405260511.txt\nErr 21 "))
        << f.messages.shown[0].first;
    EXPECT_EQ(f.messages.shown[0].second, MessageIcon::Error);
    // Nothing after the failing record is stored, so race 12 has no file.
    EXPECT_FALSE(fs::exists(f.den + "RA202405260512.txt"));
    EXPECT_EQ(f.jv.calls.back(), "JVClose");
}

// RCVN runs go to RCOV/SE plus the horse's number, gathering one horse's runs across a file
// switch. The old file content is replaced, not appended to. The UM record gets its own file,
// three files in all.
TEST(KaisaiDownload, RunnerFilesHoldEveryPastRaceOfAHorseFromThisDownload) {
    Fixture f;
    std::string rcov = f.den + "RCOV/";
    WriteBytes(rcov + "SE2019100001.txt", "an old runner file\r\n");
    std::string a1 = PastRun("20240520", "20240526", "11", "2019100001");
    std::string a2 = PastRun("20240520", "20240519", "11", "2019100001");
    std::string b1 = PastRun("20240520", "20240526", "11", "2019100002", "02");
    std::string a3 = PastRun("20240521", "20240512", "10", "2019100001");
    std::string um = RecordBuilder("UM")
                         .Set("データ区分", "1")
                         .Set("データ作成年月日", "20240520")
                         .Set("血統登録番号", "2019100001")
                         .Line();
    DownloadResult r = f.Run("RCVN", {Rec(a1), Rec(a2), Rec(b1), NextFile(), Rec(a3), Rec(um)});
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(ReadBytes(rcov + "SE2019100001.txt"), a1 + a2 + a3);
    EXPECT_EQ(ReadBytes(rcov + "SE2019100002.txt"), b1);
    EXPECT_EQ(ReadBytes(rcov + "UM2019100001.txt"), um);
    EXPECT_EQ(FilesUnder(f.den).size(), 3u);
}

// Only owner 000001 gets a JVFukuFile call. An empty description and one of full-width spaces are
// skipped, and the existing BN000003.bmp is left untouched.
TEST(KaisaiDownload, SilksAreDrawnOnceForOwnersWithADescription) {
    Fixture f;
    std::string rcov = f.den + "RCOV/";
    auto owner = [](std::string_view code, std::string_view silks) {
        RecordBuilder b("BN");
        b.Set("データ区分", "1").Set("データ作成年月日", "20240520").Set("馬主コード", code);
        if (!silks.empty()) {
            b.Set("服色標示", silks);
        }
        return std::move(b).Line();
    };
    WriteBytes(rcov + "BN000003.bmp", "an existing picture");
    f.Run("RCVN", {Rec(owner("000001", "青，白十字襷")), Rec(owner("000002", "")),
                   Rec(owner("000004", "　　　")), Rec(owner("000003", "赤，黒袖"))});
    ASSERT_EQ(f.jv.silks.size(), 1u);
    EXPECT_TRUE(f.jv.silks[0].first.starts_with("青，白十字襷"));
    EXPECT_EQ(f.jv.silks[0].second, rcov + "BN000001.bmp");
    EXPECT_EQ(ReadBytes(rcov + "BN000003.bmp"), "an existing picture");
    // An owner without silks still has its record stored as a BN text file.
    EXPECT_TRUE(fs::exists(rcov + "BN000002.txt"));
}

// HN records go under RCOV/ in a folder named by the number's first four digits. The 20240521
// record outlasts the 20240520 records before and after it. The RA in a BLOD run stores nothing.
TEST(KaisaiDownload, BreedingHorsesGoToFoldersOfTheirNumber) {
    Fixture f;
    auto hn = [](std::string_view made, std::string_view number) {
        return RecordBuilder("HN")
            .Set("データ区分", "1")
            .Set("データ作成年月日", made)
            .Set("繁殖登録番号", number)
            .Set("生年", "2005")
            .Line();
    };
    std::string newer = hn("20240521", "1234567890");
    DownloadResult r =
        f.Run("BLOD", {Rec(hn("20240520", "1234567890")), Rec(newer), Rec(hn("20240520", "1234567890")),
                       Rec(hn("20240520", "0987654321")), Rec(Ra("2", "20240526"))});
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(FilesUnder(f.den),
              (std::vector<std::string>{"RCOV/0987/HN0987654321.txt", "RCOV/1234/HN1234567890.txt"}));
    EXPECT_EQ(ReadBytes(f.den + "RCOV/1234/HN1234567890.txt"), newer);
    // BLOD opens from the same January-first start as RACE.
    EXPECT_EQ(f.jv.calls.front(), "JVOpen BLOD 20240101000000 2");
}

// Track A8 goes into names as written. The RA with A/ and the HR with .8 cannot form a store name
// and are counted as skipped. The H1 with /. is not among the two.
TEST(KaisaiDownload, RacesAbroadAreStoredAndUnsafeRecordsAreCountedAtTheEnd) {
    Fixture f;
    std::string ra = RaceRecord("RA", "7", "20241007", "20241006", "A8", "04").Line();
    RecordBuilder seAbroad = RaceRecord("SE", "7", "20241007", "20241006", "A8", "04");
    seAbroad.Set("馬番", "05").Set("血統登録番号", "2019100001");
    std::string se = std::move(seAbroad).Line();
    std::string slash = RaceRecord("RA", "7", "20241007", "20241006", "A/", "04").Line();
    std::string dot = RaceRecord("HR", "7", "20241007", "20241006", ".8", "04").Line();
    std::string h1 = RaceRecord("H1", "7", "20241007", "20241006", "/.", "04").Line();
    DownloadResult r = f.Run("RACE", {Rec(ra), Rec(se), Rec(slash), Rec(dot), Rec(h1)});
    EXPECT_EQ(r.status, DownloadStatus::Done);
    EXPECT_EQ(r.skipped, 2); // vote counts are not kept anyway
    EXPECT_EQ(FilesUnder(f.den), (std::vector<std::string>{"RA20241006A804.txt", "SE20241006A80405.txt"}));
    // The skip count is appended to the last panel 4 line after a full-width space.
    EXPECT_EQ(f.progress.panel4.back(), "データ読込み終了．．．(0/0)　保存できないレコード 2 件をスキップ");

    // The master download files the past race abroad and the runner's run there.
    Fixture m;
    // The same two records under RCVN skip nothing: the race goes to RCOV and the run to the
    // horse's file.
    r = m.Run("RCVN", {Rec(ra), Rec(se)});
    EXPECT_EQ(r.skipped, 0);
    EXPECT_EQ(FilesUnder(m.den),
              (std::vector<std::string>{"RCOV/RA20241006A804.txt", "RCOV/SE2019100001.txt"}));
    EXPECT_EQ(ReadBytes(m.den + "RCOV/SE2019100001.txt"), se);
}

// An RA three bytes short of its length and an HR whose last two bytes are not CR LF are both
// skipped. No store file is created for either.
TEST(KaisaiDownload, RecordsOfTheWrongLengthAreNeverStored) {
    Fixture f;
    std::string ra = Ra("2", "20240526");
    std::string hr = RaceRecord("HR", "2", "20240526").Line();
    // CR LF replaced by two other bytes: the record runs on into what follows.
    std::string broken = hr.substr(0, hr.size() - 2) + "xx";
    DownloadResult r = f.Run("RACE", {Rec(ra.substr(0, ra.size() - 3) + "\r\n"), Rec(broken)});
    EXPECT_EQ(r.skipped, 2);
    EXPECT_TRUE(FilesUnder(f.den).empty());
}

// JVRead is called only twice, so the write failure ends the run before the UM record is read.
// Horse 2019100001's file is complete, while the UM and the third horse never get files.
TEST(KaisaiDownload, RunnerFileThatCannotBeWrittenStopsAtOnce) {
    Fixture f;
    std::string rcov = f.den + "RCOV/";
    fs::create_directories(rcov + "SE2019100002.txt");
    std::string a1 = Se("7", "20240520", "01", "2019100001");
    std::string b1 = Se("7", "20240520", "02", "2019100002");
    std::string um = RecordBuilder("UM").Set("データ区分", "1").Set("血統登録番号", "2019100003").Line();
    DownloadResult r =
        f.Run("RCVN", {Rec(a1), Rec(b1), Rec(um), Rec(Se("7", "20240520", "03", "2019100003"))});
    EXPECT_EQ(r.status, DownloadStatus::FileError);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_TRUE(f.messages.shown[0].first.starts_with(rcov + "SE2019100002.txt\nErr 21 "))
        << f.messages.shown[0].first;
    EXPECT_EQ(f.jv.reads, 2); // nothing is read after the horse whose file fails
    EXPECT_EQ(ReadBytes(rcov + "SE2019100001.txt"), a1);
    EXPECT_FALSE(fs::exists(rcov + "UM2019100003.txt"));
    EXPECT_FALSE(fs::exists(rcov + "SE2019100003.txt"));
}

// Horse 2019100001's seven stored runs survive because the damage came while its runs were still
// being gathered.
TEST(KaisaiDownload, StoppedDownloadKeepsTheRunsOfTheHorseInProgress) {
    Fixture f;
    std::string rcov = f.den + "RCOV/";
    std::string stored;
    for (int run = 1; run <= 7; ++run) {
        stored += Se("7", "20240520", "0" + std::to_string(run), "2019100001");
    }
    WriteBytes(rcov + "SE2019100001.txt", stored);
    std::string b1 = Se("7", "20240521", "02", "2019100002");
    std::string a1 = Se("7", "20240521", "01", "2019100001");
    // The horse's runs span two downloaded files and the second is damaged.
    DownloadResult r =
        f.Run("RCVN", {Rec(b1, "SEA.jvd"), Rec(a1, "SEA.jvd"), NextFile(), Code(-403, "SEB.jvd")});
    EXPECT_EQ(r.status, DownloadStatus::DamagedFile);
    EXPECT_EQ(ReadBytes(rcov + "SE2019100001.txt"), stored);
    EXPECT_EQ(ReadBytes(rcov + "SE2019100002.txt"), b1); // complete before the damage
}

// Only .pursewright-<store name>.<six characters> files inside DEN, RCOV and an RCOV number folder
// are removed. The kept names cover other prefixes, .tmp suffixes, and docs, a folder the download
// never writes.
TEST(KaisaiDownload, LeftoverTemporaryFilesOfTheProgramAreRemovedAtTheStart) {
    Fixture f;
    // The program's leftovers in the folders the download writes.
    WriteBytes(f.den + ".pursewright-RA202405260511.txt.Ab12Z9", "half");
    WriteBytes(f.den + "RCOV/.pursewright-SE2019100001.txt.QQQQQQ", "half");
    WriteBytes(f.den + "RCOV/1234/.pursewright-HN1234567890.txt.0a0a0a", "half");
    // Other programs' files, whatever their names, and whatever lies in
    // folders the download does not write.
    const std::vector<std::string> kept = {".pursewright-notes.txt",
                                           "RA202405260511.txt.tmpAb12Z9",
                                           "RA202405260512.txt",
                                           "RCOV/SE2019100001.txt.tmpQQQQQQ",
                                           "docs/.pursewright-x.txt.AB12cd",
                                           "docs/thesis.tmpAB12cd",
                                           "notes.tmp",
                                           "thesis.tmpAB12cd"};
    // kept is listed in sorted order so it compares directly with FilesUnder's sorted result.
    for (const std::string& name : kept) {
        WriteBytes(f.den + name, "kept");
    }
    f.Run("RACE", {});
    EXPECT_EQ(FilesUnder(f.den), kept);
}

// Each delivery holds only runs dated before its creation date: 3 for 20240513, 4 for 20240520 and
// 5 for 20240527. Horse 2019100002 appears once per delivery.
TEST(KaisaiDownload, RunnerFileHoldsEachRaceOnceWithTheRecordDeliveredLastNewestFirst) {
    Fixture f;
    std::string rcov = f.den + "RCOV/";
    const std::string a = "2019100001";
    const std::string b = "2019100002";
    // Three weekly deliveries, each with the horse's whole career; the last
    // one out of order, and another horse's runs in between.
    std::vector<ReadStep> script;
    for (const char* made : {"20240513", "20240520", "20240527"}) {
        std::vector<std::string> runs;
        for (const char* date : {"20240526", "20240519", "20240512", "20240505", "20240428"}) {
            // Plain string comparison orders yyyymmdd dates correctly.
            if (std::string_view(date) < made) {
                runs.push_back(PastRun(made, date, "11", a));
            }
        }
        // The swaps turn 0526, 0519, 0512, 0505, 0428 into 0505, 0512, 0519, 0526, 0428. The file
        // must still come out newest first, with the last delivery's records only.
        if (std::string_view(made) == "20240527") {
            std::swap(runs[0], runs[3]);
            std::swap(runs[1], runs[2]);
        }
        for (const std::string& run : runs) {
            script.push_back(Rec(run));
        }
        script.push_back(Rec(PastRun(made, "20240428", "09", b, "03")));
        script.push_back(NextFile());
    }
    DownloadResult r = f.Run("RCVN", std::move(script));
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(ReadBytes(rcov + "SE" + a + ".txt"),
              PastRun("20240527", "20240526", "11", a) + PastRun("20240527", "20240519", "11", a) +
                  PastRun("20240527", "20240512", "11", a) + PastRun("20240527", "20240505", "11", a) +
                  PastRun("20240527", "20240428", "11", a));
    EXPECT_EQ(ReadBytes(rcov + "SE" + b + ".txt"), PastRun("20240527", "20240428", "09", b, "03"));
}

// Horse 2019100002's file already holds b1, and its time is set back an hour so any rewrite would
// change it.
TEST(KaisaiDownload, EachStoreFileIsWrittenOnceAndOnlyWhenItChanges) {
    Fixture f;
    std::string rcov = f.den + "RCOV/";
    std::string a1 = PastRun("20240520", "20240526", "11", "2019100001");
    std::string b1 = PastRun("20240520", "20240526", "11", "2019100002", "02");
    std::string a2 = PastRun("20240520", "20240519", "11", "2019100001", "03");
    WriteBytes(rcov + "SE2019100002.txt", b1);
    auto before = fs::last_write_time(rcov + "SE2019100002.txt");
    fs::last_write_time(rcov + "SE2019100002.txt", before - std::chrono::hours(1));
    before = fs::last_write_time(rcov + "SE2019100002.txt");
    // A horse whose records alternate with another's still gets one file.
    DownloadResult r = f.Run("RCVN", {Rec(a1), Rec(b1), Rec(a2)});
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(ReadBytes(rcov + "SE2019100001.txt"), a1 + a2);
    EXPECT_EQ(fs::last_write_time(rcov + "SE2019100002.txt"), before) << "unchanged bytes are not rewritten";
}

// A FIFO at the race's path must be refused as not a regular file instead of opened. Race 12 is
// never written.
TEST(KaisaiDownload, AFifoWhereAStoreFileBelongsStopsTheDownloadNamingIt) {
    TempDir tmp;
    std::string den = tmp.str() + "DEN/";
    fs::create_directories(den);
    ASSERT_EQ(::mkfifo((den + "RA202405260511.txt").c_str(), 0644), 0);
    // Opening the FIFO would wait for a writer: the child ends by its alarm then.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(20);
        FakeJvLink jv;
        RecordingProgress progress;
        RecordingMessages messages;
        jv.scripts.push_back({Rec(Ra("2", "20240526")), Rec(Ra("2", "20240526", "12"))});
        JvKAISAI kaisai(jv, progress, messages, den);
        DownloadResult r = kaisai.JvOpen("RACE", kSunday);
        bool reported = r.status == DownloadStatus::FileError && messages.shown.size() == 1 &&
                        messages.shown[0].first.starts_with(den + "RA202405260511.txt\nErr ") &&
                        messages.shown[0].first.find("not a regular file") != std::string::npos;
        ::_exit(reported ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the download waited on the FIFO";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(fs::exists(den + "RA202405260512.txt"));
}

// With a 100-byte limit the first store write fails. The box carries Err and EFBIG's number, and
// no partial race file is left.
TEST(KaisaiDownload, FileSizeLimitIsReportedAsAFileError) {
    TempDir tmp;
    std::string den = tmp.str() + "DEN/";
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        FakeJvLink jv;
        RecordingProgress progress;
        RecordingMessages messages;
        jv.scripts.push_back({Rec(Ra("2", "20240526"))});
        JvKAISAI kaisai(jv, progress, messages, den);
        DownloadResult r = kaisai.JvOpen("RACE", kSunday);
        bool reported =
            r.status == DownloadStatus::FileError && messages.shown.size() == 1 &&
            messages.shown[0].first.find("\nErr " + std::to_string(EFBIG) + " ") != std::string::npos;
        ::_exit(reported ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the download was ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The failed write leaves no file at the race's path.
    EXPECT_FALSE(fs::exists(den + "RA202405260511.txt"));
}

} // namespace
} // namespace pw::test
