#include "text/Sjis.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(Sjis, RoundTripsJapaneseAndAscii) {
    std::string text = "東京優駿 ｱｲｳ Derby　１";
    bool exact = false;
    std::string sjis = ToSjis(text, &exact);
    EXPECT_TRUE(exact);
    // 4 kanji, space, 3 half-width kana, space, 5 letters, full-width space and digit
    EXPECT_EQ(sjis.size(), 8u + 1 + 3 + 1 + 5 + 2 + 2);
    EXPECT_EQ(FromSjis(sjis), text);
}

TEST(Sjis, CharacterOutsideCp932BecomesQuestionMark) {
    bool exact = true;
    EXPECT_EQ(ToSjis("a\xF0\x9F\x90\x8E"
                     "b",
                     &exact),
              "a?b"); // a horse emoji
    EXPECT_FALSE(exact);
}

TEST(Sjis, BytesThatAreNotCp932AreDropped) {
    // 0x82 0x41 is no character; 0xA0 and 0xFD are no characters either
    EXPECT_EQ(FromSjis(std::string("x\x82"
                                   "A\xA0y\xFD",
                                   6)),
              "xAy");
    // a lone lead byte at the end
    EXPECT_EQ(FromSjis(std::string("ok\x93", 3)), "ok");
}

TEST(Sjis, FieldCutDropsTheHalfCharacterAtTheEnd) {
    std::string sjis = ToSjis("AB東京");
    struct Case {
        int start, length;
        const char* expected;
    } cases[] = {
        {1, 2, "AB"}, {3, 2, "東"}, {3, 3, "東"}, {1, 6, "AB東京"}, {1, 99, "AB東京"},
        {6, 5, ""},   {7, 1, ""},   {0, 3, ""},   {2, 0, ""},       {2, -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldText(sjis, c.start, c.length), c.expected) << c.start << "," << c.length;
    }
}

} // namespace
} // namespace pw
