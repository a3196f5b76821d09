#include "records/StorePaths.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pw {
namespace {

using Keys = std::vector<std::string>;

// The keys of a day come from the names the day can have: races 01 to 12 of
// each track asked for, and further races while they follow on.
TEST(StorePaths, DayFileKeysLooksUpTheNamesOfTheDay) {
    test::TempDir den;
    for (const char* name :
         {"HR202405260501.txt", "HR202405260503.txt", "HR202405260512.txt", "HR202405260513.txt",
          "HR202405260515.txt", "HR202405261001.txt", "HR202405263001.txt", "HR202405270501.txt",
          "HR202405260500.txt", "RA202405260502.txt", "HR20240526050101.txt"}) {
        test::WriteBytes(den.path() / name, "x");
    }
    std::filesystem::create_directories(den.path() / "HR202405260502.txt"); // a folder, not a file
    const std::vector<std::string_view> jra = {"01", "05", "10"};
    EXPECT_EQ(DayFileKeys(den.str(), "HR", "20240526", jra),
              (Keys{"202405260501", "202405260503", "202405260512", "202405260513", "202405261001"}));
    EXPECT_EQ(DayFileKeys(den.str(), "HR", "20240526", {"30"}), (Keys{"202405263001"}));
    EXPECT_EQ(DayFileKeys(den.str(), "RA", "20240526", jra), (Keys{"202405260502"}));
    // Nothing for a day that is no date, a prefix that is no record id, a
    // track code that is no code.
    EXPECT_EQ(DayFileKeys(den.str(), "HR", "2024052", jra), Keys{});
    EXPECT_EQ(DayFileKeys(den.str(), "../HR", "20240526", jra), Keys{});
    EXPECT_EQ(DayFileKeys(den.str(), "HR", "20240526", {"/."}), Keys{});
    EXPECT_EQ(DayRaceKeys(den.str(), "20240526"), (Keys{"202405260502"}));
}

} // namespace
} // namespace pw
