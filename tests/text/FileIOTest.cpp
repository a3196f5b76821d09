#include "text/FileIO.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace pw {
namespace {

// Files of sizes around the read sizes come back byte for byte.
TEST(ReadFileBytesTest, ReadsEverySizeWhole) {
    test::TempDir dir;
    for (size_t size : {0u, 1u, 4095u, 4096u, 4097u, 83287u, 1u << 20}) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<char>(i * 31 % 251);
        }
        auto path = dir.path() / ("f" + std::to_string(size));
        test::WriteBytes(path, bytes);
        auto got = ReadFileBytes(path.string());
        ASSERT_TRUE(got) << size;
        EXPECT_EQ(*got, bytes) << size;
    }
}

// A file whose size is not known beforehand (the kernel's files report 0)
// is still read to its end.
TEST(ReadFileBytesTest, ReadsPastTheReportedSize) {
    auto got = ReadFileBytes("/proc/self/status");
    ASSERT_TRUE(got);
    EXPECT_NE(got->find("Name:"), std::string::npos);
}

TEST(ReadFileBytesTest, MissingFileAndFolderGiveNothing) {
    test::TempDir dir;
    EXPECT_FALSE(ReadFileBytes((dir.path() / "none").string()));
    EXPECT_FALSE(ReadFileBytes(dir.path().string()));
}

} // namespace
} // namespace pw
