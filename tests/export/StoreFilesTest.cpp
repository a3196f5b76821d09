// The store files the export reads: which files it lists, the dates their
// names carry, and the line reader over them.

#include "export/StoreFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace pw::exportdb {
namespace {

std::vector<std::string> Lines(const std::string& path) {
    LineReader reader(path);
    std::vector<std::string> lines;
    std::string_view line;
    // Each view is copied into an owned string at once, before the next call.
    while (reader.Next(line)) {
        lines.emplace_back(line);
    }
    return lines;
}

TEST(StoreFiles, TheScanListsTheRecordFilesOfTheStoreFoldersOnly) {
    test::TempDir tmp;
    const std::string den = tmp.str() + "DEN/";
    for (const char* name :
         {"RA202405250601.txt", "SE20240525060101.txt", "ZO202405250601.odz", "WE2024052506.txt",
          "RCOV/SE2020100001.txt", "RCOV/RA202405120501.txt", "RCOV/2015/HN2015100001.txt",
          // not the export's: pictures, other record kinds, writers' temporary files
          "RCOV/BN123456.bmp", "H1202405250601.txt", "RA202405250601.txt.tmp", "notes.txt",
          "RCOV/2015/extra/HN2015100002.txt", "OTHER/RA202405250602.txt"}) {
        // Every file holds one byte, which the scan reports as its size.
        test::WriteBytes(den + name, "x");
    }
    // A folder with a record file's name must not be listed as a file.
    std::filesystem::create_directories(den + "RA202405250603.txt"); // a folder with a record file's name
    std::vector<std::string> names;
    for (const StoreFile& f : ScanStore(den)) {
        names.push_back(f.name);
        EXPECT_EQ(f.size, 1);
        EXPECT_GT(f.mtimeNs, 0);
    }
    // The expected list is in byte order of the relative names and holds only files in the store
    // folder, in RCOV and in one year folder below RCOV; files in deeper folders, other folders,
    // other record kinds, pictures and .tmp files are left out.
    EXPECT_EQ(names,
              (std::vector<std::string>{"RA202405250601.txt", "RCOV/2015/HN2015100001.txt",
                                        "RCOV/RA202405120501.txt", "RCOV/SE2020100001.txt",
                                        "SE20240525060101.txt", "WE2024052506.txt", "ZO202405250601.odz"}));
    // A missing store gives an empty list, not an exception.
    EXPECT_TRUE(ScanStore(tmp.str() + "missing/").empty());
}

TEST(StoreFiles, NamesOfARaceRunnerOrDayCarryTheirDate) {
    EXPECT_EQ(FileDate("RA202405250601.txt"), std::optional<std::string_view>("20240525"));
    EXPECT_EQ(FileDate("SE20240525060101.txt"), std::optional<std::string_view>("20240525"));
    EXPECT_EQ(FileDate("QO202405250601.odz"), std::optional<std::string_view>("20240525"));
    // A day file name carries the date in its first eight digits too.
    EXPECT_EQ(FileDate("WE2024052506.txt"), std::optional<std::string_view>("20240525"));
    EXPECT_EQ(FileDate("RCOV/RA202405120501.txt"), std::optional<std::string_view>("20240512"));
    // a horse's, a person's or a breeding horse's file has none
    EXPECT_EQ(FileDate("RCOV/SE2020100001.txt"), std::nullopt);
    EXPECT_EQ(FileDate("RCOV/KS01234.txt"), std::nullopt);
    EXPECT_EQ(FileDate("RCOV/2015/HN2015100001.txt"), std::nullopt);
}

TEST(StoreFiles, TheReaderHandsOutLinesWithoutTheirEnds) {
    test::TempDir tmp;
    const std::string path = tmp.str() + "f.txt";
    // CRLF and LF ends are both removed, an empty line is kept, and a last line without an end is
    // still returned.
    test::WriteBytes(path, "AB\r\n\r\nC\nD");
    EXPECT_EQ(Lines(path), (std::vector<std::string>{"AB", "", "C", "D"}));
    test::WriteBytes(path, "");
    // An empty file gives no lines, not one empty line.
    EXPECT_TRUE(Lines(path).empty());

    // Lines across many reads of the file.
    std::string big;
    for (int i = 0; i < 30000; ++i) {
        // Each line is 80 letters, then its number, then CRLF, about 2.6 MB in all.
        big += std::string(80, static_cast<char>('a' + i % 26)) + std::to_string(i) + "\r\n";
    }
    test::WriteBytes(path, big);
    std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 30000u);
    // 29999 % 26 is 21, so the last line is 80 'v' followed by 29999.
    EXPECT_EQ(lines[29999], std::string(80, 'a' + 29999 % 26) + "29999");
    LineReader reader(path);
    // Size reports the file's length in bytes, line ends included.
    EXPECT_EQ(reader.Size(), static_cast<int64_t>(big.size()));
}

TEST(StoreFiles, ALineLongerThanAnyRecordIsCutAndItsRestDropped) {
    test::TempDir tmp;
    const std::string path = tmp.str() + "f.txt";
    // The last line has no end and is also longer than the cut length.
    test::WriteBytes(path, "A\r\n" + std::string(3'000'000, 'x') + "\r\nB\r\n" + std::string(300'000, 'y'));
    std::vector<std::string> lines = Lines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "A");
    // The 3,000,000-byte line is cut to 128 KiB, 131072 bytes; the rest is skipped up to its line
    // end, so "B" still comes next intact.
    EXPECT_EQ(lines[1], std::string(128 * 1024, 'x'));
    EXPECT_EQ(lines[2], "B");
    EXPECT_EQ(lines[3], std::string(128 * 1024, 'y'));
}

TEST(StoreFiles, TheReaderRefusesWhatIsNotARegularFileWithoutWaiting) {
    test::TempDir tmp;
    // The FIFO is given a record file's name so that only its type can keep it out of the scan.
    const std::string fifo = tmp.str() + "RA202405250601.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading would block until a writer came; the reader throws instead.
    EXPECT_THROW(LineReader{fifo}, std::runtime_error);
    EXPECT_THROW(LineReader{tmp.str() + "missing.txt"}, std::runtime_error);
    EXPECT_TRUE(ScanStore(tmp.str()).empty()); // and the scan leaves it out
}

} // namespace
} // namespace pw::exportdb
