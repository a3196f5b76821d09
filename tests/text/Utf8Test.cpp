#include "text/Utf8.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

// Each code point is written in as many bytes as it needs, at the edges of
// every length too.
TEST(Utf8, AppendsEachCodePointInItsLength) {
    const std::pair<char32_t, std::string> cases[] = {
        {U'A', "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {U'Ｇ', "\xEF\xBC\xA7"},
        {U'ﾞ', "\xEF\xBE\x9E"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& [cp, bytes] : cases) {
        std::string out = "x";
        AppendUtf8(out, cp);
        EXPECT_EQ(out, "x" + bytes) << static_cast<unsigned>(cp);
    }
}

} // namespace
} // namespace pw
