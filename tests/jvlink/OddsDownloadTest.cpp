// The real-time download against a scripted JV-Link.

#include "jvlink/FakeJvLink.h"
#include "jvlink/JvODDS.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pw::test {
namespace {

namespace fs = std::filesystem;

// The two arrays run in parallel: kOddsIds[i] is the record kind whose lines are stored in the
// .odz file with prefix kOddsFiles[i], so O1 goes to ZO and O6 to QO.
const char* const kOddsIds[] = {"O1", "O2", "O3", "O4", "O5", "O6"};
const char* const kOddsFiles[] = {"ZO", "UO", "WO", "SO", "YO", "QO"};

// Each Run builds a fresh JvODDS over the same fake, progress recorder and den folder, so files,
// the fake's call log and its deleted list carry over from one request to the next within a test.
struct Fixture {
    TempDir tmp;
    std::string den = tmp.str() + "DEN/";
    FakeJvLink jv;
    RecordingProgress progress;

    DownloadResult Run(std::string_view dataspec, std::string_view key, std::vector<ReadStep> script,
                       int odzSave = 0) {
        // The script is queued before the request opens, so JvOpen reads exactly these steps.
        jv.scripts.push_back(std::move(script));
        // odzSave is passed through: the tests show 0 keeps history in the .odz files and 1 keeps
        // only the latest request's records.
        JvODDS odds(jv, progress, den, odzSave);
        return odds.JvOpen(dataspec, key);
    }

    // One snapshot of all six bet types.
    DownloadResult Snapshot(std::string_view kind, std::string_view time, int odzSave = 0) {
        // One record for each of the six ids, all with the same kind and time, so a single request
        // writes all six .odz files of race 202405260511.
        std::vector<ReadStep> script;
        for (const char* id : kOddsIds) {
            script.push_back(Rec(OddsRecord(id, kind, time)));
        }
        return Run("0B30", "202405260511", std::move(script), odzSave);
    }

    std::string Odz(std::string_view prefix) const {
        // For example Odz("ZO") reads den + "ZO202405260511.odz".
        return ReadBytes(den + std::string(prefix) + "202405260511.odz");
    }
};

TEST(OddsDownload, ThreeRequestsDuringSalesKeepThreeSnapshotsOldestFirst) {
    Fixture f;
    const char* times[] = {"05261000", "05261010", "05261020"};
    for (const char* t : times) {
        EXPECT_TRUE(f.Snapshot("1", t).Ok());
    }
    // Each file holds the three requests' records in request order, e.g. ZO holds the 1000, 1010
    // and 1020 O1 records back to back.
    for (int i = 0; i < 6; ++i) {
        std::string expected;
        for (const char* t : times) {
            expected += OddsRecord(kOddsIds[i], "1", t);
        }
        EXPECT_EQ(f.Odz(kOddsFiles[i]), expected) << kOddsFiles[i];
    }
    EXPECT_EQ(f.jv.calls.size(), 6u); // three opens, three closes
}

// With odzSave 1 the two earlier snapshots are gone and only the 05261020 record remains in each
// file.
TEST(OddsDownload, WithOdzSaveEachRequestKeepsOnlyItsOwnRecords) {
    Fixture f;
    for (const char* t : {"05261000", "05261010", "05261020"}) {
        f.Snapshot("1", t, 1);
    }
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f.Odz(kOddsFiles[i]), OddsRecord(kOddsIds[i], "1", "05261020"));
    }
}

// Records with a fourth argument of "0" or "1" here leave the store untouched: the first creates
// no file at all, and the second leaves the ZO file written by the snapshot byte for byte.
TEST(OddsDownload, BetTypeNotOnSaleNeverCreatesOrChangesAFile) {
    Fixture f;
    f.Run("0B30", "202405260511", {Rec(OddsRecord("O1", "1", "05261000", "0"))});
    EXPECT_TRUE(FilesUnder(f.den).empty());
    f.Snapshot("1", "05261000");
    std::string before = f.Odz("ZO");
    f.Run("0B30", "202405260511", {Rec(OddsRecord("O1", "1", "05261010", "1"))});
    EXPECT_EQ(f.Odz("ZO"), before);
}

// Kind "4" is appended after the kind "1" snapshot; a later kind "1" record then drops the "4"
// line and keeps the earlier snapshot, so the file goes from s1+f4 to s1+s(1010).
TEST(OddsDownload, SnapshotAfterAFinalRecordDropsTheFinal) {
    Fixture f;
    f.Run("0B30", "202405260511", {Rec(OddsRecord("O1", "1", "05261000"))});
    f.Run("0B30", "202405260511", {Rec(OddsRecord("O1", "4", "05261540"))});
    EXPECT_EQ(f.Odz("ZO"), OddsRecord("O1", "1", "05261000") + OddsRecord("O1", "4", "05261540"));
    f.Run("0B30", "202405260511", {Rec(OddsRecord("O1", "1", "05261010"))});
    EXPECT_EQ(f.Odz("ZO"), OddsRecord("O1", "1", "05261000") + OddsRecord("O1", "1", "05261010"));
}

// The kind "0" record of the same race and time leaves no line; only the kind "1" record is
// stored.
TEST(OddsDownload, WithdrawnOddsAreNeverWrittenAsALine) {
    Fixture f;
    f.Run("0B30", "202405260511",
          {Rec(OddsRecord("O1", "0", "05261000")), Rec(OddsRecord("O1", "1", "05261000"))});
    EXPECT_EQ(f.Odz("ZO"), OddsRecord("O1", "1", "05261000"));
}

// The fifth argument is the race number, so races 11 and 12 of one request go to separate files
// named by their own race keys.
TEST(OddsDownload, EachRaceOfARequestKeepsItsOwnHistory) {
    Fixture f;
    f.Run("0B30", "202405260511",
          {Rec(OddsRecord("O1", "1", "05261000", "7", "11")),
           Rec(OddsRecord("O1", "1", "05261000", "7", "12"))});
    EXPECT_EQ(FilesUnder(f.den), (std::vector<std::string>{"ZO202405260511.odz", "ZO202405260512.odz"}));
}

// KeptOddsLines(file, incoming, odzSave) returns the part of a stored .odz file that stays ahead
// of the incoming record. Kind "1" lines are snapshots and kinds "2" and "4" later stages: a later
// snapshot keeps everything, a same-time or same-stage record replaces its match, a snapshot drops
// later-stage lines, and kind "0" lines never survive. With odzSave 1 nothing is kept in any case.
TEST(KeptOddsLines, FollowTheStageOfTheIncomingRecord) {
    auto line = [](std::string_view kind, std::string_view time) { return OddsRecord("O1", kind, time); };
    const std::string s1 = line("1", "05261000"), s2 = line("1", "05261010"), f2 = line("2", "05261530"),
                      f4 = line("4", "05261540"), w0 = line("0", "05261000");
    struct Case {
        const char* what;
        std::string file;
        std::string incoming;
        std::string kept;
    } cases[] = {
        {"a later snapshot keeps the earlier ones", s1 + s2, line("1", "05261020"), s1 + s2},
        {"a snapshot of the same time replaces it", s1 + s2, line("1", "05261010"), s1},
        {"a final record keeps snapshots and earlier stages", s1 + f2, f4, s1 + f2},
        {"a final record replaces the same stage", s1 + f2, line("2", "05261531"), s1},
        {"a snapshot drops final records", s1 + f4, line("1", "05261010"), s1},
        {"withdrawn lines are never kept", w0 + s1, line("1", "05261010"), s1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeptOddsLines(c.file, c.incoming, 0), c.kept) << c.what;
        EXPECT_EQ(KeptOddsLines(c.file, c.incoming, 1), "") << c.what;
    }
}

// Every line has the same length, so file.size() / 10005 is one line and the expected size is
// exactly 9999 lines; the lines are identical, so which ones are dropped is not checked.
TEST(KeptOddsLines, KeepAtMost9999OlderLines) {
    std::string file;
    for (int i = 0; i < 10005; ++i) {
        file += OddsRecord("O1", "1", "05261000");
    }
    std::string kept = KeptOddsLines(file, OddsRecord("O1", "1", "05261010"), 0);
    EXPECT_EQ(kept.size(), file.size() / 10005 * 9999);
}

// The second request's records sit in two downloaded files, with NextFile between them, yet both
// end up in the store, while the first request's two records are gone: the weather file holds
// whatever the latest request delivered. The file name carries the date and track 05.
TEST(OddsDownload, WeatherFileIsReplacedByEachRequest) {
    Fixture f;
    auto we = [](std::string_view made, std::string_view time) {
        RecordBuilder b = RaceRecord("WE", "1", made);
        b.Set("発表月日時分", time);
        return std::move(b).Line();
    };
    f.Run("0B14", "20240526", {Rec(we("20240526", "05260900")), Rec(we("20240526", "05261100"))});
    std::string second1 = we("20240526", "05261200");
    std::string second2 = we("20240526", "05261300");
    f.Run("0B14", "20240526", {Rec(second1), NextFile(), Rec(second2)});
    EXPECT_EQ(ReadBytes(f.den + "WE2024052605.txt"), second1 + second2);
    EXPECT_EQ(f.progress.panel4.back(), "WE20240526");
    EXPECT_EQ(f.progress.panel5.back(), "WE20240526東京");
}

// AV records are keyed down to the horse number (07 after the race key); DM, TC and WH are keyed
// by race. The AV record is delivered by two different data specs yet gives one file, and panel 5
// names the record of the last request.
TEST(OddsDownload, ChangeNoticesAndDataMiningAreStoredPerRaceOrHorse) {
    Fixture f;
    RecordBuilder av = RaceRecord("AV", "1", "20240526");
    av.Set("馬番", "07");
    std::string dm = RaceRecord("DM", "1", "20240526").Line();
    std::string wh = RaceRecord("WH", "1", "20240526").Line();
    f.Run("0B14", "20240526", {Rec(av.Line()), Rec(RaceRecord("TC", "1", "20240526").Line())});
    f.Run("0B13", "20240526", {Rec(dm), Rec(av.Line())});
    f.Run("0B11", "20240526", {Rec(wh)});
    EXPECT_EQ(FilesUnder(f.den), (std::vector<std::string>{"AV20240526051107.txt", "DM202405260511.txt",
                                                           "TC202405260511.txt", "WH202405260511.txt"}));
    EXPECT_EQ(f.progress.panel5.back(), "WH20240526東京");
}

// The second DM record, kind "2", replaces the first only when its creation date is the same or
// later; the first carries a set field so a replacement is visible in the bytes. A kind "0" record
// then removes the stored file, leaving the folder empty.
TEST(OddsDownload, StoredRecordIsReplacedBySameOrLaterCreationDate) {
    struct Case {
        const char* second;
        bool replaced;
    } cases[] = {{"20240526", true}, {"20240527", true}, {"20240525", false}};
    for (const Case& c : cases) {
        Fixture f;
        std::string first =
            RaceRecord("DM", "1", "20240526").Set("マイニング予想.予想走破タイム", "11234", 1).Line();
        std::string second = RaceRecord("DM", "2", c.second).Line();
        f.Run("0B13", "20240526", {Rec(first)});
        f.Run("0B13", "20240526", {Rec(second)});
        EXPECT_EQ(ReadBytes(f.den + "DM202405260511.txt"), c.replaced ? second : first) << c.second;
    }
    Fixture f;
    f.Run("0B13", "20240526", {Rec(RaceRecord("DM", "1", "20240526").Line())});
    f.Run("0B13", "20240526", {Rec(RaceRecord("DM", "0", "20240526").Line())});
    EXPECT_TRUE(FilesUnder(f.den).empty());
}

TEST(OddsDownload, PanelFiveNamesTheRaceOfAnOddsRecord) {
    Fixture f;
    f.Snapshot("1", "05261000");
    // For odds records panel 5 shows the date, the track name and the race number with R.
    EXPECT_EQ(f.progress.panel5.back(), "20240526東京11R");
}

TEST(OddsDownload, OpenErrorChangesNothing) {
    Fixture f;
    // The fake's open returns -114 for the next real-time open; the fake still logs a close after
    // the failed open.
    f.jv.rtOpenResults = {-114};
    DownloadResult r = f.Run("0B30", "2024", {Rec(OddsRecord("O1", "1", "05261000"))});
    EXPECT_EQ(r.status, DownloadStatus::OpenFailed);
    EXPECT_EQ(f.progress.panel4, std::vector<std::string>{"keyパラメータが不正 -114"});
    EXPECT_EQ(f.jv.calls, (std::vector<std::string>{"JVRTOpen 0B30 2024", "JVClose"}));
    EXPECT_TRUE(FilesUnder(f.den).empty());
}

// The -402 step names a downloaded file, which the fake reports deleted. The O1 record before it
// is stored, but O2 after it is never read, since no UO file appears. The request still ends with
// a close.
TEST(OddsDownload, DamagedFileIsDeletedAndEndsTheRequestSilently) {
    Fixture f;
    DownloadResult r = f.Run("0B30", "202405260511",
                             {Rec(OddsRecord("O1", "1", "05261000")), Code(-402, "0B30X.jvd"),
                              Rec(OddsRecord("O2", "1", "05261000"))});
    EXPECT_EQ(r.status, DownloadStatus::DamagedFile);
    EXPECT_EQ(f.jv.deleted, std::vector<std::string>{"0B30X.jvd"});
    EXPECT_EQ(FilesUnder(f.den), std::vector<std::string>{"ZO202405260511.odz"});
    EXPECT_EQ(f.jv.calls.back(), "JVClose");
}

TEST(OddsDownload, StoreErrorIsReportedWithoutStoppingTheRequest) {
    Fixture f;
    // A folder at the store path makes writing that race's file fail.
    fs::create_directories(f.den + "DM202405260511.txt");
    DownloadResult r = f.Run("0B13", "20240526",
                             {Rec(RaceRecord("DM", "1", "20240526").Line()),
                              Rec(RaceRecord("DM", "1", "20240526", "20240526", "05", "12").Line())});
    // The request ends as a file error whose detail names the failing path, while race 12's record
    // is still stored.
    EXPECT_EQ(r.status, DownloadStatus::FileError);
    EXPECT_NE(r.detail.find("DM202405260511.txt"), std::string::npos);
    EXPECT_TRUE(fs::exists(f.den + "DM202405260512.txt"));
}

TEST(OddsDownload, RequestWhoseStoreWriteFailedIsDeliveredAgain) {
    Fixture f;
    fs::create_directories(f.den + "ZO202405260511.odz");
    // Both records come from A.jvd; the ZO write fails, so A.jvd is deleted through the fake and
    // the request still closes.
    DownloadResult r = f.Run(
        "0B30", "202405260511",
        {Rec(OddsRecord("O1", "1", "05261000"), "A.jvd"), Rec(OddsRecord("O2", "1", "05261000"), "A.jvd")});
    EXPECT_EQ(r.status, DownloadStatus::FileError);
    EXPECT_EQ(f.jv.deleted, std::vector<std::string>{"A.jvd"});
    EXPECT_EQ(f.jv.calls.back(), "JVClose");

    // A request stored whole deletes nothing.
    Fixture g;
    g.Snapshot("1", "05261000");
    EXPECT_TRUE(g.jv.deleted.empty());
}

TEST(OddsDownload, EachRequestWritesItsFilesOnceWithTheirFinalContent) {
    Fixture f;
    std::string a = OddsRecord("O1", "1", "05261000");
    std::string b = OddsRecord("O1", "1", "05261000", "7", "12");
    std::string c = OddsRecord("O1", "1", "05261010");
    // Races alternate between downloaded files; each history gets all its records.
    DownloadResult r = f.Run("0B30", "202405260511", {Rec(a), NextFile(), Rec(b), NextFile(), Rec(c)});
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(f.Odz("ZO"), a + c);
    EXPECT_EQ(ReadBytes(f.den + "ZO202405260512.odz"), b);
}

} // namespace
} // namespace pw::test
