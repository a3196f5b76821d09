/*
 * Exercises SourceJvLink, which serves records from text files under a source folder. JVInit must
 * come first. Then either JVOpen (copying new or changed files into the save folder, one per
 * JVStatus call) or JVRTOpen (a date or race folder) is opened, one at a time. JVRead then returns
 * record lengths, -1 at the end of each file, 0 at the end, or negative errors until JVClose. The
 * fixture writes fresh source and save folders into a temporary home's settings, and Tc makes
 * small records that differ by race number. Other tests cover damaged files, JVFiledelete, JVSkip,
 * snapshot tracking across instances, cleanup of leftover temporaries, settings and JVFukuFile.
 */
#include "jvlink/SourceJvLink.h"

#include "records/layout/RecordBuilder.h"
#include "shell/GlobalState.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace pw {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

// A start-time change notice of a race: a small record that tells races apart.
std::string Tc(int race) {
    // The record ends in a two-byte line end, which the damage cases below cut off or replace.
    return RecordBuilder("TC").Set("データ区分", "1").SetNum("レース番号", race).Line();
}

// Holds the return code of one JVRead together with the record and file name it produced.
struct Read {
    int code;
    std::string record;
    std::string file;
};

class SourceJvLinkTest : public ::testing::Test {
protected:
    SourceJvLinkTest() {
        // The settings are written into the home before any link exists, so every link built from
        // home_ reads these folders.
        WriteStandInSource(home_, source_.string());
        WriteStandInSave(home_, save_.string());
    }

    void Put(const std::string& spec, const std::string& name, const std::string& bytes) {
        // spec may contain subfolders, as in "0B11/20261212" for realtime data.
        WriteBytes(source_ / spec / name, bytes);
    }

    // An initialised stand-in of the test's home folder.
    std::unique_ptr<SourceJvLink> Link() {
        auto link = std::make_unique<SourceJvLink>(home_);
        EXPECT_EQ(link->JVInit(SoftwareId), 0);
        return link;
    }

    static Read Next(JvLink& link) {
        Read r;
        // size goes in as the buffer size. On a record, the link writes the record's length back.
        int size = 120000;
        r.code = link.JVRead(r.record, size, r.file);
        if (r.code > 0) {
            EXPECT_EQ(size, r.code);
            EXPECT_EQ(static_cast<int>(r.record.size()), r.code);
        }
        return r;
    }

    // The return codes of JVRead up to and including the first 0 or error
    // other than -1 (at most 50 reads).
    static std::vector<int> Codes(JvLink& link) {
        std::vector<int> codes;
        for (int i = 0; i < 50; ++i) {
            int code = Next(link).code;
            // Positive lengths collapse to 1, so the expected lists do not depend on record sizes.
            codes.push_back(code > 0 ? 1 : code);
            // The loop stops at 0 or at any error other than -1, which only marks the end of a
            // file. The 50-read cap keeps a stuck link from looping forever.
            if (code == 0 || (code < 0 && code != -1)) {
                break;
            }
        }
        return codes;
    }

    int Open(JvLink& link, const std::string& spec, int& readcount, int& downloadcount) {
        std::string stamp;
        return link.JVOpen(spec, "20260101000000", 2, readcount, downloadcount, stamp);
    }

    // dir_ is declared first because home_, source_ and save_ are initialised from its path.
    TempDir dir_;
    std::string home_ = dir_.path().string();
    fs::path source_ = dir_.path() / "source";
    fs::path save_ = dir_.path() / "save";
};

TEST_F(SourceJvLinkTest, JvInitChecksTheSoftwareIdentifier) {
    struct Case {
        std::string sid;
        int code;
    };
    std::string fullWidth33;
    for (int i = 0; i < 33; ++i) {
        // Thirty-three of these make 66 bytes, two past the limit that 64 ASCII characters just
        // meet.
        fullWidth33 += "Ａ"; // two bytes each in CP932
    }
    const Case cases[] = {
        {std::string(SoftwareId), 0}, {"", -101},          {std::string(64, 'A'), 0},
        {std::string(65, 'A'), -102}, {fullWidth33, -102}, {" QX504731", -103},
    };
    for (const Case& c : cases) {
        SourceJvLink link(home_);
        EXPECT_EQ(link.JVInit(c.sid), c.code) << c.sid;
    }
}

TEST_F(SourceJvLinkTest, JvOpenChecksItsArguments) {
    Put("RACE", "TC1.txt", Tc(1));
    Put("RCVN", "TC2.txt", Tc(2));
    struct Case {
        const char* dataspec;
        const char* fromtime;
        int option;
        int code;
    };
    // Dataspecs are concatenations of known four-letter codes. Partial, unknown or path-like ones
    // give -111. A fromtime must be 14 digits forming a real date and time: 2024-02-29 passes,
    // while February 30, 2025-02-29, hour 24 and minute 60 give -112. Option 0 or 5 gives -115,
    // and option 1 with RCVN gives -116.
    const Case cases[] = {
        {"RACE", "20260101000000", 2, 0},     {"RCVN", "20261231235959", 2, 0},
        {"RACERCVN", "20240229000000", 2, 0}, {"BLOD", "20260101000000", 2, -1}, // nothing in the source
        {"", "20260101000000", 2, -111},      {"RAC", "20260101000000", 2, -111},
        {"RACEX", "20260101000000", 2, -111}, {"TOKU", "20260101000000", 2, -111},
        {"../R", "20260101000000", 2, -111},  {"RACE", "", 2, -112},
        {"RACE", "2026010100000", 2, -112},   {"RACE", "202601010000000", 2, -112},
        {"RACE", "2026a101000000", 2, -112},  {"RACE", "20260230000000", 2, -112},
        {"RACE", "20250229000000", 2, -112},  {"RACE", "20260101240000", 2, -112},
        {"RACE", "20260101006000", 2, -112},  {"RACE", "20260101000000", 0, -115},
        {"RACE", "20260101000000", 5, -115},  {"RACE", "20260101000000", 1, 0},
        {"RCVN", "20260101000000", 1, -116},
    };
    auto link = Link();
    for (const Case& c : cases) {
        // The counts start at -9 so the test can see a failed open reset them to 0.
        int readcount = -9;
        int downloadcount = -9;
        std::string stamp;
        EXPECT_EQ(link->JVOpen(c.dataspec, c.fromtime, c.option, readcount, downloadcount, stamp), c.code)
            << c.dataspec << " " << c.fromtime << " " << c.option;
        if (c.code != 0) {
            EXPECT_EQ(readcount, 0);
            EXPECT_EQ(downloadcount, 0);
        }
        // Closing after every case keeps the next open from being refused as a second open.
        link->JVClose();
    }
}

TEST_F(SourceJvLinkTest, OneOpenAtATimeAndOnlyAfterInit) {
    Put("RACE", "TC1.txt", Tc(1));
    Put("0B11/20261212", "WH.txt", Tc(1));
    SourceJvLink link(home_);
    int readcount = 0;
    int downloadcount = 0;
    // Before JVInit both kinds of open give -201.
    EXPECT_EQ(Open(link, "RACE", readcount, downloadcount), -201);
    EXPECT_EQ(link.JVRTOpen("0B11", "20261212"), -201);

    ASSERT_EQ(link.JVInit(SoftwareId), 0);
    // After JVInit, with nothing open, reading, status and skip all give -203.
    EXPECT_EQ(Next(link).code, -203);
    EXPECT_EQ(link.JVStatus(), -203);
    EXPECT_EQ(link.JVSkip(), -203);

    EXPECT_EQ(Open(link, "RACE", readcount, downloadcount), 0);
    // A second open of either kind gives -202 until JVClose.
    EXPECT_EQ(Open(link, "RACE", readcount, downloadcount), -202);
    EXPECT_EQ(link.JVRTOpen("0B11", "20261212"), -202);
    EXPECT_EQ(link.JVClose(), 0);
    EXPECT_EQ(Next(link).code, -203);

    EXPECT_EQ(link.JVRTOpen("0B11", "20261212"), 0);
    EXPECT_EQ(Open(link, "RACE", readcount, downloadcount), -202);
    link.JVClose();
    EXPECT_EQ(Open(link, "RACE", readcount, downloadcount), 0);
    link.JVClose();

    // A failed open leaves nothing open.
    EXPECT_EQ(Open(link, "BLOD", readcount, downloadcount), -1);
    EXPECT_EQ(Next(link).code, -203);
    EXPECT_EQ(Open(link, "RACE", readcount, downloadcount), 0);
}

TEST_F(SourceJvLinkTest, DownloadCopiesOneFilePerStatusThenServesRecordsByFile) {
    Put("RACE", "TC20261212a.txt", Tc(1) + Tc(2));
    Put("RACE", "TC20261212b.txt", Tc(3));
    Put("RACE", "TC20261213.txt", Tc(4));
    // Only the three .txt files count toward readcount, so the .csv file is neither copied nor
    // served.
    Put("RACE", "notes.csv", "not served\r\n");
    auto link = Link();
    int readcount = 0;
    int downloadcount = 0;
    std::string stamp;
    ASSERT_EQ(link->JVOpen("RACE", "20260101000000", 2, readcount, downloadcount, stamp), 0);
    EXPECT_EQ(readcount, 3);
    EXPECT_EQ(downloadcount, 3);
    EXPECT_EQ(stamp.size(), 14u);

    // While copies are pending, JVRead gives -3. Each JVStatus call copies one more file, so after
    // the first call only the first file exists in the save folder.
    EXPECT_EQ(Next(*link).code, -3);
    EXPECT_EQ(link->JVStatus(), 1);
    EXPECT_TRUE(fs::exists(save_ / "RACE" / "TC20261212a.txt"));
    EXPECT_FALSE(fs::exists(save_ / "RACE" / "TC20261212b.txt"));
    EXPECT_EQ(Next(*link).code, -3);
    EXPECT_EQ(link->JVStatus(), 2);
    // Once all three files are copied, JVStatus stays at the download count.
    EXPECT_EQ(link->JVStatus(), 3);
    EXPECT_EQ(link->JVStatus(), 3);

    // An empty pair stands for the -1 that ends each file. Files are served in name order.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {Tc(1), "TC20261212a.txt"},
        {Tc(2), "TC20261212a.txt"},
        {"", ""},
        {Tc(3), "TC20261212b.txt"},
        {"", ""},
        {Tc(4), "TC20261213.txt"},
        {"", ""},
    };
    for (const auto& [record, file] : expected) {
        Read r = Next(*link);
        if (record.empty()) {
            EXPECT_EQ(r.code, -1);
        } else {
            EXPECT_EQ(r.code, static_cast<int>(record.size()));
            EXPECT_EQ(r.record, record);
            EXPECT_EQ(r.file, file);
        }
    }
    EXPECT_EQ(Next(*link).code, 0);
    // The end of data repeats 0 on every further read.
    EXPECT_EQ(Next(*link).code, 0);
    link->JVClose();
    EXPECT_EQ(ReadBytes(save_ / "RACE" / "TC20261212a.txt"), Tc(1) + Tc(2));

    // The copies are current: the next open has nothing to download and reads at once.
    ASSERT_EQ(Open(*link, "RACE", readcount, downloadcount), 0);
    EXPECT_EQ(readcount, 3);
    EXPECT_EQ(downloadcount, 0);
    EXPECT_EQ((Codes(*link)), (std::vector<int>{1, 1, -1, 1, -1, 1, -1, 0}));
    link->JVClose();

    // A changed source file is downloaded again.
    Put("RACE", "TC20261212b.txt", Tc(3) + Tc(5));
    ASSERT_EQ(Open(*link, "RACE", readcount, downloadcount), 0);
    EXPECT_EQ(downloadcount, 1);
    EXPECT_EQ(Next(*link).code, -3);
    EXPECT_EQ(link->JVStatus(), 1);
    EXPECT_EQ((Codes(*link)), (std::vector<int>{1, 1, -1, 1, 1, -1, 1, -1, 0}));
}

TEST_F(SourceJvLinkTest, SpecsAreServedInTheOrderGiven) {
    Put("RACE", "A.txt", Tc(1));
    Put("BLOD", "B.txt", Tc(2));
    auto link = Link();
    int readcount = 0;
    int downloadcount = 0;
    // "BLODRACE" serves the BLOD files before the RACE files, following the order of the dataspec.
    ASSERT_EQ(Open(*link, "BLODRACE", readcount, downloadcount), 0);
    EXPECT_EQ(readcount, 2);
    // Spins on JVStatus until every copy is done.
    while (link->JVStatus() < downloadcount) {
    }
    EXPECT_EQ(Next(*link).record, Tc(2));
    EXPECT_EQ(Next(*link).code, -1);
    EXPECT_EQ(Next(*link).record, Tc(1));
}

TEST_F(SourceJvLinkTest, DamagedFileIsReportedAndItsCopyDeleted) {
    std::string shortRecord = Tc(3);
    shortRecord.erase(10, 1);
    std::string unknownId = Tc(3);
    unknownId.replace(0, 2, "ZZ");
    std::string noLineEnd = Tc(3);
    noLineEnd.resize(noLineEnd.size() - 2);
    std::string bareLf = Tc(3);
    bareLf.erase(bareLf.size() - 2, 1);
    std::string otherLineEnd = Tc(3);
    // The cases are: one byte missing, a trailing extra byte, an unknown record id, no line end, a
    // bare LF, an empty line, the wrong line-end bytes, and the wrong line end followed by a good
    // record.
    otherLineEnd.replace(otherLineEnd.size() - 2, 2, "ab");
    const std::string damaged[] = {shortRecord, Tc(3) + "x", unknownId,    noLineEnd,
                                   bareLf,      "\r\n",      otherLineEnd, otherLineEnd + Tc(4)};
    for (const std::string& bad : damaged) {
        SCOPED_TRACE(bad);
        Put("RACE", "1.txt", Tc(1));
        Put("RACE", "2.txt", Tc(2) + bad);
        Put("RACE", "3.txt", Tc(4));
        auto link = Link();
        int readcount = 0;
        int downloadcount = 0;
        ASSERT_EQ(Open(*link, "RACE", readcount, downloadcount), 0);
        while (link->JVStatus() < downloadcount) {
        }
        // File 1 reads normally. File 2 is rejected as a whole, so even its good leading record is
        // withheld and -403 names the file.
        EXPECT_EQ(Next(*link).code, static_cast<int>(Tc(1).size()));
        EXPECT_EQ(Next(*link).code, -1);
        Read r = Next(*link);
        EXPECT_EQ(r.code, -403);
        EXPECT_EQ(r.file, "2.txt");
        // No record of the damaged file is served.
        EXPECT_TRUE(r.record.empty());
        ASSERT_TRUE(fs::exists(save_ / "RACE" / "2.txt"));
        // JVFiledelete removes only the saved copy. The source file stays in place.
        EXPECT_EQ(link->JVFiledelete(r.file), 0);
        EXPECT_FALSE(fs::exists(save_ / "RACE" / "2.txt"));
        EXPECT_TRUE(fs::exists(source_ / "RACE" / "2.txt"));
        // Reading on goes to the next file.
        EXPECT_EQ(Next(*link).record, Tc(4));
        link->JVClose();
    }
}

TEST_F(SourceJvLinkTest, FiledeleteTouchesOnlyFilesOfTheOpen) {
    Put("RACE", "1.txt", Tc(1));
    WriteBytes(save_ / "keep.txt", "x");
    auto link = Link();
    int readcount = 0;
    int downloadcount = 0;
    ASSERT_EQ(Open(*link, "RACE", readcount, downloadcount), 0);
    // The refused names are an empty name, a file at the save root, a path leaving the spec
    // folder, a name with its spec folder, and a file outside this open. Each gives -503.
    for (const char* name : {"", "keep.txt", "../keep.txt", "RACE/1.txt", "2.txt"}) {
        EXPECT_EQ(link->JVFiledelete(name), -503) << name;
    }
    EXPECT_TRUE(fs::exists(save_ / "keep.txt"));
}

TEST_F(SourceJvLinkTest, SkipPassesOverTheRestOfTheFile) {
    Put("RACE", "1.txt", Tc(1) + Tc(2) + Tc(3));
    Put("RACE", "2.txt", Tc(4) + Tc(5));
    auto link = Link();
    int readcount = 0;
    int downloadcount = 0;
    ASSERT_EQ(Open(*link, "RACE", readcount, downloadcount), 0);
    while (link->JVStatus() < downloadcount) {
    }
    EXPECT_EQ(Next(*link).record, Tc(1));
    // The skip drops the rest of file 1, so the next read gives -1 instead of Tc(2).
    EXPECT_EQ(link->JVSkip(), 0);
    EXPECT_EQ(Next(*link).code, -1);
    EXPECT_EQ(Next(*link).record, Tc(4));
    EXPECT_EQ(link->JVSkip(), 0);
    EXPECT_EQ(Next(*link).code, -1);
    // Skipping the last file leaves only the end of data.
    EXPECT_EQ(Next(*link).code, 0);
}

TEST_F(SourceJvLinkTest, CopyFailureIsANegativeStatus) {
    Put("RACE", "1.txt", Tc(1));
    // A plain file where the save folder should be makes the copy fail.
    WriteBytes(save_, "a file where the save folder should be");
    auto link = Link();
    int readcount = 0;
    int downloadcount = 0;
    ASSERT_EQ(Open(*link, "RACE", readcount, downloadcount), 0);
    ASSERT_EQ(downloadcount, 1);
    // The failure sticks: every later JVStatus and JVRead gives -502.
    EXPECT_EQ(link->JVStatus(), -502);
    EXPECT_EQ(link->JVStatus(), -502);
    EXPECT_EQ(Next(*link).code, -502);
}

TEST_F(SourceJvLinkTest, RealtimeOpenChecksDataspecAndKey) {
    Put("0B11/20261212", "WH.txt", Tc(1));
    Put("0B30/202612120501", "12121000.txt", Tc(1));
    struct Case {
        const char* dataspec;
        const char* key;
        int code;
    };
    // Date keys must be eight digits forming a real date. "0B30" takes a twelve-digit race key
    // whose date part is real. Malformed keys give -114. A valid key with no source folder gives
    // -1, and an unknown dataspec gives -111.
    const Case cases[] = {
        {"0B11", "20261212", 0},      {"0B30", "202612120501", 0},    {"0B12", "20261212", -1},
        {"0B30", "202612120502", -1}, {"0B11", "2026121", -114},      {"0B11", "202612120", -114},
        {"0B11", "2026121a", -114},   {"0B11", "20261312", -114},     {"0B11", "../../..", -114},
        {"0B30", "20261212", -114},   {"0B30", "2026121205/1", -114}, {"0B30", "202602300501", -114},
        {"0B99", "20261212", -111},   {"RACE", "20261212", -111},     {"", "20261212", -111},
        {"0B1", "20261212", -111},
    };
    auto link = Link();
    for (const Case& c : cases) {
        EXPECT_EQ(link->JVRTOpen(c.dataspec, c.key), c.code) << c.dataspec << " " << c.key;
        link->JVClose();
    }
}

TEST_F(SourceJvLinkTest, RealtimeDataAreServedAtOnce) {
    Put("0B14/20261212", "AV.txt", Tc(1) + Tc(2));
    Put("0B14/20261212", "WE.txt", Tc(3));
    auto link = Link();
    ASSERT_EQ(link->JVRTOpen("0B14", "20261212"), 0);
    // Realtime data have no download phase, so records come at once. AV.txt is served before
    // WE.txt.
    EXPECT_EQ(Next(*link).record, Tc(1));
    EXPECT_EQ(Next(*link).record, Tc(2));
    EXPECT_EQ(Next(*link).code, -1);
    Read r = Next(*link);
    EXPECT_EQ(r.record, Tc(3));
    EXPECT_EQ(r.file, "WE.txt");
    EXPECT_EQ(Next(*link).code, -1);
    EXPECT_EQ(Next(*link).code, 0);
    link->JVClose();
    // Every request of a date gets all its files again.
    ASSERT_EQ(link->JVRTOpen("0B14", "20261212"), 0);
    EXPECT_EQ((Codes(*link)), (std::vector<int>{1, 1, -1, 1, -1, 0}));
}

TEST_F(SourceJvLinkTest, RaceOddsSnapshotsArriveOneByOneAcrossRuns) {
    const std::string race = "202612120511";
    Put("0B30/" + race, "12121000.txt", Tc(1));
    Put("0B30/" + race, "12121030.txt", Tc(2) + Tc(3));
    Put("0B30/" + race, "12121100.txt", Tc(4));
    Put("0B30/202612120512", "12121000.txt", Tc(9));

    // Reads every record of one open and fails on any error other than -1.
    auto snapshot = [&](JvLink& link, const std::string& key) {
        EXPECT_EQ(link.JVRTOpen("0B30", key), 0);
        std::string records;
        for (Read r = Next(link); r.code != 0; r = Next(link)) {
            if (r.code < 0 && r.code != -1) {
                ADD_FAILURE() << r.code;
                break;
            }
            records += r.record;
        }
        link.JVClose();
        return records;
    };
    {
        auto first = Link();
        // Each open of a race key serves the next unserved snapshot file.
        EXPECT_EQ(snapshot(*first, race), Tc(1));
        EXPECT_EQ(snapshot(*first, race), Tc(2) + Tc(3));
        EXPECT_EQ(snapshot(*first, "202612120512"), Tc(9));
    }
    auto second = Link();
    // The second instance continues from the state kept in the home folder. Once every snapshot
    // has been served, the last one is repeated.
    EXPECT_EQ(snapshot(*second, race), Tc(4));
    EXPECT_EQ(snapshot(*second, race), Tc(4));
    // Tracking is per race, so the other race's single snapshot is repeated on its own.
    EXPECT_EQ(snapshot(*second, "202612120512"), Tc(9));

    // A snapshot announced later is the next one delivered.
    Put("0B30/" + race, "12121130.txt", Tc(5));
    // A snapshot file added later is served next, not the repeated last one.
    EXPECT_EQ(snapshot(*second, race), Tc(5));
}

TEST_F(SourceJvLinkTest, AnOpenRemovesWhatAKilledOpenLeftHalfWritten) {
    const std::string race = "202612120511";
    Put("0B30/" + race, "12121000.txt", Tc(1));
    Put("0B11/20261212", "12120900.txt", Tc(1));
    Put("RACE", "RA20261212.txt", Tc(1));
    // Dot-prefixed temporaries with random suffixes sit in every folder an open writes to. Each
    // kind of open must remove the ones under its own folders.
    const std::vector<fs::path> leftovers = {
        save_ / "0B30" / ".pursewright-202612120511.count.a1B2c3",
        save_ / "0B30" / race / ".pursewright-12121000.txt.x9Y8z7",
        save_ / "0B11" / "20261212" / ".pursewright-12120900.txt.q1W2e3",
        save_ / "RACE" / ".pursewright-RA20261212.txt.r4T5y6",
    };
    for (const fs::path& file : leftovers) {
        WriteBytes(file, "half");
    }
    auto link = Link();
    ASSERT_EQ(link->JVRTOpen("0B30", race), 0);
    link->JVClose();
    ASSERT_EQ(link->JVRTOpen("0B11", "20261212"), 0);
    link->JVClose();
    int readcount = 0;
    int downloadcount = 0;
    ASSERT_EQ(Open(*link, "RACE", readcount, downloadcount), 0);
    link->JVClose();
    for (const fs::path& file : leftovers) {
        EXPECT_FALSE(fs::exists(file)) << file;
    }
}

TEST_F(SourceJvLinkTest, DeletedSnapshotIsServedAgainAndRestartBeginsAnew) {
    const std::string race = "202612120511";
    Put("0B30/" + race, "12121000.txt", Tc(1));
    Put("0B30/" + race, "12121030.txt", Tc(2));
    Put("0B30/" + race, "12121100.txt", Tc(3));
    auto link = Link();
    // Deleting the served file marks that snapshot as not stored, so the next open serves it
    // again.
    auto snapshot = [&](bool keep) {
        EXPECT_EQ(link->JVRTOpen("0B30", race), 0);
        Read r = Next(*link);
        if (!keep) {
            // The program could not store it.
            EXPECT_EQ(link->JVFiledelete(r.file), 0);
        }
        link->JVClose();
        return r.record;
    };
    EXPECT_EQ(snapshot(true), Tc(1));
    EXPECT_EQ(snapshot(false), Tc(2));
    EXPECT_EQ(snapshot(true), Tc(2));
    // SnapshotsServed lists one entry per race, with the count served so far and the number of
    // files.
    ASSERT_EQ(SnapshotsServed(home_).size(), 1u);
    EXPECT_EQ(SnapshotsServed(home_)[0].raceKey, race);
    EXPECT_EQ(SnapshotsServed(home_)[0].served, 2);
    EXPECT_EQ(SnapshotsServed(home_)[0].total, 3);

    // RestartSnapshots forgets the served counts, so the next open starts from the first snapshot.
    RestartSnapshots(home_);
    EXPECT_TRUE(SnapshotsServed(home_).empty());
    EXPECT_EQ(snapshot(true), Tc(1));
}

TEST_F(SourceJvLinkTest, SettingsOfTheStandIn) {
    TempDir other;
    const std::string home = other.path().string();
    StandInSettings defaults = ReadStandInSettings(home);
    EXPECT_EQ(defaults.source, home + "/JVSource");
    EXPECT_EQ(defaults.save, home + "/JVData");
    // Reading the defaults does not create the ini file.
    EXPECT_FALSE(fs::exists(StandInIniPath(home)));

    SourceJvLink link(home);
    EXPECT_EQ(link.SavePath(), home + "/JVData");
    EXPECT_EQ(link.Version().size(), 4u);
    // The save folder is created by JVSetUIProperties, not by the constructor.
    EXPECT_FALSE(fs::exists(link.SavePath()));
    EXPECT_EQ(link.JVSetUIProperties(), 0);
    EXPECT_TRUE(fs::is_directory(link.SavePath()));

    WriteStandInSave(home, home + "/elsewhere/");
    // Stored paths are normalised: the trailing slash and the ".." step are removed.
    WriteStandInSource(home, home + "/a/../feed");
    StandInSettings set = ReadStandInSettings(home);
    EXPECT_EQ(set.save, home + "/elsewhere");
    EXPECT_EQ(set.source, home + "/feed");
    EXPECT_EQ(StandInIniPath(home), home + "/JVLinkStandIn.ini");
    std::string ini = ReadBytes(StandInIniPath(home));
    EXPECT_NE(ini.find("SavePath=" + home + "/elsewhere"), std::string::npos) << ini;
    EXPECT_NE(ini.find("SourcePath=" + home + "/feed"), std::string::npos) << ini;

    // JVInit takes up changed settings.
    EXPECT_EQ(link.JVInit(SoftwareId), 0);
    EXPECT_EQ(link.SavePath(), home + "/elsewhere");
    EXPECT_EQ(OpenJvLink(home)->SavePath(), home + "/elsewhere");

    // A relative value written into the file by hand is taken from the home folder.
    WriteBytes(StandInIniPath(home), "[JVLink]\r\nSourcePath=mine\r\n");
    // A relative path in the ini is resolved against the home folder, and a missing SavePath keeps
    // its default.
    EXPECT_EQ(ReadStandInSettings(home).source, home + "/mine");
    EXPECT_EQ(ReadStandInSettings(home).save, home + "/JVData");

    // An empty path, or a 301-character one, is refused with invalid_argument.
    EXPECT_THROW(WriteStandInSource(home, ""), std::invalid_argument);
    EXPECT_THROW(WriteStandInSource(home, "/" + std::string(300, 'a')), std::invalid_argument);
}

TEST_F(SourceJvLinkTest, FukuFileWritesAPictureOrRefusesThePath) {
    auto link = Link();
    const fs::path picture = dir_.path() / "BN000123.bmp";
    EXPECT_EQ(link->JVFukuFile("赤，白十字襷，袖白一本輪", picture.string()), 0);
    std::string bmp = ReadBytes(picture);
    EXPECT_EQ(bmp.substr(0, 2), "BM");

    // Unreadable silks text still writes a plain picture.
    EXPECT_EQ(link->JVFukuFile("？？？", (dir_.path() / "plain.bmp").string()), 0);
    EXPECT_TRUE(fs::exists(dir_.path() / "plain.bmp"));

    // An empty path, a folder path, or a path whose parent folder is missing gives -118.
    EXPECT_EQ(link->JVFukuFile("赤", ""), -118);
    EXPECT_EQ(link->JVFukuFile("赤", dir_.path().string()), -118);
    EXPECT_EQ(link->JVFukuFile("赤", dir_.str()), -118);
    EXPECT_EQ(link->JVFukuFile("赤", (dir_.path() / "missing" / "x.bmp").string()), -118);
}

} // namespace
} // namespace pw
