/*
 * Checks that a four-character version such as 4901 shows as 49.0.1 and 0412 as 4.1.2, while
 * two-character and empty strings pass unchanged. Also checks that the info text names the save
 * folder and the version.
 */
#include "jvlink/JvLinkInfo.h"

#include "jvlink/FakeJvLink.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(JvLinkInfo, VersionShownAsNumberDotDigitDotDigit) {
    const struct {
        const char* version;
        const char* shown;
    } cases[] = {{"4901", "49.0.1"}, {"0412", "4.1.2"}, {"0000", "0.0.0"},
                 {"49", "49"},       {"", ""},          {"ab12", "ab.1.2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(JvLinkVersionDisplay(c.version), c.shown) << c.version;
    }
}

TEST(JvLinkInfo, TextNamesTheSaveFolderAndVersion) {
    test::FakeJvLink link;
    EXPECT_EQ(JvLinkVersionText(link), "保存先 　/nonexistent\nバージョン 49.0.1");
}

} // namespace
} // namespace pw
